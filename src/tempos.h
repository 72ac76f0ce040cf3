// Run times: play counted in frames and shown as mm:ss.cc at the game's rate, and
// the best winning time of each mode and hero, kept in tempos.txt.
#pragma once
#include <string>

// The game's rate: the pacing lets two frames through every 45 ms.
constexpr double QUADROS_POR_SEGUNDO = 2.0 / 0.045;

// "mm:ss.cc" of play for a number of frames (the minutes grow past 99).
std::string tempoDeJogo(long quadros);

// The best winning time in frames of each mode (1 or 2 players) and player one's
// hero (1 or 2); 0 where there is none.
struct Recordes {
    long quadros[2][2] = {};
    long& de(int jogadores, int heroi) { return quadros[jogadores - 1][heroi - 1]; }
    long de(int jogadores, int heroi) const { return quadros[jogadores - 1][heroi - 1]; }
};

// tempos.txt: a line "players hero frames" for each best time; blank lines, a
// byte-order mark and what follows a # are left out. Every line that can be read
// is kept (of two for one mode and hero, the shorter time), so that one bad line
// never costs the others.
struct LeituraDosRecordes {
    Recordes recordes;
    std::string falta;    // "" when the whole text was read, else one line "<nome>: <fault>"
    bool texto = true;    // false: not a list of best times at all (too long, not text): nothing read
};
LeituraDosRecordes lerRecordes(const std::string& texto, const std::string& nome);
std::string textoDosRecordes(const Recordes& recordes);

// Where tempos.txt lives: $XDG_DATA_HOME/kessarin/tempos.txt, by default
// ~/.local/share/kessarin/tempos.txt; "" when neither tells a place.
std::string caminhoDosRecordes();

// The line said when a game ends: outcome, frames and time. `recorde` is the best
// time to show beside it (0: none), `novo` when this game set it.
std::string linhaDoDesfecho(const char* desfecho, long quadros, long recorde, bool novo);

// A won game against the best times in `caminho`: under a lock beside the file
// (two games ending at once both count), reads them, keeps this one when it is
// better (written anew, atomically), and gives the outcome line. A broken or
// unwritable file is reported on `avisos` in one line and never stops the game. A
// file that cannot be read at all is never written over; one with lines that
// cannot be read is first kept whole under another name beside it.
std::string registrarVitoria(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos);
// The outcome line of a game that did not win, with the best time of its mode
// and hero beside it when there is one.
std::string registrarDerrota(const std::string& caminho, int jogadores, int heroi, long quadros, std::string& avisos);
