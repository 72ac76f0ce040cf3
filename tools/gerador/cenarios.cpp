// The twelve screens of the game, the spare screen and the panorama: for each
// one its description under content/cenarios/ gives the background picture and
// the collision map, and the zombies of all screens go into the placement file.
#include <cstdio>

#include "cenarios_descricao.h"
#include "cenarios_mapa.h"
#include "cenarios_pintura.h"
#include "cenarios_verificacao.h"
#include "gerador.h"
#include "manifesto.h"

namespace {

// Where the zombie of a slot stands on its screen: the top y that the placement
// file holds (the game adds 14 to it), with its box bottom just above the ground.
// The ghost floats over pits, so it stands on the level of the arena floor where
// the heroes come in rather than on the ground under its first step.
int yDaPlacement(const Cenario& c, int k) {
    if (k == 0 && c.temChefe) return c.topo[0] - 1 - ALTURA_CHEFE - 14;
    return c.topo[size_t(c.zumbiX[size_t(k)])] - 1 - ALTURA_ZUMBI - 14;
}

// The picture and the map of slot [estagio][fase] of the manifest.
void gravarTela(const Pastas& p, const Cenario& c, const Mapa& m, int estagio, int fase, int coluna) {
    Imagem img = pintarCenario(c, m, coluna);
    if (img.temMascara()) falhaGerador(c.fonte, "the picture has a pixel of the mask colour");
    gravarImagem(img, p, FIGURAS_DAS_TELAS[estagio][fase]);
    gravarTexto(m.texto(), p, NOMES_MAPAS[estagio][fase]);
}

}  // namespace

void gerarCenarios(const Pastas& p) {
    std::vector<Cenario> telas;
    std::vector<Mapa> mapas;
    for (int j = 0; j < 12; ++j) {
        std::string nome = "tela" + std::to_string(j / 6 + 1) + std::to_string(j % 6 + 1) + ".txt";
        telas.push_back(lerCenario(p.fonte("cenarios/" + nome)));
        mapas.emplace_back(telas.back());
    }
    verificarCenarios(telas, mapas);

    std::string placement;
    for (int j = 0; j < 12; ++j) {
        gravarTela(p, telas[size_t(j)], mapas[size_t(j)], j / 6, j % 6, j);
        for (int k = 0; k < 5; ++k) {
            const Cenario& c = telas[size_t(j)];
            char linha[64];
            if (c.zumbiPresente[size_t(k)])
                std::snprintf(linha, sizeof linha, "%d %d 1\n", c.zumbiX[size_t(k)], yDaPlacement(c, k));
            else
                std::snprintf(linha, sizeof linha, "0 0 0\n");
            placement += linha;
        }
    }
    gravarTexto(placement, p, POSICIONAMENTO);

    // Loaded by the game and never reached: a spare field and a dark panorama.
    Cenario reserva = lerCenario(p.fonte("cenarios/tela17.txt"));
    Mapa mapaReserva(reserva);
    verificarReserva(reserva, mapaReserva);
    gravarTela(p, reserva, mapaReserva, 0, 6, -1);
    Imagem panorama = pintarPanorama();
    if (panorama.temMascara()) falhaGerador(p.arquivo(FIGURA_DO_PANORAMA), "the picture has a pixel of the mask colour");
    gravarImagem(panorama, p, FIGURA_DO_PANORAMA);
}
