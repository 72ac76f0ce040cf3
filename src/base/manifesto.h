// The facts of the game's design that the game, the generator and the tests all
// need, written once: the boxes of the things that touch, the fixed places of the
// screens, and (in manifesto_arquivos.h) the names of the data files. The
// generator builds the pictures and the screens around them, the game plays with
// them and the tests check against them.
#pragma once

// The box of a thing in play: the contact tests use it, its pictures cover it.
struct Caixa {
    int largura, altura;
};
constexpr Caixa CAIXA_TELA = {800, 600};               // the picture of play, and every full-screen picture
constexpr int LARGURA_TELA = CAIXA_TELA.largura;
constexpr int ALTURA_TELA = CAIXA_TELA.altura;
constexpr Caixa CAIXA_HEROI[2] = {{55, 75}, {50, 55}};   // hero types 0 and 1
constexpr Caixa CAIXA_ZUMBI = {44, 63};
constexpr Caixa CAIXA_CHEFE = {48, 136};                 // the first zombie as the ghost
constexpr Caixa CAIXA_PEDRA = {27, 26};                  // a falling rock
constexpr Caixa CAIXA_PEDREGULHO = {98, 69};             // the boulder in the pit
constexpr Caixa CAIXA_ESFERA = {17, 17};
constexpr Caixa CAIXA_PODER = {58, 32};                  // a hero's bolt

// The cells of a collision map, one digit for each pixel of a screen, and what a
// move finds in each: a wall stops a fall and a sideways move, a floor only a fall,
// anything else neither. 0 and 2 are both floor, and 4 to 9 are free like 1.
enum Celula : unsigned char { PISO = 0, LIVRE = 1, PISO_2 = 2, PAREDE = 3 };
constexpr int TAMANHO_MAPA = 2 * LARGURA_TELA * ALTURA_TELA;   // bytes of a collision map file: a digit and a separator a cell

// A fixed place on a screen column (6 x stage + screen): whether the thing is there,
// and its top-left corner.
struct LugarFixo {
    bool presente;
    int x, y;
};
constexpr int COLUNAS_DE_TELAS = 12;
constexpr int TELAS_POR_ESTAGIO = 6;
// The screen column of stage `estagio` (0 or 1), screen `fase` (0 to 5).
constexpr int colunaDaTela(int estagio, int fase) { return estagio * TELAS_POR_ESTAGIO + fase; }
constexpr LugarFixo LUGAR_DO_PEDREGULHO[COLUNAS_DE_TELAS] = {
    {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 381, 553},
    {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 296, 560}, {true, 158, 540}};
constexpr LugarFixo LUGAR_DA_ESFERA[COLUNAS_DE_TELAS] = {
    {false, 0, 0}, {true, 487, 332}, {false, 0, 0}, {false, 0, 0}, {true, 311, 506}, {true, 487, 512},
    {false, 0, 0}, {true, 550, 510}, {true, 485, 511}, {false, 0, 0}, {true, 647, 518}, {true, 598, 509}};
// A record of the zombie placement file: a zombie's x, the y the file holds for
// it (the game stands it 14 pixels lower), and whether it is on its screen; five
// a screen column, one a zombie slot.
struct RegistroDeZumbi {
    int x = 0, y = 0, estado = 0;
};
constexpr int ZUMBIS_POR_TELA = 5;
// The way through a screen: a hero past x X_DA_SAIDA goes on to the next screen,
// where it comes in at x X_DA_CHEGADA.
constexpr int X_DA_SAIDA = 700, X_DA_CHEGADA = 3;
// The x of the four falling rocks, by screen within the stage (they fall on the
// second stage only).
constexpr int X_DAS_PEDRAS[6][4] = {{120, 280, 450, 620}, {100, 300, 450, 620}, {100, 300, 510, 620},
                                    {100, 300, 450, 650}, {100, 300, 450, 650}, {100, 300, 450, 650}};

// The names of the data files.
#include "manifesto_arquivos.h"
