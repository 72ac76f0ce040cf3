// The shell of the game: the global objects, the phases of a run, start-up and
// shutdown of the library, the loading of the pictures of play, and one frame of
// play with its pause and its end tests.
#include "cabecalhos.h"
#include "biblioteca.h"
#include "fases.h"
#include "hud.h"
#include "arquivoNovo.h"
#include "janela.h"
#include "jogadores.h"
#include "manifesto.h"
#include "mundo.h"
#include "reprise.h"
#include "preferencias.h"
#include "sintetizador.h"

#include <algorithm>

#include <cstdio>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <future>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

// The objects that live for the whole run, in the order they are built: the
// system-control object first, then the state of play with the heroes, which keep
// a pointer to it, and the world objects.
MIDI* midiJogando = nullptr;
SAMPLE* pegouKessarin = nullptr;
SAMPLE* somGameOver = nullptr;
MIDI* stageCleared = nullptr;
Zorvath Encerramento;
Menu tela;
ControleSistema Controle(partida.controle);
EstadoDaPartida partida;

enum { KESSARIN, PEDRA_DO_BURACO, PEDRA1, PEDRA2, PEDRA3, PEDRA4, BONECO1, BONECO2, BONECO3, BONECO4, BONECO5 };
static Inimigos objetoInicial(int qual) {
    constexpr Caixa E = CAIXA_ESFERA, B = CAIXA_PEDREGULHO, P = CAIXA_PEDRA, Z = CAIXA_ZUMBI;
    switch (qual) {
    case KESSARIN: return Inimigos(3, 0, 0, E.largura, E.altura, 0, true, 0, 999, 0, 0);
    case PEDRA_DO_BURACO: return Inimigos(2, 0, 0, B.largura, B.altura, 0, false, 0, 999, 0, 0);
    case PEDRA1: return Inimigos(2, 500, 3, P.largura, P.altura, 1, false, 53, 1, 0, 21);
    case PEDRA2: return Inimigos(2, 650, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case PEDRA3: return Inimigos(2, 600, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case PEDRA4: return Inimigos(2, 530, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case BONECO1: return Inimigos(2, 250, 455, Z.largura, Z.altura, 2, false, 3, 2, 0, 0);
    case BONECO2: return Inimigos(2, 550, 455, Z.largura, Z.altura, 2, false, 39, 2, 0, 0);
    case BONECO3: return Inimigos(2, 800, 300, Z.largura, Z.altura, 2, false, 59, 2, 0, 0);
    case BONECO4: return Inimigos(2, 300, 455, Z.largura, Z.altura, 2, false, 90, 2, 0, 0);
    default: return Inimigos(2, 680, 30, Z.largura, Z.altura, 2, false, 129, 2, 0, 0);
    }
}

EstadoDaPartida::EstadoDaPartida()
    : player1(&Controle, 0, 3, 3, CAIXA_HEROI[0].largura, CAIXA_HEROI[0].altura, 4, true),
      player2(&Controle, 1, 3, 3, CAIXA_HEROI[1].largura, CAIXA_HEROI[1].altura, 4, true),
      kessarin(objetoInicial(KESSARIN)), pedraDoBuraco(objetoInicial(PEDRA_DO_BURACO)),
      pedra1(objetoInicial(PEDRA1)), pedra2(objetoInicial(PEDRA2)), pedra3(objetoInicial(PEDRA3)),
      pedra4(objetoInicial(PEDRA4)), boneco1(objetoInicial(BONECO1)), boneco2(objetoInicial(BONECO2)),
      boneco3(objetoInicial(BONECO3)), boneco4(objetoInicial(BONECO4)), boneco5(objetoInicial(BONECO5)) {}

bool EstadoDaPartida::operator==(const EstadoDaPartida& o) const {
    auto objetos = [](const EstadoDaPartida& e) {
        return std::tie(e.kessarin, e.pedraDoBuraco, e.pedra1, e.pedra2, e.pedra3, e.pedra4, e.boneco1, e.boneco2,
                        e.boneco3, e.boneco4, e.boneco5);
    };
    return controle == o.controle && NumeroEsferasCapturadas == o.NumeroEsferasCapturadas &&
           ChefaoInicializado == o.ChefaoInicializado && player1 == o.player1 && player2 == o.player2 &&
           objetos(*this) == objetos(o) && std::equal(p1colidiu, p1colidiu + 11, o.p1colidiu) &&
           std::equal(p2colidiu, p2colidiu + 11, o.p2colidiu) && flagPause == o.flagPause &&
           GameOver == o.GameOver && quadrosJogados == o.quadrosJogados;
}

int& NumeroEsferasCapturadas = partida.NumeroEsferasCapturadas;
bool& ChefaoInicializado = partida.ChefaoInicializado;
Heroi& player1 = partida.player1;
Heroi& player2 = partida.player2;
Inimigos& kessarin = partida.kessarin;
Inimigos& pedraDoBuraco = partida.pedraDoBuraco;
Inimigos& pedra1 = partida.pedra1;
Inimigos& pedra2 = partida.pedra2;
Inimigos& pedra3 = partida.pedra3;
Inimigos& pedra4 = partida.pedra4;
Inimigos& boneco1 = partida.boneco1;
Inimigos& boneco2 = partida.boneco2;
Inimigos& boneco3 = partida.boneco3;
Inimigos& boneco4 = partida.boneco4;
Inimigos& boneco5 = partida.boneco5;
bool (&p1colidiu)[11] = partida.p1colidiu;
bool (&p2colidiu)[11] = partida.p2colidiu;
int& flagPause = partida.flagPause;
bool& GameOver = partida.GameOver;

BITMAP* buffer = nullptr;
BITMAP* background = nullptr;
BITMAP* pausar = nullptr;

const ObjetoDoMundo OBJETOS_DO_MUNDO[11] = {
    {&partida.boneco1, 2}, {&partida.boneco2, 2}, {&partida.boneco3, 2}, {&partida.boneco4, 2},
    {&partida.boneco5, 2}, {&partida.pedra1, 1},  {&partida.pedra2, 1},  {&partida.pedra3, 1},
    {&partida.pedra4, 1},  {&partida.pedraDoBuraco, 999}, {&partida.kessarin, 999},
};

void reiniciarPartida() { partida = EstadoDaPartida(); }

bool doisJogadores() { return tela.GetFlagJogadores() == MODO_DOIS_JOGADORES; }

static int silenciarErros() {
    std::fflush(stderr);
    const int copia = dup(STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) {
        dup2(nulo, STDERR_FILENO);
        close(nulo);
    }
    return copia;
}

static void restaurarErros(int copia) {
    if (copia < 0) return;
    std::fflush(stderr);
    dup2(copia, STDERR_FILENO);
    close(copia);
}

// The collision maps are 12 MB of text: they are read while the library starts and
// opens the window, and a fault in them is named as soon as the window is up, before
// the sound starts (whose warnings would come first) and before the opening.
static std::future<std::string> leituraDoMundo;

static void lerMundoAoFundo() {
    leituraDoMundo = std::async(std::launch::async, [] {
        sigset_t todos;
        sigfillset(&todos);
        pthread_sigmask(SIG_BLOCK, &todos, nullptr);   // signals are the main thread's
        return carregarMundo();
    });
}

static void esperarMundo() {
    if (!leituraDoMundo.valid()) return;
    if (const std::string erro = leituraDoMundo.get(); !erro.empty()) falhaFatal(erro);
}

void init() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        falhaFatal("no display: DISPLAY is not set, and the game needs an X display for its window");
    // The library reads its settings file as it starts: a broken one is named first.
    const std::string configuracao = arquivoDeConfiguracao();
    if (const std::string erro = verificarConfiguracao(configuracao); !erro.empty()) falhaFatal(erro);
    // The library starts its X connection here: a display that does not answer
    // makes it fail, often without a word of its own.
    prepararJanela();   // the window is made inside allegro_init: its class and icon first
    if (iniciarBiblioteca() != 0)
        falhaFatal(std::string("cannot open the display ") + display + ": " +
                   (allegro_error[0] ? allegro_error : "no X server answers there"));
    instalarSinais();   // over the library's own, at once; again at the end, after its drivers
    abrirJanela(opcoesDoJogo);   // its class, scale or fullscreen, title and close button
    esperarMundo();
    std::string avisoDeSom;
    const std::string semPatches = configurarSintetizador(ajustesDeSomSeguros(configuracao, avisoDeSom));
    if (!avisoDeSom.empty()) std::fprintf(stderr, "kessarin: %s\n", avisoDeSom.c_str());
    // The sound drivers' own libraries print pages of diagnostics while they probe
    // for devices, and go on printing while a failing device plays; the player
    // gets one line from us instead.
    silenciarDiagnosticosDeSom();
    const int erroPadrao = silenciarErros();
    bool semMusica = false;
    // --no-sound opens no device at all.
    const std::string silencio = opcoesDoJogo.semSom ? std::string() : instalarSom(semMusica);
    restaurarErros(erroPadrao);
    somDisponivel = !opcoesDoJogo.semSom && silencio.empty();
    if (opcoesDoJogo.semSom)
        ;   // silence was asked for: nothing to say
    else if (!somDisponivel)
        std::fprintf(stderr, "kessarin: %s: playing silently\n", silencio.c_str());
    else if (!semPatches.empty())
        std::fprintf(stderr, "kessarin: music off: %s\n", semPatches.c_str());
    else if (semMusica)
        std::fprintf(stderr, "kessarin: music off: no MIDI device could be started (%s)\n", allegro_error);
    aplicarVolumes(configuracaoDoJogo);
    install_timer();
    install_keyboard();
    install_mouse();
    instalarPads(opcoesDoJogo.detalhado);
    instalarSinais();
}

void deinit() {
    clear_keybuf();
    allegro_exit();
}

Opcoes opcoesDoJogo;

int executarKessarin(int argc, char** argv) {
    // A reader of standard output that went away is a write error, not the end.
    std::signal(SIGPIPE, SIG_IGN);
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
    prepararConfiguracao(opcoesDoJogo);   // the settings file, under the command line
    if (opcoesDoJogo.salvarConfiguracao) return concluirSaida(salvarConfiguracaoDoJogo());
    char* origem = getcwd(nullptr, 0);   // the names of --record and --replay are read from here
    if (!opcoesDoJogo.pastaDeDados.empty() && chdir(opcoesDoJogo.pastaDeDados.c_str()) != 0)
        falhaFatal(nomeNaMensagem(opcoesDoJogo.pastaDeDados) + ": cannot be entered as the data folder (" +
                   std::strerror(errno) + ")");

    // A broken install is reported before the window opens, as far as it can be
    // known without reading every file whole.
    if (const std::string erro = verificarArquivos(); !erro.empty()) falhaFatal(erro);
    lerMundoAoFundo();
    prepararReprise(opcoesDoJogo, origem ? origem : "");
    std::free(origem);

    init();
    Controle.carregarSomDoGolpe();

    Abertura FilmeAbertura;
    bool aberturaPulada = false;
    if (!assistindoReprise()) {
        FilmeAbertura.SetarAbertura();
        FilmeAbertura.ExecutarAbertura(screen);
        aberturaPulada = !FilmeAbertura.GetAberturaEnabled();
        FilmeAbertura.LiberarAbertura();
    }

    carregarSonsDaPartida();

    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    // The pointer starts in the middle of the picture, whatever its scale.
    const Geometria& g = geometriaAtual();
    position_mouse(g.x + 399 * g.largura / LARGURA_TELA, g.y + 299 * g.altura / ALTURA_TELA);
    if (assistindoReprise()) {
        escolherComoNaGravacao();
    } else {
        tela.SetaTudo();
        tela.TocarMusica();
        tela.ExecutarMenu(screen, aberturaPulada);
        tela.PararMusica();
        tela.LiberarMenu();
    }

    reiniciarPartida();
    inicializarInimigos();
    int status = 0;
    if (tela.GetFlagJogadores() == MODO_UM_JOGADOR || doisJogadores()) {
        prepararHerois();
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

void carregarSonsDaPartida() {
    midiJogando = carregarMusica(MUSICA_DA_PARTIDA);
    pegouKessarin = carregarAmostra(AMOSTRA_DA_ESFERA);
    somGameOver = carregarAmostra(AMOSTRA_DO_FIM_DE_JOGO);
    stageCleared = carregarMusica(MUSICA_DO_ESTAGIO_VENCIDO);
}

std::string carregarMundo() {
    std::string erro = Controle.carregarMapas();
    if (!erro.empty()) return erro;
    const char* const nome = POSICIONAMENTO;
    registrarCarga(nome);
    std::string texto;
    erro = lerArquivoDeDados(nome, TipoArquivo::Posicionamento, texto);
    TabelaInimigos posicionamento;
    if (erro.empty()) erro = lerPosicionamento(texto, nome, posicionamento);
    if (erro.empty()) aplicarPosicionamento(posicionamento);
    return erro;
}

// The zombie tables; a zombie's y is stored 14 pixels lower, except 0.
void aplicarPosicionamento(const TabelaInimigos& t) {
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 12; ++j) {
            Controle.XInimigos[k][j] = t.x[k][j];
            Controle.YInimigos[k][j] = t.y[k][j] != 0 ? t.y[k][j] + 14 : 0;
            Controle.estadoInimigo[k][j] = t.estado[k][j];
        }
}

// Player one always plays; player two only in a two-player game. When player one
// took the second hero the two swap types and sizes.
void prepararHerois() {
    player1.SetMorto(false);
    if (doisJogadores()) player2.SetMorto(false);
    if (tela.GetPlayer1() == 2) {
        player1.SetTipo(1);
        player2.SetTipo(0);
        player1.SetWidth(CAIXA_HEROI[1].largura);
        player2.SetWidth(CAIXA_HEROI[0].largura);
        player1.SetHeight(CAIXA_HEROI[1].altura);
        player2.SetHeight(CAIXA_HEROI[0].altura);
    }
}

void Setup(BITMAP* saida) {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    pausar = carregarImagem(FIGURA_DA_PAUSA, true);
    background = carregarImagem(FIGURA_DO_PANORAMA, true);
    for (int tipo = 0; tipo < 2; ++tipo) {
        const PosesDoHeroi& p = POSES_DOS_HEROIS[tipo];
        Controle.SetImagesRight(tipo, p.andando[0], p.andando[1], p.andando[2], p.andando[3]);
        Controle.SetImagesUp(tipo, p.pulo[0], p.pulo[1], p.pulo[2]);
        Controle.SetImagesDown(tipo, p.abaixado[0], p.abaixado[1]);
        Controle.SetImagesGolpe(tipo, p.golpe[0], p.golpe[1], p.golpe[2], p.golpe[3], p.golpe[4]);
    }
    Controle.SetImagesInimigo(LINHA_OBJETOS, FIGURAS_DOS_OBJETOS);
    Controle.SetImagesInimigo(LINHA_FIXAS, FIGURAS_FIXAS);
    Controle.SetImagesEstagio(0, FIGURAS_DAS_TELAS[0]);
    Controle.SetImagesEstagio(1, FIGURAS_DAS_TELAS[1]);
    Controle.SetImagesKessarins(FIGURAS_DAS_ESFERAS);
    Controle.SetImagesCabecinha(0, FIGURAS_DE_VIDA[0]);
    Controle.SetImagesCabecinha(1, FIGURAS_DE_VIDA[1]);
    Controle.SetImagesLevel();

    Controle.EraseOldSprite(buffer);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
    Controle.SetTempo(relogioMs());
}

Desfecho executarLacoDeJogo(BITMAP* saida, const FonteDeComandos& fonte, const AoFimDaPartida& aoFim) {
    for (;;) {
        recolherEventos();   // the keys as they are now, for this frame
        Comando comando;
        if (!fonte)
            comando = lerDispositivos();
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

static Desfecho desfechoDoQuadro();

// One frame: pause, screen change, players and world, heads-up display, sphere
// count, presentation, then the two end tests.
Desfecho quadroDeJogo(BITMAP* saida, const Comando& comando, DesenhoDoQuadro desenho) {
    Controle.SetDesenho(desenho == DesenhoDoQuadro::Completo);
    ++partida.quadrosJogados;
    verificarPausa(saida, comando);
    if (!comando.pausa) flagPause = 1;
    controleMudancaFase(comando.atalho, saida);
    movePlayers(comando);
    if (desenho == DesenhoDoQuadro::Completo) {
        imprime_vidas();
        imprime_level();
        imprime_life_zuu();
        textprintf_ex(buffer, font, 380, 79, makecol(255, 255, 255), modoTexto(), "%d Kessarins",
                      NumeroEsferasCapturadas);
        desenharCronometro(buffer);
    }
    Controle.imprimirNaTela(desenho == DesenhoDoQuadro::Completo ? saida : nullptr, buffer);
    Controle.SetDesenho(true);
    const Desfecho d = desfechoDoQuadro();
    if (d != Desfecho::Continua) GameOver = true;
    return d;
}

// A new press of P pauses; the pause ends on the next new press. While paused the
// world stands still and only P is looked at, on the devices themselves.
void verificarPausa(BITMAP* saida, const Comando& comando) {
    if (!(comando.pausa && flagPause == 1)) return;
    flagPause = 0;
    bool mostrada = false;
    for (bool p = comando.pausa; !(p && flagPause == 1) && !fimPedido(); p = lerDispositivos().pausa) {
        if (!p) {
            flagPause = 1;
            // The paused picture does not change: it is laid over the frame and
            // shown once, then the pause only listens for P.
            if (!mostrada) {
                Controle.imprimirNaTela(buffer, pausar);
                Controle.imprimirNaTela(saida, buffer);
                mostrada = true;
            } else {
                descansar(INTERVALO_DE_ESPERA);
            }
        } else {
            descansar(INTERVALO_DE_ESPERA);   // P still held from the press that began the pause
        }
    }
    flagPause = 0;
    // The resume frame: the bare background and player one standing.
    BITMAP* fundo = Controle.background[Controle.GetNumeroEstagio()][Controle.GetFaseEstagio()];
    if (fundo) stretch_blit(fundo, buffer, 0, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, buffer->w, buffer->h);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
}

// The game is lost when every playing hero is dead with no lives left; it is won
// when the boss is beaten, all seven spheres are held and a hero still stands.
static Desfecho desfechoDoQuadro() {
    const bool semVidas1 = player1.GetMorto() && player1.GetVidas() == 0;
    const bool semVidas2 = player2.GetMorto() && player2.GetVidas() == 0;
    if (doisJogadores() ? semVidas1 && semVidas2 : tela.GetFlagJogadores() == MODO_UM_JOGADOR && semVidas1)
        return Desfecho::Perdida;
    if (boneco1.GetMorto() && NumeroEsferasCapturadas == 7 && (!player1.GetMorto() || !player2.GetMorto()))
        return Desfecho::Vencida;
    return Desfecho::Continua;
}

void concluirPartida(BITMAP* saida, Desfecho desfecho) {
    if (desfecho == Desfecho::Perdida) {
        // The game-over picture over the last frame, its sound, four seconds.
        Controle.DrawOnBuffer(buffer, Controle.images[LINHA_FIXAS][SLOT_FIM_DE_JOGO], 0, 0, true);
        tocarAmostra(somGameOver, 240, 0, 900, 0);
        Controle.imprimirNaTela(saida, buffer);
        descansar(4000);
    } else if (desfecho == Desfecho::Vencida) {
        pararMidi();   // the ending has music of its own: the game's tune ends here
        Encerramento.SetarEncerramento();
        Encerramento.IniciarMusicaEnc();
        Encerramento.ExecutarEncerramento(saida);
        Encerramento.PararMusicaEncerramento();
        Encerramento.LiberarEncerramento();
    }
}
