// Tunes written as text scores (content/sons/*.txt): read into notes, written out
// as General MIDI files, and rendered to samples by sons_sintese.
#pragma once
#include <string>
#include <vector>

#include "midi.h"

// Times are counted in sixteenth notes from the start of the tune.
struct NotaPartitura {
    int inicio = 0;
    int duracao = 1;
    int tecla = 60;     // MIDI key; on the drum track the General MIDI drum number
    int forca = 96;     // velocity 1..127
};

struct FaixaPartitura {
    std::string nome;
    int canal = 0;        // 0..15; 9 is the drum channel
    int programa = 0;     // General MIDI program 0..127
    int volume = 100;     // controller 7
    std::string som;      // voice of the sample renderer
    double gate = 0.92;   // part of each note that sounds (the rest is silence before the next)
    std::vector<NotaPartitura> notas;
};

struct Partitura {
    std::string arquivo;
    double andamento = 120;        // quarter notes per minute
    int semicolcheiasPorCompasso = 16;
    int compassos = 0;             // the whole tune, every track fills it exactly
    std::string tom;               // the key, for the reader of the score
    double reverberacao = 0.0;     // wet part of the renderer's reverb, 0..1
    std::vector<FaixaPartitura> faixas;

    int duracao() const { return compassos * semicolcheiasPorCompasso; }
    double segundos(int semicolcheias) const { return semicolcheias * 15.0 / andamento; }
};

// A line without its comment: '#' at the start or after a space (a '#' inside a
// word is a sharp, as in f#4).
std::string semComentario(const std::string& linha);

// A note name such as "f#4" (c4 = middle C, key 60) to its MIDI key; -1 when it is none.
int teclaDaNota(const std::string& nome);

// Reads a score; stops the generator with the file, the line and the fault on any error.
Partitura lerPartitura(const std::string& caminho);
// The General MIDI file of a score: one track per part, the tune ending on its last bar line.
ArquivoMidi paraMidi(const Partitura& partitura);
