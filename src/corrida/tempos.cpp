/*
 * Turns play counted in frames into readable times, and keeps the best winning time of each mode
 * and hero in a small text file. A won game goes through registrarVitoria, which locks, reads the
 * list afresh, compares, rewrites the list whole and unlocks; a game that keeps no time goes
 * through registrarDerrota, which reads and writes nothing. lerArquivo judges the file and fetches
 * its bytes, lerRecordes parses them, and textoDosRecordes writes the form that lerRecordes reads.
 * File faults come back as text beside the outcome line, so the game can go on. The one state
 * shared between calls is the pack's key: it must be set before caminhoDosRecordes is asked for
 * the path that the callers pass on.
 */
#include "tempos.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivoNovo.h"
#include "frase.h"
#include "traducao.h"

using cenarios::frase;

namespace {

// The list written here has at most four lines of 15 numbers, far below this. The limit bounds the
// memory that a wrong file in its place can take.
constexpr size_t TAMANHO_MAXIMO = 64 * 1024;
// Ten digits, the longest word numero accepts, and below 2147483647, so one count also fits a
// 32-bit long.
constexpr long QUADROS_MAXIMOS = 2000000000L;
constexpr int ESPERA_DA_TRAVA_MS = 3000;   // another game writes its time in far less

// Digits alone are let through, because strtol by itself would also take a sign, leading spaces or
// trailing letters. `valor` is set even when it is out of range, so a caller must look at the
// result first.
bool numero(const std::string& palavra, long minimo, long maximo, long& valor) {
    if (palavra.empty() || palavra.size() > 10) return false;
    for (char c : palavra)
        if (c < '0' || c > '9') return false;
    valor = std::strtol(palavra.c_str(), nullptr, 10);
    return valor >= minimo && valor <= maximo;
}

// Makes the folders of a path that are missing, private as the data folders of a
// user should be.
void criarPastas(const std::string& caminho) {
    // Each prefix that ends before a slash is made in turn, parents first: "/a/b/tempos.txt" gives
    // "/a", then "/a/b", and the file's own name is left alone. The search starts at 1 to pass
    // over the root's slash. Results are ignored because a folder that exists also fails; a real
    // fault shows when the lock is opened.
    for (size_t p = caminho.find('/', 1); p != std::string::npos; p = caminho.find('/', p + 1))
        mkdir(caminho.substr(0, p).c_str(), 0700);
}

// A word of the file as a message shows it: printable, short.
std::string palavra(const std::string& p) {
    // Control bytes become "?" so that the file's contents cannot steer the terminal. Without the
    // cast, bytes from 128 up would be negative where char is signed, and accented letters would
    // turn into "?" too.
    std::string r;
    for (size_t i = 0; i < p.size() && i < 20; ++i) r += static_cast<unsigned char>(p[i]) < 32 || p[i] == 127 ? '?' : p[i];
    return p.size() > 20 ? r + "..." : r;
}

std::string porque(int erro) { return frase(_("cannot be read (%s)"), std::strerror(erro)); }

// The file as the game found it.
struct ArquivoDosRecordes {
    // The state decides what a win may do. Ausente and Inteiro may be rewritten at once, EmParte
    // once the old file is kept aside, Ilegivel not at all.
    enum Estado { Ausente, Inteiro, EmParte, Ilegivel } estado = Ausente;
    LeituraDosRecordes lidos;
    // The raw bytes, needed when guardarComoEstava has to make a copy.
    std::string texto;
    std::string falta;   // EmParte, Ilegivel: one line, without "kessarin: "
};

// Read as the data files are: a regular file only, opened without waiting (a FIFO
// or a device in its place must not hold up the end of a game), never more than
// the limit.
ArquivoDosRecordes lerArquivo(const std::string& caminho) {
    ArquivoDosRecordes a;
    const std::string nome = nomeNaMensagem(caminho);
    auto ilegivel = [&](const std::string& falta) {
        a.estado = ArquivoDosRecordes::Ilegivel;
        a.falta = nome + ": " + falta;
        return a;
    };
    const int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // No file yet is no fault: the state stays Ausente with empty records, and the first win
        // becomes the best time.
        if (errno == ENOENT) return a;
        return ilegivel(porque(errno));
    }
    struct stat info {};
    std::string falta;
    if (fstat(fd, &info) != 0)
        falta = porque(errno);
    else if (S_ISDIR(info.st_mode))
        falta = _("is a folder, not a file");
    else if (!S_ISREG(info.st_mode))
        falta = _("is not a regular file");
    else if (size_t(info.st_size) > TAMANHO_MAXIMO)
        falta = frase(_("is %lld bytes, too long for a list of best times"), static_cast<long long>(info.st_size));
    // The size is checked again while reading, since a file can grow after fstat or report less
    // than it yields. At most one block past the limit is held in memory.
    char bloco[4096];
    while (falta.empty()) {
        const ssize_t n = read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) falta = porque(errno);
        if (n <= 0) break;
        a.texto.append(bloco, size_t(n));
        if (a.texto.size() > TAMANHO_MAXIMO)
            falta = frase(_("is more than %zu bytes, too long for a list of best times"), TAMANHO_MAXIMO);
    }
    close(fd);
    if (!falta.empty()) return ilegivel(falta);
    a.lidos = lerRecordes(a.texto, nome);
    // lerRecordes has already put "<nome>: " before its fault and ilegivel puts it there again, so
    // the first is cut: for "tempos.txt: is not text", 10 + 2 characters go.
    if (!a.lidos.texto) return ilegivel(a.lidos.falta.substr(nome.size() + 2));
    a.estado = a.lidos.falta.empty() ? ArquivoDosRecordes::Inteiro : ArquivoDosRecordes::EmParte;
    a.falta = a.lidos.falta;
    return a;
}

