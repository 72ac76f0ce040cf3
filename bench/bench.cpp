// kessarin-bench: how long a frame of play, the collision queries and the loading
// of the game's data take, run from the data folder. Google Benchmark's own flags
// apply (--benchmark_format=json, --benchmark_repetitions, ...).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>

#include "cabecalhos.h"
#include "arquivos.h"
#include "arranque.h"
#include "consultas.h"
#include "fantasma.h"
#include "fases.h"
#include "formatos.h"
#include "janela.h"
#include "jogo.h"
#include "mundo.h"
#include "opcoes.h"
#include "partida.h"
#include "plataforma.h"
#include "veredito.h"

#include "construcao.h"
#include "TelaDoEditor.h"
#include "desenhoDoEditor.h"
#include "falhaDoCenario.h"
#include "objetos.h"
#include "retrato.h"
#include "descricao.h"
#include "mapaDoCenario.h"
#include "pastaNova.h"
#include "telaPintada.h"
#include "carregamento.h"
#include "historia.h"
#include "imagemDaJanela.h"
#include "letras.h"
#include "letreiros.h"
#include "palavrasDoMenu.h"
#include "traducao.h"

namespace {

extern pid_t servidorAberto;

void falhar(const std::string& erro) {
    if (servidorAberto > 0) kill(servidorAberto, SIGTERM);
    std::fprintf(stderr, "kessarin-bench: %s\n", erro.c_str());
    std::exit(1);
}

// The library without a display, the maps, the placement and every picture, once.
void carregarTudo(BITMAP* saida) {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) falhar("cannot start the library");
    set_color_depth(16);
    set_color_conversion(COLORCONV_TOTAL);
    const std::string erro = carregarMundo();
    if (!erro.empty()) falhar(erro);
    Setup(saida);
}

BITMAP* telaDeMemoria() {
    static BITMAP* tela = nullptr;
    static Ensaio semEsperas;   // sleeps and sounds recorded, never waited for or played
    if (!tela) {
        ensaio = &semEsperas;
        carregarTudo(nullptr);
        tela = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    }
    semEsperas.chamadas.clear();
    return tela;
}

Opcoes opcoesDeJanela(int escala, bool telaCheia) {
    Opcoes o;
    o.escala = escala;
    o.telaCheia = telaCheia;
    return o;
}

// Both players walking right and firing.
Comando atacandoParaADireita() {
    Comando c;
    for (ComandoJogador& j : c.jogador) j.direita = j.golpe = true;
    return c;
}

void reviver(Heroi& h, int x) {
    h.SetMorto(false);
    h.SetVidas(6);
    h.SetX(x);
}

// The last screen: both heroes alive and attacking, four rocks falling, the boss
// patrolling with its life bar.
void cenaMovimentada() {
    reiniciarPartida();
    tela.definirEscolha(MODO_DOIS_JOGADORES, 1);
    prepararHerois();
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(5);
    inicializarInimigos();
    boneco1.SetMorto(false);
    prepararChefe();
}

// One frame of the busy scene; every 64 frames the heroes go back to the left and
// the boss lives again, so the scene stays busy.
void quadroMovimentado(BITMAP* saida, int& quadros) {
    static const Comando comando = atacandoParaADireita();
    if (++quadros % 64 == 0) {
        reviver(player1, 40);
        reviver(player2, 120);
        boneco1.SetMorto(false);
        boneco1.SetHealth(40);
        GameOver = false;
        ensaio->chamadas.clear();
    }
    quadroDeJogo(saida, comando);
}

void BM_FrameBusy(benchmark::State& state) {
    BITMAP* saida = telaDeMemoria();
    cenaMovimentada();
    int quadros = 0;
    for (auto _ : state) quadroMovimentado(saida, quadros);
}

