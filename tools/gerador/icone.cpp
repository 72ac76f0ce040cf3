// The desktop icon, drawn from the game's own art: the first hero and a sphere on
// a dusk-coloured disc, at the sizes of the icon theme.
#include <cstdio>
#include <filesystem>
#include <string>

#include "gerador.h"
#include "png.h"
#include "saida.h"
#include "sprites.h"

static Imagem reduzida(const Imagem& img, int passo) {
    Imagem r(img.largura() / passo, img.altura() / passo);
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) r.ponto(x, y, img.pixel(x * passo + passo / 2, y * passo + passo / 2));
    return r;
}

// The icon's one description: 32 x 32 pixels.
static Imagem desenhoDoIcone() {
    Imagem base(32, 32);
    const Cor ceu{48, 40, 88}, borda{24, 18, 44}, lua{236, 226, 170};
    base.disco(15, 15, 15, borda);
    base.disco(15, 15, 14, ceu);
    base.disco(22, 8, 3, lua);
    // The hero and the sphere reduced to fit, every third and every second pixel.
    const Imagem heroi = reduzida(retratoHeroi(0), 3), esfera = reduzida(retratoEsfera(0), 2);
    base.copiar(heroi, 16 - heroi.largura() / 2, 29 - heroi.altura());
    base.copiar(esfera, 5, 20);
    return base;
}

// Every size from that drawing, pixel by pixel (each takes the drawing's pixel
// under its centre), so every size keeps the pixel-art look; at whole multiples of
// 32 that is plain enlargement.
static Imagem icone(int tamanho) {
    const Imagem base = desenhoDoIcone();
    Imagem r(tamanho, tamanho);
    for (int y = 0; y < tamanho; ++y)
        for (int x = 0; x < tamanho; ++x)
            r.ponto(x, y, base.pixel((2 * x + 1) * base.largura() / (2 * tamanho),
                                     (2 * y + 1) * base.altura() / (2 * tamanho)));
    return r;
}

// The scalable icon: the same drawing as squares, a run of one colour in a row one
// rectangle, sharp-edged at any size.
static std::string iconeSvg() {
    const Imagem base = desenhoDoIcone();
    const int w = base.largura(), h = base.altura();
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
                      std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
                      "\" shape-rendering=\"crispEdges\">\n";
    char linha[96];
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w;) {
            const Cor c = base.pixel(x, y);
            int fim = x + 1;
            while (fim < w && base.pixel(fim, y) == c) ++fim;
            if (c != MAGENTA) {
                std::snprintf(linha, sizeof linha, "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"1\" fill=\"#%02x%02x%02x\"/>\n",
                              x, y, fim - x, c.r, c.g, c.b);
                svg += linha;
            }
            x = fim;
        }
    return svg + "</svg>\n";
}

void gerarIcones(const Pastas& p) {
    lerArteDe(p.fonte("sprites"));
    for (int tamanho : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string pasta = p.arquivo(std::to_string(tamanho) + "x" + std::to_string(tamanho));
        std::filesystem::create_directories(pasta);
        if (!salvarPng(icone(tamanho), pasta + "/kessarin.png")) falhaGerador(pasta + "/kessarin.png", "cannot be written");
    }
    std::filesystem::create_directories(p.arquivo("scalable"));
    gravarTexto(iconeSvg(), p, "scalable/kessarin.svg");
}

// The window's icon, in a C++ source file that the game is built with: the icon at
// 32, 48, 64 and 128 pixels as the desktop's task lists read it (width, height,
// then each pixel as ARGB); the game makes the window's hints' icon from the 64.
// Magenta is transparent, as everywhere in the game's art.
void gerarIconeDaJanela(const Pastas& p, const std::string& arquivo) {
    lerArteDe(p.fonte("sprites"));
    auto chave = [](Cor c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    char linha[96];
    std::string texto = "// Made by kessarin-gerador from the game's art: the window's icon.\n";
    texto += "extern const unsigned long ICONES_DA_JANELA[];\nconst unsigned long ICONES_DA_JANELA[] = {\n";
    for (int tamanho : {32, 48, 64, 128}) {
        const Imagem t = icone(tamanho);
        texto += std::to_string(tamanho) + ", " + std::to_string(tamanho) + ",\n";
        for (int y = 0; y < t.altura(); ++y) {
            for (int x = 0; x < t.largura(); ++x) {
                const Cor c = t.pixel(x, y);
                const unsigned long argb = c == MAGENTA ? 0 : 0xFF000000ul | chave(c);
                std::snprintf(linha, sizeof linha, "0x%08lX,", argb);
                texto += linha;
            }
            texto += '\n';
        }
    }
    texto += "};\nextern const unsigned long TAMANHO_ICONES_DA_JANELA;\n"
             "const unsigned long TAMANHO_ICONES_DA_JANELA = sizeof ICONES_DA_JANELA / sizeof ICONES_DA_JANELA[0];\n";
    // Written under a temporary name and renamed, so a build never sees half a file.
    const std::string temporario = arquivo + ".tmp";
    std::FILE* f = std::fopen(temporario.c_str(), "wb");
    if (!f) falhaGerador(arquivo, "cannot be written");
    const bool escrito = std::fwrite(texto.data(), 1, texto.size(), f) == texto.size();
    if (std::fclose(f) != 0 || !escrito) falhaGerador(arquivo, "cannot be written");
    std::filesystem::rename(temporario, arquivo);
}
