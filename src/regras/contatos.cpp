// Contacts at the end of a frame: the touches found in the previous frame cost
// lives or pick up the sphere, then each living hero is tested again.
#include "contatos.h"

#include "manifesto.h"
#include "partida.h"
#include "plataforma.h"

// Every deadly touch costs a life; a hero never goes below 0 lives, so one with a
// single life touching two things at once ends at 0, dead, and the game can end.
// With infinite lives the hero falls all the same, and keeps its lives.
static void aplicarToquesMortais(Heroi& h, bool (&colidiu)[OBJETOS_NO_MUNDO]) {
    for (int n = 0; n < ESFERA; ++n) {
        if (!colidiu[n]) continue;
        h.SetMorto(true);
        if (h.GetVidas() > 0 && !partida.vidasInfinitas) h.SetVidas(h.GetVidas() - 1);
        colidiu[n] = false;
    }
}

static void testarContatos(Heroi& h, bool (&colidiu)[OBJETOS_NO_MUNDO]) {
    if (h.GetMorto()) return;
    for (int n = 0; n < OBJETOS_NO_MUNDO; ++n)
        colidiu[n] = Controle.colisao_dinamica(buffer, h.GetTipo(), h.GetWidth(), h.GetHeight(), h.GetX(), h.GetY(),
                                               h.GetFaceRight(), h.GetPasso(), OBJETOS_DO_MUNDO[n].objeto,
                                               OBJETOS_DO_MUNDO[n].novohealth, h.GetXGolpeatual(),
                                               h.GetYGolpeatual(), CAIXA_PODER.largura, CAIXA_PODER.altura);
}

void aplicarContatos() {
    aplicarToquesMortais(player1, p1colidiu);

    // A sphere touched by both heroes in the same frame counts and sounds once.
    if (p1colidiu[ESFERA]) {
        kessarin.SetMorto(true);
        tocarAmostra(pegouKessarin, 185, 0, 1000, 0);
        kessarin.SetHealth(0);
        ++NumeroEsferasCapturadas;
    }
    if (p2colidiu[ESFERA]) {
        kessarin.SetMorto(true);
        kessarin.SetHealth(0);
        if (!p1colidiu[ESFERA]) {
            ++NumeroEsferasCapturadas;
            tocarAmostra(pegouKessarin, 185, 0, 1000, 0);
        }
    }
    p1colidiu[ESFERA] = false;
    p2colidiu[ESFERA] = false;

    testarContatos(player1, p1colidiu);
    aplicarToquesMortais(player2, p2colidiu);
    testarContatos(player2, p2colidiu);
}
