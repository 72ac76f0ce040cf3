// The library's start, its own settings file (allegro.cfg, ~/.allegrorc...) and its
// sound start: the file is the player's, not the game's, but read by the library at
// start-up and trusted by its sound code. It is checked before the library reads
// it, sound settings out of range are replaced, in memory only, by safe ones, and
// a sound device that hangs or fails is given up for silence.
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


// Starts the library (allegro_init; its result). The library's background thread,
// made there, wakes every millisecond only to run its X event handler every 10 ms;
// it is made with a timer slack of 16 ms, so the kernel lets it sleep on between
// and a waiting screen costs a fraction of what it did. The game does not wait for
// it for its input: it takes in the display's events itself where it reads the
// devices (recolherEventos). Its own thread keeps the default slack, for the even
// spacing of its frames.
int iniciarBiblioteca();

// The library's keyboard opens an X input method, for which Xlib reads the locale's
// table of composed characters: half a megabyte of text parsed on the way to the
// first picture. The game takes no composed text, so until the keyboard is in, an
// empty table (/dev/null) stands in for it, unless the player named one in
// XCOMPOSEFILE. True when the table was set here; restaurarComposicao undoes it.
bool dispensarComposicao();
void restaurarComposicao(bool dispensada);

// Starts the library's sound, with MIDI or else without (semMusica: MIDI failed).
// The device is first opened and played a moment of silence (one that fails every
// write would have the library's driver print a line for each, for the whole run),
// and every open has 3 s (an output file that is a FIFO with no reader never
// answers). "" when a device plays, else why the game plays silently.
std::string instalarSom(bool& semMusica);

// What --verbose says of the sound once it has started: the device that plays (the
// library's driver and the sound system's device) and the mixer's rate, or why
// none plays (`silencio`, "" when one does; semSom: --no-sound), and the music's
// driver and where its patches come from, or why it is off (`semMusica`).
std::string relatoDoSom(bool semSom, const std::string& silencio, const std::string& semMusica);