// The file as it was, under a new name beside it, before a rewrite leaves out the
// lines that could not be read: a second name for the same bytes where the file
// system allows, else a copy. Never over another file. The name, or "".
std::string guardarComoEstava(const std::string& caminho, const std::string& texto) {
    // Tries ".damaged", then ".damaged-2" up to ".damaged-99", and takes the first free name. The
    // second name for the same bytes is enough because the new list is written aside and then
    // takes the old one's place. With no free name the result is "", and the caller then leaves
    // the list unwritten.
    for (int n = 1; n < 100; ++n) {
        const std::string copia = caminho + ".damaged" + (n > 1 ? "-" + std::to_string(n) : "");
        // The file a link names, not the link: the rewrite goes through it.
        if (linkat(AT_FDCWD, caminho.c_str(), AT_FDCWD, copia.c_str(), AT_SYMLINK_FOLLOW) == 0) return copia;
        if (errno == EEXIST) continue;
        const int fd = open(copia.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return "";
        }
        // One write may take fewer bytes than asked, so `feito` carries on from where it stopped.
        // A write of 0 bytes counts as a failure, or the loop could go on for ever.
        bool escrito = true;
        for (size_t feito = 0; escrito && feito < texto.size();) {
            const ssize_t k = write(fd, texto.data() + feito, texto.size() - feito);
            if (k < 0 && errno == EINTR) continue;
            escrito = k > 0;
            if (escrito) feito += size_t(k);
        }
        // The calls stand before `&&` so that they run even after a failed write: the descriptor
        // must be closed in either case. The copy is synced here because the original is replaced
        // soon after.
        escrito = fsync(fd) == 0 && escrito;
        escrito = close(fd) == 0 && escrito;
        if (escrito) return copia;
        // A half-written copy must not pass for the whole old file.
        unlink(copia.c_str());
        return "";
    }
    return "";
}

