// Checks that every screen fits the way the game moves its heroes, zombies and
// rocks; a screen that breaks a rule stops the generator with the name of its
// source and the fault.
#pragma once
#include <vector>

#include "cenarios_descricao.h"
#include "cenarios_mapa.h"

// The twelve screens, in screen-column order (6 * stage + screen).
void verificarCenarios(const std::vector<Cenario>& telas, const std::vector<Mapa>& mapas);
// The spare screen that the game loads and never shows: only its shape.
void verificarReserva(const Cenario& c, const Mapa& m);
