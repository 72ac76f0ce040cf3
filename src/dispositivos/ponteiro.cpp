/*
 * Asks X where the pointer is within the window, passes that place to the library with
 * position_mouse, then clears the pending warp, which has to come after that call.
 */
#include "ponteiro.h"

#include <allegro.h>

#include <xalleg.h>
#include <allegro/platform/aintunix.h>

#include "janela.h"
#include "manifesto.h"

void tomarPonteiro() {
    const Geometria& g = geometriaAtual();
    // The fallback is the picture's point (399, 299) taken to window pixels: with g.x 0 and a
    // width of 1600, x is 798.
    int x = g.x + 399 * g.largura / LARGURA_TELA, y = g.y + 299 * g.altura / ALTURA_TELA;
    if (_xwin.display && _xwin.window) {
        Window raiz = 0, filha = 0;
        int xRaiz = 0, yRaiz = 0, xJanela = 0, yJanela = 0;
        unsigned int botoes = 0;
        XLOCK();
        const bool nestaTela = XQueryPointer(_xwin.display, _xwin.window, &raiz, &filha, &xRaiz, &yRaiz, &xJanela,
                                             &yJanela, &botoes);
        XUNLOCK();
        // XQueryPointer answers false when the pointer is on another screen; on this one, a
        // pointer outside the window gives coordinates below zero or past its size.
        if (nestaTela && xJanela >= 0 && yJanela >= 0 && xJanela < g.larguraJanela && yJanela < g.alturaJanela) {
            x = xJanela;
            y = yJanela;
        }
    }
    position_mouse(x, y);
    // The library's move of the player's pointer to (x, y), still to come: called off.
    XLOCK();
    _xwin.mouse_warped = 0;
    XUNLOCK();
}
