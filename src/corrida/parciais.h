// --timer (or a ghost): the running time of play in the bottom right corner of the
// frame, and beside it, for two seconds after each new screen, the time on the
// screen left against the best run's.
#pragma once
#include "tempos.h"

struct BITMAP;

// Play begins: the best run's splits to compare with (all 0 when there is none).
void comecarParciais(const Parciais& doRecorde);
bool mostraParciais();
// The frame's timer and split, drawn on `destino` when they are shown.
void desenharParciais(BITMAP* destino);
