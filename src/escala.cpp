// Scaling and conversion: where the 800 x 600 picture goes in a window or on the
// whole desktop, enlarging it with sharp pixels, and turning its 16-bit pixels into
// a 32-bit window's.
#include "escala.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "manifesto.h"
#include "opcoes.h"

namespace {

std::vector<int> colunas;      // for each column of the box, the column of the picture under it
std::vector<int> linhas;       // likewise for the rows

void prepararTabelas(int largura, int altura) {
    if (int(colunas.size()) == largura && int(linhas.size()) == altura) return;
    colunas.resize(size_t(largura));
    linhas.resize(size_t(altura));
    // The centre of each target pixel, (i + 1/2) / scale, in whole numbers.
    for (int i = 0; i < largura; ++i) colunas[size_t(i)] = int((2L * i + 1) * LARGURA_TELA / (2L * largura));
    for (int i = 0; i < altura; ++i) linhas[size_t(i)] = int((2L * i + 1) * ALTURA_TELA / (2L * altura));
}

struct Deslocamentos {
    unsigned r16, g16, b16, r32, g32, b32;
};

inline uint32_t em32(uint32_t p, const Deslocamentos& k) {
    const uint32_t r = (p >> k.r16) & 31, g = (p >> k.g16) & 63, b = (p >> k.b16) & 31;
    return ((r << 3 | r >> 2) << k.r32) | ((g << 2 | g >> 4) << k.g32) | ((b << 3 | b >> 2) << k.b32);
}

// The hottest loop of a frame in a deep window: built for the processors of
// today too (AVX2, twice the pixels a step), chosen by the loader at start-up.
__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void converterLinha(uint32_t* __restrict d, const uint16_t* __restrict s,
                                                                int n, const Deslocamentos k) {
    for (int x = 0; x < n; ++x) d[x] = em32(s[x], k);
}

}  // namespace

// The 16-bit picture in the 32-bit window's pixels, with the library's own colour
// scale (each component's bits repeated into its low bits, as its getr16 and
// makecol32 do). Not opaco: the mask colour leaves the pixel as it was.
void converter(BITMAP* destino, BITMAP* origem, bool opaco) {
    const Deslocamentos k = {unsigned(_rgb_r_shift_16), unsigned(_rgb_g_shift_16), unsigned(_rgb_b_shift_16),
                             unsigned(_rgb_r_shift_32), unsigned(_rgb_g_shift_32), unsigned(_rgb_b_shift_32)};
    for (int y = 0; y < origem->h; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[y]);
        auto* d = reinterpret_cast<uint32_t*>(destino->line[y]);
        if (opaco) {
            converterLinha(d, s, origem->w, k);
            continue;
        }
        for (int x = 0; x < origem->w; ++x)
            if (s[x] != MASK_COLOR_16) d[x] = em32(s[x], k);
    }
}

namespace {

// Rows of the same scale: each pixel repeated n times, then the row copied n - 1
// times (the plain copy of a whole scale, the common case, kept tight).
template <typename Pixel>
void ampliarInteira(BITMAP* destino, BITMAP* origem, int n) {
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const auto* s = reinterpret_cast<const Pixel*>(origem->line[y]);
        auto* d = reinterpret_cast<Pixel*>(destino->line[y * n]);
        if (n == 2) {
            for (int x = 0; x < LARGURA_TELA; ++x) d[2 * x] = d[2 * x + 1] = s[x];
        } else {
            for (int x = 0; x < LARGURA_TELA; ++x)
                for (int k = 0; k < n; ++k) d[x * n + k] = s[x];
        }
        for (int k = 1; k < n; ++k)
            std::memcpy(destino->line[y * n + k], d, size_t(LARGURA_TELA * n) * sizeof(Pixel));
    }
}

