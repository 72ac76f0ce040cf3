// The timer and the splits on the screen during play.
#include "parciais.h"

#include <string>

#include "fantasma.h"
#include "hud.h"
#include "opcoes.h"
#include "partida.h"

namespace {

// The splits compared with (the ghost's or the best run's), and the one on show
// until a frame.
Parciais parciaisDoRecorde{};
bool doFantasma = false;
int telaVista = -1;
long mostrarParcialAte = 0;
std::string parcialMostrada;
int sinalDaParcial = 0;

}  // namespace

void comecarParciais(const Parciais& contra, bool fantasma) {
    parciaisDoRecorde = contra;
    doFantasma = fantasma;
    telaVista = -1;
    mostrarParcialAte = 0;
}

bool mostraParciais() { return opcoesDoJogo.cronometro || fantasmaDaPartida.ativo(); }
const Parciais& parciaisDeComparacao() { return parciaisDoRecorde; }
bool comparaComFantasma() { return doFantasma; }

void desenharParciais(BITMAP* destino) {
    if (!mostraParciais() || !destino) return;
    // At each new screen, for two seconds: the time on the screen just left
    // against the ghost's or the best run's there.
    const int agora = Controle.GetColunaDaTela();
    if (telaVista >= 0 && agora != telaVista) {
        parcialMostrada = textoDaParcial(partida.quadrosPorTela[telaVista], parciaisDoRecorde[size_t(telaVista)], sinalDaParcial);
        mostrarParcialAte = partida.quadrosJogados + long(2 * QUADROS_POR_SEGUNDO + 0.5);
    }
    telaVista = agora;
    const bool comParcial = partida.quadrosJogados < mostrarParcialAte;
    desenharCronometro(destino, tempoDeJogo(partida.quadrosJogados), comParcial ? parcialMostrada : std::string(),
                       sinalDaParcial);
}
