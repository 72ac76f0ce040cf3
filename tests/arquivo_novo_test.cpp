// A file the game writes (a recording, the best times, the settings): only ever a
// regular file replaced, through its links, keeping its mode; a temporary name
// that fits the folder; the leftovers of a killed game removed, and nothing else.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

#include "apresentacao.h"
#include "arquivoNovo.h"

namespace fs = std::filesystem;

namespace {

class ArquivoNovoTeste : public ::testing::Test {
protected:
    void SetUp() override {
        char modelo[] = "/tmp/kessarin-novo-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(modelo));
        pasta = modelo;
    }
    void TearDown() override { fs::remove_all(pasta); }
    static void escrever(const std::string& caminho, const std::string& texto) {
        std::ofstream(caminho, std::ios::binary) << texto;
    }
    static std::string ler(const std::string& caminho) {
        std::ifstream f(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    std::set<std::string> nomes() const {
        std::set<std::string> r;
        for (const auto& e : fs::directory_iterator(pasta)) r.insert(e.path().filename());
        return r;
    }
    std::string gravar(const std::string& destino, const std::string& texto) {
        ArquivoNovo a;
        std::string erro = a.abrir(destino);
        if (!erro.empty()) return erro;
        a.escrever(texto);
        return a.concluir();
    }
    std::string pasta;
};

// What stands at the target decides: anything but a regular file is refused
// before a byte is written, and is still there, as it was, afterwards.
struct CasoDeAlvo {
    const char* nome;
    std::function<void(const std::string& alvo)> preparar;
    const char* erro;
};

void PrintTo(const CasoDeAlvo& c, std::ostream* os) { *os << c.nome; }

const CasoDeAlvo ALVOS_RECUSADOS[] = {
    {"Pasta",
     [](const std::string& a) {
         fs::create_directories(a);
         std::ofstream(a + "/dentro") << "kept";
     },
     "is a folder, not a file"},
    {"Fifo", [](const std::string& a) { ASSERT_EQ(0, mkfifo(a.c_str(), 0600)); },
     "is not a regular file, and is left as it is"},
    {"LigacaoParaDispositivo", [](const std::string& a) { fs::create_symlink("/dev/null", a); },
     "is not a regular file, and is left as it is"},
    {"LacoDeLigacoes", [](const std::string& a) { fs::create_symlink(fs::path(a).filename(), a); },
     "cannot be written (Too many levels of symbolic links)"},
};

class AlvoRecusado : public ArquivoNovoTeste, public ::testing::WithParamInterface<CasoDeAlvo> {};

TEST_P(AlvoRecusado, NadaEhSubstituido) {
    const std::string alvo = pasta + "/jogo.krp";
    GetParam().preparar(alvo);
    struct stat antes {};
    ASSERT_EQ(0, lstat(alvo.c_str(), &antes));
    const std::set<std::string> antesNomes = nomes();
    EXPECT_EQ(GetParam().erro, gravar(alvo, "new bytes"));
    struct stat depois {};
    ASSERT_EQ(0, lstat(alvo.c_str(), &depois));
    EXPECT_EQ(antes.st_ino, depois.st_ino);
    EXPECT_EQ(antes.st_mode, depois.st_mode);
    EXPECT_EQ(antesNomes, nomes()) << "no temporary file is left";
    if (S_ISDIR(antes.st_mode)) {
        EXPECT_EQ("kept", ler(alvo + "/dentro"));
    }
}

INSTANTIATE_TEST_SUITE_P(ArquivoNovo, AlvoRecusado, ::testing::ValuesIn(ALVOS_RECUSADOS), NomeDoCaso());

TEST_F(ArquivoNovoTeste, UmaLigacaoEhSeguidaAteOArquivoQueNomeia) {
    fs::create_directories(pasta + "/real");
    escrever(pasta + "/real/meu.krp", "old");
    ASSERT_EQ(0, chmod((pasta + "/real/meu.krp").c_str(), 0640));
    fs::create_symlink("real/meu.krp", pasta + "/elo.krp");
    ASSERT_EQ("", gravar(pasta + "/elo.krp", "new"));
    EXPECT_TRUE(fs::is_symlink(pasta + "/elo.krp"));
    EXPECT_EQ("new", ler(pasta + "/real/meu.krp"));
    EXPECT_EQ(fs::perms(0640), fs::status(pasta + "/real/meu.krp").permissions() & fs::perms::mask);
    // A link to nowhere yet: the file is made where it points.
    fs::create_symlink("real/novo.krp", pasta + "/pendente.krp");
    ASSERT_EQ("", gravar(pasta + "/pendente.krp", "made"));
    EXPECT_EQ("made", ler(pasta + "/real/novo.krp"));
    EXPECT_EQ((std::set<std::string>{"meu.krp", "novo.krp"}),
              [&] {
                  std::set<std::string> r;
                  for (const auto& e : fs::directory_iterator(pasta + "/real")) r.insert(e.path().filename());
                  return r;
              }());
}

// Names the file system allows, up to its limit, are written: the temporary name
// is cut to fit and still marked as the game's.
TEST_F(ArquivoNovoTeste, UmNomeNoLimiteDoSistemaDeArquivosEhEscrito) {
    const long maximo = pathconf(pasta.c_str(), _PC_NAME_MAX);
    ASSERT_GT(maximo, 16);
    for (const long n : {maximo - 6, maximo - 1, maximo}) {
        const std::string nome(size_t(n), 'k');
        EXPECT_EQ("", gravar(pasta + "/" + nome, "bytes")) << n;
        EXPECT_EQ("bytes", ler(pasta + "/" + nome));
        fs::remove(pasta + "/" + nome);
    }
    const std::string modelo = modeloTemporario("/p/" + std::string(255, 'k'), 255);
    EXPECT_EQ(255u, modelo.size() - 3);
    EXPECT_EQ(".kessarin-XXXXXX", modelo.substr(modelo.size() - 16));
}

// A killed game leaves its temporary file: the next write to the same target
// removes it, but not the temporary file of a game still writing, nor a file of
// the player's that only looks alike.
TEST_F(ArquivoNovoTeste, OsRestosDeUmJogoMortoSaemEONadaMais) {
    const std::string alvo = pasta + "/jogo.krp";
    const std::string velho = pasta + "/.jogo.krp.kessarin-Ab12Cd";
    escrever(velho, "left by a killed game");
    const std::string parecidos[] = {pasta + "/jogo.krp.backup", pasta + "/.jogo.krp.kessarin-notes.txt",
                                     pasta + "/.outro.krp.kessarin-Ab12Cd"};
    for (const std::string& p : parecidos) escrever(p, "the player's");
    ArquivoNovo vivo;   // a game still recording to the same target
    ASSERT_EQ("", vivo.abrir(alvo));
    ASSERT_EQ("", gravar(alvo, "done"));
    EXPECT_FALSE(fs::exists(velho));
    for (const std::string& p : parecidos) EXPECT_EQ("the player's", ler(p)) << p;
    std::set<std::string> outros = nomes();
    outros.erase("jogo.krp");
    for (const std::string& p : parecidos) outros.erase(fs::path(p).filename());
    ASSERT_EQ(1u, outros.size()) << "the live game's temporary file stays, and only it";
    EXPECT_EQ(0u, outros.begin()->rfind(".jogo.krp.kessarin-", 0));
    vivo.descartar();
}

// Two files kept together (a best time and its run): both in place, or, whatever
// fails and at whichever of the two, both targets as they were and nothing left
// beside them. Each fault is made in a child process: a limit on a file's size
// stands for a disk with room for the first file but not the second.
struct CasoDoPar {
    const char* nome;
    bool primeiroExiste;
    std::function<void(const std::string& primeiro, const std::string& segundo)> falhar;
    int qual;   // whose fault, 0 none
};

void PrintTo(const CasoDoPar& c, std::ostream* os) { *os << c.nome; }

class ParDeArquivos : public ArquivoNovoTeste, public ::testing::WithParamInterface<CasoDoPar> {};

TEST_P(ParDeArquivos, FicamJuntosOuComoEstavam) {
    const CasoDoPar& c = GetParam();
    const std::string primeiro = pasta + "/best-1p-tavo.krp", segundo = pasta + "/tempos.txt";
    if (c.primeiroExiste) escrever(primeiro, "the old run");
    escrever(segundo, "the old time");
    const pid_t filho = fork();
    ASSERT_GE(filho, 0);
    if (filho == 0) {
        ArquivoNovo a, b;
        int qual = 0;
        if (!a.abrir(primeiro).empty() || !b.abrir(segundo).empty()) std::_Exit(9);
        a.escrever("the new run");
        b.escrever(std::string(64, 't'));
        if (c.falhar) c.falhar(primeiro, segundo);
        const std::string erro = concluirJuntos(a, b, qual);
        std::_Exit(erro.empty() ? 0 : qual);
    }
    int estado = 0;
    ASSERT_EQ(filho, waitpid(filho, &estado, 0));
    ASSERT_TRUE(WIFEXITED(estado));
    EXPECT_EQ(c.qual, WEXITSTATUS(estado));
    if (c.qual == 0) {
        EXPECT_EQ("the new run", ler(primeiro));
        EXPECT_EQ(std::string(64, 't'), ler(segundo));
    } else {
        EXPECT_EQ(c.primeiroExiste, fs::exists(primeiro));
        if (c.primeiroExiste) {
            EXPECT_EQ("the old run", ler(primeiro));
        }
        if (fs::is_regular_file(segundo)) {   // not where the fault put a folder
            EXPECT_EQ("the old time", ler(segundo));
        }
    }
    for (const std::string& nome : nomes()) EXPECT_NE('.', nome[0]) << "left beside them: " << nome;
}

// The second's bytes are more than a file may take.
void semEspacoParaOSegundo(const std::string&, const std::string&) {
    signal(SIGXFSZ, SIG_IGN);
    const rlimit limite{32, 32};
    setrlimit(RLIMIT_FSIZE, &limite);
}

// The second's place taken by a folder after it was judged: only its rename fails.
void pastaNoLugarDoSegundo(const std::string&, const std::string& segundo) {
    fs::rename(segundo, segundo + ".pasta");
    fs::create_directories(segundo + "/dentro");
}

INSTANTIATE_TEST_SUITE_P(
    ArquivoNovo, ParDeArquivos,
    ::testing::Values(CasoDoPar{"OsDoisNoLugar", true, nullptr, 0},
                      CasoDoPar{"OSegundoNaoCabe", true, semEspacoParaOSegundo, 2},
                      CasoDoPar{"OSegundoNaoCabeSemPrimeiroAntigo", false, semEspacoParaOSegundo, 2},
                      CasoDoPar{"ORenomeDoSegundoFalha", true, pastaNoLugarDoSegundo, 2},
                      CasoDoPar{"ORenomeDoSegundoFalhaSemPrimeiroAntigo", false, pastaNoLugarDoSegundo, 2}),
    NomeDoCaso());

TEST(NomeNaMensagem, UmCaminhoComBytesDeControleVemEntreAspas) {
    EXPECT_EQ("/home/ana/jogo.krp", nomeNaMensagem("/home/ana/jogo.krp"));
    EXPECT_EQ("\"/tmp/a?b\"", nomeNaMensagem("/tmp/a\nb"));
    EXPECT_EQ("\"?[31mred?\"", nomeNaMensagem("\x1b[31mred\x7f"));
    EXPECT_EQ("ação.krp", nomeNaMensagem("ação.krp"));   // the player's own letters stay
}

}  // namespace
