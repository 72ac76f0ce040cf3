// The words a player reads, in the player's language: every caption, hint, line of
// dialogue, message and page of help is written in English in the code and looked
// up here in the catalogue of the language chosen (po/, built into .mo files).
// A word the catalogue lacks, or a language with none, is shown in English.
#pragma once
#include <string>
#include <vector>

// The English words in the player's language: the English text itself when there
// is no translation. A translation lives as long as the program.
const char* traduzir(const char* ingles);
// The same for words whose English alone does not say what they mean ("ON" of a
// setting against "ON" of a switch): the context tells the translator.
const char* traduzirNoContexto(const char* contexto, const char* ingles);

// The marks the catalogue tools look for (xgettext -k_ -kN_ -kC_:1c,2):
//  _("...")        translated where it is written;
//  N_("...")       English kept in a table, translated with _() where it is shown;
//  C_("ctx", "...") translated in a context.
#define _(s) traduzir(s)
#define N_(s) (s)
#define C_(c, s) traduzirNoContexto(c, s)

// The languages in play, in the order they are tried for each word, from the
// setting ("auto" or empty: the environment, as gettext reads it) and the
// catalogues found in `pastas` (folders laid out as LOCALE/LC_MESSAGES/kessarin.mo).
// Returns the faults of the catalogues it could not read, one line each, naming
// the file: those languages are skipped, the rest still apply.
std::vector<std::string> escolherIdioma(const std::string& ajuste, const std::vector<std::string>& pastas);
// English only again (the tests, and the tools, which speak English).
void voltarAoIngles();
// Counts each change of language, so that a picture whose words were written in
// the one before knows to write them again.
int geracaoDoIdioma();
// The language whose words are in play ("en" for English), and its own name
// ("English", "Português (Brasil)").
std::string idiomaEmUso();
std::string nomeDoIdioma();

// A language a catalogue was found for: its code and its name in its own words.
struct IdiomaDisponivel {
    std::string codigo, nome;
};
// English first, then each catalogue found in the folders, by code.
std::vector<IdiomaDisponivel> idiomasDisponiveis(const std::vector<std::string>& pastas);
// Where the game looks for catalogues: beside the data folder first (a build
// tree's "../locale"), then an install's share/locale seen from its data folder,
// then where the package installs them.
std::vector<std::string> pastasDasTraducoes();