// The busy frame with a ghost racing on the same screen: its game played a frame
// on its own copy of the state of play, its two heroes blended over the frame.
// The budget: at most 0.1 ms over BM_FrameBusy.
void BM_FrameGhost(benchmark::State& state) {
    BITMAP* saida = telaDeMemoria();
    cenaMovimentada();
    const EstadoDaPartida inicio = capturarPartida();
    Gravacao corrida;
    corrida.cabecalho.jogadores = 2;
    corrida.trechos.push_back({codificar(atacandoParaADireita()), 1u << 30});
    corrida.quadros = 1L << 30;
    fantasmaDaPartida.comecarDe(corrida, inicio);
    int quadros = 0;
    for (auto _ : state) {
        // The ghost starts again with the scene, so that it stays on it and busy.
        if ((quadros + 1) % 64 == 0) fantasmaDaPartida.comecarDe(corrida, inicio);
        quadroMovimentado(saida, quadros);
    }
    fantasmaDaPartida.desligar();
}

// The busy frame presented twice as large, into a memory bitmap the window's size:
// the enlargement without the window's own cost.
void BM_FrameBusyScale2(benchmark::State& state) {
    telaDeMemoria();
    static BITMAP* dobro = create_bitmap(2 * LARGURA_TELA, 2 * ALTURA_TELA);
    usarGeometria(escolherGeometria(opcoesDeJanela(2, false), 0, 0));
    cenaMovimentada();
    int quadros = 0;
    for (auto _ : state) quadroMovimentado(dobro, quadros);
    usarGeometria(Geometria{});
}

// The same at 1280 x 960, between whole multiples: the sharp enlargement into
// memory, without the window's own cost.
void BM_FrameBusyResized(benchmark::State& state) {
    telaDeMemoria();
    static BITMAP* janela = create_bitmap(1280, 960);
    usarGeometria(escolherGeometria(opcoesDeJanela(0, false), 1920, 1080));
    cenaMovimentada();
    int quadros = 0;
    for (auto _ : state) quadroMovimentado(janela, quadros);
    usarGeometria(Geometria{});
}

// A quiet first screen: one hero standing.
void BM_FrameQuiet(benchmark::State& state) {
    BITMAP* saida = telaDeMemoria();
    reiniciarPartida();
    tela.definirEscolha(MODO_UM_JOGADOR, 1);
    inicializarInimigos();
    prepararHerois();
    int quadros = 0;
    for (auto _ : state) {
        if (++quadros % 64 == 0) ensaio->chamadas.clear();
        quadroDeJogo(saida, Comando{});
    }
}

// The collision map read straight from its file for every lookup, as a game that
// keeps no map in memory would: seek to the cell, read it, rewind.
struct MapaNoArquivo {
    std::FILE* f;
    int operator()(int x, int y) const {
        if (x < 0 || x >= LARGURA_TELA) return 3;
        if (y < 0) return 1;
        if (y >= ALTURA_TELA) return 0;
        std::fseek(f, 2L * (LARGURA_TELA * y + x), SEEK_SET);
        int v = 0;
        if (std::fscanf(f, "%d", &v) != 1) v = 0;
        std::rewind(f);
        return v;
    }
};

struct MapaNaMemoria {
    int operator()(int x, int y) const { return Controle.check_pixel(x, y); }
};

// The same mix as a busy frame asks: cells, landings (one of them a long fall from
// the top of the screen) and sideways steps of heroes and projectiles.
template <class Celula>
long misturaDeConsultas(const Celula& celula) {
    long soma = 0;
    for (int i = 0; i < 20; ++i) soma += celula(37 * i % 800, 29 * i % 600);
    soma += quedaAteApoio(celula, 27, 26, 100, 0);          // a rock's long fall
    soma += quedaAteApoio(celula, 55, 75, 300, 200);
    soma += quedaAteApoio(celula, 50, 55, 500, 380);
    soma += passoAteParede(celula, 55, 75, 300, 400, true, 4);
    soma += passoAteParede(celula, 50, 55, 500, 420, false, 3);
    soma += passoAteParede(celula, 58, 32, 200, 410, true, 10);
    return soma;
}

void prepararMapa() {
    telaDeMemoria();
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(1);
}

void BM_CollisionMemory(benchmark::State& state) {
    prepararMapa();
    for (auto _ : state) benchmark::DoNotOptimize(misturaDeConsultas(MapaNaMemoria{}));
}

void BM_CollisionFileSeek(benchmark::State& state) {
    prepararMapa();
    std::FILE* f = std::fopen(NOMES_MAPAS[1][1], "r");
    if (!f) falhar(std::string(NOMES_MAPAS[1][1]) + ": cannot be opened");
    for (auto _ : state) benchmark::DoNotOptimize(misturaDeConsultas(MapaNoArquivo{f}));
    std::fclose(f);
}

