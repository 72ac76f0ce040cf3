#include "instrucoes.h"

#include <allegro.h>

#include <string>

namespace {

}  // namespace

int desenharTampa(BITMAP* b, const std::string& rotulo, int x, int y, bool doPad) {
    const int w = text_length(font, rotulo.c_str()) + 10, h = 15;
    if (doPad) {
        rectfill(b, x, y, x + w - 1, y + h - 1, makecol(26, 62, 56));
        rect(b, x, y, x + w - 1, y + h - 1, makecol(120, 210, 180));
        textout_ex(b, font, rotulo.c_str(), x + 5, y + 4, makecol(220, 255, 240), -1);
    } else {
        rectfill(b, x, y, x + w - 1, y + h - 1, makecol(58, 50, 70));
        rectfill(b, x + 1, y + 1, x + w - 2, y + h - 4, makecol(214, 206, 222));
        rectfill(b, x + 1, y + h - 3, x + w - 2, y + h - 2, makecol(140, 130, 156));
        textout_ex(b, font, rotulo.c_str(), x + 5, y + 3, makecol(30, 20, 44), -1);
    }
    return w;
}

namespace {

// "PAD" before a pad's button, so that it is not taken for a key.
void botaoDoPad(BITMAP* b, const std::string& rotulo, int x, int y) {
    textout_ex(b, font, "PAD", x, y + 4, makecol(120, 210, 180), -1);
    desenharTampa(b, rotulo, x + 30, y, true);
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
                if (t >= 0) x += desenharTampa(b, rotuloDaTecla(teclaDaTarefa(c.teclas[j], t)), x, y, false) + 4;
            botaoDoPad(b, botoes[l] < 0 ? "STICK, D-PAD" : rotuloDoBotao(botaoDaTarefa(c.botoes[j], botoes[l])),
                       col.x0 + X_DAS_TECLAS, y + 18);
        }
    }
    const int y = CAIXA_DE_AMBOS.y0 + Y_DA_PRIMEIRA_DE_AMBOS + ENTRE_AS_DE_AMBOS + 1;
    const int x = CAIXA_DE_AMBOS.x0 + X_DO_BOTAO_DA_PAUSA;
    botaoDoPad(b, rotuloDoBotao(c.botoes[0].pausa), x, y);
    if (c.botoes[1].pausa != c.botoes[0].pausa)   // the second pad's, when it is another button
        desenharTampa(b, rotuloDoBotao(c.botoes[1].pausa), x + 30 + text_length(font, rotuloDoBotao(c.botoes[0].pausa).c_str()) + 14,
              y, true);
}
