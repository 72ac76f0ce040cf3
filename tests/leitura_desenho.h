// Reading back what the hero routines drew: every bank slot holds a picture of its
// own colour with a white marker column on its left edge (ambiente.h), so the
// pixels of the back buffer tell which slot was drawn with its top-left corner at
// a point, and whether it was mirrored (the marker then stands on the right edge).
#pragma once
#include <ostream>

#include "ambiente.h"

// A picture found at a point: its slot in the bank row, and its mirroring.
struct Desenho {
    int slot = -1;   // -1: no picture of the row has its corner there
    bool espelhado = false;
    bool operator==(const Desenho& o) const { return slot == o.slot && (slot < 0 || espelhado == o.espelhado); }
};
inline void PrintTo(const Desenho& d, std::ostream* os) {
    if (d.slot < 0)
        *os << "nothing";
    else
        *os << "slot " << d.slot << (d.espelhado ? " mirrored" : " facing right");
}
constexpr Desenho NADA{};

// Which picture of bank row `linha` has its top-left corner at (x, y) in the back
// buffer. The row read is y, or the top row of the buffer when y is above it.
inline Desenho lerDesenho(int linha, int x, int y) {
    const int r = y < 0 ? 0 : y;
    for (int slot = 0; slot < 15; ++slot) {
        BITMAP* f = Controle.images[linha][slot];
        if (!f || r >= y + f->h) continue;
        const int cor = corDeTeste(linha, slot), d = x + f->w - 1;
        auto p = [&](int px) { return getpixel(buffer, px, r); };
        if (p(x) == COR_MARCA && p(x + 1) == cor && p(d) == cor && p(d + 1) != cor) return {slot, false};
        if (p(x) == cor && p(x - 1) != cor && p(d - 1) == cor && p(d) == COR_MARCA) return {slot, true};
    }
    return NADA;
}

// How many pixels of the back buffer hold the colour of bank slot (linha, slot):
// 0 when that picture was not drawn at all.
inline int pixelsDaFigura(int linha, int slot) {
    const int cor = corDeTeste(linha, slot);
    int n = 0;
    for (int y = 0; y < buffer->h; ++y)
        for (int x = 0; x < buffer->w; ++x) n += getpixel(buffer, x, y) == cor;
    return n;
}

// The pixels a whole, uncovered copy of that picture leaves (all but its marker).
inline int pixelsDeUmaFigura(int linha, int slot) {
    BITMAP* f = Controle.images[linha][slot];
    return (f->w - 1) * f->h;
}
