// The heads-up display, drawn over everything else.
#pragma once

void imprime_vidas();
void imprime_level();
void imprime_life_zuu();
