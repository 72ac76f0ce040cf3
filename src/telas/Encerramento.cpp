#include "Encerramento.h"

#include <allegro.h>

#include "carregamento.h"
#include "entrada.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"

void Zorvath::SetarEncerramento() {
    MusicaEncerramento = carregarAmostra(AMOSTRA_DO_ENCERRAMENTO);
    definirModoTexto(-1);
    Fim = false;
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    Caixa = carregarImagem(FIGURA_DA_CAIXA_DE_TEXTO, true);
    Zorvath1 = carregarImagem(FIGURAS_DO_DRAGAO[0], true);
    Zorvath2 = carregarImagem(FIGURAS_DO_DRAGAO[1], true);
}

void Zorvath::LiberarEncerramento() {
    for (BITMAP** f : {&buffer, &Caixa, &Zorvath1, &Zorvath2}) {
        if (*f) destroy_bitmap(*f);
        *f = nullptr;
    }
    if (MusicaEncerramento) destroy_sample(MusicaEncerramento);
    MusicaEncerramento = nullptr;
}

void Zorvath::IniciarMusicaEnc() { tocarAmostra(MusicaEncerramento, 255, 128, 1000, 1); }

void Zorvath::PararMusicaEncerramento() { pararAmostra(MusicaEncerramento); }

void Zorvath::linha(BITMAP* saida, const char* texto, int x) {
    textout_ex(buffer, font, texto, x, 548, makecol(255, 255, 255), modoTexto());
    apresentar(saida, buffer, !temMascara(buffer));
}

void Zorvath::pagina(BITMAP* saida, BITMAP* figura, const char* texto, int x) {
    draw_sprite(buffer, figura, 0, 0);
    linha(saida, texto, x);
}

void Zorvath::esperarEnter(bool comPausa) {
    // A pad's jump button is Enter here too.
    while (!key[KEY_ENTER] && !lerEntradaDoMenu().escolherNoPad && !fimPedido()) esperarUmPasso();
    if (comPausa) descansar(500);
}

void Zorvath::PiscarOlho(BITMAP* saida) {
    for (int i = 0; i < 5; ++i) {
        descansar(250);
        draw_sprite(buffer, Zorvath2, 0, 0);
        apresentar(saida, buffer, !temMascara(buffer));
        descansar(250);
        draw_sprite(buffer, Zorvath1, 0, 0);
        apresentar(saida, buffer, !temMascara(buffer));
    }
}

// The dialogue, one step a row: what is shown, the line at y 548 from x, and what
// moves it on.
void Zorvath::ExecutarEncerramento(BITMAP* saida) {
    enum Mostra { CAIXA, DRAGAO, PISCA };
    enum Depois { ENTER, ESPERA };
    struct Passo {
        Mostra mostra;
        const char* texto;
        int x;
        Depois depois;
        int espera;
    };
    static const Passo passos[] = {
        {CAIXA, "Show yourself, Zorvath, and make my wish come true!! (Press Enter to Continue)", 90, ENTER, 0},
        {DRAGAO, "I am Zorvath! I'll fulfill three wishes, as long as possible! (Press Enter to Continue)", 42, ENTER, 0},
        {CAIXA, "What's your first wish? (Press Enter to Continue)", 212, ENTER, 0},
        {CAIXA, "I wish you bring Pello back to life! (Press Enter to Continue)", 170, ENTER, 0},
        {PISCA, "Your first wish was accomplished! What's the second one? (Press Enter to Continue)", 80, ENTER, 0},
        {CAIXA, "I wish that, as soon as this game ends,", 245, ESPERA, 3000},
        {CAIXA, "everybody gets to live their normal lives again (Press Enter to Continue)", 110, ENTER, 0},
        {PISCA, "That was an easy one. Finally, what's your last wish? (Press Enter to Continue)", 80, ENTER, 0},
        {CAIXA, "...", 390, ESPERA, 4000},
    };
    for (const Passo& p : passos) {
        if (p.mostra == PISCA) {
            PiscarOlho(saida);
            linha(saida, p.texto, p.x);
        } else {
            pagina(saida, p.mostra == CAIXA ? Caixa : Zorvath1, p.texto, p.x);
        }
        if (p.depois == ENTER) esperarEnter(true);
        else descansar(p.espera);
    }
    draw_sprite(buffer, Caixa, 0, 0);
    if (naUltimaPagina) naUltimaPagina(buffer);
    linha(saida, "I wish the group that made this game gets an excellent grade! (Press Enter to exit)", 70);
    esperarEnter(false);
    PiscarOlho(saida);
    Fim = true;
}
