// The generator's own synthesizer: renders scores into looping samples and builds
// the sound effects from layers of simple waves (content/sons/efeitos.txt).
#pragma once
#include <string>
#include <vector>

#include "audio.h"
#include "sons_partitura.h"

// The voices a score's parts may name with 'som'.
bool vozConhecida(const std::string& som);

// A score rendered as one period of a seamless loop: exactly its bars long, the
// tails of the last notes and of the reverb wrapped onto the start, no DC offset.
Amostra renderizarLaco(const Partitura& partitura, int taxa);

// One layer of an effect: a wave with a pitch glide, an envelope and two filters.
struct Camada {
    std::string onda = "seno";   // seno triangulo quadrada serra ruido sino
    double freq = 440, freqFim = 0;  // Hz; freqFim 0 = no glide
    double inicio = 0, dur = 0.2;    // seconds
    double ganho = 1, ataque = 0.005, sustento = 0;  // sustento: held part of dur before the decay
    double corte = 0, agudo = 0;     // low-pass and high-pass corners in Hz, 0 = off
    double vibrato = 0, vibFreq = 5.5;  // depth in semitones, rate in Hz
};

struct Efeito {
    std::string nome;    // file written into the data folder
    double pico = 0.89;  // loudest sample after normalising (0.89: -1 dB of full scale)
    double saturacao = 0;  // drive of a soft clip over the whole mix, 0 = none: a denser,
                           // louder sound under the same peak
    std::vector<Camada> camadas;
};

// Reads the effect list; stops the generator with the line and the fault on errors.
std::vector<Efeito> lerEfeitos(const std::string& caminho);
Amostra sintetizarEfeito(const Efeito& efeito, int taxa);
