// The software MIDI synthesizer's set-up: the tunes of the menu and of the second
// stage are played from a General MIDI patch set, found through the patch index
// the build writes into the data folder.
#pragma once
#include <string>

// Name of the patch index in the data folder (the working directory of the game).
extern const char* const INDICE_INSTRUMENTOS;

// Called after the library is started and before the sound is installed. Points
// the synthesizer at the patch index, on top of the player's own configuration:
// a patch set or MIDI driver the player chose there is kept. Without a usable
// index, unless the player chose a MIDI driver of their own, it leaves the library
// without a MIDI driver and returns why the music is off (the start-up says so in
// one line, when there is a sound device at all): the game goes on with its
// samples. Otherwise it returns an empty string. outrosAjustes ("name = value"
// lines of the [sound] section) go into the same override: the library keeps one.
std::string configurarSintetizador(const std::string& outrosAjustes = "");
