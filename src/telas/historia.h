// The opening's story: the lines the game writes at the foot of each of its ten
// pictures, in the player's language. The generator paints the pictures with their
// lower band bare; the English comes out as the generator used to paint it, pixel
// for pixel: block letters twice the font's size, centred, the first line in
// parchment and the second in lilac.
#pragma once
#include <string>
#include <vector>

#include "anotacao.h"

struct BITMAP;

constexpr int FIGURAS_DA_HISTORIA = 10;
// The lower band of every picture, where the lines go (x1 and y1 just past it).
constexpr CaixaDoTexto FAIXA_DA_HISTORIA{0, 497, 800, 600};

// The lines of picture n (0..9) in the player's language.
std::vector<std::string> linhasDaHistoria(int figura);
// Writes them on b, which holds the bare picture at (0, 0). A line too wide for
// the band at twice the size is written at the font's own size (closer if need
// be); more lines than three are written closer together.
void escreverHistoria(BITMAP* b, int figura);
