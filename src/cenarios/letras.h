// The blocky lettering of the menu, opening and ending pictures: letters of 5 x 7
// cells, each as narrow as its inked columns (an I narrower than an M, a space
// three columns), filled from one colour at the top row to another at the bottom.
// The generator reads them from content/apresentacao/letras.txt and paints the
// game's name and the heroes' with them; it also lays them side by side in a
// picture of the data folder, from which the game reads them back to write the
// menu's words in the player's language and the keys and buttons in force.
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

    void definir(char32_t c, const Desenho& d) { letras[c] = d; }
    bool tem(char32_t c) const { return c == U' ' || letras.count(c) != 0; }
    // Width and height of a text (UTF-8) when each letter pixel becomes ex x ey
    // pixels; a letter it has not got is blank, as wide as a space.
    int largura(const std::string& texto, int ex) const;
    static int altura(int ey) { return linhas * ey; }
    // Draws the text with its top-left at (x, y); the fill fades from topo to base.
    void escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const;
    const std::map<char32_t, Desenho>& todas() const { return letras; }

private:
    int larguraLetra(char32_t c) const;   // in columns
    std::map<char32_t, Desenho> letras;
};

// The letters of a UTF-8 text, one code point each (a broken byte is U+FFFD, a
// letter no lettering has).
std::u32string letrasDe(const std::string& texto);
// One letter back in UTF-8.
std::string emUtf8(char32_t c);

// Thickens the drawn pixels of a layer (magenta elsewhere) with an outline.
void contornar(Imagem& camada, Cor c, int espessura);

// The letters' picture in the data folder: the letters below (UTF-8), in this
// order, each in a cell of 5 x 7 pixels 6 apart, ink white on magenta. The
// accented capitals came last, so the cells of the others kept their place.
constexpr const char* LETRAS_DA_FOLHA = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!-.,:ÁÂÃÀÇÉÊÍÓÔÕÚ";
Imagem folhaDasLetras(const Letras& letras);
// And back: a cell without ink is a letter it has not got.
Letras letrasDaFolha(const Imagem& folha);

}  // namespace cenarios
