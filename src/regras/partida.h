// The state of play in one inventory, and the objects of a running game that the
// routines of play work on: the heroes and the world objects (in the state), the
// system-control object, the back buffer, the sounds of play and the menu's choice.
#pragma once
#include <algorithm>
#include <cstddef>

#include "Controle.h"
#include "Heroi.h"
#include "Inimigos.h"

struct BITMAP;
struct MIDI;
struct SAMPLE;
class Menu;

// The eleven world objects, by their index in the touch flags and in
// OBJETOS_DO_MUNDO: the zombies, the rocks, the boulder, and last the sphere, the
// one touch that does not cost a life.
enum ObjetoNoMundo {
    BONECO1, BONECO2, BONECO3, BONECO4, BONECO5, PEDRA1, PEDRA2, PEDRA3, PEDRA4, PEDRA_DO_BURACO, ESFERA,
    OBJETOS_NO_MUNDO
};

// Every part of the state of play, each written once: its type, its name, what
// follows the name (an array's size, a start value) and what a report calls it.
// The declaration, the comparison and the tests' report of what differs are made
// from this list, so none of them can miss a part. The heroes and the world
// objects get their start from the constructor, in this order.
#define PARTES_DA_PARTIDA(X)                                                                            \
    X(EstadoDoControle, controle, , "screen, bolts or frame stamp")                                     \
    X(int, NumeroEsferasCapturadas, = 0, "spheres")            /* spheres held, 0..7 */                 \
    X(bool, ChefaoInicializado, = false, "boss set up")        /* set up on the last screen */          \
    X(Heroi, player1, , "player one")                                                                   \
    X(Heroi, player2, , "player two")                                                                   \
    X(Inimigos, kessarin, , "the sphere")                                                               \
    X(Inimigos, pedraDoBuraco, , "the boulder")                /* the boulder in the pit */             \
    X(Inimigos, pedra1, , "rock 1")                                                                     \
    X(Inimigos, pedra2, , "rock 2")                                                                     \
    X(Inimigos, pedra3, , "rock 3")                                                                     \
    X(Inimigos, pedra4, , "rock 4")                                                                     \
    X(Inimigos, boneco1, , "zombie 1")                         /* also the boss */                      \
    X(Inimigos, boneco2, , "zombie 2")                                                                  \
    X(Inimigos, boneco3, , "zombie 3")                                                                  \
    X(Inimigos, boneco4, , "zombie 4")                                                                  \
    X(Inimigos, boneco5, , "zombie 5")                                                                  \
    X(bool, p1colidiu, [OBJETOS_NO_MUNDO] = {}, "player one's touches")   /* one per world object */    \
    X(bool, p2colidiu, [OBJETOS_NO_MUNDO] = {}, "player two's touches")                                 \
    X(int, flagPause, = 1, "pause latch")    /* 1 once P has been seen released since the last toggle */ \
    X(bool, GameOver, = false, "end of game")                  /* ends the game loop */                 \
    X(long, quadrosJogados, = 0, "frames played")              /* frames of play so far: the run time */ \
    X(long, quadrosPorTela, [COLUNAS_DE_TELAS] = {}, "frames on each screen")   /* by 6 * stage + screen */            \
    X(bool, vidasInfinitas, = false, "infinite lives")         /* an assist: a fall costs no life */    \
    X(bool, atalhoUsado, = false, "F1's jump")                 /* F1 skipped the first stage: no record */

// Two parts are equal when every element is: a value, or each cell of an array.
template <class T>
bool parteIgual(const T& a, const T& b) { return a == b; }
template <class T, size_t N>
bool parteIgual(const T (&a)[N], const T (&b)[N]) { return std::equal(a, a + N, b); }

// Everything that play changes, in one place: a copy of it is a saved game, and
// assigning a fresh one starts a game again. A new piece of the state of play
// belongs in the list above, so that a reset, a test's fixture and a look-ahead
// never miss it. The routines of play reach its parts by the names below.
struct EstadoDaPartida {
    EstadoDaPartida();   // the start of a game

#define DECLARAR_PARTE(tipo, nome, resto, relato) tipo nome resto;
    PARTES_DA_PARTIDA(DECLARAR_PARTE)
#undef DECLARAR_PARTE

    // Calls f(relato, igual) for every part of a and b, in the list's order.
    template <class F>
    static void compararPartes(const EstadoDaPartida& a, const EstadoDaPartida& b, F&& f) {
#define COMPARAR_PARTE(tipo, nome, resto, relato) f(relato, parteIgual(a.nome, b.nome));
        PARTES_DA_PARTIDA(COMPARAR_PARTE)
#undef COMPARAR_PARTE
    }
    bool operator==(const EstadoDaPartida& o) const;
    bool operator!=(const EstadoDaPartida& o) const { return !(*this == o); }
};
extern EstadoDaPartida partida;

// The state of play as it is now, and put back.
inline EstadoDaPartida capturarPartida() { return partida; }
inline void restaurarPartida(const EstadoDaPartida& e) { partida = e; }
// Back to the start of a game (pictures, maps, sounds, placement tables and the
// menu's choice stay as they are).
void reiniciarPartida();

// The parts of the state of play, by the names the routines use.
extern int& NumeroEsferasCapturadas;
extern bool& ChefaoInicializado;
extern Heroi& player1;
extern Heroi& player2;
extern Inimigos& kessarin;
extern Inimigos& pedraDoBuraco;
extern Inimigos &pedra1, &pedra2, &pedra3, &pedra4;
extern Inimigos &boneco1, &boneco2, &boneco3, &boneco4, &boneco5;
extern bool (&p1colidiu)[OBJETOS_NO_MUNDO];
extern bool (&p2colidiu)[OBJETOS_NO_MUNDO];
extern int& flagPause;
extern bool& GameOver;

// The objects that live for the whole run and are not the state of play.
extern MIDI* midiJogando;                // in-game tune, looped from the second stage on
extern SAMPLE* pegouKessarin;            // sphere pickup sound
extern SAMPLE* somGameOver;
extern MIDI* stageCleared;               // the fanfare at the end of the first stage
extern Menu tela;                        // the title menu; afterwards the chosen mode (Menu.h)
extern ControleSistema Controle;
extern BITMAP* buffer;                   // the back buffer of play
extern BITMAP* background;               // a spare picture handed to the hero routines
extern BITMAP* pausar;                   // the pause overlay

// The world objects in the order of the touch flags, with the health each gets
// back when a hit kills it: the health it starts with.
struct ObjetoDoMundo {
    Inimigos* objeto;
    int novohealth;
};
extern const ObjetoDoMundo OBJETOS_DO_MUNDO[OBJETOS_NO_MUNDO];

bool doisJogadores();   // the menu chose a two-player game
bool umJogador();       // the menu chose a one-player game (before a choice, neither)
// Brings the heroes of the chosen mode to life: player one always, player two in
// a two-player game; when player one took the second hero the two swap types.
void prepararHerois();
