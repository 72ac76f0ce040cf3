// The world objects: placed when a screen is entered, moved and drawn every frame.
#pragma once

class Inimigos;

// The five zombies by slot; slot 0 is the boss on the last screen.
extern Inimigos* const ZUMBIS[5];

void inicializarInimigos();
void movePedras();
void moveInimigos();
// The last screen, where the first zombie is the boss.
bool telaDoChefe();
