/*
 * Collects notes and settings as ready-made MIDI messages, each stamped with an absolute tick, and
 * lays out the file only on saving. Events may therefore be added in any order: salvar sorts a
 * copy of each track and turns ticks into the deltas the format wants. Track 0 exists from the
 * start and holds the tempo; the index from novaFaixa selects the track for notes and volume.
 */
#include "midi.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

void ArquivoMidi::andamento(double bpm, uint32_t tick) {
    // MIDI stores microseconds per quarter note in three bytes: 120 bpm gives 500000, written 07
    // A1 20.
    uint32_t us = uint32_t(std::lround(60000000.0 / bpm));
    faixas[0].eventos.push_back({tick, 1, {0xFF, 0x51, 0x03, uint8_t(us >> 16), uint8_t(us >> 8), uint8_t(us)}});
}

int ArquivoMidi::novaFaixa(const std::string& nome, int canal, int programa) {
    Faixa f{nome, canal & 15, {}};
    if (canal != 9) f.eventos.push_back({0, 1, {uint8_t(0xC0 | f.canal), uint8_t(programa & 127)}});
    faixas.push_back(f);
    return int(faixas.size()) - 1;
}

void ArquivoMidi::nota(int faixa, uint32_t inicio, uint32_t duracao, int tecla, int forca) {
    Faixa& f = faixas.at(size_t(faixa));
    // Velocity starts at 1 because a note-on with velocity 0 means note-off.
    uint8_t k = uint8_t(std::clamp(tecla, 0, 127)), v = uint8_t(std::clamp(forca, 1, 127));
    f.eventos.push_back({inicio, 2, {uint8_t(0x90 | f.canal), k, v}});
    // At least one tick long: at equal ticks the note-off sorts first, so a zero-length note would
    // be released before it began.
    f.eventos.push_back({inicio + std::max<uint32_t>(1, duracao), 0, {uint8_t(0x80 | f.canal), k, 0}});
}

void ArquivoMidi::volume(int faixa, int valor) {
    Faixa& f = faixas.at(size_t(faixa));
    f.eventos.push_back({0, 1, {uint8_t(0xB0 | f.canal), 7, uint8_t(std::clamp(valor, 0, 127))}});
}

uint32_t ArquivoMidi::fim() const {
    uint32_t t = fimDefinido;
    for (const Faixa& f : faixas)
        for (const Evento& e : f.eventos) t = std::max(t, e.tick);
    return t;
}

static void escreverBE(std::vector<uint8_t>& d, uint32_t v, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) d.push_back(uint8_t(v >> (8 * i)));
}

// Seven bits per byte, highest group first, with the top bit set on all but the last: 480 becomes
// 83 60. The do loop makes zero still produce one byte.
static void escreverVariavel(std::vector<uint8_t>& d, uint32_t v) {
    uint8_t tmp[5];
    int n = 0;
    do {
        tmp[n++] = uint8_t(v & 0x7F);
        v >>= 7;
    } while (v);
    while (n--) d.push_back(uint8_t(tmp[n] | (n ? 0x80 : 0)));
}

bool ArquivoMidi::salvar(const std::string& caminho) const {
    std::vector<uint8_t> d{'M', 'T', 'h', 'd'};
    escreverBE(d, 6, 4);
    escreverBE(d, 1, 2);
    escreverBE(d, uint32_t(faixas.size()), 2);
    escreverBE(d, uint32_t(ppq), 2);
    const uint32_t ultimo = fim();
    for (const Faixa& f : faixas) {
        std::vector<Evento> ev = f.eventos;
        // Ties keep their insertion order. Settings precede notes at the same tick, and a repeated
        // key is released before it is struck again.
        std::stable_sort(ev.begin(), ev.end(), [](const Evento& a, const Evento& b) {
            return a.tick != b.tick ? a.tick < b.tick : a.ordem < b.ordem;
        });
        std::vector<uint8_t> t;
        escreverVariavel(t, 0);
        t.push_back(0xFF);
        t.push_back(0x03);
        escreverVariavel(t, uint32_t(f.nome.size()));
        t.insert(t.end(), f.nome.begin(), f.nome.end());
        uint32_t agora = 0;
        for (const Evento& e : ev) {
            escreverVariavel(t, e.tick - agora);
            agora = e.tick;
            t.insert(t.end(), e.bytes.begin(), e.bytes.end());
        }
        // The end mark waits until the tune's last tick, so shorter tracks end with the longest.
        // The difference cannot go below zero, since fim covers every event.
        escreverVariavel(t, ultimo - agora);
        t.insert(t.end(), {0xFF, 0x2F, 0x00});
        d.insert(d.end(), {'M', 'T', 'r', 'k'});
        escreverBE(d, uint32_t(t.size()), 4);
        d.insert(d.end(), t.begin(), t.end());
    }
    std::FILE* arq = std::fopen(caminho.c_str(), "wb");
    if (!arq) return false;
    std::fwrite(d.data(), 1, d.size(), arq);
    return std::fclose(arq) == 0;
}
