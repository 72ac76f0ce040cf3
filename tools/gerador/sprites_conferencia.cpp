#include "sprites_conferencia.h"

#include <algorithm>
#include <utility>

#include "manifesto.h"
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

// The boxes of play that contacts are counted on come from the game's manifest;
// a box covers one more column and row than its size, both edges included.
constexpr Caixa HEROI0 = CAIXA_HEROI[0], HEROI1 = CAIXA_HEROI[1], ZUMBI = CAIXA_ZUMBI, PEDRA = CAIXA_PEDRA,
                PEDREGULHO = CAIXA_PEDREGULHO, FANTASMA = CAIXA_CHEFE, ESFERA = CAIXA_ESFERA, RAJADA = CAIXA_PODER,
                TELA = CAIXA_TELA;

// A picture that covers its box with both edges: one pixel wider and taller.
constexpr Regra cobre(const char* nome, Caixa c, Tipo t) {
    return {nome, c.largura + 1, c.largura + 1, c.altura + 1, c.altura + 1, t};
}
// A picture of exactly its box's size.
constexpr Regra exata(const char* nome, Caixa c, Tipo t) {
    return {nome, c.largura, c.largura, c.altura, c.altura, t};
}
// A picture of its box's size, or one pixel larger.
constexpr Regra justa(const char* nome, Caixa c, Tipo t) {
    return {nome, c.largura, c.largura + 1, c.altura, c.altura + 1, t};
}

// Sizes follow the boxes of play and the free room of the display layout.
const Regra REGRAS[] = {
    cobre("Right1.bmp", HEROI0, Tipo::chao),        cobre("Right3.bmp", HEROI0, Tipo::chao),
    cobre("UP1.bmp", HEROI0, Tipo::chao),           cobre("UP2.bmp", HEROI0, Tipo::sprite),
    cobre("UP3.bmp", HEROI0, Tipo::chao),           cobre("Down1.bmp", HEROI0, Tipo::chao),
    cobre("Down2.bmp", HEROI0, Tipo::chao),         cobre("tavoFrel1.bmp", HEROI0, Tipo::chao),
    cobre("tavoFrel2.bmp", HEROI0, Tipo::chao),     cobre("tavoFrel3.bmp", HEROI0, Tipo::chao),
    cobre("VoltrixEmPe.bmp", HEROI1, Tipo::chao),   cobre("VoltrixAndando1.bmp", HEROI1, Tipo::chao),
    cobre("VoltrixAndando22.bmp", HEROI1, Tipo::chao), cobre("VoltrixAndando3.bmp", HEROI1, Tipo::chao),
    cobre("VoltrixPulando1.bmp", HEROI1, Tipo::sprite), cobre("VoltrixPulando2.bmp", HEROI1, Tipo::sprite),
    cobre("VoltrixAbaixado1.bmp", HEROI1, Tipo::chao), cobre("VoltrixAbaixado2.bmp", HEROI1, Tipo::chao),
    cobre("VoltrixAtirando1.bmp", HEROI1, Tipo::chao), cobre("VoltrixAtirando2.bmp", HEROI1, Tipo::chao),
    cobre("VoltrixAtirando3.bmp", HEROI1, Tipo::chao), exata("VoltrixAtirando4.bmp", RAJADA, Tipo::sprite),
    justa("Pellozombie1.bmp", ZUMBI, Tipo::chao),  justa("pedra.bmp", PEDRA, Tipo::sprite),
    justa("pedregulho.bmp", PEDREGULHO, Tipo::chao),    {"efeito1.bmp", 32, 48, 32, 48, Tipo::sprite},
    justa("zuux0.bmp", FANTASMA, Tipo::sprite),     justa("zuux2.bmp", FANTASMA, Tipo::sprite),
    justa("zuux3.bmp", FANTASMA, Tipo::sprite),     justa("Esfera1.bmp", ESFERA, Tipo::sprite),
    justa("Esfera2.bmp", ESFERA, Tipo::sprite),     justa("Esfera3.bmp", ESFERA, Tipo::sprite),
    justa("Esfera4.bmp", ESFERA, Tipo::sprite),     justa("Esfera5.bmp", ESFERA, Tipo::sprite),
    justa("Esfera6.bmp", ESFERA, Tipo::sprite),     justa("Esfera7.bmp", ESFERA, Tipo::sprite),
    // The life icons sit above their digit (at y 60).
    {"Tavo-Vida.bmp", 24, 60, 24, 52, Tipo::sprite},   {"Voltrix-Vida.bmp", 24, 60, 24, 58, Tipo::sprite},
    {"1.bmp", 12, 40, 12, 40, Tipo::sprite},           {"2.bmp", 12, 40, 12, 40, Tipo::sprite},
    {"3.bmp", 12, 40, 12, 40, Tipo::sprite},           {"4.bmp", 12, 40, 12, 40, Tipo::sprite},
    {"5.bmp", 12, 40, 12, 40, Tipo::sprite},           {"6.bmp", 12, 40, 12, 40, Tipo::sprite},
    // The stage label at x 320 ends before the screen digit at x 460.
    {"level.bmp", 60, 135, 12, 60, Tipo::sprite},      {"level2.bmp", 60, 135, 12, 60, Tipo::sprite},
    {"FinalLevel.bmp", 60, 300, 12, 60, Tipo::sprite},
    {"Pressf6.bmp", 60, 310, 12, 80, Tipo::sprite},    {"Pressf7.bmp", 60, 250, 12, 80, Tipo::sprite},
    exata("pause.bmp", TELA, Tipo::camada),        exata("GameOver.bmp", TELA, Tipo::tela),
};

