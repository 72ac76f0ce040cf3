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
//
// Then every zombie's patrol, again with the game's own step: see provarPatrulha.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cabecalhos.h"
#include "arranque.h"
#include "consultas.h"
#include "exploracao.h"
#include "manifesto.h"
#include "mundo.h"
#include "partida.h"
#include "plataforma.h"

namespace {

bool toca(const Heroi& h, const EstadoDoHeroi& e, Inimigos& objeto) {
    if (objeto.GetMorto()) return false;
    const bool poder = Controle.GetPoder(h.GetTipo());
    Controle.SetPoder(h.GetTipo(), false);
    const bool r = Controle.colisao_dinamica(nullptr, h.GetTipo(), h.GetWidth(), h.GetHeight(), e.x, e.y, true, 4,
                                             &objeto, 999, 0, 0, CAIXA_PODER.largura, CAIXA_PODER.altura);
    Controle.SetPoder(h.GetTipo(), poder);
    return r;
}

struct Resultado {
    size_t estados = 0;
    int quadrosAteSaida = -1;        // from the comeback at (10, 10)
    bool todasAsChegadasSaem = true;
    int presos = 0;                  // states with no way on
    EstadoDoHeroi preso{};
    bool esferaPresente = false, esferaTocada = false;
    std::vector<EstadoDoHeroi> saidas;   // as they arrive on the next screen
};

Resultado buscar(const Heroi& h, std::vector<EstadoDoHeroi> inicios, const EstadoDoHeroi& volta, bool ultimaTela) {
    Resultado r;
    r.esferaPresente = !kessarin.GetMorto();
    auto saida = [&](const EstadoDoHeroi& e) { return e.x > 700 && !ultimaTela; };
    auto morte = [&](const EstadoDoHeroi& e) { return toca(h, e, pedraDoBuraco); };
    inicios.insert(inicios.begin(), volta);
    Exploracao busca(h);
    busca.explorar(inicios, [&](const EstadoDoHeroi& e) { return saida(e) || morte(e); });
    r.estados = busca.estados.size();

    std::vector<char> ehSaida(r.estados), ehSaidaOuMorte(r.estados);
    for (size_t i = 0; i < r.estados; ++i) {
        const EstadoDoHeroi& e = busca.estados[i];
        ehSaida[i] = saida(e);
        ehSaidaOuMorte[i] = ehSaida[i] || morte(e);
        if (!morte(e) && toca(h, e, kessarin)) r.esferaTocada = true;
    }
    if (ultimaTela) return r;
    const std::vector<char> temSaida = busca.alcancam(ehSaida), temCaminho = busca.alcancam(ehSaidaOuMorte);
    for (const EstadoDoHeroi& e : inicios) r.todasAsChegadasSaem = r.todasAsChegadasSaem && temSaida[size_t(busca.indiceDe(e))];
    int maisPerto = -1;
    for (size_t i = 0; i < r.estados; ++i) {
        if (!temCaminho[i] && r.presos++ == 0) r.preso = busca.estados[i];
        if (ehSaida[i]) {
            EstadoDoHeroi chegada = busca.estados[i];
            chegada.x = 3;
            r.saidas.push_back(chegada);
        }
    }
    // The shortest way out from the comeback place.
    Exploracao daVolta(h);
    daVolta.explorar({volta}, [&](const EstadoDoHeroi& e) { return saida(e) || morte(e); }, saida);
    if (!daVolta.encontrado.empty()) maisPerto = daVolta.profundidade[size_t(daVolta.encontrado[0])];
    r.quadrosAteSaida = maisPerto;
    return r;
}

// The patrol looks at neither the map nor the edges and ends each cycle of 128
// frames two steps left of where it began; its counter is carried from screen to
// screen, so a zombie may come onto its screen in any phase of the cycle. Every
// phase is played with the game's own step for the first three minutes on the
// screen: every place the zombie passes must be on the screen and clear of solid
// cells, with ground under its whole width. The ghost floats and needs no ground;
// its long swing (567 pixels right, 579 back) cannot stay on an 800-pixel screen
// for three minutes, so it is held to six of its cycles, as the generator is.
constexpr int QUADROS_DA_PROVA = 8000;   // three minutes at 45 ms a frame, and a little more
constexpr int QUADROS_DO_CHEFE = 382 * 6;

struct Patrulha {
    int menor = 0, maior = 0;   // the x it sweeps
    std::string falha;          // empty when clear
};

// Why a zombie's box at x is no place for it, or empty.
std::string lugarRuim(const Inimigos& z, int x, bool flutua) {
    const int y = z.GetY(), w = z.GetWidth(), h = z.GetHeight();
    if (x < 0 || x + w > 799) return "leaves the screen";
    for (int cy = y; cy <= y + h; ++cy)
        for (int cx = x; cx <= x + w; ++cx)
            if (Controle.check_pixel(cx, cy) != 1)
                return "walks into " + std::string(Controle.check_pixel(cx, cy) == PAREDE ? "a wall" : "a platform") +
                       " at (" + std::to_string(cx) + ", " + std::to_string(cy) + ")";
    if (!flutua)
        for (int cx = x; cx <= x + w; ++cx)
            if (!celulaApoia(Controle.check_pixel(cx, y + h + 1)))
                return "walks on air at x " + std::to_string(cx);
    return "";
}

Patrulha provarPatrulha(const Inimigos& zumbi, const std::vector<int>& fases, int quadros) {
    const int passo = std::max(1, zumbi.GetPasso()), x0 = zumbi.GetX();
    // Steps from the start, offset so that the index is never negative.
    const int alcance = quadros + 1;
    std::vector<int> primeiroQuadro(size_t(2 * alcance + 1), -1);
    int kMenor = 0, kMaior = 0;
    primeiroQuadro[size_t(alcance)] = 0;
    for (int fase : fases) {
        Inimigos z(zumbi.GetTipo(), x0, zumbi.GetY(), zumbi.GetWidth(), zumbi.GetHeight(), passo, false, fase, 2, 0, 0);
        for (int q = 1; q <= quadros; ++q) {
            z.MoveOnX();
            const int k = (z.GetX() - x0) / passo;
            int& primeiro = primeiroQuadro[size_t(k + alcance)];
            if (primeiro < 0 || q < primeiro) primeiro = q;
            kMenor = std::min(kMenor, k);
            kMaior = std::max(kMaior, k);
        }
    }
    Patrulha p;
    p.menor = x0 + kMenor * passo;
    p.maior = x0 + kMaior * passo;
    // The place it reaches first among the bad ones is the one to name.
    int pior = -1;
    for (int k = kMenor; k <= kMaior; ++k) {
        const int q = primeiroQuadro[size_t(k + alcance)];
        if (q < 0 || (pior >= 0 && q >= pior)) continue;
        std::string ruim = lugarRuim(zumbi, x0 + k * passo, zumbi.GetTipo() == 9);
        if (ruim.empty()) continue;
        pior = q;
        p.falha = "at x " + std::to_string(x0 + k * passo) + " after " + std::to_string(q) + " frames it " + ruim;
    }
    return p;
}

// The boss as the last screen's set-up makes it, from the counter boneco1 kept.
Inimigos comoChefe(const Inimigos& b) {
    return Inimigos(9, b.GetX(), b.GetY(), 48, 136, 3, false, b.GetI(), 40, 0, 0);
}

bool provarPatrulhas() {
    std::vector<int> todasAsFases(128);
    for (int f = 0; f < 128; ++f) todasAsFases[size_t(f)] = f;
    Inimigos* zumbis[5] = {&boneco1, &boneco2, &boneco3, &boneco4, &boneco5};
    bool tudoCerto = true;
    std::printf("\n%-22s %-8s | %-8s %-12s %s\n", "screen", "zombie", "start x", "left x goes", "every phase, 8000 frames (boss: its own, 2292)");
    for (int coluna = 0; coluna < 12; ++coluna) {
        Controle.SetNumeroEstagio(coluna / 6);
        Controle.SetFaseEstagio(coluna % 6);
        inicializarInimigos();
        bool primeira = true;
        for (int k = 0; k < 5; ++k) {
            if (zumbis[k]->GetMorto()) continue;
            // Slot 0 is absent until the boss screen, so its counter is still the
            // one it was built with: the ghost starts in that one phase.
            const bool chefe = coluna == 11 && k == 0;
            const Patrulha p = chefe ? provarPatrulha(comoChefe(*zumbis[k]), {zumbis[k]->GetI()}, QUADROS_DO_CHEFE)
                                     : provarPatrulha(*zumbis[k], todasAsFases, QUADROS_DA_PROVA);
            tudoCerto = tudoCerto && p.falha.empty();
            char nomeTela[64], nome[32], faixa[32];
            std::snprintf(nomeTela, sizeof nomeTela, "stage %d screen %d", coluna / 6 + 1, coluna % 6 + 1);
            std::snprintf(nome, sizeof nome, chefe ? "boss" : "%d", k);
            std::snprintf(faixa, sizeof faixa, "%d..%d", p.menor, p.maior);
            std::printf("%-22s %-8s | %-8d %-12s %s\n", primeira ? nomeTela : "", nome, zumbis[k]->GetX(), faixa,
                        p.falha.empty() ? "clear" : (p.falha + "  <-- FAILS (" + nomeTela + ", zombie " + nome + ")").c_str());
            primeira = false;
        }
    }
    std::printf("%s\n", tudoCerto ? "every zombie keeps out of walls and on its ground for three minutes"
                                  : "SOME ZOMBIES FAIL");
    return tudoCerto;
}

void falhar(const std::string& erro) {
    std::fprintf(stderr, "kessarin-verificador: %s\n", erro.c_str());
    std::exit(2);
}

}  // namespace

