#include "falhaDoCenario.h"

namespace cenarios {

namespace {

// One line whatever the name holds: a control byte (a new line, an escape) shows as '?'.
std::string mensagem(const std::string& arquivo, int linha, const std::string& falha) {
    std::string m = arquivo + (linha > 0 ? ":" + std::to_string(linha) : std::string()) + ": " + falha;
    for (char& c : m)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    return m;
}

}  // namespace

Falha::Falha(const std::string& arquivo, int linha, const std::string& falha)
    : std::runtime_error(mensagem(arquivo, linha, falha)), arquivo_(arquivo), linha_(linha), falha_(falha) {}

}  // namespace cenarios
