// The stage packs' screen, reached from the title menu (S, or its button in the
// top left corner, shown when a pack is installed): the official stages and each
// installed pack with its name, author and description. Choosing one has the run
// build it and play it (what it is handed does that); a pack that cannot be
// played says why on the screen, and ESC, a pad's Start or Back comes back.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "entrada.h"
#include "pacotes.h"

struct BITMAP;

// The menu's button to this screen: its box on the 800 x 600 picture, and its drawing.
struct CaixaDoBotao {
    int x0, y0, x1, y1;
    bool contem(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
extern const CaixaDoBotao BOTAO_DOS_PACOTES;
// The button, lit or not.
void desenharBotaoDosPacotes(BITMAP* b, bool aceso);
// At the foot of the menu, the name of the stage pack in play.
void desenharEstagiosEmJogo(BITMAP* b, const std::string& titulo);

class TelaDePacotes {
public:
    // What the screen is handed: the packs to offer, the picture behind it, the
    // row in play (0 the official stages, n the pack n - 1), and how a row is
    // played: null for the official stages, else the pack; "" or why it cannot be.
    std::vector<Pacote> pacotes;
    BITMAP* figuraDeFundo = nullptr;
    int emJogo = 0;
    std::function<std::string(const Pacote*)> jogar;

    static constexpr int LINHAS_VISIVEIS = 7;
    static constexpr int Y_DA_PRIMEIRA = 104, ALTURA_DA_LINHA = 56;

    void SetarPacotes();
    void LiberarPacotes();
    // Runs the screen until a row is played or it is left.
    void ExecutarPacotes(BITMAP* saida);
    // One pass: the devices as they are now, acted on and drawn into GetBuffer().
    void PassoPacotes();

    bool GetFim() const { return fim; }
    int GetEscolhido() const { return escolhido; }   // -1 when left without playing one
    int GetLinhaAtual() const { return atual; }
    const std::string& GetMensagem() const { return mensagem; }
    BITMAP* GetBuffer() const { return buffer; }
    // The row under a point of the picture, or -1.
    int linhaNoPonto(int x, int y) const;

private:
    int numeroDeLinhas() const { return int(pacotes.size()) + 1; }
    void desenhar();
    void escolher(int linha);
    void construir();

    BITMAP* buffer = nullptr;
    int atual = 0, primeira = 0;   // the lit row, the first row shown
    int aConstruir = -1;           // chosen: played in the next pass, once "building" is on the screen
    int escolhido = -1;
    bool fim = false, mudou = true;
    std::string mensagem;
    BordasDoMenu bordas;
    BordasDoMouse mouse;
};
