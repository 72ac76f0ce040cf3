// The run: the phases from the command line to the end, the game loop, one frame
// of play with its pause and its end tests, and the end of a game.
#include "jogo.h"

#include "cabecalhos.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>

#include <unistd.h>

#include "arquivoNovo.h"
#include "arquivos.h"
#include "arranque.h"
#include "carregamento.h"
#include "editor.h"
#include "escrita.h"
#include "fantasma.h"
#include "fases.h"
#include "hud.h"
#include "janela.h"
#include "jogadores.h"
#include "manifesto.h"
#include "mundo.h"
#include "pacotesDoJogo.h"
#include "parciais.h"
#include "partida.h"
#include "placas.h"
#include "ponteiro.h"
#include "quadro.h"
#include "plataforma.h"
#include "preencher.h"
#include "preferencias.h"
#include "reprise.h"
#include "resumo.h"
#include "traducao.h"

Zorvath Encerramento;

// The stage editor opened from the title menu: the pictures of play loaded for its
// test play and let go again, and the world it changed for its checks and its
// play read again.
static void editarDoMenu() {
    Setup(screen);
    executarEditor(screen, Pacote{}, quadroDeJogo, opcoesDoJogo.detalhado);
    liberarFigurasDaPartida();
    if (const std::string erro = carregarMundo(); !erro.empty()) falhaFatal(erro);
}

