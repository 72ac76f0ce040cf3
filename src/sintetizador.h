// The software MIDI synthesizer's set-up: the tunes of the menu and of the second
// stage are played from a General MIDI patch set, found through the patch index
// the build writes into the data folder.
#pragma once

// Name of the patch index in the data folder (the working directory of the game).
extern const char* const INDICE_INSTRUMENTOS;

// Called after the library is started and before the sound is installed. Points
// the synthesizer at the patch index, on top of the player's own configuration:
// a patch set or MIDI driver the player chose there is kept. Without a usable
// index, unless the player chose a MIDI driver of their own, it says on one line of
// stderr that the music is off and leaves the library without a MIDI driver: the
// game goes on with its samples.
void configurarSintetizador();