// Both readers timed side by side in the same run; "ratio" is how many times
// faster the in-memory maps answer.
void BM_CollisionRatio(benchmark::State& state) {
    prepararMapa();
    std::FILE* f = std::fopen(NOMES_MAPAS[1][1], "r");
    if (!f) falhar(std::string(NOMES_MAPAS[1][1]) + ": cannot be opened");
    using relogio = std::chrono::steady_clock;
    double memoria = 0, arquivo = 0;
    for (auto _ : state) {
        auto t0 = relogio::now();
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(misturaDeConsultas(MapaNaMemoria{}));
        auto t1 = relogio::now();
        for (int i = 0; i < 2; ++i) benchmark::DoNotOptimize(misturaDeConsultas(MapaNoArquivo{f}));
        auto t2 = relogio::now();
        memoria += std::chrono::duration<double, std::nano>(t1 - t0).count() / 200;
        arquivo += std::chrono::duration<double, std::nano>(t2 - t1).count() / 2;
    }
    std::fclose(f);
    state.counters["memory_ns"] = benchmark::Counter(memoria / double(state.iterations()));
    state.counters["file_ns"] = benchmark::Counter(arquivo / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(arquivo / memoria);
}

// The level checker's verdict on one screen (the argument: its column, 6 x stage +
// screen), as the editor asks for it on a save: the ways out of the screens before
// it are kept from the first call. "cold" forgets them each time, as the first
// check of a screen pays. The budget: 300 ms on one core.
void verificarColuna(benchmark::State& state, bool frio) {
    telaDeMemoria();
    const int coluna = int(state.range(0));
    if (!frio) verificarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO);   // the screens before, kept
    size_t estados = 0;
    for (auto _ : state) {
        if (frio) esquecerSaidas();
        const Veredito v = verificarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO);
        if (!v.passou()) falhar("an official screen fails: " + v.falhas.front().texto);
        estados = v.herois[0].estados + v.herois[1].estados;
    }
    state.counters["states"] = benchmark::Counter(double(estados));
}
void BM_CheckScreen(benchmark::State& state) { verificarColuna(state, false); }
void BM_CheckScreenCold(benchmark::State& state) { verificarColuna(state, true); }

// The first verdict on a screen in the stage editor, which works out the ways out
// of the screens before it in slices while the player does nothing: from nothing
// kept, the editor's slices until they are all kept (not timed: the counters give
// how many, and the longest, which may hold up the editor's next look at the
// devices if it runs past the pass's wait of 10 ms), then the verdict (timed).
void BM_CheckScreenAfterIdle(benchmark::State& state) {
    telaDeMemoria();
    const int coluna = int(state.range(0)), estagio = coluna / TELAS_POR_ESTAGIO, fase = coluna % TELAS_POR_ESTAGIO;
    double fatias = 0, maisLonga = 0;
    for (auto _ : state) {
        state.PauseTiming();
        esquecerSaidas();
        for (bool prontas = false; !prontas;) {
            const auto inicio = std::chrono::steady_clock::now();
            prontas = prepararSaidas(estagio, fase, TelaDoEditor::AQUECIMENTO_POR_PASSO);
            const std::chrono::duration<double, std::milli> fatia = std::chrono::steady_clock::now() - inicio;
            maisLonga = std::max(maisLonga, fatia.count());
            ++fatias;
        }
        state.ResumeTiming();
        const Veredito v = verificarTela(estagio, fase);
        if (!v.passou()) falhar("an official screen fails: " + v.falhas.front().texto);
    }
    state.counters["slices"] = benchmark::Counter(fatias / double(state.iterations()));
    state.counters["longest_slice_ms"] = benchmark::Counter(maisLonga);
}

