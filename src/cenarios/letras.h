// The blocky lettering of the menu, opening and ending pictures: letters of 5 x 7
// cells, each as narrow as its inked columns (an I narrower than an M, a space
// three columns), filled from one colour at the top row to another at the bottom.
// The generator reads them from content/apresentacao/letras.txt and paints the
// pictures' words with them; it also lays them side by side in a picture of the
// data folder, from which the game reads them back to write the words that name
// keys and buttons as they are in force.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "imagem.h"

namespace cenarios {

class Letras {
public:
    static constexpr int colunas = 5, linhas = 7;
    using Desenho = std::vector<std::string>;   // seven rows of five '#' (ink) or '.'

    void definir(char c, const Desenho& d) { letras[c] = d; }
    bool tem(char c) const { return c == ' ' || letras.count(c) != 0; }
    // Width and height of a text when each letter pixel becomes ex x ey pixels; a
    // letter it has not got is blank, as wide as a space.
    int largura(const std::string& texto, int ex) const;
    static int altura(int ey) { return linhas * ey; }
    // Draws the text with its top-left at (x, y); the fill fades from topo to base.
    void escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const;
    const std::map<char, Desenho>& todas() const { return letras; }

private:
    int larguraLetra(char c) const;   // in columns
    std::map<char, Desenho> letras;
};

// Thickens the drawn pixels of a layer (magenta elsewhere) with an outline.
void contornar(Imagem& camada, Cor c, int espessura);

// The letters' picture in the data folder: the letters below, in this order,
// each in a cell of 5 x 7 pixels 6 apart, ink white on magenta.
constexpr const char* LETRAS_DA_FOLHA = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!-.,:";
Imagem folhaDasLetras(const Letras& letras);
// And back: a cell without ink is a letter it has not got.
Letras letrasDaFolha(const Imagem& folha);

}  // namespace cenarios
