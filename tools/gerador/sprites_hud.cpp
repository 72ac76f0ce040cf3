/*
 * Builds the display pictures in memory and hands them back in one map keyed by file name. Two
 * heroes' standing pictures and the first boss picture are looked up in the caller's sprites;
 * plates, digits and backgrounds are drawn from scratch. The small helpers each return a finished
 * picture, painted back to front, so the order of the drawing calls decides what stays visible.
 * Colours shared by several pictures come from cenarios, which also supplies the plate and
 * lettering painters.
 */
#include "sprites_hud.h"

#include <algorithm>
#include <vector>

#include "letreiro.h"
#include "manifesto.h"
#include "saida.h"
#include "texto.h"

namespace {

using cenarios::OURO_CLARO;
using cenarios::OURO_ESCURO;
using cenarios::placa;
using cenarios::TINTA_ESCURA;
const Cor PLACA = cenarios::COR_DA_PLACA;
const Cor BORDA_CLARA{214, 190, 120};

// Text in the display's lettering (cenarios/letreiro.h).
Imagem letreiro(const std::string& texto, int escala, Cor cima, Cor baixo) {
    // White on black serves as the mask that cenarios::letreiro colours. The 3 extra pixels leave
    // one free before the text and two after it.
    Imagem marca(larguraTexto(texto, escala) + 3, 8 * escala + 3, {0, 0, 0});
    escreverTexto(marca, texto, 1, 1, {255, 255, 255}, escala);
    return cenarios::letreiro(marca, cima, baixo);
}

// A bare plate sized for lines of words at a scale (cenarios/letreiro.h).
Imagem placaPara(const std::vector<std::string>& linhas, int escala, Cor borda) {
    // The widest line sets the width and each line takes 8 * escala + 3 rows: "STAGE 1" at scale 2
    // needs 7 * 16 + 3 = 115 by 19, before the plate's own margins.
    int w = 0;
    for (const std::string& t : linhas) w = std::max(w, larguraTexto(t, escala) + 3);
    Imagem img(w + cenarios::LARGURA_ALEM_DAS_LETRAS,
               int(linhas.size()) * (8 * escala + 3) + cenarios::ALTURA_ALEM_DAS_LETRAS);
    placa(img, 0, 0, img.largura() - 1, img.altura() - 1, borda);
    return img;
}

// The hero's head from its standing picture, doubled, on a round plate.
Imagem iconeVida(const Imagem& heroi, int x0, int y0, int lado, Cor borda) {
    Imagem cabeca(lado, lado);
    for (int y = 0; y < lado; ++y)
        for (int x = 0; x < lado; ++x) cabeca.ponto(x, y, heroi.pixel(x0 + x, y0 + y));
    // The doubled head plus 3 pixels on each side: lado 20 gives 46, with the centre at 23.
    const int d = 2 * lado + 6, c = d / 2;
    Imagem img(d, d);
    // Each smaller disc covers the middle of the last, leaving a dark rim and a coloured ring; the
    // lighter one sits 2 pixels up and left as a highlight.
    img.disco(c, c, c - 1, TINTA_ESCURA);
    img.disco(c, c, c - 2, borda);
    img.disco(c, c, c - 4, PLACA);
    img.disco(c - 2, c - 2, c - 9, misturar(PLACA, borda, 0.25));
    img.copiar(cabeca.ampliada(2), 3, 3);
    return img;
}

Imagem pausa() {
    Imagem img(800, 600);
    const int x0 = cenarios::PLACA_DA_PAUSA.x0, y0 = cenarios::PLACA_DA_PAUSA.y0, x1 = cenarios::PLACA_DA_PAUSA.x1,
              y1 = cenarios::PLACA_DA_PAUSA.y1;
    placa(img, x0, y0, x1, y1, BORDA_CLARA);
    img.moldura(x0 + 6, y0 + 6, x1 - 6, y1 - 6, misturar(PLACA, BORDA_CLARA, 0.45));
    return img;
}

Imagem fimDeJogo(const Imagem& fantasma) {
    Imagem img(800, 600);
    // A night sky sinking into a red glow, in dithered bands.
    const Cor alto{16, 10, 30}, meio{58, 16, 40}, baixo{132, 34, 30};
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            // Dividing by 599 makes the last row exactly 1, so the gradient ends on baixo.
            double t = y / 599.0;
            Cor c = t < 0.6 ? misturar(alto, meio, t / 0.6) : misturar(meio, baixo, (t - 0.6) / 0.4);
            const int passo = 8;  // colour steps, dithered two by two
            const double banda = t * 60.0;
            const double resto = banda - int(banda);
            // A band is about ten rows: rows 0 to 4 stay plain, while in rows 5 to 9 every other
            // pixel leans an eighth towards alto.
            if (resto > 0.5 && ((x + y) & 1)) c = misturar(c, alto, 1.0 / passo);
            img.ponto(x, y, c);
        }
    for (int i = 0; i < 160; ++i) {
        const int x = int(ruido(i, 1, 77) * 800), y = int(ruido(i, 2, 77) * 330);
        img.ponto(x, y, misturar({250, 240, 220}, alto, ruido(i, 3, 77) * 0.6));
    }
    // The ghost looms over a graveyard hill.
    Imagem g = fantasma.ampliada(2);
    img.copiar(g, 400 - g.largura() / 2, 120);
    const Cor terra{14, 8, 16};
    for (int x = 0; x < 800; ++x) {
        // x / 40 is a whole-number division, so the noise holds for 40 columns and makes steps.
        // The second term lifts the ground by 0 at x = 0 and by 30 at x = 400.
        const int topo = 500 + int(18 * ruido(x / 40, 0, 5)) - int(30 * (1 - std::abs(x - 400) / 400.0));
        img.retangulo(x, topo, x, 599, terra);
    }
    for (int i = 0; i < 9; ++i) {
        const int x = 40 + i * 90 + int(ruido(i, 9, 3) * 30), y = 470 + int(ruido(i, 8, 3) * 20);
        // Keeps the middle, below the ghost, free of graves.
        if (x > 330 && x < 470) continue;
        if (i % 3 == 0) {
            img.retangulo(x + 6, y - 30, x + 11, y + 40, terra);
            img.retangulo(x - 4, y - 18, x + 21, y - 13, terra);
        } else {
            img.elipse(x + 10, y, 12, 14, terra);
            img.retangulo(x - 2, y, x + 22, y + 40, terra);
        }
    }
    return img;
}

}  // namespace

