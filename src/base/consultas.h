// The two movement queries over a collision map, written once over any way of
// reading a cell (the game's in-memory maps; a reference that reads the file).
#pragma once
#include "manifesto.h"   // the cell values

inline bool celulaApoia(int celula) { return celula == PAREDE || celula == PISO || celula == PISO_2; }

// The top y at which the box (x, y, w, h), moved straight down, first stands on
// support. Only the two bottom corners are probed: support under either holds the
// box, and the shallower landing wins. The search ends because rows below the map
// read as floor.
template <class LerCelula>
int quedaAteApoio(const LerCelula& celula, int widthChar, int heightChar, int x, int y) {
    int chao1 = y;
    while (!celulaApoia(celula(x, chao1 + heightChar + 1))) ++chao1;
    int chao2 = y;
    while (!celulaApoia(celula(x + widthChar, chao2 + heightChar + 1))) ++chao2;
    return chao1 < chao2 ? chao1 : chao2;
}

// The new left x after moving the box up to `passo` pixels sideways. The top and
// the bottom row advance independently towards the first wall cell ahead of the
// leading edge, and the box takes the shorter advance. Rows in between are not
// probed; floor cells never stop a sideways move.
template <class LerCelula>
int passoAteParede(const LerCelula& celula, int widthChar, int heightChar, int x, int y, bool faceRight, int passo) {
    if (faceRight) {
        int topo = x + widthChar, base = x + widthChar;
        for (int i = 0; i < passo && celula(topo + 1, y) != PAREDE; ++i) ++topo;
        for (int i = 0; i < passo && celula(base + 1, y + heightChar) != PAREDE; ++i) ++base;
        return (topo < base ? topo : base) - widthChar;
    }
    int topo = x, base = x;
    for (int i = 0; i < passo && celula(topo - 1, y) != PAREDE; ++i) --topo;
    for (int i = 0; i < passo && celula(base - 1, y + heightChar) != PAREDE; ++i) --base;
    return topo > base ? topo : base;
}

// Whether the boxes (ax, ay, aw, ah) and (bx, by, bw, bh) meet. A box covers both
// its edges, so boxes that only touch meet.
constexpr bool caixasSeTocam(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return !(ax + aw < bx || ax > bx + bw || ay > by + bh || ay + ah < by);
}
