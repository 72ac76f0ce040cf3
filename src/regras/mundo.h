// The world objects: placed when a screen is entered, moved and drawn every frame.
#pragma once

void inicializarInimigos();
void movePedras();
void moveInimigos();
// The last screen, where the first zombie is the boss.
bool telaDoChefe();
