// Zorvath, the great dragon: a coiled body across the sky and a head in profile
// facing left. Drawn the same in the opening legend and in the ending.
#pragma once
#include "apresentacao_arte.h"

// Draws the dragon at a scale, its head's eye near (ox, oy) and the coil laid out
// to the right of and below it; olhosAbertos false gives the blink frame.
void desenharDragao(Imagem& img, double escala, int ox, int oy, bool olhosAbertos);
// Where the eye is drawn, so that a check can tell the two frames apart there.
Retangulo olhoDragao(double escala, int ox, int oy);