// A process of its own that only loads what play needs (the fourteen maps and every
// picture), timed from the outside, with its peak resident memory.
void BM_LoadAll(benchmark::State& state) {
    char proprio[4096];
    const ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    if (n <= 0) falhar("cannot find its own executable");
    proprio[n] = '\0';
    long picoKb = 0;
    for (auto _ : state) {
        const pid_t filho = fork();
        if (filho == 0) {
            execl(proprio, proprio, "--so-carregar", static_cast<char*>(nullptr));
            _exit(127);
        }
        int estado = 0;
        rusage uso{};
        wait4(filho, &estado, 0, &uso);
        if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0) falhar("the loading process failed");
        picoKb = std::max(picoKb, long(uso.ru_maxrss));
    }
    state.counters["peak_rss_MB"] = benchmark::Counter(double(picoKb) / 1024.0);
}

// The path of this executable, to run parts of the benchmark in a process of their own.
std::string esteExecutavel() {
    char proprio[4096];
    const ssize_t n = readlink("/proc/self/exe", proprio, sizeof proprio - 1);
    if (n <= 0) falhar("cannot find its own executable");
    proprio[n] = '\0';
    return proprio;
}

double agoraNs() {
    return double(std::chrono::duration_cast<std::chrono::nanoseconds>(
                      std::chrono::steady_clock::now().time_since_epoch())
                      .count());
}

// The X server running, stopped if the benchmark fails on the way.
pid_t servidorAberto = -1;

