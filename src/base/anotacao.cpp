/*
 * Keeps drawn texts in one list while a flag is up; starting empties the list, ending hands it
 * over and leaves it empty.
 */
#include "anotacao.h"

namespace {
bool anotando = false;
std::vector<TextoAnotado> anotados;
}  // namespace

void anotarTexto(const std::string& texto, CaixaDoTexto onde, CaixaDoTexto limite) {
    if (anotando) anotados.push_back({texto, onde, limite});
}

void comecarAnotacao() {
    anotados.clear();
    anotando = true;
}

std::vector<TextoAnotado> terminarAnotacao() {
    anotando = false;
    std::vector<TextoAnotado> r;
    r.swap(anotados);
    return r;
}
