#include "cenarios_verificacao.h"

#include <algorithm>
#include <cstdint>
#include <future>
#include <unordered_map>
#include <unordered_set>

#include "cenarios_tabelas.h"
#include "gerador.h"

namespace {

// Heroes come in here: x 3 after a screen change, (10, 10) at a stage start or
// after a comeback; the screen changes when a hero passes x 700.
constexpr int X_CHEGADA = 3, X_VOLTA = 10, Y_VOLTA = 10, X_SAIDA = 700;
constexpr int LARGURA_ENTRADA = 130;   // kept clear above the ground so arrivals fall onto it
constexpr int INICIO_SAIDA = 640;      // no pit from here to the right edge
constexpr int PATRULHA_ESQ = 130, PATRULHA_DIR = 126;

struct TipoHeroi {
    int w, h;
};
constexpr TipoHeroi HEROIS[2] = {{55, 75}, {50, 55}};

std::string texto(int v) { return std::to_string(v); }
std::string nomeHeroi(const TipoHeroi& t) { return "the hero " + texto(t.w) + "x" + texto(t.h); }

bool sobrepoe(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return !(bx + bw < ax || bx > ax + aw || by > ay + ah || by + bh < ay);
}

bool caixaLivre(const Mapa& m, int x, int y, int w, int h) {
    for (int j = std::max(0, y); j <= std::min(ALTURA_TELA - 1, y + h); ++j)
        for (int i = std::max(0, x); i <= std::min(LARGURA_TELA - 1, x + w); ++i)
            if (m.solida(i, j)) return false;
    return true;
}

// --- the shape of a screen -----------------------------------------------------------

void verificarEntrada(const Cenario& c, const Mapa& m) {
    int e = c.topo[0];
    if (e == SEM_CHAO) falhaGerador(c.fonte, "no ground at the left edge, where heroes come in");
    for (int x = 0; x < LARGURA_ENTRADA; ++x) {
        if (c.topo[size_t(x)] != e)
            falhaGerador(c.fonte, "the ground left of x " + texto(LARGURA_ENTRADA) + " must be flat, where heroes come in (x " + texto(x) + ")");
        if (!caixaLivre(m, x, 0, 0, e - 1))
            falhaGerador(c.fonte, "something solid above the ground left of x " + texto(LARGURA_ENTRADA) + ", where heroes fall in (x " + texto(x) + ")");
    }
}

void verificarSaida(const Cenario& c, const Cenario* proxima) {
    for (const Buraco& b : c.buracos)
        if (b.x1 > INICIO_SAIDA) falhaGerador(c.fonte, "a pit right of x " + texto(INICIO_SAIDA) + ", where heroes leave the screen");
    if (!proxima) return;
    int maisBaixo = *std::max_element(c.topo.begin() + INICIO_SAIDA, c.topo.end());
    if (maisBaixo > proxima->topo[0])
        falhaGerador(c.fonte, "the ground at the exit (row " + texto(maisBaixo) + ") is lower than the ground where " +
                                  proxima->fonte + " lets heroes in (row " + texto(proxima->topo[0]) + ")");
}

void verificarEsfera(const Cenario& c, const Mapa& m, int j) {
    const Caixa& e = ESFERA[j];
    if (e.presente && !caixaLivre(m, e.x, e.y, LADO_ESFERA, LADO_ESFERA))
        falhaGerador(c.fonte, "the sphere at (" + texto(e.x) + ", " + texto(e.y) + ") is inside the ground");
}

void verificarPedraDoBuraco(const Cenario& c, const Mapa& m, int j) {
    const Caixa& p = PEDRA_DO_BURACO[j];
    bool temBuraco = false;
    for (const Buraco& b : c.buracos) {
        if (b.x1 <= p.x || b.x0 > p.x + LARGURA_PEDRA_BURACO) continue;
        if (!p.presente) continue;
        if (b.x0 > p.x || b.x1 <= p.x + LARGURA_PEDRA_BURACO || b.fundo != SEM_CHAO)
            falhaGerador(c.fonte, "the pit at " + texto(b.x0) + ".." + texto(b.x1) + " must hold the whole boulder, open to the bottom");
        temBuraco = true;
    }
    if (!p.presente) return;
    if (!temBuraco) falhaGerador(c.fonte, "no pit under the boulder at x " + texto(p.x));
    if (!caixaLivre(m, p.x, p.y, LARGURA_PEDRA_BURACO, ALTURA_PEDRA_BURACO))
        falhaGerador(c.fonte, "the boulder at (" + texto(p.x) + ", " + texto(p.y) + ") overlaps something solid");
}

void verificarPedras(const Cenario& c, const Mapa& m, int tela) {
    for (int k = 0; k < 4; ++k) {
        int x = X_DAS_PEDRAS[tela][k];
        int pouso = m.queda(LARGURA_PEDRA, ALTURA_PEDRA, x, 0);
        if (pouso + ALTURA_PEDRA + 1 >= ALTURA_TELA)
            falhaGerador(c.fonte, "rock " + texto(k + 1) + " at x " + texto(x) + " falls to the bottom edge: give it ground or a ledge");
    }
}

void verificarZumbis(const Cenario& c, const Mapa& m, int j) {
    for (int k = 0; k < 5; ++k) {
        if (!c.zumbiPresente[size_t(k)] || (k == 0 && c.temChefe)) continue;
        int x = c.zumbiX[size_t(k)], a = x - PATRULHA_ESQ, b = x + PATRULHA_DIR + LARGURA_ZUMBI;
        std::string nome = "zombie " + texto(k) + " at x " + texto(x);
        if (a < 0 || b > LARGURA_TELA - 1) falhaGerador(c.fonte, nome + " patrols " + texto(a) + ".." + texto(b) + ", off the screen");
        int chao = c.topo[size_t(x)];
        for (int i = a; i <= b; ++i)
            if (c.topo[size_t(i)] != chao)
                falhaGerador(c.fonte, nome + " patrols " + texto(a) + ".." + texto(b) + " but the ground is not flat there (x " + texto(i) + ")");
        if (!caixaLivre(m, a, chao - 1 - ALTURA_ZUMBI, b - a, ALTURA_ZUMBI))
            falhaGerador(c.fonte, nome + " would walk through a platform");
        if (x - PATRULHA_ESQ < LARGURA_ENTRADA + 90)  // room to see it and shoot before it comes
            falhaGerador(c.fonte, nome + " comes too near the heroes' way in");
    }
    bool ultima = j == 11;
    if (c.temChefe != ultima) falhaGerador(c.fonte, ultima ? "the last screen needs the boss" : "the boss belongs on the last screen only");
    // Slot 0 turns into the boss: kept out of every earlier screen, its patrol
    // counter is still the one it was built with when the boss appears.
    if (!ultima && c.zumbiPresente[0]) falhaGerador(c.fonte, "zombie slot 0 is kept for the boss");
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
        falhaGerador(c.fonte, "the boss leaves the screen in the first minutes of the fight (x " + texto(menor) + ".." + texto(maior) + ")");
    int chao = c.topo[0];
    if (!caixaLivre(m, menor, chao - 1 - ALTURA_CHEFE, maior + LARGURA_CHEFE - menor, ALTURA_CHEFE))
        falhaGerador(c.fonte, "the boss would pass through the ground or a platform");
}

// --- where a hero can go ---------------------------------------------------------------
// A search over every state a hero can be in, one frame per step, moved with the
// same rules as the game: walking 4 pixels, steering 3 in the air, the fixed jump
// arc, landing on support under either bottom corner, walls stopping the top and
// bottom rows. Zombies and rocks are left out: they can be shot or waited for.

struct Estado {
    int16_t x, y, yInicial;
    uint8_t noAr, n;
};

uint64_t chave(const Estado& e) {
    return uint64_t(uint16_t(e.x)) | uint64_t(uint16_t(e.y + 2048)) << 16 | uint64_t(uint16_t(e.yInicial + 2048)) << 32 |
           uint64_t(e.noAr) << 48 | uint64_t(e.n) << 49;
}

int parabola(int n) { return 200 - ((n - 21) * (n - 21)) / 2; }

// One frame of the hero with the keys esq (left), dir (right) and pulo (jump).
Estado passo(const Mapa& m, const TipoHeroi& t, Estado e, bool esq, bool dir, bool pulo) {
    int x = e.x, y = e.y, n = e.n, yi = e.yInicial;
    bool ar = e.noAr;
    if (pulo || ar) {
        if (dir) x = m.lateral(t.w, t.h, x, y, true, 3);
        else if (esq) x = m.lateral(t.w, t.h, x, y, false, 3);
        if (!ar) {
            ar = true;
            n = 1;
            yi = y;
        }
        int p = parabola(n);
        if (n > 20) {
            int q = m.queda(t.w, t.h, x, y);
            if (yi - p > q) {
                y = q;
                ar = false;
            } else {
                y = yi - p;
            }
        } else {
            y = yi - p;
        }
        ++n;
    } else if (esq || dir) {
        x = m.lateral(t.w, t.h, x, y, !esq, 4);  // both keys held: the walk goes left
        if (m.queda(t.w, t.h, x, y) > y) {
            ar = true;
            n = 21;
            yi = y + 200;
        }
    }
    if (!ar) n = 0, yi = 0;  // a standing hero is the same whatever arc brought it there
    return {int16_t(x), int16_t(y), int16_t(yi), uint8_t(ar), uint8_t(std::min(n, 255))};
}

struct Resultado {
    std::vector<Estado> saidas;  // states past x 700, as they arrive on the next screen
    std::string falha;           // empty when the screen passes
};

Resultado buscar(const Mapa& m, int j, const TipoHeroi& t, const std::vector<Estado>& inicios) {
    std::vector<Estado> estados;
    std::unordered_map<uint64_t, int> indice;
    std::vector<std::pair<int, int>> arestas;  // (from, to)
    std::vector<char> saida, morte;
    const Caixa& pedra = PEDRA_DO_BURACO[j];
    const Caixa& esfera = ESFERA[j];

    auto visitar = [&](const Estado& e) {
        auto [it, novo] = indice.emplace(chave(e), int(estados.size()));
        if (novo) {
            estados.push_back(e);
            saida.push_back(e.x > X_SAIDA);
            morte.push_back(pedra.presente && sobrepoe(e.x, e.y, t.w, t.h, pedra.x, pedra.y, LARGURA_PEDRA_BURACO, ALTURA_PEDRA_BURACO));
        }
        return it->second;
    };
    for (const Estado& e : inicios) visitar(e);
    static const bool teclas[6][3] = {{true, false, false}, {false, true, false}, {false, false, true},
                                      {true, false, true},  {false, true, true},  {false, false, false}};
    for (size_t i = 0; i < estados.size(); ++i) {
        if (saida[i] || morte[i]) continue;
        Estado e = estados[i];
        if (e.n > 200) return {{}, nomeHeroi(t) + " falls without end at x " + texto(e.x)};
        for (int k = 0; k < (e.noAr ? 3 : 5); ++k) {
            Estado s = passo(m, t, e, teclas[k][0], teclas[k][1], teclas[k][2] && !e.noAr);
            int destino = visitar(s);
            if (destino != int(i)) arestas.emplace_back(int(i), destino);
        }
    }
    // Which states can still get to the exit, or at least to the boulder that
    // sends the hero back to the start: walk the moves backwards from those.
    std::vector<int> inicio(estados.size() + 1, 0), antes(arestas.size());
    for (auto& a : arestas) ++inicio[size_t(a.second) + 1];
    for (size_t i = 1; i < inicio.size(); ++i) inicio[i] += inicio[i - 1];
    std::vector<int> cursor(inicio.begin(), inicio.end() - 1);
    for (auto& a : arestas) antes[size_t(cursor[size_t(a.second)]++)] = a.first;
    std::vector<char> bom(estados.size(), 0);
    std::vector<int> fila;
    for (size_t i = 0; i < estados.size(); ++i)
        if (saida[i] || morte[i]) bom[i] = 1, fila.push_back(int(i));
    for (size_t q = 0; q < fila.size(); ++q)
        for (int k = inicio[size_t(fila[q])]; k < inicio[size_t(fila[q]) + 1]; ++k)
            if (!bom[size_t(antes[size_t(k)])]) bom[size_t(antes[size_t(k)])] = 1, fila.push_back(antes[size_t(k)]);

    Resultado r;
    bool tocou = false;
    std::unordered_set<uint64_t> vistas;
    for (size_t i = 0; i < estados.size(); ++i) {
        const Estado& e = estados[i];
        if (morte[i]) continue;
        if (!bom[i])
            return {{}, nomeHeroi(t) + " can get stuck at (" + texto(e.x) + ", " + texto(e.y) + "): no way on to x " + texto(X_SAIDA)};
        if (esfera.presente && sobrepoe(e.x, e.y, t.w, t.h, esfera.x, esfera.y, LADO_ESFERA, LADO_ESFERA)) tocou = true;
        if (saida[i]) {
            Estado chegada = e;
            chegada.x = X_CHEGADA;
            if (vistas.insert(chave(chegada)).second) r.saidas.push_back(chegada);
        }
    }
    if (r.saidas.empty()) r.falha = nomeHeroi(t) + " cannot get past x " + texto(X_SAIDA);
    else if (esfera.presente && !tocou)
        r.falha = nomeHeroi(t) + " cannot touch the sphere at (" + texto(esfera.x) + ", " + texto(esfera.y) + ")";
    return r;
}

}  // namespace