// An X server of its own at a desktop's size and depth (Xvfb), for the cases that
// present to a real window.
struct ServidorX {
    pid_t pid = -1;
    std::string tela;
    ServidorX(int largura, int altura) {
        int canal[2];
        if (pipe(canal) != 0) falhar("cannot make a pipe");
        pid = fork();
        if (pid == 0) {
            close(canal[0]);
            const int nulo = open("/dev/null", O_WRONLY);
            dup2(nulo, STDOUT_FILENO);
            dup2(nulo, STDERR_FILENO);
            const std::string fd = std::to_string(canal[1]), tamanho =
                std::to_string(largura) + "x" + std::to_string(altura) + "x24";
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", tamanho.c_str(), "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(canal[1]);
        char numero[32] = {};
        size_t lido = 0;
        while (lido < sizeof numero - 1) {
            const ssize_t r = read(canal[0], numero + lido, 1);
            if (r <= 0 || numero[lido] == '\n') break;
            ++lido;
        }
        close(canal[0]);
        numero[lido] = '\0';
        if (lido == 0) falhar("Xvfb did not start (it is needed for the cases in a window)");
        tela = std::string(":") + numero;
        servidorAberto = pid;
    }
    ~ServidorX() {
        servidorAberto = -1;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// In the child: the real window at the geometry asked, play loaded, the busy scene;
// each frame's time and its presentation's time in ns, one line a frame.
int apresentarNaJanela(int escala, bool telaCheia, int quadrosPedidos) {
    static Ensaio semEsperas;   // no sleeping between frames, no sound
    semEsperas.relogioFalso = true;
    ensaio = &semEsperas;
    prepararJanela();
    if (allegro_init() != 0) falhar("cannot open the display");
    abrirJanela(opcoesDeJanela(escala, telaCheia));
    if (escala == 0 && !telaCheia && geometriaAtual().largura != 1280)
        falhar("the default window of a 1920 x 1080 desktop is not 1280 x 960");
    const std::string erro = carregarMundo();
    if (!erro.empty()) falhar(erro);
    Setup(screen);
    cenaMovimentada();
    int quadros = 0;
    for (int i = 0; i < 20; ++i) quadroMovimentado(screen, quadros);   // warm up
    for (int i = 0; i < quadrosPedidos; ++i) {
        const double t0 = agoraNs();
        quadroMovimentado(nullptr, quadros);   // the frame drawn, nothing presented
        const double t1 = agoraNs();
        Controle.imprimirNaTela(screen, buffer);
        const double t2 = agoraNs();
        std::printf("%.0f %.0f\n", t2 - t0, t2 - t1);
    }
    std::fflush(stdout);
    return 0;
}

// A busy frame presented to a real window: the whole frame's time is the
// iteration's, the presentation alone is present_us.
void presentarEmJanela(benchmark::State& state, int largura, int altura, int escala, bool telaCheia) {
    ServidorX x(largura, altura);
    const int quadros = int(state.max_iterations);
    int canal[2];
    if (pipe(canal) != 0) falhar("cannot make a pipe");
    const std::string proprio = esteExecutavel();
    const pid_t filho = fork();
    if (filho == 0) {
        close(canal[0]);
        dup2(canal[1], STDOUT_FILENO);
        setenv("DISPLAY", x.tela.c_str(), 1);
        const std::string e = std::to_string(escala), n = std::to_string(quadros);
        execl(proprio.c_str(), proprio.c_str(), "--apresentar", e.c_str(), telaCheia ? "cheia" : "janela", n.c_str(),
              static_cast<char*>(nullptr));
        _exit(127);
    }
    close(canal[1]);
    std::FILE* entrada = fdopen(canal[0], "r");
    double apresentacao = 0;
    long lidos = 0;
    for (auto _ : state) {
        double quadro = 0, so = 0;
        if (std::fscanf(entrada, "%lf %lf", &quadro, &so) != 2) {
            state.SkipWithError("the presenting process stopped");
            break;
        }
        state.SetIterationTime(quadro / 1e9);
        apresentacao += so;
        ++lidos;
    }
    std::fclose(entrada);
    int estado = 0;
    waitpid(filho, &estado, 0);
    if (lidos) state.counters["present_us"] = benchmark::Counter(apresentacao / double(lidos) / 1000.0);
}

void BM_PresentWindow(benchmark::State& state) { presentarEmJanela(state, 1920, 1080, 1, false); }
void BM_PresentScale2(benchmark::State& state) { presentarEmJanela(state, 2560, 1440, 2, false); }
void BM_PresentFullscreen1080(benchmark::State& state) { presentarEmJanela(state, 1920, 1080, 0, true); }
// The default window of a 1920 x 1080 desktop, 1280 x 960: between whole
// multiples, the sharp enlargement.
void BM_PresentResized(benchmark::State& state) { presentarEmJanela(state, 1920, 1080, 0, false); }

// The real game started by exec, watched from here over the X connection: the
// window's appearance is the server's MapNotify event for it; the first opening
// picture is the moment the middle of the window stops being black (looked at
// every half millisecond from the map on; the middle of the window that was
// mapped, whatever its size, so that another game's smaller window is timed by
// its own picture, not by the desktop beside it, and followed as the window takes
// its size: the game's is mapped small and then set to the player's).
struct Partida {
    double janela = 0, figura = 0;
};

// d stays connected from one start to the next: the server would reset itself
// when its last client left.
Partida medirPartida(Display* d, const ServidorX& x, const std::string& jogo, bool semSom) {
    const Window raiz = DefaultRootWindow(d);
    XSync(d, False);
    while (XPending(d)) {   // what the previous start left
        XEvent e;
        XNextEvent(d, &e);
    }
    Partida p;
    const double inicio = agoraNs();
    const pid_t filho = fork();
    if (filho == 0) {
        setenv("DISPLAY", x.tela.c_str(), 1);
        const int nulo = open("/dev/null", O_WRONLY);
        dup2(nulo, STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        if (semSom)
            execl(jogo.c_str(), jogo.c_str(), "--no-sound", static_cast<char*>(nullptr));
        else
            execl(jogo.c_str(), jogo.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    const double prazo = inicio + 10e9;
    int meioX = 400, meioY = 300;
    Window mapeada = None;
    auto seguir = [&](const XEvent& e) {
        if (e.type == ConfigureNotify && e.xconfigure.window == mapeada) {
            meioX = e.xconfigure.x + e.xconfigure.width / 2;
            meioY = e.xconfigure.y + e.xconfigure.height / 2;
        }
    };
    while (p.janela == 0 && agoraNs() < prazo) {
        pollfd pf{ConnectionNumber(d), POLLIN, 0};
        if (!XPending(d)) poll(&pf, 1, 100);
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && p.janela == 0) {
                p.janela = agoraNs() - inicio;
                mapeada = e.xmap.window;
                XWindowAttributes a{};
                if (XGetWindowAttributes(d, e.xmap.window, &a)) {
                    meioX = a.x + a.width / 2;
                    meioY = a.y + a.height / 2;
                }
            } else {
                seguir(e);
            }
        }
    }
    while (p.janela > 0 && p.figura == 0 && agoraNs() < prazo) {
        while (XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            seguir(e);
        }
        XImage* img = XGetImage(d, raiz, meioX - 8, meioY - 8, 16, 16, AllPlanes, ZPixmap);
        bool preto = true;
        for (int j = 0; img && j < 16 && preto; ++j)
            for (int i = 0; i < 16 && preto; ++i) preto = XGetPixel(img, i, j) == 0;
        if (img) XDestroyImage(img);
        if (!preto) p.figura = agoraNs() - inicio;
        else usleep(500);
    }
    kill(filho, SIGKILL);
    waitpid(filho, nullptr, 0);
    if (p.janela == 0 || p.figura == 0) falhar(jogo + " showed no window or no picture within 10 s");
    return p;
}

double mediana(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// KESSARIN_JOGO names the game timed (by default the one beside the benchmark);
// KESSARIN_PAR another game to time beside it, started in turn with it in the same
// run (as it is, with no options), whose medians and the ratios to them are counted too.
void medirInicio(benchmark::State& state, bool figura) {
    ServidorX x(1920, 1080);
    // The game beside the benchmark, or another build of it to compare with.
    const char* outro = std::getenv("KESSARIN_JOGO");
    const std::string jogo = outro && *outro ? std::string(outro)
                                             : esteExecutavel().substr(0, esteExecutavel().rfind('/')) + "/kessarin";
    Display* d = XOpenDisplay(x.tela.c_str());
    if (!d) falhar("cannot connect to its own X server");
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });   // a window gone before it was looked at
    XSelectInput(d, DefaultRootWindow(d), SubstructureNotifyMask);
    const char* par = std::getenv("KESSARIN_PAR");
    const bool comPar = par && *par;
    std::vector<double> janelas, figuras, janelasDoPar, figurasDoPar;
    for (auto _ : state) {
        const Partida p = medirPartida(d, x, jogo, true);
        state.SetIterationTime((figura ? p.figura : p.janela) / 1e9);
        janelas.push_back(p.janela / 1e6);
        figuras.push_back(p.figura / 1e6);
        if (comPar) {
            const Partida doPar = medirPartida(d, x, par, false);
            janelasDoPar.push_back(doPar.janela / 1e6);
            figurasDoPar.push_back(doPar.figura / 1e6);
        }
    }
    XCloseDisplay(d);
    state.counters["window_ms"] = benchmark::Counter(mediana(janelas));
    state.counters["first_picture_ms"] = benchmark::Counter(mediana(figuras));
    if (comPar) {
        state.counters["pair_window_ms"] = benchmark::Counter(mediana(janelasDoPar));
        state.counters["pair_first_picture_ms"] = benchmark::Counter(mediana(figurasDoPar));
        state.counters["window_ratio"] = benchmark::Counter(mediana(janelas) / mediana(janelasDoPar));
        state.counters["first_picture_ratio"] = benchmark::Counter(mediana(figuras) / mediana(figurasDoPar));
    }
}

void BM_StartToWindow(benchmark::State& state) { medirInicio(state, false); }
void BM_StartToFirstPicture(benchmark::State& state) { medirInicio(state, true); }

}  // namespace

BENCHMARK(BM_FrameBusy)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameGhost)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusyScale2)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameBusyResized)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameQuiet)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionMemory)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionFileSeek)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionRatio)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAll)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_CheckScreen)->DenseRange(0, COLUNAS_DE_TELAS - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckScreenCold)->DenseRange(0, COLUNAS_DE_TELAS - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckScreenAfterIdle)->DenseRange(0, COLUNAS_DE_TELAS - 1)->Unit(benchmark::kMillisecond);
// The real window under Xvfb: 600 busy frames each, and eight starts of the game.
BENCHMARK(BM_PresentWindow)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentScale2)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentResized)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PresentFullscreen1080)->Iterations(600)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartToWindow)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartToFirstPicture)->Iterations(8)->UseManualTime()->Unit(benchmark::kMillisecond);

