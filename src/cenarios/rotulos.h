// The words of the menu's pictures as layers of the blocky lettering (letras.h):
// the golden titles with their night shadow and the outlined labels. The
// generator pastes the game's name and the heroes' with them; the game writes the
// rest, in the player's language, with the same layers, so that the English
// words come out as the generator used to paint them.
#pragma once
#include <string>

#include "anotacao.h"
#include "imagem.h"
#include "letras.h"

namespace cenarios {

constexpr Cor OURO_DO_TITULO{255, 214, 90}, FIM_DO_TITULO{230, 110, 40}, SOMBRA_DO_TITULO{8, 6, 18};

// Drawn pixels on magenta, and where its top-left goes on the picture.
struct Camada {
    Imagem imagem;
    int x = 0, y = 0;
    // Rows at its top and foot for the accents and cedillas, which stand out of
    // the words' box by design.
    int acima = 0, abaixo = 0;
    // The pixels its words cover on the picture, their marks aside.
    CaixaDoTexto caixa() const { return {x, y + acima, x + imagem.largura(), y + imagem.altura() - abaixo}; }
};

// A title with its letters' top-left at (x, y), each letter pixel ex x ey: golden
// letters over a night shadow ey / 2 + 1 down and right, all outlined in `tinta`
// max(1, ey / 3) thick.
Camada camadaDoTitulo(const Letras& l, const std::string& texto, int x, int y, int ex, int ey, Cor tinta);
// Its width on the picture beyond the letters' (shadow and outline).
int margemDoTitulo(int ey);
// A label: letters from topo to base outlined 1 pixel in `tinta`.
Camada camadaDoRotulo(const Letras& l, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey,
                      Cor tinta);

// A round glow over the drawn pixels of a layer alone, as a glow painted over the
// picture after the words lights them (centre and radius on the picture).
void brilharCamada(Camada& c, int cx, int cy, int raio, Cor cor, double forca);

// The horizontal size of a letter pixel at which a text of natural size ex fits
// `largura` pixels (beyond `alem`, the shadow's and outline's), down to 1.
int exQueCabe(const Letras& l, const std::string& texto, int ex, int largura, int alem = 0);

}  // namespace cenarios
