#include "historia.h"

#include <allegro.h>

#include <algorithm>

#include "dicasDoMenu.h"
#include "escrita.h"
#include "letreiros.h"
#include "traducao.h"

namespace {

// One entry a picture, its lines joined by a line feed.
const char* const HISTORIA[FIGURAS_DA_HISTORIA] = {
    // TRANSLATORS: the opening's story, one entry a picture, written in large letters at its foot. At most 46
    // letters a line and two or three lines; keep the line feeds where the lines break.
    N_("Beneath the stone mountains lay a quiet land,\nwhere evening settled softly over the fields."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("Then, one cold night, the graves broke open\nand the dead rose from the earth."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("The zombies spread across the land.\nVillage after village fell silent."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("Tavo, Voltrix and their friend Pello\nstood against the endless horde."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("But there were too many of them. Pello fell,\nand his friends could not reach him in time."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("Now Pello walks among the zombies,\none more lost soul in the dark."),
    // TRANSLATORS: the opening's story; at most 46 letters a line. The Kessarins are the seven spheres.
    N_("An old legend tells of seven spheres,\nthe Kessarins, scattered across the land."),
    // TRANSLATORS: the opening's story; at most 46 letters a line. Zorvath is the dragon.
    N_("Whoever gathers all seven can summon Zorvath,\nthe great dragon who grants three wishes."),
    // TRANSLATORS: the opening's story; at most 46 letters a line.
    N_("Tavo and Voltrix swore to find the spheres\nand bring their friend back."),
    // TRANSLATORS: the opening's story, its last picture; at most 46 letters a line.
    N_("Their journey begins tonight!"),
};

constexpr int ESCALA = 2, ALTURA = 8 * ESCALA;
constexpr int Y_DE_UMA_LINHA = 536, ENTRE_LINHAS = 30, MARGEM = 20;

// The font's letters at twice their size, each pixel a 2 x 2 block, with their
// top-left at (x, y).
void escreverAmpliada(BITMAP* b, const std::string& linha, int x, int y, int cor) {
    const cenarios::Imagem marca = marcaDoTexto(linha, ESCALA);
    for (int j = 0; j < marca.altura(); ++j)
        for (int i = 0; i < marca.largura(); ++i)
            if (marca.pixel(i, j) == cenarios::Cor{255, 255, 255}) putpixel(b, x + i - 1, y + j - 1, cor);
}

int corDe(cenarios::Cor c) { return makecol(c.r, c.g, c.b); }

}  // namespace

std::vector<std::string> linhasDaHistoria(int figura) {
    std::vector<std::string> linhas;
    if (figura < 0 || figura >= FIGURAS_DA_HISTORIA) return linhas;
    const std::string texto = _(HISTORIA[figura]);
    for (size_t i = 0; i <= texto.size();) {
        const size_t fim = std::min(texto.find('\n', i), texto.size());
        if (fim > i) linhas.push_back(texto.substr(i, fim - i));
        i = fim + 1;
    }
    return linhas;
}

void escreverHistoria(BITMAP* b, int figura) {
    const std::vector<std::string> linhas = linhasDaHistoria(figura);
    const int n = int(linhas.size());
    if (!b || n == 0) return;
    // One line in the middle of the band, two a little above and below it, as the
    // English has; more share the band's height.
    const int passo = n <= 3 ? ENTRE_LINHAS : (FAIXA_DA_HISTORIA.y1 - FAIXA_DA_HISTORIA.y0 - 8) / n;
    const int y0 = n <= 3 ? Y_DE_UMA_LINHA - (n - 1) * (ENTRE_LINHAS / 2 - 1) : FAIXA_DA_HISTORIA.y0 + 4;
    const int largura = FAIXA_DA_HISTORIA.x1 - FAIXA_DA_HISTORIA.x0 - 2 * MARGEM;
    const int meio = (FAIXA_DA_HISTORIA.x0 + FAIXA_DA_HISTORIA.x1) / 2;
    for (int i = 0; i < n; ++i) {
        const std::string& linha = linhas[size_t(i)];
        const int cor = corDe(i == 0 ? PERGAMINHO : LILAS), y = y0 + i * passo;
        const int w = letrasDoTexto(linha) * 8 * ESCALA;
        if (w <= largura && passo >= ALTURA + 2) {
            escreverAmpliada(b, linha, meio - w / 2, y, cor);
            anotarTexto(linha, {meio - w / 2, y, meio - w / 2 + w, y + ALTURA}, FAIXA_DA_HISTORIA);
        } else {
            // Too long for the large letters: the font's own size, closer if it
            // must be, in the middle of the line's place.
            CaixaDoTexto caixa = FAIXA_DA_HISTORIA;
            caixa.x0 += MARGEM;
            caixa.x1 -= MARGEM;
            escreverTexto(b, linha, meio, y + std::max(0, std::min(passo, ALTURA) - 8) / 2, cor, -1,
                          Alinhamento::centro, caixa);
        }
    }
}
