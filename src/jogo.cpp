// The shell of the game: the global objects, the phases of a run, start-up and
// shutdown of the library, the loading of the pictures of play, and one frame of
// play with its pause and its end tests.
#include "cabecalhos.h"
#include "configuracao.h"
#include "sintetizador.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

// The global objects, in the order they are built: the system-control object
// first, then the heroes, which keep a pointer to it, then the world objects.
MIDI* midiJogando = nullptr;
SAMPLE* pegouKessarin = nullptr;
SAMPLE* somGameOver = nullptr;
MIDI* stageCleared = nullptr;
int NumeroEsferasCapturadas = 0;
Zorvath Encerramento;
bool ChefaoInicializado = false;
Menu tela;
ControleSistema Controle;
// The heroes and world objects as they are built before the game starts; the same
// values serve a restart of play.
static Heroi heroiInicial(int jogador) {
    return jogador == 1 ? Heroi(&Controle, 0, 3, 3, 55, 75, 4, true) : Heroi(&Controle, 1, 3, 3, 50, 55, 4, true);
}
enum { KESSARIN, PEDRA_DO_BURACO, PEDRA1, PEDRA2, PEDRA3, PEDRA4, BONECO1, BONECO2, BONECO3, BONECO4, BONECO5 };
static Inimigos objetoInicial(int qual) {
    switch (qual) {
    case KESSARIN: return Inimigos(3, 0, 0, 17, 17, 0, true, 0, 999, 0, 0);
    case PEDRA_DO_BURACO: return Inimigos(2, 0, 0, 98, 69, 0, false, 0, 999, 0, 0);
    case PEDRA1: return Inimigos(2, 500, 3, 27, 26, 1, false, 53, 1, 0, 21);
    case PEDRA2: return Inimigos(2, 650, 3, 27, 26, 5, true, 124, 1, 0, 21);
    case PEDRA3: return Inimigos(2, 600, 3, 27, 26, 5, true, 124, 1, 0, 21);
    case PEDRA4: return Inimigos(2, 530, 3, 27, 26, 5, true, 124, 1, 0, 21);
    case BONECO1: return Inimigos(2, 250, 455, 44, 63, 2, false, 3, 2, 0, 0);
    case BONECO2: return Inimigos(2, 550, 455, 44, 63, 2, false, 39, 2, 0, 0);
    case BONECO3: return Inimigos(2, 800, 300, 44, 63, 2, false, 59, 2, 0, 0);
    case BONECO4: return Inimigos(2, 300, 455, 44, 63, 2, false, 90, 2, 0, 0);
    default: return Inimigos(2, 680, 30, 44, 63, 2, false, 129, 2, 0, 0);
    }
}
Heroi player1 = heroiInicial(1);
Heroi player2 = heroiInicial(2);
Inimigos kessarin = objetoInicial(KESSARIN);
Inimigos pedraDoBuraco = objetoInicial(PEDRA_DO_BURACO);
Inimigos pedra1 = objetoInicial(PEDRA1);
Inimigos pedra2 = objetoInicial(PEDRA2);
Inimigos pedra3 = objetoInicial(PEDRA3);
Inimigos pedra4 = objetoInicial(PEDRA4);
Inimigos boneco1 = objetoInicial(BONECO1);
Inimigos boneco2 = objetoInicial(BONECO2);
Inimigos boneco3 = objetoInicial(BONECO3);
Inimigos boneco4 = objetoInicial(BONECO4);
Inimigos boneco5 = objetoInicial(BONECO5);
const int XdasPedras[6][4] = {
    {120, 280, 450, 620}, {100, 300, 450, 620}, {100, 300, 510, 620},
    {100, 300, 450, 650}, {100, 300, 450, 650}, {100, 300, 450, 650},
};
bool p1colidiu[11] = {};
bool p2colidiu[11] = {};
BITMAP* buffer = nullptr;
BITMAP* background = nullptr;
BITMAP* pausar = nullptr;
int flagPause = 1;
bool GameOver = false;

