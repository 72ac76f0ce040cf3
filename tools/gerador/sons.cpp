// The game's sounds: effects from content/sons/efeitos.txt, the two looping pieces
// of the opening and the ending rendered from their scores, the three General MIDI
// tunes, and the patch index that lets the software synthesizer play them.
#include <cstdio>

#include "gerador.h"
#include "manifesto.h"
#include "sons_instrumentos.h"
#include "sons_partitura.h"
#include "sons_sintese.h"

namespace {

constexpr int TAXA = 22050;
constexpr const char* PATCHES_DO_SISTEMA = "/usr/share/midi/freepats";

struct Musica {
    const char* fonte;
    const char* arquivo;
};

// Tunes played by the synthesizer: the menu's, the second stage's, the stage clear.
constexpr Musica MUSICAS[] = {
    {"sons/pellonia.txt", MUSICA_DO_MENU},
    {"sons/dornapel.txt", MUSICA_DA_PARTIDA},
    {"sons/vlq_clear.txt", MUSICA_DO_ESTAGIO_VENCIDO},
};

// Pieces played as looping samples: the opening's and the ending's.
constexpr Musica LACOS[] = {
    {"sons/abertura.txt", AMOSTRA_DA_ABERTURA},
    {"sons/ossmuren.txt", AMOSTRA_DO_ENCERRAMENTO},
};

}  // namespace

void gerarSons(const Pastas& p) {
    for (const Efeito& e : lerEfeitos(p.fonte("sons/efeitos.txt")))
        gravarAmostra(sintetizarEfeito(e, TAXA), p, e.nome);
    for (const Musica& m : LACOS) gravarAmostra(renderizarLaco(lerPartitura(p.fonte(m.fonte)), TAXA), p, m.arquivo);
    for (const Musica& m : MUSICAS) gravarMidi(paraMidi(lerPartitura(p.fonte(m.fonte))), p, m.arquivo);
    if (!gerarIndiceInstrumentos(p, PATCHES_DO_SISTEMA))
        std::fprintf(stderr, "kessarin-gerador: no MIDI patch set in %s (install the freepats package): "
                             "the game will play without music\n", PATCHES_DO_SISTEMA);
}
