// kessarin-verificador: proves, with the game's own movement code, that every
// screen can be crossed and every sphere touched by both heroes, whatever keys
// are pressed. Run from the data folder; prints a table per screen and exits 1
// when a screen fails.
//
// A hero's state is what decides its next frames: position, airborne or not, and
// while airborne the step of its arc and the arc's base line. From the places a
// hero arrives on a screen (x 3 at the height it left the previous screen, or
// (10, 10) at a stage start and after a comeback) every key combination is tried
// frame by frame through the real player control, until no new state appears.
// Zombies and rocks are left out (they can be shot or waited for); the boulder in
// the pit is deadly and ends a path. Then the moves are walked backwards from the
// exit (x past 700) and from the boulder (which sends the hero back to (10, 10)):
// a state from which neither can be reached is a place the hero gets stuck.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <unordered_map>
#include <vector>

#include "cabecalhos.h"

namespace {

struct Estado {
    int x, y, yInicial, iMoveOnY;
    bool noAr;
};

uint64_t chave(const Estado& e) {
    return uint64_t(uint16_t(e.x + 1024)) | uint64_t(uint16_t(e.y + 4096)) << 16 |
           uint64_t(uint16_t(e.yInicial + 4096)) << 32 | uint64_t(uint8_t(e.iMoveOnY)) << 48 |
           uint64_t(e.noAr) << 56;
}

// One frame of player control with the given keys, starting from a state.
Estado passo(Heroi& h, const Estado& e, bool esquerda, bool direita, bool pulo) {
    h.SetMorto(false);
    h.SetInicioGolpe(false);
    h.SetX(e.x);
    h.SetY(e.y);
    h.SetFlagMoveOnY(e.noAr);
    h.SetiMoveOnY(e.iMoveOnY);
    h.SetyInicial(e.yInicial);
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    key[KEY_LEFT] = esquerda;
    key[KEY_RIGHT] = direita;
    key[KEY_UP] = pulo;
    controlarHeroi(h, KEY_K, KEY_UP, KEY_LEFT, KEY_RIGHT, true);
    Estado s{h.GetX(), h.GetY(), h.GetyInicial(), h.GetiMoveOnY(), h.GetFlagMoveOnY() != 0};
    if (!s.noAr) s.yInicial = s.iMoveOnY = 0;   // a standing hero is the same whatever arc brought it there
    return s;
}

bool toca(Heroi& h, const Estado& e, Inimigos& objeto) {
    if (objeto.GetMorto()) return false;
    Controle.SetPoder(h.GetTipo(), false);
    return Controle.colisao_dinamica(nullptr, h.GetTipo(), h.GetWidth(), h.GetHeight(), e.x, e.y, true, 4, &objeto,
                                     999, 0, 0, 58, 32);
}

struct Resultado {
    size_t estados = 0;
    int quadrosAteSaida = -1;        // from the comeback at (10, 10)
    bool todasAsChegadasSaem = true;
    int presos = 0;                  // states with no way on
    Estado preso{};
    bool esferaPresente = false, esferaTocada = false;
    std::vector<Estado> saidas;      // as they arrive on the next screen
};

Resultado buscar(Heroi& h, const std::vector<Estado>& chegadas, const Estado& volta, bool ultimaTela) {
    std::vector<Estado> estados;
    std::vector<int> profundidade;
    std::unordered_map<uint64_t, int> indice;
    std::vector<std::pair<int, int>> arestas;
    std::vector<char> saida, morte;
    Resultado r;
    r.esferaPresente = !kessarin.GetMorto();

    auto visitar = [&](const Estado& e, int prof) {
        auto [it, novo] = indice.emplace(chave(e), int(estados.size()));
        if (novo) {
            estados.push_back(e);
            profundidade.push_back(prof);
            saida.push_back(e.x > 700 && !ultimaTela);
            morte.push_back(toca(h, e, pedraDoBuraco));
            if (toca(h, e, kessarin)) r.esferaTocada = true;
        }
        return it->second;
    };
    const int inicioVolta = visitar(volta, 0);
    std::vector<int> inicios;
    for (const Estado& e : chegadas) inicios.push_back(visitar(e, 0));
    // Standing: walk either way or jump, straight or steering. In the air only
    // steering counts (the jump key does nothing there).
    static const bool teclas[5][3] = {
        {true, false, false}, {false, true, false}, {false, false, true}, {true, false, true}, {false, true, true}};
    std::vector<int> profundidadeDaVolta(1, 0);
    for (size_t i = 0; i < estados.size(); ++i) {
        if (saida[i] || morte[i]) continue;
        const Estado e = estados[i];
        const int opcoes = e.noAr ? 3 : 5;
        for (int k = 0; k < opcoes; ++k) {
            const bool esquerda = e.noAr ? k == 1 : teclas[k][0];
            const bool direita = e.noAr ? k == 2 : teclas[k][1];
            const bool pulo = !e.noAr && teclas[k][2];
            const int destino = visitar(passo(h, e, esquerda, direita, pulo), profundidade[i] + 1);
            if (destino != int(i)) arestas.emplace_back(int(i), destino);
        }
    }
    r.estados = estados.size();

    // Backwards from the exit and the boulder.
    std::vector<int> inicioArestas(estados.size() + 1, 0), origem(arestas.size());
    for (const auto& a : arestas) ++inicioArestas[size_t(a.second) + 1];
    for (size_t i = 1; i < inicioArestas.size(); ++i) inicioArestas[i] += inicioArestas[i - 1];
    std::vector<int> cursor(inicioArestas.begin(), inicioArestas.end() - 1);
    for (const auto& a : arestas) origem[size_t(cursor[size_t(a.second)]++)] = a.first;
    std::vector<char> temSaida(estados.size(), 0), temCaminho(estados.size(), 0);
    auto voltar = [&](std::vector<char>& marca, bool comMorte) {
        std::vector<int> fila;
        for (size_t i = 0; i < estados.size(); ++i)
            if (saida[i] || (comMorte && morte[i])) marca[i] = 1, fila.push_back(int(i));
        for (size_t q = 0; q < fila.size(); ++q)
            for (int k = inicioArestas[size_t(fila[q])]; k < inicioArestas[size_t(fila[q]) + 1]; ++k)
                if (!marca[size_t(origem[size_t(k)])]) marca[size_t(origem[size_t(k)])] = 1, fila.push_back(origem[size_t(k)]);
    };
    voltar(temSaida, false);
    voltar(temCaminho, true);

    if (!ultimaTela) {
        for (int i : inicios) r.todasAsChegadasSaem = r.todasAsChegadasSaem && temSaida[size_t(i)];
        for (size_t i = 0; i < estados.size(); ++i) {
            if (!temCaminho[i]) {
                if (r.presos++ == 0) r.preso = estados[i];
            }
            if (saida[i]) {
                Estado chegada = estados[i];
                chegada.x = 3;
                r.saidas.push_back(chegada);
            }
        }
        // The shortest way out from the comeback place.
        if (temSaida[size_t(inicioVolta)]) {
            std::vector<int> prof(estados.size(), -1);
            std::vector<int> fila{inicioVolta};
            std::vector<std::vector<int>> seguintes(estados.size());
            for (const auto& a : arestas) seguintes[size_t(a.first)].push_back(a.second);
            prof[size_t(inicioVolta)] = 0;
            for (size_t q = 0; q < fila.size() && r.quadrosAteSaida < 0; ++q)
                for (int s : seguintes[size_t(fila[q])]) {
                    if (prof[size_t(s)] >= 0) continue;
                    prof[size_t(s)] = prof[size_t(fila[q])] + 1;
                    if (saida[size_t(s)]) {
                        r.quadrosAteSaida = prof[size_t(s)];
                        break;
                    }
                    fila.push_back(s);
                }
        }
    }
    return r;
}

void falhar(const std::string& erro) {
    std::fprintf(stderr, "kessarin-verificador: %s\n", erro.c_str());
    std::exit(2);
}

}  // namespace

