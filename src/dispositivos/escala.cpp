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

// The library's places of the colour components in its 16-bit and 32-bit pixels.
struct Deslocamentos {
    unsigned r16, g16, b16, r32, g32, b32;
};

// The picture's 16-bit pixels are the library's; the 32-bit ones are the destination's.
Deslocamentos deslocamentosPara(const Destino& d) {
    return {unsigned(_rgb_r_shift_16), unsigned(_rgb_g_shift_16), unsigned(_rgb_b_shift_16), d.r32, d.g32, d.b32};
}

// A 16-bit pixel in a 32-bit window's, with the library's own colour scale (each
// component's bits repeated into its low bits, as its getr16 and makecol32 do).
inline uint32_t em32(uint32_t p, const Deslocamentos& k) {
    const uint32_t r = (p >> k.r16) & 31, g = (p >> k.g16) & 63, b = (p >> k.b16) & 31;
    return ((r << 3 | r >> 2) << k.r32) | ((g << 2 | g >> 4) << k.g32) | ((b << 3 | b >> 2) << k.b32);
}

// The 16-bit pixels to and from 8-bit channels (from the high bits down), each
// component's bits repeated into its low bits: the blends below treat the channels
// alike, so whichever component is where comes back where it was.
inline uint32_t de16(uint32_t p) {
    const uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    return (r << 3 | r >> 2) << 16 | (g << 2 | g >> 4) << 8 | (b << 3 | b >> 2);
}
inline uint16_t para16(uint32_t p) {
    return uint16_t(((p >> 19) & 31) << 11 | ((p >> 10) & 63) << 5 | ((p >> 3) & 31));
}

// Two pixels of four 8-bit channels blended, b weighing peso/256: the even and the
// odd bytes each in one multiplication, so any order of the channels will do.
inline uint32_t misturar(uint32_t a, uint32_t b, uint32_t peso) {
    const uint32_t resto = 256 - peso;
    const uint32_t pares = ((a & 0x00FF00FFu) * resto + (b & 0x00FF00FFu) * peso) >> 8 & 0x00FF00FFu;
    const uint32_t impares = (((a >> 8) & 0x00FF00FFu) * resto + ((b >> 8) & 0x00FF00FFu) * peso) & 0xFF00FF00u;
    return pares | impares;
}

// The loops every presented pixel goes through: vectorised, and built for the
// processors of today too (AVX2, twice the pixels a step), chosen by the loader at
// start-up.
#define VETORIAL __attribute__((optimize("tree-vectorize"), target_clones("avx2", "default")))

VETORIAL void converterLinha(uint32_t* __restrict d, const uint16_t* __restrict s, int n, const Deslocamentos k) {
    for (int x = 0; x < n; ++x) d[x] = em32(s[x], k);
}

// Scale 2, the common enlargement: each pixel into its 2 x 2 block, both rows out
// written in the one pass.
VETORIAL void dobrarLinha32(uint32_t* __restrict d0, uint32_t* __restrict d1, const uint16_t* __restrict s, int n,
                            const Deslocamentos k) {
    for (int x = 0; x < n; ++x) {
        const uint32_t p = em32(s[x], k);
        d0[2 * x] = d0[2 * x + 1] = d1[2 * x] = d1[2 * x + 1] = p;
    }
}

VETORIAL void dobrarLinha16(uint16_t* __restrict d0, uint16_t* __restrict d1, const uint16_t* __restrict s, int n) {
    for (int x = 0; x < n; ++x) d0[2 * x] = d0[2 * x + 1] = d1[2 * x] = d1[2 * x + 1] = s[x];
}

VETORIAL void linhaDe16(uint32_t* __restrict d, const uint16_t* __restrict s, int n) {
    for (int x = 0; x < n; ++x) d[x] = de16(s[x]);
}

VETORIAL void linhaPara16(uint16_t* __restrict d, const uint32_t* __restrict s, int n) {
    for (int x = 0; x < n; ++x) d[x] = para16(s[x]);
}