const ObjetoDoMundo OBJETOS_DO_MUNDO[11] = {
    {&boneco1, 2}, {&boneco2, 2}, {&boneco3, 2}, {&boneco4, 2}, {&boneco5, 2},
    {&pedra1, 1},  {&pedra2, 1},  {&pedra3, 1},  {&pedra4, 1},  {&pedraDoBuraco, 999}, {&kessarin, 999},
};

void reiniciarPartida() {
    NumeroEsferasCapturadas = 0;
    ChefaoInicializado = false;
    Controle.reiniciarEstado();
    player1 = heroiInicial(1);
    player2 = heroiInicial(2);
    Inimigos* objetos[] = {&kessarin, &pedraDoBuraco, &pedra1,  &pedra2,  &pedra3, &pedra4,
                           &boneco1,  &boneco2,       &boneco3, &boneco4, &boneco5};
    for (int i = 0; i < 11; ++i) *objetos[i] = objetoInicial(i);
    for (int i = 0; i < 11; ++i) p1colidiu[i] = p2colidiu[i] = false;
    flagPause = 1;
    GameOver = false;
}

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

void init() {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        falhaFatal("no display: DISPLAY is not set, and the game needs an X display for its window");
    // The library reads its settings file as it starts: a broken one is named first.
    const std::string configuracao = arquivoDeConfiguracao();
    if (const std::string erro = verificarConfiguracao(configuracao); !erro.empty()) falhaFatal(erro);
    // The library starts its X connection here: a display that does not answer
    // makes it fail, often without a word of its own.
    if (allegro_init() != 0)
        falhaFatal(std::string("cannot open the display ") + display + ": " +
                   (allegro_error[0] ? allegro_error : "no X server answers there"));
    instalarSinais();   // over the library's own, at once; again at the end, after its drivers
    set_color_depth(16);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, LARGURA_TELA, ALTURA_TELA, 0, 0) != 0)
        falhaFatal(std::string("cannot open an 800 x 600 window in 16-bit colour: ") + allegro_error);
    set_window_title("Kessarin");
    std::string avisoDeSom;
    const std::string semPatches = configurarSintetizador(ajustesDeSomSeguros(configuracao, avisoDeSom));
    if (!avisoDeSom.empty()) std::fprintf(stderr, "kessarin: %s\n", avisoDeSom.c_str());
    // The sound drivers' own libraries print pages of diagnostics while they probe
    // for devices, and go on printing while a failing device plays; the player
    // gets one line from us instead.
    silenciarDiagnosticosDeSom();
    const int erroPadrao = silenciarErros();
    bool semMusica = false;
    const std::string silencio = instalarSom(semMusica);
    restaurarErros(erroPadrao);
    somDisponivel = silencio.empty();
    if (!somDisponivel)
        std::fprintf(stderr, "kessarin: %s: playing silently\n", silencio.c_str());
    else if (!semPatches.empty())
        std::fprintf(stderr, "kessarin: music off: %s\n", semPatches.c_str());
    else if (semMusica)
        std::fprintf(stderr, "kessarin: music off: no MIDI device could be started (%s)\n", allegro_error);
    install_timer();
    install_keyboard();
    install_mouse();
    instalarSinais();
}

void deinit() {
    clear_keybuf();
    allegro_exit();
}

static MIDI* carregarMusica(const char* nome) {
    MIDI* m = load_midi(nome);
    if (!m) falhaFatal(std::string(nome) + ": cannot be loaded as a MIDI tune");
    return m;
}

static SAMPLE* carregarAmostra(const char* nome) {
    SAMPLE* s = load_sample(nome);
    if (!s) falhaFatal(std::string(nome) + ": cannot be loaded as a WAV sample");
    return s;
}

