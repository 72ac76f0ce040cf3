#include "veredito.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>

#include "Heroi.h"
#include "frase.h"
#include "manifesto.h"
#include "mundo.h"
#include "partida.h"
#include "traducao.h"

namespace {

using cenarios::frase;

// TRANSLATORS: the heroes as the checker's faults name them, at the head of a sentence ("the tall hero
// cannot reach the exit: ...").
const char* const NOME_DO_HEROI[2] = {N_("the tall hero"), N_("the small hero")};

// ---- The ways out of the screens before, kept ---------------------------------------

// A screen's ways out for one hero, and what they were found from.
struct SaidasGuardadas {
    bool guardadas = false;
    uint64_t impressao = 0;
    std::vector<EstadoDoHeroi> saidas;
};
SaidasGuardadas guardadas[2][COLUNAS_DE_TELAS];

// A search for one screen's ways out, left where the last slice of prepararSaidas
// stopped, and what it is a search of.
struct SaidasEmPreparo {
    int tipo = -1, coluna = -1;
    uint64_t impressao = 0;
    std::optional<Exploracao> busca;
    bool de(int t, int c, uint64_t i) const { return busca && tipo == t && coluna == c && impressao == i; }
};
SaidasEmPreparo emPreparo;

uint64_t misturar(uint64_t h, uint64_t v) { return (h ^ v) * 1099511628211ull; }

// What decides a screen's ways out: its map, the boulder, and where the hero
// comes in.
uint64_t impressaoDaTela(int estagio, int fase, const std::vector<EstadoDoHeroi>& chegadas) {
    const int coluna = colunaDaTela(estagio, fase);
    uint64_t h = misturar(1469598103934665603ull, Controle.impressaoDoMapa(estagio, fase));
    for (int i = 0; i < 3; ++i) h = misturar(h, uint64_t(uint32_t(Controle.posPedraDoBuraco[i][coluna])));
    for (const EstadoDoHeroi& e : chegadas) h = misturar(h, e.chave());
    return misturar(h, chegadas.size());
}

void irPara(int estagio, int fase) {
    Controle.SetNumeroEstagio(estagio);
    Controle.SetFaseEstagio(fase);
    inicializarInimigos();
}

// Where hero h comes onto screen `fase` of the stage: the first screen of the game
// by the first drop, a later one from the ways out of the one before.
std::vector<EstadoDoHeroi> chegadasNaTela(const Heroi& h, int estagio, int fase) {
    if (fase == 0) return estagio == 0 ? std::vector<EstadoDoHeroi>{PRIMEIRA_QUEDA} : std::vector<EstadoDoHeroi>{};
    const std::vector<EstadoDoHeroi> anteriores = chegadasNaTela(h, estagio, fase - 1);
    SaidasGuardadas& g = guardadas[h.GetTipo() & 1][colunaDaTela(estagio, fase - 1)];
    const uint64_t impressao = impressaoDaTela(estagio, fase - 1, anteriores);
    if (!g.guardadas || g.impressao != impressao) {
        irPara(estagio, fase - 1);
        const int t = h.GetTipo() & 1, coluna = colunaDaTela(estagio, fase - 1);
        if (emPreparo.de(t, coluna, impressao)) {   // half done in idle time: finished
            emPreparo.busca->avancar(~size_t(0));
            g = {true, impressao, saidasDaBusca(*emPreparo.busca)};
            emPreparo = {};
        } else {
            g = {true, impressao, saidasDaTela(h, anteriores)};
        }
    }
    return g.saidas;
}

// ---- The places of the faults ---------------------------------------------------------

std::string ponto(int x, int y) { return "(" + std::to_string(x) + ", " + std::to_string(y) + ")"; }

Regiao caixaDe(const EstadoDoHeroi& e, const Heroi& h) { return {e.x, e.y, h.GetWidth(), h.GetHeight()}; }

// The wall ahead of a hero standing (or jumping) at e: the first wall cell right of
// its box on its bottom row or its top row (the rows a sideways move probes), up
// to the wall's top and along its top face, down to the floor under the hero.
bool paredeAFrente(const EstadoDoHeroi& e, const Heroi& h, Regiao& r) {
    const int w = h.GetWidth(), a = h.GetHeight();
    for (int cx = e.x + w + 1; cx < LARGURA_TELA; ++cx) {
        const int linha = Controle.check_pixel(cx, e.y + a) == PAREDE ? e.y + a
                          : Controle.check_pixel(cx, e.y) == PAREDE   ? e.y
                                                                      : -1;
        if (linha < 0) continue;
        int topo = linha, fim = cx;
        while (topo > 0 && Controle.check_pixel(cx, topo - 1) == PAREDE) --topo;
        while (fim + 1 < LARGURA_TELA && Controle.check_pixel(fim + 1, topo) == PAREDE) ++fim;
        const int chao = std::max(linha, Controle.posicaoQueda(w, a, e.x, e.y) + a + 1);
        r = {cx, topo, fim - cx, chao - topo};
        return true;
    }
    return false;
}

Falha falhaDoHeroi(TipoDeFalha tipo, int t, const EstadoDoHeroi& e, const Regiao& area, std::string texto) {
    Falha f{tipo, t, -1, {e.x, e.y}, area, area.x, area.x + area.largura, std::move(texto)};
    return f;
}

void falhasDoHeroi(const Heroi& h, const ProvaDaTravessia& r, bool ultima, std::vector<Falha>& falhas) {
    const int t = h.GetTipo() & 1;
    const char* const nome = _(NOME_DO_HEROI[t]);
    if (!r.completa) {
        falhas.push_back(falhaDoHeroi(TipoDeFalha::GRANDE_DEMAIS, t, {0, 0}, {0, 0, LARGURA_TELA - 1, ALTURA_TELA - 1},
                                      frase(_("%s has more than %zu ways to be on this screen: too many to prove it"),
                                            nome, Exploracao::LIMITE_DE_ESTADOS)));
        return;
    }
    if (!ultima && r.quadrosAteSaida < 0) {
        const EstadoDoHeroi& l = r.maisLonge;
        Regiao area = caixaDe(l, h);
        std::string texto = frase(_("%s cannot reach the exit: it gets no further than %s"), nome, ponto(l.x, l.y));
        EstadoDoHeroi lugar = l;
        if (paredeAFrente(l, h, area)) {
            texto = frase(_("%s cannot reach the exit: it gets no further than %s, below the ledge at %s"), nome,
                          ponto(l.x, l.y), ponto(area.x, area.y));
            lugar.x = area.x, lugar.y = area.y;
        }
        falhas.push_back(falhaDoHeroi(TipoDeFalha::SEM_SAIDA, t, lugar, area, texto));
    } else if (!ultima) {
        if (!r.chegadasPresas.empty()) {
            const EstadoDoHeroi& c = r.chegadasPresas.front();
            Regiao area = caixaDe(c, h);
            for (const EstadoDoHeroi& e : r.chegadasPresas) {
                const int baixo = std::max(area.y + area.altura, e.y + h.GetHeight());
                area.y = std::min(area.y, e.y);
                area.altura = baixo - area.y;
            }
            const size_t n = r.chegadasPresas.size();
            falhas.push_back(falhaDoHeroi(TipoDeFalha::CHEGADA_SEM_SAIDA, t, c, area,
                                          n > 1 ? frase(_("%s coming in at %s from the previous screen cannot reach the "
                                                          "exit (nor from %zu more places)"),
                                                        nome, ponto(c.x, c.y), n - 1)
                                                : frase(_("%s coming in at %s from the previous screen cannot reach the exit"),
                                                        nome, ponto(c.x, c.y))));
        }
        if (r.presos > 0)
            falhas.push_back(falhaDoHeroi(TipoDeFalha::HEROI_PRESO, t, r.preso, r.areaPresa,
                                          frase(_("%s can get stuck at %s, with no way on (%d places)"), nome,
                                                ponto(r.preso.x, r.preso.y), r.presos)));
    }
    if (r.esferaPresente && !r.esferaTocada) {
        const Regiao area{kessarin.GetX(), kessarin.GetY(), kessarin.GetWidth(), kessarin.GetHeight()};
        falhas.push_back(falhaDoHeroi(TipoDeFalha::ESFERA_INALCANCAVEL, t, {area.x, area.y}, area,
                                      frase(_("%s cannot touch the sphere at %s"), nome, ponto(area.x, area.y))));
    }
}

void falhaDaPatrulha(const PatrulhaDaTela& p, const Inimigos& z, std::vector<Falha>& falhas) {
    const ProvaDaPatrulha& prova = p.prova;
    const int largura = p.chefe ? CAIXA_CHEFE.largura : z.GetWidth(), altura = p.chefe ? CAIXA_CHEFE.altura : z.GetHeight();
    TipoDeFalha tipo = TipoDeFalha::ZUMBI_NA_PAREDE;
    switch (prova.falta) {
    case FaltaDaPatrulha::NENHUMA: return;
    case FaltaDaPatrulha::FORA_DA_TELA: tipo = TipoDeFalha::ZUMBI_FORA_DA_TELA; break;
    case FaltaDaPatrulha::NO_AR: tipo = TipoDeFalha::ZUMBI_NO_AR; break;
    case FaltaDaPatrulha::PAREDE:
    case FaltaDaPatrulha::PLATAFORMA: break;
    }
    const std::string nome = p.chefe ? _("the boss") : frase(_("zombie %d"), p.zumbi);
    // TRANSLATORS: a zombie ("zombie 3", "the boss") and what goes wrong in its patrol ("at x 560 after 300
    // frames it walks into a wall at (700, 476)").
    std::string texto = frase(C_("a zombie and its patrol's fault", "%s %s"), nome, prova.falha);
    falhas.push_back({tipo, -1, p.zumbi, {prova.celulaX, prova.celulaY}, {prova.x, z.GetY(), largura, altura},
                      prova.menor, prova.maior + largura, std::move(texto)});
}

std::vector<Ponto> trilhaDe(const ProvaDaTravessia& r, const Heroi& h) {
    std::vector<Ponto> t;
    for (const EstadoDoHeroi& e : r.rota) t.push_back({e.x + h.GetWidth() / 2, e.y + h.GetHeight() / 2});
    return t;
}

}  // namespace

