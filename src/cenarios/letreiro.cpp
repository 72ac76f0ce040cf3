/*
 * Paints display lettering and plates: letreiro colours a white mask and rims it, placa draws a
 * plate, and placaAumentada enlarges a finished plate without scaling it. They share no state.
 * letreiro reads only the mask and paints a new picture, so pixels it has just painted cannot be
 * taken for letters.
 */
#include "letreiro.h"

#include <algorithm>

namespace cenarios {

Imagem letreiro(const Imagem& marca, Cor cima, Cor baixo) {
    auto letra = [&](int x, int y) { return marca.pixel(x, y) == Cor{255, 255, 255}; };
    int topo = marca.altura(), fundo = 0;   // the rows the letters really use, for the gradient
    for (int y = 0; y < marca.altura(); ++y)
        for (int x = 0; x < marca.largura(); ++x)
            if (letra(x, y)) {
                topo = std::min(topo, y);
                fundo = std::max(fundo, y);
            }
    Imagem r(marca.largura(), marca.altura());
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) {
            if (letra(x, y)) {
                // The divisor is at least 1 because letters one row high have fundo equal to topo.
                r.ponto(x, y, misturar(cima, baixo, double(y - topo) / std::max(1, fundo - topo)));
                continue;
            }
            bool junto = false, sombra = letra(x - 1, y - 1);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) junto = junto || letra(x + dx, y + dy);
            if (junto || sombra) r.ponto(x, y, TINTA_ESCURA);
        }
    return r;
}

void placa(Imagem& img, int x0, int y0, int x1, int y1, Cor borda) {
    // Two overlapping rectangles, one narrower and one shorter, leave the four corner pixels
    // unpainted, which rounds the plate.
    img.retangulo(x0 + 1, y0, x1 - 1, y1, TINTA_ESCURA);
    img.retangulo(x0, y0 + 1, x1, y1 - 1, TINTA_ESCURA);
    img.retangulo(x0 + 2, y0 + 1, x1 - 2, y1 - 1, borda);
    img.retangulo(x0 + 1, y0 + 2, x1 - 1, y1 - 2, borda);
    img.retangulo(x0 + 2, y0 + 2, x1 - 2, y1 - 2, COR_DA_PLACA);
    img.linha(x0 + 3, y1 - 2, x1 - 2, y1 - 2, misturar(COR_DA_PLACA, TINTA_ESCURA, 0.6));
}

Imagem placaAumentada(const Imagem& p, int largura, int altura) {
    largura = std::max(largura, p.largura());
    altura = std::max(altura, p.altura());
    // A place of the new plate from the old: its own near the first edge, the
    // middle one over the added stretch, shifted near the far edge.
    auto origem = [](int v, int meio, int mais) { return v <= meio ? v : std::max(meio, v - mais); };
    // Places up to the middle are unchanged: from width 10 to 14, columns 0 to 5 stay, 6 to 9
    // repeat column 5, and 10 to 13 take 6 to 9.
    const int mx = p.largura() / 2, my = p.altura() / 2;
    Imagem r(largura, altura);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x)
            r.ponto(x, y, p.pixel(origem(x, mx, largura - p.largura()), origem(y, my, altura - p.altura())));
    return r;
}

}  // namespace cenarios
