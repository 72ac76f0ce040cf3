/*
 * Turns frame counts into times and keeps the best winning time for each pairing of player count
 * and hero in a small text file. A won game reads the file into a table, compares its own slot
 * and, when the new time is better, writes the whole table back as text; a lost game just reads.
 * Both end in the same outcome line. File trouble is added to the caller's warnings text, and the
 * outcome line is still returned.
 */
#include "tempos.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include <sys/stat.h>

#include "arquivoNovo.h"

namespace {

constexpr size_t TAMANHO_MAXIMO = 64 * 1024;
// Below 2^31 - 1, so an accepted count also fits a 32-bit long.
constexpr long QUADROS_MAXIMOS = 2000000000L;

// Digits alone pass, so signs, spaces and hex are refused before strtol could accept them. Ten
// digits are enough for the largest limit, 2000000000; a value such as 9999999999 gets through the
// length test and fails the range test.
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
    // The search starts at 1 to skip the root slash, and what follows the last slash is the file's
    // name, so it is not made. The results of mkdir go unchecked because folders that already
    // exist fail too.
    for (size_t p = caminho.find('/', 1); p != std::string::npos; p = caminho.find('/', p + 1))
        mkdir(caminho.substr(0, p).c_str(), 0700);
}

// The best times in the file; a missing file is no best time yet.
Recordes lerArquivo(const std::string& caminho, std::string& avisos, bool& legivel) {
    Recordes r;
    legivel = true;
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) {
        // A missing file leaves legivel true, so a first win may create it; other failures clear
        // it, which keeps registrarVitoria from writing.
        if (errno != ENOENT) {
            avisos += "kessarin: " + caminho + ": cannot be read (" + std::strerror(errno) + "); best times ignored\n";
            legivel = false;
        }
        return r;
    }
    std::string texto;
    char bloco[4096];
    // The loop may pass the limit by up to one block; that excess is what lets lerRecordes see the
    // file is too long.
    size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0 && texto.size() <= TAMANHO_MAXIMO) texto.append(bloco, n);
    // errno is saved before fclose, which may change it.
    const int erroDeLeitura = std::ferror(f) ? errno : 0;
    std::fclose(f);
    if (erroDeLeitura) {
        avisos += "kessarin: " + caminho + ": cannot be read (" + std::strerror(erroDeLeitura) + "); best times ignored\n";
        legivel = false;
        return r;
    }
    const std::string erro = lerRecordes(texto, caminho, r);
    if (!erro.empty()) {
        avisos += "kessarin: " + erro + "; best times ignored\n";
        r = Recordes();
    }
    return r;
}

}  // namespace

std::string tempoDeJogo(long quadros) {
    // Rounding to whole hundredths comes before the split, so a carry reaches the minutes and the
    // seconds never show 60. 4000 frames give 9000 hundredths, "01:30.00".
    const long centesimos = std::lround(double(quadros) * 100.0 / QUADROS_POR_SEGUNDO);
    char texto[32];
    std::snprintf(texto, sizeof texto, "%02ld:%02ld.%02ld", centesimos / 6000, centesimos / 100 % 60, centesimos % 100);
    return texto;
}

