/*
 * Turns lettering, plates and cut-outs of the sprite pictures into finished images and returns
 * them keyed by file name. Nearly all the lettering goes through letreiro, which placaComTexto
 * stacks on a plate drawn by placa; the two full screens copy their titles onto an 800 x 600
 * canvas. Nothing is blended afterwards, so the order of the drawing calls decides what covers
 * what. The helpers share only the colour constants, and the sprite map must already hold both
 * heroes' standing pictures and the boss's first picture.
 */
#include "sprites_hud.h"

#include <algorithm>

#include "manifesto.h"
#include "saida.h"
#include "texto.h"

namespace {

const Cor TINTA_ESCURA{18, 12, 26};    // outlines and plates
const Cor PLACA{34, 26, 48};
const Cor BORDA_CLARA{214, 190, 120};
const Cor OURO_CLARO{255, 240, 160};
const Cor OURO_ESCURO{214, 132, 34};

// Text filled with a top-to-bottom gradient, a 1-pixel dark outline all round
// and a dark shadow one pixel down and right, so it reads over any screen.
Imagem letreiro(const std::string& texto, int escala, Cor cima, Cor baixo) {
    // With the text at (1, 1), one pixel stays free on the left and top for the outline, and the
    // right and bottom have room for outline and shadow. Callers centring a result must use its
    // own width: "PAUSED" at scale 5 is 6 * 40 + 3 = 243 pixels wide.
    const int tw = larguraTexto(texto, escala), th = 8 * escala;
    Imagem marca(tw + 3, th + 3, {0, 0, 0});
    escreverTexto(marca, texto, 1, 1, {255, 255, 255}, escala);
    auto letra = [&](int x, int y) { return marca.pixel(x, y) == Cor{255, 255, 255}; };
    // Starts inverted so that the first letter pixel sets both ends. A text without pixels leaves
    // it inverted, which does no harm because the gradient is worked out only on letter pixels.
    int topo = th, fundo = 0;  // the rows the letters really use, for the gradient
    for (int y = 0; y < marca.altura(); ++y)
        for (int x = 0; x < marca.largura(); ++x)
            if (letra(x, y)) {
                topo = std::min(topo, y);
                fundo = std::max(fundo, y);
            }
    Imagem r(marca.largura(), marca.altura());
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) {
            if (letra(x, y)) {
                // The max keeps the division valid when the letters fill a single row. With rows 3
                // to 13, row 8 gets 5 / 10, halfway between the two colours.
                r.ponto(x, y, misturar(cima, baixo, double(y - topo) / std::max(1, fundo - topo)));
                continue;
            }
            bool junto = false, sombra = letra(x - 1, y - 1);
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) junto = junto || letra(x + dx, y + dy);
            if (junto || sombra) r.ponto(x, y, TINTA_ESCURA);
        }
    return r;
}

// A dark plate with a light rim and rounded corners.
void placa(Imagem& img, int x0, int y0, int x1, int y1, Cor borda) {
    // Two overlapping rectangles, each one pixel short in the other direction, leave out the four
    // corner pixels, which rounds the plate. The rim repeats this one pixel further in, and the
    // fill then covers all but a one-pixel ring of it.
    img.retangulo(x0 + 1, y0, x1 - 1, y1, TINTA_ESCURA);
    img.retangulo(x0, y0 + 1, x1, y1 - 1, TINTA_ESCURA);
    img.retangulo(x0 + 2, y0 + 1, x1 - 2, y1 - 1, borda);
    img.retangulo(x0 + 1, y0 + 2, x1 - 1, y1 - 2, borda);
    img.retangulo(x0 + 2, y0 + 2, x1 - 2, y1 - 2, PLACA);
    img.linha(x0 + 3, y1 - 2, x1 - 2, y1 - 2, misturar(PLACA, TINTA_ESCURA, 0.6));
}

