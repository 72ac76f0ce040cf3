// Words the game writes into its pictures in the look the generator gives the
// pictures' own words (cenarios/letreiro.h): the keys in force on the comeback
// banners, the assists and the result of a game, drawn from the library's
// built-in font exactly as the generator draws it, so that the game's words and
// the generator's come out the same pixel for pixel.
#pragma once
#include <string>

#include "escrita.h"
#include "imagem.h"

struct BITMAP;

// Width and height in pixels of a letreiro of the text at a scale.
int larguraDoLetreiro(const std::string& texto, int escala);
int alturaDoLetreiro(int escala);
// The text in the built-in font at a scale, white at (1, 1) on black, 3 pixels
// larger each way: the mask that cenarios::letreiro fills.
cenarios::Imagem marcaDoTexto(const std::string& texto, int escala);
// The whole letreiro of a text.
cenarios::Imagem letreiroDoTexto(const std::string& texto, int escala, cenarios::Cor cima, cenarios::Cor baixo);

// Words in the built-in font enlarged by a whole scale (a title, a band across
// the screen), with a shadow one font pixel down and right when `sombra` is a
// colour (-1: none); x is their left edge, middle or right edge by the alignment.
// Words wider than the box at that scale take a smaller one. Notes what it
// wrote, in the box; returns the width drawn.
int escreverAmpliado(BITMAP* b, const std::string& texto, int x, int y, int escala, int cor, int sombra,
                     Alinhamento alinhamento, CaixaDoTexto caixa = {});


// Draws a picture's pixels other than magenta onto b with their top-left at (x, y).
void desenharImagem(BITMAP* b, const cenarios::Imagem& imagem, int x, int y);
// A new bitmap of the picture in the screen's colours, magenta as the mask colour.
BITMAP* bitmapDaImagem(const cenarios::Imagem& imagem);
// A copy of a picture as an RGB canvas (the mask colour as magenta): a 16-bit
// pixel comes back as the colour that makes it again.
cenarios::Imagem imagemDoBitmap(BITMAP* b);