// kessarin-verificador [--patrols]: both proofs, or only the zombies' patrols
// (the heroes' search is the long part).
int main(int argc, char** argv) {
    const bool soPatrulhas = argc == 2 && std::string(argv[1]) == "--patrols";
    if (argc > 2 || (argc == 2 && !soPatrulhas)) {
        std::fprintf(stderr, "usage: kessarin-verificador [--patrols]\n");
        return 2;
    }
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) falhar("cannot start the library");
    const std::string erro = carregarMundo();   // the maps and the zombies' placement
    if (!erro.empty()) falhar(erro);
    if (soPatrulhas) return provarPatrulhas() ? 0 : 1;

    const EstadoDoHeroi volta{10, 10, 210, 21, true};       // the comeback and every stage start
    const EstadoDoHeroi primeiraQueda{3, 3, 0, 40, true};   // a new hero's first drop on the very first screen
    bool tudoCerto = true;
    Heroi* herois[2] = {&player1, &player2};
    Resultado resultados[2][12];
    for (int tipo = 0; tipo < 2; ++tipo) {
        Heroi& h = *herois[tipo];
        std::vector<EstadoDoHeroi> chegadas;
        for (int coluna = 0; coluna < 12; ++coluna) {
            Controle.SetNumeroEstagio(coluna / 6);
            Controle.SetFaseEstagio(coluna % 6);
            inicializarInimigos();
            std::vector<EstadoDoHeroi> inicios = coluna % 6 == 0 ? std::vector<EstadoDoHeroi>{} : chegadas;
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
    const bool patrulhasCertas = provarPatrulhas();
    return tudoCerto && patrulhasCertas ? 0 : 1;
}