// Lines of text centred on a plate.
Imagem placaComTexto(const std::vector<std::pair<std::string, Cor>>& linhas, int escala, Cor borda) {
    int w = 0, h = 0;
    std::vector<Imagem> textos;
    for (const auto& [t, c] : linhas) {
        textos.push_back(letreiro(t, escala, c, misturar(c, OURO_ESCURO, 0.55)));
        w = std::max(w, textos.back().largura());
        h += textos.back().altura();
    }
    // Leaves 5 pixels at each side of the widest line and 4 above and below the stack, matching
    // the starting y. "STAGE 1" at scale 2 is 115 x 19, so its plate is 125 x 27.
    Imagem img(w + 10, h + 8);
    placa(img, 0, 0, img.largura() - 1, img.altura() - 1, borda);
    int y = 4;
    for (const Imagem& t : textos) {
        img.copiar(t, (img.largura() - t.largura()) / 2, y);
        y += t.altura();
    }
    return img;
}

// The hero's head from its standing picture, doubled, on a round plate.
Imagem iconeVida(const Imagem& heroi, int x0, int y0, int lado, Cor borda) {
    Imagem cabeca(lado, lado);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) cabeca.ponto(x, y, heroi.pixel(x0 + x, y0 + y));
    // The doubled head plus 3 pixels on each side: a lado of 20 gives a 46-pixel icon with the
    // head at 3 to 42. Changing the 6 means changing the copy position too.
    const int d = 2 * lado + 6, c = d / 2;
    Imagem img(d, d);
    img.disco(c, c, c - 1, TINTA_ESCURA);
    img.disco(c, c, c - 2, borda);
    img.disco(c, c, c - 4, PLACA);
    // Shifted up and left to look lit from there, like the sprites. The head is copied last, over
    // all the discs.
    img.disco(c - 2, c - 2, c - 9, misturar(PLACA, borda, 0.25));
    img.copiar(cabeca.ampliada(2), 3, 3);
    return img;
}

Imagem pausa() {
    Imagem img(800, 600);
    // Both edges are included, so the plate is 340 x 148 and centred on the canvas: 230 + 569 =
    // 799 and 226 + 373 = 599.
    const int x0 = 230, y0 = 226, x1 = 569, y1 = 373;
    placa(img, x0, y0, x1, y1, BORDA_CLARA);
    img.moldura(x0 + 6, y0 + 6, x1 - 6, y1 - 6, misturar(PLACA, BORDA_CLARA, 0.45));
    Imagem titulo = letreiro("PAUSED", 5, OURO_CLARO, OURO_ESCURO);
    img.copiar(titulo, 400 - titulo.largura() / 2, y0 + 24);
    Imagem dica = letreiro("Press P to resume", 2, {236, 232, 244}, {160, 150, 190});
    img.copiar(dica, 400 - dica.largura() / 2, y0 + 94);
    return img;
}

