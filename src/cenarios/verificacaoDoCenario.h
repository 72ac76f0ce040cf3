// Checks that every screen fits the way the game moves its heroes, zombies and
// rocks; a screen that breaks a rule throws Falha with the name of its source
// and the fault (no line: a rule is about the whole screen).
#pragma once
#include <vector>

#include "descricao.h"
#include "mapaDoCenario.h"

namespace cenarios {

// One screen of the game at screen column j (6 * stage + screen, 0 to 11), with
// its map; proxima is the next screen of the same stage, nullptr after the last
// (its way in must not lie above this one's way out).
void verificarTela(const Cenario& c, const Mapa& m, int j, const Cenario* proxima);
// The twelve screens, in screen-column order.
void verificarCenarios(const std::vector<Cenario>& telas, const std::vector<Mapa>& mapas);
// The spare screen that the game loads and never shows: only its shape.
void verificarReserva(const Cenario& c, const Mapa& m);

}  // namespace cenarios
