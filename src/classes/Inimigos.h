// Every world object that is not a hero: the five zombies (the first becomes the
// ghost boss on the last screen), the four falling rocks, the boulder in the pit
// and the sphere. Absent or beaten objects are simply marked dead.
#pragma once
#include <tuple>

constexpr int TIPO_CHEFE = 9;   // the first zombie while it is the boss

class Inimigos {
public:
    Inimigos(int t, int X, int Y, int w, int h, int p, bool f, int novoi, int Health, int novoyQueda,
             int novoiParabola);

    int GetX() const { return x; }
    int GetY() const { return y; }
    int GetWidth() const { return width; }
    int GetHeight() const { return height; }
    int GetPasso() const { return passo; }
    int GetTipo() const { return tipo; }
    int GetDirecao() const { return direcao; }
    int GetFaceRight() const { return faceRight ? 1 : 0; }
    void SetX(int X) { x = X; }
    void SetY(int Y) { y = Y; }
    void SetWidth(int w) { width = w; }
    void SetHeight(int h) { height = h; }
    void SetPasso(int p) { passo = p; }
    void SetTipo(int t) { tipo = t; }
    void SetDirecao(int d) { direcao = d; }
    void SetFaceRight(int f) { faceRight = f != 0; }

    void SetMorto(bool novoestado) { morto = novoestado; }
    bool GetMorto() const { return morto; }
    int GetHealth() const { return health; }
    void SetHealth(int novovalor) { health = novovalor; }
    bool IsChefao() const { return Chefao; }
    void SetChefao(bool novoStatus) { Chefao = novoStatus; }
    void SetyQueda(int novo) { yQueda = novo; }
    int GetI() const { return i; }

    void MoveOnX();   // one step of the zombie (or boss) patrol
    void MoveOnY();   // one step of the rock fall

    int yChao = 0;       // never used
    int iParabola = 0;   // rock fall step counter
    int yQueda = 0;      // where a falling rock rests on the ground

    // Every field, for comparing two states of play.
    auto campos() const {
        return std::tie(yChao, iParabola, yQueda, i, morto, Chefao, health, x, y, width, passo, height, tipo, direcao,
                        faceRight);
    }
    bool operator==(const Inimigos& o) const { return campos() == o.campos(); }

private:
    int i = 0;           // patrol step counter
    bool morto = false;
    bool Chefao = false; // never set
    int health = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int passo = 0;
    int height = 0;
    int tipo = 0;        // 2 zombie, rock, boulder; 3 sphere; 9 the boss
    int direcao = 0;     // never used
    bool faceRight = false;
};
