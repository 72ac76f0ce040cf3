// The library's settings file as the game guards it: checked before the library
// reads it, sound settings out of range replaced in memory by safe ones (together
// with the synthesizer's own settings, in the one override the library keeps), and
// a patch index that is there but cannot be read named as such.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ambiente.h"
#include "biblioteca.h"
#include "sintetizador.h"

namespace fs = std::filesystem;

namespace {

class Configuracao : public ::testing::Test {
protected:
    void SetUp() override {
        iniciarBibliotecaDeTeste();
        pasta = fs::temp_directory_path() / ("kessarin-cfg-" + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
    }
    void TearDown() override {
        override_config_file(nullptr);
        set_config_data("", 0);
        fs::remove_all(pasta);
    }
    static void usar(const std::string& texto) {
        override_config_file(nullptr);
        set_config_data(texto.c_str(), int(texto.size()));
    }
    fs::path pasta;
};

TEST_F(Configuracao, ArquivoQueABibliotecaNaoLeriaEmPazENomeado) {
    struct Caso {
        const char* nome;
        std::string conteudo;   // "" with fifo: a FIFO
        bool fifo;
        const char* erro;       // "" when accepted
    };
    const Caso casos[] = {
        {"the player's settings", "[sound]\r\nsound_freq = 22050\n\t# comentário\n", false, ""},
        {"random bytes", std::string("[sound]\n\x01\x9c\xff\x00zz", 14), false, "is not text (byte 8"},
        {"a FIFO", "", true, "is not a regular file"},
        {"too large", std::string(70000, '#'), false, "is larger than 64 KiB"},
    };
    for (const Caso& c : casos) {
        const fs::path arquivo = pasta / "allegro.cfg";
        fs::remove(arquivo);
        if (c.fifo) ASSERT_EQ(0, mkfifo(arquivo.c_str(), 0600));
        else std::ofstream(arquivo, std::ios::binary) << c.conteudo;
        const std::string erro = verificarConfiguracao(arquivo.string());
        if (!*c.erro) {
            EXPECT_EQ("", erro) << c.nome;
            continue;
        }
        EXPECT_EQ(0u, erro.rfind(arquivo.string() + ": the library's settings file " + c.erro, 0)) << c.nome << ": " << erro;
        EXPECT_EQ(std::string::npos, erro.find('\n')) << c.nome;
    }
    EXPECT_EQ("", verificarConfiguracao(""));
}

TEST_F(Configuracao, AjustesForaDoLimiteTrocadosPorSegurosEDitosNumaLinha) {
    struct Caso {
        const char* config;
        const char* ajustes;   // what goes to the override
        const char* aviso;     // a part of the one line; "" for none
    };
    const Caso casos[] = {
        {"[sound]\nsound_freq = 44100\nalsa_numfrags = 4\nsound_bits = 8\n", "", ""},
        {"[sound]\nsound_freq = 1\n", "sound_freq = 44100\n", "sound_freq = 1 (8000 to 96000)"},
        {"[sound]\nalsa_numfrags = 0\nalsa_fragsize = -3\n", "alsa_numfrags = 8\nalsa_fragsize = 1024\n",
         "alsa_numfrags = 0 (2 to 64), alsa_fragsize = -3 (64 to 65536)"},
        {"[sound]\nsound_bits = 12\ndigi_voices = lots\n", "sound_bits = 16\ndigi_voices = 8\n", "digi_voices = lots"},
        {"[graphics]\nsound_freq = 1\n", "", ""},   // not the sound section
    };
    for (const Caso& c : casos) {
        usar(c.config);
        std::string aviso;
        EXPECT_EQ(c.ajustes, ajustesDeSomSeguros("/casa/.allegrorc", aviso)) << c.config;
        if (!*c.aviso) {
            EXPECT_EQ("", aviso) << c.config;
            continue;
        }
        EXPECT_EQ(0u, aviso.rfind("/casa/.allegrorc: sound settings out of range, safe ones used instead: ", 0)) << aviso;
        EXPECT_NE(std::string::npos, aviso.find(c.aviso)) << aviso;
        EXPECT_EQ(std::string::npos, aviso.find('\n')) << aviso;
    }
}

TEST_F(Configuracao, AjustesSegurosValemEmCadaCaminhoDoSintetizador) {
    // The library keeps one override: the synthesizer's settings must not undo ours.
    const char* const jogadores[] = {"", "patches = /opt/meus/default.cfg\n", "midi_card = ALSA\n"};
    const fs::path dados = fs::current_path();
    fs::current_path(pasta);   // no patch index here
    for (const char* jogador : jogadores) {
        usar(std::string("[sound]\nsound_freq = 1\n") + jogador);
        configurarSintetizador("sound_freq = 44100\n");
        EXPECT_EQ(44100, get_config_int("sound", "sound_freq", 0)) << jogador;
    }
    fs::current_path(dados);
}

TEST_F(Configuracao, IndiceQueNaoSeLeNaoMandaInstalarPatches) {
    usar("[sound]\n");
    const fs::path dados = fs::current_path();
    fs::create_directories(pasta / INDICE_INSTRUMENTOS);   // a folder of that name
    fs::current_path(pasta);
    const std::string motivo = configurarSintetizador();
    fs::current_path(dados);
    EXPECT_EQ("instrumentos.cfg in the data folder is not a regular file", motivo);
}

// The library's keyboard is given an empty table of composed characters, unless
// the player named one; either way the environment is as it was afterwards.
TEST(Composicao, TabelaVaziaSoQuandoOJogadorNaoNomeouUma) {
    const char* antes = std::getenv("XCOMPOSEFILE");
    const std::string guardado = antes ? antes : "";
    for (const char* doJogador : {static_cast<const char*>(nullptr), "/home/x/.XCompose", ""}) {
        SCOPED_TRACE(doJogador ? doJogador : "(none)");
        if (doJogador) setenv("XCOMPOSEFILE", doJogador, 1);
        else unsetenv("XCOMPOSEFILE");
        const bool dispensada = dispensarComposicao();
        EXPECT_EQ(!doJogador, dispensada);
        const char* durante = std::getenv("XCOMPOSEFILE");
        ASSERT_NE(nullptr, durante);
        EXPECT_STREQ(doJogador ? doJogador : "/dev/null", durante);
        restaurarComposicao(dispensada);
        const char* depois = std::getenv("XCOMPOSEFILE");
        EXPECT_EQ(doJogador == nullptr, depois == nullptr);
    }
    if (antes) setenv("XCOMPOSEFILE", guardado.c_str(), 1);
    else unsetenv("XCOMPOSEFILE");
}

}  // namespace
