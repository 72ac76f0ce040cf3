// Crisp text in generated pictures: the library's built-in 8x8 font, scaled by a
// whole number so every letter stays sharp.
#pragma once
#include <string>

#include "rgb.h"

// Width in pixels of a text at a scale (8 pixels per character at scale 1).
int larguraTexto(const std::string& texto, int escala);
// Writes the text with its top-left corner at (x, y); only the letter pixels are set.
void escreverTexto(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala = 1);
// The same, centred horizontally on cx.
void escreverTextoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala = 1);
