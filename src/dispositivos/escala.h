// Scaling and conversion: where the 800 x 600 picture goes in the window or on the
// whole desktop, enlarging it with sharp pixels (whole multiples block for block,
// sizes between them "sharp bilinear"), its 16-bit pixels turned into a 32-bit
// window's in the same pass. Into any bitmap of 16 or 32-bit pixels: the window
// itself is janela.h's.
#pragma once

struct BITMAP;
struct Opcoes;

// Where the 800 x 600 picture goes: the size of the window, and the box of the
// picture inside it, 4:3, centred on black.
struct Geometria {
    int larguraJanela = 800, alturaJanela = 600;
    int x = 0, y = 0, largura = 800, altura = 600;
    bool telaCheia = false;
    bool reduzida = false;   // the scale asked for was larger than the desktop: fitted instead
    bool operator==(const Geometria& o) const {
        return larguraJanela == o.larguraJanela && alturaJanela == o.alturaJanela && x == o.x && y == o.y &&
               largura == o.largura && altura == o.altura && telaCheia == o.telaCheia && reduzida == o.reduzida;
    }
};

// The room a window leaves on a desktop whose work area is unknown, for panels
// and its own frame; and on a known work area, for the frame alone.
constexpr int FOLGA_HORIZONTAL = 64;
constexpr int FOLGA_VERTICAL = 120;
constexpr int MOLDURA_HORIZONTAL = 16;
constexpr int MOLDURA_VERTICAL = 48;

// The geometry the options ask for on a desktop of that size (0 x 0: unknown,
// then a window at scale 1, or the given scale) with that work area (0 x 0: not
// told, then the desktop less room for panels). A window is the largest 4:3
// picture the room takes (never less than 800 x 600), or with --integer the
// largest whole multiple; a scale that the desktop cannot hold is fitted so.
Geometria escolherGeometria(const Opcoes& opcoes, int larguraDesktop, int alturaDesktop, int larguraTrabalho = 0,
                            int alturaTrabalho = 0);

// The picture's box in a window of that size: the largest 4:3 box, or with
// somenteInteira the largest whole multiple that fits (the fit when none does),
// centred.
Geometria geometriaDaJanela(int larguraJanela, int alturaJanela, bool somenteInteira, bool telaCheia = false);

// A rectangle of pixels, first and last column and row (x1 < x0: none).
struct Retangulo {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool vazio() const { return x1 < x0 || y1 < y0; }
    int largura() const { return x1 - x0 + 1; }
    int altura() const { return y1 - y0 + 1; }
};

// Where an enlargement is written: a box of largura x altura pixels, 16-bit or
// 32-bit (with its components in the places given), of which the rectangle from
// column x0 and row y0 on lies at dados, passo bytes from one row to the next. A
// bitmap is the whole box; the window's own image holds one rectangle of the box
// at a time, each packed after the one before.
struct Destino {
    int largura = 0, altura = 0;
    bool em32 = false;
    unsigned r32 = 16, g32 = 8, b32 = 0;   // the bit where each component of a 32-bit pixel begins
    unsigned char* dados = nullptr;
    long passo = 0;
    int x0 = 0, y0 = 0;
    unsigned char* em(int x, int y) const { return dados + (y - y0) * passo + long(x - x0) * (em32 ? 4 : 2); }
};
// The whole of a 16 or 32-bit bitmap, in the library's pixels.
Destino destinoDe(BITMAP* b);

// Enlarges the 16-bit picture origem (800 x 600) into the whole of destino (16 or
// 32-bit, any size), its pixels turned into destino's on the way: at a whole
// multiple each pixel becomes a block; between multiples, "sharp bilinear": the
// picture enlarged by the whole factor below, block for block, then smoothed on the
// last step only, so every column and row of the picture is as wide as the next
// within a fraction of a pixel and only their edges are blended. The 32-bit pixels
// take the library's own colour scale (each component's bits repeated into its low
// bits, as its getr16 and makecol32 do).
void ampliar(BITMAP* destino, BITMAP* origem);
// The same for a part of origem alone: writes every pixel of destino that shows
// some pixel of the part (from origem, so one beside the part that blends it takes
// its neighbour as origem holds it), and returns destino's rectangle written.
Retangulo ampliarParte(BITMAP* destino, BITMAP* origem, const Retangulo& parte);
Retangulo ampliarParte(const Destino& destino, BITMAP* origem, const Retangulo& parte);
// The rectangle of a box of largura x altura that ampliarParte writes for the part.
Retangulo alvoDaParte(int largura, int altura, const Retangulo& parte);

// One output column (or row) of the sharp enlargement: the blend of picture
// columns a and b, b weighing peso/256.
struct PassoSuave {
    int a = 0, b = 0, peso = 0;
};
// The steps of an enlargement of origem pixels into destino.
void passosSuaves(int destino, int origem, PassoSuave* passos);

// True when some pixel of the 16-bit bitmap is the mask colour.
bool temMascara(BITMAP* b);

// A point of the window on the 800 x 600 picture, held inside it.
void paraOQuadro(const Geometria& g, int xJanela, int yJanela, int& x, int& y);
