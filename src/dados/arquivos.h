// The game's data folder: the list of every file the game reads, opening one
// safely, and the start-up check of them all (the formats themselves are checked
// by formatos.h). Every fault is reported as one line naming the file and what is
// wrong, so that a broken install is found before the window opens rather than
// halfway into play.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "manifesto.h"   // the names of the files and their kinds

struct ArquivoDeDados {
    const char* nome;
    TipoArquivo tipo;
};

// Every file of the data folder that the game reads, each once: the manifest's
// groups (grupoDoJogo), in their order.
extern const ArquivoDeDados* const ARQUIVOS_DE_DADOS;
extern const size_t NUMERO_DE_ARQUIVOS;

// The start-up check of one file: a regular file (anything else is refused before
// it is opened), no larger than its kind can be, and its header consistent with
// its size; tunes and the placement file, which are small, are checked whole.
// "" when it is sound.
std::string verificarArquivo(const ArquivoDeDados& arquivo);
// Checks every file but the collision maps, which are checked as they are loaded.
std::string verificarArquivos();

// A whole data file, read only when it is a regular file no larger than its kind
// can be; "" or the fault, in one line naming the file.
std::string lerArquivoDeDados(const char* nome, TipoArquivo tipo, std::string& conteudo);

// The same file opened for reading in parts: its descriptor (the caller closes
// it) and its size, or the fault as lerArquivoDeDados names it.
std::string abrirArquivoDeDados(const char* nome, TipoArquivo tipo, int& fd, uint64_t& tamanho);
// The whole file, or false when it cannot be read (a regular file of at most 64 MiB).
bool lerArquivoInteiro(const char* nome, std::string& conteudo);

// A stage pack's screens, built into a folder of their own (src/pacotes): while
// one is set, the screens' pictures, their collision maps and the placement file
// are opened there first, and from the data folder when it has no such file (a
// pack without the spare screen); every other file comes from the data folder.
// "" (the default) is the data folder alone, the official stages.
void usarTelasDe(const std::string& pasta);
const std::string& pastaDasTelas();
// Whether nome is one of the files a pack's screens replace.
bool ehArquivoDeTela(const char* nome);
// The path by which the data file nome is opened now.
std::string caminhoDoArquivo(const char* nome);