void esquecerSaidas() {
    for (auto& porTipo : guardadas)
        for (SaidasGuardadas& g : porTipo) g = {};
    emPreparo = {};
}

bool prepararSaidas(int estagio, int fase, double ms) {
    using Relogio = std::chrono::steady_clock;
    const Relogio::time_point prazo = Relogio::now() + std::chrono::duration_cast<Relogio::duration>(
                                                            std::chrono::duration<double, std::milli>(ms));
    constexpr size_t ESTADOS_ENTRE_OLHADAS = 2048;   // a few tenths of a millisecond
    const EstadoDaPartida jogo = capturarPartida();
    reiniciarPartida();
    const Heroi* herois[2] = {&player1, &player2};
    bool prontas = true, trabalhou = false;
    for (int f = 0; f < fase && prontas; ++f)
        for (int t = 0; t < 2 && prontas; ++t) {
            const Heroi& h = *herois[t];
            const int coluna = colunaDaTela(estagio, f);
            // Kept by now for the screens before: they come first.
            const std::vector<EstadoDoHeroi> chegadas = chegadasNaTela(h, estagio, f);
            const uint64_t impressao = impressaoDaTela(estagio, f, chegadas);
            SaidasGuardadas& g = guardadas[t][coluna];
            if (g.guardadas && g.impressao == impressao) continue;
            prontas = false;
            if (trabalhou) break;   // one search a call
            trabalhou = true;
            irPara(estagio, f);
            if (!emPreparo.de(t, coluna, impressao)) emPreparo = {t, coluna, impressao, buscaDasSaidas(h, chegadas)};
            while (!emPreparo.busca->avancar(ESTADOS_ENTRE_OLHADAS) && Relogio::now() < prazo) {
            }
            if (emPreparo.busca->concluida()) {
                g = {true, impressao, saidasDaBusca(*emPreparo.busca)};
                emPreparo = {};
                prontas = true;   // and on to see whether it was the last
            }
        }
    restaurarPartida(jogo);
    return prontas;
}

