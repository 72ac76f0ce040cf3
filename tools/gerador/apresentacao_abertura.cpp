// The opening: ten story pictures, Tela1 to Tela10, each a scene between black
// bands. The game writes the lines of story in the lower band, in the player's
// language (src/telas/historia.h), and its two key hints in white on black along
// the top line, so the upper band stays dark.
#include <cmath>
#include <iterator>

#include "apresentacao_dragao.h"
#include "apresentacao_partes.h"
#include "manifesto.h"
#include "sprites.h"

namespace {

constexpr int faixaTopo = 31;       // last row of the upper band
constexpr int faixaBase = 496;      // first row of the lower band
constexpr int totalTelas = int(std::size(TELAS_DA_ABERTURA));

// Pello before his fall: the zombie's own picture with the green of death taken
// out of the skin.
Imagem pelloVivo() {
    Imagem z = retratoZumbi(), r(z.largura(), z.altura());
    for (int y = 0; y < z.altura(); ++y)
        for (int x = 0; x < z.largura(); ++x) {
            Cor c = z.pixel(x, y);
            if (c == MAGENTA) continue;
            if (c.g > c.r && c.g > c.b) c = {c.g, uint8_t(c.g * 0.78), uint8_t(c.g * 0.6)};
            r.ponto(x, y, c);
        }
    return r;
}

// A picture turned a quarter to the left, to lay a figure on its back with its
// head to the left.
Imagem deitada(const Imagem& s) {
    Imagem r(s.altura(), s.largura());
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x) r.ponto(y, s.largura() - 1 - x, s.pixel(x, y));
    return r;
}

void arvore(Imagem& img, int x, int yChao, int altura, Cor copa) {
    Cor tronco{40, 28, 30};
    img.retangulo(x - altura / 14, yChao - altura / 2, x + altura / 14, yChao, tronco);
    img.disco(x, yChao - altura * 2 / 3, altura / 3, copa);
    img.disco(x - altura / 5, yChao - altura / 2, altura / 4, escurecida(copa, 0.15));
    img.disco(x + altura / 5, yChao - altura / 2, altura / 4, escurecida(copa, 0.1));
    img.disco(x - altura / 8, yChao - altura * 3 / 4, altura / 10, clareada(copa, 0.08));
}

void chama(Imagem& img, int x, int yBase, int altura) {
    brilho(img, x, yBase - altura / 2, altura * 2, {255, 120, 40}, 0.45);
    poligono(img, {{x - altura * 0.4, double(yBase)}, {x - altura * 0.15, yBase - altura * 0.7}, {double(x), yBase - altura * 1.0},
                   {x + altura * 0.2, yBase - altura * 0.6}, {x + altura * 0.4, double(yBase)}},
             {240, 110, 30});
    poligono(img, {{x - altura * 0.2, double(yBase)}, {double(x), yBase - altura * 0.6}, {x + altura * 0.2, double(yBase)}},
             {255, 220, 90});
}

// The ground the figures of a scene stand on: a near hill at 'base'.
int chaoEm(int x, int base) { return alturaColina(x, base, 24, 77, 80.0); }
void chaoPerto(Imagem& img, int base, Cor c) { colinas(img, base, 24, c, 77, 80.0); }

Imagem tela1() {
    Imagem img = cenario(101, 0.0, 620, 150);
    // Fields in slanted strips over the far hills, warm in the last light.
    for (int x = 0; x < 800; ++x)
        for (int y = alturaColina(x, 470, 50, 122, 90.0) + 2; y < 600; ++y) {
            int faixa = ((y * 3 + (x - 400) * (y - 380) / 120) / 14) % 3;
            Cor campo = faixa == 0 ? Cor{70, 72, 60} : faixa == 1 ? Cor{58, 66, 58} : Cor{84, 76, 62};
            img.ponto(x, y, misturar(img.pixel(x, y), campo, 0.6));
        }
    brilhoElipse(img, 400, 430, 500, 160, {255, 170, 90}, 0.25);
    for (int i = 0; i < 7; ++i) {
        int x = 250 + i * 48;
        int y = alturaColina(x, 470, 50, 122, 90.0) + 6;
        casa(img, x, y, 28 + (i % 3) * 6, 20 + (i % 2) * 6, {92, 66, 70}, {120, 50, 50}, {255, 210, 110});
    }
    colinas(img, 540, 40, {30, 58, 40}, 131, 70.0);
    for (int x : {60, 130, 640, 720}) arvore(img, x, alturaColina(x, 540, 40, 131, 70.0) + 4, 90 + x % 30, {36, 84, 52});
    // A path winds down to the village.
    poligono(img, {{380, 600}, {460, 600}, {430, 520}, {410, 480}, {404, 480}}, {96, 80, 70});
    return img;
}

