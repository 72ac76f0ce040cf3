// The ending pictures: the heroes' call with the seven Kessarins and a text box,
// and the dragon Zorvath with its blink frame. The game writes the dialogue in
// white with the 8x8 font at y 548, from x 42 to x 737 at most, so that band must
// stay dark on all three.
#include <algorithm>
#include <cmath>
#include <vector>

#include "apresentacao_dragao.h"
#include "apresentacao_partes.h"
#include "manifesto.h"
#include "sprites.h"

namespace {

const Retangulo linhaDialogo{42 - 6, 548 - 3, 737 + 6, 555 + 3};
constexpr double claridadeMaxima = 60;

Imagem ceuNoturno(uint32_t semente) {
    Imagem img(800, 600);
    gradiente(img, {0, 0, 799, 330}, {6, 6, 22}, {40, 22, 70});
    gradiente(img, {0, 331, 799, 599}, {40, 22, 70}, {70, 40, 80});
    estrelas(img, 380, semente, 0.006);
    // A ghostly green glow high in the sky where the dragon appears.
    brilhoElipse(img, 420, 200, 420, 200, paleta::fantasmaEscuro, 0.55);
    return img;
}

// The heroes on a mountain top, the seven spheres in a ring before them, a beam
// of light rising; a dialogue box along the bottom.
Imagem caixaDeTexto() {
    Imagem img = ceuNoturno(41);
    cordilheira(img, 420, 150, escurecida(paleta::pedra, 0.3), paleta::pedraLuz, 43, 120.0);
    // The summit the heroes stand on: lit along its rim, cracked stone below.
    auto cume = [](int x) { return 400 - int(std::lround(std::sin(x / 260.0) * 24 + std::sin(x / 70.0) * 4)); };
    for (int x = 0; x < 800; ++x)
        for (int y = cume(x); y < 600; ++y) {
            double prof = std::min(1.0, (y - cume(x)) / 160.0);
            Cor c = misturar({86, 74, 102}, {30, 24, 40}, prof);
            if (y - cume(x) < 3) c = {150, 130, 160};
            if (ruido(x, y, 45) < 0.06) c = escurecida(c, 0.25);
            if ((x + y / 3) % 97 == 0 && y - cume(x) > 12) c = escurecida(c, 0.4);
            img.ponto(x, y, c);
        }
    // The beam the spheres send up, soft at its edges.
    for (int y = 0; y < 392; ++y) {
        double largura = 18 + y * 0.14;
        for (int x = 470 - int(largura); x <= 470 + int(largura); ++x) {
            double d = std::fabs(x - 470) / largura;
            img.ponto(x, y, misturar(img.pixel(x, y), {200, 255, 220}, (1 - d * d) * (0.12 + 0.3 * y / 392.0)));
        }
    }
    brilhoElipse(img, 470, 390, 180, 60, {200, 255, 200}, 0.5);
    // A ring of runes on the stone, and the spheres around it, the far ones first.
    for (int k = 0; k < 3; ++k) {
        Imagem anel(800, 600);
        anel.elipse(470, 398, 150 - k * 3, 36 - k, paleta::fantasma);
        anel.elipse(470, 398, 146 - k * 3, 33 - k, MAGENTA);
        for (int y = 350; y < 450; ++y)
            for (int x = 300; x < 640; ++x)
                if (anel.pixel(x, y) != MAGENTA) img.ponto(x, y, misturar(img.pixel(x, y), paleta::fantasma, 0.5 - k * 0.15));
    }
    std::vector<std::pair<int, int>> ordem;
    for (int n = 0; n < 7; ++n) ordem.push_back({int(std::lround(std::sin(n * 6.2832 / 7 - 1.5708) * 1000)), n});
    std::sort(ordem.begin(), ordem.end());
    for (auto [_, n] : ordem) {
        double a = n * 6.2832 / 7 - 1.5708;
        esferaBrilhante(img, n, 470 + int(std::lround(std::cos(a) * 130)), 388 + int(std::lround(std::sin(a) * 32)), 2);
    }
    Imagem tavo = retratoHeroi(0).ampliada(2), voltrix = retratoHeroi(1).ampliada(2);
    colarPes(img, tavo, 150, cume(150) + 6);
    colarPes(img, voltrix, 270, cume(270) + 6);
    // The dialogue box.
    const Retangulo caixa{20, 512, 779, 586};
    velar(img, {caixa.x0 + 4, caixa.y0 + 4, caixa.x1 + 4, caixa.y1 + 4}, paleta::noite, 0.6);
    gradiente(img, caixa, {20, 18, 52}, {8, 8, 26});
    img.moldura(caixa.x0, caixa.y0, caixa.x1, caixa.y1, paleta::ouro);
    img.moldura(caixa.x0 + 1, caixa.y0 + 1, caixa.x1 - 1, caixa.y1 - 1, paleta::ouroEscuro);
    img.moldura(caixa.x0 + 4, caixa.y0 + 4, caixa.x1 - 4, caixa.y1 - 4, {70, 60, 110});
    for (auto [x, y] : {std::pair{caixa.x0, caixa.y0}, {caixa.x1, caixa.y0}, {caixa.x0, caixa.y1}, {caixa.x1, caixa.y1}})
        img.disco(x, y, 4, paleta::ouro);
    return img;
}

Imagem dragao(bool olhosAbertos) {
    Imagem img = ceuNoturno(47);
    cordilheira(img, 520, 120, escurecida(paleta::pedra, 0.5), escurecida(paleta::pedraLuz, 0.3), 49, 110.0);
    desenharDragao(img, 1.0, 250, 150, olhosAbertos);
    for (int n = 0; n < 7; ++n) esferaBrilhante(img, n, 82 + n * 106, 400 + (n - 3) * (n - 3) * 9, 2);
    // The text band: a dark fade into the bottom of the picture.
    gradiente(img, {0, 508, 799, 599}, paleta::noite, paleta::noite);
    for (int y = 490; y < 508; ++y) velar(img, {0, y, 799, y}, paleta::noite, (y - 490) / 18.0);
    img.retangulo(0, 512, 799, 512, paleta::fantasmaEscuro);
    img.retangulo(0, 585, 799, 585, paleta::fantasmaEscuro);
    return img;
}

}  // namespace

void gerarEncerramento(const Pastas& p) {
    Imagem caixa = caixaDeTexto();
    Imagem aberto = dragao(true), fechado = dragao(false);
    exigirLuminancia(caixa, linhaDialogo, 0, claridadeMaxima, FIGURA_DA_CAIXA_DE_TEXTO, "the dialogue line");
    exigirLuminancia(aberto, linhaDialogo, 0, claridadeMaxima, FIGURAS_DO_DRAGAO[0], "the dialogue line");
    exigirLuminancia(fechado, linhaDialogo, 0, claridadeMaxima, FIGURAS_DO_DRAGAO[1], "the dialogue line");
    // The blink frame differs only around the eye.
    exigirDiferencaEm(aberto, fechado, {olhoDragao(1.0, 250, 150)}, FIGURAS_DO_DRAGAO[1]);
    gravarQuadro(caixa, p, FIGURA_DA_CAIXA_DE_TEXTO);
    gravarQuadro(aberto, p, FIGURAS_DO_DRAGAO[0]);
    gravarQuadro(fechado, p, FIGURAS_DO_DRAGAO[1]);
}
