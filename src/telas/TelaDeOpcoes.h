// The options screen, reached from the title menu: the music's and the effects'
// volumes, the window's size, each player's five keys, each pad's buttons and the
// language of the game's words (the screen speaks it as soon as it is chosen), by
// the keyboard, a pad or the mouse. Each change is written into the settings file
// as it is made (the player's own lines kept), so that a signal, a logout or the
// display's loss loses none.
#pragma once
#include <string>
#include <vector>

#include "configuracao.h"
#include "entrada.h"
#include "traducao.h"

struct BITMAP;
struct SAMPLE;
struct Opcoes;

class TelaDeOpcoes {
public:
    // The rows of the screen, top to bottom, the left column first.
    enum Tipo { MUSICA, EFEITOS, JANELA, TECLA, BOTAO, PADRAO, VOLTAR, IDIOMA };
    struct Linha {
        Tipo tipo;
        int dono;     // the player (TECLA) or the pad (BOTAO)
        int tarefa;   // the job (TECLA, BOTAO)
        int x, y;     // the row's box: x .. x + LARGURA_DA_LINHA - 1, y .. y + ALTURA_DA_LINHA - 1
    };
    static constexpr int LARGURA_DA_LINHA = 340, ALTURA_DA_LINHA = 18;
    static int numeroDeLinhas();
    static const Linha& linha(int n);
    // The hints under the rows: the keyboard's, then with `pads` plugged in the
    // pads' with the buttons of `controles`, then the mouse's.
    static std::vector<std::string> dicas(const Controles& controles, int pads);

    void SetarOpcoes();
    void LiberarOpcoes();
    // Runs the screen on saida until it is left (ESC, a pad's Start, or Back).
    // saida follows the window when the screen opens it again at another size.
    void ExecutarOpcoes(BITMAP*& saida);
    // One pass: the devices as they are now, acted on and drawn into GetBuffer().
    void PassoOpcoes();

    bool GetFim() const { return fim; }
    int GetLinhaAtual() const { return atual; }
    int GetCapturando() const { return capturando; }   // the row waiting for a key or button, or -1
    const std::string& GetMensagem() const { return mensagem; }
    const Configuracao& GetConfiguracao() const { return config; }
    BITMAP* GetBuffer() const { return buffer; }

    // How the window is opened again (tests put their own in).
    void (*abrir)(const Opcoes&) = nullptr;
    // What the screen is handed: the options of the run, which a new window size
    // changes, and the sample that lets the effects' volume be heard.
    Opcoes* opcoes = nullptr;
    SAMPLE* amostraDosEfeitos = nullptr;

private:
    void desenhar();
    void desenharFundo();
    std::string valor(int n) const;
    static int xDoValor(Tipo tipo);   // where a row's value starts, from its left edge
    void lerIdiomas();
    int idiomaEscolhido() const;      // the setting's among `idiomas`, -1 if none
    void mover(int passo);
    void ajustar(int n, int sentido);
    void ativar(int n);
    void capturar();
    void aplicarJanela();
    void aplicar();
    void guardar();
    void sair();
    int linhaNoPonto(int x, int y) const;

    BITMAP* buffer = nullptr;
    BITMAP* fundo = nullptr;
    Configuracao inicial, config;
    Configuracao guardada;        // the settings as the file was last given them
    std::string erroAoGuardar;    // the fault last said, said once on the terminal
    int atual = 0;
    int capturando = -1;
    bool fim = false;
    bool janelaReaberta = false;
    bool mudou = true;
    std::string mensagem;
    BordasDoMenu bordas;
    char teclasAntes[128] = {};
    bool botoesAntes[32] = {};
    int mouseXVisto = -1, mouseYVisto = -1, mouseBVisto = 0;
    int padsVistos = 0;   // the pads the hints were written for
    int geracaoDoFundo = -1;   // the language the headings were written in
    std::vector<IdiomaDisponivel> idiomas;   // the language row's values
};
