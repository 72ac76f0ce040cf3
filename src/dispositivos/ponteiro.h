// Where the mouse pointer is when the game starts looking at it. The library
// learns the pointer's place only from its moves: when its mouse starts, and each
// time the game places the pointer, it takes the middle of its screen as the place
// and moves the player's pointer there a quarter of a second later, from its
// background thread (later still on a busy machine), over whatever the player did
// meanwhile.
#pragma once

// Gives the library the place of the player's pointer when it is over the window,
// without moving it; a pointer elsewhere stays where it is too, and the game takes
// it to be in the middle of the picture until it comes in. Either way the library
// moves nothing later. Called when the mouse starts and before the menu.
void tomarPonteiro();