void verificarCenarios(const std::vector<Cenario>& telas, const std::vector<Mapa>& mapas) {
    for (int j = 0; j < 12; ++j) {
        const Cenario& c = telas[size_t(j)];
        const Mapa& m = mapas[size_t(j)];
        int tela = j % 6;
        verificarEntrada(c, m);
        verificarSaida(c, tela < 5 ? &telas[size_t(j) + 1] : nullptr);
        verificarEsfera(c, m, j);
        verificarPedraDoBuraco(c, m, j);
        if (j >= 6) verificarPedras(c, m, tela);
        verificarZumbis(c, m, j);
        if (c.temChefe) verificarChefe(c, m);
    }
    // Each hero goes through the screens in order: the states in which it leaves a
    // screen are the ones it arrives in on the next, and it may always come back
    // from (10, 10) after losing a life. The two heroes are searched side by side;
    // the first fault, in screen order, is the one reported.
    auto percurso = [&](const TipoHeroi& t) {
        const Estado volta{X_VOLTA, Y_VOLTA, Y_VOLTA + 200, 1, 21};
        const Estado primeiraQueda{X_CHEGADA, 0, 0, 1, 40};
        std::vector<Estado> chegadas;
        for (int j = 0; j < 12; ++j) {
            std::vector<Estado> inicios = j % 6 == 0 ? std::vector<Estado>{} : chegadas;
            inicios.push_back(volta);
            if (j == 0) inicios.push_back(primeiraQueda);
            Resultado r = buscar(mapas[size_t(j)], j, t, inicios);
            if (!r.falha.empty()) return std::make_pair(j, r.falha);
            chegadas = std::move(r.saidas);
        }
        return std::make_pair(12, std::string());
    };
    auto menor = std::async(std::launch::async, percurso, HEROIS[1]);
    auto a = percurso(HEROIS[0]), b = menor.get();
    if (b.first < a.first) a = b;
    if (a.first < 12) falhaGerador(telas[size_t(a.first)].fonte, a.second);
}

void verificarReserva(const Cenario& c, const Mapa& m) { verificarEntrada(c, m); }
