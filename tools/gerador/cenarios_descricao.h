// One screen of the game as its designer writes it: the ground profile, the
// pits, the platforms, the zombies and the props, read from a small text file
// under content/cenarios/. The background picture and the collision map are both
// made from this one description.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "manifesto.h"   // the size of a screen

constexpr int SEM_CHAO = ALTURA_TELA;  // a column with no ground: open down to the bottom

// How the stage looks: the palette, the sky and the far layers.
enum class Tema { campo, serra, arena };

// Surface styles; each is drawn by its own shader and fills solid cells only.
enum class Estilo : unsigned char { terra, muro, madeira, rocha, laje, piso };

struct Plataforma {
    int x0, x1, y;  // columns x0..x1-1, top row y; one-way (floor cells)
    Estilo estilo;
};

// A pit or ditch: columns x0..x1-1 whose ground was carved away. Drawn dark
// below the rim so that it reads as a hole.
struct Buraco {
    int x0, x1, fundo;  // fundo: top of the pit floor, SEM_CHAO when bottomless
};

// Scenery that stands behind the play: never solid.
struct Enfeite {
    std::string tipo;
    int x = 0, a = 0, b = 0;
};

struct Cenario {
    std::string fonte;  // source file, for the error messages
    Tema tema = Tema::campo;
    std::array<int, LARGURA_TELA> topo{};        // top row of the ground per column, SEM_CHAO for none
    std::array<Estilo, LARGURA_TELA> estilo{};   // style of the ground per column
    std::vector<Plataforma> plataformas;
    std::vector<Buraco> buracos;
    std::vector<Enfeite> enfeites;
    std::array<int, 5> zumbiX{};                 // placement x of zombie slot k
    std::array<bool, 5> zumbiPresente{};
    bool temChefe = false;                       // slot 0 is the boss on this screen
    unsigned semente = 1;
};

// The heights of the things the screens are made for.
constexpr int ALTURA_ZUMBI = 63, LARGURA_ZUMBI = 44;
constexpr int ALTURA_CHEFE = 136, LARGURA_CHEFE = 48;
constexpr int ESPESSURA_PLATAFORMA = 12;

// Reads a screen description; stops the generator with the file and line of the
// first fault.
Cenario lerCenario(const std::string& caminho);
