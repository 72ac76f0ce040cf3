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

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <functional>
#include <set>
#include <vector>

#include "ambiente.h"
#include "apresentacao.h"
#include "reprise.h"
#include "resumo.h"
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

// Every line that can be read is kept; the first that cannot is named.
TEST(Tempos, CadaLinhaLegivelFicaEAPrimeiraRuimEhDita) {
    struct Caso {
        std::string texto;
        const char* falta;
        long umUm, doisDois;   // the times read for 1 player hero 1, 2 players hero 2
    };
    const Caso casos[] = {
        {"2 2 50\n1 1\n", "t: line 2: not three numbers (players, hero, frames)", 0, 50},
        {"1 1 100 7\n2 2 50\n", "t: line 1: not three numbers (players, hero, frames)", 0, 50},
        {"# best\n3 1 100\n2 2 50\n", "t: line 2: players \"3\" is not 1 or 2", 0, 50},
        {"1 0 100\n", "t: line 1: hero \"0\" is not 1 or 2", 0, 0},
        {"1 1 abc\n2 2 50\n", "t: line 1: frames \"abc\" is not a whole number from 1 to 2000000000", 0, 50},
        {"1 1 -5\n", "t: line 1: frames \"-5\" is not a whole number from 1 to 2000000000", 0, 0},
        {"2 2 50\n1 1 0\n", "t: line 2: frames \"0\" is not a whole number from 1 to 2000000000", 0, 50},
        {"1 1 99999999999\n", "t: line 1: frames \"99999999999\" is not a whole number from 1 to 2000000000", 0, 0},
        {"banana\n1 1 90\nx\ny\n", "t: line 1: not three numbers (players, hero, frames) (and 2 more lines that cannot be read)", 90, 0},
        // Read whole: a second line for a mode keeps the shorter time, a byte-order
        // mark and carriage returns are no part of the text.
        {"1 1 100\n\n1 1 90\n", "", 90, 0},
        {"\xEF\xBB\xBF" "1 1 90\r\n2 2 50\r\n", "", 90, 50},
    };
    for (const Caso& c : casos) {
        const LeituraDosRecordes l = lerRecordes(c.texto, "t");
        EXPECT_EQ(c.falta, l.falta) << c.texto;
        EXPECT_TRUE(l.texto) << c.texto;
        EXPECT_EQ(c.umUm, l.recordes.de(1, 1)) << c.texto;
        EXPECT_EQ(c.doisDois, l.recordes.de(2, 2)) << c.texto;
    }
    // Not a list of best times at all: nothing is read from it.
    for (const std::string& texto : {std::string("1 1 1\0\n", 7), "1 1 90\n" + std::string(70000, ' ')}) {
        const LeituraDosRecordes l = lerRecordes(texto, "t");
        EXPECT_FALSE(l.texto);
        EXPECT_EQ(0, l.recordes.de(1, 1));
        EXPECT_NE("", l.falta);
    }
}

TEST(Tempos, OsRecordesEscritosSaoLidosIguais) {
    Recordes r;
    r.de(1, 2) = 3597;
    r.de(2, 1) = 5984;
    const LeituraDosRecordes lidos = lerRecordes(textoDosRecordes(r), "t");
    ASSERT_EQ("", lidos.falta);
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(r.de(j, h), lidos.recordes.de(j, h));
    EXPECT_NE(std::string::npos, textoDosRecordes(r).find("1 2 3597   # 01:20.93"));
}

// A screen's time against the best run's: ahead is a minus in green, behind a plus
// in red; one frame either way shows (2.25 hundredths); with no best run's split
// the time itself.
TEST(Tempos, AParcialDizOSinalDaDiferenca) {
    const struct {
        long quadros, doRecorde;
        const char* texto;
        int sinal;
    } casos[] = {
        {300, 356, "-1.26", -1}, {356, 300, "+1.26", 1}, {300, 300, "0.00", 0}, {301, 300, "+0.02", 1},
        {299, 300, "-0.02", -1}, {3000, 300, "+1:00.75", 1}, {317, 0, "7.13", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.quadros) + " against " + std::to_string(c.doRecorde));
        int sinal = 9;
        EXPECT_EQ(c.texto, textoDaParcial(c.quadros, c.doRecorde, sinal));
        EXPECT_EQ(c.sinal, sinal);
    }
}

