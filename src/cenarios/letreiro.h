// The lettering of the heads-up display's pictures, for the generator that paints
// them and the game that writes their words with the keys in force: letters
// filled with a gradient, outlined and shadowed, on dark plates with a light rim.
#pragma once
#include "imagem.h"

namespace cenarios {

constexpr Cor TINTA_ESCURA{18, 12, 26};   // outlines and shadows
constexpr Cor COR_DA_PLACA{34, 26, 48};
constexpr Cor OURO_CLARO{255, 240, 160};
constexpr Cor OURO_ESCURO{214, 132, 34};

// The letters of a mask (its white pixels, the text written at (1, 1) of a canvas
// 3 pixels larger than it each way) filled from `cima` at their top row to `baixo`
// at their bottom one, with a 1-pixel dark outline all round and a dark shadow
// one pixel down and right, so that they read over any screen. The rest is magenta.
Imagem letreiro(const Imagem& marca, Cor cima, Cor baixo);
// The colour a plate's words fade to from `c`.
inline Cor baseDaLetra(Cor c) { return misturar(c, OURO_ESCURO, 0.55); }

// A dark plate with a light rim and rounded corners, corners included.
void placa(Imagem& img, int x0, int y0, int x1, int y1, Cor borda);
// A plate's lines of words: 4 pixels below its top, each a letreiro's height apart,
// centred on its width, which is the widest line's and 10 pixels more.
constexpr int MARGEM_DA_PLACA = 4;
constexpr int LARGURA_ALEM_DAS_LETRAS = 10, ALTURA_ALEM_DAS_LETRAS = 8;
// The comeback banners: a plate for two lines at scale 2, the player's line in its
// colour and the key's in white, the plate's rim in the player's colour. The
// generated picture is the bare plate sized for the words of the default keys
// ("PLAYER 1", "PRESS F6"); the game writes the words of the keys in force on it.
struct CoresDoAviso {
    Cor jogador, borda;
};
constexpr CoresDoAviso CORES_DOS_AVISOS[2] = {{{200, 214, 255}, {86, 120, 220}}, {{255, 224, 170}, {240, 160, 32}}};
constexpr Cor COR_DA_TECLA_DO_AVISO{255, 255, 255};
constexpr int ESCALA_DO_AVISO = 2;

// The pause picture: a plate in the middle of the screen with "PAUSED" and "Press
// P to resume" (at scale 2, from y0 + 94); under them the game writes, at scale
// 1, the pad's pause button while a pad is plugged in and the assists in force.
struct CaixaDaPausa {
    int x0, y0, x1, y1;
};
constexpr CaixaDaPausa PLACA_DA_PAUSA{230, 226, 569, 373};
constexpr int Y_DA_DICA_DA_PAUSA = 94, Y_DAS_LINHAS_DA_PAUSA = 119;
constexpr Cor DICA_DA_PAUSA_CIMA{236, 232, 244}, DICA_DA_PAUSA_BAIXO{160, 150, 190};

// The plate made `largura` wide and `altura` high (at least its own size): its
// middle columns are all alike, and so are its middle rows, so one of each is
// repeated.
Imagem placaAumentada(const Imagem& placa, int largura, int altura);

}  // namespace cenarios
