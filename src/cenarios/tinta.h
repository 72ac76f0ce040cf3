// The paint box of the screens: the small palette of each stage, ordered
// dithering between its ramps, and the smooth and cellular noise that gives the
// pictures their texture. Everything is repeatable: the same seed, the same pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "imagem.h"

namespace cenarios {

using Rampa = std::vector<Cor>;

// The small palette of a stage: every pixel of its screens comes from these ramps.
struct Paleta {
    Rampa ceu;        // top of the sky to the horizon
    Cor estrela;
    Cor lua, luaSombra, halo;
    Cor longe, longeBorda, perto, pertoBorda, silhueta, silhuetaBorda;
    Cor nevoa;
    Rampa topo;       // the lit surface of the ground, brightest first
    Rampa corpo;      // the body of the ground, lightest first
    Rampa pedra;      // stones and masonry, lightest first
    Rampa madeira;    // planks, lightest first
    Rampa fundo;      // the back wall of pits, lightest first
    Cor musgo;
    Cor contorno;     // the outline of every solid edge
    Cor fogo, fogoClaro;
};

// The countryside at dusk, the mountain pass, the ghost's arena.
Paleta paletaCampo();
Paleta paletaSerra();
Paleta paletaArena();

// Ordered dithering: the retro way to shade between two ramp entries.
double limiar(int x, int y);

Cor rampa(const Rampa& r, double t, int x, int y);

// A dithered step towards another colour, for fog, glow and shadow.
Cor tingir(Cor base, Cor alvo, double forca, int x, int y);

// Smooth value noise in 0..1 along a line and over the plane, features about
// `escala` pixels apart; camadas adds three octaves of the first.
double suave1(double x, double escala, uint32_t s);
double suave2(double x, double y, double escala, uint32_t s);
double camadas(double x, double escala, uint32_t s);

// Cellular noise: the chunks and cracks of rock.
struct Celulas {
    double d1, d2;
    int id, cx, cy;
};

Celulas celulas(int x, int y, int g, uint32_t s);

}  // namespace cenarios
