// How a frame of play ends the game, and the two hooks of the game loop: where its
// commands come from and what is told of the end. The run, its replays and the
// tests share them.
#pragma once
#include <functional>

struct Comando;

// How a frame of play left the game.
enum class Desfecho { Continua, Perdida, Vencida, Abandonada };

// Whether a frame draws: frames played only for their outcome draw nothing.
enum class DesenhoDoQuadro { Completo, Nenhum };

// Where the commands of the frames come from: it fills in the next one, or returns
// false when it has no more (a recording that ends before the game does).
using FonteDeComandos = std::function<bool(Comando& comando)>;
// Told how a frame ended the game, before the game-over picture or the ending; it
// returns whether they are shown.
using AoFimDaPartida = std::function<bool(Desfecho desfecho)>;
