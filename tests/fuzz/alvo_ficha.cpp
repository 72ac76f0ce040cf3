// A stage pack's card (pack.txt) against its own rules: a fault is one line
// naming the file; a card read has a name, values within their sizes with no
// control byte and no space at either end, comes only from text of at most
// 4096 bytes with no NUL, is written back by textoDaFicha into a card read the
// same, and shows in the built-in font as printable ASCII and the letters the
// font has only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "ficha.h"

namespace {

bool valorBom(const std::string& v, size_t maximo) {
    if (v.size() > maximo) return false;
    if (!v.empty() && (v.front() == ' ' || v.front() == '\t' || v.back() == ' ' || v.back() == '\t')) return false;
    for (const char c : v) {
        const unsigned char b = static_cast<unsigned char>(c);
        if ((b < 32 && b != '\t') || b == 127) return false;
    }
    // Shown: printable ASCII and two-byte letters of U+00A0..U+017F, nothing else.
    const std::string m = textoMostravel(v);
    for (size_t i = 0; i < m.size(); ++i) {
        const unsigned char b = static_cast<unsigned char>(m[i]);
        if (b >= 32 && b < 127) continue;
        if (b < 0xC2 || b > 0xC5 || i + 1 >= m.size()) return false;
        const unsigned char c = static_cast<unsigned char>(m[++i]);
        if ((c & 0xC0) != 0x80 || (b == 0xC2 && c < 0xA0)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string texto(reinterpret_cast<const char*>(dados), n);
    FichaDoPacote ficha;
    const std::string erro = lerFicha(texto, "p/pack.txt", ficha);
    if (!erro.empty()) {
        if (erro.rfind("p/pack.txt:", 0) != 0 || erro.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    if (n > TAMANHO_MAXIMO_DA_FICHA || texto.find('\0') != std::string::npos) std::abort();
    if (ficha.nome.empty() || !valorBom(ficha.nome, MAXIMO_DO_NOME) || !valorBom(ficha.autor, MAXIMO_DO_AUTOR) ||
        !valorBom(ficha.descricao, MAXIMO_DA_DESCRICAO))
        std::abort();
    FichaDoPacote relida;
    if (!lerFicha(textoDaFicha(ficha), "q", relida).empty() || !(relida == ficha)) std::abort();
    return 0;
}
