// Run times: frames shown at the game's rate, and the best winning time of each
// mode and hero kept in a file that may be missing, broken or unwritable without
// ever stopping the game.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "ambiente.h"
#include "tempos.h"

namespace {

namespace fs = std::filesystem;

TEST(Tempos, QuadrosViramMinutosSegundosECentesimosNoRitmoDoJogo) {
    const std::pair<long, const char*> casos[] = {
        {0, "00:00.00"},   {1, "00:00.02"},     {2, "00:00.05"},       {44, "00:00.99"},
        {89, "00:02.00"},  {2667, "01:00.01"},  {3597, "01:20.93"},    {160000, "60:00.00"},
        {266667, "100:00.01"},
    };
    for (const auto& [quadros, texto] : casos) EXPECT_EQ(texto, tempoDeJogo(quadros)) << quadros;
}

TEST(Tempos, UmArquivoDeRecordesRuimEhRecusadoNumaLinha) {
    const std::pair<const char*, const char*> casos[] = {
        {"1 1\n", "t: line 1: not three numbers (players, hero, frames)"},
        {"1 1 100 7\n", "t: line 1: not three numbers (players, hero, frames)"},
        {"# best\n3 1 100\n", "t: line 2: players \"3\" is not 1 or 2"},
        {"1 0 100\n", "t: line 1: hero \"0\" is not 1 or 2"},
        {"1 1 abc\n", "t: line 1: frames \"abc\" is not a whole number from 1 to 2000000000"},
        {"1 1 -5\n", "t: line 1: frames \"-5\" is not a whole number from 1 to 2000000000"},
        {"1 1 0\n", "t: line 1: frames \"0\" is not a whole number from 1 to 2000000000"},
        {"1 1 99999999999\n", "t: line 1: frames \"99999999999\" is not a whole number from 1 to 2000000000"},
        {"1 1 100\n\n1 1 90\n", "t: line 3: a second time for 1 players and hero 1"},
        {"1 1 1\0\n", "t: is not text"},
    };
    for (const auto& [texto, erro] : casos) {
        Recordes r;
        r.de(2, 2) = 77;
        const std::string t(texto, std::string(texto).size() + (std::string(erro) == "t: is not text" ? 2 : 0));
        EXPECT_EQ(erro, lerRecordes(t, "t", r)) << texto;
        EXPECT_EQ(77, r.de(2, 2)) << "a refused file leaves the times as they were";
    }
    Recordes grande;
    EXPECT_NE("", lerRecordes(std::string(70000, ' '), "t", grande));
}

TEST(Tempos, OsRecordesEscritosSaoLidosIguais) {
    Recordes r;
    r.de(1, 2) = 3597;
    r.de(2, 1) = 5984;
    Recordes lidos;
    ASSERT_EQ("", lerRecordes(textoDosRecordes(r), "t", lidos));
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(r.de(j, h), lidos.de(j, h));
    EXPECT_NE(std::string::npos, textoDosRecordes(r).find("1 2 3597   # 01:20.93"));
}

class Recordes_ : public ::testing::Test {
protected:
    void SetUp() override {
        pasta = fs::temp_directory_path() / ("kessarin-tempos-" + std::to_string(getpid()));
        fs::remove_all(pasta);
        caminho = (pasta / "kessarin" / "tempos.txt").string();
    }
    void TearDown() override { fs::remove_all(pasta); }
    std::string conteudo() const {
        std::ifstream f(caminho);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    fs::path pasta;
    std::string caminho;
    std::string avisos;
};

TEST_F(Recordes_, OMelhorTempoDeCadaModoEHeroiEhGuardadoEDito) {
    EXPECT_EQ("won: 4000 frames, 01:30.00; best: 01:30.00 (new best)\n", registrarVitoria(caminho, 1, 1, 4000, avisos));
    EXPECT_EQ("won: 4400 frames, 01:39.00; best: 01:30.00\n", registrarVitoria(caminho, 1, 1, 4400, avisos));
    EXPECT_EQ("won: 4400 frames, 01:39.00; best: 01:39.00 (new best)\n", registrarVitoria(caminho, 2, 1, 4400, avisos));
    EXPECT_EQ("won: 3999 frames, 01:29.98; best: 01:29.98 (new best)\n", registrarVitoria(caminho, 1, 1, 3999, avisos));
    EXPECT_EQ("lost: 100 frames, 00:02.25; best: 01:29.98\n", registrarDerrota(caminho, 1, 1, 100, avisos));
    EXPECT_EQ("lost: 100 frames, 00:02.25\n", registrarDerrota(caminho, 1, 2, 100, avisos));
    EXPECT_EQ("", avisos);
    Recordes r;
    ASSERT_EQ("", lerRecordes(conteudo(), "t", r));
    EXPECT_EQ(3999, r.de(1, 1));
    EXPECT_EQ(4400, r.de(2, 1));
    EXPECT_EQ(0, r.de(1, 2));
    // Nothing is left beside it: the file was written under another name and renamed.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(pasta / "kessarin"), fs::directory_iterator()));
}

TEST_F(Recordes_, UmArquivoQuebradoEhDitoNumaLinhaEIgnorado) {
    fs::create_directories(pasta / "kessarin");
    std::ofstream(caminho) << "1 1 banana\n";
    EXPECT_EQ("won: 4000 frames, 01:30.00; best: 01:30.00 (new best)\n", registrarVitoria(caminho, 1, 1, 4000, avisos));
    EXPECT_EQ("kessarin: " + caminho + ": line 1: frames \"banana\" is not a whole number from 1 to 2000000000; best times ignored\n",
              avisos);
    Recordes r;
    EXPECT_EQ("", lerRecordes(conteudo(), "t", r));
    EXPECT_EQ(4000, r.de(1, 1));
}

TEST_F(Recordes_, UmLugarOndeNaoSeEscreveEhDitoEOJogoSegue) {
    fs::create_directories(caminho);   // a folder where the file should be
    EXPECT_EQ("won: 4000 frames, 01:30.00\n", registrarVitoria(caminho, 1, 1, 4000, avisos));
    EXPECT_EQ("kessarin: " + caminho + ": cannot be read (Is a directory); best times ignored\n", avisos);
}

TEST(Tempos, OArquivoFicaNaPastaDeDadosDoUsuario) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* casa = std::getenv("HOME");
    const std::string xdgAntes = xdg ? xdg : "", casaAntes = casa ? casa : "";
    setenv("HOME", "/home/ana", 1);
    setenv("XDG_DATA_HOME", "/dados", 1);
    EXPECT_EQ("/dados/kessarin/tempos.txt", caminhoDosRecordes());
    setenv("XDG_DATA_HOME", "relativo", 1);   // not absolute: ignored
    EXPECT_EQ("/home/ana/.local/share/kessarin/tempos.txt", caminhoDosRecordes());
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ("/home/ana/.local/share/kessarin/tempos.txt", caminhoDosRecordes());
    unsetenv("HOME");
    EXPECT_EQ("", caminhoDosRecordes());
    if (xdg) setenv("XDG_DATA_HOME", xdgAntes.c_str(), 1);
    if (casa) setenv("HOME", casaAntes.c_str(), 1);
}

}  // namespace

namespace {

// --timer: the time of play in the bottom right corner, white on black; without it
// the corner is the game's.
class Cronometro : public JogoTeste {
protected:
    void TearDown() override {
        opcoesDoJogo.cronometro = false;
        JogoTeste::TearDown();
    }
};

TEST_F(Cronometro, OTempoDeJogoFicaNoCantoSoComTimer) {
    comecarPartida();
    quadro();
    EXPECT_FALSE(textoEm(buffer, 732, 588, "00:00.02"));
    EXPECT_EQ(COR_FUNDO, pixel(799, 599));
    opcoesDoJogo.cronometro = true;
    for (int i = 0; i < 88; ++i) quadro({KEY_RIGHT});
    EXPECT_EQ(89, partida.quadrosJogados);
    EXPECT_TRUE(textoEm(buffer, 732, 588, "00:02.00"));
    EXPECT_EQ(0, pixel(795, 595)) << "a black box behind the time";
}

}  // namespace
