// The start-up of a run: the options, the library, the window and the sound, the
// world and the pictures and sounds of play, the heroes of the mode chosen.
#pragma once
#include <functional>
#include <string>

#include "formatos.h"   // TabelaInimigos
#include "opcoes.h"

struct BITMAP;

// Starts the library, the window, the input and the sound, and reads the world;
// primeiraFigura, when given, is shown as soon as the window and the keys are
// there, before all the rest.
void init(const std::function<void()>& primeiraFigura = {});
void deinit();
// The pictures of play; shows the first frame on `tela` and starts the frame clock.
void Setup(BITMAP* tela);
// Lets go of what Setup loaded, so that it can load them again: the stage editor
// opened from the title menu loads them for its test play before play does.
void liberarFigurasDaPartida();
// The collision maps and the placement of the zombies, read from the data folder
// into Controle: the world that play needs, for the game, its tools and tests.
// Returns "" or one line naming the file and the fault.
std::string carregarMundo();
// The tunes and samples of play.
void carregarSonsDaPartida();
// Fills the zombie tables of Controle from the placement file's records.
void aplicarPosicionamento(const TabelaInimigos& posicionamento);
