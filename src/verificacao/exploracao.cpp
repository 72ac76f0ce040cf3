#include "exploracao.h"

#include "Heroi.h"
#include "jogadores.h"
#include "partida.h"

const Teclas TECLAS_NO_CHAO[5] = {{true, false, false}, {false, true, false}, {false, false, true},
                                  {true, false, true},  {false, true, true}};
const Teclas TECLAS_NO_AR[3] = {{false, false, false}, {true, false, false}, {false, true, false}};

bool EstadoDoHeroi::cabeNaChave() const {
    auto entre = [](int v, int de, int ate) { return v >= de && v < ate; };
    return entre(x, -512, 1536) && entre(y, -1024, 1024) &&
           (!noAr || (entre(yInicial, -1024, 1024) && entre(iMoveOnY, 0, 128)));
}

EstadoDoHeroi estadoDe(const Heroi& h) {
    EstadoDoHeroi e{h.GetX(), h.GetY(), h.GetyInicial(), h.GetiMoveOnY(), h.GetFlagMoveOnY() != 0};
    if (!e.noAr) e.yInicial = e.iMoveOnY = 0;   // a standing hero is the same whatever arc brought it there
    return e;
}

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

// ---- The table of states ----------------------------------------------------------

namespace {
constexpr int BITS_DO_NUMERO = 64 - BITS_DA_CHAVE;   // room for 8 million states, twice the limit
constexpr uint64_t VAZIA = ~uint64_t(0);            // no state's number is all ones
constexpr uint64_t NUMERO = (uint64_t(1) << BITS_DO_NUMERO) - 1;
static_assert(Exploracao::LIMITE_DE_ESTADOS < NUMERO, "a state's number fits beside its key");
}  // namespace

EstadoDoHeroi Exploracao::estadoDaChave(uint64_t k) {
    return {int(k & 0x7FF) - 512, int(k >> 11 & 0x7FF) - 1024, int(k >> 22 & 0x7FF) - 1024, int(k >> 33 & 0x7F),
            (k >> 40 & 1) != 0};
}

// Scattered by everything but x's last three bits, which then pick the place within
// a line of eight words: the successors of a state, and of its neighbours in the
// queue, differ mostly in x, so their look-ups share a cache line.
size_t Exploracao::casaDe(uint64_t chave) const {
    const size_t linha = size_t(((chave >> 3) * 0x9E3779B97F4A7C15ull) >> (64 - bits)) & ~size_t(7);
    return linha | size_t(chave & 7);
}

int Exploracao::indiceDe(const EstadoDoHeroi& e) const {
    if (!e.cabeNaChave()) return -1;
    const uint64_t chave = e.chave();
    for (size_t i = casaDe(chave); casas[i] != VAZIA; i = (i + 1) & (casas.size() - 1))
        if (casas[i] >> BITS_DO_NUMERO == chave) return int(casas[i] & NUMERO);
    return -1;
}

void Exploracao::crescer() {
    ++bits;
    casas.assign(size_t(1) << bits, VAZIA);
    for (size_t n = 0; n < chaves.size(); ++n) {
        size_t i = casaDe(chaves[n]);
        while (casas[i] != VAZIA) i = (i + 1) & (casas.size() - 1);
        casas[i] = chaves[n] << BITS_DO_NUMERO | n;
    }
}

int Exploracao::visitar(const EstadoDoHeroi& e) {
    if (!e.cabeNaChave()) {
        interrompida = true;
        return -1;
    }
    const uint64_t chave = e.chave();
    if (3 * (chaves.size() + 1) > 2 * casas.size()) crescer();   // at most two thirds full
    size_t i = casaDe(chave);
    for (; casas[i] != VAZIA; i = (i + 1) & (casas.size() - 1))
        if (casas[i] >> BITS_DO_NUMERO == chave) return int(casas[i] & NUMERO);
    if (chaves.size() >= LIMITE_DE_ESTADOS) {
        interrompida = true;
        return -1;
    }
    casas[i] = chave << BITS_DO_NUMERO | chaves.size();
    chaves.push_back(chave);
    finais.push_back(fim(e));
    if (finais.back()) indicesFinais.push_back(int(chaves.size() - 1));
    if (comMovimentos) {
        sucessores.emplace_back();
        sucessores.back().fill(-1);
    }
    return int(chaves.size() - 1);
}

// ---- The exploration ---------------------------------------------------------------

namespace {
// As big as the last one from the start: the screens of a stage are much alike,
// and each doubling of the table reads it all again.
size_t tamanhoDaUltima = 0;
}  // namespace

Exploracao::Exploracao(const Heroi& modelo, const std::vector<EstadoDoHeroi>& inicios, const Condicao& condicao)
    : heroi(modelo), fim(condicao), comMovimentos(true) {
    comecar(inicios);
    avancar(~size_t(0));
}

