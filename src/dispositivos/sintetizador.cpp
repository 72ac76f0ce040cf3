// The library reads its settings from the player's configuration files; the game
// adds its own on top of them with an in-memory override, which is never written
// back to disk and leaves every other setting of the player as it was.
#include "sintetizador.h"

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "traducao.h"

const char* const INDICE_INSTRUMENTOS = "instrumentos.cfg";

namespace {

// True when the index lists at least one patch file that is there to be read.
bool indiceUtilizavel(const std::filesystem::path& indice) {
    std::ifstream entrada(indice);
    std::string linha;
    std::error_code erro;
    while (std::getline(entrada, linha)) {
        const size_t barra = linha.find('/');
        if (linha.empty() || linha[0] == '#' || barra == std::string::npos) continue;
        if (std::filesystem::is_regular_file(linha.substr(barra), erro)) return true;
    }
    return false;
}

}  // namespace

// The library keeps a single override: each call replaces the last.
static void sobrepor(const std::string& ajustes) {
    const std::string texto = "[sound]\n" + ajustes;
    override_config_data(texto.c_str(), int(texto.size()));
}

std::string configurarSintetizador(const std::string& outrosAjustes) {
    const char* patchesDoJogador = get_config_string("sound", "patches", nullptr);
    if (patchesDoJogador && *patchesDoJogador) {   // the player's own patch set wins
        if (!outrosAjustes.empty()) sobrepor(outrosAjustes);
        return "";
    }
    const char* placa = get_config_string("sound", "midi_card", nullptr);
    const bool placaDoJogador = placa && *placa;

    std::error_code erro;
    const std::filesystem::path indice = std::filesystem::absolute(INDICE_INSTRUMENTOS, erro);
    const char* falta = nullptr;
    if (erro || !std::filesystem::exists(indice, erro))
        // TRANSLATORS: freepats is the name of a Debian package, and stays.
        falta = _("no MIDI patch set found (install the freepats package)");
    else if (!std::filesystem::is_regular_file(indice, erro))
        falta = _("instrumentos.cfg in the data folder is not a regular file");
    else if (!std::ifstream(indice))
        falta = _("instrumentos.cfg in the data folder cannot be read");
    else if (!indiceUtilizavel(indice))
        falta = _("the MIDI patches listed in instrumentos.cfg are missing (install the freepats package)");

    std::string ajustes = outrosAjustes;
    if (falta) {
        // A MIDI driver the player chose is theirs to keep: a synthesizer of their
        // own, or patches found where the library looks by itself; the start-up
        // reports it if it fails.
        if (placaDoJogador) {
            if (!outrosAjustes.empty()) sobrepor(outrosAjustes);
            return "";
        }
        // No driver at all rather than one that would play silence, or fail and
        // make the start-up report the same thing a second time.
        ajustes += "midi_card = 0\n";
    } else {
        // Left to itself the library may pick a MIDI port with no synthesizer
        // behind it and play silence.
        if (!placaDoJogador) ajustes += "midi_card = DIGI\n";
        ajustes += "patches = " + indice.string() + "\n";
    }
    sobrepor(ajustes);
    return falta ? falta : "";
}
