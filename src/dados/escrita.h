// Words in the library's built-in font (8 x 8, with the accented letters of
// Latin-1), written for a player: each call names the box the words must stay in,
// and words wider than it are drawn closer together (down to six pixels a letter)
// rather than spill out. Words that fit are drawn exactly as textout_ex draws them.
// Every call notes what it wrote (base/anotacao.h), for the check that no word
// escapes the catalogue or its box.
#pragma once
#include <string>

#include "anotacao.h"

struct BITMAP;

enum class Alinhamento { esquerda, centro, direita };

// Width in pixels of the words, as drawn in a box `largura` wide (0: no box).
int larguraDoTexto(const std::string& texto, int largura = 0);
// Letters in the text (UTF-8): what a width of a letter is counted from.
int letrasDoTexto(const std::string& texto);
// Words fitted to the room there is, by letters, never bytes (an accented letter
// is two bytes of UTF-8): the first `letras` letters and the rest; the text cut
// to `letras` letters, its last three "..." when it is longer; in capitals, or
// its first letter in capitals, accented letters too.
std::string comecoDoTexto(const std::string& texto, int letras);
std::string restoDoTexto(const std::string& texto, int letras);
std::string cortarTexto(const std::string& texto, int letras);
std::string maiusculas(const std::string& texto);
std::string comMaiuscula(const std::string& texto);

// Writes the words with their top at y, x being their left edge, middle or right
// edge by the alignment; `fundo` -1 for none. The box is where they must stay;
// an empty box is the bitmap.
void escreverTexto(BITMAP* b, const std::string& texto, int x, int y, int cor, int fundo, Alinhamento alinhamento,
                   CaixaDoTexto caixa = {});
