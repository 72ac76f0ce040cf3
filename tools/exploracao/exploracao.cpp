/*
 * Searches breadth first through the states a hero can reach by running the game's own movement
 * code one frame per key choice. A start or a step's result goes through visitar, which numbers
 * new states and records parents and edges. explorar walks that growing list as its queue, and
 * caminhoAte and alcancam then read the parents and the edges, so they need explorar to have run
 * first.
 */
#include "exploracao.h"

#include "cabecalhos.h"
#include "jogadores.h"
#include "partida.h"

#include <cstring>

// Pressing nothing is tried only in the air.
const Teclas TECLAS_NO_CHAO[5] = {{true, false, false}, {false, true, false}, {false, false, true},
                                  {true, false, true},  {false, true, true}};
const Teclas TECLAS_NO_AR[3] = {{false, false, false}, {true, false, false}, {false, true, false}};

// Distinct states get distinct keys only while x stays in -1024..64511, y and yInicial in
// -4096..61439 and iMoveOnY in 0..255. Standing at x 100, y 500 packs 1124, 4596, 4096, 0, 0.
uint64_t EstadoDoHeroi::chave() const {
    const int yi = noAr ? yInicial : 0, n = noAr ? iMoveOnY : 0;
    return uint64_t(uint16_t(x + 1024)) | uint64_t(uint16_t(y + 4096)) << 16 | uint64_t(uint16_t(yi + 4096)) << 32 |
           uint64_t(uint8_t(n)) << 48 | uint64_t(noAr) << 56;
}

EstadoDoHeroi estadoDe(const Heroi& h) {
    EstadoDoHeroi e{h.GetX(), h.GetY(), h.GetyInicial(), h.GetiMoveOnY(), h.GetFlagMoveOnY() != 0};
    if (!e.noAr) e.yInicial = e.iMoveOnY = 0;   // a standing hero is the same whatever arc brought it there
    return e;
}

// h is scratch: its position and arc are overwritten from e. Controle is shared, so its powers and
// drawing flag are put back before returning.
EstadoDoHeroi passoDoHeroi(Heroi& h, const EstadoDoHeroi& e, Teclas t) {
    const bool poder0 = Controle.GetPoder(0), poder1 = Controle.GetPoder(1);
    Controle.SetPoder(h.GetTipo(), false);
    h.SetMorto(false);
    h.SetInicioGolpe(false);
    h.SetX(e.x);
    h.SetY(e.y);
    h.SetFlagMoveOnY(e.noAr);
    h.SetiMoveOnY(e.iMoveOnY);
    h.SetyInicial(e.yInicial);
    ComandoJogador c;
    c.esquerda = t.esquerda;
    c.direita = t.direita;
    c.pulo = t.pulo;
    const bool desenho = Controle.GetDesenho();
    Controle.SetDesenho(false);   // nothing is drawn while exploring
    controlarHeroi(h, c, true);
    Controle.SetDesenho(desenho);
    Controle.SetPoder(0, poder0);
    Controle.SetPoder(1, poder1);
    return estadoDe(h);
}

Heroi Exploracao::heroiDeTrabalho() const { return heroi; }

// The first parent found stays, which in breadth-first order gives a shortest path. A known state
// still gains an edge; a step that leads back to itself gains none.
int Exploracao::visitar(const EstadoDoHeroi& e, int deOnde, Teclas t) {
    auto [it, novo] = indice.emplace(e.chave(), int(estados.size()));
    if (novo) {
        estados.push_back(e);
        pai.push_back(deOnde);
        teclaDoPai.push_back(t);
        profundidade.push_back(deOnde < 0 ? 0 : profundidade[size_t(deOnde)] + 1);
    }
    if (deOnde >= 0 && it->second != deOnde) arestas.emplace_back(deOnde, it->second);
    return it->second;
}

void Exploracao::explorar(const std::vector<EstadoDoHeroi>& inicios,
                          const std::function<bool(const EstadoDoHeroi&)>& fim,
                          const std::function<bool(const EstadoDoHeroi&)>& parar) {
    Heroi h = heroiDeTrabalho();
    for (const EstadoDoHeroi& e : inicios) {
        const size_t antes = estados.size();
        const int i = visitar(e, -1, {});
        if (parar && estados.size() > antes && parar(e)) encontrado.push_back(i);
    }
    if (!encontrado.empty()) return;
    for (size_t i = 0; i < estados.size(); ++i) {
        // A copy, because visitar may grow estados and move its elements.
        const EstadoDoHeroi e = estados[i];
        // A final state stays in the list but is not expanded.
        if (fim(e)) continue;
        const Teclas* opcoes = e.noAr ? TECLAS_NO_AR : TECLAS_NO_CHAO;
        const int n = e.noAr ? 3 : 5;
        for (int k = 0; k < n; ++k) {
            const size_t antes = estados.size();
            const int j = visitar(passoDoHeroi(h, e, opcoes[k]), int(i), opcoes[k]);
            if (parar && estados.size() > antes && parar(estados[size_t(j)])) {
                encontrado.push_back(j);
                return;
            }
        }
    }
}

std::vector<Teclas> Exploracao::caminhoAte(int i) const {
    std::vector<Teclas> r;
    for (int j = i; pai[size_t(j)] >= 0; j = pai[size_t(j)]) r.push_back(teclaDoPai[size_t(j)]);
    return {r.rbegin(), r.rend()};
}

// marcados holds one flag per state; the result also flags each state with a path to a marked one.
// Edges are grouped by target: with three states and edges 0→2 and 1→2, inicio becomes 0,0,0,2, so
// origem[0..1] lists the sources of state 2.
std::vector<char> Exploracao::alcancam(const std::vector<char>& marcados) const {
    std::vector<int> inicio(estados.size() + 1, 0), origem(arestas.size());
    for (const auto& a : arestas) ++inicio[size_t(a.second) + 1];
    for (size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    std::vector<int> cursor(inicio.begin(), inicio.end() - 1);
    for (const auto& a : arestas) origem[size_t(cursor[size_t(a.second)]++)] = a.first;
    std::vector<char> r = marcados;
    std::vector<int> fila;
    for (size_t i = 0; i < r.size(); ++i)
        if (r[i]) fila.push_back(int(i));
    for (size_t q = 0; q < fila.size(); ++q)
        for (int k = inicio[size_t(fila[q])]; k < inicio[size_t(fila[q]) + 1]; ++k) {
            const int o = origem[size_t(k)];
            // Flagged when queued, so cycles end.
            if (!r[size_t(o)]) r[size_t(o)] = 1, fila.push_back(o);
        }
    return r;
}

int Exploracao::indiceDe(const EstadoDoHeroi& e) const {
    auto it = indice.find(e.chave());
    return it == indice.end() ? -1 : it->second;
}