template <typename Pixel>
void ampliarPixels(BITMAP* destino, BITMAP* origem, bool opaco, Pixel mascara) {
    const int w = destino->w, h = destino->h;
    if (opaco && w % LARGURA_TELA == 0 && h % ALTURA_TELA == 0 && w / LARGURA_TELA == h / ALTURA_TELA) {
        ampliarInteira<Pixel>(destino, origem, w / LARGURA_TELA);
        return;
    }
    prepararTabelas(w, h);
    int anterior = -1;
    for (int y = 0; y < h; ++y) {
        const int sy = linhas[size_t(y)];
        auto* d = reinterpret_cast<Pixel*>(destino->line[y]);
        if (opaco && sy == anterior) {   // the same row of the picture: copy the row made above
            std::memcpy(d, destino->line[y - 1], size_t(w) * sizeof(Pixel));
            continue;
        }
        anterior = sy;
        const auto* s = reinterpret_cast<const Pixel*>(origem->line[sy]);
        if (opaco) {
            for (int x = 0; x < w; ++x) d[x] = s[colunas[size_t(x)]];
        } else {
            for (int x = 0; x < w; ++x) {
                const Pixel p = s[colunas[size_t(x)]];
                if (p != mascara) d[x] = p;
            }
        }
    }
}

}  // namespace

Geometria escolherGeometria(const Opcoes& o, int larguraDesktop, int alturaDesktop) {
    Geometria g;
    const bool conhecido = larguraDesktop > 0 && alturaDesktop > 0;
    if (o.telaCheia && !o.janela && conhecido) {
        g.telaCheia = true;
        g.larguraJanela = larguraDesktop;
        g.alturaJanela = alturaDesktop;
        // Whole factors when asked and one fits; on a desktop smaller than the
        // picture, the fit below.
        const int f = std::min(larguraDesktop / LARGURA_TELA, alturaDesktop / ALTURA_TELA);
        if (o.somenteInteira && f >= 1) {
            g.largura = LARGURA_TELA * f;
            g.altura = ALTURA_TELA * f;
        } else if (long(larguraDesktop) * ALTURA_TELA >= long(alturaDesktop) * LARGURA_TELA) {
            g.altura = alturaDesktop;   // wider than 4:3: bars left and right
            g.largura = int(long(alturaDesktop) * LARGURA_TELA / ALTURA_TELA);
        } else {
            g.largura = larguraDesktop;
            g.altura = int(long(larguraDesktop) * ALTURA_TELA / LARGURA_TELA);
        }
        g.x = (larguraDesktop - g.largura) / 2;
        g.y = (alturaDesktop - g.altura) / 2;
        return g;
    }
    int n = o.escala;
    if (n <= 0) {
        n = 1;
        while (conhecido && LARGURA_TELA * (n + 1) + FOLGA_HORIZONTAL <= larguraDesktop &&
               ALTURA_TELA * (n + 1) + FOLGA_VERTICAL <= alturaDesktop)
            ++n;
    }
    g.larguraJanela = g.largura = LARGURA_TELA * n;
    g.alturaJanela = g.altura = ALTURA_TELA * n;
    return g;
}

void ampliar(BITMAP* destino, BITMAP* origem, bool opaco) {
    if (bitmap_color_depth(destino) == 32)
        ampliarPixels<uint32_t>(destino, origem, opaco, uint32_t(MASK_COLOR_32));
    else
        ampliarPixels<uint16_t>(destino, origem, opaco, uint16_t(MASK_COLOR_16));
}

__attribute__((optimize("tree-vectorize"))) bool temMascara(BITMAP* b) {
    for (int y = 0; y < b->h; ++y) {
        const auto* p = reinterpret_cast<const uint16_t*>(b->line[y]);
        int achados = 0;
        for (int x = 0; x < b->w; ++x) achados += p[x] == MASK_COLOR_16;
        if (achados) return true;
    }
    return false;
}

void paraOQuadro(const Geometria& g, int xJanela, int yJanela, int& x, int& y) {
    x = std::clamp(int(long(xJanela - g.x) * LARGURA_TELA / g.largura), 0, LARGURA_TELA - 1);
    y = std::clamp(int(long(yJanela - g.y) * ALTURA_TELA / g.altura), 0, ALTURA_TELA - 1);
}
