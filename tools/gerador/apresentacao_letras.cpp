/*
 * Reads the title lettering from a text file into glyphs, and draws text in the 8x8 font with an
 * outline. The loader goes line by line, with the current letter as its only state between lines,
 * and checks the letters as a whole once the file ends. Measuring and drawing with the loaded
 * letters both check the text first. The outlined text is built as a separate layer and then
 * pasted.
 */
#include "apresentacao_letras.h"

#include <algorithm>
#include <fstream>
#include <map>

#include "texto.h"

Letreiro Letreiro::carregar(const std::string& arquivo) {
    std::ifstream f(arquivo);
    if (!f) falhaGerador(arquivo, "cannot be read");
    Letreiro l;
    l.arquivo = arquivo;
    std::map<char32_t, cenarios::Letras::Desenho> letras;
    const std::u32string folha = cenarios::letrasDe(cenarios::LETRAS_DA_FOLHA);
    auto nome = [](char32_t c) { return cenarios::emUtf8(c); };
    std::string linha;
    char32_t atual = 0;
    int numero = 0;
    while (std::getline(f, linha)) {
        ++numero;
        // Blank lines are skipped everywhere, but '#' opens a comment only between letters: inside
        // one, "#...#" is a row of ink.
        if (linha.empty() || (linha[0] == '#' && atual == 0)) continue;
        // Only brackets around a single character make a heading; "[ab]" falls through and is
        // refused as a row.
        const std::u32string dentro = linha.size() >= 3 && linha.front() == '[' && linha.back() == ']'
                                          ? cenarios::letrasDe(linha.substr(1, linha.size() - 2))
                                          : U"";
        if (dentro.size() == 1) {
            atual = dentro[0];
            if (letras.count(atual)) falhaGerador(arquivo, "letter " + nome(atual) + " is given twice");
            if (const cenarios::Letras::Partes p = cenarios::Letras::partesDe(atual); p.marca)
                falhaGerador(arquivo, "letter " + nome(atual) + " is drawn as " + nome(p.letra) +
                                          " with its mark: give the mark [" + nome(p.marca) + "] instead");
            if (folha.find(atual) == std::u32string::npos)
                falhaGerador(arquivo, "letter " + nome(atual) + " is not one the game's letters picture holds (" +
                                          cenarios::LETRAS_DA_FOLHA + ")");
            // Makes the entry even before a row arrives, so a heading without rows is caught after
            // the loop.
            letras[atual];
            continue;
        }
        if (atual == 0) falhaGerador(arquivo, "line " + std::to_string(numero) + " comes before any letter");
        if (linha.size() != colunas || linha.find_first_not_of("#.") != std::string::npos)
            falhaGerador(arquivo, "line " + std::to_string(numero) + ": a row must be 5 of '#' and '.'");
        auto& g = letras[atual];
        g.push_back(linha);
        // A full letter closes itself, so a surplus row is refused as coming before any letter.
        if (int(g.size()) == cenarios::Letras::linhasDe(atual)) atual = 0;
    }
    // A heading may cut the previous letter short, so row counts can only be judged here.
    for (const auto& [c, g] : letras) {
        const int n = cenarios::Letras::linhasDe(c);
        if (int(g.size()) != n)
            falhaGerador(arquivo, "letter " + nome(c) + " has fewer than " + std::to_string(n) + (n == 1 ? " row" : " rows"));
        if (g == cenarios::Letras::Desenho(size_t(n), std::string(colunas, '.')))
            falhaGerador(arquivo, "letter " + nome(c) + " has no ink");
        l.desenhos.definir(c, g);
    }
    return l;
}

void Letreiro::conferir(const std::string& texto) const {
    for (char32_t c : cenarios::letrasDe(texto))
        if (!desenhos.tem(c)) falhaGerador(arquivo, "has no letter " + cenarios::emUtf8(c));
}

int Letreiro::largura(const std::string& texto, int ex) const {
    conferir(texto);
    return desenhos.largura(texto, ex);
}

void Letreiro::escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const {
    conferir(texto);
    desenhos.escrever(img, texto, x, y, topo, base, ex, ey);
}

// The margin leaves room for the outline on every side: text 80 wide at scale 1 with espessura 1
// gives an 82 x 10 layer.
Imagem camadaTexto(const std::string& texto, Cor cor, int escala, Cor contorno, int espessura) {
    int m = espessura;
    Imagem camada(larguraTexto(texto, escala) + 2 * m, 8 * escala + 2 * m);
    escreverTexto(camada, texto, m, m, cor, escala);
    if (espessura > 0) contornar(camada, contorno, espessura);
    return camada;
}

void textoContornado(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala, Cor contorno,
                     int espessura) {
    // Shifted back by the margin, so the letters themselves, not the outline, start at (x, y).
    img.copiar(camadaTexto(texto, cor, escala, contorno, espessura), x - espessura, y - espessura);
}

void textoContornadoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala, Cor contorno,
                             int espessura) {
    // Centres on the width without the outline, which adds the same on both sides: 80 wide at cx
    // 205 starts at 165.
    textoContornado(img, texto, cx - larguraTexto(texto, escala) / 2, y, cor, escala, contorno, espessura);
}
