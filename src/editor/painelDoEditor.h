// Where the editor's strip of screens and its panel of buttons sit on the
// 800 x 600 picture, and what each button does: drawn by one module, pointed at
// through another.
#pragma once
#include <string>
#include <vector>

#include "descricao.h"

// What the cursor does (the tools) and what the buttons do.
enum AcaoDoEditor {
    SELECIONAR, CHAO, BURACO, PLATAFORMA, ZUMBI, CHEFE, ENFEITE,   // the tools, in Ferramenta's order after SELECIONAR
    PROP_ANTERIOR, PROP_SEGUINTE, TEMA, SEMENTE_MENOS, SEMENTE_MAIS, ESTILO, APAGAR, DESFAZER, REFAZER,
    GRADE, ESCONDER, SALVAR, VERIFICAR, JOGAR_1, JOGAR_2, COMENTAR, SAIR,
};

struct BotaoDoEditor {
    AcaoDoEditor acao;
    std::string rotulo;   // its key and word, in the player's language; the prop's name, the theme and the seed are written in when drawn
    int x, y, largura;    // its text's corner and width; the box is 3 pixels wider all round
};

constexpr int ALTURA_DA_FAIXA = 50;               // the strip of the twelve screens, at the top
constexpr int X_DO_ESTAGIO[2] = {20, 400};        // the first screen of each stage in the strip
constexpr int PASSO_DA_FAIXA = 60;                // from one screen to the next
constexpr int LARGURA_MINIATURA = 56, ALTURA_MINIATURA = 42, Y_DA_MINIATURA = 4;
constexpr int Y_DO_PAINEL = 548;                  // the panel of buttons, at the bottom
constexpr int Y_DAS_LINHAS_DO_PAINEL[3] = {553, 569, 586};   // the two rows of buttons and the status line
constexpr int ALTURA_DO_BOTAO = 13;

// The panel's two rows of buttons, laid out in the built-in font by their words
// in the player's language: a row that would not fit the picture's width has its
// words drawn closer together (and the gaps between its buttons narrowed).
std::vector<BotaoDoEditor> botoesDoPainel();
// The words the buttons of the prop, the theme and the seed show, as they stand.
std::string rotuloDoEnfeite(int prop);
std::string rotuloDoTema(cenarios::Tema tema);
std::string rotuloDaSemente(int semente);
// The button at (x, y) of the picture, or -1.
int botaoNoPonto(const std::vector<BotaoDoEditor>& botoes, int x, int y);
// The screen column of the strip at x, or -1 off the strip.
int colunaNaFaixa(int x, int y);