Imagem tela2() {
    Imagem img = cenario(102, 0.45, 150, 150);
    Imagem zumbi = retratoZumbi().ampliada(2);
    const int covas[3] = {205, 385, 565};
    for (int i = 0; i < 3; ++i) {
        Imagem z = i % 2 ? zumbi.espelhada() : zumbi;
        colarPes(img, z, covas[i], chaoEm(covas[i], 500) + 40 + i * 8);  // still half in the earth
    }
    chaoPerto(img, 500, {26, 30, 34});
    for (int x = 70; x < 800; x += 90) {
        int y = chaoEm(x, 500) + 6;
        lapide(img, x, y, 30 + (x % 3) * 4, {96, 92, 110}, x % 4 == 0);
    }
    // Broken earth and a ghostly light where the dead come up.
    for (int x : covas) {
        int y = chaoEm(x, 500) + 8;
        brilhoElipse(img, x, y, 90, 40, paleta::fantasma, 0.45);
        img.elipse(x, y + 4, 34, 6, {52, 38, 36});
        img.elipse(x - 10, y + 2, 10, 4, {70, 52, 46});
        img.elipse(x + 16, y + 3, 8, 3, {70, 52, 46});
    }
    arvoreSeca(img, 760, chaoEm(760, 500) + 4, 200, paleta::noite, 12);
    return img;
}

Imagem tela3() {
    Imagem img = cenario(103, 0.2, -1);
    velar(img, {0, 0, 799, 420}, {150, 30, 20}, 0.3);
    for (int i = 0; i < 6; ++i) {
        int x = 80 + i * 130;
        int y = alturaColina(x, 470, 50, 124, 90.0) + 6;
        casa(img, x, y, 40, 28, {40, 26, 30}, {30, 20, 24}, {255, 140, 40});
        // Smoke drifting up and to the right, then the flames over the roof.
        for (int k = 0; k < 7; ++k)
            brilhoElipse(img, x + 20 + k * 9, y - 60 - k * 32, 18 + k * 6, 12 + k * 4, {64, 48, 58}, 0.55 - k * 0.06);
        chama(img, x + 6, y - 16, 22 + (i % 2) * 8);
        chama(img, x + 24, y - 30, 34 + (i % 3) * 8);
    }
    Imagem zumbi = retratoZumbi();
    Imagem longe = silhueta(zumbi, {30, 20, 30});
    for (int i = 0; i < 14; ++i) {
        int x = 30 + i * 56 + (i % 2) * 20;
        colarPes(img, longe, x, alturaColina(x, 540, 40, 134, 70.0) + 8 + (i % 3) * 4);
    }
    chaoPerto(img, 560, paleta::chao);
    Imagem perto = tingida(zumbi.ampliada(2), {80, 20, 20}, 0.3);
    for (int x : {110, 330, 560, 720}) colarPes(img, x % 2 ? perto : perto.espelhada(), x, chaoEm(x, 560) + 40);
    return img;
}

Imagem tela4() {
    Imagem img = cenario(104, 0.25, 700, 150);
    chaoPerto(img, 470, {30, 42, 40});
    int y = 492;
    colarPes(img, retratoHeroi(0).ampliada(2), 150, y);
    colarPes(img, retratoHeroi(1).ampliada(2), 250, y);
    colarPes(img, pelloVivo().ampliada(2), 345, y);
    // The clash of blows: a bright arc where Pello's strike meets the first zombie.
    brilho(img, 440, 420, 60, {255, 250, 200}, 0.5);
    for (int i = 0; i <= 24; ++i) {
        double a = -1.2 + i * 0.1;
        Ponto p{420 + std::cos(a) * 46, 430 + std::sin(a) * 46};
        img.disco(int(std::lround(p.x)), int(std::lround(p.y)), 1 + (i > 6 && i < 18 ? 2 : 1), {255, 250, 220});
    }
    Imagem zumbi = retratoZumbi().ampliada(2).espelhada();
    for (int x : {520, 610, 700, 780}) colarPes(img, zumbi, x, y - (x % 3) * 4);
    return img;
}

