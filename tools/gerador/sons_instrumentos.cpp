// The synthesizer reads a Gravis-style index of its own, not the other one the
// patch package ships, which it would misread (every program one off, no drums),
// and without an index it quietly plays nothing. Its rules, as the library reads
// them:
//   N FILE                 melodic patch for General MIDI program N - 1 (lines 1..128)
//   129 begin_multipatch   opens the percussion block, where
//   K FILE                 is the patch of drum key K,
//   end_multipatch         closes it.
// Absolute file names are used as they are; '#' starts a comment.
#include "sons_instrumentos.h"

#include <cstdlib>
#include <filesystem>
#include <map>

namespace fs = std::filesystem;

namespace {

// NNN_name.pat files of a folder by their number, in a fixed order.
std::map<int, std::string> patchesPorNumero(const fs::path& pasta) {
    std::map<int, std::string> r;
    std::error_code erro;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        if (nome.size() < 8 || nome.compare(nome.size() - 4, 4, ".pat") != 0 || nome[3] != '_') continue;
        const std::string numero = nome.substr(0, 3);
        char* resto = nullptr;
        long n = std::strtol(numero.c_str(), &resto, 10);
        if (*resto != '\0' || n < 0 || n > 127) continue;
        r[int(n)] = fs::absolute(it->path()).lexically_normal().string();
    }
    return r;
}

}  // namespace

bool gerarIndiceInstrumentos(const Pastas& p, const std::string& pastaPatches) {
    const std::map<int, std::string> melodicos = patchesPorNumero(fs::path(pastaPatches) / "Tone_000");
    const std::map<int, std::string> bateria = patchesPorNumero(fs::path(pastaPatches) / "Drum_000");
    std::error_code erro;
    if (melodicos.empty() || bateria.empty()) {
        fs::remove(p.arquivo(ARQUIVO_INSTRUMENTOS), erro);
        return false;
    }
    std::string t =
        "# Patch index of Kessarin's software MIDI synthesizer, made from the patch set\n"
        "# in " + pastaPatches + ".\n"
        "# Programs the set lacks borrow the nearest patch of their General MIDI family.\n";
    for (int programa = 0; programa < 128; ++programa) {
        auto escolhido = melodicos.find(programa);
        const int familia = programa / 8 * 8;
        for (int d = 1; escolhido == melodicos.end() && d < 8; ++d) {
            for (int candidato : {programa - d, programa + d})
                if (candidato >= familia && candidato < familia + 8 && melodicos.count(candidato)) {
                    escolhido = melodicos.find(candidato);
                    break;
                }
        }
        if (escolhido == melodicos.end()) escolhido = melodicos.begin();
        t += std::to_string(programa + 1) + " " + escolhido->second + "\n";
    }
    t += "129 begin_multipatch\n";
    for (const auto& [tecla, arquivo] : bateria) t += std::to_string(tecla) + " " + arquivo + "\n";
    t += "end_multipatch\n";
    gravarTexto(t, p, ARQUIVO_INSTRUMENTOS);
    return true;
}
