/*
 * Cuts and capitalises text by letters instead of bytes. Allegro's uoffset turns a count of
 * letters into the byte where substr cuts, so a letter of several bytes is never split.
 */
#include "cortesDoTexto.h"

#include <allegro.h>

#include "escrita.h"

std::string comecoDoTexto(const std::string& texto, int letras) {
    if (letras <= 0) return "";
    if (letras >= letrasDoTexto(texto)) return texto;
    return texto.substr(0, size_t(uoffset(texto.c_str(), letras)));
}

std::string restoDoTexto(const std::string& texto, int letras) {
    if (letras <= 0) return texto;
    if (letras >= letrasDoTexto(texto)) return "";
    return texto.substr(size_t(uoffset(texto.c_str(), letras)));
}

// The dots count towards the limit: ten letters cut to 8 give the first 5 and "...".
std::string cortarTexto(const std::string& texto, int letras) {
    return letrasDoTexto(texto) > letras ? comecoDoTexto(texto, letras - 3) + "..." : texto;
}

namespace {

// Rebuilds the text letter by letter, since a capital may take a different number of bytes; usetc
// returns the bytes it wrote, which is where the terminator goes.
std::string trocarLetras(const std::string& texto, int quantas) {
    std::string r;
    char letra[8];
    for (int i = 0, n = letrasDoTexto(texto); i < n; ++i) {
        const int c = ugetat(texto.c_str(), i);
        letra[usetc(letra, i < quantas ? utoupper(c) : c)] = 0;
        r += letra;
    }
    return r;
}

}  // namespace

std::string maiusculas(const std::string& texto) { return trocarLetras(texto, letrasDoTexto(texto)); }

std::string comMaiuscula(const std::string& texto) { return trocarLetras(texto, 1); }
