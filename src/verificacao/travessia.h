// One hero's crossing of the current screen, proved with the game's own player
// control: every state it can reach from the places it arrives, whether each can
// still get out, whether the sphere can be touched, and a shortest route.
//
// Zombies and rocks are left out (they can be shot or waited for); the boulder in
// the pit is deadly and ends a path. From the arrivals and the comeback place every
// key combination is tried frame by frame until no new state appears; then the
// moves are walked backwards from the exit (x past 700) and from the boulder
// (which sends the hero back to the comeback place): a state from which neither
// can be reached is a place the hero gets stuck.
#pragma once
#include <cstddef>
#include <vector>

#include "exploracao.h"
#include "manifesto.h"

class Heroi;

// The comeback after a lost life, and every stage start: (10, 10), falling from
// the apex of the arc.
constexpr EstadoDoHeroi VOLTA_DO_HEROI{10, 10, 210, 21, true};
// A new hero's first drop on the very first screen.
constexpr EstadoDoHeroi PRIMEIRA_QUEDA{3, 3, 0, 40, true};
// Past X_DA_SAIDA (manifesto.h) the screen changes.

// A box on the screen; like the game's boxes it covers x..x+largura and y..y+altura.
struct Regiao {
    int x = 0, y = 0, largura = 0, altura = 0;
};

struct ProvaDaTravessia {
    size_t estados = 0;               // states reached
    bool completa = true;             // false: too many states to prove anything (the rest is empty)
    int quadrosAteSaida = -1;         // the shortest way out from the comeback place; -1 for none
    bool todasAsChegadasSaem = true;
    std::vector<EstadoDoHeroi> chegadasPresas;   // arrivals from the previous screen with no way out
    int presos = 0;                   // states with no way on
    EstadoDoHeroi preso{};            // the first of them
    Regiao areaPresa{};            // the hero's boxes in all of them
    bool esferaPresente = false, esferaTocada = false;
    EstadoDoHeroi maisLonge{};        // the state furthest right it reaches alive
    std::vector<EstadoDoHeroi> saidas;   // every way out, as it arrives on the next screen (x 3)
    // A shortest route from the comeback place: to the sphere if it can be touched,
    // then out (on the last screen, to the sphere only); where there is no way out,
    // to the furthest place reached. One state a frame.
    std::vector<EstadoDoHeroi> rota;
    int quadroDaEsfera = -1;          // the frame of the route that touches the sphere
};

// The crossing of the current screen by hero h (its type and box) arriving in the
// states `chegadas` and at the comeback place. On the last screen there is no exit:
// only the sphere is proved.
ProvaDaTravessia provarTravessia(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas, bool ultimaTela);

// Only the ways out of the current screen, as they arrive on the next (the first
// step of provarTravessia, for the screens before the one proved).
std::vector<EstadoDoHeroi> saidasDaTela(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas);
// The same a slice at a time: the search to advance (Exploracao::avancar, on this
// screen each time), and once it is done, its ways out.
Exploracao buscaDasSaidas(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas);
std::vector<EstadoDoHeroi> saidasDaBusca(const Exploracao& busca);
