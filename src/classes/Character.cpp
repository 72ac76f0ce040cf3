/*
 * Fills a new character through its setters, leaving direcao at 0.
 */
#include "Character.h"

Character::Character(int t, int X, int Y, int w, int h, int p, bool f) {
    SetX(X);
    SetY(Y);
    SetWidth(w);
    SetPasso(p);
    SetHeight(h);
    SetFaceRight(f);
    SetTipo(t);
}
