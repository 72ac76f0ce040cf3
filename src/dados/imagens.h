// Reading pictures fast: the game's own 24-bit BMP files are converted row by row
// straight into the screen's 16-bit format (the library reads a file one byte at
// a time, several times slower). Any other picture the check accepts goes to the
// library's loader, from the same bytes.
#pragma once
#include <cstddef>

struct BITMAP;
struct PACKFILE;

// The picture, or null when the file cannot be read as a picture: a regular file
// the picture check accepts, read once in full (a 24-bit one a block of rows at a
// time, never held whole).
BITMAP* lerImagem(const char* nome);
// The same from the bytes of a file: null unless the picture check accepts them.
BITMAP* imagemDosBytes(const unsigned char* dados, size_t n);

// Bytes handed to the library's loaders as a file of their own (closing it frees
// only the file: the bytes must outlive it).
PACKFILE* abrirBytes(const unsigned char* dados, size_t n);

// A plain copy of the 800 x 600 of origem that starts at column x, onto destino at
// (0, 0). Between memory bitmaps of 16-bit pixels, a row at a time with memcpy:
// the library's blit moves rows with memmove, which the sanitizers' builds run a
// byte at a time (most of a frame under them, twice a frame).
void copiarQuadro(BITMAP* destino, BITMAP* origem, int x = 0);

// A masked copy of the whole of origem onto destino at (0, 0): pixels of the mask
// colour leave destino unchanged. Same result as the library's sprite drawing.
void copiarComMascara(BITMAP* destino, BITMAP* origem);
