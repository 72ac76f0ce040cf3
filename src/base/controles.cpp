#include "controles.h"

#include <allegro.h>

#include <cctype>

namespace {

struct NomeDeTecla {
    const char* nome;
    int tecla;
};

#define TECLA(n) {#n, KEY_##n}
const NomeDeTecla TECLAS[] = {
    TECLA(A), TECLA(B), TECLA(C), TECLA(D), TECLA(E), TECLA(F), TECLA(G), TECLA(H), TECLA(I), TECLA(J),
    TECLA(K), TECLA(L), TECLA(M), TECLA(N), TECLA(O), TECLA(P), TECLA(Q), TECLA(R), TECLA(S), TECLA(T),
    TECLA(U), TECLA(V), TECLA(W), TECLA(X), TECLA(Y), TECLA(Z),
    TECLA(0), TECLA(1), TECLA(2), TECLA(3), TECLA(4), TECLA(5), TECLA(6), TECLA(7), TECLA(8), TECLA(9),
    TECLA(0_PAD), TECLA(1_PAD), TECLA(2_PAD), TECLA(3_PAD), TECLA(4_PAD), TECLA(5_PAD), TECLA(6_PAD),
    TECLA(7_PAD), TECLA(8_PAD), TECLA(9_PAD),
    TECLA(F1), TECLA(F2), TECLA(F3), TECLA(F4), TECLA(F5), TECLA(F6), TECLA(F7), TECLA(F8), TECLA(F9),
    TECLA(F10), TECLA(F11), TECLA(F12),
    TECLA(ESC), TECLA(TILDE), TECLA(MINUS), TECLA(EQUALS), TECLA(BACKSPACE), TECLA(TAB), TECLA(OPENBRACE),
    TECLA(CLOSEBRACE), TECLA(ENTER), TECLA(COLON), TECLA(QUOTE), TECLA(BACKSLASH), TECLA(BACKSLASH2),
    TECLA(COMMA), TECLA(STOP), TECLA(SLASH), TECLA(SPACE), TECLA(INSERT), TECLA(DEL), TECLA(HOME),
    TECLA(END), TECLA(PGUP), TECLA(PGDN), TECLA(LEFT), TECLA(RIGHT), TECLA(UP), TECLA(DOWN),
    TECLA(SLASH_PAD), TECLA(ASTERISK), TECLA(MINUS_PAD), TECLA(PLUS_PAD), TECLA(DEL_PAD), TECLA(ENTER_PAD),
    TECLA(SEMICOLON), TECLA(BACKQUOTE), TECLA(LSHIFT), TECLA(RSHIFT), TECLA(LCONTROL), TECLA(RCONTROL),
    TECLA(ALT), TECLA(ALTGR), TECLA(LWIN), TECLA(RWIN), TECLA(MENU),
};
#undef TECLA

}  // namespace

Controles controlesPadrao() {
    Controles c;
    c.teclas[0] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_K, KEY_F6};
    c.teclas[1] = {KEY_A, KEY_D, KEY_W, KEY_F, KEY_F7};
    c.botoes[0] = c.botoes[1] = {0, 1, 7, 3};
    return c;
}

bool teclaComum(int tecla) { return tecla == KEY_P || tecla == KEY_R || tecla == KEY_F1 || tecla == KEY_ESC; }

int teclaDoNome(const std::string& nome) {
    std::string maiusculo;
    for (char c : nome) maiusculo += char(std::toupper(static_cast<unsigned char>(c)));
    for (const NomeDeTecla& t : TECLAS)
        if (maiusculo == t.nome) return t.tecla;
    return -1;
}

std::string nomeDaTecla(int tecla) {
    for (const NomeDeTecla& t : TECLAS)
        if (t.tecla == tecla) return t.nome;
    return "";
}

int& teclaDaTarefa(TeclasDoJogador& t, int tarefa) {
    int* const campos[TAREFAS_DO_JOGADOR] = {&t.esquerda, &t.direita, &t.pulo, &t.golpe, &t.volta};
    return *campos[tarefa];
}

int teclaDaTarefa(const TeclasDoJogador& t, int tarefa) { return teclaDaTarefa(const_cast<TeclasDoJogador&>(t), tarefa); }

int& botaoDaTarefa(BotoesDoPad& b, int tarefa) {
    int* const campos[TAREFAS_DO_PAD] = {&b.pulo, &b.golpe, &b.pausa, &b.volta};
    return *campos[tarefa];
}

int botaoDaTarefa(const BotoesDoPad& b, int tarefa) { return botaoDaTarefa(const_cast<BotoesDoPad&>(b), tarefa); }

const char* nomeDaTarefa(int tarefa) {
    static const char* const nomes[TAREFAS_DO_JOGADOR] = {"Walk left", "Walk right", "Jump", "Attack", "Come back"};
    return nomes[tarefa];
}

const char* nomeDaTarefaDoPad(int tarefa) {
    static const char* const nomes[TAREFAS_DO_PAD] = {"Jump", "Attack", "Pause", "Come back"};
    return nomes[tarefa];
}

std::string rotuloDaTecla(int tecla) {
    std::string nome = nomeDaTecla(tecla);
    for (char& c : nome)
        if (c == '_') c = ' ';
    return nome.empty() ? "?" : nome;
}

std::string rotuloDoBotao(int botao) {
    static const char* const nomes[] = {"A", "B", "X", "Y", "LB", "RB", "BACK", "START", "GUIDE", "L3", "R3"};
    if (botao >= 0 && botao < int(sizeof nomes / sizeof nomes[0])) return nomes[botao];
    return "BUTTON " + std::to_string(botao);
}

static const char* const JOGADORES[2] = {"player one's", "player two's"};

std::string recusaDaTecla(const Controles& c, int jogador, int tarefa, int tecla) {
    if (nomeDaTecla(tecla).empty()) return "That key cannot be used";
    if (teclaComum(tecla)) return rotuloDaTecla(tecla) + " is shared by both players";
    for (int j = 0; j < 2; ++j)
        for (int t = 0; t < TAREFAS_DO_JOGADOR; ++t) {
            if (j == jogador && t == tarefa) continue;
            if (teclaDaTarefa(c.teclas[j], t) == tecla)
                return rotuloDaTecla(tecla) + " is taken: " + JOGADORES[j] + " " + nomeDaTarefa(t);
        }
    return "";
}

std::string recusaDoBotao(const Controles& c, int pad, int tarefa, int botao) {
    if (botao < 0 || botao >= BOTOES_DO_PAD) return "That button cannot be used";
    for (int t = 0; t < TAREFAS_DO_PAD; ++t)
        if (t != tarefa && botaoDaTarefa(c.botoes[pad], t) == botao)
            return rotuloDoBotao(botao) + " is taken: this pad's " + nomeDaTarefaDoPad(t);
    return "";
}