// The lock of the best times, a file beside them, held while this game reads and
// writes them; -1 when it cannot be had (the fault in `falta`).
int travar(const std::string& caminho, std::string& falta) {
    // The lock is a file of its own because the list is replaced by a new file, and a lock on the
    // old one would not hold back a game that opens the new one. It is left in place afterwards:
    // removing it could let two games lock two different files.
    const std::string nome = caminho + ".lock";
    const int fd = open(nome.c_str(), O_RDWR | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0600);
    struct stat info {};
    if (fd < 0 || fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        falta = nomeNaMensagem(nome) + ": " +
                (fd < 0 ? frase(_("cannot be opened (%s)"), std::strerror(errno)) : std::string(_("is not a regular file")));
        if (fd >= 0) close(fd);
        return -1;
    }
    const auto fim = std::chrono::steady_clock::now() + std::chrono::milliseconds(ESPERA_DA_TRAVA_MS);
    // Tries without blocking and sleeps 20 ms between tries, so the wait has an end: about 150
    // tries in 3000 ms. The steady clock keeps that limit right when the system's time is changed.
    while (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            falta = frase(_("%s: cannot be locked (%s)"), nomeNaMensagem(nome), std::strerror(errno));
            close(fd);
            return -1;
        }
        if (std::chrono::steady_clock::now() >= fim) {
            falta = frase(_("%s: another program has held it for %d s"), nomeNaMensagem(nome), ESPERA_DA_TRAVA_MS / 1000);
            close(fd);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The caller owns the descriptor; closing it gives the lock back.
    return fd;
}

}  // namespace

// A frame is 0.045 / 2 s, or 2.25 hundredths: 4000 frames make 9000 hundredths, shown as
// "01:30.00". Rounding once, before minutes and seconds are split off, keeps a rounded-up second
// from showing as 60.
std::string tempoDeJogo(long quadros) {
    const long centesimos = std::lround(double(quadros) * 100.0 / QUADROS_POR_SEGUNDO);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld.%02ld", centesimos / 6000, centesimos / 100 % 60, centesimos % 100);
    return texto;
}

