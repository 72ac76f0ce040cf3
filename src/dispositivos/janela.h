// The game's window and the one road by which a picture reaches it. The game draws
// every picture at 800 x 600; the window shows it enlarged by a whole scale, or
// the whole desktop shows it as large as its shape allows, pixels kept sharp.
#pragma once
#include "escala.h"   // the geometry of the picture in the window

struct BITMAP;
struct Opcoes;

// Before allegro_init, which makes the window: its class "kessarin"/"Kessarin".
// (Its icon is given when it is opened.)
void prepararJanela();

// Opens the window after allegro_init: its name and class, the mode the options
// ask for (in 32-bit pixels on a 24 or 32-bit desktop, else 16-bit; the game draws
// in 16-bit colour either way), the title, the close button. A desktop of fewer
// than 15 bits of colour, or a window that cannot be opened, ends the game naming
// why.
void abrirJanela(const Opcoes& opcoes);

// Before the library closes the window at the end: its going is the game's own.
void fecharJanela();

// The geometry in use (scale 1 until abrirJanela, or what a test sets).
const Geometria& geometriaAtual();
void usarGeometria(const Geometria& g);

// Presents the 16-bit 800 x 600 quadro on saida (the screen, 16 or 32-bit) through
// the geometry in use.
// An opaque picture is copied plainly; otherwise its mask-coloured pixels leave
// what the window showed there. comPonteiro: the mouse pointer over the picture.
void apresentar(BITMAP* saida, BITMAP* quadro, bool opaco, bool comPonteiro = false);

// Lets go of what the window keeps for pictures with the pointer (the menus):
// the last picture under it and the two together. Play draws no pointer.
void soltarQuadrosDoMenu();

// The pointer's range: as far as the window may reach (the library's screen is
// only as large as the library's window was opened).
void ajustarAlcanceDoPonteiro();

// The mouse on the 800 x 600 picture.
int ponteiroX();
int ponteiroY();