int main() {
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) falhar("cannot start the library");
    std::string erro = Controle.carregarMapas();
    if (!erro.empty()) falhar(erro);

    const Estado volta{10, 10, 210, 21, true};       // startHeroi: the comeback and every stage start
    const Estado primeiraQueda{3, 3, 0, 40, true};   // a new hero's first drop on the very first screen
    bool tudoCerto = true;
    Heroi* herois[2] = {&player1, &player2};
    Resultado resultados[2][12];
    for (int tipo = 0; tipo < 2; ++tipo) {
        Heroi& h = *herois[tipo];
        std::vector<Estado> chegadas;
        for (int coluna = 0; coluna < 12; ++coluna) {
            Controle.SetNumeroEstagio(coluna / 6);
            Controle.SetFaseEstagio(coluna % 6);
            inicializarInimigos();
            std::vector<Estado> inicios = coluna % 6 == 0 ? std::vector<Estado>{} : chegadas;
            if (coluna == 0) inicios.push_back(primeiraQueda);
            resultados[tipo][coluna] = buscar(h, inicios, volta, coluna == 11);
            chegadas = resultados[tipo][coluna].saidas;
        }
    }

    std::printf("%-22s %-12s | %-9s %-9s %-8s %-10s %-8s\n", "screen", "hero", "states", "exit(f)", "arrivals",
                "stuck", "sphere");
    for (int coluna = 0; coluna < 12; ++coluna)
        for (int tipo = 0; tipo < 2; ++tipo) {
            const Resultado& r = resultados[tipo][coluna];
            const bool ultima = coluna == 11;
            const bool saiOk = ultima || r.quadrosAteSaida >= 0;
            const bool chegadasOk = ultima || r.todasAsChegadasSaem;
            const bool esferaOk = !r.esferaPresente || r.esferaTocada;
            const bool ok = saiOk && chegadasOk && r.presos == 0 && esferaOk;
            tudoCerto = tudoCerto && ok;
            char nomeTela[64], heroi[32], saida[32], presos[48];
            std::snprintf(nomeTela, sizeof nomeTela, "stage %d screen %d", coluna / 6 + 1, coluna % 6 + 1);
            std::snprintf(heroi, sizeof heroi, "%d (%dx%d)", tipo, tipo == 0 ? 55 : 50, tipo == 0 ? 75 : 55);
            if (ultima) std::snprintf(saida, sizeof saida, "last");
            else if (r.quadrosAteSaida >= 0) std::snprintf(saida, sizeof saida, "%d", r.quadrosAteSaida);
            else std::snprintf(saida, sizeof saida, "NONE");
            if (r.presos) std::snprintf(presos, sizeof presos, "%d at (%d,%d)", r.presos, r.preso.x, r.preso.y);
            else std::snprintf(presos, sizeof presos, "none");
            std::printf("%-22s %-12s | %-9zu %-9s %-8s %-10s %-8s %s\n", tipo ? "" : nomeTela, heroi,
                        r.estados, saida, chegadasOk ? "all out" : "SOME STUCK", presos,
                        !r.esferaPresente ? "-" : r.esferaTocada ? "touched" : "UNREACHED", ok ? "" : "  <-- FAILS");
        }
    std::printf("%s\n", tudoCerto ? "every screen can be crossed and every sphere touched by both heroes"
                                  : "SOME SCREENS FAIL");
    return tudoCerto ? 0 : 1;
}