Imagem tela5() {
    Imagem img = cenario(105, 0.45, -1);
    velar(img, {0, 0, 799, 599}, {90, 10, 30}, 0.25);
    chaoPerto(img, 470, {28, 26, 34});
    int y = 492;
    brilhoElipse(img, 460, y - 20, 140, 50, paleta::fantasma, 0.35);
    colarPes(img, deitada(pelloVivo()).ampliada(2), 460, y + 4);
    Imagem zumbi = retratoZumbi().ampliada(2);
    colarPes(img, zumbi, 330, y);
    colarPes(img, zumbi.espelhada(), 590, y);
    colarPes(img, zumbi.espelhada(), 680, y - 6);
    // His friends, too far away, held back by the horde.
    colarPes(img, retratoHeroi(0), 80, y - 30);
    colarPes(img, retratoHeroi(1), 130, y - 30);
    colarPes(img, silhueta(retratoZumbi(), paleta::noite), 200, y - 24);
    return img;
}

Imagem tela6() {
    Imagem img = cenario(106, 0.35, 420, 150);
    brilho(img, 420, 96, 200, {200, 220, 255}, 0.15);
    chaoPerto(img, 480, {22, 30, 32});
    Imagem zumbi = retratoZumbi().ampliada(2);
    Imagem sombra = tingida(zumbi, paleta::colinaLonge, 0.6);
    for (int i = 0; i < 6; ++i) {
        int x = 70 + i * 130;
        if (i == 3) continue;
        colarPes(img, sombra, x, chaoEm(x, 480) + 30);
    }
    // Pello among them: the only one the light falls on.
    int x = 70 + 3 * 130;
    brilhoElipse(img, x, 420, 70, 110, paleta::fantasma, 0.4);
    colarPes(img, zumbi, x, chaoEm(x, 480) + 30);
    return img;
}

Imagem tela7() {
    Imagem img = cenario(107, 0.5, -1);
    // The old standing stone of the legend, seven sockets carved in a ring.
    int cx = 400, base = chaoEm(400, 470) + 24;
    Imagem pedra(800, 600);
    poligono(pedra, {{cx - 70.0, double(base)}, {cx - 60.0, base - 250.0}, {cx - 20.0, base - 290.0},
                     {cx + 40.0, base - 280.0}, {cx + 66.0, base - 230.0}, {cx + 74.0, double(base)}},
             {92, 86, 110});
    poligono(pedra, {{cx + 30.0, double(base)}, {cx + 40.0, base - 280.0}, {cx + 66.0, base - 230.0}, {cx + 74.0, double(base)}},
             {64, 58, 82});
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            Cor c = pedra.pixel(x, y);
            if (c == MAGENTA) continue;
            c = misturar(c, escurecida(c, 0.5), double(y - (base - 290)) / 400.0);  // darker towards the ground
            if (ruido(x, y, 71) < 0.08) c = escurecida(c, 0.2);
            if (ruido(x / 3, y / 3, 72) < 0.05) c = misturar(c, {60, 90, 60}, 0.5);  // moss
            img.ponto(x, y, c);
        }
    // Worn runes down the face.
    for (int i = 0; i < 5; ++i) {
        int y = base - 110 + i * 18, x = cx - 40 + (i % 2) * 6;
        img.retangulo(x, y, x + 50 - (i % 3) * 10, y + 1, {56, 50, 72});
        img.retangulo(x + 12 + i * 5, y - 4, x + 13 + i * 5, y + 4, {56, 50, 72});
    }
    for (int n = 0; n < 7; ++n) {
        double a = n * 6.2832 / 7 - 1.5708;
        int sx = cx + int(std::lround(std::cos(a) * 38)), sy = base - 170 + int(std::lround(std::sin(a) * 38));
        img.disco(sx, sy, 8, {40, 36, 56});
        img.disco(sx - 1, sy - 1, 6, clareada(corEsfera(n), 0.1));
    }
    brilho(img, cx, base - 170, 70, paleta::fantasma, 0.3);
    chaoPerto(img, 470, {26, 30, 36});
    for (int n = 0; n < 7; ++n)
        esferaBrilhante(img, n, 130 + n * 90, 120 + int(std::lround(std::fabs(n - 3) * 16)), 2);
    return img;
}