LeituraDosRecordes lerRecordes(const std::string& texto, const std::string& nome) {
    LeituraDosRecordes l;
    if (texto.size() > TAMANHO_MAXIMO) {
        l.texto = false;
        l.falta = nome + ": " + frase(_("is over %zu bytes, too long for a list of best times"), TAMANHO_MAXIMO);
        return l;
    }
    if (texto.find('\0') != std::string::npos) {
        l.texto = false;
        l.falta = nome + ": " + _("is not text");
        return l;
    }
    // Left in place, the mark would stick to the first word, and a first line of numbers would be
    // refused.
    const bool marca = texto.compare(0, 3, "\xEF\xBB\xBF") == 0;   // a byte-order mark, as some editors save
    std::istringstream linhas(marca ? texto.substr(3) : texto);
    std::string linha;
    int faltas = 0;
    for (int numeroDaLinha = 1; std::getline(linhas, linha); ++numeroDaLinha) {
        // TRANSLATORS: the place of a fault in the best times' file: "tempos.txt: line 3: ", a fault follows.
        const std::string onde = frase(_("%s: line %d: "), nome, numeroDaLinha);
        // Cut before the words are counted, so the readable time that textoDosRecordes puts after
        // the # is not taken for a split, and a line of comment alone counts as blank.
        const size_t comentario = linha.find('#');
        if (comentario != std::string::npos) linha.erase(comentario);
        std::istringstream palavras(linha);
        // 3 numbers and 12 splits make 15 words. The array has room for a 16th, so that a line too
        // long is seen as a fault instead of being read without its end.
        constexpr int PALAVRAS = 3 + COLUNAS_DE_TELAS;
        std::string p[PALAVRAS + 1];
        int k = 0;
        while (k < PALAVRAS + 1 && palavras >> p[k]) ++k;
        if (k == 0) continue;
        std::string falta, faltaDasParciais;
        long jogadores = 0, heroi = 0, quadros = 0;
        if (k != 3 && k != PALAVRAS)
            falta = onde + _("not three numbers (players, hero, frames)");   // nor those and the splits
        else if (!numero(p[0], 1, 2, jogadores))
            falta = onde + frase(_("players \"%s\" is not 1 or 2"), palavra(p[0]));
        else if (!numero(p[1], 1, 2, heroi))
            falta = onde + frase(_("hero \"%s\" is not 1 or 2"), palavra(p[1]));
        else if (!numero(p[2], 1, QUADROS_MAXIMOS, quadros))
            falta = onde + frase(_("frames \"%s\" is not a whole number from 1 to %ld"), palavra(p[2]), QUADROS_MAXIMOS);
        Parciais parciais{};
        if (falta.empty() && k == PALAVRAS) {
            // The splits must account for the whole game: 1150 frames in splits against a time of
            // 1200 is a fault. The loop ends at the first split that cannot be read.
            long soma = 0;
            for (int t = 0; t < COLUNAS_DE_TELAS && faltaDasParciais.empty(); ++t) {
                if (!numero(p[3 + t], 0, QUADROS_MAXIMOS, parciais[size_t(t)]))
                    faltaDasParciais = onde + frase(_("split \"%s\" is not a whole number of frames"), palavra(p[3 + t]));
                soma += parciais[size_t(t)];
            }
            if (faltaDasParciais.empty() && soma != quadros)
                faltaDasParciais = onde + frase(_("the splits add up to %ld frames, not %ld"), soma, quadros);
            // Splits read before the fault are dropped too: a half-filled set would look like
            // screens never seen.
            if (!faltaDasParciais.empty()) parciais = Parciais{};
        }
        if (falta.empty()) falta = faltaDasParciais;
        // The first fault gives the message and the rest are counted. A fault in the first three
        // words drops the line, while a fault in the splits goes on to keep the time. Both leave
        // `l.falta` set, which makes the file EmParte and has it kept aside before a rewrite.
        if (!falta.empty()) {
            if (faltas++ == 0) l.falta = falta;
            if (faltaDasParciais.empty()) continue;
        }
        // Of two lines for one mode and hero, say 3000 and then 2500 frames, the 2500 stays with
        // its own splits, even if it has none: the slower game's splits must not stand beside it.
        // On a tie the earlier line stays.
        long& lugar = l.recordes.de(int(jogadores), int(heroi));
        if (lugar == 0 || quadros < lugar) {
            lugar = quadros;
            l.recordes.parciaisDe(int(jogadores), int(heroi)) = parciais;
        }
    }
    if (faltas > 1) l.falta = frase(_("%s (and %d more lines that cannot be read)"), l.falta, faltas - 1);
    return l;
}

// Must stay readable by lerRecordes: 4000 frames for one player with hero 2 and no splits give "1
// 2 4000   # 01:30.00".
std::string textoDosRecordes(const Recordes& r) {
    std::string t = "# Kessarin's best winning times: players (1 or 2), player one's hero (1 or 2), frames,\n"
                    "# then the frames on each of the 12 screens (the splits) where they are known\n";
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) {
            const long q = r.de(j, h);
            // A place without a time is left out, since a 0 would be refused when the file is
            // read.
            if (q <= 0) continue;
            t += std::to_string(j) + " " + std::to_string(h) + " " + std::to_string(q);
            // Either the whole set of splits is written, zeros included, or none, because the
            // reader accepts 3 or 15 words and nothing between.
            if (temParciais(r.parciaisDe(j, h)))
                for (long p : r.parciaisDe(j, h)) t += " " + std::to_string(p);
            t += "   # " + tempoDeJogo(q) + "\n";
        }
    return t;
}

std::string arquivoDaMelhorPartida(int jogadores, int heroi) { return "best-" + nomeDaMelhorPartida(jogadores, heroi) + ".krp"; }

std::string caminhoDaMelhorPartida(const std::string& recordes, int jogadores, int heroi) {
    if (recordes.empty()) return "";
    // Keeps the folder with its slash. For a path without one, npos + 1 wraps to 0 and the bare
    // name is left.
    return recordes.substr(0, recordes.rfind('/') + 1) + arquivoDaMelhorPartida(jogadores, heroi);
}

