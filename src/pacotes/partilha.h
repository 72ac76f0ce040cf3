// A stage pack shared as one file: a gzip-compressed tar archive (libarchive)
// holding the pack's folder, NAME/, with its card and its descriptions, and
// nothing else. Importing takes nothing on trust: it never writes outside the
// packs' folder (an entry with '..', an absolute name, a link, a device, a FIFO,
// anything but the pack's folder and its files is refused, and so are an entry
// too large and too many entries), extracts into a hidden folder that is renamed
// once whole, and never replaces an installed pack.
#pragma once
#include <cstddef>
#include <string>

#include "pacotes.h"

// The most a shared pack's file may have, compressed, and entries in it (the
// folder, the card, thirteen descriptions).
constexpr size_t TAMANHO_MAXIMO_DA_PARTILHA = 8u << 20;
constexpr int ENTRADAS_MAXIMAS_DA_PARTILHA = 15;

// The archive's bytes for a pack's files (the card and the descriptions as read).
std::string arquivoDoPacote(const std::string& nome, const std::string& ficha, const DescricoesDoPacote& descricoes);

// Writes the pack NAME (or the one in DIR) into `arquivo` (a temporary name,
// then renamed). "" or one line.
std::string exportarPacote(const std::string& nomeOuPasta, const std::string& arquivo);

// What an archive holds once every entry passed: the pack's name (its folder
// in the archive) and its files by name.
struct PacoteRecebido {
    std::string nome;
    std::string ficha;
    DescricoesDoPacote descricoes;
};
// Reads an archive's bytes; `mostrado` names it in the one line of a fault.
std::string lerArquivoDoPacote(const std::string& bytes, const std::string& mostrado, PacoteRecebido& recebido);

// Installs the pack shared in `arquivo` into the packs' folder. "" and the pack,
// or one line (a pack of the same name installed: refused, saying how to go on).
std::string importarPacote(const std::string& arquivo, Pacote& instalado);