namespace {

// The official descriptions, as a stage pack's, read once from the data folder.
const DescricoesDoPacote& descricoesOficiais() {
    static DescricoesDoPacote d;
    static const bool lidas = [] {
        const std::string erro = lerDescricoesOficiais(d);
        if (!erro.empty()) falhar(erro);
        return true;
    }();
    (void)lidas;
    return d;
}

// A folder of the benchmark's own for the packs it builds, gone at the end.
std::string pastaDeConstrucao() {
    static std::string pasta;
    if (pasta.empty()) {
        char modelo[] = "/tmp/kessarin-bench-pacotes-XXXXXX";
        if (!mkdtemp(modelo)) falhar("cannot make a folder in /tmp");
        pasta = modelo;
        std::atexit([] { std::system(("rm -rf '" + pasta + "'").c_str()); });
    }
    return pasta;
}

}  // namespace

// One screen of a stage pack as the game builds it, on one core: the description
// read and checked, its picture painted and its collision map made, both written
// out and synced into a folder of their own (target: at most 100 ms a screen).
void BM_PaintScreen(benchmark::State& state) {
    const int j = int(state.range(0));
    const DescricoesDoPacote& d = descricoesOficiais();
    const std::string destino = pastaDeConstrucao() + "/tela";
    for (auto _ : state) {
        const cenarios::Cenario c = cenarios::lerCenarioDeTexto(d.telas[size_t(j)], d.nomes[size_t(j)]);
        const cenarios::Mapa m(c);
        const cenarios::TelaPintada t = cenarios::pintarTela(c, m, j);
        PastaNova pasta;
        std::string erro = pasta.abrir(destino);
        if (erro.empty()) erro = pasta.escrever(FIGURAS_DAS_TELAS[j / 6][j % 6], t.figura.bmp());
        if (erro.empty()) erro = pasta.escrever(NOMES_MAPAS[j / 6][j % 6], t.mapa);
        if (!erro.empty()) falhar(destino + ": " + erro);
    }
}

