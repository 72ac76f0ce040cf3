// Who presses what: each player's keys and each pad's buttons, their defaults,
// and the names the settings file gives the keys.
#pragma once
#include <string>

// A player's keys (the library's KEY_ codes).
struct TeclasDoJogador {
    int esquerda, direita, pulo, golpe, volta;
    bool operator==(const TeclasDoJogador& o) const {
        return esquerda == o.esquerda && direita == o.direita && pulo == o.pulo && golpe == o.golpe &&
               volta == o.volta;
    }
};
// A pad's buttons, counted from 0 as the library (and jstest) count them.
struct BotoesDoPad {
    int pulo, golpe, pausa, volta;
    bool operator==(const BotoesDoPad& o) const {
        return pulo == o.pulo && golpe == o.golpe && pausa == o.pausa && volta == o.volta;
    }
};
// Each player's keys and the buttons of the first two pads (a pad's buttons
// belong to the pad, whichever player it drives).
struct Controles {
    TeclasDoJogador teclas[2];
    BotoesDoPad botoes[2];
    bool operator==(const Controles& o) const {
        return teclas[0] == o.teclas[0] && teclas[1] == o.teclas[1] && botoes[0] == o.botoes[0] &&
               botoes[1] == o.botoes[1];
    }
};
constexpr int BOTOES_DO_PAD = 32;   // the library's limit, MAX_JOYSTICK_BUTTONS

// Player one on the arrows, K and F6, player two on A, D, W, F and F7; on a pad
// the bottom face button (0) jumps, the right one (1) attacks, the top one (3)
// brings a hero back and Start (7) pauses, as the Linux joystick driver numbers
// the buttons of the common pads.
Controles controlesPadrao();
// The keys every player shares (P, R, F1, ESC): no player's own key may be one.
bool teclaComum(int tecla);

// A key by the name of its library constant without "KEY_" ("LEFT", "K", "F6",
// "SPACE", "0_PAD"), in any case; -1 for a name that is not a key.
int teclaDoNome(const std::string& nome);
// The name of a key, upper case; empty for a code without one.
std::string nomeDaTecla(int tecla);

// A player's jobs, in the settings file's order: left, right, jump, attack, come
// back; a pad's: jump, attack, pause, come back.
constexpr int TAREFAS_DO_JOGADOR = 5;
constexpr int TAREFAS_DO_PAD = 4;
int& teclaDaTarefa(TeclasDoJogador& t, int tarefa);
int teclaDaTarefa(const TeclasDoJogador& t, int tarefa);
int& botaoDaTarefa(BotoesDoPad& b, int tarefa);
int botaoDaTarefa(const BotoesDoPad& b, int tarefa);
// The jobs as the game's screens name them ("Walk left", "Pause"...), in the
// player's language.
const char* nomeDaTarefa(int tarefa);
const char* nomeDaTarefaDoPad(int tarefa);

// A key as the screens show it ("LEFT", "0 PAD"); a pad's button by the name the
// common pads print on it ("A", "START"), else "BUTTON n"; in the player's
// language (the settings file keeps nomeDaTecla's names, the same in all).
std::string rotuloDaTecla(int tecla);
std::string rotuloDoBotao(int botao);

// Why `tecla` cannot become player `jogador`'s key for `tarefa`, in words for the
// screen, in the player's language; empty when it can. Refused: a key without a name (the settings file
// could not keep it), a key both players share, and a key that already does
// another job of either player (both share one keyboard). Its own key again is
// no change, and allowed.
std::string recusaDaTecla(const Controles& c, int jogador, int tarefa, int tecla);
// The same for pad n's button: one that the library cannot read, or that does
// another job on the same pad.
std::string recusaDoBotao(const Controles& c, int pad, int tarefa, int botao);
