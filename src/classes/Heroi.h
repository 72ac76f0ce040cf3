// A player-controlled hero: lives, the walk, the jump and fall arc, the attack and
// its projectile. It asks the system-control object for the collision queries, the
// projectile flag and the drawing.
#pragma once
#include "Character.h"

struct BITMAP;
class ControleSistema;

class Heroi : public Character {
public:
    Heroi(ControleSistema* Control, int t, int X, int Y, int w, int h, int p, bool f);

    // One frame each; the player-control routine decides which run. They draw into
    // tempBitmap only: the direction code, the facing argument and the other
    // bitmaps are accepted and not consulted.
    void MoveOnX(int newDirection, BITMAP* tempBitmap, BITMAP* mainBitmap, BITMAP* background);
    void MoveOnY(BITMAP* tempBitmap, bool faceRight, BITMAP* mainBitmap, BITMAP* background, BITMAP* pause);
    void Golpe(BITMAP* tempBitmap, BITMAP* mainBitmap, BITMAP* background);
    void MoverPoder(BITMAP* tempBitmap);

    // Height of the jump arc above its base line at step n (the apex is step 21).
    static long long parabola(int n);

    void SetFlagMoveOnXDireita(int v) { flagMoveOnXDireita = v != 0; }
    void SetFlagMoveOnXEsquerda(int v) { flagMoveOnXEsquerda = v != 0; }
    void SetFlagMoveOnY(int v) { flagMoveOnY = v != 0; }
    int GetFlagMoveOnXDireita() const { return flagMoveOnXDireita ? 1 : 0; }
    int GetFlagMoveOnXEsquerda() const { return flagMoveOnXEsquerda ? 1 : 0; }
    int GetFlagMoveOnY() const { return flagMoveOnY ? 1 : 0; }
    void SetInicioGolpe(bool novoestado) { InicioGolpe = novoestado; }
    bool GetInicioGolpe() const { return InicioGolpe; }
    void SetXGolpeatual(int novo) { xGolpeatual = novo; }
    void SetYGolpeatual(int novo) { yGolpeatual = novo; }
    int GetXGolpeatual() const { return xGolpeatual; }
    int GetYGolpeatual() const { return yGolpeatual; }
    void SetiMoveOnX(int novovalor) { iMoveOnX = novovalor; }
    void SetiMoveOnY(int novovalor) { iMoveOnY = novovalor; }
    int GetiMoveOnX() const { return iMoveOnX; }
    int GetiMoveOnY() const { return iMoveOnY; }
    void SetVidas(int novovalor) { vidas = novovalor; }
    int GetVidas() const { return vidas; }
    void SetyInicial(int novo) { yInicial = novo; }
    int GetyInicial() const { return yInicial; }
    void SetColisaoChao(bool novo) { colisaoChao = novo; }
    bool GetColisaoChao() const { return colisaoChao; }
    void SetMorto(bool novoestado) { morto = novoestado; }
    bool GetMorto() const { return morto; }
    int GetiGolpe() const { return iGolpe; }

    ControleSistema* Controle = nullptr;
    int posicaoChoque = 0;    // where the obstacle query left the projectile last
    int faceRightPoder = 0;   // facing of the current attack and its projectile

    // Every field, for comparing two states of play.
    auto campos() const {
        return std::tuple_cat(Character::campos(),
                              std::tie(Controle, posicaoChoque, faceRightPoder, flagMoveOnXDireita,
                                       flagMoveOnXEsquerda, flagMoveOnY, InicioGolpe, iMoveOnX, iMoveOnY,
                                       deslocamentoQueda, parabolaPassado, yInicial, iGolpe, xGolpeatual,
                                       yGolpeatual, parametro, xPassadoMoveOnX, yPassadoMoveOnX, vidas, morto,
                                       colisaoChao, colisaoLado));
    }
    bool operator==(const Heroi& o) const { return campos() == o.campos(); }

private:
    bool flagMoveOnXDireita = false;    // nothing sets it true
    bool flagMoveOnXEsquerda = false;   // cleared when a fall begins
    bool flagMoveOnY = false;   // airborne
    bool InicioGolpe = false;   // an attack animation is running
    int iMoveOnX = 0;           // walk cycle frame, 0..12
    int iMoveOnY = 0;           // step of the jump and fall arc
    int deslocamentoQueda = 0;  // never used
    int parabolaPassado = 0;    // never used
    int yInicial = 0;           // base line of the current arc
    int iGolpe = 0;             // attack frame, 0..4
    int xGolpeatual = 0;        // projectile top-left
    int yGolpeatual = 0;
    int parametro = 0;          // never used
    int xPassadoMoveOnX = 0;    // never used
    int yPassadoMoveOnX = 0;    // never used
    int vidas = 0;
    bool morto = false;
    bool colisaoChao = false;   // landed in the latest vertical step
    bool colisaoLado = false;   // never used
};
