/*
 * Mixes sounds into a buffer of float samples, rescales it, and writes it out as a 16-bit mono WAV
 * file.
 */
#include "audio.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

void Amostra::misturar(const Amostra& outra, double inicio, float ganho) {
    size_t base = size_t(std::lround(std::max(0.0, inicio) * taxa));
    // The buffer only grows, padded with silence; at 22050 samples per second a start of 0.5 gives
    // base 11025.
    if (valores.size() < base + outra.valores.size()) valores.resize(base + outra.valores.size(), 0.0f);
    for (size_t i = 0; i < outra.valores.size(); ++i) valores[base + i] += outra.valores[i] * ganho;
}

void Amostra::normalizar(float pico) {
    float maior = 0.0f;
    for (float v : valores) maior = std::max(maior, std::fabs(v));
    // An empty or silent sound has no peak, and scaling it would divide by zero.
    if (maior <= 0.0f) return;
    for (float& v : valores) v = v * pico / maior;
}

static void escreverLE(std::FILE* f, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) std::fputc(int((v >> (8 * i)) & 0xFF), f);
}

bool Amostra::salvarWav(const std::string& caminho) const {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const uint32_t dados = uint32_t(valores.size()) * 2;
    std::fputs("RIFF", f);
    // The 36 bytes are "WAVE" (4), the format chunk (8 + 16) and the data chunk's header (8).
    escreverLE(f, 36 + dados, 4);
    std::fputs("WAVEfmt ", f);
    escreverLE(f, 16, 4);
    escreverLE(f, 1, 2);              // PCM
    escreverLE(f, 1, 2);              // mono
    escreverLE(f, uint32_t(taxa), 4);
    escreverLE(f, uint32_t(taxa) * 2, 4);
    escreverLE(f, 2, 2);
    escreverLE(f, 16, 2);
    std::fputs("data", f);
    escreverLE(f, dados, 4);
    for (float v : valores) {
        // Without the clamp, a mix peaking at 1.2 would become 39320, too big for 16 bits.
        long s = std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
        escreverLE(f, uint32_t(uint16_t(int16_t(s))), 2);
    }
    return std::fclose(f) == 0;
}
