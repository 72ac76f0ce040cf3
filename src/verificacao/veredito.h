// The level checker's verdict on one screen, with the game's own movement code:
// both heroes can cross it and touch its sphere, and the zombies' patrols keep to
// flat ground. Each fault comes with its place on the screen and one line in the
// player's language; each hero's route comes as points a trail can be drawn through.
//
// It works on the tables the game plays from: the collision map of the screen and
// of the stage's screens before it (the places a hero arrives come from their
// exits), the zombies' placement rows, the fixed sphere and boulder. To check a
// screen being edited, put its map's cells and its zombies' records into
// Controle's tables first (ControleSistema::carregarTela), then:
//
//     const Veredito v = verificarTela(estagio, fase);
//     if (!v.passou()) for (const Falha& f : v.falhas) ... f.lugar, f.area, f.texto ...
//     for (const Ponto& p : v.trilhas[0]) ...
//
// It runs on the game's thread: it borrows the state of play (captured first and
// restored at the end, so the game goes on as it was) and Controle's screen. The
// ways out of the stage's screens before this one are kept from one call to the
// next while their maps and arrivals stay the same, so editing a screen pays for
// that screen alone: at most about 200 ms on one core for an official screen
// (stage 1 screen 3, 1.3 million states for the two heroes). The first call for
// a screen far into a stage also explores the screens before it (up to 410 ms);
// prepararSaidas works them out beforehand a slice at a time, as the editor does
// while the player does nothing (bench: BM_CheckScreen, BM_CheckScreenCold,
// BM_CheckScreenAfterIdle).
#pragma once
#include <string>
#include <vector>

#include "patrulha.h"
#include "travessia.h"

enum class TipoDeFalha {
    GRANDE_DEMAIS,        // the hero has too many states here to explore (nothing else is said of it)
    SEM_SAIDA,            // from the comeback place the hero never gets past 700
    CHEGADA_SEM_SAIDA,    // a place the hero comes in from the previous screen leads nowhere
    HEROI_PRESO,          // states the hero can reach and never leave (neither the exit nor the boulder)
    ESFERA_INALCANCAVEL,  // the sphere is never touched
    ZUMBI_FORA_DA_TELA,   // a patrol leaves the screen
    ZUMBI_NA_PAREDE,      // a patrol walks into a wall (or a platform)
    ZUMBI_NO_AR,          // a patrol walks over a pit or off a ledge
};

struct Ponto {
    int x = 0, y = 0;
};

struct Falha {
    TipoDeFalha tipo;
    int heroi = -1;        // the hero type (0 or 1) of a hero's fault, else -1
    int zumbi = -1;        // the zombie slot (0 to 4) of a patrol's fault, else -1
    Ponto lugar;           // where to look: the point the fault is at
    // The box to mark, the game's way: covers x..x+largura, y..y+altura.
    //  SEM_SAIDA: the ledge or wall ahead of the furthest place reached, lugar its
    //    top left corner (without one, the hero's box there and its corner).
    //  CHEGADA_SEM_SAIDA: the hero's boxes at the arrivals, lugar the first.
    //  HEROI_PRESO: the hero's boxes in all the stuck states, lugar the first.
    //  ESFERA_INALCANCAVEL: the sphere.  Patrols: the zombie's box at the first bad
    //    place, lugar the cell that is wrong.  GRANDE_DEMAIS: the whole screen.
    Regiao area;
    int deX = 0, ateX = 0;   // a patrol's sweep, the zombie's width included (else area's columns)
    std::string texto;     // one line, in the player's language
};

// One zombie's patrol, as the checker's table shows it.
struct PatrulhaDaTela {
    int zumbi = 0;         // the slot
    bool chefe = false;    // the first zombie as the ghost, on the last screen
    int xInicial = 0;
    ProvaDaPatrulha prova;
};

struct Veredito {
    int estagio = 0, fase = 0;
    bool provouHerois = false;
    ProvaDaTravessia herois[2];           // by hero type
    std::vector<Ponto> trilhas[2];        // each hero's route: the centre of its box, a point a frame
    std::vector<PatrulhaDaTela> patrulhas;
    std::vector<Falha> falhas;            // the heroes' (type 0, then 1), then the patrols'
    bool passou() const { return falhas.empty(); }
};

enum class Prova { COMPLETA, SO_PATRULHAS };

// The verdict on stage `estagio` (0 or 1), screen `fase` (0 to 5), from the maps and
// placement in Controle's tables. SO_PATRULHAS skips the heroes (the long part).
Veredito verificarTela(int estagio, int fase, Prova prova = Prova::COMPLETA);

// Works towards the ways out that a verdict on stage `estagio`, screen `fase` takes
// from the screens before it, in order from the stage's first (each screen's for
// the tall hero, then the small one), and keeps them as a verdict does: a slice
// of at most one hero's search on one screen, for about `ms` milliseconds, a
// search left unfinished going on where it stopped at the next call while its
// screen and arrivals stay the same. True when all of them are kept; then the
// verdict pays for its own screen alone. The stage editor calls it while the
// player does nothing. It borrows the state of play as verificarTela does.
bool prepararSaidas(int estagio, int fase, double ms);

// Forgets the kept ways out (they are also checked against the maps on every call).
void esquecerSaidas();
