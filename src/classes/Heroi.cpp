#include "Heroi.h"

#include <climits>

#include "Controle.h"
#include "manifesto.h"

Heroi::Heroi(ControleSistema* Control, int t, int X, int Y, int w, int h, int p, bool f)
    : Character(t, X, Y, w, h, p, f) {
    flagMoveOnXDireita = false;
    flagMoveOnXEsquerda = false;
    flagMoveOnY = true;   // a new hero enters the screen falling
    InicioGolpe = false;
    Controle = Control;
    xGolpeatual = 0;
    yGolpeatual = 0;
    iMoveOnY = 40;        // with yInicial 0: the first drop starts just above the top edge
    vidas = 6;
    morto = true;
}

// 200 - floor((n - 21)^2 / 2), worked out in 64 bits so that a long fall cannot
// overflow (a fall always ends at the bottom of the map long before that matters).
long long Heroi::parabola(int n) {
    const long long d = static_cast<long long>(n) - 21;
    return 200 - d * d / 2;
}

static int limitarInt(long long v) {
    return v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : int(v);
}

// One frame of walking: a step up to `passo` pixels in the facing direction, stopped
// by walls; walking off a ledge starts a fall from the apex of the jump arc; the walk
// cycle shows slots 1, 2 and 13 for three frames each and the standing slot 0 for four.
void Heroi::MoveOnX(int, BITMAP* tempBitmap, BITMAP*, BITMAP*) {
    SetX(Controle->posObstaculoLateral(GetWidth(), GetHeight(), GetX(), GetY(), faceRight, GetPasso()));

    if (Controle->posicaoQueda(GetWidth(), GetHeight(), GetX(), GetY()) > GetY()) {
        flagMoveOnY = true;
        flagMoveOnXEsquerda = false;
        iMoveOnY = 21;
        yInicial = GetY() + 200;
        colisaoChao = false;
    }

    int slot = -1;
    if (iMoveOnX <= 2) slot = SLOT_ANDANDO_1;
    else if (iMoveOnX <= 5) slot = SLOT_ANDANDO_2;
    else if (iMoveOnX <= 8) slot = SLOT_ANDANDO_3;
    else if (iMoveOnX <= 12) slot = SLOT_EM_PE;
    if (slot >= 0) Controle->DrawOnBuffer(tempBitmap, Controle->images[GetTipo()][slot], GetX(), GetY(), faceRight);

    if (iMoveOnX == 12) iMoveOnX = -1;
    ++iMoveOnX;
}

// One frame of vertical motion along the fixed arc. Rising ignores the map (a hero
// jumps through platforms); from the apex on, the hero lands on the first support
// found below it, however far it would move this frame.
void Heroi::MoveOnY(BITMAP* tempBitmap, bool, BITMAP*, BITMAP*, BITMAP*) {
    colisaoChao = false;
    if (!flagMoveOnY) {
        flagMoveOnY = true;
        iMoveOnY = 1;
        yInicial = GetY();
    }
    const int n = iMoveOnY;
    const long long altura = yInicial - parabola(n);
    if (n > 20) {
        const int yQueda = Controle->posicaoQueda(GetWidth(), GetHeight(), GetX(), GetY());
        if (altura > yQueda) {
            colisaoChao = true;
            SetY(yQueda);
            flagMoveOnY = false;
        } else {
            SetY(limitarInt(altura));
        }
    } else {
        SetY(limitarInt(altura));
    }
    iMoveOnY = n < INT_MAX ? n + 1 : n;
    Controle->DrawOnBuffer(tempBitmap, Controle->images[GetTipo()][SLOT_NO_AR], GetX(), GetY(), faceRight);
}

// One frame of the five-frame attack: slots 8, 9, 10, 10, 10; the fifth launches the
// projectile in the direction the hero faced when the attack began.
void Heroi::Golpe(BITMAP* tempBitmap, BITMAP*, BITMAP*) {
    static const int quadros[5] = {SLOT_GOLPE_1, SLOT_GOLPE_2, SLOT_GOLPE_3, SLOT_GOLPE_3, SLOT_GOLPE_3};
    if (!InicioGolpe) {
        iGolpe = -1;
        InicioGolpe = true;
        faceRightPoder = GetFaceRight();
    }
    ++iGolpe;
    if (iGolpe >= 0 && iGolpe <= 3) {
        Controle->DrawOnBuffer(tempBitmap, Controle->images[GetTipo()][quadros[iGolpe]], GetX(), GetY(), faceRight);
    } else if (iGolpe == 4) {
        xGolpeatual = faceRightPoder ? GetX() + 60 : GetX() - 56;
        yGolpeatual = GetY() + 3;
        Controle->DrawOnBuffer(tempBitmap, Controle->images[GetTipo()][quadros[4]], GetX(), GetY(), faceRight);
        MoverPoder(tempBitmap);
        InicioGolpe = false;
        iGolpe = 0;
    }
}

// One step of the projectile's flight: 10 pixels a frame in a straight line; a wall
// that leaves it 2 pixels or less of progress ends it.
void Heroi::MoverPoder(BITMAP* tempBitmap) {
    if (!Controle->GetPoder(GetTipo())) Controle->SetPoder(GetTipo(), true);
    posicaoChoque = Controle->posObstaculoLateral(CAIXA_PODER.largura, CAIXA_PODER.altura, xGolpeatual, yGolpeatual,
                                                  faceRightPoder != 0, 10);
    const bool bateu = (faceRightPoder == 1 && posicaoChoque - xGolpeatual <= 2) ||
                       (faceRightPoder == 0 && xGolpeatual - posicaoChoque <= 2);
    if (bateu) {
        Controle->SetPoder(GetTipo(), false);
        return;
    }
    xGolpeatual = posicaoChoque;
    Controle->DrawOnBuffer(tempBitmap, Controle->images[GetTipo()][SLOT_PODER], xGolpeatual, yGolpeatual,
                           faceRightPoder != 0);
}
