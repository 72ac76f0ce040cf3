// The formats of the data files, checked on their bytes: pictures, samples, tunes,
// collision maps and the placement file.
#include "formatos.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

#include "preencher.h"
#include "traducao.h"

using T = TipoArquivo;

uint64_t maiorTamanho(TipoArquivo tipo) {
    switch (tipo) {
    case T::Imagem:
    case T::ImagemTelaCheia:
    case T::Amostra: return uint64_t(64) << 20;
    case T::Musica: return uint64_t(1) << 20;
    case T::Mapa: return uint64_t(TAMANHO_MAPA + ALTURA_TELA);   // room to name the CR of a CR LF map
    case T::Posicionamento: return uint64_t(64) << 10;
    }
    return 0;
}

std::string tamanhoLegivel(uint64_t bytes) {
    if (bytes >= (uint64_t(1) << 20) && bytes % (uint64_t(1) << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return preencher(_("%s bytes"), std::to_string(bytes).c_str());
}

// Up to n bytes from position pos; false on a read error.
bool lerTrecho(int fd, uint64_t pos, size_t n, unsigned char* destino, size_t& lidos) {
    lidos = 0;
    while (lidos < n) {
        const ssize_t r = ::pread(fd, destino + lidos, n - lidos, off_t(pos + lidos));
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return false;
        if (r == 0) break;
        lidos += size_t(r);
    }
    return true;
}

static uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
static uint32_t le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
static uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
static uint32_t be16(const unsigned char* p) { return uint32_t(p[0]) << 8 | uint32_t(p[1]); }


bool Fonte::ler(uint64_t pos, size_t n, unsigned char* destino) const {
    if (pos > tamanho || n > tamanho - pos) return false;
    if (dados) {
        if (n) std::memcpy(destino, dados + pos, n);
        return true;
    }
    size_t lidos = 0;
    return lerTrecho(fd, pos, n, destino, lidos) && lidos == n;
}

// --- Pictures ---------------------------------------------------------------------
// What is accepted is what the game's reader (the fast 24-bit road or the library's
// loader behind it) shows with the pixels the file holds: the 40-byte header; a
// palette, for 1, 4 and 8 bits, that fills the space up to the pixels (the library
// reads the pixels right after it); bit fields only for the 5-6-5, 5-5-5 and
// 8-8-8 layouts; rows stored top down only at 24 bits, which the fast road reads.
std::string verificarBmp(const Fonte& f, const std::string& nome, bool telaCheia) {
    if (f.tamanho == 0) return nome + ": " + _("is empty");
    unsigned char d[66] = {};
    if (!f.ler(0, 2, d) || d[0] != 'B' || d[1] != 'M') return nome + ": " + _("is not a BMP picture");
    if (!f.ler(0, 54, d)) return nome + ": " + _("is truncated (a BMP header is 54 bytes)");
    const uint32_t inicio = le32(d + 10), cabecalho = le32(d + 14);
    if (cabecalho != 40)
        return nome + ": " + preencher(_("has a BMP header of %s bytes (only the 40-byte one is read)"),
                                       std::to_string(cabecalho).c_str());
    const int32_t largura = int32_t(le32(d + 18)), alturaBruta = int32_t(le32(d + 22));
    const uint32_t planos = le16(d + 26), bits = le16(d + 28), compressao = le32(d + 30);
    if (largura <= 0 || alturaBruta == 0 || alturaBruta == INT32_MIN || largura > 16384 ||
        std::abs(alturaBruta) > 16384)
        return nome + ": " + _("has an impossible size");
    if (planos != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return nome + ": " + _("has an unsupported pixel format");
    if (compressao != 0 && !(compressao == 3 && (bits == 16 || bits == 32)))
        return nome + ": " + _("is compressed (only uncompressed BMP is read)");
    if (alturaBruta < 0 && bits != 24) return nome + ": " + _("stores its rows top down (read only at 24 bits)");
    uint32_t esperado = 54;
    if (compressao == 3) {
        if (!f.ler(54, 12, d + 54)) return nome + ": " + _("is truncated");
        const uint32_t r = le32(d + 54), g = le32(d + 58), b = le32(d + 62);
        const bool conhecido = bits == 16 ? ((r == 0xF800 && g == 0x07E0 && b == 0x001F) ||
                                            (r == 0x7C00 && g == 0x03E0 && b == 0x001F))
                                          : (r == 0xFF0000 && g == 0xFF00 && b == 0xFF);
        if (!conhecido) return nome + ": " + _("has bit-field masks the game does not read");
        esperado = 66;
    } else if (bits <= 8) {
        // The palette is as long as the space before the pixels, one to 2^bits colours.
        if (inicio < 58 || (inicio - 54) % 4 != 0 || (inicio - 54) / 4 > (1u << bits))
            return nome + ": " +
                   preencher(_("has a palette that does not fit its %s-bit pixels"), std::to_string(bits).c_str());
        esperado = inicio;
    }
    if (inicio != esperado)
        return nome + ": " + preencher(_("has its pixels at byte %s, not right after its header (%s)"),
                                       std::to_string(inicio).c_str(), std::to_string(esperado).c_str());
    const uint64_t altura = uint64_t(std::abs(alturaBruta));
    const uint64_t linha = (uint64_t(largura) * bits + 31) / 32 * 4;
    if (uint64_t(inicio) + linha * altura > f.tamanho) return nome + ": " + _("is truncated");
    if (telaCheia && (largura != LARGURA_TELA || altura != uint64_t(ALTURA_TELA)))
        return nome + ": " + preencher(_("is %s x %s, a full-screen picture must be 800 x 600"),
                                       std::to_string(largura).c_str(), std::to_string(altura).c_str());
    return "";
}

std::string verificarBmp(const unsigned char* d, size_t n, const std::string& nome, bool telaCheia) {
    Fonte f;
    f.dados = d;
    f.tamanho = n;
    return verificarBmp(f, nome, telaCheia);
}

// --- Samples ----------------------------------------------------------------------
// The library's loader walks the chunks as they lie, without the pad byte RIFF puts
// after an odd chunk, and reads every chunk to the end of the file: so does this.
std::string verificarWav(const Fonte& f, const std::string& nome) {
    if (f.tamanho == 0) return nome + ": " + _("is empty");
    unsigned char d[24];
    if (!f.ler(0, 12, d) || std::memcmp(d, "RIFF", 4) != 0 || std::memcmp(d + 8, "WAVE", 4) != 0)
        return nome + ": " + _("is not a WAV sound");
    bool temFormato = false, temDados = false;
    uint32_t canais = 0, bits = 0;
    uint64_t p = 12;
    bool imparAntes = false;
    while (p < f.tamanho) {
        if (!f.ler(p, 8, d)) return nome + ": " + _("is truncated (a chunk is cut in its header)");
        const auto letra = [](unsigned char c) { return c >= 0x20 && c < 0x7F; };
        if (!(letra(d[0]) && letra(d[1]) && letra(d[2]) && letra(d[3]))) {
            if (imparAntes && d[0] == 0 && letra(d[1]) && letra(d[2]) && letra(d[3]))
                return nome + ": " + _("has a pad byte after an odd chunk (the sound library reads chunks unpadded)");
            return nome + ": " + preencher(_("has a broken chunk at byte %s"), std::to_string(p).c_str());
        }
        const uint64_t tamanho = le32(d + 4);
        imparAntes = tamanho & 1;
        if (tamanho > f.tamanho - p - 8) return nome + ": " + _("is truncated");
        if (std::memcmp(d, "fmt ", 4) == 0) {
            if (temFormato) return nome + ": " + _("has two format chunks");
            if (tamanho < 16 || !f.ler(p + 8, 16, d + 8)) return nome + ": " + _("has a broken format chunk");
            const uint32_t codigo = le16(d + 8), frequencia = le32(d + 12);
            canais = le16(d + 10);
            bits = le16(d + 22);
            if (codigo != 1 || (canais != 1 && canais != 2) || (bits != 8 && bits != 16))
                return nome + ": " + _("is not 8- or 16-bit PCM mono or stereo");
            if (frequencia < 4000 || frequencia > 192000)
                return nome + ": " + preencher(_("is sampled at %s Hz (4000 to 192000 are played)"),
                                               std::to_string(frequencia).c_str());
            temFormato = true;
        } else if (std::memcmp(d, "data", 4) == 0) {
            if (temDados) return nome + ": " + _("has two sound data chunks");
            if (!temFormato) return nome + ": " + _("has its sound data before its format");
            if (tamanho == 0) return nome + ": " + _("holds no sound");
            if (tamanho % (canais * bits / 8) != 0)
                return nome + ": " + _("has a part of a sample at the end of its sound");
            temDados = true;
        }
        p += 8 + tamanho;
    }
    if (!temDados) return nome + ": " + _("is truncated (no sound data)");
    return "";
}

std::string verificarWav(const unsigned char* d, size_t n, const std::string& nome) {
    Fonte f;
    f.dados = d;
    f.tamanho = n;
    return verificarWav(f, nome);
}

// --- Tunes ------------------------------------------------------------------------
// The library's player trusts its tune: it divides by the division, reads events
// without looking at the end of the track, and loops a tune of no length for ever.
// So each track is walked event by event, as the player will, and only a tune
// every byte of which the player reads as meant is accepted.
namespace {

struct Faixa {
    const unsigned char* d;
    size_t n;
    size_t p = 0;
    bool vlq(uint32_t& v) {   // a variable-length quantity of at most four bytes
        v = 0;
        for (int i = 0; i < 4; ++i) {
            if (p >= n) return false;
            const unsigned char c = d[p++];
            v = v << 7 | (c & 0x7F);
            if (!(c & 0x80)) return true;
        }
        return false;
    }
};

std::string percorrerFaixa(Faixa f, uint64_t& ticks, bool& temNota) {
    ticks = 0;
    unsigned char corrente = 0;   // the running status; none after a system event
    while (true) {
        uint32_t delta;
        if (f.p >= f.n) return _("ends without its end-of-track event");
        if (!f.vlq(delta)) return preencher(_("has a broken delta time at byte %s"), std::to_string(f.p).c_str());
        ticks += delta;
        if (f.p >= f.n) return _("ends without its end-of-track event");
        const size_t evento = f.p;
        unsigned char status = f.d[f.p];
        if (status & 0x80) {
            ++f.p;
        } else if (corrente) {
            status = corrente;
        } else {
            return preencher(_("has a data byte where an event is expected at byte %s"), std::to_string(evento).c_str());
        }
        if (status < 0xF0) {
            corrente = status;
            const size_t bytes = (status & 0xE0) == 0xC0 ? 1 : 2;   // program, pressure: one
            if (f.p + bytes > f.n) return _("ends inside an event");
            for (size_t i = 0; i < bytes; ++i)
                if (f.d[f.p + i] & 0x80)
                    return preencher(_("has a broken event at byte %s"), std::to_string(evento).c_str());
            if ((status & 0xF0) == 0x90 && f.d[f.p + 1] != 0) temNota = true;
            f.p += bytes;
            continue;
        }
        corrente = 0;
        if (status == 0xF0 || status == 0xF7) {
            uint32_t tamanho;
            if (!f.vlq(tamanho) || tamanho > f.n - f.p)
                return preencher(_("has a system-exclusive event longer than its track at byte %s"),
                                 std::to_string(evento).c_str());
            f.p += tamanho;
        } else if (status == 0xFF) {
            if (f.p >= f.n || (f.d[f.p] & 0x80))
                return preencher(_("has a broken meta event at byte %s"), std::to_string(evento).c_str());
            const unsigned char tipo = f.d[f.p++];
            uint32_t tamanho;
            if (!f.vlq(tamanho) || tamanho > f.n - f.p)
                return preencher(_("has a meta event longer than its track at byte %s"), std::to_string(evento).c_str());
            if (tipo == 0x51 && (tamanho != 3 || (f.d[f.p] | f.d[f.p + 1] | f.d[f.p + 2]) == 0))
                return preencher(_("has a broken tempo at byte %s"), std::to_string(evento).c_str());
            if (tipo == 0x2F) {
                if (tamanho != 0) return _("has a broken end-of-track event");
                if (f.p != f.n) return _("has bytes after its end-of-track event");
                return "";
            }
            f.p += tamanho;
        } else {
            return preencher(_("has a system message the player does not read at byte %s"), std::to_string(evento).c_str());
        }
    }
}

}  // namespace

std::string verificarMidi(const unsigned char* d, size_t n, const std::string& nome) {
    if (n == 0) return nome + ": " + _("is empty");
    if (n < 14 || std::memcmp(d, "MThd", 4) != 0 || be32(d + 4) != 6)
        return nome + ": " + _("is not a standard MIDI file");
    const uint32_t formato = be16(d + 8), faixas = be16(d + 10), divisao = be16(d + 12);
    if (formato > 1) return nome + ": " + _("is a type 2 MIDI file (only types 0 and 1 are played)");
    if (faixas == 0 || faixas > 32)
        return nome + ": " + preencher(_("has %s tracks (1 to 32 are played)"), std::to_string(faixas).c_str());
    if (divisao == 0 || (divisao & 0x8000))
        return nome + ": " + preencher(_("has a time division of %s (1 to 32767 ticks a beat are played)"),
                                       std::to_string(divisao).c_str());
    size_t p = 14;
    uint64_t duracao = 0;
    bool temNota = false;
    for (uint32_t t = 0; t < faixas; ++t) {
        const int faixa = int(t + 1);
        if (p + 8 > n || std::memcmp(d + p, "MTrk", 4) != 0)
            return nome + ": " + preencher(_("is truncated (track %d is missing)"), faixa);
        const uint64_t tamanho = be32(d + p + 4);
        if (p + 8 + tamanho > n) return nome + ": " + preencher(_("is truncated (track %d)"), faixa);
        if (tamanho == 0) return nome + ": " + preencher(_("track %d is empty"), faixa);
        uint64_t ticks = 0;
        const std::string erro = percorrerFaixa(Faixa{d + p + 8, size_t(tamanho)}, ticks, temNota);
        // TRANSLATORS: a track's number, then what is wrong with it, a sentence with the track as its subject
        // ("ends inside an event", "has a broken tempo at byte 40").
        if (!erro.empty()) return nome + ": " + preencher(_("track %d %s"), faixa, erro.c_str());
        duracao = std::max(duracao, ticks);
        p += 8 + size_t(tamanho);
    }
    if (!temNota) return nome + ": " + _("plays no note");
    // A tune of no length would loop in one tick for ever; a very long one would
    // overflow the player's clock.
    if (duracao == 0) return nome + ": " + _("lasts no time (every note is at its start)");
    if (duracao > 0x0FFFFFFF)
        return nome + ": " + preencher(_("lasts %s ticks, too long to be played"), std::to_string(duracao).c_str());
    return "";
}

// One row of a map, 800 cells of a digit and a space, the last one's separator a
// space or a line feed: true when it is sound, its cell values then in destino
// (when not null). Written without an early exit, so that the compiler makes it
// vector code: a map is read at a few bytes a nanosecond, not one.
__attribute__((optimize("tree-vectorize"))) static bool linhaDoMapa(const unsigned char* __restrict linha,
                                                                    unsigned char* __restrict destino) {
    unsigned char ruim = 0;
    unsigned char valores[LARGURA_TELA];
    for (int x = 0; x < LARGURA_TELA - 1; ++x) {
        const unsigned char v = static_cast<unsigned char>(linha[2 * x] - '0');
        ruim |= static_cast<unsigned char>((v > 9) | (linha[2 * x + 1] != ' '));
        valores[x] = v;
    }
    const unsigned char ultimo = static_cast<unsigned char>(linha[2 * LARGURA_TELA - 2] - '0');
    const unsigned char fim = linha[2 * LARGURA_TELA - 1];
    ruim |= static_cast<unsigned char>((ultimo > 9) | (fim != ' ' && fim != '\n'));
    valores[LARGURA_TELA - 1] = ultimo;
    if (ruim) return false;
    if (destino) std::memcpy(destino, valores, sizeof valores);
    return true;
}

std::string lerCelulasDoMapa(const unsigned char* d, size_t n, const std::string& nome, unsigned char* destino) {
    // Every byte of a map of the right size is a digit or a separator that the rows
    // check: a map whose rows all read holds no fault, and the faults are looked for
    // only in one that does not.
    if (n == size_t(TAMANHO_MAPA)) {
        bool inteiro = true;
        for (int y = 0; y < ALTURA_TELA && inteiro; ++y)
            inteiro = linhaDoMapa(d + size_t(y) * 2 * LARGURA_TELA,
                                  destino ? destino + size_t(y) * LARGURA_TELA : nullptr);
        if (inteiro) return "";
    }
    // A map saved with CR LF line ends is also the wrong size; the line ends are the
    // fault to name, since that is what the author has to change.
    if (const void* cr = n > 0 ? std::memchr(d, '\r', n) : nullptr)
        return nome + ": " +
               preencher(_("has a carriage return at byte %s (rows must end with a single line feed, not CR LF)"),
                         std::to_string(static_cast<const unsigned char*>(cr) - d).c_str());
    if (n != size_t(TAMANHO_MAPA))
        return nome + ": " +
               preencher(_("is %s bytes, a collision map is %s (800 x 600 cells of a digit and a separator)"),
                         std::to_string(n).c_str(), std::to_string(TAMANHO_MAPA).c_str());
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const unsigned char* linha = d + size_t(y) * 2 * LARGURA_TELA;
        if (linhaDoMapa(linha, destino ? destino + size_t(y) * LARGURA_TELA : nullptr)) continue;
        // The row is broken somewhere: its first bad cell is the one named.
        for (int x = 0; x < LARGURA_TELA; ++x) {
            const bool fimDeLinha = x == LARGURA_TELA - 1;
            const unsigned char c = linha[2 * x], s = linha[2 * x + 1];
            const bool digito = c >= '0' && c <= '9';
            if (digito && (s == ' ' || (fimDeLinha && s == '\n'))) continue;
            if (!digito) return nome + ": " + preencher(_("cell (%d, %d) is not a digit"), x, y);
            return nome + ": " + preencher(fimDeLinha ? _("cell (%d, %d) is not followed by a space or a line feed")
                                                      : _("cell (%d, %d) is not followed by a space"),
                                           x, y);
        }
    }
    return "";
}

std::string verificarCelulas(const unsigned char* celulas, const std::string& nome) {
    unsigned char maior = 0;
    for (size_t i = 0; i < size_t(LARGURA_TELA) * ALTURA_TELA; ++i) maior = std::max(maior, celulas[i]);
    if (maior <= 9) return "";
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x)
            if (const unsigned char v = celulas[size_t(y) * LARGURA_TELA + size_t(x)]; v > 9)
                return nome + ": " + preencher(_("cell (%d, %d) is %d, not a digit"), x, y, int(v));
    return "";
}

// A word of the file as it can be shown on one line of a terminal: control bytes
// become '?', and a long word is cut.
static std::string legivel(const std::string& palavra) {
    std::string r;
    for (const char c : palavra.substr(0, 24)) r += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return palavra.size() > 24 ? r + "..." : r;
}

std::string lerPosicionamento(const std::string& texto, const std::string& nome, TabelaInimigos& tabela) {
    if (texto.empty()) return nome + ": " + _("is empty");
    size_t p = 0;
    auto proximo = [&](std::string& palavra) {
        while (p < texto.size() && std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        const size_t inicio = p;
        while (p < texto.size() && !std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        palavra = texto.substr(inicio, p - inicio);
        return !palavra.empty();
    };
    static const char* const campos[3] = {"x", "y", "estado"};
    for (int registro = 0; registro < 60; ++registro) {
        const int coluna = registro / 5, zumbi = registro % 5;
        long valores[3];
        for (int c = 0; c < 3; ++c) {
            std::string palavra;
            if (!proximo(palavra))
                return nome + ": " + preencher(_("has %d complete records, 60 are needed"), registro);
            char* fim = nullptr;
            errno = 0;
            long v = std::strtol(palavra.c_str(), &fim, 10);
            // The whole word must be the number: a NUL byte would end it early.
            if (fim != palavra.c_str() + palavra.size())
                // TRANSLATORS: a record's number, the name of its field in the file (x, y, estado: they stay) and
                // the word found there.
                return nome + ": " + preencher(_("record %d: %s \"%s\" is not a number"), registro + 1, campos[c],
                                               legivel(palavra).c_str());
            // A number too long for any screen or state: off the screen for x and y.
            const bool enorme = errno == ERANGE || v > 999999999 || v < -999999999;
            if (enorme && c == 2)
                return nome + ": " + preencher(_("record %d: estado %s is too large a number"), registro + 1,
                                               legivel(palavra).c_str());
            if (enorme)
                return nome + ": " + preencher(_("record %d: %s %s is off the screen (0 to %d)"), registro + 1,
                                               campos[c], legivel(palavra).c_str(), c == 0 ? 799 : 599);
            valores[c] = v;
        }
        const std::string falta =
            faltaNoRegistro({int(valores[0]), int(valores[1]), int(valores[2])}, registro + 1, nome);
        if (!falta.empty()) return falta;
        tabela.x[zumbi][coluna] = int(valores[0]);
        tabela.y[zumbi][coluna] = int(valores[1]);
        tabela.estado[zumbi][coluna] = int(valores[2]);
    }
    std::string resto;
    if (proximo(resto)) return nome + ": " + _("has more than 60 records");
    return "";
}

std::string faltaNoRegistro(const RegistroDeZumbi& r, int numero, const std::string& nome) {
    const char* const fora = _("record %d: %s %s is off the screen (0 to %d)");
    if (r.x < 0 || r.x >= LARGURA_TELA)
        return nome + ": " + preencher(fora, numero, "x", std::to_string(r.x).c_str(), LARGURA_TELA - 1);
    if (r.y < 0 || r.y >= ALTURA_TELA)
        return nome + ": " + preencher(fora, numero, "y", std::to_string(r.y).c_str(), ALTURA_TELA - 1);
    return "";
}

std::string lerPosicionamento(std::FILE* arquivo, const std::string& nome, TabelaInimigos& tabela) {
    if (!arquivo) return nome + ": " + _("cannot be opened (missing or unreadable)");
    std::string texto;
    char bloco[4096];
    size_t n;
    const size_t maior = size_t(maiorTamanho(T::Posicionamento));
    while (texto.size() <= maior && (n = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0) texto.append(bloco, n);
    // TRANSLATORS: a size such as "64 MiB".
    if (texto.size() > maior)
        return nome + ": " + preencher(_("is larger than %s, the largest file of its kind the game reads"),
                                       tamanhoLegivel(maior).c_str());
    return lerPosicionamento(texto, nome, tabela);
}
