/*
 * Builds a Camada from a text: Letras measures the words, an image is sized with room for the
 * border and accent rows, the letters are written and the outline comes last. The layer's x and y
 * step back by that border, so the caller's position remains that of the letters. exQueCabe can
 * choose the letter width beforehand, and brilharCamada lights a finished layer.
 */
#include "rotulos.h"

#include <algorithm>
#include <cmath>

namespace cenarios {

// The outline counts on both sides, the shadow on one: ey 6 gives 4 + 2 * 2 = 8.
int margemDoTitulo(int ey) { return ey / 2 + 1 + 2 * std::max(1, ey / 3); }

Camada camadaDoTitulo(const Letras& l, const std::string& texto, int x, int y, int ex, int ey, Cor tinta) {
    const int contorno = std::max(1, ey / 3), sombra = ey / 2 + 1;
    const int acima = l.acimaDe(texto, ey), abaixo = l.abaixoDe(texto, ey);
    Camada c{Imagem(l.largura(texto, ex) + margemDoTitulo(ey), Letras::altura(ey) + margemDoTitulo(ey) + acima + abaixo),
             x - contorno, y - contorno - acima, acima, abaixo};
    // Written before the gold, which must cover it where they overlap.
    l.escrever(c.imagem, texto, contorno + sombra, acima + contorno + sombra, SOMBRA_DO_TITULO, SOMBRA_DO_TITULO, ex, ey);
    l.escrever(c.imagem, texto, contorno, acima + contorno, OURO_DO_TITULO, FIM_DO_TITULO, ex, ey);
    contornar(c.imagem, tinta, contorno);
    return c;
}

Camada camadaDoRotulo(const Letras& l, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey,
                      Cor tinta) {
    const int acima = l.acimaDe(texto, ey), abaixo = l.abaixoDe(texto, ey);
    Camada c{Imagem(l.largura(texto, ex) + 2, Letras::altura(ey) + 2 + acima + abaixo), x - 1, y - 1 - acima, acima, abaixo};
    l.escrever(c.imagem, texto, 1, acima + 1, topo, base, ex, ey);
    contornar(c.imagem, tinta, 1);
    return c;
}

void brilharCamada(Camada& c, int cx, int cy, int raio, Cor cor, double forca) {
    for (int j = 0; j < c.imagem.altura(); ++j)
        for (int i = 0; i < c.imagem.largura(); ++i) {
            const Cor antes = c.imagem.pixel(i, j);
            // A blended magenta would no longer match the mask.
            if (antes == MAGENTA) continue;
            const double nx = double(c.x + i - cx) / raio, ny = double(c.y + j - cy) / raio;
            const double d = std::sqrt(nx * nx + ny * ny);
            if (d < 1.0) c.imagem.ponto(i, j, misturar(antes, cor, (1.0 - d) * (1.0 - d) * forca));
        }
}

// A text still too wide at 1 is returned at 1, so it can overflow.
int exQueCabe(const Letras& l, const std::string& texto, int ex, int largura, int alem) {
    while (ex > 1 && l.largura(texto, ex) + alem > largura) --ex;
    return ex;
}

}  // namespace cenarios