Imagem fimDeJogo(const Imagem& fantasma) {
    Imagem img(800, 600);
    // A night sky sinking into a red glow, in dithered bands.
    const Cor alto{16, 10, 30}, meio{58, 16, 40}, baixo{132, 34, 30};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            double t = y / 599.0;
            Cor c = t < 0.6 ? misturar(alto, meio, t / 0.6) : misturar(meio, baixo, (t - 0.6) / 0.4);
            const int passo = 8;  // colour steps, dithered two by two
            const double banda = t * 60.0;
            // Sixty bands over the height, about ten rows each. In the second half of a band,
            // every other pixel in a checkerboard moves an eighth towards the top colour: row 8
            // has banda 0.80 and is dithered, row 2 has 0.20 and is not.
            const double resto = banda - int(banda);
            if (resto > 0.5 && ((x + y) & 1)) c = misturar(c, alto, 1.0 / passo);
            img.ponto(x, y, c);
        }
    for (int i = 0; i < 160; ++i) {
        // The second argument separates the draws for x, y and brightness; sharing one would tie a
        // star's place to its shade.
        const int x = int(ruido(i, 1, 77) * 800), y = int(ruido(i, 2, 77) * 330);
        img.ponto(x, y, misturar({250, 240, 220}, alto, ruido(i, 3, 77) * 0.6));
    }
    // The ghost looms over a graveyard hill.
    Imagem g = fantasma.ampliada(2);
    img.copiar(g, 400 - g.largura() / 2, 120);
    const Cor terra{14, 8, 16};
    for (int x = 0; x < 800; ++x) {
        // The noise changes only every 40 columns, giving flat steps, while the last term lifts
        // the hill towards the middle: 0 at x = 0, 15 at x = 200 and 30 at x = 400.
        const int topo = 500 + int(18 * ruido(x / 40, 0, 5)) - int(30 * (1 - std::abs(x - 400) / 400.0));
        img.retangulo(x, topo, x, 599, terra);
    }
    for (int i = 0; i < 9; ++i) {
        const int x = 40 + i * 90 + int(ruido(i, 9, 3) * 30), y = 470 + int(ruido(i, 8, 3) * 20);
        // Keeps the middle of the hill, below the ghost, free of graves.
        if (x > 330 && x < 470) continue;
        // Every third grave is a cross, the others are round-topped stones. Both run down to y +
        // 40 in the hill's colour, so they merge with the ground where they overlap.
        if (i % 3 == 0) {
            img.retangulo(x + 6, y - 30, x + 11, y + 40, terra);
            img.retangulo(x - 4, y - 18, x + 21, y - 13, terra);
        } else {
            img.elipse(x + 10, y, 12, 14, terra);
            img.retangulo(x - 2, y, x + 22, y + 40, terra);
        }
    }
    // Lettered after the ghost because they overlap: the title covers rows 60 to 126 and the ghost
    // starts at row 120.
    Imagem titulo = letreiro("GAME OVER", 8, {255, 120, 90}, {150, 16, 30});
    img.copiar(titulo, 400 - titulo.largura() / 2, 60);
    Imagem linha = letreiro("The Kessarins are lost...", 2, {236, 220, 200}, {170, 140, 150});
    img.copiar(linha, 400 - linha.largura() / 2, 550);
    return img;
}

}  // namespace

std::map<std::string, Imagem> figurasHud(const std::map<std::string, Imagem>& sprites) {
    auto heroi = [&](const char* nome) -> const Imagem& {
        auto f = sprites.find(nome);
        // This call must not return, since the next line reads through the iterator.
        if (f == sprites.end()) falhaGerador("content/sprites", std::string("no picture ") + nome);
        return f->second;
    };
    std::map<std::string, Imagem> r;
    // The numbers are the left, top and side of the square around the head, here columns 17 to 36
    // and rows 0 to 19. They depend on the pose, so a redrawn standing picture may need new ones.
    r.emplace(FIGURAS_DE_VIDA[0], iconeVida(heroi(TAVO_EM_PE), 17, 0, 20, {86, 120, 220}));
    r.emplace(FIGURAS_DE_VIDA[1], iconeVida(heroi(VOLTRIX_EM_PE), 13, 0, 21, {240, 160, 32}));
    // n is the digit shown and n - 1 its place in the name table, which therefore needs six
    // entries.
    for (int n = 1; n <= 6; ++n)
        r.emplace(DIGITOS_DO_PAINEL[n - 1], letreiro(std::to_string(n), 3, OURO_CLARO, OURO_ESCURO));
    r.emplace(ROTULOS_DOS_ESTAGIOS[0], placaComTexto({{"STAGE 1", {255, 255, 255}}}, 2, BORDA_CLARA));
    r.emplace(ROTULOS_DOS_ESTAGIOS[1], placaComTexto({{"STAGE 2", {255, 255, 255}}}, 2, BORDA_CLARA));
    r.emplace(ROTULOS_DOS_ESTAGIOS[2], placaComTexto({{"FINAL STAGE", {255, 210, 200}}}, 2, {220, 90, 80}));
    r.emplace(AVISOS_DE_VOLTA[0], placaComTexto({{"PLAYER 1", {200, 214, 255}}, {"PRESS F6", {255, 255, 255}}}, 2,
                                           {86, 120, 220}));
    r.emplace(AVISOS_DE_VOLTA[1], placaComTexto({{"PLAYER 2", {255, 224, 170}}, {"PRESS F7", {255, 255, 255}}}, 2,
                                           {240, 160, 32}));
    r.emplace(FIGURA_DA_PAUSA, pausa());
    r.emplace(FIGURA_DO_FIM_DE_JOGO, fimDeJogo(heroi(FIGURAS_DO_CHEFE[0])));
    return r;
}
