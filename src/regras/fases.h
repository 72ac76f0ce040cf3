// Screen and stage changes, the F1 shortcut and the boss's set-up.
#pragma once
class Heroi;
struct BITMAP;

// atalho: F1 is held. saida: where the still moment at the end of the first stage
// is shown.
void controleMudancaFase(bool atalho, BITMAP* saida);
// The hero falls in from the top left of the screen, as at a comeback.
void startHeroi(Heroi* heroi);
// The first zombie becomes the boss.
void prepararChefe();
