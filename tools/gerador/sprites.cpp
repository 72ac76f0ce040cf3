// Placeholder sprites: boxes of the right sizes. To be replaced by the drawn sprites.
#include "gerador.h"
#include "sprites.h"

static Imagem bloco(int w, int h, Cor c) {
    Imagem img(w, h);
    img.retangulo(0, 0, w - 1, h - 1, c);
    return img;
}

Imagem retratoHeroi(int tipo) { return tipo == 0 ? bloco(56, 76, {40, 90, 200}) : bloco(51, 56, {200, 60, 40}); }
Imagem retratoZumbi() { return bloco(44, 63, {60, 160, 60}); }
Imagem retratoFantasma() { return bloco(48, 136, {200, 200, 255}); }
Imagem retratoEsfera(int n) { return bloco(17, 17, {uint8_t(30 * (n + 1)), 200, 255}); }

static void caixa(const Pastas& p, const std::string& nome, int w, int h, Cor c) {
    Imagem img(w, h);
    img.retangulo(0, 0, w - 1, h - 1, c);
    img.retangulo(w / 2, 2, w - 3, h / 4, {255, 255, 255});  // a "face" to see the facing
    gravarImagem(img, p, nome);
}

void gerarSprites(const Pastas& p) {
    for (const char* n : {"Right1.bmp", "Right3.bmp", "UP1.bmp", "UP2.bmp", "UP3.bmp", "Down1.bmp", "Down2.bmp",
                          "tavoFrel1.bmp", "tavoFrel2.bmp", "tavoFrel3.bmp"})
        caixa(p, n, 56, 76, {40, 90, 200});
    for (const char* n : {"VoltrixEmPe.bmp", "VoltrixAndando1.bmp", "VoltrixAndando22.bmp", "VoltrixAndando3.bmp",
                          "VoltrixPulando1.bmp", "VoltrixPulando2.bmp", "VoltrixAbaixado1.bmp",
                          "VoltrixAbaixado2.bmp", "VoltrixAtirando1.bmp", "VoltrixAtirando2.bmp",
                          "VoltrixAtirando3.bmp"})
        caixa(p, n, 51, 56, {200, 60, 40});
    caixa(p, "VoltrixAtirando4.bmp", 58, 32, {250, 230, 60});
    caixa(p, "Pellozombie1.bmp", 44, 63, {60, 160, 60});
    caixa(p, "pedra.bmp", 27, 26, {120, 120, 120});
    caixa(p, "pedregulho.bmp", 98, 69, {100, 90, 80});
    caixa(p, "efeito1.bmp", 40, 40, {255, 255, 200});
    Imagem fim(800, 600, {20, 0, 0});
    gravarImagem(fim, p, "GameOver.bmp");
    for (const char* n : {"zuux0.bmp", "zuux2.bmp", "zuux3.bmp"}) caixa(p, n, 48, 136, {200, 200, 255});
    for (int i = 1; i <= 7; ++i) caixa(p, "Esfera" + std::to_string(i) + ".bmp", 17, 17, {uint8_t(30 * i), 200, 255});
    caixa(p, "Tavo-Vida.bmp", 40, 40, {40, 90, 200});
    caixa(p, "Voltrix-Vida.bmp", 40, 40, {200, 60, 40});
    for (int i = 1; i <= 6; ++i) caixa(p, std::to_string(i) + ".bmp", 16 + 4 * i, 20, {255, 255, 255});
    for (const char* n : {"level.bmp", "level2.bmp", "FinalLevel.bmp"}) caixa(p, n, 120, 30, {200, 200, 0});
    caixa(p, "Pressf6.bmp", 200, 40, {40, 90, 200});
    caixa(p, "Pressf7.bmp", 200, 40, {200, 60, 40});
    Imagem pausa(800, 600);
    pausa.retangulo(300, 260, 500, 340, {0, 0, 0});
    gravarImagem(pausa, p, "pause.bmp");
}
