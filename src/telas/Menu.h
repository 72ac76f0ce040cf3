// The title menu: the players choose a one- or two-player game and their heroes
// with the mouse, the arrows or a pad, or read the instruction page; ESC leaves it.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "entrada.h"
#include "letras.h"
#include "pacotes.h"

struct BITMAP;
struct MIDI;
struct SAMPLE;

// The menu's outcome: the game it starts.
constexpr int MODO_UM_JOGADOR = 3;
constexpr int MODO_DOIS_JOGADORES = 4;

// The main menu's line that leads to the stage editor (E), drawn over its pictures.
void desenharDicaDoEditor(BITMAP* b);

class Menu {
public:
    // The states of the menu.
    enum Estado : int {
        PRINCIPAL = 1,                // the main menu, nothing lit
        INSTRUCOES = 2,               // the instruction page
        ESCOLHA = 3,                  // the hero selection, nothing lit
        HEROI_ESQUERDO = 4,           // the left hero lit
        HEROI_DIREITO = 5,            // the right hero lit
        ESCOLHA_VOLTAR = 6,           // the hero selection, its back button lit
        INSTRUCOES_VOLTAR = 7,        // the instruction page, its back button lit
        ITEM_UM_JOGADOR = 8,          // "one player" lit
        ITEM_DOIS_JOGADORES = 9,      // "two players" lit
        ITEM_INSTRUCOES = 10,         // "instructions" lit
        SEGUNDO_HEROI = 11,           // the second player's hero lit
        ESQUERDO_TOMADO_VOLTAR = 12,  // the left hero taken, the back button lit
        DIREITO_TOMADO_VOLTAR = 13,   // the right hero taken, the back button lit
    };

    void SetaTudo();
    void TocarMusica();
    void PararMusica();
    // Frees the menu's pictures and tune once a game has been chosen; the choice
    // stays.
    void LiberarMenu();
    // Runs the menu on `saida` until a game is ready or ESC is held. When the
    // opening was skipped with ESC, that press does not count here: the menu ends
    // only on a new press, after ESC has been let go.
    // O or a pad's Start in the main menu opens the options screen; ESC there
    // comes back to the menu.
    void ExecutarMenu(BITMAP* saida, bool escDaAbertura = false);
    // One pass of the state machine for the pointer and button, the keys and the
    // pads as they are now.
    void PassoMenu();

    // Sets the outcome of the menu without running it (tools and tests that start
    // play directly).
    void definirEscolha(int flagJogadores, int heroiDoPlayer1) {
        FlagJogadores = flagJogadores;
        Player1 = heroiDoPlayer1;
    }

    // The sample the options screen plays to let the effects' volume be heard,
    // handed by the run (it is play's hit sound).
    void SetAmostraDosEfeitos(SAMPLE* amostra) { amostraDosEfeitos = amostra; }

    // The installed stage packs the main menu offers (S, or its button in the top
    // left corner), and how the run plays the one chosen (null: the official
    // stages; "" or why it cannot be played). With none the menu is as it always was.
    void SetPacotes(const std::vector<Pacote>& instalados, std::function<std::string(const Pacote*)> jogar) {
        pacotes = instalados;
        jogarPacote = std::move(jogar);
    }

    // E, or its line in the top right corner, in the main menu: the menu ends so
    // that the run opens the stage editor (and then the menu again).
    bool GetEditorPedido() const { return editorPedido; }
    int GetFlagJogadores() const { return FlagJogadores; }
    int GetPlayer1() const { return Player1; }
    int GetTelaAtual() const { return telaAtual; }
    BITMAP* GetBuffer() const { return buffer2; }

private:
    bool em(int x0, int x1, int y0, int y1) const;
    bool clique() const;
    void mostrar(BITMAP* figura);
    void legenda(const char* texto, bool esquerda);
    void irPara(BITMAP* figura, int estado);
    void passoHeroi(int lado);   // 0 the left hero, 1 the right one
    void lerTecladoEPads();
    int itemAceso() const;
    void apontar(int item);
    bool naTelaPrincipal() const;
    int grupoDaTela() const;   // 0 the main menu, 1 the instruction page, 2 the hero selection
    void abrirOpcoes(BITMAP*& saida);
    static bool noDicaDoEditor(int x, int y);
    void abrirPacotes(BITMAP* saida);
    int linhaDoPacoteEmJogo() const;

    int FlagJogadores = 0;   // 0 none, 1/2 one/two players choosing heroes, then MODO_UM_JOGADOR/MODO_DOIS_JOGADORES
    int Player1 = 0;         // player one's hero: 0 none yet, 1 the left hero (type 0), 2 the right (type 1)
    int telaAtual = 0;       // menu state, 1..13
    BITMAP* buffer2 = nullptr;
    SAMPLE* amostraDosEfeitos = nullptr;
    BITMAP* MenuInicial = nullptr;
    BITMAP* MenuInicial2 = nullptr;
    BITMAP* MenuInicial3 = nullptr;
    BITMAP* MenuInicial4 = nullptr;
    BITMAP* SelectPlayer1 = nullptr;
    BITMAP* SelectPlayer2 = nullptr;
    BITMAP* SelectPlayer3 = nullptr;
    BITMAP* SelectPlayer4 = nullptr;
    BITMAP* SelectPlayer5 = nullptr;
    BITMAP* SelectPlayer6 = nullptr;
    BITMAP* SelectPlayer7 = nullptr;
    BITMAP* Instrucoes = nullptr;
    BITMAP* Instrucoes2 = nullptr;
    MIDI* musica = nullptr;
    int figurasMostradas = 0;      // pictures shown during the current pass
    std::string legendasDoPasso;   // captions drawn during the current pass
    // The arrows and the pads point at an item as the mouse would, at a point
    // inside it, and their choose press is a click for one pass. Whichever moved
    // last, the mouse or they, owns the highlight.
    bool tecladoNoComando = false;
    int xDoItem = 0, yDoItem = 0;
    int grupoDoPonto = 0;   // the screen the keys' point was set on
    int mouseXVisto = -1, mouseYVisto = -1, mouseBVisto = 0;
    BordasDoMenu bordas;
    bool opcoesPedidas = false;     // O, Start or its button in the main menu: the options screen after this pass
    bool opcoesAcesas = false;      // the pointer on the options button
    int padsVistos = 0;             // the pads the hints were written for
    cenarios::Letras letras;        // the menu's lettering, for the words the game writes
    int geracaoDasFiguras = 0;      // the language the pictures' words were written in
    std::string pastaDasFiguras;    // the folder they were read from, to read them again
    void comporFiguras(bool deNovo);
    BITMAP* figuraDaTela() const;   // the picture of the state the menu is in
    void escreverDicas(BITMAP* figura);
    bool pacotesPedidos = false;    // S or the packs' button in the main menu: the packs' screen after this pass
    bool editorPedido = false;      // E or its line in the main menu: the menu ends for the editor
    std::vector<Pacote> pacotes;
    std::function<std::string(const Pacote*)> jogarPacote;
    bool escolhaPendente = false;   // a choose press that came with an arrow: for the next pass
    bool escolhaNoPasso = false;
};
