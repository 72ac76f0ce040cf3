// The devices turned into the command of a frame.
#include "entrada.h"

#include <allegro.h>

namespace {

struct TeclasDoJogador {
    int esquerda, direita, pulo, golpe, volta;
};
// Indexed by player; each row follows the order of the fields above.
constexpr TeclasDoJogador TECLAS[2] = {
    {KEY_LEFT, KEY_RIGHT, KEY_UP, KEY_K, KEY_F6},
    {KEY_A, KEY_D, KEY_W, KEY_F, KEY_F7},
};

// The bit order must match jogadorDosBits: right and golpe together give 2 + 8 = 10.
uint16_t bitsDoJogador(const ComandoJogador& j) {
    return uint16_t(j.esquerda | j.direita << 1 | j.pulo << 2 | j.golpe << 3 | j.volta << 4);
}

ComandoJogador jogadorDosBits(unsigned b) {
    ComandoJogador j;
    j.esquerda = b & 1;
    j.direita = b & 2;
    j.pulo = b & 4;
    j.golpe = b & 8;
    j.volta = b & 16;
    return j;
}

}  // namespace

// Player two's five bits move up to 5-9, clear of player one's. Player two's jump with pause gives
// (4 << 5) + 1024 = 1152.
uint16_t codificar(const Comando& c) {
    return uint16_t(bitsDoJogador(c.jogador[0]) | bitsDoJogador(c.jogador[1]) << 5 | c.pausa << 10 |
                    c.fimDosPoderes << 11 | c.atalho << 12 | c.sair << 13);
}

// Bits 14 and 15 are ignored. From 1152, the shift gives 36 and the mask 31 leaves 4, the jump,
// without the pause bit.
Comando decodificar(uint16_t bits) {
    Comando c;
    c.jogador[0] = jogadorDosBits(bits & 31u);
    c.jogador[1] = jogadorDosBits(bits >> 5 & 31u);
    c.pausa = bits & (1u << 10);
    c.fimDosPoderes = bits & (1u << 11);
    c.atalho = bits & (1u << 12);
    c.sair = bits & (1u << 13);
    return c;
}

// A nonzero entry counts as held; the array must reach every KEY_ index used here.
Comando comandoDoTeclado(const volatile char* teclas) {
    Comando c;
    for (int n = 0; n < 2; ++n) {
        const TeclasDoJogador& t = TECLAS[n];
        ComandoJogador& j = c.jogador[n];
        j.esquerda = teclas[t.esquerda];
        j.direita = teclas[t.direita];
        j.pulo = teclas[t.pulo];
        j.golpe = teclas[t.golpe];
        j.volta = teclas[t.volta];
    }
    c.pausa = teclas[KEY_P];
    c.fimDosPoderes = teclas[KEY_R];
    c.atalho = teclas[KEY_F1];
    c.sair = teclas[KEY_ESC];
    return c;
}

// The library updates key in the background, so two calls in one frame could differ.
Comando lerDispositivos() { return comandoDoTeclado(key); }