int executarKessarin(int argc, char** argv) {
    prepararMemoria();
    // A reader of standard output that went away is a write error, not the end.
    std::signal(SIGPIPE, SIG_IGN);
    // The language first: the help, the mistakes of the command line and every
    // message after them are in it. --language wins over the settings file.
    // The catalogues are looked for beside the data folder --data names first, if
    // any, then where they are looked for without it.
    const IdiomaDaLinhaDeComando pedido = idiomaDaLinhaDeComando(argc, argv);
    std::vector<std::string> pastas;
    for (const std::string& pasta : pastasDasTraducoes()) {
        if (!pedido.pastaDeDados.empty() && pasta[0] != '/') pastas.push_back(pedido.pastaDeDados + "/" + pasta);
        pastas.push_back(pasta);
    }
    const std::vector<std::string> faltasDoIdioma =
        escolherIdioma(pedido.idioma.empty() ? idiomaDaConfiguracao() : pedido.idioma, pastas);
    const ResultadoDasOpcoes lidas = lerOpcoes(argc, argv);
    if (lidas.sair) {
        if (lidas.status != 0) {
            std::fputs(lidas.saida.c_str(), stderr);
            return lidas.status;
        }
        escreverNaSaida(lidas.saida);
        return concluirSaida(0);
    }
    opcoesDoJogo = lidas.opcoes;
    // A catalogue that cannot be read is the installation's, not the player's:
    // said only when asked, and its words are English instead.
    if (opcoesDoJogo.detalhado)
        for (const std::string& falta : faltasDoIdioma) std::fprintf(stderr, "kessarin: %s\n", falta.c_str());
    prepararConfiguracao(opcoesDoJogo);   // the settings file, under the command line
    if (opcoesDoJogo.salvarConfiguracao) return concluirSaida(salvarConfiguracaoDoJogo());
    char* origem = getcwd(nullptr, 0);   // the names of --record and --replay are read from here
    // Sharing a stage pack needs neither the data nor a window.
    if (partilhaPedida(opcoesDoJogo)) {
        const int status = partilharPacote(opcoesDoJogo, origem ? origem : "");
        std::free(origem);
        return concluirSaida(status);
    }
    if (!opcoesDoJogo.pastaDeDados.empty() && chdir(opcoesDoJogo.pastaDeDados.c_str()) != 0)
        falhaFatal(preencher(_("%s: cannot be entered as the data folder (%s)"),
                             nomeNaMensagem(opcoesDoJogo.pastaDeDados).c_str(), std::strerror(errno)));

    // A pack's screens are built and the loaders pointed at them before anything
    // is checked or loaded.
    prepararPacote(opcoesDoJogo, origem ? origem : "");
    // A broken install is reported before the window opens, as far as it can be
    // known without reading every file whole.
    if (const std::string erro = verificarArquivos(); !erro.empty()) falhaFatal(erro);
    prepararReprise(opcoesDoJogo, origem ? origem : "");
    std::free(origem);
    // The pack --edit names is found, or made, before the window opens.
    Pacote editado;
    if (opcoesDoJogo.editar && !opcoesDoJogo.pacoteEditado.empty())
        if (const std::string erro = prepararPacoteEditado(opcoesDoJogo.pacoteEditado, editado); !erro.empty())
            falhaFatal(erro);

    // A replay begins after the opening. The opening's first picture is read while
    // the library starts, and shown as soon as the window is open.
    const bool comAbertura = !assistindoReprise() && !opcoesDoJogo.editar;
    Abertura FilmeAbertura;
    if (comAbertura) anteciparImagem(TELAS_DA_ABERTURA[0]);
    init(comAbertura ? [&] { FilmeAbertura.MostrarPrimeiraTela(screen); } : std::function<void()>());
    // The pack of --pack is played only when every screen of it is proved.
    if (!opcoesDoJogo.editar)
        if (const std::string erro = provarPacoteEmJogo(); !erro.empty()) falhaFatal(erro);
    Controle.carregarSomDoGolpe();

    bool aberturaPulada = false;
    if (comAbertura) {
        FilmeAbertura.SetarAbertura();
        FilmeAbertura.ExecutarAbertura(screen);
        aberturaPulada = !FilmeAbertura.GetAberturaEnabled();
        FilmeAbertura.LiberarAbertura();
    }

    carregarSonsDaPartida();

    ajustarAlcanceDoPonteiro();
    // The player's pointer where it rests over the window (a button under it lights
    // at once); elsewhere, the middle of the picture, whatever its scale.
    tomarPonteiro();
    if (opcoesDoJogo.editar) {
        Setup(screen);   // test play shows the game's own pictures
        executarEditor(screen, editado, quadroDeJogo, opcoesDoJogo.detalhado);
        deinit();
        return concluirSaida(fimPedido() ? statusDoFim() : 0);
    }
    if (assistindoReprise() && !reprisaDoMenu()) {
        escolherComoNaGravacao();
    } else {
        tela.SetaTudo();
        tela.SetAmostraDosEfeitos(Controle.hit);
        tela.SetPacotes(pacotesDoMenu(opcoesDoJogo.detalhado), jogarPacoteDoMenu);
        tela.TocarMusica();
        tela.ExecutarMenu(screen, aberturaPulada);
        // The stage editor asked for in the menu, then the menu again (the ESC that
        // left the editor does not leave it too).
        while (tela.GetEditorPedido() && !fimPedido()) {
            tela.PararMusica();
            editarDoMenu();
            tela.SetPacotes(pacotesDoMenu(false), jogarPacoteDoMenu);   // a pack made in the editor is offered
            tela.TocarMusica();
            tela.ExecutarMenu(screen, true);
        }
        tela.PararMusica();
        tela.LiberarMenu();
    }
    soltarQuadrosDoMenu();

    reiniciarPartida();
    inicializarInimigos();
    int status = 0;
    if (tela.GetFlagJogadores() == MODO_UM_JOGADOR || doisJogadores()) {
        if (reprisaDoMenu()) carregarReprisaDaEscolha();
        prepararHerois();
        prepararCorrida();
        Setup(screen);
        comecarGravacao();
        status = encerrarReprise(executarLacoDeJogo(screen, fonteDaPartida(), aoFimDaPartida));
    } else {
        descartarReprise();
    }
    deinit();
    // Everything is saved by now: a fault of standard output only changes the status.
    return concluirSaida(fimPedido() ? statusDoFim() : status);
}


Desfecho executarLacoDeJogo(BITMAP* saida, const FonteDeComandos& fonte, const AoFimDaPartida& aoFim) {
    for (;;) {
        recolherEventos();   // the keys as they are now, for this frame
        Comando comando;
        if (!fonte)
            comando = lerDispositivos(doisJogadores());
        else if (!fonte(comando))
            return Desfecho::Abandonada;
        // ESC, a signal or the window's close button.
        if (comando.sair || fimPedido()) return Desfecho::Abandonada;
        const Desfecho desfecho = quadroDeJogo(saida, comando);
        if (desfecho != Desfecho::Continua) {
            if (!aoFim || aoFim(desfecho)) concluirPartida(saida, desfecho);
            return desfecho;
        }
    }
}

