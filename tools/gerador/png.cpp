/*
 * Builds a whole PNG in memory: signature, header, one block of compressed rows and the end mark.
 * The file is opened only once compression has succeeded, so a failure there leaves an existing
 * file untouched.
 */
#include "png.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include <zlib.h>

// The image data is deflated with zlib at its best level: an icon of flat pixel-art
// colours shrinks to well under a kilobyte.
static void be32(std::vector<uint8_t>& d, uint32_t v) {
    for (int i = 3; i >= 0; --i) d.push_back(uint8_t(v >> (8 * i)));
}

// The length counts the data alone, but the checksum covers type and data, so both are joined in
// corpo first. tipo must supply four characters.
static void pedaco(std::vector<uint8_t>& arquivo, const char* tipo, const std::vector<uint8_t>& dados) {
    be32(arquivo, uint32_t(dados.size()));
    std::vector<uint8_t> corpo(tipo, tipo + 4);
    corpo.insert(corpo.end(), dados.begin(), dados.end());
    arquivo.insert(arquivo.end(), corpo.begin(), corpo.end());
    be32(arquivo, uint32_t(crc32(0L, corpo.data(), uInt(corpo.size()))));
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
    uLongf tamanhoZ = compressBound(uLong(cru.size()));
    std::vector<uint8_t> z(tamanhoZ);
    if (compress2(z.data(), &tamanhoZ, cru.data(), uLong(cru.size()), Z_BEST_COMPRESSION) != Z_OK) return false;
    // compress2 replaced the worst-case size with the real one; without this cut the chunk would
    // carry unused bytes.
    z.resize(tamanhoZ);

    std::vector<uint8_t> arquivo{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<uint8_t> cabecalho;
    be32(cabecalho, uint32_t(w));
    be32(cabecalho, uint32_t(h));
    // Eight bits per channel and colour type 6, RGBA, which must match the four bytes pushed per
    // pixel above.
    cabecalho.insert(cabecalho.end(), {8, 6, 0, 0, 0});
    pedaco(arquivo, "IHDR", cabecalho);
    pedaco(arquivo, "IDAT", z);
    pedaco(arquivo, "IEND", {});
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const bool escrito = std::fwrite(arquivo.data(), 1, arquivo.size(), f) == arquivo.size();
    // fclose comes first in the test so that the file is closed even after a short write.
    return std::fclose(f) == 0 && escrito;
}
