// Scaling and conversion: where the 800 x 600 picture goes in the window or on the
// whole desktop, enlarging it with sharp pixels, and its 16-bit pixels turned into
// a 32-bit window's. Memory bitmaps only: the window itself is janela.h's.
#pragma once

struct BITMAP;
struct Opcoes;

// Where the 800 x 600 picture goes: the size of the window asked of the library,
// and the box of the picture inside it (black around it in fullscreen).
struct Geometria {
    int larguraJanela = 800, alturaJanela = 600;
    int x = 0, y = 0, largura = 800, altura = 600;
    bool telaCheia = false;
    bool operator==(const Geometria& o) const {
        return larguraJanela == o.larguraJanela && alturaJanela == o.alturaJanela && x == o.x && y == o.y &&
               largura == o.largura && altura == o.altura && telaCheia == o.telaCheia;
    }
};

// The room a window leaves on the desktop for a panel and its own frame.
constexpr int FOLGA_HORIZONTAL = 64;
constexpr int FOLGA_VERTICAL = 120;

// The geometry the options ask for on a desktop of that size (0 x 0: unknown,
// then a window at scale 1, or the given scale).
Geometria escolherGeometria(const Opcoes& opcoes, int larguraDesktop, int alturaDesktop);

// Enlarges origem (800 x 600) into the whole of destino, nearest pixel: each
// pixel of destino shows the pixel of origem under its centre. Not opaco: the
// mask colour of origem leaves destino's pixel. Memory bitmaps of one depth, 16 or
// 32-bit.
void ampliar(BITMAP* destino, BITMAP* origem, bool opaco);

// True when some pixel of the 16-bit bitmap is the mask colour.
bool temMascara(BITMAP* b);

// The 16-bit picture (800 x 600) in the 32-bit pixels of destino, of the same size.
// Not opaco: the mask colour of origem leaves destino's pixel.
void converter(BITMAP* destino, BITMAP* origem, bool opaco);

// A point of the window on the 800 x 600 picture, held inside it.
void paraOQuadro(const Geometria& g, int xJanela, int yJanela, int& x, int& y);
