// Reading pictures fast: the game's own 24-bit BMP files are converted row by row
// straight into the screen's 16-bit format (the library reads a file one byte at
// a time, several times slower). Anything else goes to the library's loader.
#pragma once

struct BITMAP;

// The picture, or null when the file cannot be read as a picture.
BITMAP* lerImagem(const char* nome);

// A masked copy of the whole of origem onto destino at (0, 0): pixels of the mask
// colour leave destino unchanged. Same result as the library's sprite drawing.
void copiarComMascara(BITMAP* destino, BITMAP* origem);
