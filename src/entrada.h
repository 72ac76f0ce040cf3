// The input of play: one command per frame, read from the devices once at the
// start of the frame. The rules of play see only commands, never the devices, so
// the keyboard, scripts, recordings and tools all drive the same frame.
#pragma once
#include <cstdint>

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

// The command the keyboard gives with these keys held (the library's key array
// by default): player one on the arrows, K and F6, player two on A, D, W, F and F7.
Comando comandoDoTeclado(const volatile char* teclas);
// The devices as they are now.
Comando lerDispositivos();