namespace {
std::string chaveDosRecordes;   // "" : the official stages
}  // namespace

void usarRecordesDoPacote(const std::string& chave) { chaveDosRecordes = chave; }

// Works out the path anew at each call, from the key and the environment, and creates nothing:
// registrarVitoria makes the folders when there is a time to keep. An empty XDG_DATA_HOME fails
// the slash test and HOME is tried.
std::string caminhoDosRecordes() {
    const std::string arquivo = chaveDosRecordes.empty() ? "/tempos.txt" : "/records/" + chaveDosRecordes + "/tempos.txt";
    // The base directory must be absolute; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kessarin" + arquivo;
    const char* casa = std::getenv("HOME");
    if (casa && casa[0] == '/') return std::string(casa) + "/.local/share/kessarin" + arquivo;
    return "";
}

// All zeros can stand for "not known" because splits add up to a game's frames, which are at least
// 1 in the file.
bool temParciais(const Parciais& p) {
    for (long q : p)
        if (q != 0) return true;
    return false;
}

// The same rounding as tempoDeJogo, with minutes shown from 6000 hundredths on: 320 frames give
// "7.20", 4000 give "1:30.00".
std::string segundosDeJogo(long quadros) {
    const long c = std::lround(double(quadros) * 100.0 / QUADROS_POR_SEGUNDO);
    char texto[32];
    if (c >= 6000)
        std::snprintf(texto, sizeof texto, "%ld:%02ld.%02ld", c / 6000, c / 100 % 60, c % 100);
    else
        std::snprintf(texto, sizeof texto, "%ld.%02ld", c / 100, c % 100);
    return texto;
}

std::string textoDaParcial(long quadros, long doRecorde, int& sinal) {
    sinal = 0;
    if (doRecorde <= 0) return segundosDeJogo(quadros);
    // The frames are subtracted before the conversion, and the sign is put on apart, so the
    // formatting sees no negative number. 300 frames against 320 differ by 20, or 45 hundredths:
    // "-0.45" with sinal -1.
    const long diferenca = quadros - doRecorde;
    sinal = diferenca < 0 ? -1 : diferenca > 0 ? 1 : 0;
    const std::string t = segundosDeJogo(diferenca < 0 ? -diferenca : diferenca);
    return sinal < 0 ? "-" + t : sinal > 0 ? "+" + t : t;
}

std::string comParciais(const std::string& linha, const Parciais& parciais) {
    // The outcome line comes with its newline; that is taken off below, the splits are joined on,
    // and a newline closes the whole.
    std::string tempos;
    for (long q : parciais) tempos += (tempos.empty() ? "" : " ") + (q > 0 ? segundosDeJogo(q) : std::string("-"));
    // TRANSLATORS: the outcome line, then each screen's time ("7.12 6.50 - ...").
    return frase(_("%s; splits %s"), linha.substr(0, linha.size() - (!linha.empty() && linha.back() == '\n' ? 1 : 0)),
                 tempos) +
           "\n";
}

// The comparison is with the code's own words, so a caller must pass those and not a translation.
// A word not known here comes back as the same pointer, valid as long as the caller's text.
const char* nomeDoDesfecho(const char* desfecho) {
    const std::string d = desfecho;
    // TRANSLATORS: how a game ended, at the head of its line on the terminal ("won: 1234 frames, 00:55.53").
    if (d == "won") return C_("a game's outcome", "won");
    if (d == "lost") return C_("a game's outcome", "lost");
    if (d == "quit") return C_("a game's outcome", "quit");
    return desfecho;
}