VETORIAL void misturarLinhas(uint32_t* __restrict d, const uint32_t* __restrict a, const uint32_t* __restrict b, int n,
                             uint32_t peso) {
    for (int x = 0; x < n; ++x) d[x] = misturar(a[x], b[x], peso);
}

VETORIAL void misturarColunas(uint32_t* __restrict d, const uint32_t* __restrict s, const int* __restrict a,
                              const int* __restrict b, const uint32_t* __restrict peso, int n) {
    for (int x = 0; x < n; ++x) d[x] = misturar(s[a[x]], s[b[x]], peso[x]);
}

#undef VETORIAL

// What an enlargement to one size needs, made once for that size: the whole
// multiple, or the steps of the sharp enlargement and, for each column and row of
// the picture, the first and last out that blend it; and the rows it works in.
struct Tabelas {
    int largura = 0, altura = 0;
    int fator = 0;   // a whole multiple: each pixel a block of fator x fator; 0 between them
    std::vector<PassoSuave> linhas;
    std::vector<int> colunaA, colunaB;   // the column steps, each part in a row of its own
    std::vector<uint32_t> pesoColuna;
    std::vector<int> primeiraColuna, ultimaColuna, primeiraLinha, ultimaLinha;
    std::vector<uint32_t> fonte, linhaA, linhaB, saida;   // a row in, two rows enlarged across, a row out
};
Tabelas tabelas;

// For each picture column, the first and the last column out that blend it; one
// that none shows (a box smaller than the picture) gets an empty range.
void alcances(const std::vector<PassoSuave>& passos, int origem, std::vector<int>& primeira, std::vector<int>& ultima) {
    primeira.assign(size_t(origem), int(passos.size()));
    ultima.assign(size_t(origem), -1);
    for (int i = 0; i < int(passos.size()); ++i)
        for (const int c : {passos[size_t(i)].a, passos[size_t(i)].b}) {
            primeira[size_t(c)] = std::min(primeira[size_t(c)], i);
            ultima[size_t(c)] = std::max(ultima[size_t(c)], i);
        }
}

// The range out that blends the picture's range [a, b] (empty when none does):
// the ranges go in order, so from the first of it that is shown to the last.
void alcanceDe(const std::vector<int>& primeira, const std::vector<int>& ultima, int a, int b, int& inicio, int& fim) {
    inicio = 0;
    fim = -1;
    for (int c = a; c <= b; ++c)
        if (ultima[size_t(c)] >= 0) {
            inicio = primeira[size_t(c)];
            break;
        }
    for (int c = b; c >= a; --c)
        if (ultima[size_t(c)] >= 0) {
            fim = ultima[size_t(c)];
            break;
        }
}

Tabelas& tabelasPara(int w, int h) {
    Tabelas& t = tabelas;
    if (t.largura == w && t.altura == h) return t;
    t.largura = w;
    t.altura = h;
    t.fator = w % LARGURA_TELA == 0 && h % ALTURA_TELA == 0 && w / LARGURA_TELA == h / ALTURA_TELA ? w / LARGURA_TELA : 0;
    if (t.fator) return t;
    std::vector<PassoSuave> colunas(size_t(w), PassoSuave{});
    t.linhas.assign(size_t(h), PassoSuave{});
    passosSuaves(w, LARGURA_TELA, colunas.data());
    passosSuaves(h, ALTURA_TELA, t.linhas.data());
    t.colunaA.resize(size_t(w));
    t.colunaB.resize(size_t(w));
    t.pesoColuna.resize(size_t(w));
    for (size_t x = 0; x < size_t(w); ++x) {
        t.colunaA[x] = colunas[x].a;
        t.colunaB[x] = colunas[x].b;
        t.pesoColuna[x] = uint32_t(colunas[x].peso);
    }
    alcances(colunas, LARGURA_TELA, t.primeiraColuna, t.ultimaColuna);
    alcances(t.linhas, ALTURA_TELA, t.primeiraLinha, t.ultimaLinha);
    t.fonte.assign(size_t(LARGURA_TELA), 0);
    t.linhaA.assign(size_t(w), 0);
    t.linhaB.assign(size_t(w), 0);
    t.saida.assign(size_t(w), 0);
    return t;
}

