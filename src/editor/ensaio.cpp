#include "ensaio.h"

#include <allegro.h>


#include "Controle.h"
#include "Menu.h"
#include "fases.h"
#include "manifesto.h"
#include "mundo.h"
#include "partida.h"
#include "plataforma.h"
#include "telaPintada.h"

// The map's cells and the screen's records of the placement file, checked as the
// game's readers check the files.
std::string carregarTelaNoJogo(const cenarios::Cenario& c, const cenarios::Mapa& m, int coluna) {
    return Controle.carregarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO, m.celulasPorLinha(),
                                 cenarios::zumbisDaTela(c));
}

namespace {

// Whether the heroes have left the screen: the condition of the game's own
// screen change, looked at before the next frame makes it.
bool saiu() {
    const bool v1 = !player1.GetMorto();
    return v1 && player1.GetX() > X_DA_SAIDA;
}

}  // namespace

ResultadoDoEnsaio ensaiarTela(BITMAP* saida, BITMAP* figura, int coluna, int heroi, QuadroDoJogo quadro) {
    const EstadoDaPartida antes = capturarPartida();
    const int estagio = coluna / TELAS_POR_ESTAGIO, fase = coluna % TELAS_POR_ESTAGIO;
    BITMAP*& fundo = Controle.background[estagio][fase];
    BITMAP* const fundoDoJogo = fundo;
    fundo = figura;
    const int modo = tela.GetFlagJogadores(), escolha = tela.GetPlayer1();

    reiniciarPartida();
    tela.definirEscolha(MODO_UM_JOGADOR, heroi == 0 ? 1 : 2);
    prepararHerois();
    Controle.SetNumeroEstagio(estagio);
    Controle.SetFaseEstagio(fase);
    inicializarInimigos();
    if (telaDoChefe()) prepararChefe();
    startHeroi(&player1);
    clear_keybuf();
    ResultadoDoEnsaio r;
    const long inicio = relogioMs();
    Controle.SetTempo(inicio);
    for (;;) {
        recolherEventos();
        const Comando comando = lerDispositivos(false);
        if (comando.sair || fimPedido()) break;
        const Desfecho d = quadro(saida, comando, DesenhoDoQuadro::Completo);
        if (d == Desfecho::Perdida) {
            r.fim = ResultadoDoEnsaio::PERDEU;
            break;
        }
        if (coluna < COLUNAS_DE_TELAS - 1 && saiu()) {
            r.fim = ResultadoDoEnsaio::ATRAVESSOU;
            break;
        }
    }
    r.ms = relogioMs() - inicio;
    fundo = fundoDoJogo;
    restaurarPartida(antes);
    tela.definirEscolha(modo, escolha);
    return r;
}
