// Sampled sound for the generator: a mono buffer of floating-point samples and a
// writer for the 16-bit PCM WAV files that the game plays.
#pragma once
#include <string>
#include <vector>

struct Amostra {
    int taxa = 22050;               // samples per second
    std::vector<float> valores;     // -1..1

    double duracao() const { return double(valores.size()) / taxa; }
    // Adds another sound starting at the given time in seconds, mixed in.
    void misturar(const Amostra& outra, double inicio, float ganho = 1.0f);
    // Scales the whole sound so that its loudest sample reaches pico.
    void normalizar(float pico = 0.9f);
    // Writes 16-bit mono PCM; false when the file cannot be written.
    bool salvarWav(const std::string& caminho) const;
};
