// The heads-up display, drawn over everything else.
#pragma once
#include <string>

struct BITMAP;

void imprime_vidas();
void imprime_level();
void imprime_life_zuu();
// The running time `tempo` in the bottom right corner and, when `parcial` is not
// empty, beside it a screen's split: green when ahead (sinal < 0), red when behind.
void desenharCronometro(BITMAP* destino, const std::string& tempo, const std::string& parcial, int sinal);
