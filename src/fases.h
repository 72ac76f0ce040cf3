// Screen and stage changes, the F1 shortcut and the boss's set-up.
#pragma once
class Heroi;

void controleMudancaFase(bool atalho);
// The hero falls in from the top left of the screen, as at a comeback.
void startHeroi(Heroi* heroi);
// The first zombie becomes the boss.
void prepararChefe();
// The last screen, where the first zombie is the boss.
bool telaDoChefe();
