/*
 * Writes a text twice, first dark and a pixel down and right, then in its own colour, so that the
 * words lie over their shadow.
 */
#include "sombreado.h"

#include <allegro.h>

void escreverSombreado(BITMAP* b, const std::string& texto, int x, int y, int cor, CaixaDoTexto caixa,
                       Alinhamento alinhamento) {
    if (!b) return;
    // An inverted box counts as empty too.
    if (caixa.x1 <= caixa.x0 || caixa.y1 <= caixa.y0) caixa = {0, 0, b->w, b->h};
    const CaixaDoTexto sombra{caixa.x0 + 1, caixa.y0 + 1, caixa.x1 + 1, caixa.y1 + 1};
    escreverTexto(b, texto, x + 1, y + 1, makecol(10, 6, 16), -1, alinhamento, sombra);
    escreverTexto(b, texto, x, y, cor, -1, alinhamento, caixa);
}

CaixaDoTexto caixaDaLinha(int x0, int x1, int y) { return {x0, y, x1, y + text_height(font)}; }
