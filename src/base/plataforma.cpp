// The platform under the game: the clock, the waits, the sounds, the display's
// events and the one fatal error.
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include <malloc.h>

#include <xalleg.h>
#include <allegro/platform/aintunix.h>

Ensaio* ensaio = nullptr;
bool somDisponivel = false;
bool esperasDesligadas = false;
static int modoDeTexto = 0;   // the library starts with an opaque black background
static int volumeDosEfeitos = 100, volumeDaMusica = 100;

std::vector<ChamadaPlataforma> Ensaio::de(const std::string& funcao) const {
    std::vector<ChamadaPlataforma> r;
    for (const ChamadaPlataforma& c : chamadas)
        if (c.funcao == funcao) r.push_back(c);
    return r;
}

static bool gravar(const char* funcao, const void* alvo, std::vector<long> argumentos) {
    if (!ensaio) return false;
    ensaio->chamadas.push_back({funcao, alvo, std::move(argumentos)});
    return true;
}

void prepararMemoria() {
    // Setting both fixes them: left alone, the allocator raises them each time a
    // mapped block is freed, after which the pictures and files come from its heap
    // and what is freed there is kept (a file read on a thread of its own stays in
    // that thread's arena, the last picture's file as much in the main heap).
    constexpr int GRANDE = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, GRANDE);
    mallopt(M_TRIM_THRESHOLD, GRANDE);
}

long relogioMs() {
    if (ensaio && ensaio->relogioFalso) return ensaio->agora;
    using namespace std::chrono;
    return long(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// Status + 1, so that 0 means no end asked for; written only through pedirFim.
static volatile std::sig_atomic_t fimComStatus = 0;

void pedirFim(int status) {
    if (fimComStatus == 0) fimComStatus = std::sig_atomic_t(status + 1);
}

bool fimPedido() { return fimComStatus != 0; }

int statusDoFim() { return fimComStatus == 0 ? 0 : int(fimComStatus) - 1; }

static void aoSinal(int sinal) { pedirFim(sinal == SIGINT ? 130 : 0); }

void instalarSinais() {
    struct sigaction acao {};
    acao.sa_handler = aoSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const int sinal : {SIGTERM, SIGINT, SIGHUP}) sigaction(sinal, &acao, nullptr);
    std::signal(SIGPIPE, SIG_IGN);
}

static int erroDaSaida = 0;

void escreverNaSaida(const std::string& texto) {
    if ((std::fputs(texto.c_str(), stdout) < 0 || std::fflush(stdout) != 0) && !erroDaSaida)
        erroDaSaida = errno ? errno : EIO;
}

int concluirSaida(int status) {
    if (std::fflush(stdout) != 0 && !erroDaSaida) erroDaSaida = errno ? errno : EIO;
    if (!erroDaSaida && std::ferror(stdout)) erroDaSaida = EIO;
    if (!erroDaSaida) return status;
    std::fprintf(stderr, "kessarin: %s\n",
                 preencher(_("standard output cannot be written (%s)"), std::strerror(erroDaSaida)).c_str());
    return status == 0 ? 1 : status;
}

static void (*salvarAoFim)() = nullptr;

void aoTerminarDeRepente(void (*salvar)()) { salvarAoFim = salvar; }

void salvarAntesDeSair() {
    if (salvarAoFim) salvarAoFim();
}

void descansar(int ms) {
    if (ensaio) {
        gravar("rest", nullptr, {ms});
        if (ensaio->relogioFalso && ms > 0) ensaio->agora += ms;
        if (ensaio->dormirDeVerdade && ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        if (ensaio->aoDescansar) ensaio->aoDescansar(ms);
        return;
    }
    if (esperasDesligadas) return;
    // A long rest (a still moment, the game-over picture) is slept in slices so
    // that an end asked for meanwhile is not kept waiting.
    const long fim = relogioMs() + ms;
    for (long falta = ms; falta > 0 && !fimPedido(); falta = fim - relogioMs())
        rest(unsigned(std::min(falta, 20L)));
}

void recolherEventos() {
    if (!_xwin.display) return;
    // The library's handler begins with a round trip to the server; it is only
    // worth one when something has come in (read off the connection, no round trip).
    XLOCK();
    const bool chegou = XEventsQueued(_xwin.display, QueuedAfterReading) > 0;
    XUNLOCK();
    if (chegou) _xwin_handle_input();
}

void esperarUmPasso() {
    descansar(INTERVALO_DE_ESPERA);
    recolherEventos();
}

void tocarAmostra(SAMPLE* amostra, int volume, int pan, int frequencia, int laco) {
    volume = volume * (laco ? volumeDaMusica : volumeDosEfeitos) / 100;
    if (gravar("play_sample", amostra, {volume, pan, frequencia, laco})) return;
    if (somDisponivel && amostra) play_sample(amostra, volume, pan, frequencia, laco);
}

void pararAmostra(SAMPLE* amostra) {
    if (gravar("stop_sample", amostra, {})) return;
    if (somDisponivel && amostra) stop_sample(amostra);
}

void tocarMidi(MIDI* musica, int laco) {
    if (gravar("play_midi", musica, {laco})) return;
    if (somDisponivel && musica) play_midi(musica, laco);
}

void tocarMidiEmLaco(MIDI* musica, int inicio, int fim) {
    if (gravar("play_looped_midi", musica, {inicio, fim})) return;
    if (somDisponivel && musica) play_looped_midi(musica, inicio, fim);
}

void pararMidi() {
    if (gravar("stop_midi", nullptr, {})) return;
    if (somDisponivel) stop_midi();
}

void definirVolumes(int efeitos, int musica) {
    volumeDosEfeitos = std::clamp(efeitos, 0, 100);
    volumeDaMusica = std::clamp(musica, 0, 100);
    const int midi = volumeDaMusica * 255 / 100;
    if (gravar("set_volume", nullptr, {-1, midi})) return;
    if (somDisponivel) set_volume(-1, midi);
}

void registrarCarga(const char* nome) {
    if (ensaio) ensaio->cargas.push_back(nome);
}

void definirModoTexto(int modo) {
    modoDeTexto = modo;
    // The library still keeps a text mode of its own for its older text calls.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    text_mode(modo);
#pragma GCC diagnostic pop
}

int modoTexto() { return modoDeTexto; }

void falhaFatal(const std::string& oQue) {
    salvarAntesDeSair();
    if (system_driver) allegro_exit();   // closes the window first
    std::string linha = oQue;
    for (char& c : linha)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    std::fprintf(stderr, "kessarin: %s\n", linha.c_str());
    std::fflush(stderr);
    std::_Exit(1);
}
