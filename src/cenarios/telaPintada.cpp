#include "telaPintada.h"

#include <cstdio>
#include <stdexcept>

#include "falhaDoCenario.h"
#include "pintura.h"
#include "traducao.h"

namespace cenarios {

namespace {

// Where the zombie of a slot stands on its screen: the top y that the placement
// file holds (the game adds 14 to it), with its box bottom just above the ground.
// The ghost floats over pits, so it stands on the level of the arena floor where
// the heroes come in rather than on the ground under its first step.
int yDoPosicionamento(const Cenario& c, int k) {
    if (k == 0 && c.temChefe) return c.topo[0] - 1 - ALTURA_CHEFE - 14;
    return c.topo[size_t(c.zumbiX[size_t(k)])] - 1 - ALTURA_ZUMBI - 14;
}

}  // namespace

std::string nomeDaDescricao(int coluna) {
    if (coluna == COLUNA_DA_RESERVA) return "tela17.txt";
    if (coluna < 0 || coluna >= COLUNAS_DE_TELAS) throw std::invalid_argument("nomeDaDescricao: no screen column " + std::to_string(coluna));
    return "tela" + std::to_string(coluna / 6 + 1) + std::to_string(coluna % 6 + 1) + ".txt";
}

TelaPintada pintarTela(const Cenario& c, const Mapa& m, int coluna) {
    if (coluna != COLUNA_DA_RESERVA && (coluna < 0 || coluna >= COLUNAS_DE_TELAS))
        throw std::invalid_argument("pintarTela: no screen column " + std::to_string(coluna));
    TelaPintada t{pintarCenario(c, m, coluna), m.texto()};
    if (t.figura.temMascara()) throw Falha(c.fonte, _("the picture has a pixel of the mask colour"));
    return t;
}

TelaPintada pintarTela(const Cenario& c, int coluna) { return pintarTela(c, Mapa(c), coluna); }

std::array<RegistroDeZumbi, ZUMBIS_POR_TELA> zumbisDaTela(const Cenario& c) {
    std::array<RegistroDeZumbi, ZUMBIS_POR_TELA> r{};
    for (int k = 0; k < ZUMBIS_POR_TELA; ++k)
        if (c.zumbiPresente[size_t(k)]) r[size_t(k)] = {c.zumbiX[size_t(k)], yDoPosicionamento(c, k), 1};
    return r;
}

std::string textoDoPosicionamento(const std::vector<Cenario>& telas) {
    if (telas.size() != size_t(COLUNAS_DE_TELAS)) throw std::invalid_argument("textoDoPosicionamento: the twelve screens");
    std::string texto;
    for (const Cenario& c : telas)
        for (const RegistroDeZumbi& z : zumbisDaTela(c)) {
            char linha[64];
            std::snprintf(linha, sizeof linha, "%d %d %d\n", z.x, z.y, z.estado);
            texto += linha;
        }
    return texto;
}

}  // namespace cenarios
