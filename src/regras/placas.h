// The words of play's pictures, written by the game in the player's language on
// the bare pictures the generator paints: the pause's title and hint, the
// game-over picture's title and line, and the stage labels. They are written in
// the display's lettering (cenarios/letreiro.h) at the scales and colours the
// generator used to paint them with, so that the English comes out as those
// pictures were, pixel for pixel; a plate grows for longer words, and words
// wider than the screen take a smaller scale.
#pragma once
#include <string>

struct BITMAP;

// "Press P to resume", with the pause key's name as the player reads it.
std::string dicaDaPausa();
// The pause's title and hint on destino, over the bare pause picture laid on it:
// the plate is drawn again, wider, when the words need more room.
void escreverTituloDaPausa(BITMAP* destino);
// The game-over picture's title and line on destino, over the bare picture.
void escreverNoFimDeJogo(BITMAP* destino);
// Stage n's label (0, 1, or 2 for the final stage) on its bare plate, made again
// only when the plate or the language changes; null without a plate. Its words
// are noted as the label is to be drawn, with its top-left at (x, y).
BITMAP* rotuloDoEstagio(int estagio, BITMAP* placa, int x, int y);
