// Player control: each player's command turned into hero actions, once a frame.
#include "jogadores.h"

#include <allegro.h>

#include "contatos.h"
#include "fases.h"
#include "mundo.h"
#include "partida.h"

void movePlayers(const Comando& c) {
    Controle.EraseOldSprite(buffer);
    if (c.fimDosPoderes) {
        Controle.SetPoder(0, false);
        Controle.SetPoder(1, false);
    }
    if (c.jogador[0].volta && player1.GetVidas() > 0 && player1.GetMorto()) startHeroi(&player1);
    if (c.jogador[1].volta && player2.GetVidas() > 0 && player2.GetMorto() && doisJogadores())
        startHeroi(&player2);
    // Player two's walk cycle resumes where it stopped after standing still.
    if (!player1.GetMorto()) controlarHeroi(player1, c.jogador[0], true);
    if (!player2.GetMorto()) controlarHeroi(player2, c.jogador[1], false);
    if (Controle.GetNumeroEstagio() == 1) movePedras();   // rocks fall on the second stage only
    moveInimigos();
    aplicarContatos();
}

// One hero for one frame: the attack, then the first movement that applies
// (airborne, walk left, walk right, stand), then its projectile. While an attack
// runs no movement runs, so an airborne hero hangs at its height.
void controlarHeroi(Heroi& h, const ComandoJogador& c, bool zeraPassoParado) {
    if ((c.golpe || h.GetInicioGolpe()) && !Controle.GetPoder(h.GetTipo())) {
        h.SetiMoveOnX(0);
        h.Golpe(buffer, screen, background);
    }

    if ((c.pulo || h.GetFlagMoveOnY()) && !h.GetInicioGolpe()) {
        h.SetiMoveOnX(0);
        if (c.direita) {
            h.SetFaceRight(1);
            h.SetX(Controle.posObstaculoLateral(h.GetWidth(), h.GetHeight(), h.GetX(), h.GetY(), h.GetFaceRight(), 3));
        } else if (c.esquerda) {
            h.SetFaceRight(0);
            h.SetX(Controle.posObstaculoLateral(h.GetWidth(), h.GetHeight(), h.GetX(), h.GetY(), h.GetFaceRight(), 3));
        }
        h.MoveOnY(buffer, h.faceRight, screen, background, pausar);
    } else if (c.esquerda && !h.GetFlagMoveOnY() && !h.GetInicioGolpe()) {
        if (h.GetFaceRight()) h.SetiMoveOnX(0);
        h.SetFaceRight(0);
        h.MoveOnX(1, buffer, screen, background);
    } else if (c.direita && !h.GetFlagMoveOnY() && !h.GetInicioGolpe()) {
        if (!h.GetFaceRight()) h.SetiMoveOnX(0);
        h.SetFaceRight(1);
        h.MoveOnX(2, buffer, screen, background);
    } else if (!h.GetInicioGolpe()) {
        if (zeraPassoParado) h.SetiMoveOnX(0);
        Controle.Show(h.GetTipo(), buffer, h.GetX(), h.GetY(), h.faceRight);
    }

    if (Controle.GetPoder(h.GetTipo())) h.MoverPoder(buffer);
}
