// The library's own settings file (allegro.cfg, ~/.allegrorc...): the player's, not
// the game's, but read by the library at start-up and trusted by its sound code.
// It is checked before the library reads it, and sound settings out of range are
// replaced, in memory only, by safe ones.
#pragma once
#include <string>

// The settings file the library will read: the first of the places it looks in
// that holds a file; "" when there is none.
std::string arquivoDeConfiguracao();

// Checks that file before the library reads it (a FIFO would block the start, a
// file of random bytes make it loop): "" when it is a regular text file of a sane
// size, or the fault in one line naming the file.
std::string verificarConfiguracao(const std::string& arquivo);

// After the library has read its settings: the [sound] settings out of range, as
// lines "name = safe value" to hand to the library's override, and in aviso one
// line saying what was replaced ("" when nothing was).
std::string ajustesDeSomSeguros(const std::string& arquivo, std::string& aviso);

// Keeps the sound system's own diagnostics (pages of them from a device that
// fails) off the player's terminal for the rest of the run.
void silenciarDiagnosticosDeSom();

// Runs abrir (the library's install_sound) with a time limit: a device that never
// answers (an output file that is a FIFO with no reader) has its wait cut after
// limiteMs, and abrir then fails. Sets esgotado when the limit was reached.
int abrirSomComLimite(int (*abrir)(), int limiteMs, bool& esgotado);

// Opens the sound device the library will use and plays a moment of silence into
// it: "" when that works (or cannot be tried), else why the game should play
// silently. A device that fails every write would otherwise have the library's
// driver print a line for each, for the whole run.
std::string provarDispositivoDeSom(int limiteMs);
