#include "sprites_conferencia.h"

#include "saida.h"

namespace {

enum class Tipo {
    sprite,   // a figure on a magenta background
    chao,     // a sprite that stands on the bottom row of its picture
    tela,     // a full-screen picture drawn over the frame: no magenta at all
    camada,   // a full-screen overlay: mostly magenta
};

struct Regra {
    const char* nome;
    int wMin, wMax, hMin, hMax;
    Tipo tipo;
};

// Sizes follow the boxes of play (a picture may be one pixel larger to cover
// the box's inclusive edges) and the free room of the display layout.
const Regra REGRAS[] = {
    {"Right1.bmp", 56, 56, 76, 76, Tipo::chao},        {"Right3.bmp", 56, 56, 76, 76, Tipo::chao},
    {"UP1.bmp", 56, 56, 76, 76, Tipo::chao},           {"UP2.bmp", 56, 56, 76, 76, Tipo::sprite},
    {"UP3.bmp", 56, 56, 76, 76, Tipo::chao},           {"Down1.bmp", 56, 56, 76, 76, Tipo::chao},
    {"Down2.bmp", 56, 56, 76, 76, Tipo::chao},         {"tavoFrel1.bmp", 56, 56, 76, 76, Tipo::chao},
    {"tavoFrel2.bmp", 56, 56, 76, 76, Tipo::chao},     {"tavoFrel3.bmp", 56, 56, 76, 76, Tipo::chao},
    {"VoltrixEmPe.bmp", 51, 51, 56, 56, Tipo::chao},   {"VoltrixAndando1.bmp", 51, 51, 56, 56, Tipo::chao},
    {"VoltrixAndando22.bmp", 51, 51, 56, 56, Tipo::chao}, {"VoltrixAndando3.bmp", 51, 51, 56, 56, Tipo::chao},
    {"VoltrixPulando1.bmp", 51, 51, 56, 56, Tipo::sprite}, {"VoltrixPulando2.bmp", 51, 51, 56, 56, Tipo::sprite},
    {"VoltrixAbaixado1.bmp", 51, 51, 56, 56, Tipo::chao}, {"VoltrixAbaixado2.bmp", 51, 51, 56, 56, Tipo::chao},
    {"VoltrixAtirando1.bmp", 51, 51, 56, 56, Tipo::chao}, {"VoltrixAtirando2.bmp", 51, 51, 56, 56, Tipo::chao},
    {"VoltrixAtirando3.bmp", 51, 51, 56, 56, Tipo::chao}, {"VoltrixAtirando4.bmp", 58, 58, 32, 32, Tipo::sprite},
    {"Pellozombie1.bmp", 44, 45, 63, 64, Tipo::chao},  {"pedra.bmp", 27, 28, 26, 27, Tipo::sprite},
    {"pedregulho.bmp", 98, 99, 69, 70, Tipo::chao},    {"efeito1.bmp", 32, 48, 32, 48, Tipo::sprite},
    {"zuux0.bmp", 48, 49, 136, 137, Tipo::sprite},     {"zuux2.bmp", 48, 49, 136, 137, Tipo::sprite},
    {"zuux3.bmp", 48, 49, 136, 137, Tipo::sprite},     {"Esfera1.bmp", 17, 18, 17, 18, Tipo::sprite},
    {"Esfera2.bmp", 17, 18, 17, 18, Tipo::sprite},     {"Esfera3.bmp", 17, 18, 17, 18, Tipo::sprite},
    {"Esfera4.bmp", 17, 18, 17, 18, Tipo::sprite},     {"Esfera5.bmp", 17, 18, 17, 18, Tipo::sprite},
    {"Esfera6.bmp", 17, 18, 17, 18, Tipo::sprite},     {"Esfera7.bmp", 17, 18, 17, 18, Tipo::sprite},
    // The life icons sit above their digit (at y 60).
    {"Tavo-Vida.bmp", 24, 60, 24, 52, Tipo::sprite},   {"Voltrix-Vida.bmp", 24, 60, 24, 58, Tipo::sprite},
    {"1.bmp", 12, 40, 12, 40, Tipo::sprite},           {"2.bmp", 12, 40, 12, 40, Tipo::sprite},
    {"3.bmp", 12, 40, 12, 40, Tipo::sprite},           {"4.bmp", 12, 40, 12, 40, Tipo::sprite},
    {"5.bmp", 12, 40, 12, 40, Tipo::sprite},           {"6.bmp", 12, 40, 12, 40, Tipo::sprite},
    // The stage label at x 320 ends before the screen digit at x 460.
    {"level.bmp", 60, 135, 12, 60, Tipo::sprite},      {"level2.bmp", 60, 135, 12, 60, Tipo::sprite},
    {"FinalLevel.bmp", 60, 300, 12, 60, Tipo::sprite},
    {"Pressf6.bmp", 60, 310, 12, 80, Tipo::sprite},    {"Pressf7.bmp", 60, 250, 12, 80, Tipo::sprite},
    {"pause.bmp", 800, 800, 600, 600, Tipo::camada},   {"GameOver.bmp", 800, 800, 600, 600, Tipo::tela},
};

}  // namespace

void conferirSprites(const std::map<std::string, Imagem>& figuras, const std::string& fontes) {
    auto falha = [&](const std::string& nome, const std::string& o_que) { falhaGerador(fontes, nome + ": " + o_que); };
    size_t conhecidas = 0;
    for (const Regra& r : REGRAS) {
        auto f = figuras.find(r.nome);
        if (f == figuras.end()) falha(r.nome, "is not made");
        ++conhecidas;
        const Imagem& img = f->second;
        const int w = img.largura(), h = img.altura();
        if (w < r.wMin || w > r.wMax || h < r.hMin || h > r.hMax)
            falha(r.nome, "is " + std::to_string(w) + "x" + std::to_string(h) + ", outside " + std::to_string(r.wMin) +
                              ".." + std::to_string(r.wMax) + " x " + std::to_string(r.hMin) + ".." +
                              std::to_string(r.hMax));
        long mascara = 0;
        bool base = false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Cor c = img.pixel(x, y);
                if (c == MAGENTA) {
                    ++mascara;
                    continue;
                }
                if (viraMascara(c))
                    falha(r.nome, "pixel " + std::to_string(x) + "," + std::to_string(y) +
                                      " turns into the transparent colour in 16-bit");
                if (y == h - 1) base = true;
            }
        const long total = long(w) * h;
        if (r.tipo == Tipo::tela && mascara > 0) falha(r.nome, "a full-screen picture holds transparent pixels");
        if (r.tipo == Tipo::camada && mascara < total / 2) falha(r.nome, "an overlay must be mostly transparent");
        if ((r.tipo == Tipo::sprite || r.tipo == Tipo::chao) && (mascara == 0 || mascara == total))
            falha(r.nome, "a sprite needs both a figure and a transparent background");
        if (r.tipo == Tipo::chao && !base) falha(r.nome, "does not stand on its bottom row");
    }
    if (conhecidas != figuras.size())
        for (const auto& par : figuras) {
            bool achada = false;
            for (const Regra& r : REGRAS) achada = achada || par.first == r.nome;
            if (!achada) falha(par.first, "is not a picture of the game");
        }
}
