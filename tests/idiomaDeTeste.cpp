/*
 * Writes the given pairs to a po file in a folder named by process id and a fresh code, has msgfmt
 * compile it and puts the result in play. The constructor does it all and keeps the outcome in one
 * flag; the destructor returns to English, then deletes the folder.
 */
#include "idiomaDeTeste.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "traducao.h"

namespace {

// A text as a po file's quoted string.
std::string entreAspas(const std::string& t) {
    std::string r = "\"";
    for (char c : t) {
        if (c == '"' || c == '\\') r += '\\';
        if (c == '\n') r += "\\n";
        else r += c;
    }
    return r + '"';
}

// A new code for each language made: a catalogue once read stays with its code
// for the rest of the run.
std::string codigoNovo() {
    static int feitos = 0;
    const int n = feitos++;
    // n = 0 gives "qa", n = 25 "qz" and n = 26 "qab".
    std::string codigo = "q";
    codigo += char('a' + n % 26);
    if (n >= 26) codigo += char('a' + n / 26 % 26);
    return codigo;
}

}  // namespace

IdiomaDeTeste::IdiomaDeTeste(const std::vector<std::pair<std::string, std::string>>& traducoes) {
    namespace fs = std::filesystem;
    const std::string codigo = codigoNovo();
    pasta = (fs::temp_directory_path() / ("kessarin-idioma-" + std::to_string(getpid()) + "-" + codigo)).string();
    const fs::path mensagens = fs::path(pasta) / codigo / "LC_MESSAGES";
    fs::create_directories(mensagens);
    const fs::path po = fs::path(pasta) / (codigo + ".po");
    {
        // The inner scope closes the stream, so the po file is complete before msgfmt reads it.
        std::ofstream f(po);
        f << "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n";
        for (const auto& [ingles, traducao] : traducoes)
            f << "\nmsgid " << entreAspas(ingles) << "\nmsgstr " << entreAspas(traducao) << "\n";
    }
    const std::string comando =
        "msgfmt -o '" + (mensagens / "kessarin.mo").string() + "' '" + po.string() + "' 2>/dev/null";
    // A language without a catalogue is no fault to escolherIdioma, so the code in use is compared
    // as well.
    pronto = std::system(comando.c_str()) == 0 && escolherIdioma(codigo, {pasta}).empty() && idiomaEmUso() == codigo;
}

IdiomaDeTeste::~IdiomaDeTeste() {
    voltarAoIngles();
    std::error_code erro;
    // With an error_code, a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(pasta, erro);
}
