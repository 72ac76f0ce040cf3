// One screen's collision map in memory: 800 x 600 cells, each row kept once however
// often it repeats. A screen's map is a handful of distinct rows (open air, the
// floor, a ledge), so the fourteen maps take a few tens of kilobytes rather than
// 6.7 MB, and a cell is still one look-up away.
#pragma once
#include <cstdint>
#include <vector>

#include "manifesto.h"

class MapaDeColisao {
public:
    MapaDeColisao();   // every cell 0
    // From 800 x 600 cell values, row by row.
    void definir(const unsigned char* celulas);
    // The cell at (x, y), both within the screen.
    unsigned char celula(int x, int y) const { return linhas[size_t(indice[y]) * LARGURA_TELA + size_t(x)]; }
    // The first row from y down (0 <= y) whose cell in column x (within the screen)
    // holds a box up, or ALTURA_TELA when none does: where a fall ends, in one
    // look-up instead of a cell a row.
    int primeiroApoio(int x, int y) const {
        for (uint32_t i = inicioDosApoios[x]; i < inicioDosApoios[x + 1]; i += 2)
            if (apoios[i + 1] >= y) return apoios[i] > y ? apoios[i] : y;
        return ALTURA_TELA;
    }
    // How many distinct rows it keeps.
    size_t linhasGuardadas() const { return linhas.size() / LARGURA_TELA; }
    // A fingerprint of every cell, made with the map: two maps with the same one
    // are the same map (but for a one in 2^64 chance).
    uint64_t impressao() const { return impressaoDasCelulas; }

private:
    std::vector<unsigned char> linhas;   // the distinct rows, one after another
    uint16_t indice[ALTURA_TELA];        // each row of the screen: which of them
    // Column by column, the runs of cells that hold a box up: first and last row.
    std::vector<uint16_t> apoios;
    uint32_t inicioDosApoios[LARGURA_TELA + 1];   // where each column's runs begin in apoios
    uint64_t impressaoDasCelulas = 0;
};
