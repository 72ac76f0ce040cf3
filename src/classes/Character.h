// What a hero has in common with any sprite: position, size, step, type, facing.
#pragma once
#include <tuple>

class Character {
public:
    Character(int t, int X, int Y, int w, int h, int p, bool f);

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

    bool faceRight = false;   // read directly by the hero's moves and by player control

    // Every field, for comparing two states of play.
    auto campos() const { return std::tie(faceRight, x, y, width, passo, height, tipo, direcao); }

private:
    int x = 0;
    int y = 0;
    int width = 0;
    int passo = 0;
    int height = 0;
    int tipo = 0;      // hero type 0 or 1: the sprite row
    int direcao = 0;   // never used
};
