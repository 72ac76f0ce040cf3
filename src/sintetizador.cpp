// The library reads its settings from the player's configuration files; the game
// adds its own on top of them with an in-memory override, which is never written
// back to disk and leaves every other setting of the player as it was.
#include "sintetizador.h"

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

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

std::string configurarSintetizador() {
    const char* patchesDoJogador = get_config_string("sound", "patches", nullptr);
    if (patchesDoJogador && *patchesDoJogador) return "";  // the player's own patch set wins
    const char* placa = get_config_string("sound", "midi_card", nullptr);
    const bool placaDoJogador = placa && *placa;

    std::error_code erro;
    const std::filesystem::path indice = std::filesystem::absolute(INDICE_INSTRUMENTOS, erro);
    const char* falta = nullptr;
    if (erro || !std::filesystem::is_regular_file(indice, erro))
        falta = "no MIDI patch set found (install the freepats package)";
    else if (!indiceUtilizavel(indice))
        falta = "the MIDI patches listed in instrumentos.cfg are missing (install the freepats package)";

    std::string ajustes = "[sound]\n";
    if (falta) {
        // A MIDI driver the player chose is theirs to keep: a synthesizer of their
        // own, or patches found where the library looks by itself; the start-up
        // reports it if it fails.
        if (placaDoJogador) return "";
        // No driver at all rather than one that would play silence, or fail and
        // make the start-up report the same thing a second time.
        ajustes += "midi_card = 0\n";
    } else {
        // Left to itself the library may pick a MIDI port with no synthesizer
        // behind it and play silence.
        if (!placaDoJogador) ajustes += "midi_card = DIGI\n";
        ajustes += "patches = " + indice.string() + "\n";
    }
    override_config_data(ajustes.c_str(), int(ajustes.size()));
    return falta ? falta : "";
}
