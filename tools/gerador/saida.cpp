// The generator's writers: each stops the generator when its file cannot be written.
#include "saida.h"

#include <cstdio>
#include <cstdlib>

// Ends the process with status 1, so a calling build sees the failure and the writers need no path
// after the call.
void falhaGerador(const std::string& arquivo, const std::string& falha) {
    std::fprintf(stderr, "kessarin-gerador: %s: %s\n", arquivo.c_str(), falha.c_str());
    std::exit(1);
}

void gravarImagem(const Imagem& img, const Pastas& p, const std::string& nome) {
    if (!img.salvarBmp(p.arquivo(nome))) falhaGerador(p.arquivo(nome), "cannot be written");
}

void gravarAmostra(const Amostra& a, const Pastas& p, const std::string& nome) {
    if (!a.salvarWav(p.arquivo(nome))) falhaGerador(p.arquivo(nome), "cannot be written");
}

void gravarMidi(const ArquivoMidi& m, const Pastas& p, const std::string& nome) {
    if (!m.salvar(p.arquivo(nome))) falhaGerador(p.arquivo(nome), "cannot be written");
}

// Replaces an existing file; an empty text leaves an empty one. The folder must already exist,
// since fopen creates none: gerarIcones makes "scalable" before it calls here.
void gravarTexto(const std::string& texto, const Pastas& p, const std::string& nome) {
    std::FILE* f = std::fopen(p.arquivo(nome).c_str(), "wb");
    if (!f) falhaGerador(p.arquivo(nome), "cannot be written");
    std::fwrite(texto.data(), 1, texto.size(), f);
    if (std::fclose(f) != 0) falhaGerador(p.arquivo(nome), "cannot be written");
}