// Every pixel out that shows the part, at a whole multiple: blocks of n x n.
template <typename Pixel>
Retangulo ampliarInteira(const Destino& destino, BITMAP* origem, const Retangulo& p, int n) {
    const Deslocamentos k = deslocamentosPara(destino);
    const int largura = p.x1 - p.x0 + 1;
    const size_t bytes = size_t(largura * n) * sizeof(Pixel);
    for (int y = p.y0; y <= p.y1; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[y]) + p.x0;
        auto* d = reinterpret_cast<Pixel*>(destino.em(p.x0 * n, y * n));
        if (n == 2) {
            auto* abaixo = reinterpret_cast<Pixel*>(destino.em(p.x0 * n, y * n + 1));
            if constexpr (sizeof(Pixel) == 4)
                dobrarLinha32(d, abaixo, s, largura, k);
            else
                dobrarLinha16(d, abaixo, s, largura);
            continue;
        }
        if (n == 1) {
            if constexpr (sizeof(Pixel) == 4)
                converterLinha(d, s, largura, k);
            else
                std::memcpy(d, s, bytes);
            continue;
        }
        for (int x = 0; x < largura; ++x) {
            if constexpr (sizeof(Pixel) == 4)
                std::fill_n(d + x * n, n, em32(s[x], k));
            else
                std::fill_n(d + x * n, n, s[x]);
        }
        for (int r = 1; r < n; ++r) std::memcpy(destino.em(p.x0 * n, y * n + r), d, bytes);
    }
    return {p.x0 * n, p.y0 * n, p.x1 * n + n - 1, p.y1 * n + n - 1};
}

// The sharp enlargement of the part: across first, each row of the picture once
// (the rows out go down the picture in order, so two enlarged rows are kept), then
// down, each row out the blend of two of those, or one of them as it is; the
// 16-bit pixels turned into the 32-bit window's on the way in.
Retangulo alvoSuave(const Retangulo& p, const Tabelas& t) {
    Retangulo alvo;
    alcanceDe(t.primeiraColuna, t.ultimaColuna, p.x0, p.x1, alvo.x0, alvo.x1);
    alcanceDe(t.primeiraLinha, t.ultimaLinha, p.y0, p.y1, alvo.y0, alvo.y1);
    return alvo.vazio() ? Retangulo{} : alvo;
}

