// The game's own image of the window in the X server: every picture reaches the
// window through it, enlarged straight into the server's pixels a few rows at a
// time, in a segment of memory shared with the server where it offers one (else
// sent over the connection). It is made for the width of the picture's box in
// the window, anew whenever the window takes another size, and holds only a part
// of the window: the server keeps what the window shows.
#pragma once
#include <X11/Xlib.h>

#include "escala.h"   // Geometria, Retangulo

struct BITMAP;

// The desktop's pixels as the game writes them itself: 32-bit ones with 8-bit
// components (where each begins), or 16-bit ones laid out as the game's pictures
// (5-6-5); bytes 0 for any other kind.
struct FormatoDoX {
    int bytes = 0;
    unsigned r32 = 16, g32 = 8, b32 = 0;
};
FormatoDoX formatoDoX(Display* d);

// Makes the image for the picture's box of g on the window janela of d (a
// drawable of the default visual), or keeps the one made for a box as wide and
// as tall. False when none can be made. Called with the library's X lock held, as
// are the calls below.
bool prepararImagemDaJanela(Display* d, Window janela, const FormatoDoX& formato, const Geometria& g);
// Lets the image go (before the display closes).
void soltarImagemDaJanela();
bool imagemDaJanelaPronta();

// Enlarges the part of the 800 x 600 picture quadro for the box of the geometry
// the image was made for and has it put on the window; what does not fit in the
// image waits for concluirEnvio, which is done first when the image is full.
void enviarParte(BITMAP* quadro, const Retangulo& parte);
// Puts on the window what waits and returns once the server has taken it all.
void concluirEnvio();
// Black over an area of the window (window pixels).
void pintarDePreto(const Retangulo& area);
// Black over the window's area outside the picture's box, within the area
// (window pixels); the box itself is left alone.
void pintarMolduras(const Retangulo& area);
