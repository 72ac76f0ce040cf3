// The state of play in one inventory, and the objects of a running game that the
// routines of play work on: the heroes and the world objects (in the state), the
// system-control object, the back buffer, the sounds of play and the menu's choice.
#pragma once
#include "Controle.h"
#include "Heroi.h"
#include "Inimigos.h"

struct BITMAP;
struct MIDI;
struct SAMPLE;
class Menu;

// Everything that play changes, in one place: a copy of it is a saved game, and
// assigning a fresh one starts a game again. A new piece of the state of play
// belongs here, so that a reset, a test's fixture and a look-ahead never miss it.
// The routines of play reach its parts by the names below.
struct EstadoDaPartida {
    EstadoDaPartida();   // the start of a game

    EstadoDoControle controle;           // screen, stage, bolts in flight, frame stamp
    int NumeroEsferasCapturadas = 0;     // spheres held, 0..7
    bool ChefaoInicializado = false;     // the boss has been set up on the last screen
    Heroi player1, player2;
    Inimigos kessarin;                   // the sphere
    Inimigos pedraDoBuraco;              // the boulder in the pit
    Inimigos pedra1, pedra2, pedra3, pedra4;
    Inimigos boneco1, boneco2, boneco3, boneco4, boneco5;   // zombies; boneco1 is also the boss
    bool p1colidiu[11] = {};             // touch flags of player one, one per world object
    bool p2colidiu[11] = {};
    int flagPause = 1;                   // 1 once P has been seen released since the last toggle
    bool GameOver = false;               // ends the game loop
    long quadrosJogados = 0;             // frames of play so far: the run time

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
extern bool (&p1colidiu)[11];
extern bool (&p2colidiu)[11];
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
// back when a hit kills it.
struct ObjetoDoMundo {
    Inimigos* objeto;
    int novohealth;
};
extern const ObjetoDoMundo OBJETOS_DO_MUNDO[11];

bool doisJogadores();   // the menu chose a two-player game
