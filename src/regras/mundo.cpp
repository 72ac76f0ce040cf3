// The world objects: placing them when a screen is entered, and moving and drawing
// them every frame.
#include "mundo.h"

#include "manifesto.h"
#include "partida.h"

Inimigos* const ZUMBIS[5] = {&boneco1, &boneco2, &boneco3, &boneco4, &boneco5};
static Inimigos* const PEDRAS[4] = {&pedra1, &pedra2, &pedra3, &pedra4};

// Places the zombies, rocks, boulder and sphere of the screen just entered from
// the tables. Nothing else of the objects changes: health, counters and facing
// carry over from screen to screen.
void inicializarInimigos() {
    const int fase = Controle.GetFaseEstagio();
    const int coluna = Controle.GetColunaDaTela();
    for (int r = 0; r < 5; ++r) {
        ZUMBIS[r]->SetX(Controle.XInimigos[r][coluna]);
        ZUMBIS[r]->SetY(Controle.YInimigos[r][coluna]);
        ZUMBIS[r]->SetMorto(Controle.estadoInimigo[r][coluna] == 0);
    }
    // The rock positions serve screen n of both stages; their landing heights come
    // from the new screen's map.
    for (int k = 0; k < 4; ++k) {
        Inimigos& p = *PEDRAS[k];
        p.SetX(X_DAS_PEDRAS[fase][k]);
        p.SetyQueda(Controle.posicaoQueda(p.GetWidth(), p.GetHeight(), p.GetX(), 0));
    }
    pedraDoBuraco.SetMorto(Controle.posPedraDoBuraco[0][coluna] == 0);
    pedraDoBuraco.SetX(Controle.posPedraDoBuraco[1][coluna]);
    pedraDoBuraco.SetY(Controle.posPedraDoBuraco[2][coluna]);
    kessarin.SetMorto(Controle.posKessarins[0][coluna] == 0);
    kessarin.SetX(Controle.posKessarins[1][coluna]);
    kessarin.SetY(Controle.posKessarins[2][coluna]);
}

bool telaDoChefe() { return Controle.GetNumeroEstagio() == 1 && Controle.GetFaseEstagio() == 5; }

// The picture in row `tipo` of the bank; the boss's type has no row of its own.
static BITMAP* figura(int tipo, int slot) { return tipo >= 0 && tipo < 5 ? Controle.images[tipo][slot] : nullptr; }

static void desenhar(Inimigos& o, BITMAP* figura) {
    Controle.DrawOnBuffer(buffer, figura, o.GetX(), o.GetY(), o.GetFaceRight());
}

// All four rocks fall on every screen of the second stage; a beaten rock just
// starts again from the top.
void movePedras() {
    for (Inimigos* p : PEDRAS) {
        p->MoveOnY();
        desenhar(*p, figura(p->GetTipo(), SLOT_PEDRA));
    }
}

// Zombies (or the boss), then the boulder, then the sphere: also their painting order.
void moveInimigos() {
    if (!boneco1.GetMorto()) {
        boneco1.MoveOnX();
        desenhar(boneco1,
                 telaDoChefe() ? Controle.images[LINHA_FIXAS][SLOT_CHEFE] : figura(boneco1.GetTipo(), SLOT_ZUMBI));
    }
    for (int r = 1; r < 5; ++r) {
        Inimigos& z = *ZUMBIS[r];
        if (z.GetMorto()) continue;
        z.MoveOnX();
        desenhar(z, figura(z.GetTipo(), SLOT_ZUMBI));
    }
    if (!pedraDoBuraco.GetMorto()) desenhar(pedraDoBuraco, figura(pedraDoBuraco.GetTipo(), SLOT_PEDREGULHO));
    if (!kessarin.GetMorto())
        desenhar(kessarin, Controle.kessarins[Controle.GetFaseEstagio() + Controle.GetNumeroEstagio()]);
}
