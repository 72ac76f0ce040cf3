// The small platform layer under the game: a real-time millisecond clock, sleeping,
// the sound calls, and the one fatal-error routine. Tests replace the clock and
// record the sound calls through an Ensaio ("rehearsal"); in the game it is unset
// and every call goes straight to the library.
#pragma once
#include <functional>
#include <string>
#include <vector>

struct SAMPLE;
struct MIDI;

// The allocator as the game wants it, called first thing: a large block (a
// full-screen picture, a file read whole) is mapped on its own and goes back to
// the system as soon as it is freed (or takes a free stretch of the heap that
// holds it, which it leaves free again), so that nothing the opening, the menu or
// the loading used and let go stays with the game through play.
void prepararMemoria();

// Milliseconds of real time from a fixed point (a monotonic clock: unlike the C
// clock(), it keeps running while the game sleeps).
long relogioMs();
// Sleeps ms milliseconds (the library's rest); returns early once an end is asked for.
void descansar(int ms);
// How often a screen that waits for a key or a click looks again: far shorter than
// any press, and long enough apart that waiting costs the processor next to nothing.
constexpr int INTERVALO_DE_ESPERA = 10;
// Takes in at once what the display has sent (keys, the pointer, the close
// button), rather than when the library's background thread next looks, which is
// only every 10 to 20 ms: each frame of play calls it first. Only when something
// has come in does the library's handler ask the server for a round trip, so a
// screen where nothing happens costs nothing more.
// Does nothing without a display.
void recolherEventos();
// One pass of a screen that waits for a key or the pointer (the menus, the
// options, the opening, the ending, the pause): INTERVALO_DE_ESPERA asleep, then
// what the display sent meanwhile taken in, so that the pass after a press sees it.
void esperarUmPasso();
extern bool esperasDesligadas;   // --fast: a replay run for checks sleeps nowhere

// An end asked for from outside the game's own keys: a signal (SIGTERM, SIGINT,
// SIGHUP) or the window's close button. pedirFim only sets a flag, so it may be
// called from a signal handler or a library thread; every loop and wait of the
// game reads fimPedido and winds down, and the run ends with statusDoFim.
void pedirFim(int status);
bool fimPedido();
int statusDoFim();
// Replaces the library's handlers of SIGTERM, SIGHUP (status 0) and SIGINT (status
// 130, as a shell reports an interrupted program) by pedirFim, and ignores SIGPIPE
// (a reader of standard output that went away is a write error, seen at the end).
// Called after the library is started, since starting it installs handlers of
// its own.
void instalarSinais();

// Standard output: each write goes out at once, and the first fault is kept.
// concluirSaida gives the run's status: 1 (with one line on standard error) when
// standard output could not be written, otherwise `status`.
void escreverNaSaida(const std::string& texto);
int concluirSaida(int status);

// What must be saved however the run ends (the recording): falhaFatal and the loss
// of the display call it, from whichever thread finds the end, before the process
// goes.
void aoTerminarDeRepente(void (*salvar)());
void salvarAntesDeSair();

// The library's sound calls. Without a sound device they do nothing.
void tocarAmostra(SAMPLE* amostra, int volume, int pan, int frequencia, int laco);
void pararAmostra(SAMPLE* amostra);
void tocarMidi(MIDI* musica, int laco);
void tocarMidiEmLaco(MIDI* musica, int inicio, int fim);
void pararMidi();
// The game's own volumes, 0 to 100, the hardware mixer left alone. The music's
// goes to set_volume as the library's MIDI volume, 0 to 255, and scales the
// looped samples (the game loops only its music: the opening's and the
// ending's). The effects' scales every other sample as it starts: the library's
// digital volume would quiet the synthesizer too, which plays the MIDI tunes on
// digital voices.
void definirVolumes(int efeitos, int musica);
extern bool somDisponivel;   // set by init when a sound device was found

// The library's text mode (-1 transparent, otherwise the background colour), kept
// here so that the text calls can honour it without the deprecated text functions.
void definirModoTexto(int modo);
int modoTexto();

// Saves what must be saved, leaves graphics mode, prints "kessarin: <what>" on
// standard error (on one line: a control byte prints as '?') and ends the program
// with status 1. what names the file and the fault.
[[noreturn]] void falhaFatal(const std::string& oQue);

// One recorded call of the platform layer.
struct ChamadaPlataforma {
    std::string funcao;      // the library function, e.g. "play_sample", "rest"
    const void* alvo;        // the sample or tune, or null
    std::vector<long> argumentos;
};

// The test seam: while `ensaio` points at one, sound calls are recorded instead of
// played, the clock can be a counter that sleeping advances, and every sleep calls
// aoDescansar (a script can change the keys there, for instance inside a pause).
struct Ensaio {
    std::vector<ChamadaPlataforma> chamadas;
    std::vector<std::string> cargas;   // the data files loaded, by name, in order
    bool relogioFalso = false;
    long agora = 0;
    bool dormirDeVerdade = false;
    std::function<void(int)> aoDescansar;
    std::vector<int> teclasGuardadas;   // key codes in the key buffer, as the library holds them

    // The recorded calls of one function, in order.
    std::vector<ChamadaPlataforma> de(const std::string& funcao) const;
};
extern Ensaio* ensaio;

// The loaders say here which data file they load (the rehearsal keeps the list).
void registrarCarga(const char* nome);
