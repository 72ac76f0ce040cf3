// Screen and stage changes: crossing the right side of a screen leads to the next,
// the first stage ends with a fanfare, the last screen gets its boss; F1 jumps to
// the second stage.
#include "fases.h"

#include <allegro.h>

#include "letreiros.h"
#include "manifesto.h"
#include "mundo.h"
#include "partida.h"
#include "plataforma.h"
#include "traducao.h"

static bool vivo(const Heroi& h) { return !h.GetMorto(); }

// Both alive: player one must pass 700, player two may stand on it. A lone player
// two leads only until the boss has been set up.
static bool saiuDaTela() {
    const int x1 = player1.GetX(), x2 = player2.GetX();
    return (vivo(player1) && x1 > X_DA_SAIDA && vivo(player2) && x2 >= X_DA_SAIDA) ||
           (vivo(player1) && x1 > X_DA_SAIDA && !vivo(player2)) ||
           (!vivo(player1) && vivo(player2) && x2 > X_DA_SAIDA && !ChefaoInicializado);
}

static void encerrarPoderes() {
    Controle.SetPoder(player1.GetTipo(), false);
    Controle.SetPoder(player2.GetTipo(), false);
}

static void reiniciarHeroisVivos() {
    if (vivo(player1)) startHeroi(&player1);
    if (vivo(player2)) startHeroi(&player2);
}

// The still moment at the end of the first stage says why the game stands still:
// a band across the last frame, on the window, while the fanfare plays.
static void mostrarFimDoEstagio(BITMAP* saida) {
    if (!buffer || !Controle.GetDesenho()) return;
    const int y = ALTURA_TELA / 2 - 30;
    rectfill(buffer, 0, y, LARGURA_TELA - 1, y + 59, makecol(16, 12, 36));
    hline(buffer, 0, y, LARGURA_TELA - 1, makecol(232, 184, 72));
    hline(buffer, 0, y + 59, LARGURA_TELA - 1, makecol(232, 184, 72));
    // TRANSLATORS: across the screen at three times the size: 30 letters at most
    escreverAmpliado(buffer, _("STAGE 1 CLEAR"), LARGURA_TELA / 2, y + 18, 3, makecol(255, 236, 160), -1,
                     Alinhamento::centro, {16, y + 1, LARGURA_TELA - 16, y + 59});
    Controle.imprimirNaTela(saida, buffer);
}

void controleMudancaFase(bool atalho, BITMAP* saida) {
    if (saiuDaTela()) {
        encerrarPoderes();
        if (Controle.GetNumeroEstagio() == 0 && Controle.GetFaseEstagio() == 5) {
            // The end of the first stage: the fanfare, a still moment, then the
            // in-game tune for the rest of the game.
            Controle.SetNumeroEstagio(Controle.GetNumeroEstagio() + 1);
            tocarMidi(stageCleared, 0);
            mostrarFimDoEstagio(saida);
            descansar(3900);
            tocarMidiEmLaco(midiJogando, 0, -1);
            Controle.SetFaseEstagio(0);
            reiniciarHeroisVivos();
        } else if (Controle.GetFaseEstagio() <= 4) {
            Controle.SetFaseEstagio(Controle.GetFaseEstagio() + 1);
            player1.SetX(X_DA_CHEGADA);
            player2.SetX(X_DA_CHEGADA);
        }
        if (!ChefaoInicializado) inicializarInimigos();
        if (telaDoChefe() && !ChefaoInicializado) prepararChefe();
    }

    if (atalho && Controle.GetNumeroEstagio() == 0) {
        Controle.SetNumeroEstagio(Controle.GetNumeroEstagio() + 1);
        Controle.SetFaseEstagio(0);
        encerrarPoderes();
        NumeroEsferasCapturadas = 3;   // the spheres of the first stage
        partida.atalhoUsado = true;    // a game that skipped a stage sets no record
        inicializarInimigos();
        reiniciarHeroisVivos();
    }
}

// The hero falls in from (10, 10), at the apex of a jump arc, facing right.
void startHeroi(Heroi* heroi) {
    heroi->SetFaceRight(1);
    heroi->SetMorto(false);
    heroi->SetiMoveOnY(21);
    heroi->SetX(10);
    heroi->SetY(10);
    heroi->SetFlagMoveOnY(1);
    heroi->SetyInicial(heroi->GetY() + 200);
    heroi->SetColisaoChao(false);
    Controle.SetPoder(heroi->GetTipo(), false);
}

// The first zombie becomes the ghost: taller, slower, forty bolts of health.
void prepararChefe() {
    boneco1.SetWidth(CAIXA_CHEFE.largura);
    boneco1.SetHeight(CAIXA_CHEFE.altura);
    boneco1.SetHealth(40);
    boneco1.SetTipo(TIPO_CHEFE);
    ChefaoInicializado = true;
    boneco1.SetPasso(3);
}
