#include "placas.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>

#include "anotacao.h"
#include "controles.h"
#include "letreiro.h"
#include "letreiros.h"
#include "manifesto.h"
#include "traducao.h"

using cenarios::Cor;
using cenarios::Imagem;

namespace {

// Room kept between words and the screen's edges.
constexpr int MARGEM_DA_TELA = 8;

// Words in the display's lettering at a scale, or a smaller one if they are
// wider than `largura` at it.
Imagem letreiroQueCabe(const std::string& texto, int escala, int largura, Cor cima, Cor baixo) {
    while (escala > 1 && larguraDoLetreiro(texto, escala) > largura) --escala;
    return letreiroDoTexto(texto, escala, cima, baixo);
}

// Draws words centred on x at y and notes them with the box they must stay in.
void desenharCentrado(BITMAP* destino, const std::string& texto, const Imagem& letras, int x, int y,
                      CaixaDoTexto limite) {
    const int x0 = x - letras.largura() / 2;
    desenharImagem(destino, letras, x0, y);
    anotarTexto(texto, {x0, y, x0 + letras.largura(), y + letras.altura()}, limite);
}

// A picture's part as a canvas of its own.
Imagem recorte(BITMAP* b, int x0, int y0, int largura, int altura) {
    BITMAP* parte = create_sub_bitmap(b, x0, y0, largura, altura);
    if (!parte) return Imagem(largura, altura);
    Imagem r = imagemDoBitmap(parte);
    destroy_bitmap(parte);
    return r;
}

// The stage labels' words and colours, as the generator used to paint them.
struct Rotulo {
    const char* texto;
    Cor cor;
};
const Rotulo ROTULOS[3] = {
    // TRANSLATORS: the label of the stage in play, on a small plate at the top of the screen, beside the
    // screen's number: keep it short (about 8 letters).
    {N_("STAGE 1"), {255, 255, 255}},
    // TRANSLATORS: the label of the stage in play: keep it short (about 8 letters).
    {N_("STAGE 2"), {255, 255, 255}},
    // TRANSLATORS: the label of the last stage, the boss's: keep it short (about 11 letters).
    {N_("FINAL STAGE"), {255, 210, 200}},
};
constexpr int ESCALA_DO_ROTULO = 2;

struct RotuloFeito {
    BITMAP* placa = nullptr;
    int geracao = -1;
    std::string texto;
    BITMAP* rotulo = nullptr;
};
RotuloFeito feitos[3];

}  // namespace

std::string dicaDaPausa() {
    // TRANSLATORS: the pause picture's hint under "PAUSED"; %s is the pause key's name ("P"). Large
    // letters: about 20 letters fit its plate, a longer hint widens it.
    const char* modelo = _("Press %s to resume");
    char texto[256];
    std::snprintf(texto, sizeof texto, modelo, rotuloDaTecla(KEY_P).c_str());
    return texto;
}

void escreverTituloDaPausa(BITMAP* destino) {
    using namespace cenarios;
    if (!destino) return;
    const int largo = LARGURA_TELA - 2 * MARGEM_DA_TELA;
    // TRANSLATORS: the pause picture's title, in very large letters: about 8 letters fit.
    const std::string titulo = _("PAUSED"), dica = dicaDaPausa();
    const Imagem t = letreiroQueCabe(titulo, 5, largo - 32, OURO_CLARO, OURO_ESCURO);
    const Imagem d = letreiroQueCabe(dica, 2, largo - 32, DICA_DA_PAUSA_CIMA, DICA_DA_PAUSA_BAIXO);
    CaixaDoTexto placa{PLACA_DA_PAUSA.x0, PLACA_DA_PAUSA.y0, PLACA_DA_PAUSA.x1 + 1, PLACA_DA_PAUSA.y1 + 1};
    // The words keep 16 pixels from the plate's rim each side, as the English has
    // room for; wider ones get a wider plate, the same about the middle.
    const int precisa = std::max(t.largura(), d.largura()) + 32;
    if (precisa > placa.x1 - placa.x0) {
        Imagem velha = recorte(destino, placa.x0, placa.y0, placa.x1 - placa.x0, placa.y1 - placa.y0);
        // The plate's corner pixels are the picture's clear ones: what shows there
        // is the frame of play, which must not be carried out to the new corners.
        for (int cy : {0, velha.altura() - 1})
            for (int cx : {0, velha.largura() - 1}) velha.ponto(cx, cy, cenarios::MAGENTA);
        const Imagem nova = placaAumentada(velha, precisa, velha.altura());
        placa.x0 = LARGURA_TELA / 2 - nova.largura() / 2;
        placa.x1 = placa.x0 + nova.largura();
        desenharImagem(destino, nova, placa.x0, placa.y0);
    }
    desenharCentrado(destino, titulo, t, LARGURA_TELA / 2, PLACA_DA_PAUSA.y0 + 24, placa);
    desenharCentrado(destino, dica, d, LARGURA_TELA / 2, PLACA_DA_PAUSA.y0 + Y_DA_DICA_DA_PAUSA, placa);
}

void escreverNoFimDeJogo(BITMAP* destino) {
    if (!destino) return;
    const int largo = LARGURA_TELA - 2 * MARGEM_DA_TELA;
    const CaixaDoTexto tela{0, 0, LARGURA_TELA, ALTURA_TELA};
    // TRANSLATORS: the game-over picture's title, in huge letters: at most 12 letters fit at that size.
    const std::string titulo = _("GAME OVER");
    // TRANSLATORS: the game-over picture's line under the ghost; the Kessarins are the seven spheres.
    const std::string linha = _("The Kessarins are lost...");
    desenharCentrado(destino, titulo, letreiroQueCabe(titulo, 8, largo, {255, 120, 90}, {150, 16, 30}),
                     LARGURA_TELA / 2, 60, tela);
    desenharCentrado(destino, linha, letreiroQueCabe(linha, 2, largo, {236, 220, 200}, {170, 140, 150}),
                     LARGURA_TELA / 2, 550, tela);
}

BITMAP* rotuloDoEstagio(int estagio, BITMAP* placa, int x, int y) {
    using namespace cenarios;
    if (!placa || estagio < 0 || estagio > 2) return nullptr;
    RotuloFeito& f = feitos[estagio];
    const std::string texto = _(ROTULOS[estagio].texto);
    if (!f.rotulo || f.placa != placa || f.geracao != geracaoDoIdioma() || f.texto != texto) {
        if (f.rotulo) destroy_bitmap(f.rotulo);
        const Cor cor = ROTULOS[estagio].cor;
        const Imagem letras = letreiroDoTexto(texto, ESCALA_DO_ROTULO, cor, baseDaLetra(cor));
        Imagem img = placaAumentada(imagemDoBitmap(placa), letras.largura() + LARGURA_ALEM_DAS_LETRAS,
                                    letras.altura() + ALTURA_ALEM_DAS_LETRAS);
        img.copiar(letras, (img.largura() - letras.largura()) / 2, MARGEM_DA_PLACA);
        f = {placa, geracaoDoIdioma(), texto, bitmapDaImagem(img)};
    }
    if (!f.rotulo) return nullptr;
    const int w = larguraDoLetreiro(texto, ESCALA_DO_ROTULO), x0 = x + (f.rotulo->w - w) / 2;
    anotarTexto(texto, {x0, y + MARGEM_DA_PLACA, x0 + w, y + MARGEM_DA_PLACA + alturaDoLetreiro(ESCALA_DO_ROTULO)},
                {x, y, x + f.rotulo->w, y + f.rotulo->h});
    return f.rotulo;
}
