#include "mapaDeColisao.h"

#include "consultas.h"

#include <cstring>
#include <unordered_map>

MapaDeColisao::MapaDeColisao() : linhas(LARGURA_TELA, 0), indice{}, inicioDosApoios{} {}

// A row's fingerprint, to find the rows already kept that it may equal.
static uint64_t resumo(const unsigned char* linha) {
    uint64_t h = 1469598103934665603ull;
    for (int x = 0; x < LARGURA_TELA; x += 8) {
        uint64_t bloco;
        std::memcpy(&bloco, linha + x, sizeof bloco);
        h = (h ^ bloco) * 1099511628211ull;
    }
    return h;
}

void MapaDeColisao::definir(const unsigned char* celulas) {
    static_assert(LARGURA_TELA % 8 == 0, "rows are fingerprinted eight cells at a time");
    linhas.clear();
    std::unordered_multimap<uint64_t, uint16_t> guardadas;
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const unsigned char* linha = celulas + size_t(y) * LARGURA_TELA;
        const uint64_t h = resumo(linha);
        bool achada = false;
        for (auto [i, fim] = guardadas.equal_range(h); i != fim && !achada; ++i)
            if (std::memcmp(linhas.data() + size_t(i->second) * LARGURA_TELA, linha, LARGURA_TELA) == 0) {
                indice[y] = i->second;
                achada = true;
            }
        if (achada) continue;
        const auto nova = static_cast<uint16_t>(linhas.size() / LARGURA_TELA);
        linhas.insert(linhas.end(), linha, linha + LARGURA_TELA);
        guardadas.emplace(h, nova);
        indice[y] = nova;
    }
    linhas.shrink_to_fit();
    // The kept rows and which of them each screen row is: every cell, in a few
    // thousand bytes rather than 480,000.
    uint64_t h = 1469598103934665603ull;
    for (size_t i = 0; i < linhas.size(); i += 8) {
        uint64_t bloco;
        std::memcpy(&bloco, linhas.data() + i, sizeof bloco);
        h = (h ^ bloco) * 1099511628211ull;
    }
    for (uint16_t i : indice) h = (h ^ i) * 1099511628211ull;
    impressaoDasCelulas = h;
    // The runs, column by column, over the stretches of screen rows that repeat one
    // kept row: a map is a few such stretches, so this is quick.
    std::vector<int> trechos;   // the first screen row of each stretch
    for (int y = 0; y < ALTURA_TELA; ++y)
        if (y == 0 || indice[y] != indice[y - 1]) trechos.push_back(y);
    trechos.push_back(ALTURA_TELA);
    apoios.clear();
    for (int x = 0; x < LARGURA_TELA; ++x) {
        inicioDosApoios[x] = uint32_t(apoios.size());
        for (size_t k = 0; k + 1 < trechos.size(); ++k) {
            const int y0 = trechos[k], y1 = trechos[k + 1] - 1;
            if (!celulaApoia(celula(x, y0))) continue;
            if (apoios.size() > inicioDosApoios[x] && apoios.back() == y0 - 1) {
                apoios.back() = uint16_t(y1);
            } else {
                apoios.push_back(uint16_t(y0));
                apoios.push_back(uint16_t(y1));
            }
        }
    }
    inicioDosApoios[LARGURA_TELA] = uint32_t(apoios.size());
    apoios.shrink_to_fit();
}
