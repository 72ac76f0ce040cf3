#include "resumo.h"

#include <allegro.h>

#include <algorithm>

#include "escrita.h"
#include "letreiro.h"
#include "letreiros.h"
#include "manifesto.h"
#include "traducao.h"

ResumoDaPartida resumoDaPartida;

namespace {

using Linha = LinhaDoResumo;

// Words padded to a column of the fixed-width font, counted in letters.
std::string coluna(const std::string& t, int largura) {
    const int n = letrasDoTexto(t);
    return n >= largura ? t : t + std::string(size_t(largura - n), ' ');
}

cenarios::Cor corDoTom(Linha::Tom t) {
    switch (t) {
    case Linha::OURO: return cenarios::OURO_CLARO;
    case Linha::FRENTE: return {120, 240, 140};
    case Linha::ATRAS: return {255, 128, 108};
    case Linha::APAGADO: return {176, 166, 200};
    default: return {240, 236, 248};
    }
}

// A plate of lines, drawn whole at (x, y).
void placaDeLinhas(BITMAP* destino, const std::vector<Linha>& linhas, int x, int y) {
    if (linhas.empty()) return;
    int letras = 0;
    for (const Linha& l : linhas) letras = std::max(letras, letrasDoTexto(l.texto));
    const int m = MARGEM_DO_RESUMO;
    cenarios::Imagem img(letras * 8 + 2 * m, int(linhas.size()) * ENTRE_AS_LINHAS + 2 * m - 3);
    cenarios::placa(img, 0, 0, img.largura() - 1, img.altura() - 1, {150, 140, 176});
    for (size_t i = 0; i < linhas.size(); ++i) {
        const cenarios::Cor c = corDoTom(linhas[i].tom);
        img.copiar(letreiroDoTexto(linhas[i].texto, 1, c, c), m - 1, m - 1 + int(i) * ENTRE_AS_LINHAS);
    }
    desenharImagem(destino, img, x, y);
    // The plate must stay on the screen, and its words on the plate.
    const CaixaDoTexto placa{x, y, std::min(x + img.largura(), LARGURA_TELA), std::min(y + img.altura(), ALTURA_TELA)};
    for (size_t i = 0; i < linhas.size(); ++i) {
        const int yl = y + m + int(i) * ENTRE_AS_LINHAS;
        anotarTexto(linhas[i].texto, {x + m, yl, x + m + larguraDoLetreiro(linhas[i].texto, 1) - 3, yl + 8}, placa);
    }
}

}  // namespace

std::vector<Linha> linhasDoTempo(const ResumoDaPartida& r) {
    std::vector<Linha> l;
    if (!r.pronto) return l;
    // The times in one column, a space after the longest of the words before them.
    // TRANSLATORS: the result of a game: the words before a time, which line up in a column
    const char* const seu = r.reprise ? _("REPLAY TIME") : _("YOUR TIME");
    const char* const recorde = _("BEST TIME");
    const int c = std::max({letrasDoTexto(_("REPLAY TIME")), letrasDoTexto(_("YOUR TIME")), letrasDoTexto(recorde)}) + 1;
    l.push_back({coluna(seu, c) + tempoDeJogo(r.quadros), Linha::CLARO});
    if (r.recorde.novo)
        l.push_back({_("NEW BEST TIME!"), Linha::OURO});
    else if (r.recorde.recorde > 0)
        l.push_back({coluna(recorde, c) + tempoDeJogo(r.recorde.recorde), Linha::OURO});
    // TRANSLATORS: the reasons why follow, a line each
    if (!r.semRecorde.empty()) l.push_back({_("NO BEST TIME KEPT:"), Linha::ATRAS});
    for (const std::string& porque : r.semRecorde) l.push_back({maiusculas(porque), Linha::ATRAS});
    return l;
}

std::vector<Linha> linhasDasParciais(const ResumoDaPartida& r) {
    std::vector<Linha> l;
    if (!r.pronto || !r.comParciais) return l;
    const bool comQue = temParciais(r.contra);
    // TRANSLATORS: the heading of the splits, screen by screen, against the ghost's or the best run's
    l.push_back({comQue ? (r.contraFantasma ? _("SPLITS  VS THE GHOST") : _("SPLITS  VS THE BEST")) : _("SPLITS"),
                 Linha::OURO});
    for (int t = 0; t < COLUNAS_DE_TELAS; ++t) {
        const std::string tela = std::to_string(t / TELAS_POR_ESTAGIO + 1) + "-" + std::to_string(t % TELAS_POR_ESTAGIO + 1);
        const long q = r.parciais[size_t(t)], c = r.contra[size_t(t)];
        if (q <= 0) {
            l.push_back({coluna(tela, 5) + "-", Linha::APAGADO});
            continue;
        }
        int sinal = 0;
        std::string texto = coluna(tela, 5) + coluna(segundosDeJogo(q), 8);
        if (c > 0) texto += textoDaParcial(q, c, sinal);
        l.push_back({texto, sinal < 0 ? Linha::FRENTE : sinal > 0 ? Linha::ATRAS : Linha::CLARO});
    }
    return l;
}

void desenharResumo(BITMAP* destino, const ResumoDaPartida& r, const LugarDoResumo& lugar) {
    if (!destino || !r.pronto) return;
    placaDeLinhas(destino, linhasDoTempo(r), lugar.xTempo, lugar.yTempo);
    placaDeLinhas(destino, linhasDasParciais(r), lugar.xParciais, lugar.yParciais);
}
