/*
 * Turns the player's setting, or failing that the locale variables, into an ordered list of folder
 * names without repeats. Candidates are gathered raw first; one loop then cuts the list at
 * English, drops malformed codes and adds each remaining code with its country-less form. An empty
 * result means English.
 */
#include "idioma.h"

#include <algorithm>
#include <cstdlib>

Ambiente Ambiente::doProcesso() {
    return {std::getenv("LANGUAGE"), std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")};
}

bool codigoDeIdiomaValido(const std::string& codigo) {
    if (codigo.empty() || codigo.size() > 32) return false;
    const auto letra = [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    if (!letra(codigo[0])) return false;
    for (char c : codigo)
        if (!letra(c) && !(c >= '0' && c <= '9') && c != '_' && c != '@' && c != '.' && c != '-') return false;
    return codigo.find("..") == std::string::npos;
}

namespace {

bool ingles(const std::string& codigo) {
    const std::string c = codigo.substr(0, codigo.find_first_of(".@"));
    return c == "C" || c == "POSIX" || c == "en" || c.rfind("en_", 0) == 0;
}

// "pt_BR.UTF-8@x" -> "pt_BR", "pt".
void acrescentar(std::vector<std::string>& r, std::string c) {
    c = c.substr(0, c.find_first_of(".@"));
    // Without a "_" both forms are equal, and the check against r drops the second; "pt_BR:pt"
    // likewise yields "pt" once.
    for (const std::string& v : {c, c.substr(0, c.find('_'))}) {
        if (v.empty()) continue;
        bool ja = false;
        for (const auto& x : r) ja = ja || x == v;
        if (!ja) r.push_back(v);
    }
}

}  // namespace

std::vector<std::string> idiomasProcurados(const std::string& ajuste, const Ambiente& a) {
    std::vector<std::string> lista;
    if (!ajuste.empty() && ajuste != "auto") {
        lista.push_back(ajuste);
    } else {
        std::string local;
        // A variable set to the empty string counts as unset, so the next one is tried.
        for (const char* v : {a.lcAll, a.lcMessages, a.lang})
            if (v && *v) {
                local = v;
                break;
            }
        if (local.empty() || local == "C" || local == "POSIX") return {};
        if (a.language && *a.language) {
            const std::string todas = a.language;
            for (size_t i = 0; i <= todas.size();) {
                // With no further colon, fim becomes the size and i ends past it, stopping the
                // loop; empty entries are skipped.
                const size_t fim = std::min(todas.find(':', i), todas.size());
                if (fim > i) lista.push_back(todas.substr(i, fim - i));
                i = fim + 1;
            }
        }
        if (lista.empty()) lista.push_back(local);
    }
    std::vector<std::string> r;
    for (const auto& c : lista) {
        // Stops rather than skips: "pt_BR:en:fr" gives "pt_BR", "pt".
        if (ingles(c)) break;
        if (codigoDeIdiomaValido(c)) acrescentar(r, c);
    }
    return r;
}
