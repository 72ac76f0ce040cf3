// A stage pack's card (pack.txt) against its own rules: a fault is one line
// naming the file; a card read has a name, values within their sizes with no
// control byte and no space at either end, comes only from text of at most
// 4096 bytes with no NUL, is written back by textoDaFicha into a card read the
// same, and shows in the built-in font as printable ASCII only.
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
    for (const char c : textoMostravel(v))
        if (c < 32 || c > 126) return false;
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
