// A game won live through the game's own end of play, for the table of wins
// (vitorias.sh): the commands of a recorded win (the demo) are held on the
// keyboard frame by frame, as a player holds them, and the game records the game,
// keeps its time and its run and says its outcome as it does for any game played
// live; without a display, without waiting, and without the ending, whose pages
// change nothing that is kept. The display's loss can be made to come some time
// after the last frame, as the X server's going does: what must be saved is saved,
// the game's one line is said, and the process ends on the spot.
//   kessarin-vitoria REPLAY MS [GAME OPTION]...
// REPLAY is read from the folder this is started in; MS is how long after the last
// frame the display goes (-1: never); the game's options follow (--data,
// --record, --speed...). The exit status is the game's.
#include <allegro.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "cabecalhos.h"
#include "arranque.h"
#include "jogo.h"
#include "mundo.h"
#include "opcoes.h"
#include "partida.h"
#include "plataforma.h"
#include "preferencias.h"
#include "reprise.h"

namespace {

std::atomic<bool> ultimoQuadro{false};

int falhar(const std::string& oQue) {
    std::fprintf(stderr, "kessarin-vitoria: %s\n", oQue.c_str());
    return 3;
}

// The keys of a frame's command held, every other key of play let go. P and ESC
// stay up: a replay takes them from the keyboard too.
void segurarTeclas(const Comando& c) {
    for (int n = 0; n < 2; ++n) {
        const TeclasDoJogador& t = controlesDoJogo.teclas[n];
        const ComandoJogador& j = c.jogador[n];
        key[t.esquerda] = j.esquerda;
        key[t.direita] = j.direita;
        key[t.pulo] = j.pulo;
        key[t.golpe] = j.golpe;
        key[t.volta] = j.volta;
    }
    key[KEY_R] = c.fimDosPoderes;
    key[KEY_F1] = c.atalho;
}

// What the X server's going does to the game (janela.cpp): its line, what must be
// saved, and the end, from another thread than the game's.
void perderODisplay(int ms) {
    while (!ultimoQuadro) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    static const char aviso[] = "kessarin: the display has closed: ending\n";
    if (::write(STDERR_FILENO, aviso, sizeof aviso - 1) < 0) {}
    salvarAntesDeSair();
    std::_Exit(1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return falhar("usage: kessarin-vitoria REPLAY MS [GAME OPTION]...");
    const int msAteAPerda = std::atoi(argv[2]);
    std::vector<char*> argumentos = {argv[0]};
    for (int i = 3; i < argc; ++i) argumentos.push_back(argv[i]);

    prepararMemoria();
    std::signal(SIGPIPE, SIG_IGN);
    const ResultadoDasOpcoes lidas = lerOpcoes(int(argumentos.size()), argumentos.data());
    if (lidas.sair) return falhar(lidas.saida);
    opcoesDoJogo = lidas.opcoes;
    prepararConfiguracao(opcoesDoJogo);
    Gravacao vitoria;
    std::string erro = lerArquivoDeGravacao(argv[1], argv[1], vitoria);
    if (!erro.empty()) return falhar(erro);
    char* origem = getcwd(nullptr, 0);
    if (!opcoesDoJogo.pastaDeDados.empty() && chdir(opcoesDoJogo.pastaDeDados.c_str()) != 0)
        return falhar(opcoesDoJogo.pastaDeDados + ": cannot be entered");
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return falhar("the library does not start");
    set_color_depth(16);
    set_color_conversion(COLORCONV_TOTAL);
    esperasDesligadas = true;
    erro = carregarMundo();
    if (!erro.empty()) return falhar(erro);

    // The run's phases from the menu's choice on, as executarKessarin has them.
    prepararReprise(opcoesDoJogo, origem ? origem : "");
    std::free(origem);
    tela.definirEscolha(vitoria.cabecalho.jogadores == 2 ? MODO_DOIS_JOGADORES : MODO_UM_JOGADOR,
                        vitoria.cabecalho.heroi);
    reiniciarPartida();
    inicializarInimigos();
    prepararHerois();
    prepararCorrida();
    BITMAP* telaFalsa = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    Setup(telaFalsa);
    comecarGravacao();

    std::thread perda;
    if (msAteAPerda >= 0) perda = std::thread(perderODisplay, msAteAPerda);
    const FonteDeComandos doJogo = fonteDaPartida();
    LeitorDeTrechos leitor;
    const FonteDeComandos teclado = [&](Comando& c) {
        uint16_t gravado = 0;
        if (!leitor.proximo(vitoria, gravado)) return false;
        segurarTeclas(decodificar(gravado));
        if (doJogo) return doJogo(c);
        c = lerDispositivos(doisJogadores());
        return true;
    };
    const Desfecho d = executarLacoDeJogo(telaFalsa, teclado, [](Desfecho fim) {
        ultimoQuadro = true;
        aoFimDaPartida(fim);
        return false;
    });
    const int status = encerrarReprise(d);
    ultimoQuadro = true;                  // a game that did not end as won loses it too
    if (perda.joinable()) perda.join();   // the display goes at its time, and the process with it
    return concluirSaida(status);
}
