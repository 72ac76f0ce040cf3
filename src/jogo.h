// The game module: the global objects of a running game, the phases of a run and
// the routines of one frame of play.
#pragma once
#include "Abertura.h"
#include "arquivos.h"
#include "Controle.h"
#include "Encerramento.h"
#include "Heroi.h"
#include "Inimigos.h"
#include "Menu.h"

struct BITMAP;
struct MIDI;
struct SAMPLE;

// Global objects, in the order they are built.
extern MIDI* midiJogando;                // in-game tune, looped from the second stage on
extern SAMPLE* pegouKessarin;            // sphere pickup sound
extern SAMPLE* somGameOver;
extern MIDI* stageCleared;               // the fanfare at the end of the first stage
extern int NumeroEsferasCapturadas;      // spheres held, 0..7
extern Zorvath Encerramento;             // the ending
extern bool ChefaoInicializado;          // the boss has been set up on the last screen
extern Menu tela;                        // the title menu; afterwards the chosen mode
extern ControleSistema Controle;
extern Heroi player1;
extern Heroi player2;
extern Inimigos kessarin;                // the sphere
extern Inimigos pedraDoBuraco;           // the boulder in the pit
extern Inimigos pedra1, pedra2, pedra3, pedra4;
extern Inimigos boneco1, boneco2, boneco3, boneco4, boneco5;   // zombies; boneco1 is also the boss
extern const int XdasPedras[6][4];       // rock x per screen number
extern bool p1colidiu[11];               // touch flags of player one, one per world object
extern bool p2colidiu[11];
extern BITMAP* buffer;                   // the back buffer of play
extern BITMAP* background;               // a spare picture handed to the hero routines
extern BITMAP* pausar;                   // the pause overlay
extern int flagPause;                    // 1 once P has been seen released since the last toggle
extern bool GameOver;                    // ends the game loop

// The world objects in the order of the touch flags, with the health each gets
// back when a hit kills it.
struct ObjetoDoMundo {
    Inimigos* objeto;
    int novohealth;
};
extern const ObjetoDoMundo OBJETOS_DO_MUNDO[11];

// A whole run: opening, menu, play, ending; returns the exit status.
int executarKessarin();
void init();
// Puts every object of play back as it was built (pictures, maps, sounds and the
// placement tables stay loaded): a fresh game, for tools and tests.
void reiniciarPartida();
void deinit();
void Setup(BITMAP* tela);
// Fills the zombie tables of Controle from the placement file's records.
void aplicarPosicionamento(const TabelaInimigos& posicionamento);
// Brings the heroes of the mode chosen in the menu to life.
void prepararHerois();

// One frame of play, presented on `tela` (the screen, or a bitmap standing in for
// it); true when the game loop must end. The loop and the tests both call it.
bool quadroDeJogo(BITMAP* tela);
void executarLacoDeJogo(BITMAP* tela);

// The routines of a frame, in the order they run.
void verificarPausa(BITMAP* tela);
void controleMudancaFase();
void startHeroi(Heroi* heroi);
void movePlayers();
void controlarHeroi(Heroi& heroi, int teclaGolpe, int teclaPulo, int teclaEsquerda, int teclaDireita,
                    bool zeraPassoParado);
void movePedras();
void moveInimigos();
void inicializarInimigos();
void aplicarContatos();
void imprime_vidas();
void imprime_level();
void imprime_life_zuu();
void verificarFimDeJogo(BITMAP* tela);
void verificarVitoria(BITMAP* tela);
