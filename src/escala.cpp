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

// Two pixels of four 8-bit channels blended, b weighing peso/256: the even and the
// odd bytes each in one multiplication, so any order of the channels will do.
inline uint32_t misturar(uint32_t a, uint32_t b, uint32_t peso) {
    const uint32_t resto = 256 - peso;
    const uint32_t pares = ((a & 0x00FF00FFu) * resto + (b & 0x00FF00FFu) * peso) >> 8 & 0x00FF00FFu;
    const uint32_t impares = (((a >> 8) & 0x00FF00FFu) * resto + ((b >> 8) & 0x00FF00FFu) * peso) & 0xFF00FF00u;
    return pares | impares;
}

__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void misturarLinhas(
    uint32_t* __restrict d, const uint32_t* __restrict a, const uint32_t* __restrict b, int n, uint32_t peso) {
    for (int x = 0; x < n; ++x) d[x] = misturar(a[x], b[x], peso);
}

// The 16-bit pixels to and from 8-bit channels (red, green, blue from the high
// byte down), each component's bits repeated into its low bits.
inline uint32_t de16(uint32_t p) {
    const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}
inline uint16_t para16(uint32_t p) {
    return uint16_t(((p >> 19) & 31) << 11 | ((p >> 10) & 63) << 5 | ((p >> 3) & 31));
}

struct TabelasSuaves {
    int largura = 0, altura = 0;
    std::vector<PassoSuave> linhas;
    std::vector<int> colunaA, colunaB;   // the column steps, each part in a row of its own
    std::vector<uint32_t> pesoColuna;
    std::vector<uint32_t> linhaA, linhaB, saida, fonte;   // two rows enlarged across, a row out, a row in
};
TabelasSuaves suaves;

__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void misturarColunas(
    uint32_t* __restrict d, const uint32_t* __restrict s, const int* __restrict a, const int* __restrict b,
    const uint32_t* __restrict peso, int n) {
    for (int x = 0; x < n; ++x) d[x] = misturar(s[a[x]], s[b[x]], peso[x]);
}

__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void linhaDe16(
    uint32_t* __restrict d, const uint16_t* __restrict s, int n) {
    for (int x = 0; x < n; ++x) d[x] = de16(s[x]);
}

__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void linhaPara16(
    uint16_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int x = 0; x < n; ++x) d[x] = para16(s[x]);
}

// A row of the picture enlarged across by the column steps.
template <typename Pixel>
void ampliarLinha(uint32_t* d, const Pixel* s, TabelasSuaves& t) {
    const uint32_t* fonte;
    if constexpr (sizeof(Pixel) == 2) {
        linhaDe16(t.fonte.data(), s, LARGURA_TELA);
        fonte = t.fonte.data();
    } else {
        fonte = s;
    }
    misturarColunas(d, fonte, t.colunaA.data(), t.colunaB.data(), t.pesoColuna.data(), t.largura);
}

// The sharp enlargement: across first, each row of the picture once (the rows out
// go down the picture in order, so two enlarged rows are kept), then down, each
// row out the blend of two of those, or one of them as it is.
template <typename Pixel>
void ampliarSuave(BITMAP* destino, BITMAP* origem) {
    const int w = destino->w, h = destino->h;
    TabelasSuaves& t = suaves;
    if (t.largura != w || t.altura != h) {
        t.largura = w;
        t.altura = h;
        std::vector<PassoSuave> passos(size_t(w), PassoSuave{});
        t.linhas.assign(size_t(h), PassoSuave{});
        passosSuaves(w, LARGURA_TELA, passos.data());
        passosSuaves(h, ALTURA_TELA, t.linhas.data());
        t.colunaA.resize(size_t(w));
        t.colunaB.resize(size_t(w));
        t.pesoColuna.resize(size_t(w));
        for (size_t x = 0; x < size_t(w); ++x) {
            t.colunaA[x] = passos[x].a;
            t.colunaB[x] = passos[x].b;
            t.pesoColuna[x] = uint32_t(passos[x].peso);
        }
        t.fonte.assign(size_t(LARGURA_TELA), 0);
        t.linhaA.assign(size_t(w), 0);
        t.linhaB.assign(size_t(w), 0);
        t.saida.assign(size_t(w), 0);
    }
    int emA = -1, emB = -1;   // the picture's rows now in linhaA and linhaB
    auto ampliada = [&](int sy, int manter) -> const uint32_t* {
        if (sy == emA) return t.linhaA.data();
        if (sy == emB) return t.linhaB.data();
        const bool usarB = emA == manter;   // never over the row still needed for this row out
        std::vector<uint32_t>& destinoLinha = usarB ? t.linhaB : t.linhaA;
        ampliarLinha(destinoLinha.data(), reinterpret_cast<const Pixel*>(origem->line[sy]), t);
        (usarB ? emB : emA) = sy;
        return destinoLinha.data();
    };
    for (int y = 0; y < h; ++y) {
        const PassoSuave& p = t.linhas[size_t(y)];
        auto* d = reinterpret_cast<Pixel*>(destino->line[y]);
        if (y > 0 && p.peso == 0 && t.linhas[size_t(y - 1)].peso == 0 && t.linhas[size_t(y - 1)].a == p.a) {
            std::memcpy(d, destino->line[y - 1], size_t(w) * sizeof(Pixel));   // the row above again
            continue;
        }
        const uint32_t* a = ampliada(p.a, -1);
        const uint32_t* linha = a;
        if (p.peso) {
            const uint32_t* b = ampliada(p.b, p.a);
            uint32_t* alvo = sizeof(Pixel) == 4 ? reinterpret_cast<uint32_t*>(d) : t.saida.data();
            misturarLinhas(alvo, a, b, w, uint32_t(p.peso));
            if (sizeof(Pixel) == 4) continue;
            linha = alvo;
        }
        if constexpr (sizeof(Pixel) == 4)
            std::memcpy(d, linha, size_t(w) * sizeof(uint32_t));
        else
            linhaPara16(reinterpret_cast<uint16_t*>(d), linha, w);
    }
}

}  // namespace

