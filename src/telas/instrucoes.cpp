#include "instrucoes.h"

#include <allegro.h>

#include <algorithm>
#include <string>

#include "escrita.h"
#include "traducao.h"

namespace {

}  // namespace

int desenharTampa(BITMAP* b, const std::string& rotulo, int x, int y, bool doPad, int direita) {
    // A cap as wide as its label, up to the right end it may reach, where a long
    // label is drawn closer.
    const int limite = direita > x ? direita - x - 10 : 0;
    const int w = larguraDoTexto(rotulo, limite) + 10, h = 15;
    const CaixaDoTexto caixa{x + 5, y, x + w - 5, y + h};
    if (doPad) {
        rectfill(b, x, y, x + w - 1, y + h - 1, makecol(26, 62, 56));
        rect(b, x, y, x + w - 1, y + h - 1, makecol(120, 210, 180));
        escreverTexto(b, rotulo, x + 5, y + 4, makecol(220, 255, 240), -1, Alinhamento::esquerda, caixa);
    } else {
        rectfill(b, x, y, x + w - 1, y + h - 1, makecol(58, 50, 70));
        rectfill(b, x + 1, y + 1, x + w - 2, y + h - 4, makecol(214, 206, 222));
        rectfill(b, x + 1, y + h - 3, x + w - 2, y + h - 2, makecol(140, 130, 156));
        escreverTexto(b, rotulo, x + 5, y + 3, makecol(30, 20, 44), -1, Alinhamento::esquerda, caixa);
    }
    return w;
}

namespace {

// "PAD" before a pad's button, so that it is not taken for a key; the cap ends
// by `direita`. Returns where the cap ends.
int botaoDoPad(BITMAP* b, const std::string& rotulo, int x, int y, int direita) {
    // TRANSLATORS: before a pad's button on the instruction page: short, the button follows
    const char* pad = _("PAD");
    const int w = larguraDoTexto(pad, 64), xDaTampa = x + std::max(30, w + 6);
    escreverTexto(b, pad, x, y + 4, makecol(120, 210, 180), -1, Alinhamento::esquerda, {x, y, x + 64, y + 15});
    return xDaTampa + desenharTampa(b, rotulo, xDaTampa, y, true, direita);
}

}  // namespace

void desenharTeclasDasInstrucoes(BITMAP* b, const Controles& c) {
    if (!b) return;
    // The lines of a panel: attack, jump, walk (left and right), come back.
    const int linhas[4][2] = {{3, -1}, {2, -1}, {0, 1}, {4, -1}};
    const int botoes[4] = {1, 0, -1, 3};   // the pad's job on each line; walking is its stick
    for (int j = 0; j < 2; ++j) {
        const CaixaDaPagina& col = COLUNAS_DAS_INSTRUCOES[j];
        for (int l = 0; l < 4; ++l) {
            const int y = col.y0 + Y_DA_PRIMEIRA_TAREFA + l * ENTRE_TAREFAS - 3;
            int x = col.x0 + X_DAS_TECLAS;
            for (int t : linhas[l])
                if (t >= 0) x += desenharTampa(b, rotuloDaTecla(teclaDaTarefa(c.teclas[j], t)), x, y, false, col.x1 - 4) + 4;
            botaoDoPad(b, botoes[l] < 0 ? _("STICK, D-PAD") : rotuloDoBotao(botaoDaTarefa(c.botoes[j], botoes[l])),
                       col.x0 + X_DAS_TECLAS, y + 18, col.x1 - 4);
        }
    }
    const int y = CAIXA_DE_AMBOS.y0 + Y_DA_PRIMEIRA_DE_AMBOS + ENTRE_AS_DE_AMBOS + 1;
    const int x = CAIXA_DE_AMBOS.x0 + X_DO_BOTAO_DA_PAUSA;
    const int direita = CAIXA_DE_AMBOS.x1 - 4;
    const int fimDaTampa = botaoDoPad(b, rotuloDoBotao(c.botoes[0].pausa), x, y, direita);
    if (c.botoes[1].pausa != c.botoes[0].pausa)   // the second pad's, when it is another button
        desenharTampa(b, rotuloDoBotao(c.botoes[1].pausa), fimDaTampa + 4, y, true, direita);
}
