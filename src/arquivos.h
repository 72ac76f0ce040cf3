// The game's data files: the list of every file the game reads, and the strict
// readers that check them. Every fault is reported as one line naming the file and
// what is wrong, so that a broken install is found before the window opens rather
// than halfway into play.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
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

// The largest file of a kind the game reads (a map is exactly this size).
uint64_t maiorTamanho(TipoArquivo tipo);
// A whole data file, read only when it is a regular file no larger than its kind
// can be; "" or the fault, in one line naming the file.
std::string lerArquivoDeDados(const char* nome, TipoArquivo tipo, std::string& conteudo);

// Format checks on the bytes of a file: what they accept, the game's loaders load
// as it is meant (the library's picture, sample and tune loaders and its player
// included); anything else is refused with one line naming the file.
std::string verificarBmp(const unsigned char* dados, size_t n, const std::string& nome, bool telaCheia);
std::string verificarWav(const unsigned char* dados, size_t n, const std::string& nome);
std::string verificarMidi(const unsigned char* dados, size_t n, const std::string& nome);

// A collision map: exactly 800 x 600 cells of a digit and a separator (a space, or
// a line feed ending a row). Fills destino (800 x 600 cell values) when it is not null.
std::string lerCelulasDoMapa(const unsigned char* dados, size_t n, const std::string& nome,
                             unsigned char* destino);

// The zombie placement: sixty records "x y estado", screen column by screen column,
// zombie by zombie; x within 0..799 and y within 0..599.
struct TabelaInimigos {
    int x[5][12] = {};
    int y[5][12] = {};
    int estado[5][12] = {};
};
std::string lerPosicionamento(const std::string& texto, const std::string& nome, TabelaInimigos& tabela);
std::string lerPosicionamento(std::FILE* arquivo, const std::string& nome, TabelaInimigos& tabela);

// The whole file, or false when it cannot be read (a regular file of at most 64 MiB).
bool lerArquivoInteiro(const char* nome, std::string& conteudo);
