// The collision map of one screen, built from its description, with the game's
// own query of where a falling box comes to rest. The rule checks and the painter use it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "descricao.h"
#include "manifesto.h"   // the cell values

namespace cenarios {

class Mapa {
public:
    explicit Mapa(const Cenario& c);

    // Cell value; outside the map the game reads walls left and right, free
    // space above and floor below.
    int celula(int x, int y) const;
    bool solida(int x, int y) const { return celula(x, y) != LIVRE; }
    // The surface style of a solid cell (ground or platform).
    Estilo estilo(int x, int y) const { return estilos[indice(x, y)]; }
    bool ehPlataforma(int x, int y) const { return celula(x, y) == PISO; }

    // First row at or below y whose cell in column x stops a fall (600 and
    // beyond is the bottom edge).
    int suporte(int x, int y) const;
    // The top y at which the box (x, y, w, h) moved straight down first stands.
    int queda(int w, int h, int x, int y) const;

    // The map file: one digit and one separator per cell, rows ending in a line feed.
    std::string texto() const;
    // The cell values, 800 x 600 row by row, as the game's tables take them.
    const uint8_t* celulasPorLinha() const { return celulas.data(); }

private:
    static size_t indice(int x, int y) { return size_t(y) * LARGURA_TELA + size_t(x); }
    std::vector<uint8_t> celulas;
    std::vector<Estilo> estilos;
    std::vector<int16_t> proximoSuporte;  // per column and row: first stopping row at or below
};

}  // namespace cenarios
