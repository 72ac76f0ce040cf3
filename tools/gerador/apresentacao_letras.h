// Lettering of the menu, opening and ending pictures: the blocky title letters
// read from content/apresentacao/letras.txt, and the 8x8 font with an outline so
// that text stays readable over a painted scene.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "apresentacao_arte.h"

class Letreiro {
public:
    static constexpr int colunas = 5, linhas = 7;
    // Reads the letters file; stops the generator on a malformed letter.
    static Letreiro carregar(const std::string& arquivo);
    // Width and height of a text when each letter pixel becomes ex x ey pixels.
    int largura(const std::string& texto, int ex) const;
    static int altura(int ey) { return linhas * ey; }
    // Draws the text with its top-left at (x, y); the fill fades from topo to base.
    void escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const;

private:
    int larguraLetra(char c) const;  // in columns
    std::map<char, std::vector<std::string>> letras;
    std::string arquivo;
};

// A layer (magenta background) with the 8x8 font text at a scale, outlined.
Imagem camadaTexto(const std::string& texto, Cor cor, int escala, Cor contorno, int espessura);
// The same pasted onto a picture, top-left at (x, y) of the letters themselves.
void textoContornado(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala, Cor contorno,
                     int espessura = 1);
void textoContornadoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala, Cor contorno,
                             int espessura = 1);
