// The ghost: a recorded game raced beside the player's. It plays in lockstep, one
// frame of its own game for each frame of play, on its own copy of the state of
// play, silently and without drawing; only its heroes are shown, translucent, on
// the player's screen when both are on the same one. It never touches the
// player's game: the state of play, the sounds, the recording are the player's.
#pragma once
#include <map>
#include <vector>

#include "Controle.h"
#include "gravacao.h"
#include "partida.h"
#include "tempos.h"

struct BITMAP;

class Fantasma {
public:
    // Races this recording from the start of its game (its mode and heroes, its
    // assists). The world (maps and placement) must be loaded.
    void comecar(const Gravacao& gravacao);
    // Races it from a state of play given instead (the benchmark's busy scene).
    void comecarDe(const Gravacao& gravacao, const EstadoDaPartida& inicio);
    void desligar() { ligado = false; }
    bool ativo() const { return ligado; }
    // One frame of the ghost's game; a ghost whose game has ended, or whose
    // recording has, stands still where it finished.
    void avancar();
    // Its heroes at about 40 % over `destino`, when on the player's screen.
    void desenhar(BITMAP* destino);
    const EstadoDaPartida& estado() const { return seu; }
    bool terminou() const { return parado; }
    // The splits of its whole game, screen by screen: played through once, without
    // a picture or a sound, the first time they are asked for.
    const Parciais& parciais();
    // When it is on another screen than the player's: its side (1 ahead, -1
    // behind, 0 on the same screen) and the gap in frames, since the one ahead
    // left the screen the other is on.
    int lado(long& distancia) const;

private:
    // The marker at the screen's edge on its side, with the gap in seconds.
    void desenharMarcador(BITMAP* destino);

    bool ligado = false;
    bool parado = false;
    bool temParciais = false;
    Parciais suasParciais{};
    EstadoDaPartida seuInicio;   // its game's start
    Gravacao gravacao;
    LeitorDeTrechos leitor;
    int modo = 0, heroi = 0;   // the menu's choice of its game
    EstadoDaPartida seu;
    std::vector<FiguraDesenhada> figuras;   // what its heroes drew in its latest frame
    BITMAP* espelhada(BITMAP* figura);
    std::map<BITMAP*, BITMAP*> espelhos;    // the mirrored copies of the poses, kept for the run
};

// The ghost of this run (off unless --ghost or the setting found one).
extern Fantasma fantasmaDaPartida;

// The blend of the ghost over the frame, of 255.
constexpr int OPACIDADE_DO_FANTASMA = 102;   // 40 %
