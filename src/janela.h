// The game's window and the one road by which a picture reaches it. The game draws
// every picture at 800 x 600; the window shows it enlarged by a whole scale, or
// the whole desktop shows it as large as its shape allows, pixels kept sharp.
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

// Before allegro_init, which makes the window: its class "kessarin"/"Kessarin"
// and the game's icon.
void prepararJanela();

// Opens the window after allegro_init: its name and class, the mode the options
// ask for (in 32-bit pixels on a 24 or 32-bit desktop, else 16-bit; the game draws
// in 16-bit colour either way), the title, the close button. A window that cannot
// be opened ends the game naming why.
void abrirJanela(const Opcoes& opcoes);

// The geometry in use (scale 1 until abrirJanela, or what a test sets).
const Geometria& geometriaAtual();
void usarGeometria(const Geometria& g);

// Presents the 16-bit 800 x 600 quadro on saida (the screen, 16 or 32-bit) through
// the geometry in use.
// An opaque picture is copied plainly; otherwise its mask-coloured pixels leave
// what the window showed there. comPonteiro: the mouse pointer over the picture.
void apresentar(BITMAP* saida, BITMAP* quadro, bool opaco, bool comPonteiro = false);

// Enlarges origem (800 x 600) into the whole of destino, nearest pixel: each
// pixel of destino shows the pixel of origem under its centre. Not opaco: the
// mask colour of origem leaves destino's pixel. Memory bitmaps of one depth, 16 or
// 32-bit.
void ampliar(BITMAP* destino, BITMAP* origem, bool opaco);

// True when some pixel of the 16-bit bitmap is the mask colour.
bool temMascara(BITMAP* b);

// A point of the window on the 800 x 600 picture, held inside it.
void paraOQuadro(const Geometria& g, int xJanela, int yJanela, int& x, int& y);
// The mouse on the 800 x 600 picture.
int ponteiroX();
int ponteiroY();