Veredito verificarTela(int estagio, int fase, Prova prova) {
    const EstadoDaPartida jogo = capturarPartida();
    reiniciarPartida();   // the heroes as a game starts them, the patrols' counters as built
    Veredito v;
    v.estagio = estagio;
    v.fase = fase;
    const int coluna = colunaDaTela(estagio, fase);
    const bool ultima = coluna == COLUNAS_DE_TELAS - 1;
    const Heroi* herois[2] = {&player1, &player2};

    if (prova == Prova::COMPLETA) {
        v.provouHerois = true;
        for (int t = 0; t < 2; ++t) {
            const Heroi& h = *herois[t];
            const std::vector<EstadoDoHeroi> chegadas = chegadasNaTela(h, estagio, fase);
            irPara(estagio, fase);
            v.herois[t] = provarTravessia(h, chegadas, ultima);
            guardadas[t][coluna] = {true, impressaoDaTela(estagio, fase, chegadas), v.herois[t].saidas};
            v.trilhas[t] = trilhaDe(v.herois[t], h);
            falhasDoHeroi(h, v.herois[t], ultima, v.falhas);
        }
    }

    irPara(estagio, fase);
    std::vector<int> todasAsFases(128);
    for (int f = 0; f < 128; ++f) todasAsFases[size_t(f)] = f;
    Inimigos* const zumbis[5] = {&boneco1, &boneco2, &boneco3, &boneco4, &boneco5};
    for (int k = 0; k < 5; ++k) {
        const Inimigos& z = *zumbis[k];
        if (z.GetMorto()) continue;
        // Slot 0 is absent until the boss screen, so its counter is still the one
        // it was built with: the ghost starts in that one phase.
        PatrulhaDaTela p{k, ultima && k == 0, z.GetX(), {}};
        p.prova = p.chefe ? provarPatrulha(comoChefe(z), {z.GetI()}, QUADROS_DO_CHEFE)
                          : provarPatrulha(z, todasAsFases, QUADROS_DA_PATRULHA);
        falhaDaPatrulha(p, z, v.falhas);
        v.patrulhas.push_back(p);
    }
    restaurarPartida(jogo);
    return v;
}
