// The tunes as the library loads them: each is a General MIDI piece with a melody,
// a bass and drums, of the length its place in the game needs, and every
// instrument it uses has a patch the software synthesizer can read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "ambiente.h"
#include "sintetizador.h"

namespace {

struct Canal {
    int notas = 0;
    long somaTeclas = 0;
    std::set<int> programas;
    std::set<int> teclas;
    double mediaTecla() const { return notas ? double(somaTeclas) / notas : 0.0; }
};

// What a tune holds, read from the tracks as the library loaded them.
struct Resumo {
    std::map<int, Canal> canais;  // by channel 0..15
    double segundos = 0;          // up to the end of the last track
};

unsigned long lerVariavel(const unsigned char*& p, const unsigned char* fim) {
    unsigned long v = 0;
    while (p < fim) {
        const unsigned char b = *p++;
        v = (v << 7) | (b & 0x7F);
        if (!(b & 0x80)) break;
    }
    return v;
}

Resumo resumir(const MIDI* m) {
    Resumo r;
    std::map<unsigned long, unsigned long> tempos{{0, 500000}};  // tick -> microseconds per quarter
    unsigned long ultimoTick = 0;
    for (int t = 0; t < MIDI_TRACKS; ++t) {
        const unsigned char* p = m->track[t].data;
        if (!p) continue;
        const unsigned char* fim = p + m->track[t].len;
        unsigned long tick = 0;
        unsigned char estado = 0;
        std::map<int, int> programa;
        while (p < fim) {
            tick += lerVariavel(p, fim);
            unsigned char evento = *p;
            if (evento & 0x80) ++p;
            else evento = estado;
            if (evento == 0xFF) {
                const unsigned char tipo = *p++;
                const unsigned long n = lerVariavel(p, fim);
                if (tipo == 0x51 && n == 3) tempos[tick] = (unsigned long)(p[0] << 16 | p[1] << 8 | p[2]);
                p += n;
                continue;
            }
            if (evento == 0xF0 || evento == 0xF7) {
                p += lerVariavel(p, fim);
                continue;
            }
            estado = evento;
            const int canal = evento & 0x0F;
            switch (evento >> 4) {
            case 0x9:
                if (p[1] > 0) {
                    Canal& c = r.canais[canal];
                    ++c.notas;
                    c.somaTeclas += p[0];
                    c.teclas.insert(p[0]);
                    if (canal != 9) c.programas.insert(programa[canal]);
                }
                p += 2;
                break;
            case 0xC: programa[canal] = *p++; break;
            case 0xD: ++p; break;
            default: p += 2;
            }
        }
        ultimoTick = std::max(ultimoTick, tick);
    }
    unsigned long tickAnterior = 0, usAnterior = 500000;
    for (const auto& [tick, us] : tempos) {
        if (tick > ultimoTick) break;
        r.segundos += double(tick - tickAnterior) * double(usAnterior) / 1e6 / m->divisions;
        tickAnterior = tick;
        usAnterior = us;
    }
    r.segundos += double(ultimoTick - tickAnterior) * double(usAnterior) / 1e6 / m->divisions;
    return r;
}

struct Musica {
    const char* arquivo;
    double minimo, maximo;  // seconds
};

void PrintTo(const Musica& m, std::ostream* os) { *os << m.arquivo; }

// The menu tune repeats; the second stage's loops for the whole stage; the stage
// clear must be over before the game moves on, 3.9 s after starting it.
const Musica MUSICAS[] = {
    {"Pellonia_-_Bonus.mid", 15, 120},
    {"Dornapel.mid", 45, 90},
    {"Vlq_Clear.mid", 1, 3.9},
};

class Musicas : public ::testing::TestWithParam<Musica> {
protected:
    void SetUp() override {
        iniciarBibliotecaDeTeste();
        midi = load_midi(GetParam().arquivo);
        ASSERT_NE(nullptr, midi) << GetParam().arquivo << " does not load as a MIDI file";
        resumo = resumir(midi);
    }
    void TearDown() override {
        if (midi) destroy_midi(midi);
    }
    MIDI* midi = nullptr;
    Resumo resumo;
};

TEST_P(Musicas, TemMelodiaBaixoEBateria) {
    ASSERT_TRUE(resumo.canais.count(9)) << "no notes on the drum channel";
    EXPECT_GE(resumo.canais[9].notas, 8);
    int melodia = -1, baixo = -1;
    for (const auto& [canal, c] : resumo.canais) {
        if (canal == 9 || c.notas < 4) continue;
        if (c.mediaTecla() >= 64 && (melodia < 0 || c.mediaTecla() > resumo.canais[melodia].mediaTecla())) melodia = canal;
        if (c.mediaTecla() < 50 && (baixo < 0 || c.mediaTecla() < resumo.canais[baixo].mediaTecla())) baixo = canal;
    }
    EXPECT_GE(melodia, 0) << "no channel plays a melody (mean key at least E4)";
    EXPECT_GE(baixo, 0) << "no channel plays a bass line (mean key below D3)";
}

TEST_P(Musicas, DuraOQueOJogoPrecisa) {
    EXPECT_GE(resumo.segundos, GetParam().minimo);
    EXPECT_LT(resumo.segundos, GetParam().maximo);
}

// A note whose instrument has no patch is silent, without any error: every program
// and drum key of the tune must be in the index, naming a file that is there.
TEST_P(Musicas, CadaInstrumentoTemUmPatch) {
    std::ifstream indice(INDICE_INSTRUMENTOS);
    if (!indice) GTEST_SKIP() << "no patch index: the build found no patch set";
    std::map<int, std::string> melodicos, bateria;
    bool naBateria = false;
    std::string linha;
    while (std::getline(indice, linha)) {
        std::istringstream campos(linha);
        std::string numero, arquivo;
        if (!(campos >> numero >> arquivo) || numero[0] == '#') {
            if (numero == "end_multipatch") naBateria = false;
            continue;
        }
        if (arquivo == "begin_multipatch") naBateria = true;
        else if (naBateria) bateria[std::stoi(numero)] = arquivo;
        else melodicos[std::stoi(numero) - 1] = arquivo;
    }
    for (const auto& [canal, c] : resumo.canais) {
        if (canal == 9) {
            for (int k : c.teclas) {
                ASSERT_TRUE(bateria.count(k)) << "drum key " << k << " has no patch";
                EXPECT_TRUE(std::filesystem::is_regular_file(bateria[k])) << bateria[k];
            }
        } else {
            for (int prog : c.programas) {
                ASSERT_TRUE(melodicos.count(prog)) << "program " << prog << " on channel " << canal + 1 << " has no patch";
                EXPECT_TRUE(std::filesystem::is_regular_file(melodicos[prog])) << melodicos[prog];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(som, Musicas, ::testing::ValuesIn(MUSICAS),
                         [](const ::testing::TestParamInfo<Musica>& i) {
                             std::string n = i.param.arquivo;
                             n = n.substr(0, n.find('.'));
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
