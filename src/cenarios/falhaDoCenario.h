// The one way the scenery library reports a fault in what it is given: the file
// and, where there is one, the line, in a single line of text. Nothing here stops
// the program; the generator, the level checker and the game each say it their way.
#pragma once
#include <stdexcept>
#include <string>

namespace cenarios {

class Falha : public std::runtime_error {
public:
    // what() is "<arquivo>:<linha>: <falha>", or "<arquivo>: <falha>" when linha is 0.
    Falha(const std::string& arquivo, int linha, const std::string& falha);
    Falha(const std::string& arquivo, const std::string& falha) : Falha(arquivo, 0, falha) {}

    const std::string& arquivo() const { return arquivo_; }
    int linha() const { return linha_; }        // 0: the fault is in no one line
    const std::string& falha() const { return falha_; }

private:
    std::string arquivo_;
    int linha_;
    std::string falha_;
};

}  // namespace cenarios