// The splits go with the best time: written, read back; an old line without them
// still reads; splits that cannot be read or do not add up are left out, the time kept.
TEST(Tempos, AsParciaisFicamComORecorde) {
    Recordes r;
    r.de(1, 1) = 1200;
    r.parciaisDe(1, 1) = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100};
    r.de(2, 2) = 900;   // no splits known
    const std::string texto = textoDosRecordes(r);
    EXPECT_NE(std::string::npos, texto.find("1 1 1200 100 100 100 100 100 100 100 100 100 100 100 100   # "));
    EXPECT_NE(std::string::npos, texto.find("2 2 900   # "));
    LeituraDosRecordes l = lerRecordes(texto, "t");
    ASSERT_EQ("", l.falta);
    EXPECT_EQ(r.parciaisDe(1, 1), l.recordes.parciaisDe(1, 1));
    EXPECT_FALSE(temParciais(l.recordes.parciaisDe(2, 2)));

    const struct {
        const char* linha;
        const char* falta;   // "" none
    } casos[] = {
        {"1 1 12 1 1 1 1 1 1 1 1 1 1 1 1", ""},
        {"1 1 12 1 1 1 1 1 1 1 1 1 1 1 2", "t: line 1: the splits add up to 13 frames, not 12"},
        {"1 1 12 1 1 1 1 1 1 1 1 1 1 1 x", "t: line 1: split \"x\" is not a whole number of frames"},
        {"1 1 12 1 1 1 1 1 1 1 1 1 1 1 -1", "t: line 1: split \"-1\" is not a whole number of frames"},
        {"1 1 12 1 1 1", "t: line 1: not three numbers (players, hero, frames)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linha);
        l = lerRecordes(c.linha, "t");
        EXPECT_EQ(c.falta, l.falta);
        const bool legivel = std::string(c.linha).size() > 14;
        EXPECT_EQ(legivel ? 12 : 0, l.recordes.de(1, 1));
        EXPECT_EQ(*c.falta == 0, temParciais(l.recordes.parciaisDe(1, 1)));
    }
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
    const LeituraDosRecordes r = lerRecordes(conteudo(), "t");
    ASSERT_EQ("", r.falta);
    EXPECT_EQ(3999, r.recordes.de(1, 1));
    EXPECT_EQ(4400, r.recordes.de(2, 1));
    EXPECT_EQ(0, r.recordes.de(1, 2));
    // Nothing is left beside it but its lock: the file was written under another
    // name and renamed.
    std::set<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta / "kessarin")) nomes.insert(e.path().filename());
    EXPECT_EQ((std::set<std::string>{"tempos.txt", "tempos.txt.lock"}), nomes);
}

// A file the player has in place of the best times, as a hostile hand leaves it:
// the game ends without waiting on it, says at most one line, never loses a best
// time it could read, and afterwards the old bytes are still there, in the file or
// in a copy beside it.
struct CasoHostil {
    const char* nome;
    std::function<void(const std::string& caminho)> preparar;
    int jogadores, heroi;
    long quadros;      // a win of this many frames
    const char* linha;   // the outcome line
    const char* aviso;   // after "kessarin: <file>", or "" for none
    const char* copia;   // where the old bytes are afterwards: "" the file itself
    std::vector<std::array<long, 3>> depois;   // best times in the file afterwards (players, hero, frames)
};

void PrintTo(const CasoHostil& c, std::ostream* os) { *os << c.nome; }

void escreverEm(const std::string& caminho, const std::string& texto) {
    std::ofstream(caminho, std::ios::binary) << texto;
}

