// Player control: each player's command turned into the hero's actions.
#pragma once
#include "entrada.h"
class Heroi;

// Repaints the back buffer, serves the shared keys and both heroes, moves and
// draws the world objects, then the contacts.
void movePlayers(const Comando& comando);
// One hero for one frame. zeraPassoParado: the walk cycle starts again after
// standing still (player one).
void controlarHeroi(Heroi& heroi, const ComandoJogador& comando, bool zeraPassoParado);
