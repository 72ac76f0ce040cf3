/*
 * Explores the states a hero can reach on the current screen and works out from them the exits,
 * the stuck places and a route to show. A search ends its paths at the boulder and, except on the
 * last screen, at the exit; provarTravessia then labels each state and measures distances back
 * from those ends. The exit states, moved to the next screen's entry x, can be fed in as that
 * screen's arrivals. Contact tests use the shared Controle and the current enemies, so the screen
 * must be set up first and stay selected while a search advances.
 */
#include "travessia.h"

#include <algorithm>

#include "Heroi.h"
#include "manifesto.h"
#include "partida.h"

namespace {

// The game's own contact test of the hero's box in state e against an object.
bool toca(const Heroi& h, const EstadoDoHeroi& e, Inimigos& objeto) {
    if (objeto.GetMorto()) return false;
    const bool poder = Controle.GetPoder(h.GetTipo());
    // Power is switched off for the test and put back afterwards, so the answer does not depend on
    // the game's current power and the shared state is left as found.
    Controle.SetPoder(h.GetTipo(), false);
    const bool r = Controle.colisao_dinamica(nullptr, h.GetTipo(), h.GetWidth(), h.GetHeight(), e.x, e.y, true, 4,
                                             &objeto, 999, 0, 0, CAIXA_PODER.largura, CAIXA_PODER.altura);
    Controle.SetPoder(h.GetTipo(), poder);
    return r;
}

bool saida(const EstadoDoHeroi& e) { return e.x > X_DA_SAIDA; }

std::vector<EstadoDoHeroi> inicios(const std::vector<EstadoDoHeroi>& chegadas) {
    // The comeback place goes first; provarTravessia counts on this when it starts at index 1 to
    // check only the real arrivals.
    std::vector<EstadoDoHeroi> r{VOLTA_DO_HEROI};
    r.insert(r.end(), chegadas.begin(), chegadas.end());
    return r;
}

// A way out is a final state of every search that looks for them.
std::vector<EstadoDoHeroi> chegadasNaProxima(const Exploracao& busca) {
    std::vector<EstadoDoHeroi> r;
    for (const int i : busca.estadosFinais())
        if (const EstadoDoHeroi e = busca.estado(size_t(i)); saida(e)) {
            EstadoDoHeroi chegada = e;
            // Only x changes, so the rest of the state carries over. Exits that differ only in x
            // become equal entries, and both are kept.
            chegada.x = X_DA_CHEGADA;
            r.push_back(chegada);
        }
    return r;
}

}  // namespace

Exploracao buscaDasSaidas(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas) {
    // The hero is captured by copy because the returned search keeps using this test after the
    // call has ended.
    return Exploracao(Exploracao::SoAlcance{}, h, inicios(chegadas),
                      [h](const EstadoDoHeroi& e) { return saida(e) || toca(h, e, pedraDoBuraco); });
}

std::vector<EstadoDoHeroi> saidasDaBusca(const Exploracao& busca) { return chegadasNaProxima(busca); }

std::vector<EstadoDoHeroi> saidasDaTela(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas) {
    Exploracao busca = buscaDasSaidas(h, chegadas);
    busca.avancar(~size_t(0));
    return chegadasNaProxima(busca);
}