int executarKessarin() {
    // A broken install is reported before the window opens.
    std::string erro = verificarArquivos();
    if (erro.empty()) erro = Controle.carregarMapas();
    if (!erro.empty()) falhaFatal(erro);

    init();
    Controle.carregarSomDoGolpe();
    std::FILE* InitInimigo = std::fopen("InitInimigo.txt", "r");

    Abertura FilmeAbertura;
    FilmeAbertura.SetarAbertura();
    FilmeAbertura.ExecutarAbertura(screen);

    flagPause = 1;
    GameOver = false;
    midiJogando = carregarMusica("Dornapel.mid");
    pegouKessarin = carregarAmostra("pegandoKessarin.wav");
    somGameOver = carregarAmostra("GameOver.wav");
    stageCleared = carregarMusica("Vlq_Clear.mid");
    for (int i = 0; i < 11; ++i) p1colidiu[i] = p2colidiu[i] = false;

    set_mouse_range(0, 0, SCREEN_W - 1, SCREEN_H - 1);
    position_mouse(399, 299);
    tela.SetaTudo();
    tela.TocarMusica();
    tela.ExecutarMenu(screen, !FilmeAbertura.GetAberturaEnabled());
    tela.PararMusica();

    TabelaInimigos posicionamento;
    erro = lerPosicionamento(InitInimigo, "InitInimigo.txt", posicionamento);
    if (InitInimigo) std::fclose(InitInimigo);
    if (!erro.empty()) falhaFatal(erro);
    aplicarPosicionamento(posicionamento);
    inicializarInimigos();
    ChefaoInicializado = false;

    if (tela.GetFlagJogadores() == 3 || tela.GetFlagJogadores() == 4) {
        prepararHerois();
        Setup(screen);
        NumeroEsferasCapturadas = 0;
        executarLacoDeJogo(screen);
    }
    deinit();
    return statusDoFim();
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
    if (tela.GetFlagJogadores() == 4) player2.SetMorto(false);
    if (tela.GetPlayer1() == 2) {
        player1.SetTipo(1);
        player2.SetTipo(0);
        player1.SetWidth(50);
        player2.SetWidth(55);
        player1.SetHeight(55);
        player2.SetHeight(75);
    }
}

void Setup(BITMAP* saida) {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    pausar = carregarImagem("pause.bmp", true);
    background = carregarImagem("mapa2final.bmp", true);
    Controle.SetImagesRight(0, "Right1.bmp", "Right3.bmp", "Right3.bmp", "Right3.bmp");
    Controle.SetImagesUp(0, "UP1.bmp", "UP2.bmp", "UP3.bmp");
    Controle.SetImagesDown(0, "Down1.bmp", "Down2.bmp", "Down2.bmp");
    Controle.SetImagesGolpe(0, "tavoFrel1.bmp", "tavoFrel2.bmp", "tavoFrel3.bmp", "tavoFrel3.bmp",
                            "VoltrixAtirando4.bmp");
    Controle.SetImagesRight(1, "VoltrixEmPe.bmp", "VoltrixAndando1.bmp", "VoltrixAndando22.bmp",
                            "VoltrixAndando3.bmp");
    Controle.SetImagesUp(1, "VoltrixPulando1.bmp", "VoltrixPulando1.bmp", "VoltrixPulando2.bmp");
    Controle.SetImagesDown(1, "VoltrixAbaixado1.bmp", "VoltrixAbaixado2.bmp", "VoltrixAbaixado2.bmp");
    Controle.SetImagesGolpe(1, "VoltrixAtirando1.bmp", "VoltrixAtirando2.bmp", "VoltrixAtirando2.bmp",
                            "VoltrixAtirando3.bmp", "VoltrixAtirando4.bmp");
    Controle.SetImagesInimigo(2, "Pellozombie1.bmp", "pedra.bmp", "pedregulho.bmp", "efeito1.bmp");
    Controle.SetImagesInimigo(3, "GameOver.bmp", "zuux0.bmp", "zuux2.bmp", "zuux3.bmp");
    Controle.SetImagesEstagio(0, "Mapa11.bmp", "Mapa12.bmp", "Mapa13.bmp", "Mapa14.bmp", "Mapa15.bmp",
                              "Mapa16.bmp", "Mapa17.bmp");
    Controle.SetImagesEstagio(1, "Mapa21.bmp", "Mapa22.bmp", "Mapa23.bmp", "Mapa24.bmp", "Mapa25.bmp",
                              "Mapa26.bmp", "Mapa26.bmp");
    Controle.SetImagesKessarins("Esfera1.bmp", "Esfera2.bmp", "Esfera3.bmp", "Esfera4.bmp", "Esfera5.bmp",
                                "Esfera6.bmp", "Esfera7.bmp");
    Controle.SetImagesCabecinha(0, "Tavo-Vida.bmp");
    Controle.SetImagesCabecinha(1, "Voltrix-Vida.bmp");
    Controle.SetImagesLevel();

    Controle.EraseOldSprite(buffer);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
    Controle.SetTempo(relogioMs());
}