std::string linhaDoDesfecho(const char* desfecho, long quadros, long recorde, bool novo) {
    const char* const como = nomeDoDesfecho(desfecho);
    const std::string tempo = tempoDeJogo(quadros);
    if (recorde > 0 && novo)
        return frase(_("%s: %ld frames, %s; best: %s (new best)\n"), como, quadros, tempo, tempoDeJogo(recorde));
    if (recorde > 0) return frase(_("%s: %ld frames, %s; best: %s\n"), como, quadros, tempo, tempoDeJogo(recorde));
    if (novo) return frase(_("%s: %ld frames, %s (new best)\n"), como, quadros, tempo);
    return frase(_("%s: %ld frames, %s\n"), como, quadros, tempo);
}

// The outcome line, and what it shows told apart.
static std::string linhaMostrada(const char* desfecho, long quadros, long recorde, bool novo, RecordeMostrado* mostrado) {
    // This also clears naoGuardado, so a reason has to be set after this call.
    if (mostrado) *mostrado = {recorde, novo, ""};
    return linhaDoDesfecho(desfecho, quadros, recorde, novo);
}

std::string registrarVitoria(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos,
                             const MelhorPartida* melhor, RecordeMostrado* mostrado) {
    // Cleared first, so that the early returns below leave no result of an earlier game.
    if (mostrado) *mostrado = {};
    if (caminho.empty()) return linhaDoDesfecho("won", quadros, 0, false);
    criarPastas(caminho);
    std::string falta;
    const int trava = travar(caminho, falta);
    // Without the lock nothing is written: a rewrite from a stale list could wipe out the time of
    // another game ending now.
    if (trava < 0) {
        avisos += "kessarin: " + frase(_("%s: the best time is not kept"), falta) + "\n";
        if (mostrado) mostrado->naoGuardado = _("the best times' lock cannot be had");
        return linhaDoDesfecho("won", quadros, 0, false);
    }
    // Read again under the lock: a game that ended meanwhile has written its time.
    const ArquivoDosRecordes a = lerArquivo(caminho);
    Recordes r = a.lidos.recordes;
    // A reference into `r`, so setting it below changes the list that textoDosRecordes writes.
    long& recorde = r.de(jogadores, heroi);
    // An equal time is not a new best. For an unreadable file the records are empty and this is
    // true, which is why that state is tested first below.
    const bool novo = recorde == 0 || quadros < recorde;
    std::string aviso, naoGuardado;
    bool guardado = false;
    if (a.estado == ArquivoDosRecordes::Ilegivel) {
        aviso = frase(_("%s: the file is left as it is and this time is not kept"), a.falta);
        naoGuardado = _("the best times' file cannot be read");
    } else if (!novo) {
        if (a.estado == ArquivoDosRecordes::EmParte) aviso = frase(_("%s: that line is left as it is"), a.falta);
    } else {
        std::string copia;
        // Made when a rewrite is about to happen, so a slower game does not leave copies behind.
        if (a.estado == ArquivoDosRecordes::EmParte) copia = guardarComoEstava(caminho, a.texto);
        if (a.estado == ArquivoDosRecordes::EmParte && copia.empty()) {
            aviso = frase(_("%s: the file cannot be kept aside, so it is left as it is and this time is not kept"), a.falta);
            naoGuardado = _("the best times' file cannot be kept aside");
        } else {
            const long antes = recorde;
            const Parciais parciaisAntes = r.parciaisDe(jogadores, heroi);
            recorde = quadros;
            // Without `melhor` the splits are cleared, as the old ones belong to the slower game.
            r.parciaisDe(jogadores, heroi) = melhor ? melhor->parciais : Parciais{};
            // The time, its splits and its run are of one game: both files are
            // written aside in full before either takes its place, and on a fault
            // the old pair stays.
            const std::string doPar = melhor ? caminho.substr(0, caminho.rfind('/') + 1) + melhor->nomeDaGravacao : "";
            const bool comPartida = melhor && !melhor->gravacao.empty();
            ArquivoNovo arquivo, partida;
            // Follows the file being worked on, so that a fault names the right one of the two.
            std::string onde = caminho;
            std::string erro = arquivo.abrir(caminho);
            if (erro.empty() && comPartida) {
                onde = doPar;
                erro = partida.abrir(doPar);
            }
            if (erro.empty()) {
                arquivo.escrever(textoDosRecordes(r));
                if (comPartida) {
                    partida.escrever(melhor->gravacao);
                    // `qual` tells which of the pair failed: 1 is the run, given first, and other
                    // values are taken as the list.
                    int qual = 0;
                    erro = concluirJuntos(partida, arquivo, qual);
                    onde = qual == 1 ? doPar : caminho;
                } else {
                    erro = arquivo.concluir();
                }
            }
            guardado = erro.empty();
            if (!guardado) {
                recorde = antes;
                r.parciaisDe(jogadores, heroi) = parciaisAntes;
                // The list still stands under its own name, so the second name has no more use.
                if (!copia.empty()) unlink(copia.c_str());
                aviso = antes > 0 ? frase(_("%s: %s; the new best time and its run are not kept, the old best (%s) stays as "
                                            "it was"),
                                          nomeNaMensagem(onde), erro, tempoDeJogo(antes))
                                  : frase(_("%s: %s; the new best time and its run are not kept"), nomeNaMensagem(onde), erro);
                naoGuardado = nomeNaMensagem(onde.substr(onde.rfind('/') + 1)) + ": " + erro;
            } else if (!copia.empty()) {
                aviso = frase(_("%s: the file as it was is kept as %s"), a.falta, nomeNaMensagem(copia));
            }
            // A new best without its run (a game too long to keep): an old run
            // left there would be another game's.
            struct stat info {};
            // lstat looks at the name itself, so a link or a folder found there is left alone.
            if (guardado && melhor && !comPartida) {
                if (lstat(doPar.c_str(), &info) == 0 && S_ISREG(info.st_mode)) unlink(doPar.c_str());
                avisos += "kessarin: " +
                          frase(_("%s: this game is too long to keep as the best run: its best time is kept without one"),
                                nomeNaMensagem(doPar)) +
                          "\n";
            }
        }
    }
    // Gives the lock back. It must stay after both files are in place, or another game could read
    // the old list and write over this time.
    close(trava);
    if (!aviso.empty()) avisos += "kessarin: " + aviso + "\n";
    // With an old best of 3000, a kept 2800 shows best 2800 as new, and a 3200 shows best 3000. A
    // 2800 that could not be kept passes 0, so the line claims no best at all.
    const std::string linha = linhaMostrada("won", quadros, guardado ? quadros : (novo ? 0 : recorde), guardado, mostrado);
    if (mostrado) mostrado->naoGuardado = naoGuardado;
    return linha;
}

