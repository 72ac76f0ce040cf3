// The common header of the game: the library, the standard headers every source
// uses, and every class and module of the game.
#pragma once
#include <allegro.h>

#include <string>

#include "plataforma.h"
#include "Character.h"
#include "Heroi.h"
#include "Inimigos.h"
#include "Controle.h"
#include "arquivos.h"
#include "formatos.h"
#include "carregamento.h"
#include "Menu.h"
#include "Abertura.h"
#include "Encerramento.h"
#include "partida.h"
#include "arranque.h"
#include "jogo.h"
