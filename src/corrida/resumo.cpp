#include "resumo.h"

#include <allegro.h>

#include "letreiro.h"
#include "letreiros.h"
#include "manifesto.h"

ResumoDaPartida resumoDaPartida;

namespace {

using Linha = LinhaDoResumo;

std::string maiusculas(std::string t) {
    for (char& c : t)
        if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return t;
}

// Words padded to a column of the fixed-width font.
std::string coluna(const std::string& t, size_t largura) { return t.size() >= largura ? t : t + std::string(largura - t.size(), ' '); }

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
    size_t letras = 0;
    for (const Linha& l : linhas) letras = std::max(letras, l.texto.size());
    const int m = MARGEM_DO_RESUMO;
    cenarios::Imagem img(int(letras) * 8 + 2 * m, int(linhas.size()) * ENTRE_AS_LINHAS + 2 * m - 3);
    cenarios::placa(img, 0, 0, img.largura() - 1, img.altura() - 1, {150, 140, 176});
    for (size_t i = 0; i < linhas.size(); ++i) {
        const cenarios::Cor c = corDoTom(linhas[i].tom);
        img.copiar(letreiroDoTexto(linhas[i].texto, 1, c, c), m - 1, m - 1 + int(i) * ENTRE_AS_LINHAS);
    }
    desenharImagem(destino, img, x, y);
}

}  // namespace

std::vector<Linha> linhasDoTempo(const ResumoDaPartida& r) {
    std::vector<Linha> l;
    if (!r.pronto) return l;
    l.push_back({coluna(r.reprise ? "REPLAY TIME" : "YOUR TIME", 12) + tempoDeJogo(r.quadros), Linha::CLARO});
    if (r.recorde.novo)
        l.push_back({"NEW BEST TIME!", Linha::OURO});
    else if (r.recorde.recorde > 0)
        l.push_back({coluna("BEST TIME", 12) + tempoDeJogo(r.recorde.recorde), Linha::OURO});
    if (!r.semRecorde.empty()) l.push_back({"NO BEST TIME KEPT:", Linha::ATRAS});
    for (const std::string& porque : r.semRecorde) l.push_back({maiusculas(porque), Linha::ATRAS});
    return l;
}

std::vector<Linha> linhasDasParciais(const ResumoDaPartida& r) {
    std::vector<Linha> l;
    if (!r.pronto || !r.comParciais) return l;
    const bool comQue = temParciais(r.contra);
    l.push_back({comQue ? (r.contraFantasma ? "SPLITS  VS THE GHOST" : "SPLITS  VS THE BEST") : "SPLITS", Linha::OURO});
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