// A figure must reach within this many pixels of every side of its box, so that
// a touch counted on the box is a touch the player sees.
constexpr int FOLGA = 4;

// Every picture drawn for a thing that has a contact box. The four crouch pictures
// are loaded and never drawn, and a crouch cannot reach the top of a standing box.
const std::pair<const char*, Caixa> CONTATOS[] = {
    {"Right1.bmp", HEROI0},          {"Right3.bmp", HEROI0},          {"UP1.bmp", HEROI0},
    {"UP2.bmp", HEROI0},             {"UP3.bmp", HEROI0},             {"tavoFrel1.bmp", HEROI0},
    {"tavoFrel2.bmp", HEROI0},       {"tavoFrel3.bmp", HEROI0},       {"VoltrixEmPe.bmp", HEROI1},
    {"VoltrixAndando1.bmp", HEROI1}, {"VoltrixAndando22.bmp", HEROI1}, {"VoltrixAndando3.bmp", HEROI1},
    {"VoltrixPulando1.bmp", HEROI1}, {"VoltrixPulando2.bmp", HEROI1}, {"VoltrixAtirando1.bmp", HEROI1},
    {"VoltrixAtirando2.bmp", HEROI1}, {"VoltrixAtirando3.bmp", HEROI1}, {"VoltrixAtirando4.bmp", RAJADA},
    {"Pellozombie1.bmp", ZUMBI},     {"pedra.bmp", PEDRA},            {"pedregulho.bmp", PEDREGULHO},
    {"zuux0.bmp", FANTASMA},         {"zuux2.bmp", FANTASMA},         {"zuux3.bmp", FANTASMA},
    {"Esfera1.bmp", ESFERA},         {"Esfera2.bmp", ESFERA},         {"Esfera3.bmp", ESFERA},
    {"Esfera4.bmp", ESFERA},         {"Esfera5.bmp", ESFERA},         {"Esfera6.bmp", ESFERA},
    {"Esfera7.bmp", ESFERA},
};

// The first side of the box that the figure leaves more than FOLGA empty rows or
// columns short of, facing right or drawn mirrored (a mirrored picture keeps its
// corner, so a picture narrower than its box leaves the difference on the other
// side); empty when every side is reached. An empty picture gives nothing: the
// rules above already stop it.
std::string ladoCurto(const Imagem& img, Caixa c) {
    const int w = img.largura(), h = img.altura();
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (img.pixel(x, y) != MAGENTA) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    if (x1 < 0) return "";
    // Empty columns or rows left, top, right and bottom: facing right, then
    // drawn mirrored.
    const int folgas[2][4] = {{x0, y0, c.largura - x1, c.altura - y1}, {w - 1 - x1, y0, c.largura - (w - 1 - x0), c.altura - y1}};
    const char* const lados[4] = {"left", "top", "right", "bottom"};
    for (int espelhada = 0; espelhada < 2; ++espelhada)
        for (int l = 0; l < 4; ++l)
            if (folgas[espelhada][l] > FOLGA)
                return "the figure stops " + std::to_string(folgas[espelhada][l]) + " pixels short of the " +
                       lados[l] + " side of its " + std::to_string(c.largura) + "x" + std::to_string(c.altura) + " box" +
                       (espelhada ? " when drawn facing left" : "") + " (" + std::to_string(FOLGA) + " at most)";
    return "";
}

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
    for (const auto& [nome, caixa] : CONTATOS) {
        auto f = figuras.find(nome);
        if (f == figuras.end()) falha(nome, "is not made");
        const std::string curto = ladoCurto(f->second, caixa);
        if (!curto.empty()) falha(nome, curto);
    }
    if (conhecidas != figuras.size())
        for (const auto& par : figuras) {
            bool achada = false;
            for (const Regra& r : REGRAS) achada = achada || par.first == r.nome;
            if (!achada) falha(par.first, "is not a picture of the game");
        }
}