std::string registrarDerrota(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos,
                             const char* desfecho, RecordeMostrado* mostrado) {
    if (mostrado) *mostrado = {};
    if (caminho.empty()) return linhaDoDesfecho(desfecho, quadros, 0, false);
    // Read without the lock, as nothing is written here. A missing or unreadable list gives 0, and
    // the line then shows no best time.
    const ArquivoDosRecordes a = lerArquivo(caminho);
    if (a.estado == ArquivoDosRecordes::Ilegivel) avisos += "kessarin: " + frase(_("%s; best times ignored"), a.falta) + "\n";
    if (a.estado == ArquivoDosRecordes::EmParte)
        avisos += "kessarin: " + frase(_("%s: that line is left out"), a.falta) + "\n";
    return linhaMostrada(desfecho, quadros, a.lidos.recordes.de(jogadores, heroi), false, mostrado);
}

// A time can come back with its splits all 0, when the list has none for it, so temParciais has to
// be asked before they are compared. A list read in part still gives what could be read.
long recordeDe(const std::string& caminho, int jogadores, int heroi, Parciais& parciais) {
    parciais = Parciais{};
    if (caminho.empty()) return 0;
    const ArquivoDosRecordes a = lerArquivo(caminho);
    if (a.estado == ArquivoDosRecordes::Ilegivel) return 0;
    parciais = a.lidos.recordes.parciaisDe(jogadores, heroi);
    return a.lidos.recordes.de(jogadores, heroi);
}
