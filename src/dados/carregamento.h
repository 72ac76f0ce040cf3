// The loaders: every data file the game uses comes in through here, read once by
// the strict readers of arquivos.h, so what the start-up check accepted is what is
// loaded. A file that cannot be loaded ends the game with one line naming it.
#pragma once

struct BITMAP;
struct MIDI;
struct SAMPLE;

// Full-screen pictures must be at least 800 x 600.
BITMAP* carregarImagem(const char* nome, bool telaCheia = false);
// Reads a picture's file on a thread of its own, while the library starts: the
// next carregarImagem of that name takes its bytes from there.
void anteciparImagem(const char* nome);
// Sounds: null without a read while lerSons is false (--no-sound: nothing would
// play them; the start-up check has still looked at their files).
extern bool lerSons;
SAMPLE* carregarAmostra(const char* nome);
MIDI* carregarMusica(const char* nome);
