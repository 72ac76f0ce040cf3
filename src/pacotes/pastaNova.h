// A folder the game makes whole or not at all (a pack built into the cache, a
// pack created or imported): filled under a hidden name beside its target and
// renamed to it once complete, never over anything already there, so that a
// crash or a full disk never leaves half a folder under the real name. The
// folder-sized companion of ArquivoNovo.
#pragma once
#include <string>

class PastaNova {
public:
    PastaNova() = default;
    PastaNova(const PastaNova&) = delete;
    PastaNova& operator=(const PastaNova&) = delete;
    ~PastaNova();   // an unfinished folder is removed

    // Makes the folders above destino that are missing (mode 0700, as the XDG
    // layout asks), removes the hidden folders of the same target that a killed
    // game left, and makes this one's beside it. "" or the fault (without the name).
    std::string abrir(const std::string& destino);
    // A regular file `nome` (no '/') in the folder, written whole and synced.
    std::string escrever(const std::string& nome, const std::string& bytes);
    // Renames the folder to its target. JaExiste, and nothing renamed, when
    // something has that name (another game may have made it meanwhile).
    enum class Fim { Feita, JaExiste, Falhou };
    Fim concluir(std::string& erro);
    void descartar();
    const std::string& caminho() const { return temporaria; }

private:
    std::string destino, temporaria;
    int trava = -1;   // the folder itself, locked while it is being made
};

// Removes a folder that holds only files (never following a link); false when
// something in it is not a file or cannot be removed.
bool removerPastaDeArquivos(const std::string& pasta);
// Makes the folders of a path that are missing, with mode 0700; false on a fault
// (errno tells it).
bool criarPastas(const std::string& caminho);
