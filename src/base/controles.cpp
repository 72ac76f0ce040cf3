/*
 * Holds the default keys and pad buttons, turns key codes into names and labels, and decides
 * whether a new key or button may be given to a job. Jobs are plain indices: teclaDaTarefa and
 * botaoDaTarefa map an index to a field, and nomeDaTarefa and nomeDaTarefaDoPad map the same index
 * to words, so their tables must keep the same order. The two refusal functions use these to look
 * for clashes and return a message for the player, or an empty string when the choice is free.
 * They change nothing; storing the choice is left to the caller.
 */
#include "controles.h"

#include <allegro.h>

#include <cctype>

#include "preencher.h"
#include "traducao.h"

namespace {

struct NomeDeTecla {
    const char* nome;
    int tecla;
};

// Makes the name and the constant from one spelling, so they cannot drift apart: TECLA(0_PAD)
// becomes {"0_PAD", KEY_0_PAD}.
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

// The brace lists are positional, so their order has to follow the declarations of the two
// structs. Both pads can share one set of buttons because recusaDoBotao looks for clashes within a
// single pad.
Controles controlesPadrao() {
    Controles c;
    c.teclas[0] = {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_K, KEY_F6};
    c.teclas[1] = {KEY_A, KEY_D, KEY_W, KEY_F, KEY_F7};
    c.botoes[0] = c.botoes[1] = {0, 1, 7, 3};
    return c;
}

// These keys are refused to either player by recusaDaTecla, so no default above may use one of
// them.
bool teclaComum(int tecla) { return tecla == KEY_P || tecla == KEY_R || tecla == KEY_F1 || tecla == KEY_ESC; }

// Raises the name to capitals before comparing, so "space" finds SPACE; an empty or unknown name
// gives -1.
int teclaDoNome(const std::string& nome) {
    std::string maiusculo;
    for (char c : nome) maiusculo += char(std::toupper(static_cast<unsigned char>(c)));
    for (const NomeDeTecla& t : TECLAS)
        if (maiusculo == t.nome) return t.tecla;
    return -1;
}

// An empty result means the key is not in TECLAS, which recusaDaTecla takes as the sign that it
// cannot be used.
std::string nomeDaTecla(int tecla) {
    for (const NomeDeTecla& t : TECLAS)
        if (t.tecla == tecla) return t.nome;
    return "";
}

// Picks the field through an array of addresses, so a caller can read or set a job's key by index.
// The index must lie within 0..TAREFAS_DO_JOGADOR - 1, and a new job needs its entry here and in
// nomeDaTarefa at the same position.
int& teclaDaTarefa(TeclasDoJogador& t, int tarefa) {
    int* const campos[TAREFAS_DO_JOGADOR] = {&t.esquerda, &t.direita, &t.pulo, &t.golpe, &t.volta};
    return *campos[tarefa];
}

// Casting const away is sound here because the field is only read and returned by value.
int teclaDaTarefa(const TeclasDoJogador& t, int tarefa) { return teclaDaTarefa(const_cast<TeclasDoJogador&>(t), tarefa); }

// The pad has its own numbering: index 2 is the pause here but the attack in teclaDaTarefa, so the
// two kinds of index must not be mixed.
int& botaoDaTarefa(BotoesDoPad& b, int tarefa) {
    int* const campos[TAREFAS_DO_PAD] = {&b.pulo, &b.golpe, &b.pausa, &b.volta};
    return *campos[tarefa];
}

int botaoDaTarefa(const BotoesDoPad& b, int tarefa) { return botaoDaTarefa(const_cast<BotoesDoPad&>(b), tarefa); }

const char* nomeDaTarefa(int tarefa) {
    static const char* const nomes[TAREFAS_DO_JOGADOR] = {N_("Walk left"), N_("Walk right"), N_("Jump"),
                                                          N_("Attack"), N_("Come back")};
    // The static table keeps the marked words, and the translation is asked for at each call
    // instead of once when the table is made.
    return _(nomes[tarefa]);
}

const char* nomeDaTarefaDoPad(int tarefa) {
    static const char* const nomes[TAREFAS_DO_PAD] = {N_("Jump"), N_("Attack"), N_("Pause"), N_("Come back")};
    return _(nomes[tarefa]);
}

namespace {

// The keys whose names are words or signs, as the player reads them; letters,
// digits and F keys are the same in every language.
const char* rotuloEmPalavras(int tecla) {
    // The context "key" lets a translator treat a key cap apart from the same word elsewhere.
    // These labels are for display only: "SLASH PAD" has a space where TECLAS has an underscore,
    // so teclaDoNome would not find it. Null sends rotuloDaTecla on to its other cases.
    switch (tecla) {
    case KEY_ESC: return C_("key", "ESC");
    case KEY_TILDE: return C_("key", "TILDE");
    case KEY_MINUS: return C_("key", "MINUS");
    case KEY_EQUALS: return C_("key", "EQUALS");
    case KEY_BACKSPACE: return C_("key", "BACKSPACE");
    case KEY_TAB: return C_("key", "TAB");
    case KEY_OPENBRACE: return C_("key", "OPENBRACE");
    case KEY_CLOSEBRACE: return C_("key", "CLOSEBRACE");
    case KEY_ENTER: return C_("key", "ENTER");
    case KEY_COLON: return C_("key", "COLON");
    case KEY_QUOTE: return C_("key", "QUOTE");
    case KEY_BACKSLASH: return C_("key", "BACKSLASH");
    case KEY_BACKSLASH2: return C_("key", "BACKSLASH2");
    case KEY_COMMA: return C_("key", "COMMA");
    case KEY_STOP: return C_("key", "STOP");
    case KEY_SLASH: return C_("key", "SLASH");
    case KEY_SPACE: return C_("key", "SPACE");
    case KEY_INSERT: return C_("key", "INSERT");
    case KEY_DEL: return C_("key", "DEL");
    case KEY_HOME: return C_("key", "HOME");
    case KEY_END: return C_("key", "END");
    case KEY_PGUP: return C_("key", "PGUP");
    case KEY_PGDN: return C_("key", "PGDN");
    case KEY_LEFT: return C_("key", "LEFT");
    case KEY_RIGHT: return C_("key", "RIGHT");
    case KEY_UP: return C_("key", "UP");
    case KEY_DOWN: return C_("key", "DOWN");
    case KEY_SLASH_PAD: return C_("key", "SLASH PAD");
    case KEY_ASTERISK: return C_("key", "ASTERISK");
    case KEY_MINUS_PAD: return C_("key", "MINUS PAD");
    case KEY_PLUS_PAD: return C_("key", "PLUS PAD");
    case KEY_DEL_PAD: return C_("key", "DEL PAD");
    case KEY_ENTER_PAD: return C_("key", "ENTER PAD");
    case KEY_SEMICOLON: return C_("key", "SEMICOLON");
    case KEY_BACKQUOTE: return C_("key", "BACKQUOTE");
    case KEY_LSHIFT: return C_("key", "LSHIFT");
    case KEY_RSHIFT: return C_("key", "RSHIFT");
    case KEY_LCONTROL: return C_("key", "LCONTROL");
    case KEY_RCONTROL: return C_("key", "RCONTROL");
    case KEY_ALT: return C_("key", "ALT");
    case KEY_ALTGR: return C_("key", "ALTGR");
    case KEY_LWIN: return C_("key", "LWIN");
    case KEY_RWIN: return C_("key", "RWIN");
    case KEY_MENU: return C_("key", "MENU");
    default: return nullptr;
    }
}

}  // namespace

// Tries the translated words first, then the keypad digits, then the plain name from TECLAS; a key
// found in none of them shows as "?".
std::string rotuloDaTecla(int tecla) {
    if (const char* palavras = rotuloEmPalavras(tecla)) return palavras;
    if (tecla >= KEY_0_PAD && tecla <= KEY_9_PAD)
        // TRANSLATORS: a digit key of the numeric keypad, on a key cap 15 letters wide at most
        return preencher(_("%d PAD"), tecla - KEY_0_PAD);
    const std::string nome = nomeDaTecla(tecla);
    return nome.empty() ? "?" : nome;
}

std::string rotuloDoBotao(int botao) {
    // The letters printed on the common pads' buttons; the words among them are
    // the player's to read.
    static const char* const nomes[] = {"A", "B", "X", "Y", "LB", "RB", nullptr, nullptr, nullptr, "L3", "R3"};
    // Buttons 6 to 8 must be answered before the table is read, since their entries there are null
    // and a std::string cannot be built from null.
    switch (botao) {
    case 6: return C_("pad button", "BACK");
    case 7: return C_("pad button", "START");
    case 8: return C_("pad button", "GUIDE");
    default: break;
    }
    // The table covers 0 to 10; button 11, for instance, falls through to "BUTTON 11".
    if (botao >= 0 && botao < int(sizeof nomes / sizeof nomes[0])) return nomes[botao];
    // TRANSLATORS: a pad's button without a printed name, by its number
    return preencher(_("BUTTON %d"), botao);
}

// Tests run from the general to the particular, and the first that fails gives the message. If
// player two's esquerda holds KEY_A, offering KEY_A to player one ends in "A is taken: player
// two's Walk left".
std::string recusaDaTecla(const Controles& c, int jogador, int tarefa, int tecla) {
    if (nomeDaTecla(tecla).empty()) return _("That key cannot be used");
    if (teclaComum(tecla)) return preencher(_("%s is shared by both players"), rotuloDaTecla(tecla).c_str());
    for (int j = 0; j < 2; ++j)
        for (int t = 0; t < TAREFAS_DO_JOGADOR; ++t) {
            // The job being changed is passed over, so choosing the key it already has is
            // accepted.
            if (j == jogador && t == tarefa) continue;
            if (teclaDaTarefa(c.teclas[j], t) != tecla) continue;
            // TRANSLATORS: a key's name, then the job it already does ("Walk left")
            const char* modelo = j == 0 ? _("%s is taken: player one's %s") : _("%s is taken: player two's %s");
            return preencher(modelo, rotuloDaTecla(tecla).c_str(), nomeDaTarefa(t));
        }
    return "";
}

// Compares only the jobs of the given pad, leaving out the one being changed, so the same button
// may serve on both pads. The range test comes first, and no name is needed because rotuloDoBotao
// has a label for any number.
std::string recusaDoBotao(const Controles& c, int pad, int tarefa, int botao) {
    if (botao < 0 || botao >= BOTOES_DO_PAD) return _("That button cannot be used");
    for (int t = 0; t < TAREFAS_DO_PAD; ++t)
        if (t != tarefa && botaoDaTarefa(c.botoes[pad], t) == botao)
            // TRANSLATORS: a pad button's name, then the job it already does ("Pause")
            return preencher(_("%s is taken: this pad's %s"), rotuloDoBotao(botao).c_str(), nomeDaTarefaDoPad(t));
    return "";
}
