// The game module: the state of play in one inventory, the global objects of a
// running game, the phases of a run and one frame of play.
#pragma once
#include "Controle.h"
#include "Encerramento.h"
#include "Heroi.h"
#include "Inimigos.h"
#include "Menu.h"
#include "entrada.h"
#include "opcoes.h"

#include <functional>
#include <string>

struct BITMAP;
struct MIDI;
struct SAMPLE;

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
extern Zorvath Encerramento;             // the ending
extern Menu tela;                        // the title menu; afterwards the chosen mode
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

// A whole run from the command line: opening, menu, play, ending; returns the
// exit status.
int executarKessarin(int argc, char** argv);
// The options of this run (the command line's).
extern Opcoes opcoesDoJogo;
void init();
void deinit();
// The pictures of play; shows the first frame on `tela` and starts the frame clock.
void Setup(BITMAP* tela);
// The collision maps and the placement of the zombies, read from the data folder
// into Controle: the world that play needs, for the game, its tools and tests.
// Returns "" or one line naming the file and the fault.
std::string carregarMundo();
// The tunes and samples of play.
void carregarSonsDaPartida();
// Fills the zombie tables of Controle from the placement file's records.
void aplicarPosicionamento(const TabelaInimigos& posicionamento);
// Brings the heroes of the mode chosen in the menu to life.
void prepararHerois();

// How a frame of play left the game.
enum class Desfecho { Continua, Perdida, Vencida, Abandonada };

// Whether a frame draws: frames played only for their outcome draw nothing.
enum class DesenhoDoQuadro { Completo, Nenhum };

// One frame of play for one command, presented on `tela` (the screen, or a bitmap
// standing in for it). The loop and the tests both call it. It never shows the
// game-over picture or the ending: the shell does that when told so.
Desfecho quadroDeJogo(BITMAP* tela, const Comando& comando, DesenhoDoQuadro desenho = DesenhoDoQuadro::Completo);
// The pause: a new press of P stops the world until the next new press.
void verificarPausa(BITMAP* tela, const Comando& comando);
// What the shell does after a frame that ended the game: the game-over picture for
// four seconds, or the ending.
void concluirPartida(BITMAP* tela, Desfecho desfecho);
// Where the commands of the frames come from: it fills in the next one, or returns
// false when it has no more (a recording that ends before the game does).
using FonteDeComandos = std::function<bool(Comando& comando)>;
// Frames until ESC, the end of the game, or the end of the commands; they come from
// the devices unless a source is given. Returns how the game was left.
Desfecho executarLacoDeJogo(BITMAP* tela, const FonteDeComandos& fonte = nullptr);