// One frame: pause, screen change, players and world, the ghost, heads-up
// display, sphere count, presentation, then the two end tests. Frames played only
// for their outcome have no ghost: it changes no outcome.
Desfecho quadroDeJogo(BITMAP* saida, const Comando& comando, DesenhoDoQuadro desenho) {
    Controle.SetDesenho(desenho == DesenhoDoQuadro::Completo);
    verificarPausa(saida, comando);
    regrasDoQuadro(comando, saida);
    if (desenho == DesenhoDoQuadro::Completo) {
        fantasmaDaPartida.avancar();
        fantasmaDaPartida.desenhar(buffer);
        imprime_vidas();
        imprime_level();
        imprime_life_zuu();
        imprime_ajudas();
        // TRANSLATORS: the spheres gathered, under the stage's name in play; Kessarins is their name and stays.
        // 20 letters at most.
        escreverTexto(buffer, preencher(_("%d Kessarins"), NumeroEsferasCapturadas), 380, 79, makecol(255, 255, 255),
                      modoTexto(), Alinhamento::esquerda, {380, 79, 540, 87});
        desenharParciais(buffer);
    }
    Controle.imprimirNaTela(desenho == DesenhoDoQuadro::Completo ? saida : nullptr, buffer);
    Controle.SetDesenho(true);
    const Desfecho d = desfechoDaPartida();
    if (d != Desfecho::Continua) GameOver = true;
    return d;
}

// A new press of P pauses; the pause ends on the next new press. While paused the
// world stands still and only P is looked at, on the devices themselves.
void verificarPausa(BITMAP* saida, const Comando& comando) {
    if (!(comando.pausa && flagPause == 1)) return;
    flagPause = 0;
    bool mostrada = false;
    for (bool p = comando.pausa; !(p && flagPause == 1) && !fimPedido(); p = lerDispositivos(doisJogadores()).pausa) {
        if (!p) {
            flagPause = 1;
            // The paused picture does not change: it is laid over the frame and
            // shown once, then the pause only listens for P.
            if (!mostrada) {
                Controle.imprimirNaTela(buffer, pausar);
                escreverNaPausa(buffer);   // a pad's pause button and the assists in force
                Controle.imprimirNaTela(saida, buffer);
                mostrada = true;
            } else {
                esperarUmPasso();
            }
        } else {
            esperarUmPasso();   // P still held from the press that began the pause
        }
    }
    flagPause = 0;
    // The resume frame: the bare background and player one standing.
    BITMAP* fundo = Controle.background[Controle.GetNumeroEstagio()][Controle.GetFaseEstagio()];
    if (fundo) stretch_blit(fundo, buffer, 0, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, buffer->w, buffer->h);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
}

void concluirPartida(BITMAP* saida, Desfecho desfecho) {
    if (desfecho == Desfecho::Perdida) {
        // The game-over picture over the last frame, the run's result in its sky,
        // its sound, four seconds.
        Controle.DrawOnBuffer(buffer, Controle.images[LINHA_FIXAS][SLOT_FIM_DE_JOGO], 0, 0, true);
        escreverNoFimDeJogo(buffer);   // its words, in the player's language
        desenharResumo(buffer, resumoDaPartida, NO_FIM_DE_JOGO);
        tocarAmostra(somGameOver, 240, 0, 900, 0);
        Controle.imprimirNaTela(saida, buffer);
        descansar(4000);
    } else if (desfecho == Desfecho::Vencida) {
        pararMidi();   // the ending has music of its own: the game's tune ends here
        Encerramento.SetarEncerramento();
        Encerramento.SetUltimaPagina([](BITMAP* b) { desenharResumo(b, resumoDaPartida, NA_ULTIMA_PAGINA); });
        Encerramento.IniciarMusicaEnc();
        Encerramento.ExecutarEncerramento(saida);
        Encerramento.PararMusicaEncerramento();
        Encerramento.LiberarEncerramento();
    }
}
