// The verdict the editor shows on a screen: the rules of the screen language,
// then the level checker with the game's own movement code (both heroes cross it
// and touch its sphere, the zombies keep to flat ground), each fault with its box
// on the picture and one line, and the routes the checker found.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "descricao.h"
#include "mapaDoCenario.h"

struct FaltaNaTela {
    int x = 0, y = 0, largura = 0, altura = 0;   // where to box it; 0 wide: the whole screen
    std::string texto;
};

struct VereditoNoEditor {
    std::vector<FaltaNaTela> faltas;
    std::vector<std::array<int, 2>> trilhas[2];   // each hero type's route, a point a frame
};

// The screen at column `coluna`, whose map is `mapa`; `estagio` holds the screens
// of its stage up to it (null for one that does not read), `proxima` the one after
// it on the stage. `carregar` puts the stage's screen at a column into the game's
// tables, if they do not hold it yet ("" or the fault in one line): they are left
// as the stage's descriptions say.
using CarregarNoJogo = std::function<std::string(int coluna)>;
VereditoNoEditor julgarTela(const std::vector<const cenarios::Cenario*>& estagio, const cenarios::Mapa& mapa,
                            const cenarios::Cenario* proxima, int coluna, const CarregarNoJogo& carregar);
