// The three groups of presentation pictures and what they share: the palette of
// the game's dusk countryside and the painted backdrop behind the menus.
#pragma once
#include "apresentacao_arte.h"
#include "apresentacao_letras.h"
#include "dicasDoMenu.h"

namespace paleta {
constexpr Cor ceuAlto{20, 12, 44}, ceuMeio{84, 36, 96}, ceuBaixo{212, 108, 84};
constexpr Cor pedra{78, 68, 98}, pedraLuz{176, 138, 168};
constexpr Cor colinaLonge{44, 40, 70}, colinaPerto{24, 34, 36}, chao{16, 22, 24};
constexpr Cor fantasma{120, 255, 170}, fantasmaEscuro{30, 90, 70};
constexpr Cor ouro{255, 214, 90}, ouroEscuro{150, 90, 20};
constexpr Cor pergaminho = PERGAMINHO, lilas = LILAS, noite{8, 6, 18};   // the first two the game's too
constexpr Cor tinta = TINTA_DO_MENU;
}  // namespace paleta

// The colours of the seven Kessarins, in order.
Cor corEsfera(int n);
// Sphere n enlarged, centred on (cx, cy), in a halo of its own colour.
void esferaBrilhante(Imagem& img, int n, int cx, int cy, int fator);

// Dusk sky, moon, stone mountains and two rows of hills; 'escuro' darkens it all
// (0 for the title menu, more behind pages full of text). No moon when xLua < 0.
Imagem cenario(uint32_t semente, double escuro, int xLua, int yLua = 96);

void gerarMenus(const Pastas& p, const Letreiro& letreiro);
void gerarAbertura(const Pastas& p);
void gerarEncerramento(const Pastas& p);
