// The desktop icon, drawn from the game's own art: the first hero and a sphere on
// a dusk-coloured disc, at the sizes of the icon theme.
#include <filesystem>

#include "gerador.h"
#include "png.h"
#include "sprites.h"

static Imagem icone(int tamanho) {
    // Drawn at 32 x 32 pixels and enlarged, so every size keeps the pixel-art look.
    Imagem base(32, 32);
    const Cor ceu{48, 40, 88}, borda{24, 18, 44}, lua{236, 226, 170};
    base.disco(15, 15, 15, borda);
    base.disco(15, 15, 14, ceu);
    base.disco(22, 8, 3, lua);
    const Imagem heroi = retratoHeroi(0);
    // The hero reduced to fit: every third pixel of its standing picture.
    Imagem pequeno(heroi.largura() / 3, heroi.altura() / 3);
    for (int y = 0; y < pequeno.altura(); ++y)
        for (int x = 0; x < pequeno.largura(); ++x) pequeno.ponto(x, y, heroi.pixel(x * 3 + 1, y * 3 + 1));
    base.copiar(pequeno, 16 - pequeno.largura() / 2, 29 - pequeno.altura());
    base.copiar(retratoEsfera(0).ampliada(1), 2, 19);
    return base.ampliada(tamanho / 32);
}

void gerarIcones(const Pastas& p) {
    for (int tamanho : {32, 64, 128}) {
        const std::string pasta = p.arquivo(std::to_string(tamanho) + "x" + std::to_string(tamanho));
        std::filesystem::create_directories(pasta);
        if (!salvarPng(icone(tamanho), pasta + "/kessarin.png")) falhaGerador(pasta + "/kessarin.png", "cannot be written");
    }
}
