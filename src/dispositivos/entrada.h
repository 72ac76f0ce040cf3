// The input of play: one command per frame, read from the devices once at the
// start of the frame. The rules of play see only commands, never the devices, so
// the keyboard, the gamepads, scripts, recordings and tools all drive the same
// frame.
#pragma once
#include <cstdint>

#include "controles.h"

struct JOYSTICK_INFO;

// What one player asks for in a frame.
struct ComandoJogador {
    bool esquerda = false;
    bool direita = false;
    bool pulo = false;
    bool golpe = false;
    bool volta = false;   // come back after losing a life
    bool operator==(const ComandoJogador& o) const {
        return esquerda == o.esquerda && direita == o.direita && pulo == o.pulo && golpe == o.golpe &&
               volta == o.volta;
    }
};

// The whole input of a frame: both players and the keys they share.
struct Comando {
    ComandoJogador jogador[2];
    bool pausa = false;          // P
    bool fimDosPoderes = false;  // R: ends both bolts in flight
    bool atalho = false;         // F1: from the first stage to the second
    bool sair = false;           // ESC
    bool operator==(const Comando& o) const {
        return jogador[0] == o.jogador[0] && jogador[1] == o.jogador[1] && pausa == o.pausa &&
               fimDosPoderes == o.fimDosPoderes && atalho == o.atalho && sair == o.sair;
    }
    bool operator!=(const Comando& o) const { return !(*this == o); }
};

// A command in 14 bits and back: five bits a player, then the shared keys.
uint16_t codificar(const Comando& c);
Comando decodificar(uint16_t bits);

// The controls of this run (the defaults, or the settings file's).
extern Controles controlesDoJogo;

// The command the keyboard gives with these keys held (the library's key array
// by default), with the run's keys or the ones given.
Comando comandoDoTeclado(const volatile char* teclas);
Comando comandoDoTeclado(const volatile char* teclas, const Controles& controles);

// A pad's walk directions: left and right of its first stick, or of its d-pad,
// which the Linux driver gives as its last two-axis stick. The sticks between
// are triggers and second sticks: a trigger at rest reads fully on one side.
struct DirecoesDoPad {
    bool esquerda = false, direita = false, cima = false, baixo = false;
};
DirecoesDoPad direcoesDoPad(const JOYSTICK_INFO& pad);
// Which player pad n (0 or 1) drives, or -1 for none. With one pad in a
// two-player game the pad is player two's: player one keeps the arrows, which
// sit apart from player two's keys, and the two do not share one side of the
// keyboard. In a one-player game every pad drives player one.
int jogadorDoPad(int pad, int quantosPads, bool doisJogadores);
// The keyboard and the pads together: what each device asks for, or-ed.
Comando comandoDosDispositivos(const volatile char* teclas, const JOYSTICK_INFO* pads, int quantosPads,
                               bool doisJogadores, const Controles& controles);

// Where the pads are read: by default the library's joy[] after poll_joystick,
// while the pads are installed. A test gives an array of its own (null: back to
// the library); nothing then polls over what the test set.
void usarPadsDeTeste(const JOYSTICK_INFO* pads, int quantos);
// Installs the library's joystick handler. No pad, or a handler that cannot
// start, is not a fault: with detalhado one line says what was found.
void instalarPads(bool detalhado);

// The devices as they are now, in a game of one or two players (which pad is
// whose).
Comando lerDispositivos(bool doisJogadores);

// The menu's input as it is now: the arrows (or a pad's stick and d-pad), and
// Enter, Space or a pad's jump button to choose; ESC or a pad's Start (its pause
// button) to go back; O or Start for the options of the title menu, S for its
// stage packs.
struct EntradaDoMenu {
    bool cima = false, baixo = false, esquerda = false, direita = false, escolher = false;
    bool voltar = false;    // ESC or Start
    bool opcoes = false;    // O or Start
    bool pacotes = false;   // S: the stage packs of the title menu
    bool editor = false;    // E: the stage editor, from the title menu
    bool escolherNoPad = false;   // a pad's jump button alone (the opening and the ending take it as Enter)
    bool voltarNoPad = false;     // Start alone (the opening takes it as ESC)
};
EntradaDoMenu lerEntradaDoMenu();

// The presses of Enter and of ESC waiting in the library's key buffer, which is
// emptied: presses made while the game was still starting and looked at no key.
struct TeclasGuardadas {
    bool enter = false, esc = false;
};
TeclasGuardadas lerTeclasGuardadas();

// Held and newly pressed, told apart: a screen keeps one, reads the devices into
// it once a pass, and acts on `nova` (pressed in this pass, not held in the last),
// so that a held key acts once and a key held on the way in acts only when pressed
// again.
struct BordasDoMenu {
    EntradaDoMenu segura;   // held now
    EntradaDoMenu nova;     // pressed in this pass
    void atualizar(const EntradaDoMenu& agora);
    void ler() { atualizar(lerEntradaDoMenu()); }
    // What is held now counts as held before: nothing is new in the next pass.
    void ignorarOQueEstaSeguro() {
        atualizar(lerEntradaDoMenu());
        nova = EntradaDoMenu{};
    }
};

// The mouse told apart the same way: whether it moved since the last pass, and
// its buttons pressed and let go in this one. A screen keeps one and reads it
// once a pass.
struct BordasDoMouse {
    bool moveu = false;
    bool desceu = false, subiu = false;   // the left button pressed, let go
    bool direito = false;                 // the right button pressed
    void ler();
    // Where it is and what is held now count as seen: nothing is new in the next pass.
    void ignorarOQueEstaSeguro();

private:
    int x = -1, y = -1, botoes = 0;
};

// Pads plugged in and pulled out while the game runs. The library knows only the
// pads it found when its handler was installed, and keeps a pulled pad's last
// state (a direction held for ever): vigiarPads looks at the pads' device files
// every quarter of a second and installs the handler again when their number
// changes, so a new pad drives within that time and a pulled one stops at once,
// its player left on the keyboard. Reading the devices calls it.
constexpr int INTERVALO_DOS_PADS = 250;   // ms between two looks at the device files
void vigiarPads();
// How many pads are plugged in now, by their device files (/dev/input/js0, js1...,
// or /dev/js0...: as the library's driver opens them, in order until one is missing).
int padsNosDispositivos();
// The test seam of plugging: how many pads a fake device table has, and what
// installing the handler again does with that many (null: the device files and
// the library).
struct TomadaDePads {
    int (*contar)();
    void (*reinstalar)(int quantos);
};
void usarTomadaDeTeste(const TomadaDePads* tomada);
// The pads in use now (0 when none is installed), and pad n's state, or null.
int padsEmUso();
const JOYSTICK_INFO* padEmUso(int n);
