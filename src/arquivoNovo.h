// A file the game writes: filled under a temporary name beside its target and
// renamed over it once complete, so that a crash or a full disk never leaves half a
// file under the real name.
#pragma once
#include <cstdio>
#include <string>

class ArquivoNovo {
public:
    ArquivoNovo() = default;
    ArquivoNovo(const ArquivoNovo&) = delete;
    ArquivoNovo& operator=(const ArquivoNovo&) = delete;
    ~ArquivoNovo();   // an unfinished file is removed

    // Creates the temporary file beside `destino`; "" or the fault (without the name).
    std::string abrir(const std::string& destino);
    // Appends bytes; a fault is kept and reported by concluir.
    void escrever(const std::string& bytes);
    // Writes out, syncs and renames over the target; "" or the fault.
    std::string concluir();
    // Removes the temporary file.
    void descartar();
    bool aberto() const { return arquivo != nullptr; }

private:
    std::FILE* arquivo = nullptr;
    std::string destino, temporario;
    int erroDeEscrita = 0;
};