// Each point out, at i + 1/2 of destino, lies at u = (i + 1/2) P / destino - 1/2
// of the picture enlarged by the whole factor n below (P = n origem pixels); it
// blends the enlarged pixels floor(u) and floor(u) + 1, which belong to the same
// picture pixel except at the edge of a block. In whole numbers:
// 2 destino u = (2i + 1) P - destino.
void passosSuaves(int destino, int origem, PassoSuave* passos) {
    const long n = std::max(1, destino / origem);
    const long P = long(origem) * n, dobro = 2L * destino;
    for (int i = 0; i < destino; ++i) {
        const long u2 = (2L * i + 1) * P - destino;
        PassoSuave p;
        if (u2 > 0) {
            const long inteiro = std::min(u2 / dobro, P - 1);
            const long peso = inteiro == P - 1 ? 0 : ((u2 - inteiro * dobro) * 256 + dobro / 2) / dobro;
            p.a = int(inteiro / n);
            p.b = int(std::min(inteiro + 1, P - 1) / n);
            p.peso = int(peso);
            if (p.peso >= 256) {
                p.a = p.b;
                p.peso = 0;
            }
        }
        if (p.a == p.b) p.peso = 0;
        if (p.peso == 0) p.b = p.a;
        passos[i] = p;
    }
}

Geometria geometriaDaJanela(int larguraJanela, int alturaJanela, bool somenteInteira, bool telaCheia) {
    Geometria g;
    g.telaCheia = telaCheia;
    g.larguraJanela = larguraJanela;
    g.alturaJanela = alturaJanela;
    const int f = std::min(larguraJanela / LARGURA_TELA, alturaJanela / ALTURA_TELA);
    if (somenteInteira && f >= 1) {
        g.largura = LARGURA_TELA * f;
        g.altura = ALTURA_TELA * f;
    } else if (long(larguraJanela) * ALTURA_TELA >= long(alturaJanela) * LARGURA_TELA) {
        g.altura = alturaJanela;   // wider than 4:3: bars left and right
        g.largura = int(long(alturaJanela) * LARGURA_TELA / ALTURA_TELA);
    } else {
        g.largura = larguraJanela;   // taller: bars above and below
        g.altura = int(long(larguraJanela) * ALTURA_TELA / LARGURA_TELA);
    }
    g.largura = std::max(g.largura, 1);
    g.altura = std::max(g.altura, 1);
    g.x = (larguraJanela - g.largura) / 2;
    g.y = (alturaJanela - g.altura) / 2;
    return g;
}

Geometria escolherGeometria(const Opcoes& o, int larguraDesktop, int alturaDesktop, int larguraTrabalho,
                            int alturaTrabalho) {
    const bool conhecido = larguraDesktop > 0 && alturaDesktop > 0;
    if (o.telaCheia && !o.janela && conhecido)
        return geometriaDaJanela(larguraDesktop, alturaDesktop, o.somenteInteira, true);
    // What a window may be at most, and the room it takes by default: the work
    // area less the window's frame, or the desktop less a guess at the panels.
    const bool trabalho = larguraTrabalho > 0 && alturaTrabalho > 0;
    const int limiteL = trabalho ? larguraTrabalho : larguraDesktop;
    const int limiteA = trabalho ? alturaTrabalho : alturaDesktop;
    const int espacoL = trabalho ? larguraTrabalho - MOLDURA_HORIZONTAL : larguraDesktop - FOLGA_HORIZONTAL;
    const int espacoA = trabalho ? alturaTrabalho - MOLDURA_VERTICAL : alturaDesktop - FOLGA_VERTICAL;
    bool reduzida = false;
    if (o.escala > 0) {
        if (!conhecido || (LARGURA_TELA * o.escala <= limiteL && ALTURA_TELA * o.escala <= limiteA))
            return geometriaDaJanela(LARGURA_TELA * o.escala, ALTURA_TELA * o.escala, o.somenteInteira);
        reduzida = true;
    }
    int largura = LARGURA_TELA, altura = ALTURA_TELA;
    if (conhecido && espacoL >= LARGURA_TELA && espacoA >= ALTURA_TELA) {
        if (o.somenteInteira) {
            const int n = std::min(espacoL / LARGURA_TELA, espacoA / ALTURA_TELA);
            largura = LARGURA_TELA * n;
            altura = ALTURA_TELA * n;
        } else {
            const int k = std::min(espacoL / 4, espacoA / 3);   // 4k x 3k: the shape exactly
            largura = 4 * k;
            altura = 3 * k;
        }
    }
    Geometria g = geometriaDaJanela(largura, altura, o.somenteInteira);
    g.reduzida = reduzida;
    return g;
}

void ampliar(BITMAP* destino, BITMAP* origem, bool opaco) {
    const bool inteira = destino->w % LARGURA_TELA == 0 && destino->h % ALTURA_TELA == 0 &&
                         destino->w / LARGURA_TELA == destino->h / ALTURA_TELA;
    if (opaco && !inteira) {
        if (bitmap_color_depth(destino) == 32)
            ampliarSuave<uint32_t>(destino, origem);
        else
            ampliarSuave<uint16_t>(destino, origem);
        return;
    }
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
