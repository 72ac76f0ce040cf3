#include "cabecalhos.h"
#include "janela.h"

void Menu::SetaTudo() {
    telaAtual = 1;
    Player1 = 0;
    FlagJogadores = 0;
    buffer2 = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    MenuInicial = carregarImagem("Menuinicial.bmp", true);
    MenuInicial2 = carregarImagem("Menuinicial2.bmp", true);
    MenuInicial3 = carregarImagem("Menuinicial3.bmp", true);
    MenuInicial4 = carregarImagem("Menuinicial4.bmp", true);
    SelectPlayer1 = carregarImagem("SP1.bmp", true);
    SelectPlayer2 = carregarImagem("SP2.bmp", true);
    SelectPlayer3 = carregarImagem("SP3.bmp", true);
    SelectPlayer4 = carregarImagem("SP4.bmp", true);
    SelectPlayer5 = carregarImagem("SP5.bmp", true);
    SelectPlayer6 = carregarImagem("SP6.bmp", true);
    SelectPlayer7 = carregarImagem("SP7.bmp", true);
    Instrucoes = carregarImagem("Instrucoes.bmp", true);
    Instrucoes2 = carregarImagem("Instrucoes2.bmp", true);
    musica = carregarMusica("Pellonia_-_Bonus.mid");
}

void Menu::LiberarMenu() {
    BITMAP** const figuras[] = {&buffer2,       &MenuInicial,   &MenuInicial2,  &MenuInicial3,  &MenuInicial4,
                                &SelectPlayer1, &SelectPlayer2, &SelectPlayer3, &SelectPlayer4, &SelectPlayer5,
                                &SelectPlayer6, &SelectPlayer7, &Instrucoes,    &Instrucoes2};
    for (BITMAP** f : figuras) {
        if (*f) destroy_bitmap(*f);
        *f = nullptr;
    }
    if (musica) destroy_midi(musica);
    musica = nullptr;
}

void Menu::TocarMusica() { tocarMidi(musica, 1); }

void Menu::PararMusica() { pararMidi(); }

void Menu::ExecutarMenu(BITMAP* saida, bool escDaAbertura) {
    mostrar(MenuInicial);
    apresentar(saida, buffer2, !temMascara(buffer2), true);
    definirModoTexto(-1);   // text without a background from here to the end of the run
    bool escAntigo = escDaAbertura;
    auto escPressionado = [&escAntigo] {
        if (escAntigo) {
            if (!key[KEY_ESC]) escAntigo = false;
            return false;
        }
        return key[KEY_ESC] != 0;
    };
    int xAnterior = -1, yAnterior = -1, passosParados = 0;
    bool mudouAntes = false;
    std::string legendasAnteriores;
    while (FlagJogadores != 3 && FlagJogadores != 4 && !escPressionado() && !fimPedido()) {
        figurasMostradas = 0;
        legendasDoPasso.clear();
        PassoMenu();
        // The window is only redrawn when the pass changed something: a picture,
        // the captions or the pointer. Redrawing an unchanged picture a thousand
        // times a second would keep a whole core busy.
        const bool mudou = figurasMostradas || legendasDoPasso != legendasAnteriores || mouse_x != xAnterior ||
                           mouse_y != yAnterior;
        // The mouse moves in the background: it may have moved on between the
        // drawing of the pointer and the test, so the pass after a change draws once
        // more and the pointer is never left where it no longer is. The pointer is
        // drawn over the picture on its way to the window, at the window's scale.
        if (mudou || mudouAntes) {
            apresentar(saida, buffer2, !temMascara(buffer2), true);
            xAnterior = mouse_x;
            yAnterior = mouse_y;
        }
        mudouAntes = mudou;
        legendasAnteriores = legendasDoPasso;
        // The menu polls the mouse; a short sleep a pass keeps it off the processor,
        // a little longer while nothing happens (still far shorter than a click).
        passosParados = mudou ? 0 : passosParados + 1;
        descansar(passosParados > 100 ? 4 : 1);
    }
}

