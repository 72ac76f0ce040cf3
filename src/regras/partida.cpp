// The state of play and the objects of a running game: the heroes, the world
// objects, the system-control object, the back buffer and the sounds of play,
// built before the game starts and living for the whole run.
#include "partida.h"

#include "Menu.h"
#include "manifesto.h"

// The objects that live for the whole run, in the order they are built: the
// system-control object first, then the state of play with the heroes, which keep
// a pointer to it, and the world objects.
MIDI* midiJogando = nullptr;
SAMPLE* pegouKessarin = nullptr;
SAMPLE* somGameOver = nullptr;
MIDI* stageCleared = nullptr;
Menu tela;
ControleSistema Controle(partida.controle);
EstadoDaPartida partida;

// What each world object is built with (the arguments of its constructor): type,
// place, box, step, facing, patrol counter, health, a rock's landing height and
// fall counter. Its health is also what a hit that kills it gives back.
struct InicioDoObjeto {
    int tipo, x, y;
    Caixa caixa;
    int passo;
    bool faceRight;
    int i, health, yQueda, iParabola;
};
constexpr InicioDoObjeto INICIO_DOS_OBJETOS[OBJETOS_NO_MUNDO] = {
    /* BONECO1 */ {2, 250, 455, CAIXA_ZUMBI, 2, false, 3, 2, 0, 0},
    /* BONECO2 */ {2, 550, 455, CAIXA_ZUMBI, 2, false, 39, 2, 0, 0},
    /* BONECO3 */ {2, 800, 300, CAIXA_ZUMBI, 2, false, 59, 2, 0, 0},
    /* BONECO4 */ {2, 300, 455, CAIXA_ZUMBI, 2, false, 90, 2, 0, 0},
    /* BONECO5 */ {2, 680, 30, CAIXA_ZUMBI, 2, false, 129, 2, 0, 0},
    /* PEDRA1 */ {2, 500, 3, CAIXA_PEDRA, 1, false, 53, 1, 0, 21},
    /* PEDRA2 */ {2, 650, 3, CAIXA_PEDRA, 5, true, 124, 1, 0, 21},
    /* PEDRA3 */ {2, 600, 3, CAIXA_PEDRA, 5, true, 124, 1, 0, 21},
    /* PEDRA4 */ {2, 530, 3, CAIXA_PEDRA, 5, true, 124, 1, 0, 21},
    /* PEDRA_DO_BURACO */ {2, 0, 0, CAIXA_PEDREGULHO, 0, false, 0, 999, 0, 0},
    /* ESFERA */ {3, 0, 0, CAIXA_ESFERA, 0, true, 0, 999, 0, 0},
};

static Inimigos objetoInicial(ObjetoNoMundo qual) {
    const InicioDoObjeto& o = INICIO_DOS_OBJETOS[qual];
    return Inimigos(o.tipo, o.x, o.y, o.caixa.largura, o.caixa.altura, o.passo, o.faceRight, o.i, o.health, o.yQueda,
                    o.iParabola);
}

EstadoDaPartida::EstadoDaPartida()
    : player1(&Controle, 0, 3, 3, CAIXA_HEROI[0].largura, CAIXA_HEROI[0].altura, 4, true),
      player2(&Controle, 1, 3, 3, CAIXA_HEROI[1].largura, CAIXA_HEROI[1].altura, 4, true),
      kessarin(objetoInicial(ESFERA)), pedraDoBuraco(objetoInicial(PEDRA_DO_BURACO)),
      pedra1(objetoInicial(PEDRA1)), pedra2(objetoInicial(PEDRA2)), pedra3(objetoInicial(PEDRA3)),
      pedra4(objetoInicial(PEDRA4)), boneco1(objetoInicial(BONECO1)), boneco2(objetoInicial(BONECO2)),
      boneco3(objetoInicial(BONECO3)), boneco4(objetoInicial(BONECO4)), boneco5(objetoInicial(BONECO5)) {}

bool EstadoDaPartida::operator==(const EstadoDaPartida& o) const {
    bool igual = true;
    compararPartes(*this, o, [&igual](const char*, bool parte) { igual = igual && parte; });
    return igual;
}

int& NumeroEsferasCapturadas = partida.NumeroEsferasCapturadas;
bool& ChefaoInicializado = partida.ChefaoInicializado;
Heroi& player1 = partida.player1;
Heroi& player2 = partida.player2;
Inimigos& kessarin = partida.kessarin;
Inimigos& pedraDoBuraco = partida.pedraDoBuraco;
Inimigos& pedra1 = partida.pedra1;
Inimigos& pedra2 = partida.pedra2;
Inimigos& pedra3 = partida.pedra3;
Inimigos& pedra4 = partida.pedra4;
Inimigos& boneco1 = partida.boneco1;
Inimigos& boneco2 = partida.boneco2;
Inimigos& boneco3 = partida.boneco3;
Inimigos& boneco4 = partida.boneco4;
Inimigos& boneco5 = partida.boneco5;
bool (&p1colidiu)[OBJETOS_NO_MUNDO] = partida.p1colidiu;
bool (&p2colidiu)[OBJETOS_NO_MUNDO] = partida.p2colidiu;
int& flagPause = partida.flagPause;
bool& GameOver = partida.GameOver;

BITMAP* buffer = nullptr;
BITMAP* background = nullptr;
BITMAP* pausar = nullptr;

static constexpr ObjetoDoMundo objetoDoMundo(Inimigos& objeto, ObjetoNoMundo qual) {
    return {&objeto, INICIO_DOS_OBJETOS[qual].health};
}
const ObjetoDoMundo OBJETOS_DO_MUNDO[OBJETOS_NO_MUNDO] = {
    objetoDoMundo(partida.boneco1, BONECO1),     objetoDoMundo(partida.boneco2, BONECO2),
    objetoDoMundo(partida.boneco3, BONECO3),     objetoDoMundo(partida.boneco4, BONECO4),
    objetoDoMundo(partida.boneco5, BONECO5),     objetoDoMundo(partida.pedra1, PEDRA1),
    objetoDoMundo(partida.pedra2, PEDRA2),       objetoDoMundo(partida.pedra3, PEDRA3),
    objetoDoMundo(partida.pedra4, PEDRA4),       objetoDoMundo(partida.pedraDoBuraco, PEDRA_DO_BURACO),
    objetoDoMundo(partida.kessarin, ESFERA),
};

void reiniciarPartida() { partida = EstadoDaPartida(); }

bool doisJogadores() { return tela.GetFlagJogadores() == MODO_DOIS_JOGADORES; }
bool umJogador() { return tela.GetFlagJogadores() == MODO_UM_JOGADOR; }

// Player one always plays; player two only in a two-player game. When player one
// took the second hero the two swap types and sizes.
void prepararHerois() {
    player1.SetMorto(false);
    if (doisJogadores()) player2.SetMorto(false);
    if (tela.GetPlayer1() == 2) {
        player1.SetTipo(1);
        player2.SetTipo(0);
        player1.SetWidth(CAIXA_HEROI[1].largura);
        player2.SetWidth(CAIXA_HEROI[0].largura);
        player1.SetHeight(CAIXA_HEROI[1].altura);
        player2.SetHeight(CAIXA_HEROI[0].altura);
    }
}
