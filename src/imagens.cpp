/*
 * Loads pictures and lays one over another, each by a quick road for 16-bit bitmaps with the
 * library behind it. The loader checks the whole header and the file's length before it creates a
 * bitmap, so a refusal leaves nothing to free and the library then tries the same file.
 */
#include "cabecalhos.h"

#include "imagens.h"

#include <cstdint>
#include <cstdio>
#include <vector>

static uint32_t le32(const unsigned char* p) {
    // Each byte is widened before its shift: as a plain int, a top byte of 128 or more would
    // overflow.
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Only an uncompressed 24-bit BMP read into a 16-bit bitmap takes the fast road;
// the colours are made exactly as the library's own conversion makes them.
static BITMAP* lerBmp24Em16(const char* nome) {
    if (get_color_depth() != 16) return nullptr;
    std::string dados;
    // The header fields read below all lie within these 54 bytes.
    if (!lerArquivoInteiro(nome, dados) || dados.size() < 54) return nullptr;
    const auto* d = reinterpret_cast<const unsigned char*>(dados.data());
    if (d[0] != 'B' || d[1] != 'M' || le32(d + 14) < 40) return nullptr;
    const int32_t w = int32_t(le32(d + 18)), hBruto = int32_t(le32(d + 22));
    const uint32_t bits = d[28] | d[29] << 8, compressao = le32(d + 30), inicio = le32(d + 10);
    // The limits also keep the negation and the size product below from overflowing.
    if (bits != 24 || compressao != 0 || w <= 0 || hBruto == 0 || w > 16384 || hBruto > 16384 || hBruto < -16384)
        return nullptr;
    const int h = hBruto < 0 ? -hBruto : hBruto;
    // Rows are padded to four bytes: a width of 5 gives 15 bytes, stored as 16.
    const size_t linha = (size_t(w) * 3 + 3) & ~size_t(3);
    if (inicio + linha * size_t(h) > dados.size()) return nullptr;
    BITMAP* b = create_bitmap_ex(16, w, h);
    if (!b) return nullptr;
    for (int y = 0; y < h; ++y) {
        // A positive height means the bottom row is stored first: with h = 600, y = 0 reads row
        // 599.
        const unsigned char* p = d + inicio + linha * size_t(hBruto < 0 ? y : h - 1 - y);
        auto* destino = reinterpret_cast<uint16_t*>(b->line[y]);
        for (int x = 0; x < w; ++x, p += 3) destino[x] = uint16_t(makecol16(p[2], p[1], p[0]));
    }
    return b;
}

BITMAP* lerImagem(const char* nome) {
    if (BITMAP* b = lerBmp24Em16(nome)) return b;
    return load_bitmap(nome, nullptr);
}

// One row: a select the compiler turns into vector code.
__attribute__((optimize("tree-vectorize"))) static void linhaComMascara(uint16_t* __restrict t,
                                                                        const uint16_t* __restrict s, int w) {
    for (int x = 0; x < w; ++x) {
        const uint16_t p = s[x];
        // Writing t[x] back even for a masked pixel keeps the loop free of branches; the two rows
        // must not overlap.
        t[x] = p == MASK_COLOR_16 ? t[x] : p;
    }
}

void copiarComMascara(BITMAP* destino, BITMAP* origem) {
    const bool memoria16 = is_memory_bitmap(destino) && is_memory_bitmap(origem) &&
                           bitmap_color_depth(destino) == 16 && bitmap_color_depth(origem) == 16;
    if (!memoria16) {
        draw_sprite(destino, origem, 0, 0);
        return;
    }
    const int w = std::min(destino->w, origem->w), h = std::min(destino->h, origem->h);
    for (int y = 0; y < h; ++y)
        linhaComMascara(reinterpret_cast<uint16_t*>(destino->line[y]),
                        reinterpret_cast<const uint16_t*>(origem->line[y]), w);
}