std::string lerRecordes(const std::string& texto, const std::string& nome, Recordes& recordes) {
    if (texto.size() > TAMANHO_MAXIMO)
        return nome + ": is over " + std::to_string(TAMANHO_MAXIMO) + " bytes, too long for a list of best times";
    if (texto.find('\0') != std::string::npos) return nome + ": is not text";
    Recordes r;
    std::istringstream linhas(texto);
    std::string linha;
    for (int numeroDaLinha = 1; std::getline(linhas, linha); ++numeroDaLinha) {
        const std::string onde = nome + ": line " + std::to_string(numeroDaLinha) + ": ";
        const size_t comentario = linha.find('#');
        if (comentario != std::string::npos) linha.erase(comentario);
        std::istringstream palavras(linha);
        // The fourth place is there to catch a line with too many words.
        std::string p[4];
        int k = 0;
        while (k < 4 && palavras >> p[k]) ++k;
        if (k == 0) continue;
        if (k != 3) return onde + "not three numbers (players, hero, frames)";
        long jogadores, heroi, quadros;
        if (!numero(p[0], 1, 2, jogadores)) return onde + "players \"" + p[0] + "\" is not 1 or 2";
        if (!numero(p[1], 1, 2, heroi)) return onde + "hero \"" + p[1] + "\" is not 1 or 2";
        if (!numero(p[2], 1, QUADROS_MAXIMOS, quadros))
            return onde + "frames \"" + p[2] + "\" is not a whole number from 1 to " + std::to_string(QUADROS_MAXIMOS);
        long& lugar = r.de(int(jogadores), int(heroi));
        // Frames start at 1, so 0 marks a free slot.
        if (lugar != 0) return onde + "a second time for " + p[0] + " players and hero " + p[1];
        lugar = quadros;
    }
    // Copied after the last line has passed; on an error the caller's table is untouched.
    recordes = r;
    return "";
}

std::string textoDosRecordes(const Recordes& r) {
    std::string t = "# Kessarin's best winning times: players (1 or 2), player one's hero (1 or 2), frames\n";
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) {
            const long q = r.quadros[j - 1][h - 1];
            // Empty slots are skipped, as the reader refuses 0. The time after # is for people and
            // is cut off on reading: "1 2 4000   # 01:30.00".
            if (q > 0) t += std::to_string(j) + " " + std::to_string(h) + " " + std::to_string(q) + "   # " + tempoDeJogo(q) + "\n";
        }
    return t;
}

std::string caminhoDosRecordes() {
    // The base directory must be absolute; a relative one is to be ignored.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kessarin/tempos.txt";
    const char* casa = std::getenv("HOME");
    if (casa && casa[0] == '/') return std::string(casa) + "/.local/share/kessarin/tempos.txt";
    // With an empty path the game's result is still told, but nothing is read or written.
    return "";
}

std::string linhaDoDesfecho(const char* desfecho, long quadros, long recorde, bool novo) {
    std::string l = std::string(desfecho) + ": " + std::to_string(quadros) + " frames, " + tempoDeJogo(quadros);
    if (recorde > 0) l += "; best: " + tempoDeJogo(recorde);
    if (novo) l += " (new best)";
    return l + "\n";
}

std::string registrarVitoria(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos) {
    if (caminho.empty()) return linhaDoDesfecho("won", quadros, 0, false);
    bool legivel = true;
    Recordes r = lerArquivo(caminho, avisos, legivel);
    if (!legivel) return linhaDoDesfecho("won", quadros, 0, false);
    // A reference into r, so setting it below changes the table that is written. Both numbers must
    // be 1 or 2, as de() does not check them.
    long& recorde = r.de(jogadores, heroi);
    // An equal time is not a new best.
    const bool novo = recorde == 0 || quadros < recorde;
    if (novo) {
        recorde = quadros;
        criarPastas(caminho);
        ArquivoNovo arquivo;
        std::string erro = arquivo.abrir(caminho);
        if (erro.empty()) {
            arquivo.escrever(textoDosRecordes(r));
            erro = arquivo.concluir();
        }
        if (!erro.empty()) avisos += "kessarin: " + caminho + ": " + erro + "; the best time is not kept\n";
    }
    return linhaDoDesfecho("won", quadros, novo ? quadros : recorde, novo);
}

std::string registrarDerrota(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos) {
    bool legivel = true;
    // legivel is not consulted: an unreadable file gives an empty table, hence 0 and no best
    // shown.
    const long recorde = caminho.empty() ? 0 : lerArquivo(caminho, avisos, legivel).de(jogadores, heroi);
    return linhaDoDesfecho("lost", quadros, recorde, false);
}
