// What the run does with stage packs: plays the one of --pack, shares one with
// --export-pack and --import-pack, and plays the one chosen in the title menu.
#pragma once
#include <string>
#include <vector>

#include "opcoes.h"
#include "pacotes.h"

// --export-pack or --import-pack: does it and says so in a line; returns the
// status (0, or 1 after one line on standard error). `origem` is the folder the
// game was started in, against which the file's name is read.
bool partilhaPedida(const Opcoes& opcoes);
int partilharPacote(const Opcoes& opcoes, const std::string& origem);

// --pack: finds, builds and plays the pack before anything is loaded; a fault
// ends the run with one line.
void prepararPacote(const Opcoes& opcoes, const std::string& origem);

// A pack is played only when every screen of it passes the level checker, with
// the game's own movement code: its world must be read. "" (also for the official
// stages, proved at build time) or one line naming the screen's description and
// its first fault. A pack once proved carries a mark in its cache entry.
std::string provarPacoteEmJogo();

// The installed packs the title menu offers (with --verbose, a line for each
// folder that is not one).
std::vector<Pacote> pacotesDoMenu(bool detalhado);
// The pack the menu chose (null: the official stages): built, played, and the
// world read again from it. "" or one line (the stages in play stay then).
std::string jogarPacoteDoMenu(const Pacote* pacote);