Imagem tela8() {
    Imagem img(800, 600);
    gradiente(img, {0, 0, 799, 599}, {6, 6, 22}, {50, 28, 80});
    estrelas(img, 500, 108, 0.006);
    brilhoElipse(img, 420, 300, 420, 240, paleta::fantasmaEscuro, 0.6);
    desenharDragao(img, 0.8, 240, 200, true);
    for (int n = 0; n < 7; ++n) {
        double a = n * 6.2832 / 7 - 1.5708;
        esferaBrilhante(img, n, 670 + int(std::lround(std::cos(a) * 80)), 230 + int(std::lround(std::sin(a) * 80)), 2);
    }
    return img;
}

Imagem tela9() {
    Imagem img = cenario(109, 0.15, 330, 140);
    for (int n = 0; n < 7; ++n) brilho(img, 470 + n * 45, 170 + (n % 2) * 20, 20, clareada(corEsfera(n), 0.4), 0.5);
    // The cliff the heroes stand on.
    poligono(img, {{-1, 600}, {-1, 440}, {200, 452}, {360, 470}, {420, 600}}, {34, 30, 44});
    poligono(img, {{-1, 440}, {200, 452}, {360, 470}, {362, 478}, {200, 460}, {-1, 448}}, {84, 74, 100});
    colarPes(img, retratoHeroi(0).ampliada(3), 120, 450);
    colarPes(img, retratoHeroi(1).ampliada(3), 260, 464);
    return img;
}

Imagem tela10() {
    Imagem img = cenario(110, 0.3, 640, 150);
    // The road into the mountains, narrowing with the distance.
    poligono(img, {{250, 600}, {560, 600}, {450, 470}, {420, 430}, {404, 430}, {410, 470}}, {92, 78, 74});
    poligono(img, {{395, 600}, {405, 600}, {420, 430}, {418, 430}}, {120, 104, 96});
    colarPes(img, retratoHeroi(0), 440, 522);
    colarPes(img, retratoHeroi(1), 480, 528);
    for (int x : {120, 700}) arvoreSeca(img, x, 590, 170, paleta::noite, uint32_t(x));
    return img;
}

// The scenes are painted on the whole 800x600 canvas like the menu backdrops;
// the opening shows their middle, between the bands.
constexpr int deslocamento = 60;

Imagem subida(const Imagem& cena) {
    Imagem r(cena.largura(), cena.altura(), {0, 0, 0});
    for (int y = 0; y + deslocamento < cena.altura(); ++y)
        for (int x = 0; x < cena.largura(); ++x) r.ponto(x, y, cena.pixel(x, y + deslocamento));
    return r;
}

void bandas(Imagem& img) {
    img.retangulo(0, 0, 799, faixaTopo, {0, 0, 0});
    img.retangulo(0, faixaTopo, 799, faixaTopo, {60, 40, 80});
    img.retangulo(0, faixaBase, 799, 599, {0, 0, 0});
    img.retangulo(0, faixaBase, 799, faixaBase, {60, 40, 80});
}

}  // namespace

void gerarAbertura(const Pastas& p) {
    Imagem (*const cenas[totalTelas])() = {tela1, tela2, tela3, tela4, tela5, tela6, tela7, tela8, tela9, tela10};
    for (int i = 0; i < totalTelas; ++i) {
        const std::string nome = TELAS_DA_ABERTURA[i];
        Imagem img = subida(cenas[i]());
        bandas(img);
        exigirLuminancia(img, {0, 0, 799, 11}, 0, 40, nome, "the line of the key hints");
        exigirLuminancia(img, {0, faixaBase + 1, 799, 599}, 0, 40, nome, "the band of the story");
        gravarQuadro(img, p, nome);
    }
}
