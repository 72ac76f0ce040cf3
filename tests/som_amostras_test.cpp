// The samples as the library loads them: audible, of a sensible length and size,
// and the two that loop join end to start without a click.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ambiente.h"

namespace {

// The samples of a sound as signed 16-bit values.
std::vector<int> valores(const SAMPLE* s) {
    std::vector<int> v(s->len);
    const unsigned short* d = static_cast<const unsigned short*>(s->data);  // the library keeps them unsigned
    for (unsigned long i = 0; i < s->len; ++i) v[i] = int(d[i]) - 32768;
    return v;
}

double rms(const std::vector<int>& v) {
    double soma = 0;
    for (int x : v) soma += double(x) * x;
    return std::sqrt(soma / double(v.size())) / 32768.0;
}

double media(const std::vector<int>& v) {
    double soma = 0;
    for (int x : v) soma += x;
    return soma / double(v.size()) / 32768.0;
}

int maiorPasso(const std::vector<int>& v) {
    int maior = 0;
    for (size_t i = 1; i < v.size(); ++i) maior = std::max(maior, std::abs(v[i] - v[i - 1]));
    return maior;
}

// A loop restarts at its first sample after its last: that step must look like any
// other step inside the loop, and stay small.
::testing::AssertionResult emendaSemClique(const std::vector<int>& v) {
    const int emenda = std::abs(v.front() - v.back()), passo = maiorPasso(v);
    if (emenda <= passo && emenda < 1600) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the loop jumps by " << emenda << " from its last sample (" << v.back()
                                         << ") to its first (" << v.front() << "); the largest step inside is " << passo;
}

std::vector<int> senoide(double ciclos, size_t n) {
    std::vector<int> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = int(std::lround(20000 * std::sin(6.283185307 * ciclos * double(i) / double(n))));
    return v;
}

struct Emenda {
    double ciclos;  // of a sine filling the whole loop
    bool semClique;
};

void PrintTo(const Emenda& e, std::ostream* os) { *os << e.ciclos << " cycles"; }

class EmendaDeLaco : public ::testing::TestWithParam<Emenda> {};

// The check itself, on loops made for it: whole cycles join, a cut cycle clicks.
TEST_P(EmendaDeLaco, PegaOCliqueDeUmLacoCortadoNoMeioDeUmCiclo) {
    EXPECT_EQ(GetParam().semClique, bool(emendaSemClique(senoide(GetParam().ciclos, 22050))));
}

INSTANTIATE_TEST_SUITE_P(som, EmendaDeLaco,
                         ::testing::Values(Emenda{50, true}, Emenda{123, true}, Emenda{50.25, false}, Emenda{50.75, false}),
                         [](const ::testing::TestParamInfo<Emenda>& i) {
                             return std::to_string(int(i.param.ciclos * 100)) + "_centesimos_de_ciclo";
                         });

struct Amostra {
    const char* arquivo;
    double minimo, maximo;  // seconds
    bool laco;
};

void PrintTo(const Amostra& a, std::ostream* os) { *os << a.arquivo; }

// The game-over sound is played at 0.9x under a picture that stays 4 s; the two
// pieces of music loop under the opening and the ending.
const Amostra AMOSTRAS[] = {
    {"Korvanta_3_Max_1116.wav", 0.05, 1.0, false},
    {"pegandoKessarin.wav", 0.2, 2.0, false},
    {"GameOver.wav", 1.0, 3.6, false},
    {"aa.wav", 8, 20, true},
    {"Ossmuren.wav", 8, 20, true},
};

class Amostras : public ::testing::TestWithParam<Amostra> {
protected:
    void SetUp() override {
        iniciarBibliotecaDeTeste();
        amostra = load_sample(GetParam().arquivo);
        ASSERT_NE(nullptr, amostra) << GetParam().arquivo << " does not load as a WAV sample";
        ASSERT_EQ(16, amostra->bits);
        ASSERT_EQ(0, amostra->stereo);
        v = valores(amostra);
        ASSERT_FALSE(v.empty());
    }
    void TearDown() override {
        if (amostra) destroy_sample(amostra);
    }
    SAMPLE* amostra = nullptr;
    std::vector<int> v;
};

TEST_P(Amostras, SeOuveEDuraOQueDeve) {
    const double segundos = double(amostra->len) / amostra->freq;
    EXPECT_GE(segundos, GetParam().minimo);
    EXPECT_LE(segundos, GetParam().maximo);
    EXPECT_GT(rms(v), 0.04) << "nearly silent";
    EXPECT_LT(std::filesystem::file_size(GetParam().arquivo), 1000000u) << "too large to load at start";
}

TEST_P(Amostras, NaoEstala) {
    EXPECT_LT(std::fabs(media(v)), 0.005) << "DC offset";
    if (GetParam().laco) {
        EXPECT_TRUE(emendaSemClique(v));
    } else {
        // starts and stops at rest
        EXPECT_LT(std::abs(v.front()), 400);
        EXPECT_LT(std::abs(v.back()), 400);
    }
}

INSTANTIATE_TEST_SUITE_P(som, Amostras, ::testing::ValuesIn(AMOSTRAS),
                         [](const ::testing::TestParamInfo<Amostra>& i) {
                             std::string n = i.param.arquivo;
                             n = n.substr(0, n.find('.'));
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

}  // namespace
