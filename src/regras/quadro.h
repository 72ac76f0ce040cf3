// The rules of one frame of play, without its pause, its drawing or its
// presentation, and the end tests that follow them: the frame of the run, the
// ghost's game and the look-aheads all play with these.
#pragma once
#include "desfecho.h"

struct BITMAP;
struct Comando;

// The frame count, the screen change, the players and the world. `tela` only
// shows the still moment at the end of the first stage.
void regrasDoQuadro(const Comando& comando, BITMAP* tela);
// Whether the game as it stands is lost, won, or goes on.
Desfecho desfechoDaPartida();
