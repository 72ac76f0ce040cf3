#include "png.h"

#include <cstdint>
#include <cstdio>
#include <vector>

// The image data goes into "stored" deflate blocks: no compression library is
// needed and the files are a few kilobytes at icon sizes.
static uint32_t crc32(const std::vector<uint8_t>& d, size_t inicio) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = inicio; i < d.size(); ++i) {
        c ^= d[i];
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

static void be32(std::vector<uint8_t>& d, uint32_t v) {
    for (int i = 3; i >= 0; --i) d.push_back(uint8_t(v >> (8 * i)));
}

static void pedaco(std::vector<uint8_t>& arquivo, const char* tipo, const std::vector<uint8_t>& dados) {
    be32(arquivo, uint32_t(dados.size()));
    std::vector<uint8_t> corpo(tipo, tipo + 4);
    corpo.insert(corpo.end(), dados.begin(), dados.end());
    arquivo.insert(arquivo.end(), corpo.begin(), corpo.end());
    be32(arquivo, crc32(corpo, 0));
}

bool salvarPng(const Imagem& img, const std::string& caminho) {
    const int w = img.largura(), h = img.altura();
    std::vector<uint8_t> cru;
    for (int y = 0; y < h; ++y) {
        cru.push_back(0);   // no filter
        for (int x = 0; x < w; ++x) {
            const Cor c = img.pixel(x, y);
            const bool transparente = c == MAGENTA;
            cru.insert(cru.end(), {c.r, c.g, c.b, uint8_t(transparente ? 0 : 255)});
        }
    }
    std::vector<uint8_t> z{0x78, 0x01};
    for (size_t i = 0; i < cru.size(); i += 65535) {
        const size_t n = std::min<size_t>(65535, cru.size() - i);
        z.push_back(i + n == cru.size() ? 1 : 0);
        z.insert(z.end(), {uint8_t(n), uint8_t(n >> 8), uint8_t(~n), uint8_t(~n >> 8)});
        z.insert(z.end(), cru.begin() + long(i), cru.begin() + long(i + n));
    }
    uint32_t a = 1, b = 0;
    for (uint8_t v : cru) {
        a = (a + v) % 65521;
        b = (b + a) % 65521;
    }
    be32(z, (b << 16) | a);

    std::vector<uint8_t> arquivo{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> cabecalho;
    be32(cabecalho, uint32_t(w));
    be32(cabecalho, uint32_t(h));
    cabecalho.insert(cabecalho.end(), {8, 6, 0, 0, 0});
    pedaco(arquivo, "IHDR", cabecalho);
    pedaco(arquivo, "IDAT", z);
    pedaco(arquivo, "IEND", {});
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    std::fwrite(arquivo.data(), 1, arquivo.size(), f);
    return std::fclose(f) == 0;
}
