#include "apresentacao_letras.h"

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
        if (linha.empty() || (linha[0] == '#' && atual == 0)) continue;
        if (linha.size() == 3 && linha[0] == '[' && linha[2] == ']') {
            atual = linha[1];
            if (l.letras.count(atual)) falhaGerador(arquivo, "letter " + std::string(1, atual) + " is given twice");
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

int Letreiro::largura(const std::string& texto, int ex) const {
    if (texto.empty()) return 0;
    return (int(texto.size()) * (colunas + 1) - 1) * ex;
}

void Letreiro::escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const {
    for (size_t i = 0; i < texto.size(); ++i) {
        char c = texto[i];
        if (c == ' ') continue;
        auto g = letras.find(c);
        if (g == letras.end()) falhaGerador(arquivo, "has no letter " + std::string(1, c) + " for \"" + texto + "\"");
        int lx = x + int(i) * (colunas + 1) * ex;
        for (int j = 0; j < linhas; ++j) {
            Cor cor = misturar(topo, base, double(j) / (linhas - 1));
            for (int k = 0; k < colunas; ++k)
                if (g->second[size_t(j)][size_t(k)] == '#')
                    img.retangulo(lx + k * ex, y + j * ey, lx + (k + 1) * ex - 1, y + (j + 1) * ey - 1, cor);
        }
    }
}

Imagem camadaTexto(const std::string& texto, Cor cor, int escala, Cor contorno, int espessura) {
    int m = espessura;
    Imagem camada(larguraTexto(texto, escala) + 2 * m, 8 * escala + 2 * m);
    escreverTexto(camada, texto, m, m, cor, escala);
    if (espessura > 0) contornar(camada, contorno, espessura);
    return camada;
}

void textoContornado(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala, Cor contorno,
                     int espessura) {
    img.copiar(camadaTexto(texto, cor, escala, contorno, espessura), x - espessura, y - espessura);
}

void textoContornadoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala, Cor contorno,
                             int espessura) {
    textoContornado(img, texto, cx - larguraTexto(texto, escala) / 2, y, cor, escala, contorno, espessura);
}
