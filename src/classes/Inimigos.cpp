#include "Inimigos.h"

Inimigos::Inimigos(int t, int X, int Y, int w, int h, int p, bool f, int novoi, int Health, int novoyQueda,
                   int novoiParabola) {
    i = novoi;
    health = Health;
    morto = true;
    x = X;
    y = Y;
    width = w;
    passo = p;
    height = h;
    faceRight = f;
    tipo = t;
    iParabola = novoiParabola;
    yQueda = novoyQueda;
}

// A zombie walks right for 63 steps and left for 65, so each cycle of 128 frames
// ends two steps left of where it began. The boss does the same three times as long.
// The patrol looks at neither the map nor the screen edges.
void Inimigos::MoveOnX() {
    const int escala = tipo == TIPO_CHEFE ? 3 : 1;
    if (i < 63 * escala) {
        x += passo;
        faceRight = true;
    } else {
        x -= passo;
        faceRight = false;
        if (i >= 127 * escala) i = -1;
    }
    ++i;
}

// A rock falls from the top of the screen, floor(k*k/8) pixels after k steps, rests
// one frame on the ground and starts again from the top, for ever. A hit only sets
// it dead, which restarts the fall.
void Inimigos::MoveOnY() {
    if (morto) {
        iParabola = 41;
        morto = false;
    }
    const long long k = iParabola - 41;
    const long long queda = k * k / 8;
    if (yQueda < queda) {
        iParabola = 41;
        y = yQueda;
    } else {
        y = int(queda);
    }
    ++iParabola;
}
