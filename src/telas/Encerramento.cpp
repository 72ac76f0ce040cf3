#include "Encerramento.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>

#include "carregamento.h"
#include "entrada.h"
#include "escrita.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"
#include "traducao.h"

namespace {

// The dark band of the three pictures that the line is written in (the
// generator keeps it dark from x 36 to 743 and y 545 to 558).
constexpr CaixaDoTexto LINHA_DO_DIALOGO{36, 545, 744, 559};
constexpr int Y_DA_LINHA = 548;

}  // namespace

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

// The English where it always was; a translation in the middle of the band, or
// closer together if it is longer than the band.
void Zorvath::linha(BITMAP* saida, const char* ingles, int x) {
    const char* texto = _(ingles);
    if (std::strcmp(texto, ingles) != 0) {
        const int w = larguraDoTexto(texto, LINHA_DO_DIALOGO.x1 - LINHA_DO_DIALOGO.x0);
        x = std::max(LINHA_DO_DIALOGO.x0, std::min(LARGURA_TELA / 2 - w / 2, LINHA_DO_DIALOGO.x1 - w));
    }
    escreverTexto(buffer, texto, x, Y_DA_LINHA, makecol(255, 255, 255), modoTexto(), Alinhamento::esquerda,
                  LINHA_DO_DIALOGO);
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
        // TRANSLATORS: the ending's dialogue, one line each at the foot of the screen: at most 88 letters
        // (a longer line is squeezed, up to 118). Here the heroes call the dragon Zorvath, who grants
        // three wishes; Pello is their friend, turned into a zombie.
        {CAIXA, N_("Show yourself, Zorvath, and make my wish come true!! (Press Enter to Continue)"), 90, ENTER, 0},
        // TRANSLATORS: the dragon speaks (at most 88 letters); "as long as possible": as far as it can.
        {DRAGAO, N_("I am Zorvath! I'll fulfill three wishes, as long as possible! (Press Enter to Continue)"), 42, ENTER,
         0},
        // TRANSLATORS: the dragon asks the heroes (at most 88 letters).
        {CAIXA, N_("What's your first wish? (Press Enter to Continue)"), 212, ENTER, 0},
        // TRANSLATORS: the heroes' first wish (at most 88 letters).
        {CAIXA, N_("I wish you bring Pello back to life! (Press Enter to Continue)"), 170, ENTER, 0},
        // TRANSLATORS: the dragon speaks (at most 88 letters).
        {PISCA, N_("Your first wish was accomplished! What's the second one? (Press Enter to Continue)"), 80, ENTER, 0},
        // TRANSLATORS: the first half of the second wish, shown three seconds before the second half
        // replaces it (at most 88 letters).
        {CAIXA, N_("I wish that, as soon as this game ends,"), 245, ESPERA, 3000},
        // TRANSLATORS: the second half of the second wish (at most 88 letters).
        {CAIXA, N_("everybody gets to live their normal lives again (Press Enter to Continue)"), 110, ENTER, 0},
        // TRANSLATORS: the dragon speaks (at most 88 letters).
        {PISCA, N_("That was an easy one. Finally, what's your last wish? (Press Enter to Continue)"), 80, ENTER, 0},
        // TRANSLATORS: the heroes think about their last wish (a pause, at most 88 letters).
        {CAIXA, N_("..."), 390, ESPERA, 4000},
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
    // TRANSLATORS: the heroes' last wish, the last line of the game (at most 88 letters).
    linha(saida, N_("I wish the group that made this game gets an excellent grade! (Press Enter to exit)"), 70);
    esperarEnter(false);
    PiscarOlho(saida);
    Fim = true;
}
