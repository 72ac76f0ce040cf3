/*
 * Provides two kinds of lettering. The title letters are read from a text file as rows of '#' and
 * '.', checked on the way in, then measured and painted as solid blocks with a colour fade. The
 * small font is drawn on a layer of its own, outlined there if asked, and pasted as a whole.
 */
#include "apresentacao_letras.h"

#include <algorithm>
#include <fstream>

#include "texto.h"

Letreiro Letreiro::carregar(const std::string& arquivo) {
    std::ifstream f(arquivo);
    if (!f) falhaGerador(arquivo, "cannot be read");
    Letreiro l;
    l.arquivo = arquivo;
    std::string linha;
    char atual = 0;
    int numero = 0;
    while (std::getline(f, linha)) {
        ++numero;
        // A '#' opens a comment only between letters, when atual is 0; inside a letter it is ink,
        // and a row may start with it.
        if (linha.empty() || (linha[0] == '#' && atual == 0)) continue;
        if (linha.size() == 3 && linha[0] == '[' && linha[2] == ']') {
            atual = linha[1];
            if (l.letras.count(atual)) falhaGerador(arquivo, "letter " + std::string(1, atual) + " is given twice");
            // Creates the entry at once, so that a heading with no rows is still caught by the
            // final count and a repeated one by the test above.
            l.letras[atual];
            continue;
        }
        if (atual == 0) falhaGerador(arquivo, "line " + std::to_string(numero) + " comes before any letter");
        if (linha.size() != colunas || linha.find_first_not_of("#.") != std::string::npos)
            falhaGerador(arquivo, "line " + std::to_string(numero) + ": a row must be 5 of '#' and '.'");
        auto& g = l.letras[atual];
        if (int(g.size()) == linhas) falhaGerador(arquivo, "letter " + std::string(1, atual) + " has more than 7 rows");
        g.push_back(linha);
        if (int(g.size()) == linhas) atual = 0;
    }
    for (const auto& [c, g] : l.letras)
        if (int(g.size()) != linhas) falhaGerador(arquivo, "letter " + std::string(1, c) + " has fewer than 7 rows");
    return l;
}

// The letters are proportional: each keeps only its inked columns, so that an I
// is narrower than an M; a space is three columns wide.
static std::pair<int, int> colunasComTinta(const std::vector<std::string>& g) {
    int primeira = Letreiro::colunas, ultima = -1;
    for (const std::string& linha : g)
        for (int k = 0; k < Letreiro::colunas; ++k)
            if (linha[size_t(k)] == '#') primeira = std::min(primeira, k), ultima = std::max(ultima, k);
    if (ultima < 0) return {0, 2};
    return {primeira, ultima};
}

int Letreiro::larguraLetra(char c) const {
    if (c == ' ') return 3;
    auto g = letras.find(c);
    if (g == letras.end()) falhaGerador(arquivo, "has no letter " + std::string(1, c));
    auto [primeira, ultima] = colunasComTinta(g->second);
    return ultima - primeira + 1;
}

int Letreiro::largura(const std::string& texto, int ex) const {
    if (texto.empty()) return 0;
    // Each letter adds its columns and one gap, and the -1 takes off the gap after the last:
    // widths 5 and 3 give -1 + 6 + 4 = 9 columns, 18 pixels at ex = 2.
    int total = -1;
    for (char c : texto) total += larguraLetra(c) + 1;
    return total * ex;
}

void Letreiro::escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const {
    int lx = x;
    for (char c : texto) {
        // This call stops the generator on an unknown letter, so the at() below finds its entry.
        int w = larguraLetra(c);
        if (c != ' ') {
            const auto& g = letras.at(c);
            int primeira = colunasComTinta(g).first;
            for (int j = 0; j < linhas; ++j) {
                Cor cor = misturar(topo, base, double(j) / (linhas - 1));
                for (int k = 0; k < w; ++k)
                    if (g[size_t(j)][size_t(k + primeira)] == '#')
                        img.retangulo(lx + k * ex, y + j * ey, lx + (k + 1) * ex - 1, y + (j + 1) * ey - 1, cor);
            }
        }
        lx += (w + 1) * ex;
    }
}

Imagem camadaTexto(const std::string& texto, Cor cor, int escala, Cor contorno, int espessura) {
    // The margin on each side leaves room for the outline: at scale 2 and thickness 1 the layer is
    // 18 pixels high.
    int m = espessura;
    Imagem camada(larguraTexto(texto, escala) + 2 * m, 8 * escala + 2 * m);
    escreverTexto(camada, texto, m, m, cor, escala);
    if (espessura > 0) contornar(camada, contorno, espessura);
    return camada;
}

void textoContornado(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala, Cor contorno,
                     int espessura) {
    // Moved back by the margin, so that the letters and not their outline start at (x, y).
    img.copiar(camadaTexto(texto, cor, escala, contorno, espessura), x - espessura, y - espessura);
}

void textoContornadoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala, Cor contorno,
                             int espessura) {
    textoContornado(img, texto, cx - larguraTexto(texto, escala) / 2, y, cor, escala, contorno, espessura);
}