void executarLacoDeJogo(BITMAP* saida) {
    while (!key[KEY_ESC] && !GameOver && !fimPedido()) quadroDeJogo(saida);
}

// One frame: pause, screen change, players and world, heads-up display, sphere
// count, presentation, then the two end tests.
bool quadroDeJogo(BITMAP* saida) {
    verificarPausa(saida);
    if (!key[KEY_P]) flagPause = 1;
    controleMudancaFase();
    movePlayers();
    imprime_vidas();
    imprime_level();
    imprime_life_zuu();
    textprintf_ex(buffer, font, 380, 79, makecol(255, 255, 255), modoTexto(), "%d Kessarins",
                  NumeroEsferasCapturadas);
    Controle.imprimirNaTela(saida, buffer);
    verificarFimDeJogo(saida);
    verificarVitoria(saida);
    return GameOver;
}

// A new press of P pauses; the pause ends on the next new press. While paused the
// world stands still and no other key is looked at.
void verificarPausa(BITMAP* saida) {
    if (!(key[KEY_P] && flagPause == 1)) return;
    flagPause = 0;
    bool mostrada = false;
    while (!(key[KEY_P] && flagPause == 1) && !fimPedido()) {
        if (!key[KEY_P]) {
            flagPause = 1;
            Controle.imprimirNaTela(buffer, pausar);
            // The paused picture does not change: the window gets it once.
            if (!mostrada) Controle.imprimirNaTela(saida, buffer);
            mostrada = true;
        } else {
            descansar(1);   // P still held from the press that began the pause
        }
    }
    flagPause = 0;
    // The resume frame: the bare background and player one standing.
    BITMAP* fundo = Controle.background[Controle.GetNumeroEstagio()][Controle.GetFaseEstagio()];
    if (fundo) stretch_blit(fundo, buffer, 0, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, buffer->w, buffer->h);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
}

// The game is lost when every playing hero is dead with no lives left.
void verificarFimDeJogo(BITMAP* saida) {
    const bool semVidas1 = player1.GetMorto() && player1.GetVidas() == 0;
    const bool semVidas2 = player2.GetMorto() && player2.GetVidas() == 0;
    const bool perdeu = (tela.GetFlagJogadores() == 4 && semVidas1 && semVidas2) ||
                        (tela.GetFlagJogadores() == 3 && semVidas1);
    if (!perdeu) return;
    GameOver = true;
    Controle.DrawOnBuffer(buffer, Controle.images[3][0], 0, 0, true);
    tocarAmostra(somGameOver, 240, 0, 900, 0);
    Controle.imprimirNaTela(saida, buffer);
    descansar(4000);
}

// The game is won when the boss is beaten, all seven spheres are held and a hero
// still stands.
void verificarVitoria(BITMAP* saida) {
    if (!(boneco1.GetMorto() && NumeroEsferasCapturadas == 7 && (!player1.GetMorto() || !player2.GetMorto())))
        return;
    Encerramento.SetarEncerramento();
    Encerramento.IniciarMusicaEnc();
    Encerramento.ExecutarEncerramento(saida);
    Encerramento.PararMusicaEncerramento();
    GameOver = true;
}
