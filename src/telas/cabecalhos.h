// The common header of the game's classes: the library and every class header.
// The modules of the game (the state of play, the rules of a frame, the start-up,
// the run, the platform under them) are no classes: a source includes those it uses.
#pragma once
#include <allegro.h>

#include "Character.h"
#include "Heroi.h"
#include "Inimigos.h"
#include "Controle.h"
#include "Menu.h"
#include "Abertura.h"
#include "Encerramento.h"
