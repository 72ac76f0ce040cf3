// The result of a game where the player looks: written into the free sky of the
// game-over picture and of the ending's last page while they are shown. The
// run's time, the best time of its mode and hero ("NEW BEST TIME" when this game
// set it, or why it could not), and with --timer or a ghost the splits, screen
// by screen, against the ghost raced or the best run. The terminal line says the
// same.
#pragma once
#include <string>
#include <vector>

#include "tempos.h"

struct BITMAP;

struct ResumoDaPartida {
    bool pronto = false;      // a game ended and said its outcome
    bool reprise = false;     // a replay's: its time only
    long quadros = 0;
    RecordeMostrado recorde;  // the best time beside it, and whether this game set it
    std::vector<std::string> semRecorde;   // why a won game keeps no best time, a line each (none when it could)
    bool comParciais = false;
    Parciais parciais{};      // this game's
    Parciais contra{};        // the ghost's or the best run's (all 0: none)
    bool contraFantasma = false;
};
extern ResumoDaPartida resumoDaPartida;

// One line of the result: its words and its colour.
struct LinhaDoResumo {
    std::string texto;
    enum Tom { CLARO, OURO, FRENTE, ATRAS, APAGADO } tom = CLARO;
    bool operator==(const LinhaDoResumo& o) const { return texto == o.texto && tom == o.tom; }
};
// The time's plate, and the splits' (empty without them).
std::vector<LinhaDoResumo> linhasDoTempo(const ResumoDaPartida& r);
std::vector<LinhaDoResumo> linhasDasParciais(const ResumoDaPartida& r);

// Where the plates go: the time's top-left corner, the splits'.
struct LugarDoResumo {
    int xTempo, yTempo, xParciais, yParciais;
};
constexpr LugarDoResumo NO_FIM_DE_JOGO{24, 150, 560, 150};   // beside the ghost, under the title
constexpr LugarDoResumo NA_ULTIMA_PAGINA{24, 24, 560, 24};   // in the night sky over the heroes
// Each line is the built-in font, solid, outlined; its words start 6 pixels
// right of the plate's edge and 6 below it, a line every ENTRE_LINHAS.
constexpr int MARGEM_DO_RESUMO = 6, ENTRE_AS_LINHAS = 11;

// The result's plates onto `destino` (nothing before a game has ended).
void desenharResumo(BITMAP* destino, const ResumoDaPartida& r, const LugarDoResumo& lugar);
