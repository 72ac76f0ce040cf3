// The content generator's modules: each writes the files of one area of the game.
// Only the generator's main calls them; the output helpers are in saida.h.
#pragma once
#include "saida.h"

// The modules, one per area of content.
void gerarCenarios(const Pastas& p);      // backgrounds, collision maps, zombie placement
void gerarSprites(const Pastas& p);       // heroes, enemies, sphere, heads-up display pictures
void gerarApresentacao(const Pastas& p);  // menu, opening and ending pictures
void gerarSons(const Pastas& p);          // samples and tunes
void gerarIcones(const Pastas& p);         // the desktop icons (outside the data folder)
void gerarIconeDaJanela(const Pastas& p, const std::string& arquivo);   // the window's icons, in C++ source
