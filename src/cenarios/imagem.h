// Pictures as the scenery painter and the generator make them: an RGB canvas with
// the few drawing primitives every content module needs, and the 24-bit BMP that
// the game loads, as bytes or as a file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cenarios {

struct Cor {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Cor& o) const { return r == o.r && g == o.g && b == o.b; }
    bool operator!=(const Cor& o) const { return !(*this == o); }
};

// The transparent colour of every sprite and picture.
constexpr Cor MAGENTA{255, 0, 255};

// True when the colour lands on the mask colour once the game converts the
// picture to its 16-bit (5-6-5) screen format.
bool viraMascara(Cor c);

// Mixes two colours: t = 0 gives a, t = 1 gives b.
Cor misturar(Cor a, Cor b, double t);

// A repeatable pseudo-random value in 0..1 for a pixel and a seed: texture and
// scatter that come out the same on every build.
double ruido(int x, int y, uint32_t semente);

class Imagem {
public:
    Imagem(int largura, int altura, Cor fundo = MAGENTA);

    int largura() const { return w; }
    int altura() const { return h; }

    void ponto(int x, int y, Cor c);           // outside the canvas: ignored
    Cor pixel(int x, int y) const;             // outside the canvas: magenta
    void retangulo(int x0, int y0, int x1, int y1, Cor c);  // filled, corners included
    void moldura(int x0, int y0, int x1, int y1, Cor c);    // outline only
    void linha(int x0, int y0, int x1, int y1, Cor c);
    void disco(int cx, int cy, int raio, Cor c);
    void elipse(int cx, int cy, int rx, int ry, Cor c);    // filled
    // Copies another picture with its top-left at (x, y); magenta pixels of the
    // source are skipped when comMascara is true.
    void copiar(const Imagem& origem, int x, int y, bool comMascara = true);
    Imagem espelhada() const;                  // mirrored left to right
    Imagem ampliada(int fator) const;          // each pixel becomes fator x fator

    // True when some pixel would be transparent in the game.
    bool temMascara() const;
    // The picture as a 24-bit uncompressed BMP, rows bottom up.
    std::string bmp() const;
    // Writes bmp() to a file; false when the file cannot be written.
    bool salvarBmp(const std::string& caminho) const;

private:
    int w, h;
    std::vector<Cor> px;
};

}  // namespace cenarios
