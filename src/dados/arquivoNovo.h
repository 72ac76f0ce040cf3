// A file the game writes: filled under a temporary name beside its target and
// renamed over it once complete, so that a crash or a full disk never leaves half a
// file under the real name. Only a regular file is ever replaced: a symbolic link
// is written through to its target, and the replaced file keeps its mode.
#pragma once
#include <cstdio>
#include <string>

class ArquivoNovo {
public:
    ArquivoNovo() = default;
    ArquivoNovo(const ArquivoNovo&) = delete;
    ArquivoNovo& operator=(const ArquivoNovo&) = delete;
    ~ArquivoNovo();   // an unfinished file is removed

    // Judges the target (through its links: a folder, anything but a regular file,
    // or a file that cannot be replaced is refused), removes the temporary files of
    // the same target that a killed game left, and creates this one's beside it;
    // "" or the fault (without the name).
    std::string abrir(const std::string& destino);
    // Appends bytes; a fault is kept and reported by concluir.
    void escrever(const std::string& bytes);
    // Hands what was written so far to the system, so that it is in the temporary
    // file even if the game is killed.
    void descarregar();
    // Writes out and syncs under the temporary name: the file is whole on disk and
    // waits for its rename. "" or the fault (the temporary file is then removed).
    std::string preparar();
    // Writes out, syncs and renames over the target; "" or the fault.
    std::string concluir();
    // Removes the temporary file.
    void descartar();
    bool aberto() const { return arquivo != nullptr; }
    // The file the rename will replace: the target with its links followed.
    const std::string& alvo() const { return destino; }

    // Two files kept together or not at all (a best time and its run): both are
    // written out and synced first; then the target of `primeiro` is moved aside,
    // `primeiro` renamed into its place and `segundo` into its own, and a fault
    // before `segundo` has its name puts the old `primeiro` back. On a fault both
    // targets are as they were; "" or the fault, `qual` saying whose (1 or 2).
    friend std::string concluirJuntos(ArquivoNovo& primeiro, ArquivoNovo& segundo, int& qual);

private:
    std::string renomear();
    std::FILE* arquivo = nullptr;
    std::string destino, temporario;
    int erroDeEscrita = 0;
    bool preparado = false;
};
std::string concluirJuntos(ArquivoNovo& primeiro, ArquivoNovo& segundo, int& qual);
// A file written whole at once that way: "" or the fault (without the name).
std::string escreverArquivoNovo(const std::string& destino, const std::string& bytes);

// The name of a temporary file for `destino`: hidden beside it, marked as the
// game's, within the folder's limit on the length of a name.
std::string modeloTemporario(const std::string& destino, long maximoDoNome);
// The target of a path once its symbolic links are followed (a link to nowhere
// gives the name it points to), or "" after too many links.
std::string seguirLigacoes(const std::string& caminho);
// A path as a message shows it: as it is when every byte prints, otherwise quoted,
// a control byte (a new line, an escape) as '?', so that a message stays one line
// and never speaks to the terminal.
std::string nomeNaMensagem(const std::string& caminho);
