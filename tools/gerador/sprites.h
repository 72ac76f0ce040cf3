// The characters' pictures, shared with the menu and opening pictures so that the
// heroes and monsters look the same everywhere.
#pragma once
#include <string>

#include "rgb.h"

// The folder of the art sources (content/sprites): given before any portrait is drawn.
void lerArteDe(const std::string& pastaSprites);

// The standing picture of hero type 0 or 1, facing right, magenta background.
Imagem retratoHeroi(int tipo);
// A zombie, the ghost boss and sphere number n (0..6), as drawn in play.
Imagem retratoZumbi();
Imagem retratoFantasma();
Imagem retratoEsfera(int n);
