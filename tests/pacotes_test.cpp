// Stage packs: the card, the names, a pack built into the cache by the game's own
// painter (the official screens byte for byte as the generator writes them), and
// the loaders reading a pack's screens by the data folder's names. Hostile packs
// are the bad-data table's (tests/confiabilidade/pacotes_ruins.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "arquivos.h"
#include "arranque.h"
#include "cabecalhos.h"
#include "construcao.h"
#include "ficha.h"
#include "manifesto.h"
#include "pacotes.h"
#include "partilha.h"
#include "partida.h"

namespace {

namespace fs = std::filesystem;

std::string conteudoDe(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

void escrever(const fs::path& p, const std::string& texto) {
    std::ofstream f(p, std::ios::binary);
    f << texto;
}

// A home of its own: the packs, the cache and the best times of the test alone.
class Pacotes : public ::testing::Test {
protected:
    fs::path casa;
    void SetUp() override {
        char modelo[] = "/tmp/kessarin-pacotes-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(modelo));
        casa = modelo;
        for (const char* v : {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"}) {
            const char* antes = std::getenv(v);
            guardadas.push_back({v, antes ? antes : "", antes != nullptr});
        }
        setenv("HOME", casa.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        setenv("XDG_CACHE_HOME", (casa / "cache").c_str(), 1);
    }
    void TearDown() override {
        jogarOficial();
        for (const auto& g : guardadas) {
            if (g.tinha) setenv(g.nome, g.valor.c_str(), 1);
            else unsetenv(g.nome);
        }
        fs::remove_all(casa);
    }
    // A pack in a folder of the test: the official descriptions, one of them changed.
    fs::path pacoteCopiado(const std::string& nome, const std::string& acrescimoNaTela11 = "") {
        const fs::path p = casa / nome;
        fs::create_directories(p);
        for (const auto& e : fs::directory_iterator(PASTA_DAS_DESCRICOES_OFICIAIS)) fs::copy_file(e.path(), p / e.path().filename());
        fs::remove(p / "tela17.txt");
        escrever(p / "tela11.txt", conteudoDe(p / "tela11.txt") + acrescimoNaTela11);
        escrever(p / "pack.txt", "name: " + nome + "\n");
        return p;
    }

private:
    struct Guardada {
        const char* nome;
        std::string valor;
        bool tinha;
    };
    std::vector<Guardada> guardadas;
};

// What the generator wrote into the data folder, the game paints and writes the
// same from the same descriptions: every file of a built pack, byte for byte.
TEST_F(Pacotes, AsTelasOficiaisConstruidasPeloJogoSaoAsDoGerador) {
    DescricoesDoPacote d;
    ASSERT_EQ("", lerDescricoesOficiais(d));
    ASSERT_TRUE(d.temReserva);
    const fs::path destino = casa / "oficial";
    ASSERT_EQ("", construirPacoteEm(d, destino.string()));
    std::set<std::string> feitos;
    for (const auto& e : fs::directory_iterator(destino)) {
        const std::string nome = e.path().filename().string();
        feitos.insert(nome);
        EXPECT_TRUE(ehArquivoDeTela(nome.c_str())) << nome;
        EXPECT_TRUE(conteudoDe(e.path()) == conteudoDe(nome)) << nome << " differs from the generator's";
    }
    EXPECT_EQ(27u, feitos.size());   // 13 pictures, 13 maps, the placement
    EXPECT_TRUE(estaConstruido(destino.string(), true));
}

// Built once into the cache under the key of its descriptions and the version;
// ready at once the next time; an entry damaged since is built again.
TEST_F(Pacotes, OCacheEhFeitoUmaVezEFeitoDeNovoQuandoEstraga) {
    Pacote p;
    ASSERT_EQ("", acharPacote(pacoteCopiado("noite").string(), p));
    DescricoesDoPacote d;
    ASSERT_EQ("", lerDescricoes(p, d));
    EXPECT_FALSE(d.temReserva);
    std::string pasta;
    bool jaEstava = true;
    ASSERT_EQ("", construirPacote(d, pasta, jaEstava));
    EXPECT_FALSE(jaEstava);
    EXPECT_EQ((casa / "cache" / "kessarin" / entradaDoCache(d)).string(), pasta);
    EXPECT_FALSE(fs::exists(fs::path(pasta) / FIGURAS_DAS_TELAS[0][6]));   // the spare screen stays the official one
    ASSERT_EQ("", construirPacote(d, pasta, jaEstava));
    EXPECT_TRUE(jaEstava);
    fs::resize_file(fs::path(pasta) / NOMES_MAPAS[1][2], 100);
    ASSERT_EQ("", construirPacote(d, pasta, jaEstava));
    EXPECT_FALSE(jaEstava);
    EXPECT_EQ(size_t(TAMANHO_MAPA), fs::file_size(fs::path(pasta) / NOMES_MAPAS[1][2]));
    // Nothing half made is left beside it.
    EXPECT_EQ(1, std::distance(fs::directory_iterator(casa / "cache" / "kessarin"), fs::directory_iterator{}));
    // Another description, another key.
    DescricoesDoPacote outra = d;
    outra.telas[3] += "\n# a comment\n";
    EXPECT_NE(chaveDoPacote(d), chaveDoPacote(outra));
    EXPECT_NE(entradaDoCache(d), chaveDoPacote(d));
}

// A pack in play: its screens come from its entry in the cache under the data
// folder's names, the spare screen it lacks and everything else from the data
// folder; the official stages once it is left.
TEST_F(Pacotes, OsCarregadoresLeemAsTelasDoPacote) {
    const fs::path p = pacoteCopiado("plataforma", "plataforma 200 300 400\n");
    ASSERT_EQ("", jogarPacote(p.string()));
    ASSERT_NE(nullptr, pacoteEmJogo());
    EXPECT_EQ("plataforma", pacoteEmJogo()->titulo);
    EXPECT_EQ(pacoteEmJogo()->pasta + "/Mapa11.txt", caminhoDoArquivo("Mapa11.txt"));
    EXPECT_EQ(pacoteEmJogo()->pasta + "/InitInimigo.txt", caminhoDoArquivo(POSICIONAMENTO));
    EXPECT_EQ(std::string("Mapa17.txt"), caminhoDoArquivo("Mapa17.txt"));
    EXPECT_EQ(std::string("Right1.bmp"), caminhoDoArquivo("Right1.bmp"));
    EXPECT_EQ("", verificarArquivos());
    ASSERT_EQ("", carregarMundo());
    Controle.SetNumeroEstagio(0);
    Controle.SetFaseEstagio(0);
    EXPECT_EQ(int(PISO), Controle.check_pixel(250, 405));
    jogarOficial();
    EXPECT_EQ(nullptr, pacoteEmJogo());
    EXPECT_EQ(std::string("Mapa11.txt"), caminhoDoArquivo("Mapa11.txt"));
    ASSERT_EQ("", carregarMundo());
    EXPECT_EQ(int(LIVRE), Controle.check_pixel(250, 405));
}

// Shared as one file and installed from it, a pack arrives as it left, byte for
// byte; a second time it is refused, saying how to go on.
TEST_F(Pacotes, UmPacotePartilhadoSeInstalaIgual) {
    const fs::path origem = pacoteCopiado("noite", "# by moonlight\n");
    const fs::path arquivo = casa / "noite.tar.gz";
    ASSERT_EQ("", exportarPacote(origem.string(), arquivo.string()));
    Pacote p;
    ASSERT_EQ("", importarPacote(arquivo.string(), p));
    const fs::path instalado = casa / ".local/share/kessarin/packs/noite";
    EXPECT_EQ(instalado.string(), p.pasta);
    size_t arquivos = 0;
    for (const auto& e : fs::directory_iterator(origem)) {
        ++arquivos;
        EXPECT_EQ(conteudoDe(e.path()), conteudoDe(instalado / e.path().filename())) << e.path().filename();
    }
    EXPECT_EQ(13u, arquivos);   // the card and the twelve screens
    EXPECT_EQ(13, std::distance(fs::directory_iterator(instalado), fs::directory_iterator{}));
    EXPECT_EQ(0u, importarPacote(arquivo.string(), p).find("noite: a stage pack of that name is already installed ("));
}

TEST(FichaDoPacote, LidaComSuasFaltasNomeadasPelaLinha) {
    struct Caso {
        std::string texto;
        const char* erro;   // after "p/pack.txt"
        FichaDoPacote ficha;
    };
    const Caso casos[] = {
        {"name: Night Fields\nauthor: Ana\ndescription: Twelve screens under the moon.\n", "",
         {"Night Fields", "Ana", "Twelve screens under the moon."}},
        {"\xEF\xBB\xBF# made at night\r\n\r\n  name :  Lua  \r\n", "", {"Lua", "", ""}},
        {"name: Caf\xC3\xA9\nauthor:\n", "", {"Caf\xC3\xA9", "", ""}},
        {"author: Ana\n", ": gives no name (a line \"name: ...\")", {}},
        {"", ": gives no name (a line \"name: ...\")", {}},
        {"name: a\nname: b\n", ":2: name is given twice", {}},
        {"name: a\ncolour: red\n", ":2: \"colour\" is not a key of a pack's card (name, author, description)", {}},
        {"name a\n", ":1: \"name a\" is not \"key: value\" (name, author or description)", {}},
        {"name: a\x01\n", ":1: a byte 0x01 that is not text", {}},
        {std::string("name: a\0b\n", 10), ":1: a byte 0x00 that is not text", {}},
        {"# \xFF\nname: a\n", ":1: a byte that is not UTF-8 text", {}},
        {"name: \xC0\xAF\n", ":1: a byte that is not UTF-8 text", {}},   // an overlong '/'
        {"name: " + std::string(41, 'x') + "\n", ":1: name is 41 bytes long, at most 40", {}},
        {std::string(5000, '#'), ": is 5000 bytes, a pack's card is at most 4096", {}},
    };
    for (const Caso& c : casos) {
        FichaDoPacote f;
        const std::string erro = lerFicha(c.texto, "p/pack.txt", f);
        EXPECT_EQ(*c.erro ? "p/pack.txt" + std::string(c.erro) : "", erro) << c.texto;
        if (!*c.erro) {
            EXPECT_EQ(c.ficha, f) << c.texto;
            FichaDoPacote relida;
            EXPECT_EQ("", lerFicha(textoDaFicha(f), "p", relida));
            EXPECT_EQ(f, relida);
        }
    }
    // What the built-in font draws stays (an accented Portuguese card reads as
    // written); a euro sign, a control byte or a broken letter is one '?' each.
    struct Mostravel {
        const char *valor, *mostrado;
    } mostraveis[] = {
        {"Uma c\xC3\xB3pia das fases oficiais.", "Uma c\xC3\xB3pia das fases oficiais."},
        {"Caf\xC3\xA9 \xE2\x82\xAC", "Caf\xC3\xA9 ?"},
        {"\xC5\x93uvre \xC5\xBF", "\xC5\x93uvre \xC5\xBF"},   // Latin Extended-A's last letters
        {"a\tb\x7F", "a?b?"},
        {"x\xC3", "x?"},                 // a letter cut short at the end
        {"\xC3(", "?("},                 // and before another
        {"\xC0\x80\xFF", "???"},       // an overlong form, an impossible byte
        {"\xF0\x9F\x98\x80!", "?!"},   // a letter the font has not
    };
    for (const auto& m : mostraveis) EXPECT_EQ(m.mostrado, textoMostravel(m.valor)) << m.valor;
}

TEST(NomeDoPacote, LetrasAlgarismosHifenESublinhado) {
    for (const char* bom : {"noite", "Night-Fields_2", "a", "0123456789012345678901234567890123456789"})
        EXPECT_TRUE(nomeDePacoteValido(bom)) << bom;
    for (const char* ruim : {"", "..", ".", "a/b", "../x", "-x", "um nome", "caf\xC3\xA9", "a.b",
                             "01234567890123456789012345678901234567890"})
        EXPECT_FALSE(nomeDePacoteValido(ruim)) << ruim;
}

// A new pack is a copy of the official descriptions with a card of its name,
// installed whole; a name already installed, or no name at all, is refused.
TEST_F(Pacotes, UmPacoteNovoEhUmaCopiaDasTelasOficiais) {
    Pacote p;
    ASSERT_EQ("", criarPacote("meu", p));
    const fs::path pasta = casa / ".local/share/kessarin/packs/meu";
    EXPECT_EQ(pasta.string(), p.pasta);
    EXPECT_EQ("meu", p.ficha.nome);
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        const std::string nome = "tela" + std::to_string(j / 6 + 1) + std::to_string(j % 6 + 1) + ".txt";
        EXPECT_EQ(conteudoDe(fs::path(PASTA_DAS_DESCRICOES_OFICIAIS) / nome), conteudoDe(pasta / nome)) << nome;
    }
    std::string avisos;
    const std::vector<Pacote> instalados = pacotesInstalados(avisos);
    ASSERT_EQ(1u, instalados.size());
    EXPECT_EQ("meu", instalados[0].nome);
    EXPECT_EQ("", avisos);
    Pacote achado;
    EXPECT_EQ("", acharPacote("meu", achado));
    EXPECT_EQ(pasta.string(), achado.pasta);

    EXPECT_EQ("meu: a stage pack of that name is already installed (" + pasta.string() + ")", criarPacote("meu", p));
    EXPECT_EQ("../x: is not a pack's name (1 to 40 letters, digits, '-' and '_', not beginning with '-')",
              criarPacote("../x", p));
    EXPECT_EQ(1u, pacotesInstalados(avisos).size());
}

}  // namespace
