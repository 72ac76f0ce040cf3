// The software synthesizer's set-up on top of a player's configuration: the game
// adds the patch index and the driver, keeps what the player chose, writes nothing,
// and says in one line when the music is off.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "ambiente.h"
#include "sintetizador.h"

namespace fs = std::filesystem;

namespace {

// Settings of the player's that have nothing to do with music, in every case.
const std::string OUTROS = "sound_freq = 22050\ndigi_volume = 200\n[system]\nlanguage = pt\n";

class ConfiguracaoDoJogador {
protected:
    // The player's configuration, in memory, with no override of the game's yet.
    static void usar(const std::string& texto) {
        iniciarBibliotecaDeTeste();
        override_config_file(nullptr);
        set_config_data(texto.c_str(), int(texto.size()));
    }
    static void esquecer() {
        override_config_file(nullptr);
        set_config_data("", 0);
    }
    static std::string valor(const char* nome) {
        const char* v = get_config_string("sound", nome, nullptr);
        return v ? v : "";
    }
    // Runs the set-up and returns the line the start-up prints for it on a
    // machine with a sound device (nothing when the music is on).
    static std::string configurar() {
        const std::string motivo = configurarSintetizador();
        return motivo.empty() ? "" : "kessarin: music off: " + motivo + "\n";
    }
    static void outrosIntactos() {
        EXPECT_EQ(22050, get_config_int("sound", "sound_freq", 0));
        EXPECT_EQ(200, get_config_int("sound", "digi_volume", 0));
        EXPECT_STREQ("pt", get_config_string("system", "language", ""));
    }
};

struct Escolha {
    const char* nome;
    const char* musica;   // the player's [sound] lines about music
    const char* placa;    // midi_card afterwards
    const char* patches;  // patches afterwards; nullptr: the game's index
};

void PrintTo(const Escolha& e, std::ostream* os) { *os << e.nome; }

class ComIndice : public ConfiguracaoDoJogador, public ::testing::TestWithParam<Escolha> {
protected:
    void TearDown() override { esquecer(); }
};

TEST_P(ComIndice, AcrescentaOQueFaltaEMantemAEscolhaDoJogador) {
    usar(std::string("[sound]\n") + GetParam().musica + OUTROS);
    if (!fs::is_regular_file(INDICE_INSTRUMENTOS)) GTEST_SKIP() << "no patch index: the build found no patch set";
    EXPECT_EQ("", configurar());
    EXPECT_EQ(GetParam().placa, valor("midi_card"));
    EXPECT_EQ(GetParam().patches ? GetParam().patches : fs::absolute(INDICE_INSTRUMENTOS).string(), valor("patches"));
    outrosIntactos();
}

INSTANTIATE_TEST_SUITE_P(som, ComIndice,
                         ::testing::Values(Escolha{"nothing_chosen", "", "DIGI", nullptr},
                                           Escolha{"own_midi_card", "midi_card = ALSA\n", "ALSA", nullptr},
                                           Escolha{"own_patches", "patches = /opt/meus/default.cfg\n", "",
                                                   "/opt/meus/default.cfg"},
                                           Escolha{"own_card_and_patches", "midi_card = DIGI\npatches = /opt/meus/patches.dat\n",
                                                   "DIGI", "/opt/meus/patches.dat"}),
                         [](const ::testing::TestParamInfo<Escolha>& p) { return std::string(p.param.nome); });

struct IndiceRuim {
    const char* nome;
    const char* conteudo;  // nullptr: no index at all
    const char* musica;    // the player's [sound] lines about music
    bool musicaDesligada;  // a line says the music is off
    const char* placa;     // midi_card afterwards ("0": no MIDI driver)
};

void PrintTo(const IndiceRuim& i, std::ostream* os) { *os << i.nome; }

const char* const PATCHES_QUE_SUMIRAM =
    "# made when the set was there\n1 /nao/existe/Tone_000/000_Piano.pat\n129 begin_multipatch\n"
    "36 /nao/existe/Drum_000/036_Kick.pat\nend_multipatch\n";

// Without a usable index the music is off: one line says so, and the library gets
// no MIDI driver, so the start-up says nothing more and plays the samples alone.
// A MIDI driver the player chose is left to them, and to the start-up's report.
class SemIndice : public ConfiguracaoDoJogador, public ::testing::TestWithParam<IndiceRuim> {
protected:
    void SetUp() override {
        usar(std::string("[sound]\n") + GetParam().musica + OUTROS);
        dados = fs::current_path();
        pasta = fs::temp_directory_path() / ("kessarin-som-" + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        if (GetParam().conteudo) std::ofstream(pasta / INDICE_INSTRUMENTOS) << GetParam().conteudo;
        fs::current_path(pasta);
    }
    void TearDown() override {
        fs::current_path(dados);
        fs::remove_all(pasta);
        esquecer();
    }
    fs::path dados, pasta;
};

TEST_P(SemIndice, DizNumaLinhaQueAMusicaEstaDesligada) {
    const std::string saida = configurar();
    if (GetParam().musicaDesligada) {
        EXPECT_EQ(0u, saida.rfind("kessarin: music off: ", 0)) << saida;
        EXPECT_NE(std::string::npos, saida.find("freepats")) << saida;
        EXPECT_EQ(1, std::count(saida.begin(), saida.end(), '\n')) << saida;
    } else {
        EXPECT_EQ("", saida);
    }
    EXPECT_EQ(GetParam().placa, valor("midi_card"));
    EXPECT_EQ("", valor("patches"));
    outrosIntactos();
}

INSTANTIATE_TEST_SUITE_P(
    som, SemIndice,
    ::testing::Values(IndiceRuim{"no_index", nullptr, "", true, "0"},
                      IndiceRuim{"empty_index", "", "", true, "0"},
                      IndiceRuim{"patches_gone", PATCHES_QUE_SUMIRAM, "", true, "0"},
                      IndiceRuim{"player_chose_the_synthesizer", nullptr, "midi_card = DIGI\n", false, "DIGI"},
                      IndiceRuim{"player_has_a_synthesizer", nullptr, "midi_card = ALSA\n", false, "ALSA"}),
    [](const ::testing::TestParamInfo<IndiceRuim>& p) { return std::string(p.param.nome); });

}  // namespace
