// The placement-file reader against a plain reference: the text is exactly 180
// white-space separated numbers (as strtol reads them whole, of at most nine
// digits' worth), 60 records of x, y and state with x in 0..799 and y in 0..599;
// an accepted file fills the table record by record, screen column by column.
#include <cctype>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "formatos.h"

namespace {

bool referencia(const std::string& texto, std::vector<long>& numeros) {
    std::vector<std::string> palavras;
    size_t p = 0;
    while (p < texto.size()) {
        while (p < texto.size() && std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        const size_t inicio = p;
        while (p < texto.size() && !std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        if (p > inicio) palavras.push_back(texto.substr(inicio, p - inicio));
    }
    if (palavras.size() != 180) return false;
    for (size_t i = 0; i < palavras.size(); ++i) {
        const std::string& w = palavras[i];
        char* fim = nullptr;
        errno = 0;
        const long v = std::strtol(w.c_str(), &fim, 10);
        // The whole word is the number: a NUL byte inside it is not white space.
        if (fim != w.c_str() + w.size() || fim == w.c_str()) return false;
        if (errno == ERANGE || v > 999999999 || v < -999999999) return false;
        if (i % 3 == 0 && (v < 0 || v > 799)) return false;
        if (i % 3 == 1 && (v < 0 || v > 599)) return false;
        numeros.push_back(v);
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string texto(reinterpret_cast<const char*>(dados), n);
    TabelaInimigos tabela;
    const std::string erro = lerPosicionamento(texto, "InitInimigo.txt", tabela);
    std::vector<long> numeros;
    const bool esperado = referencia(texto, numeros);
    if (erro.empty() != esperado) std::abort();
    if (!erro.empty()) {
        if (erro.rfind("InitInimigo.txt: ", 0) != 0 || erro.find('\n') != std::string::npos) std::abort();
        return 0;
    }
    for (int r = 0; r < 60; ++r) {
        const int coluna = r / 5, zumbi = r % 5;
        if (tabela.x[zumbi][coluna] != numeros[size_t(3 * r)] || tabela.y[zumbi][coluna] != numeros[size_t(3 * r + 1)] ||
            tabela.estado[zumbi][coluna] != numeros[size_t(3 * r + 2)])
            std::abort();
    }
    return 0;
}
