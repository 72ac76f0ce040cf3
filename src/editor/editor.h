// The stage editor as the run opens it: from --edit [PACK] or from the title menu.
#pragma once
#include <string>

#include "ensaio.h"    // QuadroDoJogo
#include "pacotes.h"

struct BITMAP;

// The pack --edit names, found or made before the window opens: an installed
// pack, a pack's folder (a name with a '/'), or a new pack under a name not yet
// installed (a copy of the official stages). "" and the pack, or one line.
std::string prepararPacoteEditado(const std::string& pedido, Pacote& pacote);

// The editor on `pacote` until the player leaves it; with no pack (its folder
// empty) the player first chooses one or makes one. The game's pictures must be
// loaded (Setup): test play shows the heroes and the zombies with them. `quadro`
// is the game's frame, for test play. With `detalhado`, how soon a change was
// shown goes to standard error.
void executarEditor(BITMAP*& saida, const Pacote& pacote, QuadroDoJogo quadro, bool detalhado);
