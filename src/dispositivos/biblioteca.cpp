#include "biblioteca.h"

#include <allegro.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include <dlfcn.h>
#include <pthread.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivoNovo.h"
#include "preencher.h"
#include "traducao.h"

int iniciarBiblioteca() {
    prctl(PR_SET_TIMERSLACK, 16000000UL, 0UL, 0UL, 0UL);
    const int resultado = allegro_init();
    prctl(PR_SET_TIMERSLACK, 0UL, 0UL, 0UL, 0UL);   // back to the default, for this thread only
    return resultado;
}

bool dispensarComposicao() {
    if (std::getenv("XCOMPOSEFILE")) return false;   // the player's own, even empty
    return ::setenv("XCOMPOSEFILE", "/dev/null", 0) == 0;
}

void restaurarComposicao(bool dispensada) {
    if (dispensada) ::unsetenv("XCOMPOSEFILE");
}

std::string arquivoDeConfiguracao() {
    // Where the library looks, in its order; the first file found is the one read.
    std::string lugares[6];
    char executavel[4096];
    const ssize_t n = ::readlink("/proc/self/exe", executavel, sizeof executavel - 1);
    if (n > 0) {
        std::string pasta(executavel, size_t(n));
        lugares[0] = pasta.substr(0, pasta.rfind('/') + 1) + "allegro.cfg";
    }
    if (const char* a = std::getenv("ALLEGRO"); a && *a) lugares[1] = std::string(a) + "/allegro.cfg";
    if (const char* casa = std::getenv("HOME"); casa && *casa) {
        lugares[2] = std::string(casa) + "/allegro.cfg";
        lugares[3] = std::string(casa) + "/.allegrorc";
    }
    lugares[4] = "/etc/allegro.cfg";
    lugares[5] = "/etc/allegrorc";
    for (const std::string& l : lugares) {
        struct stat info {};
        // A folder of that name is passed over, as the library does.
        if (!l.empty() && ::stat(l.c_str(), &info) == 0 && !S_ISDIR(info.st_mode)) return l;
    }
    return "";
}

