// The timer and the splits on the screen during play.
#include "parciais.h"

#include <string>

#include "fantasma.h"
#include "hud.h"
#include "opcoes.h"
#include "partida.h"

namespace {

// The best run's splits, and the one on show until a frame.
Parciais parciaisDoRecorde{};
int telaVista = -1;
long mostrarParcialAte = 0;
std::string parcialMostrada;
int sinalDaParcial = 0;

}  // namespace

void comecarParciais(const Parciais& doRecorde) {
    parciaisDoRecorde = doRecorde;
    telaVista = -1;
    mostrarParcialAte = 0;
}

bool mostraParciais() { return opcoesDoJogo.cronometro || fantasmaDaPartida.ativo(); }

void desenharParciais(BITMAP* destino) {
    if (!mostraParciais() || !destino) return;
    // At each new screen, for two seconds: the time on the screen just left
    // against the best run's there.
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
