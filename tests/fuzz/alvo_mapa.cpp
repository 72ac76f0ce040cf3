// The collision-map reader against a plain reference: a map is accepted exactly
// when it is 800 x 600 cells of a digit and a space (or a line feed ending a row)
// with no carriage return anywhere, and an accepted map yields its digits.
//
// Random bytes almost never make a whole map, so the first input byte picks how
// the rest is read: as the file itself, or as edits (position, byte) to a sound
// map, with a change of length, so that every cell of a full-size map is reached.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <sanitizer/asan_interface.h>

#include "formatos.h"

namespace {

constexpr size_t MAIOR_CRESCIMENTO = 4096;

const std::vector<unsigned char>& mapaSao() {
    static const std::vector<unsigned char> m = [] {
        std::vector<unsigned char> v(TAMANHO_MAPA);
        for (size_t c = 0; c < size_t(LARGURA_TELA) * ALTURA_TELA; ++c) {
            v[2 * c] = static_cast<unsigned char>('0' + c % 10);
            v[2 * c + 1] = c % LARGURA_TELA == LARGURA_TELA - 1 ? '\n' : ' ';
        }
        return v;
    }();
    return m;
}

// The reference and the comparison are not what is being explored: left out of the
// coverage tracing, which would otherwise cost more than the reader itself.
#define SEM_COBERTURA __attribute__((no_sanitize("coverage")))

SEM_COBERTURA bool aceitaReferencia(const unsigned char* d, size_t n) {
    if (n != size_t(TAMANHO_MAPA)) return false;
    for (size_t i = 0; i < n; ++i)
        if (d[i] == '\r') return false;
    for (size_t c = 0; c < n / 2; ++c) {
        const unsigned char digito = d[2 * c], separador = d[2 * c + 1];
        if (digito < '0' || digito > '9') return false;
        const bool fimDeLinha = c % LARGURA_TELA == LARGURA_TELA - 1;
        if (separador != ' ' && !(fimDeLinha && separador == '\n')) return false;
    }
    return true;
}

SEM_COBERTURA bool mesmasCelulas(const unsigned char* d, const std::vector<unsigned char>& celulas) {
    for (size_t c = 0; c < celulas.size(); ++c)
        if (celulas[c] != d[2 * c] - '0') return false;
    return true;
}

void conferir(const unsigned char* d, size_t n) {
    static std::vector<unsigned char> celulas(size_t(LARGURA_TELA) * ALTURA_TELA);
    std::memset(celulas.data(), 0xEE, celulas.size());
    const std::string erro = lerCelulasDoMapa(d, n, "Mapa11.txt", celulas.data());
    const bool aceito = erro.empty();
    if (aceito != aceitaReferencia(d, n)) std::abort();
    if (!aceito) {
        // One line that names the file.
        if (erro.rfind("Mapa11.txt: ", 0) != 0 || erro.find('\n') != std::string::npos) std::abort();
        return;
    }
    if (!mesmasCelulas(d, celulas)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    if (n == 0) return 0;
    if (dados[0] % 2 == 0) {
        conferir(dados + 1, n - 1);
        return 0;
    }
    // Edits: a length change (two bytes, signed), then groups of three bytes: a
    // position (two bytes, scaled over the whole map) and the byte written there.
    // One map lives for the whole run and each input's edits are undone after it
    // (copying a map per input would take most of the time); the bytes past the
    // input's length are poisoned, so a read beyond it is still caught.
    static std::vector<unsigned char> m = [] {
        std::vector<unsigned char> v = mapaSao();
        v.resize(v.size() + MAIOR_CRESCIMENTO, ' ');
        return v;
    }();
    size_t p = 1, tamanho = TAMANHO_MAPA;
    if (p + 2 <= n) {
        const int delta = int(int16_t(uint16_t(dados[p] | dados[p + 1] << 8)));
        p += 2;
        if (delta % 64 != 0)   // most inputs keep the exact size
            tamanho = delta < 0 ? tamanho - size_t(std::min(-delta, int(MAIOR_CRESCIMENTO)))
                                : tamanho + size_t(std::min(delta, int(MAIOR_CRESCIMENTO)));
    }
    std::vector<std::pair<size_t, unsigned char>> desfazer;
    for (; p + 3 <= n; p += 3) {
        const size_t posicao = (size_t(dados[p] | dados[p + 1] << 8) * tamanho) >> 16;
        desfazer.emplace_back(posicao, m[posicao]);
        m[posicao] = dados[p + 2];
    }
    ASAN_POISON_MEMORY_REGION(m.data() + tamanho, m.size() - tamanho);
    conferir(m.data(), tamanho);
    ASAN_UNPOISON_MEMORY_REGION(m.data() + tamanho, m.size() - tamanho);
    for (auto it = desfazer.rbegin(); it != desfazer.rend(); ++it) m[it->first] = it->second;
    return 0;
}
