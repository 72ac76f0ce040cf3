// kessarin-verificador: proves, with the game's own movement code, that every
// screen can be crossed and every sphere touched by both heroes, whatever keys
// are pressed, and that every zombie's patrol keeps to flat ground. Run from the
// data folder; prints a table per screen and exits 1 when a screen fails.
//
// The proofs are the game's (src/verificacao/veredito.h, where they are told);
// this is the loop over the twelve screens and their tables.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <allegro.h>

#include "arranque.h"
#include "veredito.h"

namespace {

std::string nomeDaTela(int coluna) {
    return "stage " + std::to_string(coluna / 6 + 1) + " screen " + std::to_string(coluna % 6 + 1);
}

bool mostrarTravessias(const Veredito (&vereditos)[COLUNAS_DE_TELAS]) {
    bool tudoCerto = true;
    std::printf("%-22s %-12s | %-9s %-9s %-8s %-10s %-8s\n", "screen", "hero", "states", "exit(f)", "arrivals",
                "stuck", "sphere");
    for (int coluna = 0; coluna < COLUNAS_DE_TELAS; ++coluna)
        for (int tipo = 0; tipo < 2; ++tipo) {
            const ProvaDaTravessia& r = vereditos[coluna].herois[tipo];
            const bool ultima = coluna == COLUNAS_DE_TELAS - 1;
            const bool saiOk = ultima || r.quadrosAteSaida >= 0;
            const bool chegadasOk = ultima || r.todasAsChegadasSaem;
            const bool esferaOk = !r.esferaPresente || r.esferaTocada;
            const bool ok = saiOk && chegadasOk && r.presos == 0 && esferaOk;
            tudoCerto = tudoCerto && ok;
            char heroi[32], saida[32], presos[48];
            std::snprintf(heroi, sizeof heroi, "%d (%dx%d)", tipo, CAIXA_HEROI[tipo].largura, CAIXA_HEROI[tipo].altura);
            if (ultima) std::snprintf(saida, sizeof saida, "last");
            else if (r.quadrosAteSaida >= 0) std::snprintf(saida, sizeof saida, "%d", r.quadrosAteSaida);
            else std::snprintf(saida, sizeof saida, "NONE");
            if (r.presos) std::snprintf(presos, sizeof presos, "%d at (%d,%d)", r.presos, r.preso.x, r.preso.y);
            else std::snprintf(presos, sizeof presos, "none");
            std::printf("%-22s %-12s | %-9zu %-9s %-8s %-10s %-8s %s\n", tipo ? "" : nomeDaTela(coluna).c_str(), heroi,
                        r.estados, saida, chegadasOk ? "all out" : "SOME STUCK", presos,
                        !r.esferaPresente ? "-" : r.esferaTocada ? "touched" : "UNREACHED", ok ? "" : "  <-- FAILS");
        }
    std::printf("%s\n", tudoCerto ? "every screen can be crossed and every sphere touched by both heroes"
                                  : "SOME SCREENS FAIL");
    return tudoCerto;
}

bool mostrarPatrulhas(const Veredito (&vereditos)[COLUNAS_DE_TELAS]) {
    bool tudoCerto = true;
    std::printf("\n%-22s %-8s | %-8s %-12s %s\n", "screen", "zombie", "start x", "left x goes",
                "every phase, 8000 frames (boss: its own, 2292)");
    for (int coluna = 0; coluna < COLUNAS_DE_TELAS; ++coluna) {
        bool primeira = true;
        const std::string nomeTela = nomeDaTela(coluna);
        for (const PatrulhaDaTela& p : vereditos[coluna].patrulhas) {
            const std::string& falha = p.prova.falha;
            tudoCerto = tudoCerto && falha.empty();
            const std::string nome = p.chefe ? "boss" : std::to_string(p.zumbi);
            const std::string faixa = std::to_string(p.prova.menor) + ".." + std::to_string(p.prova.maior);
            std::printf("%-22s %-8s | %-8d %-12s %s\n", primeira ? nomeTela.c_str() : "", nome.c_str(), p.xInicial,
                        faixa.c_str(),
                        falha.empty() ? "clear" : (falha + "  <-- FAILS (" + nomeTela + ", zombie " + nome + ")").c_str());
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

    static Veredito vereditos[COLUNAS_DE_TELAS];
    for (int coluna = 0; coluna < COLUNAS_DE_TELAS; ++coluna)
        vereditos[coluna] = verificarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO,
                                          soPatrulhas ? Prova::SO_PATRULHAS : Prova::COMPLETA);
    const bool travessiasCertas = soPatrulhas || mostrarTravessias(vereditos);
    const bool patrulhasCertas = mostrarPatrulhas(vereditos);
    return travessiasCertas && patrulhasCertas ? 0 : 1;
}
