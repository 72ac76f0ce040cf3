// The instruction page: the generator paints its panels and the words of each
// job; the game writes on it, each time it is shown, the keys and pad buttons in
// force. Both take the layout from here.
#pragma once
#include <string>

#include "controles.h"

struct BITMAP;

struct CaixaDaPagina {
    int x0, y0, x1, y1;
};
// The two players' panels, and their four lines: attack, jump, walk, come back.
constexpr CaixaDaPagina COLUNAS_DAS_INSTRUCOES[2] = {{30, 244, 392, 470}, {408, 244, 770, 470}};
constexpr int X_DAS_TAREFAS = 16;    // the words of a job, from the panel's left edge
constexpr int X_DAS_TECLAS = 200;    // its keys, and under them the pad's button
constexpr int Y_DA_PRIMEIRA_TAREFA = 44, ENTRE_TAREFAS = 44;
// The panel of what both players share: the pad's pause button goes after the
// word "Pause", on its second line.
constexpr CaixaDaPagina CAIXA_DE_AMBOS = {116, 480, 770, 590};
constexpr int X_DA_ACAO_DE_AMBOS = 96, Y_DA_PRIMEIRA_DE_AMBOS = 6, ENTRE_AS_DE_AMBOS = 26;
constexpr int X_DO_BOTAO_DA_PAUSA = 196;

// A key cap (light) or a pad's button (dark green) around a label, in the
// built-in font, 15 pixels high, ending by x `direita` (0: as wide as the label);
// returns its width.
int desenharTampa(BITMAP* b, const std::string& rotulo, int x, int y, bool doPad, int direita = 0);

// Writes the keys and pad buttons of `c` onto the instruction page b.
void desenharTeclasDasInstrucoes(BITMAP* b, const Controles& c);
