// Recording a game, watching it again, and its run time: what --record, --replay,
// --fast and --timer add to a run. executarKessarin calls these at its phases.
#pragma once
#include <cstdint>
#include <string>

#include "gravacao.h"
#include "desfecho.h"

struct BITMAP;
struct Opcoes;

// The check sum of the data files that decide play (the collision maps and the
// zombie placement), read from the data folder; "" or one line naming the file.
std::string somarDadosDoJogo(uint64_t& soma);
// Whether a replay fits this game: its version, the stage pack it was played on
// (the one in play, or the official stages) and its data. "" or "<nome>: why".
std::string conferirGravacao(const Gravacao& gravacao, uint64_t somaDosDados, const std::string& nome);
// The stage pack part of it: a header against the pack `pacote` of key `chave`
// ("" and 0: the official stages).
std::string conferirPacote(const CabecalhoDaGravacao& cabecalho, const std::string& pacote, uint64_t chave,
                           const std::string& nome);
// The stage pack in play as a replay's header names it (printable, at most 40
// bytes) and its key; "" and 0 for the official stages.
std::string pacoteDestaPartida(uint64_t& chave);
// Reads a replay file whole (a file too large is refused unread); "" or one line.
std::string lerArquivoDeGravacao(const std::string& caminho, const std::string& nome, Gravacao& gravacao);

// Before the window opens, with the data folder loaded: reads and checks the
// replay, or creates the recording's temporary file. `origem` is the folder the
// game was started in, against which the names on the command line are read. A
// fault ends the run with one line.
void prepararReprise(const Opcoes& opcoes, const std::string& origem);
bool assistindoReprise();
// --replay best: the menu runs, and its choice says which best run is watched,
// read once it is made (a missing one ends the run with one line).
bool reprisaDoMenu();
void carregarReprisaDaEscolha();
// Play is about to begin, the heroes ready: the assists (a replay's own, or the
// options'), the best run's splits, and the ghost, if one was asked for and there
// is one to race.
void prepararCorrida();
// A replay skips the menu: its mode and heroes are the recording's.
void escolherComoNaGravacao();
// Play is about to begin with the menu's choice: the recording gets its header.
void comecarGravacao();
// Where the frames' commands come from: the devices (and the recording), or the
// replay, whose frames are the file's while ESC and P stay the keyboard's.
FonteDeComandos fonteDaPartida();
// A frame ended the game: the outcome line, the best time, the recording closed.
// Returns whether the shell goes on to the game-over picture or the ending (not in
// a fast replay).
bool aoFimDaPartida(Desfecho desfecho);
// After the game loop (also after ESC, or a replay that ran out); returns the exit
// status: 1 when the recording could not be written or the replay went astray.
int encerrarReprise(Desfecho desfecho);
// Play abandoned before it began (ESC in the menu): no recording is left.
void descartarReprise();

// The most a game's recording in memory may take: past it the game is not kept
// as a best run.
constexpr size_t GRAVACAO_NA_MEMORIA_MAXIMA = 64 * 1024;
