// Checks that every screen fits the way the game moves its heroes, zombies and
// rocks; a screen that breaks a rule throws Falha with the name of its source
// and the fault (no line: a rule is about the whole screen).
#pragma once
#include <vector>

#include "descricao.h"
#include "mapaDoCenario.h"

namespace cenarios {

// A zombie walks 63 steps of 2 pixels right and 65 left, so each cycle ends 4
// pixels left of where it began, and it comes onto a screen in any phase of its
// cycle. In the first cycle it sweeps 130 left to 126 right of its start; in the
// three minutes (8000 frames) that a screen must hold it, 376 left. The level
// checker plays every phase with the game's own step and proves the same span.
constexpr int PRIMEIRA_VOLTA_ESQ = 130;
constexpr int PATRULHA_ESQ = 376, PATRULHA_DIR = 126;
// The columns a zombie placed at x covers in those three minutes, its width
// included: de..ate, both ends.
struct Varredura {
    int de, ate;
};
constexpr Varredura varreduraDoZumbi(int x) { return {x - PATRULHA_ESQ, x + PATRULHA_DIR + LARGURA_ZUMBI}; }

// One screen of the game at screen column j (6 * stage + screen, 0 to 11), with
// its map; proxima is the next screen of the same stage, nullptr after the last
// (its way in must not lie above this one's way out).
void verificarTela(const Cenario& c, const Mapa& m, int j, const Cenario* proxima);
// The twelve screens, in screen-column order.
void verificarCenarios(const std::vector<Cenario>& telas, const std::vector<Mapa>& mapas);
// The spare screen that the game loads and never shows: only its shape.
void verificarReserva(const Cenario& c, const Mapa& m);

}  // namespace cenarios
