#include "Abertura.h"

#include <allegro.h>

#include "carregamento.h"
#include "entrada.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"

SAMPLE* MusicaAbertura = nullptr;

void Abertura::SetarAbertura() {
    buffer3 = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    MusicaAbertura = carregarAmostra(AMOSTRA_DA_ABERTURA);
    AberturaEnabled = true;
    // Only the first picture before it is shown: the other nine are loaded behind
    // it, so the opening appears sooner and is still whole (or its fault named)
    // before the player can step past its first picture.
    Telas[0] = carregarImagem(TELAS_DA_ABERTURA[0], true);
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

void Abertura::MostrarTela(BITMAP* saida, int IndiceTela, int TempoMs) {
    draw_sprite(buffer3, Telas[IndiceTela - 1], 0, 0);
    // No text mode has been chosen yet: the captions keep the library's opaque black background.
    const int branco = makecol(255, 255, 255);
    textout_ex(buffer3, font, "(Press Enter to Continue)", 299, 0, branco, modoTexto());
    textout_ex(buffer3, font, "(Press ESC to Skip the opening)", 0, 0, branco, modoTexto());
    apresentar(saida, buffer3, !temMascara(buffer3));
    carregarDemaisTelas();
    // A pad steps as the keys do: its jump button is Enter, its Start ESC.
    auto enter = [] { return key[KEY_ENTER] || lerEntradaDoMenu().escolherNoPad; };
    auto esc = [] { return key[KEY_ESC] || lerEntradaDoMenu().voltarNoPad; };
    while (!enter() && !esc() && !fimPedido()) descansar(INTERVALO_DE_ESPERA);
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
