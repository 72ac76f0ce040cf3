/*
 * Measures and draws text in the library's global font, and cuts or capitalises strings by letter.
 * One step per letter, worked out from the letter count and the box width, decides both the
 * measured width and the way of drawing, so the two agree only for the same box width. Letters are
 * counted and found by the library's Unicode functions, and strings are cut at the byte offsets
 * these give.
 */
#include "escrita.h"

#include <allegro.h>

#include <algorithm>

namespace {

constexpr int LETRA = 8, LETRA_MAIS_JUSTA = 6;

// The advance of each letter that makes the words fit the box.
int passoQueCabe(const std::string& texto, int largura) {
    const int n = letrasDoTexto(texto);
    if (largura <= 0 || n == 0 || n * LETRA <= largura) return LETRA;
    // 21 letters in 150 pixels get a step of 7; 30 in 120 would get 4, are held at 6 and run past
    // the box. The result here is below LETRA, so callers can take LETRA to mean plain drawing.
    return std::max(LETRA_MAIS_JUSTA, std::min(LETRA, largura / n));
}

}  // namespace

int letrasDoTexto(const std::string& texto) { return ustrlen(texto.c_str()); }

int larguraDoTexto(const std::string& texto, int largura) {
    const int passo = passoQueCabe(texto, largura);
    if (passo == LETRA) return text_length(font, texto.c_str());
    return letrasDoTexto(texto) * passo;
}

void escreverTexto(BITMAP* b, const std::string& texto, int x, int y, int cor, int fundo, Alinhamento alinhamento,
                   CaixaDoTexto caixa) {
    if (!b || texto.empty()) return;
    if (caixa.x1 <= caixa.x0 || caixa.y1 <= caixa.y0) caixa = {0, 0, b->w, b->h};
    const int passo = passoQueCabe(texto, caixa.x1 - caixa.x0);
    const int w = larguraDoTexto(texto, caixa.x1 - caixa.x0);
    const int x0 = alinhamento == Alinhamento::esquerda ? x : alinhamento == Alinhamento::centro ? x - w / 2 : x - w;
    if (passo == LETRA) {
        textout_ex(b, font, texto.c_str(), x0, y, cor, fundo);
    } else {
        // Letter by letter, closer together: the built-in font's letters are seven
        // columns of ink and one of space, so a step of seven only loses the space.
        if (fundo >= 0) rectfill(b, x0, y, x0 + w - 1, y + text_height(font) - 1, fundo);
        char letra[8];
        for (int i = 0, n = letrasDoTexto(texto); i < n; ++i) {
            const int c = ugetat(texto.c_str(), i);
            // usetc returns the bytes it wrote, so the terminator lands right after the letter.
            letra[usetc(letra, c)] = 0;
            textout_ex(b, font, letra, x0 + i * passo, y, cor, -1);
        }
    }
    anotarTexto(texto, {x0, y, x0 + w, y + text_height(font)}, caixa);
}

std::string comecoDoTexto(const std::string& texto, int letras) {
    if (letras <= 0) return "";
    if (letras >= letrasDoTexto(texto)) return texto;
    // With "éa" and one letter the offset is 2, so the accented letter stays whole.
    return texto.substr(0, size_t(uoffset(texto.c_str(), letras)));
}

std::string restoDoTexto(const std::string& texto, int letras) {
    if (letras <= 0) return texto;
    if (letras >= letrasDoTexto(texto)) return "";
    return texto.substr(size_t(uoffset(texto.c_str(), letras)));
}

std::string cortarTexto(const std::string& texto, int letras) {
    return letrasDoTexto(texto) > letras ? comecoDoTexto(texto, letras - 3) + "..." : texto;
}

namespace {

std::string trocarLetras(const std::string& texto, int quantas) {
    std::string r;
    char letra[8];
    for (int i = 0, n = letrasDoTexto(texto); i < n; ++i) {
        const int c = ugetat(texto.c_str(), i);
        // The text is rebuilt rather than changed in place, so a capital may differ in byte
        // length.
        letra[usetc(letra, i < quantas ? utoupper(c) : c)] = 0;
        r += letra;
    }
    return r;
}

}  // namespace

std::string maiusculas(const std::string& texto) { return trocarLetras(texto, letrasDoTexto(texto)); }

std::string comMaiuscula(const std::string& texto) { return trocarLetras(texto, 1); }
