// --timer (or a ghost): the running time of play in the bottom right corner of the
// frame, and beside it, for two seconds after each new screen, the time on the
// screen left against the ghost's there when one is raced, else the best run's.
#pragma once
#include "tempos.h"

struct BITMAP;

// Play begins: the splits to compare with (all 0 when there are none), and
// whether they are the ghost's.
void comecarParciais(const Parciais& contra, bool doFantasma);
bool mostraParciais();
const Parciais& parciaisDeComparacao();
bool comparaComFantasma();
// The frame's timer and split, drawn on `destino` when they are shown.
void desenharParciais(BITMAP* destino);
