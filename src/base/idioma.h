// Which languages a player reads, from the environment as gettext reads it: the
// locale is the first of LC_ALL, LC_MESSAGES and LANG that is set; LANGUAGE, a list
// "pt_BR:pt:en", comes before it unless the locale is the plain C one (or none).
// Each language is tried as it is and without its country ("pt_BR" then "pt"); the
// codeset (".UTF-8") and the modifier ("@euro") play no part.
#pragma once
#include <string>
#include <vector>

struct Ambiente {
    const char *language = nullptr, *lcAll = nullptr, *lcMessages = nullptr, *lang = nullptr;
    static Ambiente doProcesso();
};

// The folder names to look for a catalogue in, in order, from the setting
// ("auto" or empty: the environment). English ("en", "C", "POSIX") ends the list:
// what comes after it is never read.
std::vector<std::string> idiomasProcurados(const std::string& ajuste, const Ambiente& ambiente);
// A code the game takes for a language: letters, digits and "_@.-", at most 32,
// starting with a letter (it names a folder, so never a "/" or a "..").
bool codigoDeIdiomaValido(const std::string& codigo);