const CasoHostil CASOS_HOSTIS[] = {
    {"UmaPalavraSolta", [](const std::string& c) { escreverEm(c, "1 2 3000\nbanana\n2 1 5000\n"); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00; best: 01:30.00 (new best)\n",
     ": line 2: not three numbers (players, hero, frames): the file as it was is kept as <file>.damaged", ".damaged",
     {{1, 1, 4000}, {1, 2, 3000}, {2, 1, 5000}}},
    {"QuadrosZeroSemRecordeNovo", [](const std::string& c) { escreverEm(c, "1 1 0\n1 2 3000\n"); }, 1, 2, 3500,
     "won: 3500 frames, 01:18.75; best: 01:07.50\n",
     ": line 1: frames \"0\" is not a whole number from 1 to 2000000000: that line is left as it is", "", {{1, 2, 3000}}},
    {"MarcaDeOrdem", [](const std::string& c) { escreverEm(c, "\xEF\xBB\xBF" "1 1 3000\n"); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00; best: 01:07.50\n", "", "", {{1, 1, 3000}}},
    {"LinhaRepetida", [](const std::string& c) { escreverEm(c, "1 1 5000\n1 1 3000\n"); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00; best: 01:07.50\n", "", "", {{1, 1, 3000}}},
    {"UmaCopiaJaExiste",
     [](const std::string& c) {
         escreverEm(c, "2 2 7000\n2 2\n");
         escreverEm(c + ".damaged", "an older copy\n");
     },
     2, 2, 6000, "won: 6000 frames, 02:15.00; best: 02:15.00 (new best)\n",
     ": line 2: not three numbers (players, hero, frames): the file as it was is kept as <file>.damaged-2", ".damaged-2",
     {{2, 2, 6000}}},
    {"Pasta", [](const std::string& c) { fs::create_directories(c); }, 1, 1, 4000, "won: 4000 frames, 01:30.00\n",
     ": is a folder, not a file: the file is left as it is and this time is not kept", "", {}},
    {"Fifo", [](const std::string& c) { ASSERT_EQ(0, mkfifo(c.c_str(), 0600)); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00\n", ": is not a regular file: the file is left as it is and this time is not kept", "",
     {}},
    {"Dispositivo", [](const std::string& c) { fs::create_symlink("/dev/zero", c); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00\n", ": is not a regular file: the file is left as it is and this time is not kept", "",
     {}},
    {"Enorme", [](const std::string& c) { escreverEm(c, "1 1 3000\n" + std::string(70000, '#')); }, 1, 1, 2000,
     "won: 2000 frames, 00:45.00\n",
     ": is 70009 bytes, too long for a list of best times: the file is left as it is and this time is not kept", "", {}},
    {"NaoEhTexto", [](const std::string& c) { escreverEm(c, std::string("1 1 3000\n\0\1", 11)); }, 1, 1, 2000,
     "won: 2000 frames, 00:45.00\n", ": is not text: the file is left as it is and this time is not kept", "", {}},
    {"LigacaoParaUmArquivo",
     [](const std::string& c) {
         escreverEm(c + ".real", "1 1 3000\n");
         fs::create_symlink("tempos.txt.real", c);
     },
     1, 1, 2000, "won: 2000 frames, 00:45.00; best: 00:45.00 (new best)\n", "", ".real", {{1, 1, 2000}}},
    // Splits that do not add up: the time is kept without them, and the file kept
    // aside before a new best rewrites it.
    {"ParciaisQueNaoSomam",
     [](const std::string& c) { escreverEm(c, "1 1 3000 1 1 1 1 1 1 1 1 1 1 1 1\n2 1 5000\n"); }, 1, 1, 2000,
     "won: 2000 frames, 00:45.00; best: 00:45.00 (new best)\n",
     ": line 1: the splits add up to 12 frames, not 3000: the file as it was is kept as <file>.damaged", ".damaged",
     {{1, 1, 2000}, {2, 1, 5000}}},
    {"ParciaisRuinsSemRecordeNovo",
     [](const std::string& c) { escreverEm(c, "1 1 3000 1 1 1 1 1 1 1 1 1 1 1 z\n"); }, 1, 1, 4000,
     "won: 4000 frames, 01:30.00; best: 01:07.50\n",
     ": line 1: split \"z\" is not a whole number of frames: that line is left as it is", "", {{1, 1, 3000}}},
    {"LigacaoParaUmArquivoRuim",
     [](const std::string& c) {
         escreverEm(c + ".real", "1 1 3000\nbanana\n");
         fs::create_symlink("tempos.txt.real", c);
     },
     1, 2, 2000, "won: 2000 frames, 00:45.00; best: 00:45.00 (new best)\n",
     ": line 2: not three numbers (players, hero, frames): the file as it was is kept as <file>.damaged", ".damaged",
     {{1, 1, 3000}, {1, 2, 2000}}},
};

class RecordesHostis : public Recordes_, public ::testing::WithParamInterface<CasoHostil> {};

std::string lerTudo(const std::string& caminho) {
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_P(RecordesHostis, NadaDoQueEraLegivelSePerde) {
    const CasoHostil& c = GetParam();
    fs::create_directories(pasta / "kessarin");
    c.preparar(caminho);
    struct stat antes {}, seguido {};
    ASSERT_EQ(0, lstat(caminho.c_str(), &antes));
    const bool regular = stat(caminho.c_str(), &seguido) == 0 && S_ISREG(seguido.st_mode);
    const std::string original = regular ? lerTudo(caminho) : "";

    EXPECT_EQ(c.linha, registrarVitoria(caminho, c.jogadores, c.heroi, c.quadros, avisos));
    std::string esperado = *c.aviso ? "kessarin: " + caminho + c.aviso + "\n" : "";
    if (const size_t p = esperado.find("<file>"); p != std::string::npos) esperado.replace(p, 6, caminho);
    EXPECT_EQ(esperado, avisos);

    // The old bytes: in the file still, or in the copy beside it.
    struct stat depois {};
    ASSERT_EQ(0, lstat(caminho.c_str(), &depois));
    EXPECT_EQ(antes.st_mode & S_IFMT, depois.st_mode & S_IFMT) << "the file is still what it was";
    if (regular && std::string(c.copia) != ".real") {
        EXPECT_EQ(original, lerTudo(caminho + c.copia));
    }
    if (!c.depois.empty()) {
        const LeituraDosRecordes r = lerRecordes(lerTudo(caminho), "t");
        Recordes esperados;
        for (const auto& [j, h, q] : c.depois) esperados.de(int(j), int(h)) = q;
        for (int j = 1; j <= 2; ++j)
            for (int h = 1; h <= 2; ++h) EXPECT_EQ(esperados.de(j, h), r.recordes.de(j, h)) << j << " " << h;
    }
}

INSTANTIATE_TEST_SUITE_P(Recordes, RecordesHostis, ::testing::ValuesIn(CASOS_HOSTIS), NomeDoCaso());

// A file of times alone, as earlier games wrote it, is read, and written with the
// splits of the next best; that best run's replay goes beside it, a slower game's
// does not.
TEST_F(Recordes_, OArquivoAntigoGanhaAsParciaisEAMelhorPartidaFicaAoLado) {
    fs::create_directories(pasta / "kessarin");
    std::ofstream(caminho) << "1 1 5000\n2 1 6000\n";
    MelhorPartida melhor;
    melhor.parciais = {400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    melhor.gravacao = "a replay's bytes";
    melhor.nomeDaGravacao = arquivoDaMelhorPartida(1, 1);
    EXPECT_EQ("won: 6000 frames, 02:15.00; best: 01:52.50\n", registrarVitoria(caminho, 1, 1, 6000, avisos, &melhor));
    EXPECT_FALSE(fs::exists(pasta / "kessarin" / "best-1p-tavo.krp"));
    EXPECT_EQ("won: 400 frames, 00:09.00; best: 00:09.00 (new best)\n", registrarVitoria(caminho, 1, 1, 400, avisos, &melhor));
    EXPECT_EQ("", avisos);
    std::string gravada;
    ASSERT_TRUE(lerArquivoInteiro((pasta / "kessarin" / "best-1p-tavo.krp").c_str(), gravada));
    EXPECT_EQ(melhor.gravacao, gravada);
    const LeituraDosRecordes r = lerRecordes(conteudo(), "t");
    ASSERT_EQ("", r.falta);
    EXPECT_EQ(melhor.parciais, r.recordes.parciaisDe(1, 1));
    EXPECT_EQ(6000, r.recordes.de(2, 1));
    Parciais lidas;
    EXPECT_EQ(400, recordeDe(caminho, 1, 1, lidas));
    EXPECT_EQ(melhor.parciais, lidas);
    EXPECT_EQ("best-2p-voltrix.krp", arquivoDaMelhorPartida(2, 2));
}

// A new best keeps its time, its splits and its run together: a run that cannot
// be written (a folder in its place) keeps the old pair and says so; a game too
// long to keep as a run sets its time alone, and the older run, another game's,
// goes.
TEST_F(Recordes_, OTempoEASuaPartidaFicamJuntos) {
    fs::create_directories(pasta / "kessarin");
    const std::string partida = (pasta / "kessarin" / "best-1p-tavo.krp").string();
    escreverEm(caminho, "1 1 5000\n");
    fs::create_directories(partida);
    MelhorPartida melhor;
    melhor.parciais = {4000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    melhor.gravacao = "the new run";
    melhor.nomeDaGravacao = arquivoDaMelhorPartida(1, 1);
    RecordeMostrado mostrado;
    EXPECT_EQ("won: 4000 frames, 01:30.00\n", registrarVitoria(caminho, 1, 1, 4000, avisos, &melhor, &mostrado));
    EXPECT_EQ("best-1p-tavo.krp: is a folder, not a file", mostrado.naoGuardado);   // for the result on the screen
    EXPECT_EQ("kessarin: " + partida +
                  ": is a folder, not a file; the new best time and its run are not kept, the old best (01:52.50) "
                  "stays as it was\n",
              avisos);
    EXPECT_EQ("1 1 5000\n", conteudo());
    EXPECT_TRUE(fs::is_directory(partida));

    fs::remove_all(partida);
    escreverEm(partida, "an older game's run");
    avisos.clear();
    melhor.gravacao.clear();
    EXPECT_EQ("won: 4000 frames, 01:30.00; best: 01:30.00 (new best)\n",
              registrarVitoria(caminho, 1, 1, 4000, avisos, &melhor));
    EXPECT_EQ("kessarin: " + partida + ": this game is too long to keep as the best run: its best time is kept without one\n",
              avisos);
    EXPECT_FALSE(fs::exists(partida));
    Parciais lidas;
    EXPECT_EQ(4000, recordeDe(caminho, 1, 1, lidas));
    EXPECT_EQ(melhor.parciais, lidas);
}

TEST_F(Recordes_, UmaDerrotaDizOQueLeuSemEscrever) {
    fs::create_directories(pasta / "kessarin");
    escreverEm(caminho, "1 1 3000\n1 1 zero\n");
    EXPECT_EQ("lost: 100 frames, 00:02.25; best: 01:07.50\n", registrarDerrota(caminho, 1, 1, 100, avisos));
    EXPECT_EQ("kessarin: " + caminho + ": line 2: frames \"zero\" is not a whole number from 1 to 2000000000: that line is left out\n", avisos);
    EXPECT_EQ("1 1 3000\n1 1 zero\n", conteudo());
}

// Games that end at once each keep their time: the file is read and written again
// under a lock, never from a copy read before another game wrote.
TEST_F(Recordes_, JogosQueTerminamJuntosGuardamTodosOsTempos) {
    std::vector<pid_t> filhos;
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) {
            const pid_t p = fork();
            ASSERT_GE(p, 0);
            if (p == 0) {
                std::string a;
                for (long q = 5000; q > 4960; --q) registrarVitoria(caminho, j, h, q + j * 100 + h * 10, a);
                std::_Exit(a.empty() ? 0 : 1);
            }
            filhos.push_back(p);
        }
    for (const pid_t p : filhos) {
        int estado = 0;
        ASSERT_EQ(p, waitpid(p, &estado, 0));
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    const LeituraDosRecordes r = lerRecordes(conteudo(), "t");
    EXPECT_EQ("", r.falta);
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) EXPECT_EQ(4961 + j * 100 + h * 10, r.recordes.de(j, h)) << j << " " << h;
}

TEST_F(Recordes_, UmLugarOndeNaoSeEscreveEhDitoEOJogoSegue) {
    fs::create_directories(pasta / "kessarin");
    ASSERT_EQ(0, mkdir((caminho + ".lock").c_str(), 0700));   // no lock can be had
    EXPECT_EQ("won: 4000 frames, 01:30.00\n", registrarVitoria(caminho, 1, 1, 4000, avisos));
    EXPECT_EQ("kessarin: " + caminho + ".lock: cannot be opened (Is a directory): the best time is not kept\n", avisos);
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
    setenv("HOME", "casa/relativa", 1);   // a relative home is ignored, as for the settings
    EXPECT_EQ("", caminhoDosRecordes());
    unsetenv("HOME");
    EXPECT_EQ("", caminhoDosRecordes());
    // A stage pack's are its own, by its key; the official stages' as they always were.
    setenv("HOME", "/home/ana", 1);
    usarRecordesDoPacote("0123456789abcdef");
    EXPECT_EQ("/home/ana/.local/share/kessarin/records/0123456789abcdef/tempos.txt", caminhoDosRecordes());
    EXPECT_EQ("/home/ana/.local/share/kessarin/records/0123456789abcdef/best-2p-tavo.krp",
              caminhoDaMelhorPartida(caminhoDosRecordes(), 2, 1));
    usarRecordesDoPacote("");
    EXPECT_EQ("/home/ana/.local/share/kessarin/tempos.txt", caminhoDosRecordes());
    unsetenv("HOME");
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

// What a won game keeps, and what it says of it on the terminal and on its last
// page: a game with an assist, or one in which F1 skipped the first stage, keeps
// no best time and says why.
class Vitoria : public JogoTeste {};

TEST_F(Vitoria, ComAjudaOuComF1NaoGuardaRecorde) {
    struct Caso {
        const char* nome;
        int velocidade;
        bool atalho;
        const char* linha;
        std::vector<std::string> semRecorde;
    };
    const Caso casos[] = {
        {"a plain win", 100, false, "won: 4000 frames, 01:30.00; best: 01:30.00 (new best)\n", {}},
        {"at 70 per cent", 70, false, "won: 4000 frames, 01:30.00; no best time: assists were on (speed 70 %)\n",
         {"assists: speed 70 %"}},
        {"F1 to the second stage", 100, true, "won: 4000 frames, 01:30.00; no best time: F1 skipped the first stage\n",
         {"F1 skipped the first stage"}},
    };
    const fs::path pasta = fs::temp_directory_path() / ("kessarin-vitoria-" + std::to_string(getpid()));
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgAntes = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", pasta.c_str(), 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fs::remove_all(pasta);
        comecarPartida();
        opcoesDoJogo.velocidade = c.velocidade;
        partida.atalhoUsado = c.atalho;
        partida.quadrosJogados = partida.quadrosPorTela[0] = 4000;
        ::testing::internal::CaptureStdout();
        aoFimDaPartida(Desfecho::Vencida);
        EXPECT_EQ(c.linha, ::testing::internal::GetCapturedStdout());
        Parciais p;
        EXPECT_EQ(c.semRecorde.empty() ? 4000 : 0, recordeDe(caminhoDosRecordes(), 1, 1, p));
        EXPECT_EQ(c.semRecorde, resumoDaPartida.semRecorde);
        EXPECT_EQ(c.semRecorde.empty(), resumoDaPartida.recorde.novo);
    }
    opcoesDoJogo.velocidade = 100;
    fs::remove_all(pasta);
    if (xdg) setenv("XDG_DATA_HOME", xdgAntes.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
}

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
