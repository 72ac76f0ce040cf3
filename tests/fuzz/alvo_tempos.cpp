// The best times' reader over any bytes: it never reads outside the input, its
// fault is one printable line naming the file, what it keeps is in range, a text
// that is no list keeps nothing, the times written back read again the same
// without a word, and a line it cannot read never costs the lines it could; the
// splits it keeps add up to their time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tempos.h"

namespace {

const char* const NOME = "tempos.txt";

bool iguais(const Recordes& a, const Recordes& b) {
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h)
            if (a.de(j, h) != b.de(j, h) || a.parciaisDe(j, h) != b.parciaisDe(j, h)) return false;
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const LeituraDosRecordes l = lerRecordes(texto, NOME);
    if (!l.falta.empty()) {
        if (l.falta.rfind(std::string(NOME) + ": ", 0) != 0) std::abort();
        for (const char c : l.falta)
            if (static_cast<unsigned char>(c) < 32 || c == 127) std::abort();
    }
    if (!l.texto && (l.falta.empty() || !iguais(l.recordes, Recordes{}))) std::abort();
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h)
            if (l.recordes.de(j, h) < 0 || l.recordes.de(j, h) > 2000000000L) std::abort();
    // Splits kept add up to their time.
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) {
            long soma = 0;
            for (long p : l.recordes.parciaisDe(j, h)) soma += p;
            if (temParciais(l.recordes.parciaisDe(j, h)) && soma != l.recordes.de(j, h)) std::abort();
        }
    const LeituraDosRecordes de_novo = lerRecordes(textoDosRecordes(l.recordes), NOME);
    if (!de_novo.falta.empty() || !iguais(de_novo.recordes, l.recordes)) std::abort();
    if (l.texto && texto.size() < 60000) {
        const LeituraDosRecordes com_lixo = lerRecordes(texto + "\nnot a time\n", NOME);
        if (com_lixo.falta.empty() || !iguais(com_lixo.recordes, l.recordes)) std::abort();
    }
    return 0;
}
