#include "Abertura.h"

#include <allegro.h>

#include "carregamento.h"
#include "entrada.h"
#include "escrita.h"
#include "historia.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"
#include "traducao.h"

SAMPLE* MusicaAbertura = nullptr;

// Only the first picture before it is shown: the other nine are loaded behind it,
// so the opening appears sooner and is still whole (or its fault named) before the
// player can step past its first picture. Once, whichever comes first.
void Abertura::carregarPrimeiraTela() {
    if (!buffer3) buffer3 = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    if (!Telas[0]) Telas[0] = carregarImagem(TELAS_DA_ABERTURA[0], true);
}

void Abertura::SetarAbertura() {
    carregarPrimeiraTela();
    MusicaAbertura = carregarAmostra(AMOSTRA_DA_ABERTURA);
    AberturaEnabled = true;
}

void Abertura::MostrarPrimeiraTela(BITMAP* saida) {
    carregarPrimeiraTela();
    desenharTela(1);
    apresentar(saida, buffer3, !temMascara(buffer3));
}

void Abertura::carregarDemaisTelas() {
    for (int n = 1; n < 10; ++n)
        if (!Telas[n]) Telas[n] = carregarImagem(TELAS_DA_ABERTURA[n], true);
}

void Abertura::LiberarAbertura() {
    for (BITMAP*& t : Telas) {
        if (t) destroy_bitmap(t);
        t = nullptr;
    }
    if (buffer3) destroy_bitmap(buffer3);
    buffer3 = nullptr;
    if (MusicaAbertura) destroy_sample(MusicaAbertura);
    MusicaAbertura = nullptr;
}

void Abertura::IniciarMusicaAbertura() { tocarAmostra(MusicaAbertura, 255, 128, 1000, 1); }

void Abertura::PararMusicaAbertura() { pararAmostra(MusicaAbertura); }

void Abertura::desenharTela(int IndiceTela) {
    draw_sprite(buffer3, Telas[IndiceTela - 1], 0, 0);
    escreverHistoria(buffer3, IndiceTela - 1);
    // No text mode has been chosen yet: the captions keep the library's opaque black background.
    const int branco = makecol(255, 255, 255);
    // TRANSLATORS: the opening's top line, right of the other hint: at most 37 letters.
    escreverTexto(buffer3, _("(Press Enter to Continue)"), 299, 0, branco, modoTexto(), Alinhamento::esquerda,
                  {299, 0, 599, 8});
    // TRANSLATORS: the opening's top line, from its left edge: at most 37 letters.
    escreverTexto(buffer3, _("(Press ESC to Skip the opening)"), 0, 0, branco, modoTexto(), Alinhamento::esquerda,
                  {0, 0, 296, 8});
}

// The first picture may be on the window already: drawn again the same, it sends
// nothing.
void Abertura::MostrarTela(BITMAP* saida, int IndiceTela, int TempoMs) {
    desenharTela(IndiceTela);
    apresentar(saida, buffer3, !temMascara(buffer3));
    carregarDemaisTelas();
    // The first picture is up while the game still starts behind it (a slow sound
    // device can take seconds): a press of Enter or ESC made meanwhile counts as
    // held now.
    const TeclasGuardadas antes = IndiceTela == 1 ? lerTeclasGuardadas() : TeclasGuardadas{};
    // A pad steps as the keys do: its jump button is Enter, its Start ESC.
    auto enter = [&antes] { return antes.enter || key[KEY_ENTER] || lerEntradaDoMenu().escolherNoPad; };
    auto esc = [&antes] { return antes.esc || key[KEY_ESC] || lerEntradaDoMenu().voltarNoPad; };
    while (!enter() && !esc() && !fimPedido()) esperarUmPasso();
    if (esc() || fimPedido())
        AberturaEnabled = false;
    else
        descansar(TempoMs);
}

void Abertura::ExecutarAbertura(BITMAP* saida) {
    IniciarMusicaAbertura();
    for (int cont = 1; cont <= 10; ++cont) {
        if (!AberturaEnabled) break;
        MostrarTela(saida, cont, 1000);
    }
    PararMusicaAbertura();
}