ProvaDaTravessia provarTravessia(const Heroi& h, const std::vector<EstadoDoHeroi>& chegadas, bool ultimaTela) {
    ProvaDaTravessia r;
    r.esferaPresente = !kessarin.GetMorto();
    const std::vector<EstadoDoHeroi> comeco = inicios(chegadas);
    const Exploracao busca(h, comeco, [&](const EstadoDoHeroi& e) {
        return (saida(e) && !ultimaTela) || toca(h, e, pedraDoBuraco);
    });
    const size_t n = r.estados = busca.tamanho();
    r.completa = busca.completa();
    if (!r.completa) return r;

    // What each state is: a way out, a death (the other final states), at the sphere.
    std::vector<char> ehSaida(n), ehMorte(n), naEsfera(n);
    bool longeAchado = false;
    for (size_t i = 0; i < n; ++i) {
        const EstadoDoHeroi e = busca.estado(i);
        ehSaida[i] = busca.final(i) && saida(e) && !ultimaTela;
        // A state can be past the exit and touch the boulder at once; it is then marked as both,
        // and the death keeps it out of the sphere and furthest-place checks.
        ehMorte[i] = busca.final(i) && (!ehSaida[i] || toca(h, e, pedraDoBuraco));
        const bool morte = ehMorte[i] != 0;
        naEsfera[i] = !morte && toca(h, e, kessarin);
        r.esferaTocada = r.esferaTocada || naEsfera[i];
        const EstadoDoHeroi& l = r.maisLonge;
        // Equal x is settled by the larger y, the lower place on the screen: (300, 140) replaces
        // (300, 100).
        if (!morte && (!longeAchado || e.x > l.x || (e.x == l.x && e.y > l.y))) r.maisLonge = e, longeAchado = true;
    }

    const int volta = busca.indiceDe(VOLTA_DO_HEROI);
    const std::vector<int> ateEsfera = busca.caminho(volta, naEsfera);
    std::vector<int> rota = ateEsfera.empty() ? std::vector<int>{volta} : ateEsfera;
    // The path includes its starting state, so 31 states mean the sphere is touched at frame 30,
    // and a single state means frame 0.
    r.quadroDaEsfera = ateEsfera.empty() ? -1 : int(ateEsfera.size()) - 1;
    if (!ultimaTela) {
        // The ways out, then the boulder from where there is none: a state that
        // reaches neither is stuck.
        const std::vector<int> ateSaida = busca.distancias(ehSaida);
        std::vector<char> saem(n);
        for (size_t i = 0; i < n; ++i) saem[i] = ateSaida[i] != Exploracao::NENHUM;
        const std::vector<int> ateMorte = busca.distancias(ehMorte, saem);
        for (size_t k = 1; k < comeco.size(); ++k)
            if (ateSaida[size_t(busca.indiceDe(comeco[k]))] == Exploracao::NENHUM) {
                r.todasAsChegadasSaem = false;
                r.chegadasPresas.push_back(comeco[k]);
            }
        Regiao& a = r.areaPresa;
        int direita = 0, baixo = 0;
        for (size_t i = 0; i < n; ++i) {
            if (saem[i] || ateMorte[i] != Exploracao::NENHUM) continue;
            const EstadoDoHeroi e = busca.estado(i);
            // The first stuck state seeds the bounds; starting from zero would stretch the area to
            // the screen's corner.
            if (r.presos++ == 0) {
                r.preso = e;
                a.x = e.x, a.y = e.y, direita = e.x, baixo = e.y;
            }
            a.x = std::min(a.x, e.x), a.y = std::min(a.y, e.y);
            direita = std::max(direita, e.x), baixo = std::max(baixo, e.y);
        }
        // The bounds so far cover only top left corners, so the hero's size is added: x from 100
        // to 160 with width 30 gives largura 90.
        if (r.presos) a.largura = direita - a.x + h.GetWidth(), a.altura = baixo - a.y + h.GetHeight();
        r.saidas = chegadasNaProxima(busca);
        r.quadrosAteSaida = ateSaida[size_t(volta)];

        // On from the sphere (or from the comeback place) to the exit, else to the
        // furthest place reached.
        std::vector<int> adiante = busca.caminhoPor(rota.back(), ateSaida);
        if (adiante.empty()) {
            std::vector<char> longe(n);
            longe[size_t(busca.indiceDe(r.maisLonge))] = 1;
            adiante = busca.caminho(rota.back(), longe);
        }
        // The continuation begins with the state the route already ends on, so its first entry is
        // skipped to keep one state a frame.
        if (!adiante.empty()) rota.insert(rota.end(), adiante.begin() + 1, adiante.end());
    }
    for (int i : rota) r.rota.push_back(busca.estado(size_t(i)));
    return r;
}
