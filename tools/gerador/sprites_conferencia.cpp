#include "sprites_conferencia.h"

#include <algorithm>
#include <utility>
#include <vector>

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

// Sizes follow the boxes of play and the free room of the display layout; a
// group of the manifest shares one rule.
std::vector<Regra> regras() {
    std::vector<Regra> r = {
        cobre(TAVO_EM_PE, HEROI0, Tipo::chao),            cobre(TAVO_ANDANDO, HEROI0, Tipo::chao),
        cobre(TAVO_PULO[0], HEROI0, Tipo::chao),          cobre(TAVO_PULO[1], HEROI0, Tipo::sprite),
        cobre(TAVO_PULO[2], HEROI0, Tipo::chao),          cobre(TAVO_ABAIXADO[0], HEROI0, Tipo::chao),
        cobre(TAVO_ABAIXADO[1], HEROI0, Tipo::chao),      cobre(TAVO_GOLPE[0], HEROI0, Tipo::chao),
        cobre(TAVO_GOLPE[1], HEROI0, Tipo::chao),         cobre(TAVO_GOLPE[2], HEROI0, Tipo::chao),
        cobre(VOLTRIX_EM_PE, HEROI1, Tipo::chao),         cobre(VOLTRIX_ANDANDO[0], HEROI1, Tipo::chao),
        cobre(VOLTRIX_ANDANDO[1], HEROI1, Tipo::chao),    cobre(VOLTRIX_ANDANDO[2], HEROI1, Tipo::chao),
        cobre(VOLTRIX_PULO[0], HEROI1, Tipo::sprite),     cobre(VOLTRIX_PULO[1], HEROI1, Tipo::sprite),
        cobre(VOLTRIX_ABAIXADO[0], HEROI1, Tipo::chao),   cobre(VOLTRIX_ABAIXADO[1], HEROI1, Tipo::chao),
        cobre(VOLTRIX_GOLPE[0], HEROI1, Tipo::chao),      cobre(VOLTRIX_GOLPE[1], HEROI1, Tipo::chao),
        cobre(VOLTRIX_GOLPE[2], HEROI1, Tipo::chao),      exata(FIGURA_DO_PODER, RAJADA, Tipo::sprite),
        justa(FIGURA_DO_ZUMBI, ZUMBI, Tipo::chao),        justa(FIGURA_DA_PEDRA, PEDRA, Tipo::sprite),
        justa(FIGURA_DO_PEDREGULHO, PEDREGULHO, Tipo::chao), {FIGURA_DO_CLARAO, 32, 48, 32, 48, Tipo::sprite},
        // The life icons sit above their digit (at y 60).
        {FIGURAS_DE_VIDA[0], 24, 60, 24, 52, Tipo::sprite}, {FIGURAS_DE_VIDA[1], 24, 60, 24, 58, Tipo::sprite},
        // The stage label at x 320 ends before the screen digit at x 460.
        {ROTULOS_DOS_ESTAGIOS[0], 60, 135, 12, 60, Tipo::sprite},
        {ROTULOS_DOS_ESTAGIOS[1], 60, 135, 12, 60, Tipo::sprite},
        {ROTULOS_DOS_ESTAGIOS[2], 60, 300, 12, 60, Tipo::sprite},
        {AVISOS_DE_VOLTA[0], 60, 310, 12, 80, Tipo::sprite},    {AVISOS_DE_VOLTA[1], 60, 250, 12, 80, Tipo::sprite},
        exata(FIGURA_DA_PAUSA, TELA, Tipo::camada),         exata(FIGURA_DO_FIM_DE_JOGO, TELA, Tipo::tela),
    };
    for (const char* f : FIGURAS_DO_CHEFE) r.push_back(justa(f, FANTASMA, Tipo::sprite));
    for (const char* f : FIGURAS_DAS_ESFERAS) r.push_back(justa(f, ESFERA, Tipo::sprite));
    for (const char* f : DIGITOS_DO_PAINEL) r.push_back({f, 12, 40, 12, 40, Tipo::sprite});
    return r;
}
const std::vector<Regra> REGRAS = regras();

// A figure must reach within this many pixels of every side of its box, so that
// a touch counted on the box is a touch the player sees.
constexpr int FOLGA = 4;

// Every picture drawn for a thing that has a contact box. The four crouch pictures
// are loaded and never drawn, and a crouch cannot reach the top of a standing box.
std::vector<std::pair<const char*, Caixa>> contatos() {
    std::vector<std::pair<const char*, Caixa>> r = {
        {TAVO_EM_PE, HEROI0},         {TAVO_ANDANDO, HEROI0},       {TAVO_PULO[0], HEROI0},
        {TAVO_PULO[1], HEROI0},       {TAVO_PULO[2], HEROI0},       {TAVO_GOLPE[0], HEROI0},
        {TAVO_GOLPE[1], HEROI0},      {TAVO_GOLPE[2], HEROI0},      {VOLTRIX_EM_PE, HEROI1},
        {VOLTRIX_ANDANDO[0], HEROI1}, {VOLTRIX_ANDANDO[1], HEROI1}, {VOLTRIX_ANDANDO[2], HEROI1},
        {VOLTRIX_PULO[0], HEROI1},    {VOLTRIX_PULO[1], HEROI1},    {VOLTRIX_GOLPE[0], HEROI1},
        {VOLTRIX_GOLPE[1], HEROI1},   {VOLTRIX_GOLPE[2], HEROI1},   {FIGURA_DO_PODER, RAJADA},
        {FIGURA_DO_ZUMBI, ZUMBI},     {FIGURA_DA_PEDRA, PEDRA},     {FIGURA_DO_PEDREGULHO, PEDREGULHO},
    };
    for (const char* f : FIGURAS_DO_CHEFE) r.push_back({f, FANTASMA});
    for (const char* f : FIGURAS_DAS_ESFERAS) r.push_back({f, ESFERA});
    return r;
}
const std::vector<std::pair<const char*, Caixa>> CONTATOS = contatos();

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
