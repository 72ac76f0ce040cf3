// kessarin-bench: how long a frame of play, the collision queries and the loading
// of the game's data take, run from the data folder. Google Benchmark's own flags
// apply (--benchmark_format=json, --benchmark_repetitions, ...).
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "cabecalhos.h"
#include "consultas.h"
#include "fases.h"
#include "mundo.h"

namespace {

void falhar(const std::string& erro) {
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
void BM_FrameBusy(benchmark::State& state) {
    BITMAP* saida = telaDeMemoria();
    reiniciarPartida();
    tela.definirEscolha(4, 1);
    prepararHerois();
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(5);
    inicializarInimigos();
    boneco1.SetMorto(false);
    prepararChefe();
    const Comando comando = atacandoParaADireita();
    int quadros = 0;
    for (auto _ : state) {
        if (++quadros % 64 == 0) {   // keep the scene busy: heroes back on the left, the boss alive
            reviver(player1, 40);
            reviver(player2, 120);
            boneco1.SetMorto(false);
            boneco1.SetHealth(40);
            GameOver = false;
            ensaio->chamadas.clear();
        }
        quadroDeJogo(saida, comando);
    }
}

// A quiet first screen: one hero standing.
void BM_FrameQuiet(benchmark::State& state) {
    BITMAP* saida = telaDeMemoria();
    reiniciarPartida();
    tela.definirEscolha(3, 1);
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

}  // namespace

BENCHMARK(BM_FrameBusy)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameQuiet)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionMemory)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionFileSeek)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CollisionRatio)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAll)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv) {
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