Exploracao::Exploracao(SoAlcance, const Heroi& modelo, const std::vector<EstadoDoHeroi>& inicios, Condicao condicao)
    : heroi(modelo), fim(std::move(condicao)), comMovimentos(false) {
    comecar(inicios);
}

void Exploracao::comecar(const std::vector<EstadoDoHeroi>& inicios) {
    // A search done a slice at a time starts with room for 700,000 states, more
    // than an official screen has for one hero: growing the table reads it all
    // again, and that would be one long slice.
    bits = comMovimentos ? 16 : 20;
    while (2 * (size_t(1) << bits) < 3 * tamanhoDaUltima && bits < BITS_DO_NUMERO) ++bits;
    casas.assign(size_t(1) << bits, VAZIA);
    chaves.reserve(tamanhoDaUltima);
    finais.reserve(tamanhoDaUltima);
    if (comMovimentos) sucessores.reserve(tamanhoDaUltima);
    for (const EstadoDoHeroi& e : inicios) visitar(e);
}

bool Exploracao::avancar(size_t estados) {
    EstadoDoHeroi proximos[5];
    for (size_t n = 0; n < estados && proximo < chaves.size() && !interrompida; ++n, ++proximo) {
        const size_t i = proximo;
        if (finais[i]) continue;
        const EstadoDoHeroi e = estado(i);
        const Teclas* opcoes = e.noAr ? TECLAS_NO_AR : TECLAS_NO_CHAO;
        const int k = e.noAr ? 3 : 5;
        // Every move first, each one's place in the table asked of the memory while
        // the next is played; then they are looked up.
        for (int m = 0; m < k; ++m) {
            proximos[m] = passoDoHeroi(heroi, e, opcoes[m]);
            __builtin_prefetch(&casas[casaDe(proximos[m].chave())]);
        }
        for (int m = 0; m < k; ++m) {
            const int j = visitar(proximos[m]);
            if (comMovimentos) sucessores[i][size_t(m)] = j;
        }
    }
    if (!concluida()) return false;
    tamanhoDaUltima = chaves.size();
    return true;
}

// ---- Ways through it ---------------------------------------------------------------

void Exploracao::fazerAntecessores() const {
    if (!inicioDosAntecessores.empty()) return;
    inicioDosAntecessores.assign(chaves.size() + 1, 0);
    for (const auto& s : sucessores)
        for (int j : s)
            if (j >= 0) ++inicioDosAntecessores[size_t(j) + 1];
    for (size_t i = 1; i < inicioDosAntecessores.size(); ++i) inicioDosAntecessores[i] += inicioDosAntecessores[i - 1];
    antecessores.resize(size_t(inicioDosAntecessores.back()));
    std::vector<int> cursor(inicioDosAntecessores.begin(), inicioDosAntecessores.end() - 1);
    for (size_t i = 0; i < sucessores.size(); ++i)
        for (int j : sucessores[i])
            if (j >= 0) antecessores[size_t(cursor[size_t(j)]++)] = int(i);
}

std::vector<int> Exploracao::distancias(const std::vector<char>& marcados, const std::vector<char>& evitar) const {
    fazerAntecessores();
    std::vector<int> d(chaves.size(), NENHUM), fila;
    for (size_t i = 0; i < d.size(); ++i)
        if (marcados[i]) d[i] = 0, fila.push_back(int(i));
    for (size_t q = 0; q < fila.size(); ++q) {
        const int j = fila[q];
        for (int k = inicioDosAntecessores[size_t(j)]; k < inicioDosAntecessores[size_t(j) + 1]; ++k) {
            const int o = antecessores[size_t(k)];
            if (d[size_t(o)] == NENHUM && (evitar.empty() || !evitar[size_t(o)]))
                d[size_t(o)] = d[size_t(j)] + 1, fila.push_back(o);
        }
    }
    return d;
}

std::vector<int> Exploracao::caminhoPor(int de, const std::vector<int>& d) const {
    std::vector<int> r;
    if (de < 0 || d[size_t(de)] == NENHUM) return r;
    for (int i = de;; ) {
        r.push_back(i);
        if (d[size_t(i)] == 0) return r;
        for (int j : sucessores[size_t(i)])
            if (j >= 0 && d[size_t(j)] == d[size_t(i)] - 1) {
                i = j;
                break;
            }
    }
}

std::vector<int> Exploracao::caminho(int de, const std::vector<char>& marcados) const {
    if (de < 0) return {};
    std::vector<int> pai(chaves.size(), -2), fila{de};
    pai[size_t(de)] = -1;
    for (size_t q = 0; q < fila.size(); ++q) {
        const int a = fila[q];
        if (marcados[size_t(a)]) {
            std::vector<int> r;
            for (int j = a; j >= 0; j = pai[size_t(j)]) r.push_back(j);
            return {r.rbegin(), r.rend()};
        }
        for (int b : sucessores[size_t(a)])
            if (b >= 0 && pai[size_t(b)] == -2) pai[size_t(b)] = a, fila.push_back(b);
    }
    return {};
}
