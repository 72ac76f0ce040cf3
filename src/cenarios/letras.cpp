#include "letras.h"

#include <algorithm>
#include <cstring>

namespace cenarios {

// A letter keeps only its inked columns.
static std::pair<int, int> colunasComTinta(const Letras::Desenho& g) {
    int primeira = Letras::colunas, ultima = -1;
    for (const std::string& linha : g)
        for (int k = 0; k < Letras::colunas && k < int(linha.size()); ++k)
            if (linha[size_t(k)] == '#') primeira = std::min(primeira, k), ultima = std::max(ultima, k);
    if (ultima < 0) return {0, 2};
    return {primeira, ultima};
}

int Letras::larguraLetra(char c) const {
    auto g = letras.find(c);
    if (c == ' ' || g == letras.end()) return 3;
    auto [primeira, ultima] = colunasComTinta(g->second);
    return ultima - primeira + 1;
}

int Letras::largura(const std::string& texto, int ex) const {
    if (texto.empty()) return 0;
    int total = -1;
    for (char c : texto) total += larguraLetra(c) + 1;
    return total * ex;
}

void Letras::escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const {
    int lx = x;
    for (char c : texto) {
        const int w = larguraLetra(c);
        auto g = letras.find(c);
        if (c != ' ' && g != letras.end()) {
            const int primeira = colunasComTinta(g->second).first;
            for (int j = 0; j < linhas && j < int(g->second.size()); ++j) {
                const Cor cor = misturar(topo, base, double(j) / (linhas - 1));
                for (int k = 0; k < w; ++k)
                    if (g->second[size_t(j)][size_t(k + primeira)] == '#')
                        img.retangulo(lx + k * ex, y + j * ey, lx + (k + 1) * ex - 1, y + (j + 1) * ey - 1, cor);
            }
        }
        lx += (w + 1) * ex;
    }
}

void contornar(Imagem& camada, Cor c, int espessura) {
    const Imagem original = camada;
    // Only the drawn part and its rim can change.
    int x0 = camada.largura(), y0 = camada.altura(), x1 = -1, y1 = -1;
    for (int y = 0; y < camada.altura(); ++y)
        for (int x = 0; x < camada.largura(); ++x)
            if (camada.pixel(x, y) != MAGENTA) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    for (int y = std::max(0, y0 - espessura); y <= std::min(camada.altura() - 1, y1 + espessura); ++y)
        for (int x = std::max(0, x0 - espessura); x <= std::min(camada.largura() - 1, x1 + espessura); ++x) {
            if (original.pixel(x, y) != MAGENTA) continue;
            bool perto = false;
            for (int dy = -espessura; dy <= espessura && !perto; ++dy)
                for (int dx = -espessura; dx <= espessura && !perto; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx >= 0 && qy >= 0 && qx < camada.largura() && qy < camada.altura() &&
                        original.pixel(qx, qy) != MAGENTA)
                        perto = true;
                }
            if (perto) camada.ponto(x, y, c);
        }
}

Imagem folhaDasLetras(const Letras& letras) {
    const int n = int(std::strlen(LETRAS_DA_FOLHA));
    Imagem folha(n * (Letras::colunas + 1) - 1, Letras::linhas);
    for (int i = 0; i < n; ++i) {
        auto g = letras.todas().find(LETRAS_DA_FOLHA[i]);
        if (g == letras.todas().end()) continue;
        for (int j = 0; j < Letras::linhas && j < int(g->second.size()); ++j)
            for (int k = 0; k < Letras::colunas && k < int(g->second[size_t(j)].size()); ++k)
                if (g->second[size_t(j)][size_t(k)] == '#') folha.ponto(i * (Letras::colunas + 1) + k, j, {255, 255, 255});
    }
    return folha;
}

Letras letrasDaFolha(const Imagem& folha) {
    Letras letras;
    const int n = int(std::strlen(LETRAS_DA_FOLHA));
    for (int i = 0; i < n; ++i) {
        Letras::Desenho d(Letras::linhas, std::string(Letras::colunas, '.'));
        bool tinta = false;
        for (int j = 0; j < Letras::linhas; ++j)
            for (int k = 0; k < Letras::colunas; ++k)
                if (folha.pixel(i * (Letras::colunas + 1) + k, j) != MAGENTA) {
                    d[size_t(j)][size_t(k)] = '#';
                    tinta = true;
                }
        if (tinta) letras.definir(LETRAS_DA_FOLHA[i], d);
    }
    return letras;
}

}  // namespace cenarios
