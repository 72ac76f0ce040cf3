// A screen's picture as the editor shows it: painted by the scenery library from
// the description, as the game will show it, and turned into the screen's pixels;
// with the collision map painted beside it, which test play and the checker use.
#pragma once
#include <optional>
#include <string>

#include "descricao.h"
#include "mapaDoCenario.h"

struct BITMAP;

struct Retrato {
    BITMAP* figura = nullptr;   // 800 x 600 in the screen's colour depth
    std::optional<cenarios::Mapa> mapa;   // its collision map
    double ms = 0;              // how long painting and turning it took
};

// Paints the screen of column `coluna` into r (its picture made or reused).
// Returns "" or the painter's fault in one line.
std::string pintarRetrato(const cenarios::Cenario& c, int coluna, Retrato& r);
void liberarRetrato(Retrato& r);
