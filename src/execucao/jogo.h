// The run: from the command line through the opening, the menu, play and the
// ending; the game loop, one frame of play, the pause and the end of a game.
#pragma once
#include "desfecho.h"
#include "entrada.h"

struct BITMAP;
class Zorvath;

extern Zorvath Encerramento;   // the ending (Encerramento.h)

// A whole run from the command line: opening, menu, play, ending; returns the
// exit status.
int executarKessarin(int argc, char** argv);

// One frame of play for one command, presented on `tela` (the screen, or a bitmap
// standing in for it). The loop and the tests both call it. It never shows the
// game-over picture or the ending: the shell does that when told so.
Desfecho quadroDeJogo(BITMAP* tela, const Comando& comando, DesenhoDoQuadro desenho = DesenhoDoQuadro::Completo);
// The pause: a new press of P stops the world until the next new press.
void verificarPausa(BITMAP* tela, const Comando& comando);
// What the shell does after a frame that ended the game: the game-over picture for
// four seconds, or the ending.
void concluirPartida(BITMAP* tela, Desfecho desfecho);
// Frames until ESC, the end of the game, or the end of the commands; they come from
// the devices unless a source is given. Returns how the game was left.
Desfecho executarLacoDeJogo(BITMAP* tela, const FonteDeComandos& fonte = nullptr, const AoFimDaPartida& aoFim = nullptr);
