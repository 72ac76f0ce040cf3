// What the screens wrote, and where: kept only while a check asks for it, so that
// a test can see that every word drawn came from the catalogue and fits its box.
#pragma once
#include <string>
#include <vector>

struct CaixaDoTexto {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // x1 and y1 just past the last pixel
    bool contem(const CaixaDoTexto& c) const { return c.x0 >= x0 && c.y0 >= y0 && c.x1 <= x1 && c.y1 <= y1; }
    bool toca(const CaixaDoTexto& c) const { return c.x0 < x1 && x0 < c.x1 && c.y0 < y1 && y0 < c.y1; }
};

struct TextoAnotado {
    std::string texto;
    CaixaDoTexto onde;     // the pixels the words cover
    CaixaDoTexto limite;   // the box they must stay in (a button, a plate, the screen)
};

// Every routine that draws words for a player calls this with what it drew.
// Nothing is kept unless a check has begun.
void anotarTexto(const std::string& texto, CaixaDoTexto onde, CaixaDoTexto limite);
void comecarAnotacao();
// What was written since comecarAnotacao, and the end of keeping it.
std::vector<TextoAnotado> terminarAnotacao();
