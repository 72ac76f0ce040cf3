// The screen being edited in the game itself: its collision map, its zombies and
// its picture put into the game's tables, then played with the game's own frame
// until ESC, the screen crossed or the last life lost.
#pragma once
#include <string>

#include "descricao.h"
#include "desfecho.h"
#include "entrada.h"
#include "mapaDoCenario.h"

struct BITMAP;

using QuadroDoJogo = Desfecho (*)(BITMAP* tela, const Comando& comando, DesenhoDoQuadro desenho);

// The screen's map and zombies into Controle's tables at its column (0 to 11).
// Returns "" or the fault in one line.
std::string carregarTelaNoJogo(const cenarios::Cenario& c, const cenarios::Mapa& m, int coluna);

struct ResultadoDoEnsaio {
    enum Fim { ABANDONADO, ATRAVESSOU, PERDEU } fim = ABANDONADO;
    long ms = 0;   // how long it was played
};

// Plays column `coluna` with hero type `heroi` (0 or 1), the picture `figura` as
// its background, from the place a hero comes back to; the state of play is put
// back as it was afterwards. The screen's tables must be loaded.
ResultadoDoEnsaio ensaiarTela(BITMAP* saida, BITMAP* figura, int coluna, int heroi, QuadroDoJogo quadro);