// The twelve screens of a pack (the official descriptions) ready for play: built
// into an empty cache the first time (Arg 0; target: within 1.5 s), found there at
// once the next (Arg 1).
void BM_BuildPack(benchmark::State& state) {
    const bool doCache = state.range(0) == 1;
    const DescricoesDoPacote& d = descricoesOficiais();
    const std::string cache = pastaDeConstrucao() + "/cache";
    setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    std::string pasta;
    bool jaEstava = false;
    if (doCache && !construirPacote(d, pasta, jaEstava).empty()) falhar("the pack cannot be built");
    for (auto _ : state) {
        if (!doCache) {
            state.PauseTiming();
            std::system(("rm -rf '" + cache + "'").c_str());
            state.ResumeTiming();
        }
        const std::string erro = construirPacote(d, pasta, jaEstava);
        if (!erro.empty()) falhar(erro);
        if (jaEstava != doCache) falhar(doCache ? "the built pack was built again" : "an empty cache held the pack");
    }
}

// A change in the stage editor up to its picture, on one core: the description
// edited as a drag edits it (the screen's first ground or platform a step right,
// then back), read, painted, turned into the screen's pixels and the editor's whole
// picture drawn over it (target: within 100 ms a change; the window is then sent
// only what changed).
void BM_EditorRepaint(benchmark::State& state) {
    const int j = int(state.range(0));
    BITMAP* destino = telaDeMemoria();
    std::array<TelaEditada, COLUNAS_DE_TELAS> telas;
    TelaEditada& t = telas[size_t(j)];
    const DescricaoEditavel inicial(descricoesOficiais().telas[size_t(j)]);
    t.cenario = cenarios::lerCenarioDeTexto(inicial.texto(), cenarios::nomeDaDescricao(j));
    // The first ground or platform that a step either way leaves on the screen.
    auto passoLe = [&](int linha, int dx) {
        DescricaoEditavel d = inicial;
        if (!arrastar(d, linha, Alca::CORPO, dx, 0, t.cenario)) return false;
        try {
            cenarios::lerCenarioDeTexto(d.texto(), "");
        } catch (const cenarios::Falha&) {
            return false;
        }
        return true;
    };
    int linha = 0;
    while (linha < inicial.linhas() && !(passoLe(linha, 10) && passoLe(linha, -10))) ++linha;
    if (linha == inicial.linhas()) falhar(cenarios::nomeDaDescricao(j) + ": nothing to move a step either way");
    const std::vector<BotaoDoEditor> botoes = botoesDoPainel();
    VistaDoEditor vista;
    vista.telas = &telas;
    vista.atual = j;
    vista.selecionada = linha;
    vista.botoes = &botoes;
    int passo = 0;
    for (auto _ : state) {
        t.descricao = inicial;
        arrastar(t.descricao, linha, Alca::CORPO, (++passo % 2) * 20 - 10, 0, t.cenario);
        t.cenario = cenarios::lerCenarioDeTexto(t.descricao.texto(), cenarios::nomeDaDescricao(j));
        if (const std::string erro = pintarRetrato(t.cenario, j, t.retrato); !erro.empty()) falhar(erro);
        desenharEditor(destino, vista);
    }
    liberarRetrato(t.retrato);
}

