#include "avisos.h"

#include <allegro.h>

#include "entrada.h"
#include "letreiro.h"
#include "letreiros.h"
#include "partida.h"

std::vector<std::string> linhasDoAviso(int jogador, const Controles& c, const std::vector<int>& botoesDosPads) {
    std::vector<std::string> linhas = {"PLAYER " + std::to_string(jogador + 1),
                                       "PRESS " + rotuloDaTecla(c.teclas[jogador].volta)};
    for (int botao : botoesDosPads) linhas.push_back("OR PAD " + rotuloDoBotao(botao));
    return linhas;
}

std::vector<int> botoesDeVoltaDoJogador(int jogador, bool dois, const Controles& c) {
    std::vector<int> botoes;
    const int pads = padsEmUso();
    for (int n = 0; n < pads && n < 2; ++n) {
        if (jogadorDoPad(n, pads, dois) != jogador) continue;
        const int b = c.botoes[n].volta;
        if (botoes.empty() || botoes.back() != b) botoes.push_back(b);
    }
    return botoes;
}

BITMAP* comporAviso(int jogador, BITMAP* placa, const std::vector<std::string>& linhas) {
    using namespace cenarios;
    const int escala = ESCALA_DO_AVISO;
    int largura = 0;
    for (const std::string& l : linhas) largura = std::max(largura, larguraDoLetreiro(l, escala));
    Imagem img = placaAumentada(imagemDoBitmap(placa), largura + LARGURA_ALEM_DAS_LETRAS,
                                int(linhas.size()) * alturaDoLetreiro(escala) + ALTURA_ALEM_DAS_LETRAS);
    int y = MARGEM_DA_PLACA;
    for (size_t i = 0; i < linhas.size(); ++i) {
        const Cor c = i == 0 ? CORES_DOS_AVISOS[jogador].jogador : COR_DA_TECLA_DO_AVISO;
        const Imagem letras = letreiroDoTexto(linhas[i], escala, c, baseDaLetra(c));
        img.copiar(letras, (img.largura() - letras.largura()) / 2, y);
        y += letras.altura();
    }
    return bitmapDaImagem(img);
}

namespace {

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
        if (f.aviso) destroy_bitmap(f.aviso);
        f = {placa, linhas, comporAviso(jogador, placa, linhas)};
    }
    return f.aviso;
}
