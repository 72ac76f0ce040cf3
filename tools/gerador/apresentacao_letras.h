// Lettering of the menu, opening and ending pictures: the blocky title letters
// read from content/apresentacao/letras.txt, and the 8x8 font with an outline so
// that text stays readable over a painted scene.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "apresentacao_arte.h"
#include "letras.h"

// The lettering as content/apresentacao/letras.txt draws it (cenarios/letras.h),
// every text it writes checked for letters the file has not got.
class Letreiro {
public:
    static constexpr int colunas = cenarios::Letras::colunas, linhas = cenarios::Letras::linhas;
    // Reads the letters file; stops the generator on a malformed letter.
    static Letreiro carregar(const std::string& arquivo);
    // Width and height of a text when each letter pixel becomes ex x ey pixels.
    int largura(const std::string& texto, int ex) const;
    static int altura(int ey) { return cenarios::Letras::altura(ey); }
    // Draws the text with its top-left at (x, y); the fill fades from topo to base.
    void escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const;
    const cenarios::Letras& letras() const { return desenhos; }

private:
    void conferir(const std::string& texto) const;   // stops the generator on a letter it has not got
    cenarios::Letras desenhos;
    std::string arquivo;
};

// A layer (magenta background) with the 8x8 font text at a scale, outlined.
Imagem camadaTexto(const std::string& texto, Cor cor, int escala, Cor contorno, int espessura);
// The same pasted onto a picture, top-left at (x, y) of the letters themselves.
void textoContornado(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala, Cor contorno,
                     int espessura = 1);
void textoContornadoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala, Cor contorno,
                             int espessura = 1);
