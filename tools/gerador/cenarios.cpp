// The twelve screens of the game, the spare screen and the panorama: for each
// one its description under content/cenarios/ gives the background picture and
// the collision map, and the zombies of all screens go into the placement file.
// The scenery library (src/cenarios) reads, checks and paints them; a fault it
// finds stops the generator with the file and, where there is one, the line.
#include <string>
#include <vector>

#include "descricao.h"
#include "falhaDoCenario.h"
#include "gerador.h"
#include "manifesto.h"
#include "mapaDoCenario.h"
#include "pintura.h"
#include "telaPintada.h"
#include "verificacaoDoCenario.h"

using namespace cenarios;

namespace {

// The picture and the map of slot [estagio][fase] of the manifest.
void gravarTela(const Pastas& p, const Cenario& c, const Mapa& m, int estagio, int fase, int coluna) {
    const TelaPintada t = pintarTela(c, m, coluna);
    gravarImagem(t.figura, p, FIGURAS_DAS_TELAS[estagio][fase]);
    gravarTexto(t.mapa, p, NOMES_MAPAS[estagio][fase]);
}

void gerar(const Pastas& p) {
    std::vector<Cenario> telas;
    std::vector<Mapa> mapas;
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        telas.push_back(lerCenario(p.fonte("cenarios/" + nomeDaDescricao(j))));
        mapas.emplace_back(telas.back());
    }
    verificarCenarios(telas, mapas);
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) gravarTela(p, telas[size_t(j)], mapas[size_t(j)], j / 6, j % 6, j);
    gravarTexto(textoDoPosicionamento(telas), p, POSICIONAMENTO);

    // Loaded by the game and never reached: a spare field and a dark panorama.
    Cenario reserva = lerCenario(p.fonte("cenarios/" + nomeDaDescricao(COLUNA_DA_RESERVA)));
    Mapa mapaReserva(reserva);
    verificarReserva(reserva, mapaReserva);
    gravarTela(p, reserva, mapaReserva, 0, 6, COLUNA_DA_RESERVA);
    Imagem panorama = pintarPanorama();
    if (panorama.temMascara()) falhaGerador(p.arquivo(FIGURA_DO_PANORAMA), "the picture has a pixel of the mask colour");
    gravarImagem(panorama, p, FIGURA_DO_PANORAMA);
}

}  // namespace

void gerarCenarios(const Pastas& p) {
    try {
        gerar(p);
    } catch (const Falha& f) {
        falhaGerador(f.arquivo(), f.linha() > 0 ? "line " + std::to_string(f.linha()) + ": " + f.falha() : f.falha());
    }
}
