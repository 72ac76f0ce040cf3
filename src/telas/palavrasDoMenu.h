// The words of the title menu's pictures, of the hero choice's and of the
// instruction page's, in the player's language: the generator paints those
// pictures bare (the game's name and the heroes' are theirs), and the game writes
// the words on them in the same lettering, place and colours, so that in English
// they are the pictures the generator used to paint whole. A longer translation
// takes narrower letters before it leaves its place.
#pragma once
#include <string>

#include "imagem.h"
#include "letras.h"
#include "traducao.h"   // geracaoDoIdioma: when the words must be written again

struct BITMAP;

// The main menu's items, each written in its plate: "1 PLAYER", "2 PLAYERS",
// "INSTRUCTIONS" (their letters start 6 pixels in, 2 x 3 pixels a letter pixel).
struct PlacaDoItem {
    int x0, y0, x1, y1;
};
constexpr PlacaDoItem PLACAS_DOS_ITENS[3] = {{314, 260, 500, 296}, {314, 346, 515, 384}, {314, 431, 459, 460}};
// The back button of the hero choice and of the instruction page; its word goes
// under the arrow, 17 pixels above its bottom.
constexpr PlacaDoItem BOTAO_DE_VOLTAR{37, 509, 94, 556};

// The spheres in an arc under the game's name: their glow, painted after the
// words under them, lights those words too.
struct BrilhoDaEsfera {
    int x, y, raio;
    cenarios::Cor cor;
};
constexpr double FORCA_DO_BRILHO = 0.6;
constexpr BrilhoDaEsfera ESFERAS_DO_MENU[7] = {
    {226, 200, 51, {200, 123, 124}}, {284, 185, 51, {207, 160, 112}}, {342, 176, 51, {204, 187, 114}},
    {400, 173, 51, {130, 189, 135}}, {458, 176, 51, {130, 190, 206}}, {516, 185, 51, {135, 142, 201}},
    {574, 200, 51, {179, 136, 201}},
};

// Writes the words of the picture of the menu named `nome` (FIGURAS_DO_MENU,
// FIGURAS_DA_ESCOLHA, FIGURAS_DAS_INSTRUCOES: which items or buttons it shows lit
// comes from its name) onto b, bare as the generator paints it; any other name
// gets none. Notes each text written.
void escreverPalavrasDoMenu(BITMAP* b, const std::string& nome, const cenarios::Letras& letras);
// The picture of that name from the data folder with its words written on it.
BITMAP* carregarFiguraDoMenu(const char* nome, const cenarios::Letras& letras);
// The picture written again over b, in the language now in use, read again from
// the folder `pasta` it was first read from (b keeps its place in memory, so
// whatever points at it still does).
void recomporFiguraDoMenu(BITMAP* b, const std::string& pasta, const char* nome, const cenarios::Letras& letras);
