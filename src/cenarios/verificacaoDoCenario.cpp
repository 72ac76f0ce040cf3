#include "verificacaoDoCenario.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "falhaDoCenario.h"
#include "frase.h"
#include "manifesto.h"
#include "traducao.h"

namespace cenarios {

namespace {

// Heroes come in here: x 3 after a screen change, (10, 10) at a stage start or
// after a comeback; the screen changes when a hero passes x 700.
constexpr int LARGURA_ENTRADA = 130;   // kept clear above the ground so arrivals fall onto it
constexpr int INICIO_SAIDA = 640;      // no pit from here to the right edge

bool caixaLivre(const Mapa& m, int x, int y, int w, int h) {
    for (int j = std::max(0, y); j <= std::min(ALTURA_TELA - 1, y + h); ++j)
        for (int i = std::max(0, x); i <= std::min(LARGURA_TELA - 1, x + w); ++i)
            if (m.solida(i, j)) return false;
    return true;
}

// --- the shape of a screen -----------------------------------------------------------

void verificarEntrada(const Cenario& c, const Mapa& m) {
    int e = c.topo[0];
    if (e == SEM_CHAO) throw Falha(c.fonte, _("no ground at the left edge, where heroes come in"));
    for (int x = 0; x < LARGURA_ENTRADA; ++x) {
        if (c.topo[size_t(x)] != e)
            throw Falha(c.fonte, frase(_("the ground left of x %d must be flat, where heroes come in (x %d)"), LARGURA_ENTRADA, x));
        if (!caixaLivre(m, x, 0, 0, e - 1))
            throw Falha(c.fonte, frase(_("something solid above the ground left of x %d, where heroes fall in (x %d)"), LARGURA_ENTRADA, x));
    }
}

void verificarSaida(const Cenario& c, const Cenario* proxima) {
    for (const Buraco& b : c.buracos)
        if (b.x1 > INICIO_SAIDA) throw Falha(c.fonte, frase(_("a pit right of x %d, where heroes leave the screen"), INICIO_SAIDA));
    if (!proxima) return;
    int maisBaixo = *std::max_element(c.topo.begin() + INICIO_SAIDA, c.topo.end());
    if (maisBaixo > proxima->topo[0])
        // TRANSLATORS: %s is the next screen's description file (tela12.txt).
        throw Falha(c.fonte, frase(_("the ground at the exit (row %d) is lower than the ground where %s lets heroes in (row %d)"),
                                   maisBaixo, proxima->fonte, proxima->topo[0]));
}

void verificarEsfera(const Cenario& c, const Mapa& m, int j) {
    const LugarFixo& e = LUGAR_DA_ESFERA[j];
    if (e.presente && !caixaLivre(m, e.x, e.y, CAIXA_ESFERA.largura, CAIXA_ESFERA.altura))
        throw Falha(c.fonte, frase(_("the sphere at (%d, %d) is inside the ground"), e.x, e.y));
}

void verificarPedraDoBuraco(const Cenario& c, const Mapa& m, int j) {
    const LugarFixo& p = LUGAR_DO_PEDREGULHO[j];
    bool temBuraco = false;
    for (const Buraco& b : c.buracos) {
        if (b.x1 <= p.x || b.x0 > p.x + CAIXA_PEDREGULHO.largura) continue;
        if (!p.presente) continue;
        if (b.x0 > p.x || b.x1 <= p.x + CAIXA_PEDREGULHO.largura || b.fundo != SEM_CHAO)
            throw Falha(c.fonte, frase(_("the pit at %d..%d must hold the whole boulder, open to the bottom"), b.x0, b.x1));
        temBuraco = true;
    }
    if (!p.presente) return;
    if (!temBuraco) throw Falha(c.fonte, frase(_("no pit under the boulder at x %d"), p.x));
    if (!caixaLivre(m, p.x, p.y, CAIXA_PEDREGULHO.largura, CAIXA_PEDREGULHO.altura))
        throw Falha(c.fonte, frase(_("the boulder at (%d, %d) overlaps something solid"), p.x, p.y));
}

void verificarPedras(const Cenario& c, const Mapa& m, int tela) {
    for (int k = 0; k < 4; ++k) {
        int x = X_DAS_PEDRAS[tela][k];
        int pouso = m.queda(CAIXA_PEDRA.largura, CAIXA_PEDRA.altura, x, 0);
        if (pouso + CAIXA_PEDRA.altura + 1 >= ALTURA_TELA)
            throw Falha(c.fonte, frase(_("rock %d at x %d falls to the bottom edge: give it ground or a ledge"), k + 1, x));
    }
}

void verificarZumbis(const Cenario& c, const Mapa& m, int j) {
    for (int k = 0; k < 5; ++k) {
        if (!c.zumbiPresente[size_t(k)] || (k == 0 && c.temChefe)) continue;
        const int x = c.zumbiX[size_t(k)];
        const auto [a, b] = varreduraDoZumbi(x);
        if (x - PRIMEIRA_VOLTA_ESQ < LARGURA_ENTRADA + 90)  // room to see it and shoot before it comes
            throw Falha(c.fonte, frase(_("zombie %d at x %d comes too near the heroes' way in"), k, x));
        if (a < 0 || b > LARGURA_TELA - 1)
            throw Falha(c.fonte, frase(_("zombie %d at x %d patrols %d..%d in three minutes, off the screen"), k, x, a, b));
        int chao = c.topo[size_t(x)];
        for (int i = a; i <= b; ++i)
            if (c.topo[size_t(i)] != chao)
                throw Falha(c.fonte, frase(_("zombie %d at x %d patrols %d..%d but the ground is not flat there (x %d)"), k, x,
                                           a, b, i));
        if (!caixaLivre(m, a, chao - 1 - ALTURA_ZUMBI, b - a, ALTURA_ZUMBI))
            throw Falha(c.fonte, frase(_("zombie %d at x %d would walk through a platform"), k, x));
    }
    bool ultima = j == 11;
    if (c.temChefe != ultima) throw Falha(c.fonte, ultima ? _("the last screen needs the boss") : _("the boss belongs on the last screen only"));
    // Slot 0 turns into the boss: kept out of every earlier screen, its patrol
    // counter is still the one it was built with when the boss appears.
    if (!ultima && c.zumbiPresente[0]) throw Falha(c.fonte, _("zombie slot 0 is kept for the boss"));
}

// The ghost walks 189 steps right and 193 left, 3 pixels each, starting from the
// counter 3 that slot 0 was built with: it must stay on the screen for minutes.
void verificarChefe(const Cenario& c, const Mapa& m) {
    int x = c.zumbiX[0], i = 3, menor = x, maior = x;
    for (int quadro = 0; quadro < 382 * 6; ++quadro) {
        if (i < 63 * 3) x += 3;
        else {
            x -= 3;
            if (i >= 127 * 3) i = -1;
        }
        ++i;
        menor = std::min(menor, x);
        maior = std::max(maior, x);
    }
    if (menor < 0 || maior + LARGURA_CHEFE > LARGURA_TELA - 1)
        throw Falha(c.fonte, frase(_("the boss leaves the screen in the first minutes of the fight (x %d..%d)"), menor, maior));
    int chao = c.topo[0];
    if (!caixaLivre(m, menor, chao - 1 - ALTURA_CHEFE, maior + LARGURA_CHEFE - menor, ALTURA_CHEFE))
        throw Falha(c.fonte, _("the boss would pass through the ground or a platform"));
}

}  // namespace

void verificarTela(const Cenario& c, const Mapa& m, int j, const Cenario* proxima) {
    if (j < 0 || j >= COLUNAS_DE_TELAS) throw std::invalid_argument("verificarTela: no screen column " + std::to_string(j));
    verificarEntrada(c, m);
    verificarSaida(c, proxima);
    verificarEsfera(c, m, j);
    verificarPedraDoBuraco(c, m, j);
    if (j >= 6) verificarPedras(c, m, j % 6);
    verificarZumbis(c, m, j);
    if (c.temChefe) verificarChefe(c, m);
}

void verificarCenarios(const std::vector<Cenario>& telas, const std::vector<Mapa>& mapas) {
    if (telas.size() != size_t(COLUNAS_DE_TELAS) || mapas.size() != telas.size())
        throw std::invalid_argument("verificarCenarios: the twelve screens and their maps");
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j)
        verificarTela(telas[size_t(j)], mapas[size_t(j)], j, j % 6 < 5 ? &telas[size_t(j) + 1] : nullptr);
    // Whether both heroes can cross every screen and touch its sphere is proved by
    // the level checker (kessarin-verificador) with the game's own movement code.
}

void verificarReserva(const Cenario& c, const Mapa& m) { verificarEntrada(c, m); }

}  // namespace cenarios
