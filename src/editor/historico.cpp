/*
 * Keeps the texts in a row with atual marking the one shown; steps move the mark, and a new text
 * cuts off what follows it.
 */
#include "historico.h"

void Historico::comecar(const std::string& texto) {
    textos.assign(1, texto);
    atual = 0;
}

void Historico::registrar(const std::string& texto) {
    if (texto == textos[atual]) return;
    textos.resize(atual + 1);
    textos.push_back(texto);
    // Erasing shifts the indices, hence atual is set from the size afterwards.
    if (textos.size() > LIMITE) textos.erase(textos.begin());
    atual = textos.size() - 1;
}

const std::string& Historico::desfazer() {
    if (podeDesfazer()) --atual;
    return textos[atual];
}

const std::string& Historico::refazer() {
    if (podeRefazer()) ++atual;
    return textos[atual];
}
