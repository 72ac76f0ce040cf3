// The editor's words over a picture: each letter with a dark shadow a pixel
// down and right, so that it reads on any ground.
#pragma once
#include <string>

#include "escrita.h"

struct BITMAP;

// As escreverTexto, with the shadow drawn as tight as the words; an empty box is
// the bitmap.
void escreverSombreado(BITMAP* b, const std::string& texto, int x, int y, int cor, CaixaDoTexto caixa = {},
                       Alinhamento alinhamento = Alinhamento::esquerda);
// A line's box: from x0 to x1, a letter's height at y.
CaixaDoTexto caixaDaLinha(int x0, int x1, int y);
