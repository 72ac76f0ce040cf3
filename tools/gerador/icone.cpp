// The desktop icon, drawn from the game's own art: the first hero and a sphere on
// a dusk-coloured disc, at the sizes of the icon theme.
#include <filesystem>

#include "gerador.h"
#include "png.h"
#include "sprites.h"

static Imagem reduzida(const Imagem& img, int passo) {
    Imagem r(img.largura() / passo, img.altura() / passo);
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) r.ponto(x, y, img.pixel(x * passo + passo / 2, y * passo + passo / 2));
    return r;
}

static Imagem icone(int tamanho) {
    // Drawn at 32 x 32 pixels and enlarged, so every size keeps the pixel-art look.
    Imagem base(32, 32);
    const Cor ceu{48, 40, 88}, borda{24, 18, 44}, lua{236, 226, 170};
    base.disco(15, 15, 15, borda);
    base.disco(15, 15, 14, ceu);
    base.disco(22, 8, 3, lua);
    // The hero and the sphere reduced to fit, every third and every second pixel.
    const Imagem heroi = reduzida(retratoHeroi(0), 3), esfera = reduzida(retratoEsfera(0), 2);
    base.copiar(heroi, 16 - heroi.largura() / 2, 29 - heroi.altura());
    base.copiar(esfera, 5, 20);
    return base.ampliada(tamanho / 32);
}

void gerarIcones(const Pastas& p) {
    lerArteDe(p.fonte("sprites"));
    for (int tamanho : {32, 64, 128}) {
        const std::string pasta = p.arquivo(std::to_string(tamanho) + "x" + std::to_string(tamanho));
        std::filesystem::create_directories(pasta);
        if (!salvarPng(icone(tamanho), pasta + "/kessarin.png")) falhaGerador(pasta + "/kessarin.png", "cannot be written");
    }
}
