// The rules of one frame of play and the end tests that follow them.
#include "quadro.h"

#include "entrada.h"
#include "fases.h"
#include "jogadores.h"
#include "partida.h"

void regrasDoQuadro(const Comando& comando, BITMAP* saida) {
    ++partida.quadrosJogados;
    if (!comando.pausa) flagPause = 1;
    controleMudancaFase(comando.atalho, saida);
    movePlayers(comando);
    ++partida.quadrosPorTela[Controle.GetColunaDaTela()];
}

// The game is lost when every playing hero is dead with no lives left; it is won
// when the boss is beaten, all seven spheres are held and a hero still stands.
Desfecho desfechoDaPartida() {
    const bool semVidas1 = player1.GetMorto() && player1.GetVidas() == 0;
    const bool semVidas2 = player2.GetMorto() && player2.GetVidas() == 0;
    if (doisJogadores() ? semVidas1 && semVidas2 : umJogador() && semVidas1)
        return Desfecho::Perdida;
    if (boneco1.GetMorto() && NumeroEsferasCapturadas == 7 && (!player1.GetMorto() || !player2.GetMorto()))
        return Desfecho::Vencida;
    return Desfecho::Continua;
}
