// Player control: the keyboard turned into hero actions, once a frame.
#include "cabecalhos.h"

// Repaints the back buffer, serves the keys of both heroes, moves and draws the
// heroes and their projectiles, then the world objects, then the contacts.
void movePlayers() {
    Controle.EraseOldSprite(buffer);
    if (key[KEY_R]) {
        Controle.SetPoder(0, false);
        Controle.SetPoder(1, false);
    }
    if (key[KEY_F6] && player1.GetVidas() > 0 && player1.GetMorto()) startHeroi(&player1);
    if (key[KEY_F7] && player2.GetVidas() > 0 && player2.GetMorto() && tela.GetFlagJogadores() == 4)
        startHeroi(&player2);
    // Player two's walk cycle resumes where it stopped after standing still.
    if (!player1.GetMorto()) controlarHeroi(player1, KEY_K, KEY_UP, KEY_LEFT, KEY_RIGHT, true);
    if (!player2.GetMorto()) controlarHeroi(player2, KEY_F, KEY_W, KEY_A, KEY_D, false);
    if (Controle.GetNumeroEstagio() == 1) movePedras();   // rocks fall on the second stage only
    moveInimigos();
    aplicarContatos();
}

// One hero for one frame: the attack, then the first movement that applies
// (airborne, walk left, walk right, stand), then its projectile. While an attack
// runs no movement runs, so an airborne hero hangs at its height.
void controlarHeroi(Heroi& h, int teclaGolpe, int teclaPulo, int teclaEsquerda, int teclaDireita,
                    bool zeraPassoParado) {
    if ((key[teclaGolpe] || h.GetInicioGolpe()) && !Controle.GetPoder(h.GetTipo())) {
        h.SetiMoveOnX(0);
        h.Golpe(buffer, screen, background);
    }

    if ((key[teclaPulo] || h.GetFlagMoveOnY()) && !h.GetInicioGolpe()) {
        h.SetiMoveOnX(0);
        if (key[teclaDireita]) {
            h.SetFaceRight(1);
            h.SetX(Controle.posObstaculoLateral(h.GetWidth(), h.GetHeight(), h.GetX(), h.GetY(), h.GetFaceRight(), 3));
        } else if (key[teclaEsquerda]) {
            h.SetFaceRight(0);
            h.SetX(Controle.posObstaculoLateral(h.GetWidth(), h.GetHeight(), h.GetX(), h.GetY(), h.GetFaceRight(), 3));
        }
        h.MoveOnY(buffer, h.faceRight, screen, background, pausar);
    } else if (key[teclaEsquerda] && !h.GetFlagMoveOnY() && !h.GetInicioGolpe()) {
        if (h.GetFaceRight()) h.SetiMoveOnX(0);
        h.SetFaceRight(0);
        h.MoveOnX(1, buffer, screen, background);
    } else if (key[teclaDireita] && !h.GetFlagMoveOnY() && !h.GetInicioGolpe()) {
        if (!h.GetFaceRight()) h.SetiMoveOnX(0);
        h.SetFaceRight(1);
        h.MoveOnX(2, buffer, screen, background);
    } else if (!h.GetInicioGolpe()) {
        if (zeraPassoParado) h.SetiMoveOnX(0);
        Controle.Show(h.GetTipo(), buffer, h.GetX(), h.GetY(), h.faceRight);
    }

    if (Controle.GetPoder(h.GetTipo())) h.MoverPoder(buffer);
}
