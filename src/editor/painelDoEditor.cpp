#include "painelDoEditor.h"

#include <allegro.h>

std::vector<BotaoDoEditor> botoesDoPainel() {
    struct Item {
        AcaoDoEditor acao;
        const char* rotulo;
        int largura;   // 0: the label's
    };
    const Item linha1[] = {
        {SELECIONAR, "0 SELECT", 0}, {CHAO, "1 GROUND", 0}, {BURACO, "2 PIT", 0},   {PLATAFORMA, "3 PLATFORM", 0},
        {ZUMBI, "4 ZOMBIE", 0},      {CHEFE, "5 BOSS", 0},  {PROP_ANTERIOR, "<", 0}, {ENFEITE, "6", 8 * 15},
        {PROP_SEGUINTE, ">", 0},     {GRADE, "G GRID", 0},  {ESCONDER, "H HIDE", 0},
    };
    const Item linha2[] = {
        {TEMA, "T THEME", 8 * 14}, {SEMENTE_MENOS, "[", 0}, {SEMENTE_MAIS, "]", 0},    {ESTILO, "S LOOK", 0},
        {APAGAR, "DEL", 0},        {DESFAZER, "^Z UNDO", 0}, {REFAZER, "^Y REDO", 0},  {SALVAR, "^S SAVE", 0},
        {VERIFICAR, "V CHECK", 0}, {JOGAR_1, "F5 PLAY 1", 0}, {JOGAR_2, "F6 PLAY 2", 0},
    };
    std::vector<BotaoDoEditor> botoes;
    int x = 8;
    for (const Item& i : linha1) {
        const int w = i.largura ? i.largura : text_length(font, i.rotulo);
        botoes.push_back({i.acao, i.rotulo, x, Y_DAS_LINHAS_DO_PAINEL[0], w});
        x += w + 10;
    }
    x = 8;
    for (const Item& i : linha2) {
        const int w = i.largura ? i.largura : text_length(font, i.rotulo);
        botoes.push_back({i.acao, i.rotulo, x, Y_DAS_LINHAS_DO_PAINEL[1], w});
        x += w + (i.acao == SEMENTE_MENOS ? LARGURA_DA_SEMENTE : 9);
    }
    return botoes;
}

int botaoNoPonto(const std::vector<BotaoDoEditor>& botoes, int x, int y) {
    for (size_t i = 0; i < botoes.size(); ++i) {
        const BotaoDoEditor& b = botoes[i];
        if (x >= b.x - 3 && x < b.x + b.largura + 3 && y >= b.y - 3 && y < b.y - 3 + ALTURA_DO_BOTAO) return int(i);
    }
    return -1;
}

int colunaNaFaixa(int x, int y) {
    if (y < 0 || y >= ALTURA_DA_FAIXA) return -1;
    const int estagio = x < X_DO_ESTAGIO[1] - 10 ? 0 : 1;
    const int n = (x - X_DO_ESTAGIO[estagio]) / PASSO_DA_FAIXA;
    return estagio * 6 + (n < 0 ? 0 : n > 5 ? 5 : n);
}
