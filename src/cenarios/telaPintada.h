// What the game loads for a screen, made from its description: the background
// picture and the collision map, byte for byte as the generator writes them into
// the data folder, and the zombies of the twelve screens for the placement file.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "descricao.h"
#include "imagem.h"
#include "mapaDoCenario.h"

namespace cenarios {

// The spare screen's column: loaded by the game and never shown.
constexpr int COLUNA_DA_RESERVA = -1;

// The description's file name for screen column j (6 * stage + screen, 0 to 11):
// "telaEN.txt", stage E and screen N from 1; "tela17.txt" for the spare screen.
std::string nomeDaDescricao(int coluna);

struct TelaPintada {
    Imagem figura;       // 800 x 600; bmp() gives the file's bytes
    std::string mapa;    // the collision map file's text
};

// The screen's picture and map. coluna is its screen column, or
// COLUNA_DA_RESERVA; the map is built from the description when none is given.
// Throws Falha when a pixel would turn transparent in the game.
TelaPintada pintarTela(const Cenario& c, const Mapa& m, int coluna);
TelaPintada pintarTela(const Cenario& c, int coluna);

// The placement file's five records of a screen, by zombie slot: x, the y where
// the zombie of that slot stands, and whether it is there.
std::array<RegistroDeZumbi, ZUMBIS_POR_TELA> zumbisDaTela(const Cenario& c);
// The placement file's text for the twelve screens in column order: their
// records "x y alive", five a screen.
std::string textoDoPosicionamento(const std::vector<Cenario>& telas);

}  // namespace cenarios
