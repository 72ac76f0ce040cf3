/*
 * Writes the comeback banners and keeps the last one made for each player. avisoDeVolta works out
 * the lines from the keys and pads in force, and has comporAviso paint them on the plate only if
 * they or the plate changed. anotarAvisoDeVolta then reports where those words are, using the
 * lines kept with the picture.
 */
#include "avisos.h"

#include <allegro.h>

#include "entrada.h"
#include "letreiro.h"
#include "letreiros.h"
#include "partida.h"
#include "preencher.h"
#include "traducao.h"

std::vector<std::string> linhasDoAviso(int jogador, const Controles& c, const std::vector<int>& botoesDosPads) {
    // TRANSLATORS: the comeback banner's lines: the player, the key that brings the hero back, then each pad's
    // button; the banner grows to fit, but the screen is 800 pixels wide at 16 a letter
    std::vector<std::string> linhas = {preencher(_("PLAYER %d"), jogador + 1),
                                       preencher(_("PRESS %s"), rotuloDaTecla(c.teclas[jogador].volta).c_str())};
    for (int botao : botoesDosPads) linhas.push_back(preencher(_("OR PAD %s"), rotuloDoBotao(botao).c_str()));
    return linhas;
}

std::vector<int> botoesDeVoltaDoJogador(int jogador, bool dois, const Controles& c) {
    std::vector<int> botoes;
    const int pads = padsEmUso();
    // With two pads at most, comparing with the last button is enough to drop a repeat: two pads
    // both on button 3 give a single 3.
    for (int n = 0; n < pads && n < 2; ++n) {
        if (jogadorDoPad(n, pads, dois) != jogador) continue;
        const int b = c.botoes[n].volta;
        if (botoes.empty() || botoes.back() != b) botoes.push_back(b);
    }
    return botoes;
}

// Sizes the plate for the widest line and the number of lines, then centres each: letters 100 wide
// on a banner of 300 start at 100. The caller owns the bitmap returned.
BITMAP* comporAviso(int jogador, BITMAP* placa, const std::vector<std::string>& linhas) {
    using namespace cenarios;
    const int escala = ESCALA_DO_AVISO;
    int largura = 0;
    for (const std::string& l : linhas) largura = std::max(largura, larguraDoLetreiro(l, escala));
    Imagem img = placaAumentada(imagemDoBitmap(placa), largura + LARGURA_ALEM_DAS_LETRAS,
                                int(linhas.size()) * alturaDoLetreiro(escala) + ALTURA_ALEM_DAS_LETRAS);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Cor c = i == 0 ? CORES_DOS_AVISOS[jogador].jogador : COR_DA_TECLA_DO_AVISO;
        const Imagem letras = letreiroDoTexto(linhas[i], escala, c, baseDaLetra(c));
        img.copiar(letras, (img.largura() - letras.largura()) / 2, MARGEM_DA_PLACA + int(i) * letras.altura());
    }
    return bitmapDaImagem(img);
}

std::vector<CaixaDoTexto> letrasDoAviso(const std::vector<std::string>& linhas, int largura) {
    const int escala = cenarios::ESCALA_DO_AVISO, altura = alturaDoLetreiro(escala);
    std::vector<CaixaDoTexto> r;
    for (size_t i = 0; i < linhas.size(); ++i) {
        // The letters' ink within their letreiro: a pixel in from its edges, and two.
        const int w = larguraDoLetreiro(linhas[i], escala);
        const int x = (largura - w) / 2, y = cenarios::MARGEM_DA_PLACA + int(i) * altura;
        r.push_back({x + 1, y + 1, x + w - 2, y + altura - 2});
    }
    return r;
}

namespace {

// Owns aviso; placa is kept just to notice a different plate and is not freed here.
struct AvisoFeito {
    BITMAP* placa = nullptr;
    std::vector<std::string> linhas;
    BITMAP* aviso = nullptr;
};
AvisoFeito feitos[2];

}  // namespace

BITMAP* avisoDeVolta(int jogador, BITMAP* placa) {
    if (!placa) return nullptr;
    AvisoFeito& f = feitos[jogador];
    const std::vector<std::string> linhas =
        linhasDoAviso(jogador, controlesDoJogo, botoesDeVoltaDoJogador(jogador, doisJogadores(), controlesDoJogo));
    if (!f.aviso || f.placa != placa || f.linhas != linhas) {
        // A rebuild frees the previous banner, so a pointer from an earlier call must not be kept.
        if (f.aviso) destroy_bitmap(f.aviso);
        f = {placa, linhas, comporAviso(jogador, placa, linhas)};
    }
    return f.aviso;
}

void anotarAvisoDeVolta(int jogador, int x, int y) {
    const AvisoFeito& f = feitos[jogador];
    // Nothing to note until avisoDeVolta has made a banner for this player.
    if (!f.aviso) return;
    const std::vector<CaixaDoTexto> letras = letrasDoAviso(f.linhas, f.aviso->w);
    for (size_t i = 0; i < letras.size(); ++i) {
        const CaixaDoTexto& l = letras[i];
        anotarTexto(f.linhas[i], {x + l.x0, y + l.y0, x + l.x1, y + l.y1}, {x, y, x + f.aviso->w, y + f.aviso->h});
    }
}
