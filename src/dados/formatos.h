// The formats of the game's data files, checked on their bytes: what a check
// accepts, the game's loaders load as it is meant (the library's picture, sample
// and tune loaders and its player included); anything else is refused with one
// line naming the file and what is wrong. Pure functions over bytes: no library.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "manifesto.h"   // the kinds of file and the size of a map

// The largest file of a kind the game reads (a map is exactly this size).
uint64_t maiorTamanho(TipoArquivo tipo);
// "64 MiB", "12 KiB", "100 bytes".
std::string tamanhoLegivel(uint64_t bytes);

// Up to n bytes of an open file from position pos; false on a read error.
bool lerTrecho(int fd, uint64_t pos, size_t n, unsigned char* destino, size_t& lidos);

// The bytes of a file as a check sees them: all of it in memory, or an open file
// of a known size of which only the pieces asked for are read (the start-up check
// reads headers only).
struct Fonte {
    const unsigned char* dados = nullptr;
    int fd = -1;
    uint64_t tamanho = 0;
    // n bytes at pos into destino; false when they are not all in the file.
    bool ler(uint64_t pos, size_t n, unsigned char* destino) const;
};

std::string verificarBmp(const Fonte& f, const std::string& nome, bool telaCheia);
std::string verificarWav(const Fonte& f, const std::string& nome);
std::string verificarBmp(const unsigned char* dados, size_t n, const std::string& nome, bool telaCheia);
std::string verificarWav(const unsigned char* dados, size_t n, const std::string& nome);
std::string verificarMidi(const unsigned char* dados, size_t n, const std::string& nome);

// A collision map: exactly 800 x 600 cells of a digit and a separator (a space, or
// a line feed ending a row). Fills destino (800 x 600 cell values) when it is not null.
std::string lerCelulasDoMapa(const unsigned char* dados, size_t n, const std::string& nome,
                             unsigned char* destino);
// 800 x 600 cell values, row by row, as a map file's digits can hold them (0 to
// 9): "" or the first that cannot, the map file `nome` named.
std::string verificarCelulas(const unsigned char* celulas, const std::string& nome);

// The zombie placement: sixty records "x y estado", screen column by screen column,
// zombie by zombie; x within 0..799 and y within 0..599.
struct TabelaInimigos {
    int x[5][12] = {};
    int y[5][12] = {};
    int estado[5][12] = {};
};
std::string lerPosicionamento(const std::string& texto, const std::string& nome, TabelaInimigos& tabela);
// What the placement file's reader says of record `numero` (from 1) of file `nome`
// once its numbers are read: "" or its place off the screen.
std::string faltaNoRegistro(const RegistroDeZumbi& r, int numero, const std::string& nome);
std::string lerPosicionamento(std::FILE* arquivo, const std::string& nome, TabelaInimigos& tabela);
