// The run's settings on disk: where the file lives, reading it under the command
// line, and writing it when the player asks: --save-settings, and each change made
// on the options screen. The game never writes it otherwise.
#pragma once
#include <string>

#include "configuracao.h"
#include "opcoes.h"

// $XDG_CONFIG_HOME/kessarin/kessarin.cfg (an absolute XDG_CONFIG_HOME only), or
// ~/.config/kessarin/kessarin.cfg; empty when neither can be found.
std::string caminhoDaConfiguracao();
// The file at caminho. No file there is the defaults, silently; a file that
// cannot be read (a folder, not a regular file, too big, unreadable) is one line
// and the defaults.
LeituraDaConfiguracao carregarConfiguracao(const std::string& caminho);
// The command line wins over the file: each option given replaces the setting.
void aplicarOpcoes(const Opcoes& opcoes, Configuracao& c);
// Writes the settings through a temporary name in the same folder and a rename,
// making the folder if need be: a file there is changed in place, a new one
// begins with a line naming `autor`. Empty, or what went wrong.
std::string salvarConfiguracao(const std::string& caminho, const Configuracao& c,
                               const std::string& autor = "kessarin --save-settings");
// The options screen's changes: the settings that differ between `antes` (as
// they were last kept) and `depois`, written over what the file says now, so
// that a setting not changed there stays as the file has it and one given on the
// command line is not written. Empty, or what went wrong, in one line.
std::string guardarMudancas(const Configuracao& antes, const Configuracao& depois);

// The language the settings file asks for, read before the command line's
// messages so that they are in it; its faults are said later, by
// prepararConfiguracao, in that language.
std::string idiomaDaConfiguracao();

// The settings of this run (the defaults until prepararConfiguracao).
extern Configuracao configuracaoDoJogo;
// At start-up: reads the file, reports its faults on standard error, puts the
// command line over it and the result into the options (scale, fullscreen), the
// controls of play and configuracaoDoJogo.
void prepararConfiguracao(Opcoes& opcoes);
// --save-settings: writes configuracaoDoJogo and says where; the exit status.
int salvarConfiguracaoDoJogo();
// The settings' volumes onto the sound (definirVolumes).
void aplicarVolumes(const Configuracao& c);
