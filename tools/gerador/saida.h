// The generator's output: where it reads its sources and writes the data folder,
// the one way it stops on a fault, and the writers of each kind of file. Every
// module of the generator uses these; none of them needs another module for it.
#pragma once
#include <string>

#include "audio.h"
#include "rgb.h"
#include "midi.h"

// Where the generator reads its sources and writes the data folder.
struct Pastas {
    std::string conteudo;   // content/ of the repository
    std::string saida;      // the data folder being made
    std::string arquivo(const std::string& nome) const { return saida + "/" + nome; }
    std::string fonte(const std::string& nome) const { return conteudo + "/" + nome; }
};

// Stops the generator with one line naming the file and what is wrong.
[[noreturn]] void falhaGerador(const std::string& arquivo, const std::string& falha);

// Writers that stop the generator when the file cannot be written.
void gravarImagem(const Imagem& img, const Pastas& p, const std::string& nome);
void gravarAmostra(const Amostra& a, const Pastas& p, const std::string& nome);
void gravarMidi(const ArquivoMidi& m, const Pastas& p, const std::string& nome);
void gravarTexto(const std::string& texto, const Pastas& p, const std::string& nome);
