// The BMP, WAV and MIDI checks over any bytes: they never read outside the input,
// always answer with one line naming the file, and what they accept really is
// whole: the pixel rows of a BMP, the data chunk of a WAV and every track of a
// MIDI file lie inside the bytes given.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formatos.h"

namespace {

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]); }
uint32_t be16(const uint8_t* p) { return uint32_t(p[0]) << 8 | uint32_t(p[1]); }

void umaLinha(const std::string& erro, const char* nome) {
    if (erro.empty()) return;
    if (erro.rfind(std::string(nome) + ": ", 0) != 0 || erro.find('\n') != std::string::npos) std::abort();
}

void bmp(const uint8_t* d, size_t n, bool telaCheia) {
    const std::string erro = verificarBmp(d, n, "Mapa11.bmp", telaCheia);
    umaLinha(erro, "Mapa11.bmp");
    if (!erro.empty()) return;
    if (n < 54 || d[0] != 'B' || d[1] != 'M') std::abort();
    const int64_t largura = int32_t(le32(d + 18)), altura = std::llabs(int64_t(int32_t(le32(d + 22))));
    const uint64_t bits = le16(d + 28);
    const uint64_t linha = (uint64_t(largura) * bits + 31) / 32 * 4;
    if (largura <= 0 || altura == 0 || uint64_t(le32(d + 10)) + linha * uint64_t(altura) > n) std::abort();
    if (telaCheia && (largura != 800 || altura != 600)) std::abort();
}

void wav(const uint8_t* d, size_t n) {
    const std::string erro = verificarWav(d, n, "aa.wav");
    umaLinha(erro, "aa.wav");
    if (!erro.empty()) return;
    // Walk the chunks again, unpadded as the library's loader walks them: a format
    // chunk of PCM comes before a non-empty data chunk, and both lie inside the file.
    size_t p = 12;
    bool formato = false;
    while (true) {
        if (p + 8 > n) std::abort();
        const uint64_t tamanho = le32(d + p + 4);
        if (p + 8 + tamanho > n) std::abort();
        if (std::memcmp(d + p, "fmt ", 4) == 0) formato = le16(d + p + 8) == 1;
        if (std::memcmp(d + p, "data", 4) == 0) {
            if (!formato || tamanho == 0) std::abort();
            return;
        }
        p += 8 + size_t(tamanho);
    }
}

void midi(const uint8_t* d, size_t n) {
    const std::string erro = verificarMidi(d, n, "Dornapel.mid");
    umaLinha(erro, "Dornapel.mid");
    if (!erro.empty()) return;
    if (n < 14 || std::memcmp(d, "MThd", 4) != 0) std::abort();
    const uint32_t faixas = be16(d + 10);
    if (faixas == 0) std::abort();
    size_t p = 14;
    for (uint32_t t = 0; t < faixas; ++t) {
        if (p + 8 > n || std::memcmp(d + p, "MTrk", 4) != 0) std::abort();
        const uint64_t tamanho = be32(d + p + 4);
        if (p + 8 + tamanho > n) std::abort();
        p += 8 + size_t(tamanho);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    // An exact-size copy, so that the sanitizer sees any read past the end.
    std::vector<uint8_t> copia(dados, dados + n);
    const uint8_t* d = copia.empty() ? nullptr : copia.data();
    // Each check starts from its own magic bytes, so the first byte may stand in
    // for whichever the input lacks: it is replaced by the magic of a format.
    bmp(d, n, false);
    bmp(d, n, true);
    wav(d, n);
    midi(d, n);
    if (n >= 4) {
        static const char* const magicas[3] = {"BM", "RIFF", "MThd"};
        const char* m = magicas[copia[0] % 3];
        std::vector<uint8_t> outra(copia);
        std::memcpy(outra.data(), m, std::strlen(m));
        if (m[0] == 'R' && n >= 12) std::memcpy(outra.data() + 8, "WAVE", 4);
        bmp(outra.data(), n, false);
        bmp(outra.data(), n, true);
        wav(outra.data(), n);
        midi(outra.data(), n);
    }
    return 0;
}
