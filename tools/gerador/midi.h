// Tunes for the generator: standard MIDI files (format 1) built from notes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class ArquivoMidi {
public:
    explicit ArquivoMidi(int ticksPorSeminima = 480) : ppq(ticksPorSeminima) {}

    int ticksPorSeminima() const { return ppq; }
    // Tempo in beats per minute, from the given tick on (kept in the first track).
    void andamento(double bpm, uint32_t tick = 0);
    // Returns the index of a new track on channel canal (0..15; 9 is percussion)
    // playing General MIDI instrument programa (0..127, ignored for percussion).
    int novaFaixa(const std::string& nome, int canal, int programa);
    // A note on a track: start tick, length in ticks, key (60 = middle C), velocity.
    void nota(int faixa, uint32_t inicio, uint32_t duracao, int tecla, int forca = 100);
    // Volume (controller 7) of a track's channel at tick 0.
    void volume(int faixa, int valor);
    // Last tick of the tune; every track ends there.
    uint32_t fim() const;
    void definirFim(uint32_t tick) { fimDefinido = tick; }
    bool salvar(const std::string& caminho) const;

private:
    struct Evento {
        uint32_t tick;
        int ordem;                 // note-offs before note-ons at the same tick
        std::vector<uint8_t> bytes;
    };
    struct Faixa {
        std::string nome;
        int canal;
        std::vector<Evento> eventos;
    };
    int ppq;
    uint32_t fimDefinido = 0;
    std::vector<Faixa> faixas{Faixa{"tempo", 0, {}}};
};
