// The blocky lettering of the menu, opening and ending pictures: letters of 5 x 7
// cells, each as narrow as its inked columns (an I narrower than an M, a space
// three columns), filled from one colour at the top row to another at the bottom.
// The generator reads them from content/apresentacao/letras.txt and paints the
// game's name and the heroes' with them; it also lays them side by side in a
// picture of the data folder, from which the game reads them back to write the
// menu's words in the player's language and the keys and buttons in force.
// An accented capital is its full-height letter with the accent drawn above the
// cell (a row of accent, a blank row) or the cedilla one row below it, so that it
// reads as a capital beside the others; the marks are drawings of their own.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "imagem.h"

namespace cenarios {

class Letras {
public:
    static constexpr int colunas = 5, linhas = 7;
    using Desenho = std::vector<std::string>;   // seven rows of five '#' (ink) or '.'; a mark's one

    // The combining marks, drawn over (under, the cedilla) the letter before them
    // or the base letter of an accented capital.
    static constexpr char32_t AGUDO = 0x301, GRAVE = 0x300, CIRCUNFLEXO = 0x302, TIL = 0x303, CEDILHA = 0x327;
    static bool ehMarca(char32_t c) { return c >= GRAVE && c <= 0x36F; }
    static int linhasDe(char32_t c) { return ehMarca(c) ? 1 : linhas; }
    // An accented capital's base letter and mark; another letter is itself, no mark.
    struct Partes {
        char32_t letra, marca;
    };
    static Partes partesDe(char32_t c);

    void definir(char32_t c, const Desenho& d) { letras[c] = d; }
    // A letter it draws: its own, or its base letter and mark.
    bool tem(char32_t c) const;
    // Width and height of a text (UTF-8) when each letter pixel becomes ex x ey
    // pixels; a letter it has not got is blank, as wide as a space.
    int largura(const std::string& texto, int ex) const;
    static int altura(int ey) { return linhas * ey; }
    // The pixels a text's accents stand above that height (2 * ey, or 0 without
    // any), and its cedillas below it (ey, or 0).
    int acimaDe(const std::string& texto, int ey) const;
    int abaixoDe(const std::string& texto, int ey) const;
    // Draws the text with its top-left at (x, y); the fill fades from topo to base.
    void escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const;
    const std::map<char32_t, Desenho>& todas() const { return letras; }

private:
    int larguraLetra(char32_t c) const;   // in columns
    bool temMarca(const std::string& texto, bool deBaixo) const;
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
// order, each in a cell of 5 x 7 pixels 6 apart (a mark in its top row), ink
// white on magenta. New letters come last, so that the cells before keep their
// place: the accented capitals' cells, which held shorter drawings of their own,
// are left blank now that they are drawn as their letter and mark.
constexpr const char* LETRAS_DA_FOLHA =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!-.,:ÁÂÃÀÇÉÊÍÓÔÕÚ\u0301\u0300\u0302\u0303\u0327";
Imagem folhaDasLetras(const Letras& letras);
// And back: a cell without ink is a letter it has not got.
Letras letrasDaFolha(const Imagem& folha);

}  // namespace cenarios
