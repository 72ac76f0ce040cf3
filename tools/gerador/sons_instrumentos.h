// The patch index of the game's software MIDI synthesizer, written from the
// General MIDI patch set installed on the build machine.
#pragma once
#include <string>

#include "saida.h"

// Name of the index in the data folder; the game points its synthesizer at it.
inline const char* const ARQUIVO_INSTRUMENTOS = "instrumentos.cfg";

// Writes the index from the patches under pastaPatches (freepats' layout:
// Tone_000/NNN_*.pat by program, Drum_000/NNN_*.pat by drum key). Returns false,
// and leaves no index behind, when no patch set is there.
bool gerarIndiceInstrumentos(const Pastas& p, const std::string& pastaPatches);
