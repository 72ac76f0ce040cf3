// The state of play and the objects of a running game: the heroes, the world
// objects, the system-control object, the back buffer and the sounds of play,
// built before the game starts and living for the whole run.
#include "partida.h"

#include <algorithm>
#include <tuple>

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

// Labels for objetoInicial alone. They are not indexes of the touch flags: KESSARIN is 0 here, but
// the sphere is entry 10 of OBJETOS_DO_MUNDO.
enum { KESSARIN, PEDRA_DO_BURACO, PEDRA1, PEDRA2, PEDRA3, PEDRA4, BONECO1, BONECO2, BONECO3, BONECO4, BONECO5 };
// Builds one world object as it stands at the start of a game. The ninth argument (999, 1 or 2)
// equals that object's novohealth in OBJETOS_DO_MUNDO, so a change to one calls for a look at the
// other.
static Inimigos objetoInicial(int qual) {
    constexpr Caixa E = CAIXA_ESFERA, B = CAIXA_PEDREGULHO, P = CAIXA_PEDRA, Z = CAIXA_ZUMBI;
    switch (qual) {
    case KESSARIN: return Inimigos(3, 0, 0, E.largura, E.altura, 0, true, 0, 999, 0, 0);
    case PEDRA_DO_BURACO: return Inimigos(2, 0, 0, B.largura, B.altura, 0, false, 0, 999, 0, 0);
    case PEDRA1: return Inimigos(2, 500, 3, P.largura, P.altura, 1, false, 53, 1, 0, 21);
    case PEDRA2: return Inimigos(2, 650, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case PEDRA3: return Inimigos(2, 600, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case PEDRA4: return Inimigos(2, 530, 3, P.largura, P.altura, 5, true, 124, 1, 0, 21);
    case BONECO1: return Inimigos(2, 250, 455, Z.largura, Z.altura, 2, false, 3, 2, 0, 0);
    case BONECO2: return Inimigos(2, 550, 455, Z.largura, Z.altura, 2, false, 39, 2, 0, 0);
    case BONECO3: return Inimigos(2, 800, 300, Z.largura, Z.altura, 2, false, 59, 2, 0, 0);
    case BONECO4: return Inimigos(2, 300, 455, Z.largura, Z.altura, 2, false, 90, 2, 0, 0);
    // BONECO5 comes here, and so would a new label without a case of its own.
    default: return Inimigos(2, 680, 30, Z.largura, Z.altura, 2, false, 129, 2, 0, 0);
    }
}

// The heroes differ just in their number, 0 or 1, and in the box taken from CAIXA_HEROI at that
// index. Fields not listed here start from the values given in the header.
EstadoDaPartida::EstadoDaPartida()
    : player1(&Controle, 0, 3, 3, CAIXA_HEROI[0].largura, CAIXA_HEROI[0].altura, 4, true),
      player2(&Controle, 1, 3, 3, CAIXA_HEROI[1].largura, CAIXA_HEROI[1].altura, 4, true),
      kessarin(objetoInicial(KESSARIN)), pedraDoBuraco(objetoInicial(PEDRA_DO_BURACO)),
      pedra1(objetoInicial(PEDRA1)), pedra2(objetoInicial(PEDRA2)), pedra3(objetoInicial(PEDRA3)),
      pedra4(objetoInicial(PEDRA4)), boneco1(objetoInicial(BONECO1)), boneco2(objetoInicial(BONECO2)),
      boneco3(objetoInicial(BONECO3)), boneco4(objetoInicial(BONECO4)), boneco5(objetoInicial(BONECO5)) {}

// A field added to the state must be added here by hand, or two states that differ in it alone
// compare equal. std::tie compares the objects by reference, without copying them.
bool EstadoDaPartida::operator==(const EstadoDaPartida& o) const {
    auto objetos = [](const EstadoDaPartida& e) {
        return std::tie(e.kessarin, e.pedraDoBuraco, e.pedra1, e.pedra2, e.pedra3, e.pedra4, e.boneco1, e.boneco2,
                        e.boneco3, e.boneco4, e.boneco5);
    };
    // The flags go through std::equal because == between two arrays would compare their addresses,
    // not their contents.
    return controle == o.controle && NumeroEsferasCapturadas == o.NumeroEsferasCapturadas &&
           ChefaoInicializado == o.ChefaoInicializado && player1 == o.player1 && player2 == o.player2 &&
           objetos(*this) == objetos(o) && std::equal(p1colidiu, p1colidiu + 11, o.p1colidiu) &&
           std::equal(p2colidiu, p2colidiu + 11, o.p2colidiu) && flagPause == o.flagPause &&
           GameOver == o.GameOver && quadrosJogados == o.quadrosJogados;
}

// These names are bound once to the fields inside partida. Assigning a whole state to partida
// changes the values in place, so they show the new game without being bound again.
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
// The length is part of the type: changing the 11 in the state without changing it here does not
// compile.
bool (&p1colidiu)[11] = partida.p1colidiu;
bool (&p2colidiu)[11] = partida.p2colidiu;
int& flagPause = partida.flagPause;
bool& GameOver = partida.GameOver;

BITMAP* buffer = nullptr;
BITMAP* background = nullptr;
BITMAP* pausar = nullptr;

// Entry n goes with p1colidiu[n] and p2colidiu[n]. aplicarToquesMortais takes a life for the flags
// before ESFERA, so moving an object in this table changes what touching it does. The pointers
// lead into partida and outlast a reset.
const ObjetoDoMundo OBJETOS_DO_MUNDO[11] = {
    {&partida.boneco1, 2}, {&partida.boneco2, 2}, {&partida.boneco3, 2}, {&partida.boneco4, 2},
    {&partida.boneco5, 2}, {&partida.pedra1, 1},  {&partida.pedra2, 1},  {&partida.pedra3, 1},
    {&partida.pedra4, 1},  {&partida.pedraDoBuraco, 999}, {&partida.kessarin, 999},
};

// Assigns over the one partida instead of making another, which keeps the references above and the
// table's pointers valid.
void reiniciarPartida() { partida = EstadoDaPartida(); }

// Read from the menu at each call; the mode is not in partida, so restoring a saved state does not
// bring it back.
bool doisJogadores() { return tela.GetFlagJogadores() == MODO_DOIS_JOGADORES; }