template <typename Pixel>
Retangulo ampliarSuave(const Destino& destino, BITMAP* origem, const Retangulo& p, Tabelas& t) {
    const Retangulo alvo = alvoSuave(p, t);
    if (alvo.vazio()) return {};
    const Deslocamentos k = deslocamentosPara(destino);
    const int x0 = alvo.x0, n = alvo.x1 - alvo.x0 + 1;
    const int lido0 = t.colunaA[size_t(x0)], lidos = t.colunaB[size_t(alvo.x1)] - lido0 + 1;
    int emA = -1, emB = -1;   // the picture's rows now in linhaA and linhaB
    auto ampliada = [&](int sy, int manter) -> const uint32_t* {
        if (sy == emA) return t.linhaA.data();
        if (sy == emB) return t.linhaB.data();
        const bool usarB = emA == manter;   // never over the row still needed for this row out
        uint32_t* linha = (usarB ? t.linhaB : t.linhaA).data();
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[sy]) + lido0;
        if constexpr (sizeof(Pixel) == 4)
            converterLinha(t.fonte.data() + lido0, s, lidos, k);
        else
            linhaDe16(t.fonte.data() + lido0, s, lidos);
        misturarColunas(linha + x0, t.fonte.data(), t.colunaA.data() + x0, t.colunaB.data() + x0,
                        t.pesoColuna.data() + x0, n);
        (usarB ? emB : emA) = sy;
        return linha;
    };
    for (int y = alvo.y0; y <= alvo.y1; ++y) {
        const PassoSuave& passo = t.linhas[size_t(y)];
        auto* d = reinterpret_cast<Pixel*>(destino.em(x0, y));
        if (y > alvo.y0 && passo.peso == 0 && t.linhas[size_t(y - 1)].peso == 0 && t.linhas[size_t(y - 1)].a == passo.a) {
            std::memcpy(d, destino.em(x0, y - 1), size_t(n) * sizeof(Pixel));   // the row above again
            continue;
        }
        const uint32_t* linha = ampliada(passo.a, -1) + x0;
        if (passo.peso) {
            const uint32_t* b = ampliada(passo.b, passo.a) + x0;
            uint32_t* mistura = sizeof(Pixel) == 4 ? reinterpret_cast<uint32_t*>(d) : t.saida.data();
            misturarLinhas(mistura, linha, b, n, uint32_t(passo.peso));
            if (sizeof(Pixel) == 4) continue;
            linha = mistura;
        }
        if constexpr (sizeof(Pixel) == 4)
            std::memcpy(d, linha, size_t(n) * sizeof(uint32_t));
        else
            linhaPara16(reinterpret_cast<uint16_t*>(d), linha, n);
    }
    return alvo;
}

// The part held inside the picture.
Retangulo dentroDoQuadro(const Retangulo& parte) {
    return {std::max(parte.x0, 0), std::max(parte.y0, 0), std::min(parte.x1, LARGURA_TELA - 1),
            std::min(parte.y1, ALTURA_TELA - 1)};
}

}  // namespace

Destino destinoDe(BITMAP* b) {
    Destino d;
    d.largura = b->w;
    d.altura = b->h;
    d.em32 = bitmap_color_depth(b) == 32;
    d.r32 = unsigned(_rgb_r_shift_32);
    d.g32 = unsigned(_rgb_g_shift_32);
    d.b32 = unsigned(_rgb_b_shift_32);
    d.dados = b->line[0];
    d.passo = b->h > 1 ? long(b->line[1] - b->line[0]) : 0;   // a bitmap's rows are evenly spaced
    return d;
}

Retangulo alvoDaParte(int largura, int altura, const Retangulo& parte) {
    const Retangulo p = dentroDoQuadro(parte);
    if (p.vazio() || largura < 1 || altura < 1) return {};
    const Tabelas& t = tabelasPara(largura, altura);
    const int n = t.fator;
    return n ? Retangulo{p.x0 * n, p.y0 * n, p.x1 * n + n - 1, p.y1 * n + n - 1} : alvoSuave(p, t);
}

Retangulo ampliarParte(const Destino& destino, BITMAP* origem, const Retangulo& parte) {
    const Retangulo p = dentroDoQuadro(parte);
    if (p.vazio() || destino.largura < 1 || destino.altura < 1) return {};
    Tabelas& t = tabelasPara(destino.largura, destino.altura);
    if (t.fator)
        return destino.em32 ? ampliarInteira<uint32_t>(destino, origem, p, t.fator)
                            : ampliarInteira<uint16_t>(destino, origem, p, t.fator);
    return destino.em32 ? ampliarSuave<uint32_t>(destino, origem, p, t) : ampliarSuave<uint16_t>(destino, origem, p, t);
}

Retangulo ampliarParte(BITMAP* destino, BITMAP* origem, const Retangulo& parte) {
    return ampliarParte(destinoDe(destino), origem, parte);
}

void ampliar(BITMAP* destino, BITMAP* origem) { ampliarParte(destino, origem, {0, 0, LARGURA_TELA - 1, ALTURA_TELA - 1}); }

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
