#include "mapaDoCenario.h"

#include "consultas.h"

namespace cenarios {

Mapa::Mapa(const Cenario& c)
    : celulas(size_t(LARGURA_TELA) * ALTURA_TELA, LIVRE),
      estilos(size_t(LARGURA_TELA) * ALTURA_TELA, Estilo::terra),
      proximoSuporte(size_t(LARGURA_TELA) * (ALTURA_TELA + 1)) {
    // Ground is wall all the way down: a raised step has a face that stops a
    // walk, and a hero can only get onto it by jumping.
    for (int x = 0; x < LARGURA_TELA; ++x)
        for (int y = c.topo[size_t(x)]; y < ALTURA_TELA; ++y) {
            celulas[indice(x, y)] = PAREDE;
            estilos[indice(x, y)] = c.estilo[size_t(x)];
        }
    // Platforms are floor: a rising hero passes through them and lands on them
    // from above, and they never stop a sideways move.
    for (const Plataforma& p : c.plataformas)
        for (int y = p.y; y < p.y + ESPESSURA_PLATAFORMA; ++y)
            for (int x = p.x0; x < p.x1; ++x)
                if (celulas[indice(x, y)] == LIVRE) {
                    celulas[indice(x, y)] = PISO;
                    estilos[indice(x, y)] = p.estilo;
                }
    for (int x = 0; x < LARGURA_TELA; ++x) {
        int16_t prox = ALTURA_TELA;
        proximoSuporte[size_t(x) * (ALTURA_TELA + 1) + ALTURA_TELA] = prox;
        for (int y = ALTURA_TELA - 1; y >= 0; --y) {
            if (celulas[indice(x, y)] != LIVRE) prox = int16_t(y);
            proximoSuporte[size_t(x) * (ALTURA_TELA + 1) + size_t(y)] = prox;
        }
    }
}

int Mapa::celula(int x, int y) const {
    if (x < 0 || x >= LARGURA_TELA) return PAREDE;
    if (y < 0) return LIVRE;
    if (y >= ALTURA_TELA) return PISO;
    return celulas[indice(x, y)];
}

int Mapa::suporte(int x, int y) const {
    if (x < 0 || x >= LARGURA_TELA || y >= ALTURA_TELA) return y;
    return proximoSuporte[size_t(x) * (ALTURA_TELA + 1) + size_t(y < 0 ? 0 : y)];
}

// The game's own landing query, over this map's cells.
int Mapa::queda(int w, int h, int x, int y) const {
    return quedaAteApoio([this](int cx, int cy) { return celula(cx, cy); }, w, h, x, y);
}

std::string Mapa::texto() const {
    std::string t;
    t.reserve(celulas.size() * 2);
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) {
            t += char('0' + celulas[indice(x, y)]);
            t += x == LARGURA_TELA - 1 ? '\n' : ' ';
        }
    return t;
}

}  // namespace cenarios
