// The heads-up display, drawn over everything else.
#pragma once
#include <string>
#include <vector>

#include "controles.h"

struct BITMAP;

void imprime_vidas();
void imprime_level();
void imprime_life_zuu();
// The running time `tempo` in the bottom right corner and, when `parcial` is not
// empty, beside it a screen's split: green when ahead (sinal < 0), red when behind.
void desenharCronometro(BITMAP* destino, const std::string& tempo, const std::string& parcial, int sinal);

// The assists in force ("SPEED 50%", "INFINITE LIVES"): the game's own, or the
// replay's, which are the recording's whatever speed it is watched at.
extern int velocidadeDasAjudas;   // the speed of the game's rules, per cent
std::vector<std::string> ajudasEmJogo();
// A small mark in the bottom left corner naming them, while any is on.
void imprime_ajudas();
// What the game writes under "Press P to resume": the pause buttons of the pads
// plugged in (`botoes`, each once), then the assists.
std::vector<std::string> linhasDaPausa(const std::vector<int>& botoes, const std::vector<std::string>& ajudas);
// The pause buttons of the pads in use now, each once.
std::vector<int> botoesDePausa(const Controles& controles);
// The pause's title and hint (placas.h), then those lines, on the pause picture
// laid over `destino`.
void escreverNaPausa(BITMAP* destino);