bool Menu::em(int x0, int x1, int y0, int y1) const {
    const int x = ponteiroX(), y = ponteiroY();   // the pointer on the 800 x 600 picture
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool Menu::clique() const { return (mouse_b & 1) != 0; }

void Menu::mostrar(BITMAP* figura) {
    ++figurasMostradas;
    if (figura && buffer2) draw_sprite(buffer2, figura, 0, 0);
}

void Menu::irPara(BITMAP* figura, int estado) {
    mostrar(figura);
    telaAtual = estado;
}

// "Player One" or "Player Two" in black over the left hero (205, 257) or the
// right one (615, 260).
void Menu::legenda(const char* texto, bool esquerda) {
    legendasDoPasso += texto;
    legendasDoPasso += esquerda ? "<" : ">";
    textprintf_centre_ex(buffer2, font, esquerda ? 205 : 615, esquerda ? 257 : 260, makecol(0, 0, 0), modoTexto(),
                         "%s", texto);
}

// The region that keeps an item lit is mostly a little larger than the one that
// lights it, so the highlight does not flicker at its edge.
void Menu::PassoMenu() {
    switch (telaAtual) {
    case 1:   // main menu
        Player1 = 0;
        FlagJogadores = 0;
        if (em(314, 500, 260, 296)) irPara(MenuInicial2, 8);
        else if (em(314, 515, 346, 384)) irPara(MenuInicial3, 9);
        else if (em(314, 459, 431, 460)) irPara(MenuInicial4, 10);
        break;
    case 8:   // one player lit
        if (em(314, 522, 260, 302)) {
            if (clique()) {
                FlagJogadores = 1;
                irPara(SelectPlayer1, 3);
            }
        } else {
            irPara(MenuInicial, 1);
        }
        break;
    case 9:   // two players lit
        if (em(314, 538, 346, 389)) {
            if (clique()) {
                mostrar(SelectPlayer1);
                FlagJogadores = 2;
                telaAtual = 3;
            }
        } else {
            irPara(MenuInicial, 1);
        }
        break;
    case 10:  // instructions lit
        if (em(314, 474, 431, 465)) {
            if (clique()) irPara(Instrucoes, 2);
        } else {
            irPara(MenuInicial, 1);
        }
        break;
    case 2:   // instruction page
        if (em(35, 95, 506, 560)) irPara(Instrucoes2, 7);
        break;
    case 7:   // instruction page, back lit
        if (em(31, 95, 500, 560)) {
            if (clique()) irPara(MenuInicial, 1);
        } else {
            irPara(Instrucoes, 2);
        }
        break;
    case 3:   // hero selection
        if (em(35, 95, 506, 560)) irPara(SelectPlayer4, 6);
        else if (em(93, 309, 30, 259)) irPara(SelectPlayer2, 4);
        else if (em(506, 718, 33, 259)) irPara(SelectPlayer3, 5);
        break;
    case 6:   // hero selection, back lit
        if (em(30, 95, 502, 566)) {
            if (clique()) irPara(MenuInicial, 1);
        } else {
            irPara(SelectPlayer1, 3);
        }
        break;
    case 4: passoHeroi(0); break;   // left hero lit
    case 5: passoHeroi(1); break;   // right hero lit
    case 11:  // the second player's hero lit
        if (Player1 == 1) {
            if (em(498, 731, 21, 273)) {
                legenda("Player One", true);
                legenda("Player Two", false);
                if (clique()) FlagJogadores = 4;
            } else {
                irPara(SelectPlayer2, 4);
            }
        } else {
            if (em(87, 320, 22, 269)) {
                legenda("Player One", false);
                legenda("Player Two", true);
                if (clique()) FlagJogadores = 4;
            } else {
                irPara(SelectPlayer3, 5);
            }
        }
        break;
    case 12:  // left hero taken, back lit
        if (em(29, 96, 499, 567)) {
            legenda("Player One", true);
            if (clique()) irPara(MenuInicial, 1);
        } else {
            irPara(SelectPlayer2, 4);
        }
        break;
    default:  // 13: right hero taken, back lit
        if (em(29, 97, 499, 568)) {
            legenda("Player One", false);
            if (clique()) irPara(MenuInicial, 1);
        } else {
            irPara(SelectPlayer3, 5);
        }
        break;
    }
}

// States 4 and 5, a hero lit: the same rules for the left hero (player one's
// choice 1) and the right one (choice 2), with the regions of each side.
struct LadoDoHeroi {
    int escolha;
    bool esquerda;
    int heroi[4];    // keeps the hero lit, and takes it with a click
    int outro[4];    // the other hero, once this one is taken in a two-player game
    int voltar[4];   // the back button, likewise
    int estadoVoltar;
};
static const LadoDoHeroi LADOS[2] = {
    {1, true, {89, 320, 24, 266}, {506, 718, 31, 258}, {35, 96, 509, 557}, 12},
    {2, false, {502, 729, 24, 271}, {95, 307, 34, 257}, {37, 94, 509, 556}, 13},
};

void Menu::passoHeroi(int lado) {
    const LadoDoHeroi& l = LADOS[lado];
    auto dentro = [this](const int (&r)[4]) { return em(r[0], r[1], r[2], r[3]); };
    if (FlagJogadores == 1 || Player1 == 0) {   // nothing taken yet
        if (dentro(l.heroi)) {
            legenda("Player One", l.esquerda);
            if (clique()) {
                Player1 = l.escolha;
                if (FlagJogadores == 1) FlagJogadores = 3;   // a one-player game is ready
            }
        } else {
            irPara(SelectPlayer1, 3);
        }
    } else if (Player1 == l.escolha) {          // player one took this hero
        legenda("Player One", l.esquerda);
        if (dentro(l.outro)) irPara(SelectPlayer5, 11);
        else if (dentro(l.voltar)) irPara(l.esquerda ? SelectPlayer6 : SelectPlayer7, l.estadoVoltar);
    }
}
