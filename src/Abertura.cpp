#include "cabecalhos.h"
#include "janela.h"

#include <cstdio>

SAMPLE* MusicaAbertura = nullptr;

void Abertura::SetarAbertura() {
    buffer3 = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    MusicaAbertura = carregarAmostra("aa.wav");
    AberturaEnabled = true;
    for (int n = 1; n <= 10; ++n) {
        char nome[32];
        std::snprintf(nome, sizeof nome, "Tela%d.bmp", n);
        Telas[n - 1] = carregarImagem(nome, true);
    }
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
    while (!key[KEY_ENTER] && !key[KEY_ESC] && !fimPedido()) descansar(1);
    if (key[KEY_ESC] || fimPedido())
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
