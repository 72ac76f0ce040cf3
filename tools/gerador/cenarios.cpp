// Placeholder screens: a flat ground on every screen. To be replaced by the
// designed screens.
#include "gerador.h"

#include <cstdio>

static void tela(const Pastas& p, const std::string& nome, Cor ceu, Cor chao) {
    Imagem img(800, 600, ceu);
    img.retangulo(0, 530, 799, 599, chao);
    gravarImagem(img, p, nome + ".bmp");
    std::string mapa;
    mapa.reserve(800 * 600 * 2);
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            mapa += y >= 530 ? '0' : '1';
            mapa += x == 799 ? '\n' : ' ';
        }
    gravarTexto(mapa, p, nome + ".txt");
}

void gerarCenarios(const Pastas& p) {
    for (int n = 1; n <= 7; ++n) tela(p, "Mapa1" + std::to_string(n), {90, 110, 160}, {70, 60, 40});
    for (int n = 1; n <= 6; ++n) tela(p, "Mapa2" + std::to_string(n), {120, 100, 90}, {90, 80, 70});
    gravarImagem(Imagem(800, 600, {0, 0, 0}), p, "mapa2final.bmp");
    std::string placement;
    for (int j = 0; j < 12; ++j)
        for (int k = 0; k < 5; ++k) {
            bool presente = k < 2 && j > 0;
            char linha[64];
            std::snprintf(linha, sizeof linha, "%d %d %d\n", presente ? 300 + 150 * k : 0,
                          presente ? 530 - 64 - 14 : 0, presente ? 1 : 0);
            placement += linha;
        }
    gravarTexto(placement, p, "InitInimigo.txt");
}