BENCHMARK(BM_PaintScreen)->DenseRange(0, COLUNAS_DE_TELAS - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPack)->Arg(0)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildPack)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditorRepaint)->DenseRange(0, COLUNAS_DE_TELAS - 1)->Unit(benchmark::kMillisecond);

// The words the game writes on its pictures at start-up, and again when the
// player picks another language: the title menu's, the hero choice's and the
// instruction page's thirteen pictures and the opening's ten, each from its bare
// picture, in English (Arg 0) and in Brazilian Portuguese (Arg 1) (target: all
// 23 within 50 ms, a small part of the start's own loading; this is what the game
// pays instead of a set of pictures for each language).
void BM_WritePictureWords(benchmark::State& state) {
    telaDeMemoria();
    if (state.range(0) == 1 && (escolherIdioma("pt_BR", pastasDasTraducoes()), idiomaEmUso() != "pt_BR")) {
        state.SkipWithError("no Brazilian Portuguese catalogue beside the data folder");
        return;
    }
    BITMAP* folha = carregarImagem(FIGURA_DAS_LETRAS);
    if (!folha) falhar(std::string(FIGURA_DAS_LETRAS) + ": cannot be read");
    const cenarios::Letras letras = cenarios::letrasDaFolha(imagemDoBitmap(folha));
    destroy_bitmap(folha);
    std::vector<std::pair<std::string, BITMAP*>> bases;
    for (const char* n : FIGURAS_DO_MENU) bases.emplace_back(n, carregarImagem(n, true));
    for (const char* n : FIGURAS_DA_ESCOLHA) bases.emplace_back(n, carregarImagem(n, true));
    for (const char* n : FIGURAS_DAS_INSTRUCOES) bases.emplace_back(n, carregarImagem(n, true));
    const size_t menus = bases.size();
    for (const char* n : TELAS_DA_ABERTURA) bases.emplace_back(n, carregarImagem(n, true));
    for (const auto& [nome, b] : bases)
        if (!b) falhar(nome + ": cannot be read");
    BITMAP* trabalho = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    for (auto _ : state) {
        for (size_t i = 0; i < bases.size(); ++i) {
            blit(bases[i].second, trabalho, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
            if (i < menus) escreverPalavrasDoMenu(trabalho, bases[i].first, letras);
            else escreverHistoria(trabalho, int(i - menus));
        }
        benchmark::DoNotOptimize(trabalho->line[0][0]);
    }
    destroy_bitmap(trabalho);
    for (auto& [nome, b] : bases) destroy_bitmap(b);
    voltarAoIngles();
}
BENCHMARK(BM_WritePictureWords)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--apresentar") == 0)
        return apresentarNaJanela(std::atoi(argv[2]), std::strcmp(argv[3], "cheia") == 0, std::atoi(argv[4]));
    if (argc == 2 && std::strcmp(argv[1], "--so-carregar") == 0) {
        static Ensaio semEsperas;
        ensaio = &semEsperas;
        carregarTudo(nullptr);
        return 0;
    }
    // The table goes to the terminal and, unless asked otherwise, the JSON next to
    // the benchmark (the build folder, since it runs from the data folder).
    std::vector<char*> argumentos(argv, argv + argc);
    std::string saidaJson = "--benchmark_out=../kessarin-bench.json", formato = "--benchmark_out_format=json";
    bool temSaida = false;
    for (int i = 1; i < argc; ++i) temSaida = temSaida || std::strncmp(argv[i], "--benchmark_out=", 16) == 0;
    if (!temSaida) {
        argumentos.push_back(saidaJson.data());
        argumentos.push_back(formato.data());
    }
    argc = int(argumentos.size());
    argv = argumentos.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