std::map<std::string, Imagem> figurasHud(const std::map<std::string, Imagem>& sprites) {
    auto heroi = [&](const char* nome) -> const Imagem& {
        auto f = sprites.find(nome);
        // This call must not return, because the next line reads through f.
        if (f == sprites.end()) falhaGerador("content/sprites", std::string("no picture ") + nome);
        return f->second;
    };
    std::map<std::string, Imagem> r;
    r.emplace(FIGURAS_DE_VIDA[0], iconeVida(heroi(TAVO_EM_PE), 17, 0, 20, {86, 120, 220}));
    r.emplace(FIGURAS_DE_VIDA[1], iconeVida(heroi(VOLTRIX_EM_PE), 13, 0, 21, {240, 160, 32}));
    // Digit n is stored under index n - 1, and there is no picture for zero.
    for (int n = 1; n <= 6; ++n)
        r.emplace(DIGITOS_DO_PAINEL[n - 1], letreiro(std::to_string(n), 3, OURO_CLARO, OURO_ESCURO));
    // The stage labels' plates, sized for their English words, for the game to
    // write them on in the player's language.
    r.emplace(ROTULOS_DOS_ESTAGIOS[0], placaPara({"STAGE 1"}, 2, BORDA_CLARA));
    r.emplace(ROTULOS_DOS_ESTAGIOS[1], placaPara({"STAGE 2"}, 2, BORDA_CLARA));
    r.emplace(ROTULOS_DOS_ESTAGIOS[2], placaPara({"FINAL STAGE"}, 2, {220, 90, 80}));
    // The comeback banners' plates, for the game to write the keys in force on.
    r.emplace(AVISOS_DE_VOLTA[0], placaPara({"PLAYER 1", "PRESS F6"}, cenarios::ESCALA_DO_AVISO,
                                            cenarios::CORES_DOS_AVISOS[0].borda));
    r.emplace(AVISOS_DE_VOLTA[1], placaPara({"PLAYER 2", "PRESS F7"}, cenarios::ESCALA_DO_AVISO,
                                            cenarios::CORES_DOS_AVISOS[1].borda));
    r.emplace(FIGURA_DA_PAUSA, pausa());
    r.emplace(FIGURA_DO_FIM_DE_JOGO, fimDeJogo(heroi(FIGURAS_DO_CHEFE[0])));
    return r;
}