std::string verificarConfiguracao(const std::string& arquivo) {
    if (arquivo.empty()) return "";
    const std::string quem = nomeNaMensagem(arquivo) + ": ";
    struct stat info {};
    if (::stat(arquivo.c_str(), &info) != 0) return "";
    if (!S_ISREG(info.st_mode)) return quem + _("the library's settings file is not a regular file (mend or remove it)");
    constexpr off_t MAIOR = 64 * 1024;
    if (info.st_size > MAIOR) return quem + _("the library's settings file is larger than 64 KiB (mend or remove it)");
    const int fd = ::open(arquivo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return quem + preencher(_("the library's settings file cannot be read (%s) (mend or remove it)"),
                                std::strerror(errno));
    char texto[MAIOR];
    const ssize_t lidos = ::read(fd, texto, sizeof texto);
    ::close(fd);
    if (lidos < 0) return quem + _("the library's settings file cannot be read (mend or remove it)");
    for (ssize_t i = 0; i < lidos; ++i) {
        const unsigned char c = static_cast<unsigned char>(texto[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            return quem + preencher(_("the library's settings file is not text (byte %s is a control character) (mend "
                                      "or remove it)"),
                                    std::to_string(i).c_str());
    }
    return "";
}

namespace {

// A [sound] setting the library's mixer or sound driver does not survive out of
// its range, and the value used instead. A setting left out keeps its default.
struct Limite {
    const char* nome;
    long menor, maior, seguro;
};
const Limite LIMITES[] = {
    {"sound_freq", 8000, 96000, 44100}, {"sound_bits", 8, 16, 16},      {"sound_stereo", 0, 1, 1},
    {"alsa_numfrags", 2, 64, 8},        {"alsa_fragsize", 64, 65536, 1024}, {"digi_voices", 1, 32, 8},
    {"midi_voices", 1, 32, 32},         {"quality", 0, 2, 1},           {"digi_volume", 0, 255, 255},
    {"midi_volume", 0, 255, 255},
};

}  // namespace

std::string ajustesDeSomSeguros(const std::string& arquivo, std::string& aviso) {
    std::string ajustes, trocados;
    for (const Limite& l : LIMITES) {
        const char* valor = get_config_string("sound", l.nome, nullptr);
        if (!valor || !*valor) continue;
        char* fim = nullptr;
        errno = 0;
        const long v = std::strtol(valor, &fim, 0);
        while (fim && (*fim == ' ' || *fim == '\t')) ++fim;
        const bool bom = errno == 0 && fim != valor && *fim == '\0' && v >= l.menor && v <= l.maior &&
                         !(std::strcmp(l.nome, "sound_bits") == 0 && v != 8 && v != 16);
        if (bom) continue;
        ajustes += std::string(l.nome) + " = " + std::to_string(l.seguro) + "\n";
        // TRANSLATORS: a setting of the library's file, its value and the range it must be in.
        trocados += std::string(trocados.empty() ? "" : ", ") +
                    preencher(_("%s = %s (%ld to %ld)"), l.nome, valor, long(l.menor), long(l.maior));
    }
    aviso.clear();
    if (!trocados.empty())
        // TRANSLATORS: a file's name, or "the library's settings", then settings as "name = value (1 to 8)".
        aviso = preencher(_("%s: sound settings out of range, safe ones used instead: %s"),
                          arquivo.empty() ? _("the library's settings") : arquivo.c_str(), trocados.c_str());
    return ajustes;
}

namespace {

void semDiagnostico(const char*, int, const char*, int, const char*, ...) {}

volatile std::sig_atomic_t limiteAtingido = 0;
void aoEsgotar(int) { limiteAtingido = 1; }

}  // namespace

void silenciarDiagnosticosDeSom() {
    // The sound system is loaded by the library's sound module, so it is found
    // here only when it is in use; its error handler is replaced by a silent one.
    using Tratador = void (*)(const char*, int, const char*, int, const char*, ...);
    void* alsa = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    if (auto definir = reinterpret_cast<int (*)(Tratador)>(::dlsym(alsa, "snd_lib_error_set_handler")))
        definir(semDiagnostico);
    ::dlclose(alsa);
}

// Runs abrir with a time limit: a device that never answers (an output file that
// is a FIFO with no reader) has its wait cut after limiteMs, and abrir then fails.
// Sets esgotado when the limit was reached.
static int abrirSomComLimite(int (*abrir)(), int limiteMs, bool& esgotado) {
    // When the limit passes, a watcher sends this thread SIGALRM, whose handler has
    // no SA_RESTART: the blocked open returns EINTR and the driver gives up.
    // Nothing else of the game uses SIGALRM.
    struct sigaction acao {}, antes {};
    acao.sa_handler = aoEsgotar;
    sigemptyset(&acao.sa_mask);
    sigaction(SIGALRM, &acao, &antes);
    limiteAtingido = 0;
    const pthread_t esta = pthread_self();
    std::mutex m;
    std::condition_variable pronto;
    bool terminou = false;
    std::thread vigia([&] {
        std::unique_lock<std::mutex> trava(m);
        // Repeated: a signal that arrives between two blocking calls is lost.
        while (!terminou && !pronto.wait_for(trava, std::chrono::milliseconds(limiteMs), [&] { return terminou; })) {
            pthread_kill(esta, SIGALRM);
            limiteMs = 100;
        }
    });
    const int r = abrir();
    {
        std::lock_guard<std::mutex> trava(m);
        terminou = true;
    }
    pronto.notify_one();
    vigia.join();
    sigaction(SIGALRM, &antes, nullptr);
    esgotado = limiteAtingido != 0;
    return r;
}

namespace {

// The sound system's calls the probe needs, found in the copy the library loaded.
struct Alsa {
    int (*abrir)(void**, const char*, int, int);
    int (*parametros)(void*, int, int, unsigned, unsigned, int, unsigned);
    long (*escrever)(void*, const void*, unsigned long);
    int (*fechar)(void*);
    const char* (*explicar)(int);
    std::string dispositivo;
};
Alsa alsa;

// Open for playback, blocking, as the library does; signed 16-bit little-endian,
// interleaved, stereo, 44100 Hz, resampled, 50 ms of latency; then 100 ms of
// silence (a device's output file is opened only once the format is set, and
// written to once a buffer is full). 0, or the sound system's error.
int provar() {
    void* pcm = nullptr;
    int r = alsa.abrir(&pcm, alsa.dispositivo.c_str(), 0, 0);
    if (r < 0) return 0;   // no such device: the library's own start-up says so
    static short silencio[2 * 882];
    r = alsa.parametros(pcm, 2, 3, 2, 44100, 1, 50000);
    for (int i = 0; i < 5 && r == 0; ++i) {
        const long escrito = alsa.escrever(pcm, silencio, 882);
        if (escrito < 0) r = int(escrito);
    }
    alsa.fechar(pcm);
    return r;
}

}  // namespace

// Opens the sound device the library will use and plays a moment of silence into
// it: "" when that works (or cannot be tried), else why the game should play
// silently. A device that fails every write would otherwise have the library's
// driver print a line for each, for the whole run.
static std::string provarDispositivoDeSom(int limiteMs) {
    void* biblioteca = ::dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!biblioteca) return "";   // not the sound system the library uses here: nothing to try
    alsa.abrir = reinterpret_cast<decltype(alsa.abrir)>(::dlsym(biblioteca, "snd_pcm_open"));
    alsa.parametros = reinterpret_cast<decltype(alsa.parametros)>(::dlsym(biblioteca, "snd_pcm_set_params"));
    alsa.escrever = reinterpret_cast<decltype(alsa.escrever)>(::dlsym(biblioteca, "snd_pcm_writei"));
    alsa.fechar = reinterpret_cast<decltype(alsa.fechar)>(::dlsym(biblioteca, "snd_pcm_close"));
    alsa.explicar = reinterpret_cast<decltype(alsa.explicar)>(::dlsym(biblioteca, "snd_strerror"));
    alsa.dispositivo = get_config_string("sound", "alsa_device", "default");
    std::string motivo;
    if (alsa.abrir && alsa.parametros && alsa.escrever && alsa.fechar && alsa.explicar) {
        bool esgotado = false;
        const int r = abrirSomComLimite(provar, limiteMs, esgotado);
        if (esgotado)
            motivo = preencher(_("the sound device did not answer within %d s"), limiteMs / 1000);
        else if (r < 0)
            motivo = preencher(_("the sound device fails to play (%s)"), alsa.explicar(r));
    }
    ::dlclose(biblioteca);
    return motivo;
}

std::string instalarSom(bool& semMusica) {
    semMusica = false;
    std::string motivo = provarDispositivoDeSom(3000);
    if (!motivo.empty()) return motivo;
    bool esgotado = false;
    int som = abrirSomComLimite([] { return install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, "a"); }, 3000, esgotado);
    if (som != 0 && !esgotado) {
        som = abrirSomComLimite([] { return install_sound(DIGI_AUTODETECT, MIDI_NONE, "a"); }, 3000, esgotado);
        semMusica = som == 0;
    }
    if (esgotado) {
        if (som == 0) remove_sound();
        return preencher(_("the sound device did not answer within %d s"), 3);
    }
    // Without any device the library may still install its silent driver.
    if (som != 0 || !digi_driver || digi_driver->id == DIGI_NONE) return _("no sound device found");
    return "";
}

std::string relatoDoSom(bool semSom, const std::string& silencio, const std::string& semMusica) {
    if (semSom) return std::string("kessarin: ") + _("sound: none opened (--no-sound)") + "\n";
    if (!silencio.empty() || !digi_driver)
        return "kessarin: " + preencher(_("sound: none (%s)"), silencio.empty() ? _("no driver") : silencio.c_str()) +
               "\n";
    const std::string nome = digi_driver->name ? digi_driver->name : "?";
    const char* const canais = get_mixer_channels() == 2 ? _("stereo") : _("mono");
    std::string r = "kessarin: ";
    // TRANSLATORS: the sound driver's name (and the device's), the mixer's rate, bits, stereo or mono, and voices.
    if (nome.find("ALSA") != std::string::npos)
        r += preencher(_("sound: %s on device %s, mixing at %d Hz, %d bits, %s, %d voices"), nome.c_str(),
                       get_config_string("sound", "alsa_device", "default"), get_mixer_frequency(), get_mixer_bits(),
                       canais, get_mixer_voices());
    else
        r += preencher(_("sound: %s, mixing at %d Hz, %d bits, %s, %d voices"), nome.c_str(), get_mixer_frequency(),
                       get_mixer_bits(), canais, get_mixer_voices());
    r += "\n";
    if (!semMusica.empty() || !midi_driver || midi_driver->id == MIDI_NONE) {
        r += "kessarin: " + preencher(_("music: off (%s)"), semMusica.empty() ? _("no MIDI driver") : semMusica.c_str()) +
             "\n";
    } else {
        const char* patches = get_config_string("sound", "patches", nullptr);
        const char* const musica = midi_driver->name ? midi_driver->name : "?";
        r += "kessarin: " +
             (patches && *patches ? preencher(_("music: %s, patches from %s"), musica, nomeNaMensagem(patches).c_str())
                                  : preencher(_("music: %s, patches where the library looks for them"), musica)) +
             "\n";
    }
    return r;
}
