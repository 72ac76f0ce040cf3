// Run times: play counted in frames and shown as mm:ss.cc at the game's rate, and
// the best winning time of each mode and hero, kept in tempos.txt.
#pragma once
#include <array>
#include <string>

#include "manifesto.h"   // COLUNAS_DE_TELAS
#include "modos.h"

// The game's rate: the pacing lets two frames through every 45 ms.
constexpr double QUADROS_POR_SEGUNDO = 2.0 / 0.045;

// "mm:ss.cc" of play for a number of frames (the minutes grow past 99).
std::string tempoDeJogo(long quadros);

// The splits of a game: its frames on each of the twelve screens, by 6 * stage +
// screen (0 for a screen it never saw, as after F1). They add up to its frames.
using Parciais = std::array<long, COLUNAS_DE_TELAS>;
bool temParciais(const Parciais& p);

// The best winning time in frames of each mode (1 or 2 players) and player one's
// hero (1 or 2), 0 where there is none, with its splits where they are known.
struct Recordes {
    long quadros[2][2] = {};
    Parciais parciais[2][2] = {};
    long& de(int jogadores, int heroi) { return quadros[jogadores - 1][heroi - 1]; }
    long de(int jogadores, int heroi) const { return quadros[jogadores - 1][heroi - 1]; }
    Parciais& parciaisDe(int jogadores, int heroi) { return parciais[jogadores - 1][heroi - 1]; }
    const Parciais& parciaisDe(int jogadores, int heroi) const { return parciais[jogadores - 1][heroi - 1]; }
};

// tempos.txt: a line "players hero frames" for each best time, or "players hero
// frames" and the twelve splits; blank lines, a byte-order mark and what follows a
// # are left out. Every line that can be read is kept (of two for one mode and
// hero, the shorter time, with its splits), so that one bad line never costs the
// others; splits that cannot be read, or do not add up to the frames, are left
// out and the time is kept. A file of the times alone (as earlier games wrote it)
// reads as times without splits, and is written with them on the next new best.
struct LeituraDosRecordes {
    Recordes recordes;
    std::string falta;    // "" when the whole text was read, else one line "<nome>: <fault>"
    bool texto = true;    // false: not a list of best times at all (too long, not text): nothing read
};
LeituraDosRecordes lerRecordes(const std::string& texto, const std::string& nome);
std::string textoDosRecordes(const Recordes& recordes);

// The best runs, one a mode and hero, by their names (modos.h), each kept beside
// the best times as best-<name>.krp.
std::string arquivoDaMelhorPartida(int jogadores, int heroi);   // "best-1p-tavo.krp"
// The best run's file beside the best times at `caminhoDosRecordes`; "" when there is no place.
std::string caminhoDaMelhorPartida(const std::string& caminhoDosRecordes, int jogadores, int heroi);

// Where tempos.txt lives: $XDG_DATA_HOME/kessarin/tempos.txt, by default
// ~/.local/share/kessarin/tempos.txt; "" when neither tells a place. While a
// stage pack is played its records are its own, kept by its key in
// $XDG_DATA_HOME/kessarin/records/<key>/tempos.txt (the best runs beside them).
std::string caminhoDosRecordes();
// The key of the stage pack whose records are kept from now on ("" : the
// official stages', in the file they always had).
void usarRecordesDoPacote(const std::string& chave);

// How a game ended ("won", "lost", "quit": the words the code and the replays
// use) as the player reads it.
const char* nomeDoDesfecho(const char* desfecho);
// The line said when a game ends: outcome, frames and time. `recorde` is the best
// time to show beside it (0: none), `novo` when this game set it.
std::string linhaDoDesfecho(const char* desfecho, long quadros, long recorde, bool novo);
// The same line with the game's splits at its end: "; splits 7.12 6.50 - ...",
// a screen never seen a dash.
std::string comParciais(const std::string& linha, const Parciais& parciais);

// Play as seconds and hundredths, "7.12", or with minutes, "1:02.50".
std::string segundosDeJogo(long quadros);
// A screen's time against the best run's on it: "-1.24" ahead (sinal -1), "+0.80"
// behind (sinal 1), "0.00" level (0); without a best run's (0), the time itself
// (sinal 0).
std::string textoDaParcial(long quadros, long doRecorde, int& sinal);

// What a winning game keeps besides its time when it sets the best: its splits,
// and its replay, kept under `nomeDaGravacao` in the best times' folder (a game
// too long to keep, `gravacao` empty, sets its time without a run, and an older
// run there is removed: it would be another game's).
struct MelhorPartida {
    Parciais parciais{};
    std::string gravacao;
    std::string nomeDaGravacao;
};

// What an outcome line shows beside the game's time, for the screen to show too:
// the best time of its mode and hero (0: none), and whether this game set it.
struct RecordeMostrado {
    long recorde = 0;
    bool novo = false;
    std::string naoGuardado;   // a won game whose time could not be kept: why, in a few words ("" else)
};

// A won game against the best times in `caminho`: under a lock beside the file
// (two games ending at once both count), reads them, keeps this one when it is
// better, and gives the outcome line. The time and its run are kept together or
// not at all: both written aside in full, then put in place, the old pair kept
// until the new one is whole. A broken or unwritable file (the time's or the
// run's) is reported on `avisos` in one line saying what was kept, and never
// stops the game. A
// file that cannot be read at all is never written over; one with lines that
// cannot be read is first kept whole under another name beside it.
std::string registrarVitoria(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos,
                             const MelhorPartida* melhor = nullptr, RecordeMostrado* mostrado = nullptr);
// The outcome line of a game that keeps no time (lost, quit, or won with an
// assist), with the best time of its mode and hero beside it when there is one.
std::string registrarDerrota(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos,
                             const char* desfecho = "lost", RecordeMostrado* mostrado = nullptr);
// The best time of a mode and hero in `caminho` and its splits, read without a
// word about a broken file (the end of the game reports that); zeros when none.
long recordeDe(const std::string& caminho, int jogadores, int heroi, Parciais& parciais);
