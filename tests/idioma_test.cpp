// The catalogue of the player's language: reading the file msgfmt makes, refusing
// one that lies about its tables, dropping translations whose placeholders would
// not take the English's arguments, and choosing the language from the
// environment and the setting, a word at a time.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "catalogo.h"
#include "idioma.h"
#include "traducao.h"

namespace {

// A catalogue's bytes as msgfmt lays them out: header, the two tables, the texts.
std::string catalogo(const std::vector<std::pair<std::string, std::string>>& mensagens) {
    // The format wants the originals in byte order, which the map gives; of two pairs with the
    // same English, the first stays.
    std::map<std::string, std::string> ordenadas(mensagens.begin(), mensagens.end());
    // The header is seven 4-byte words, 28 bytes, and each table takes 8 bytes a message. Two
    // messages put the originals' table at 28, the translations' at 44 and the texts at 60.
    const uint32_t n = uint32_t(ordenadas.size()), originais = 28, traducoes = 28 + 8 * n;
    std::string tabelas, textos;
    std::vector<uint32_t> o, t;
    uint32_t onde = 28 + 16 * n;
    for (const auto& [ingles, traducao] : ordenadas) {
        // Each table entry is a length, which leaves out the closing NUL, and an offset counted
        // from the start of the file, not of the texts.
        o.push_back(uint32_t(ingles.size()));
        o.push_back(onde + uint32_t(textos.size()));
        textos += ingles + '\0';
    }
    // Walking the same map again keeps entry i of this table the translation of entry i of the
    // other.
    for (const auto& [ingles, traducao] : ordenadas) {
        t.push_back(uint32_t(traducao.size()));
        t.push_back(onde + uint32_t(textos.size()));
        textos += traducao + '\0';
    }
    // Magic number, format revision, message count, the offsets of the two tables, then the size
    // and offset of a hash table, which is left empty here. The words go out in the machine's own
    // byte order.
    std::vector<uint32_t> cabecalho{0x950412de, 0, n, originais, traducoes, 0, onde};
    std::string b;
    for (auto v : cabecalho) b.append(reinterpret_cast<const char*>(&v), 4);
    for (auto v : o) b.append(reinterpret_cast<const char*>(&v), 4);
    for (auto v : t) b.append(reinterpret_cast<const char*>(&v), 4);
    return b + textos;
}

// The translation of the empty message is the catalogue's header; its charset decides whether the
// file is accepted, as the latin-1 case below shows.
const std::string CABECALHO = "Content-Type: text/plain; charset=UTF-8\n";

}  // namespace

TEST(Catalogo, AchaAsTraducoesEOContextoEDeixaOQueFaltaEmIngles) {
    const char* erro = "";
    auto c = Catalogo::ler(catalogo({{"", CABECALHO},
                                     {"PAUSED", "PAUSADO"},
                                     {"ON\x04setting", "x"},
                                     {"a setting\x04ON", "LIGADO"},
                                     {"%d life\0%d lives", std::string("%d vida\0%d vidas", 15)}}),
                           erro);
    ASSERT_TRUE(c) << erro;
    EXPECT_STREQ(c->procurar("PAUSED"), "PAUSADO");
    EXPECT_STREQ(c->procurar("a setting\x04ON"), "LIGADO");
    // Two keys contain "ON", one before the \x04 that ends a context and one after it. Neither may
    // answer for the bare word: the whole key has to match.
    EXPECT_EQ(c->procurar("ON"), nullptr);
    EXPECT_EQ(c->procurar("GAME OVER"), nullptr);
}

TEST(Catalogo, DescartaATraducaoCujosMarcadoresDiferem) {
    struct Caso {
        const char *ingles, *traducao;
        // True when the translation must survive the reading.
        bool fica;
    } casos[] = {
        {"%s: not found", "%s: não encontrado", true},
        {"%s at line %d", "linha %2$d de %1$s", true},
        {"%-12s %s", "%-16s %s", true},                // the width is the translator's to set
        {"100%% sure", "100%% certo", true},
        {"%s: not found", "%d: não encontrado", false},  // would read a number from a text
        {"%s: not found", "%s %s: não", false},          // an argument that is not there
        {"%s", "%n", false},
        {"%s", "%*d", false},
        {"words", "palavras %s", false},
        {"words", "pala\x01vras", false},                // a control byte
        {"words", "pal\xc3vras", false},                 // not UTF-8
        {"words", "linha\ncom\tquebra", true},
    };
    for (const auto& caso : casos) {
        const char* erro = "";
        auto c = Catalogo::ler(catalogo({{"", CABECALHO}, {caso.ingles, caso.traducao}}), erro);
        // One bad translation does not cost the whole catalogue: it still loads, and just that
        // message is missing and counted as dropped.
        ASSERT_TRUE(c) << erro;
        EXPECT_EQ(c->procurar(caso.ingles) != nullptr, caso.fica) << caso.ingles << " -> " << caso.traducao;
        EXPECT_EQ(c->descartadas(), caso.fica ? 0 : 1) << caso.traducao;
    }
}

TEST(Catalogo, RecusaUmArquivoQueMenteSobreSuasTabelas) {
    const std::string bom = catalogo({{"", CABECALHO}, {"PAUSED", "PAUSADO"}});
    // Copies the good file and overwrites the four bytes at one offset, so that each case lies
    // about a single thing. Offsets 0, 4, 8 and 12 are the magic, revision, count and originals'
    // table. "PAUSED" sorts after the empty message, so its length is at 28 + 8 and its offset at
    // 28 + 12; a length of 3 makes the text end at an "S" instead of a NUL.
    auto com = [&](size_t onde, uint32_t v) {
        std::string b = bom;
        std::memcpy(b.data() + onde, &v, 4);
        return b;
    };
    struct Caso {
        const char* oQue;
        std::string bytes;
    } casos[] = {
        {"empty", ""},
        {"short", bom.substr(0, 20)},
        {"other magic", com(0, 0x12345678)},
        {"a later format", com(4, 0x20000)},
        {"too many messages", com(8, 0x10000000)},
        {"originals past the end", com(12, uint32_t(bom.size()))},
        {"a text past the end", com(28 + 12, uint32_t(bom.size()))},
        {"a text not ended", com(28 + 8, 3)},
        {"truncated texts", bom.substr(0, bom.size() - 3)},
        {"latin-1", catalogo({{"", "Content-Type: text/plain; charset=ISO-8859-1\n"}, {"A", "B"}})},
        {"too large", std::string(Catalogo::TAMANHO_MAXIMO + 1, '\0')},
    };
    for (const auto& caso : casos) {
        const char* erro = "";
        EXPECT_FALSE(Catalogo::ler(caso.bytes, erro)) << caso.oQue;
        // A refusal has to give its reason as well, since erro starts out empty.
        EXPECT_NE(std::string(erro), "") << caso.oQue;
    }
}

TEST(Idioma, OAmbienteEscolheComoOGettext) {
    // The locale is the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty, without
    // its encoding or @ part. LANGUAGE, where it applies, replaces that locale instead of adding
    // to it: "de" with LANG fr_FR gives just "de". Each code with a country is followed by the
    // bare language, so "pt_BR:de" becomes pt_BR, pt, de.
    struct Caso {
        const char *ajuste, *language, *lcAll, *lcMessages, *lang;
        std::vector<std::string> esperado;
    } casos[] = {
        {"auto", nullptr, nullptr, nullptr, nullptr, {}},
        {"auto", nullptr, nullptr, nullptr, "pt_BR.UTF-8", {"pt_BR", "pt"}},
        {"auto", nullptr, "de_DE.UTF-8", "fr_FR", "pt_BR", {"de_DE", "de"}},
        {"auto", nullptr, "", "fr_FR@euro", "pt_BR", {"fr_FR", "fr"}},
        {"auto", "pt_BR:de", nullptr, nullptr, "C.UTF-8", {"pt_BR", "pt", "de"}},
        {"auto", "pt_BR", nullptr, nullptr, "C", {}},   // the plain C locale: no LANGUAGE
        {"auto", "pt_BR", nullptr, nullptr, nullptr, {}},
        {"auto", "de:en:pt_BR", nullptr, nullptr, "pt_BR.UTF-8", {"de"}},   // English ends the list
        {"auto", "../../etc:pt/../x:pt_BR", nullptr, nullptr, "pt_BR", {"pt_BR", "pt"}},
        {"auto", nullptr, nullptr, nullptr, "en_GB.UTF-8", {}},
        {"pt_BR", "de", nullptr, nullptr, "fr_FR", {"pt_BR", "pt"}},   // the setting first
        {"", "de", nullptr, nullptr, "fr_FR", {"de"}},
    };
    for (const auto& c : casos) {
        // The variables are handed over as values, so the environment the tests run in has no say
        // here.
        const Ambiente a{c.language, c.lcAll, c.lcMessages, c.lang};
        // A null pointer must not be streamed as text, hence the "-" for a variable that is not
        // set.
        EXPECT_EQ(idiomasProcurados(c.ajuste, a), c.esperado)
            << c.ajuste << " LANGUAGE=" << (c.language ? c.language : "-") << " LANG=" << (c.lang ? c.lang : "-");
    }
}

// Catalogues in a temporary folder, laid out as the game finds them.
class Idiomas : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        pasta = std::filesystem::temp_directory_path() / ("idiomas-" + std::to_string(getpid()));
        // The key is written as two literals because E is a hexadecimal digit: in one literal,
        // \x04 would run on into "English". This catalogue has no "GAME OVER", which lets the
        // tests see the fall back to pt.
        escrever("pt_BR", {{"", CABECALHO},
                           {"the name of this language, in itself\x04" "English", "Português (Brasil)"},
                           {"PAUSED", "PAUSADO"}});
        // A different word for "PAUSED" tells which catalogue answered, and with no entry for its
        // own name this one is listed by its code.
        escrever("pt", {{"", CABECALHO}, {"PAUSED", "PARADO"}, {"GAME OVER", "FIM DE JOGO"}});
        std::filesystem::create_directories(pasta / "xx" / "LC_MESSAGES");
        std::ofstream(pasta / "xx" / "LC_MESSAGES" / "kessarin.mo") << "not a catalogue";
        // Set to empty and the next two removed, so that LANG alone decides, whatever the shell
        // that started the tests had.
        setenv("LANGUAGE", "", 1);
        unsetenv("LC_ALL");
        unsetenv("LC_MESSAGES");
        setenv("LANG", "pt_BR.UTF-8", 1);
    }
    void TearDown() override {
        // The chosen language belongs to the whole process, so it must not be left on for the next
        // test.
        voltarAoIngles();
        std::filesystem::remove_all(pasta);
        unsetenv("LANGUAGE");
        unsetenv("LANG");
    }
    void escrever(const std::string& codigo, const std::vector<std::pair<std::string, std::string>>& m) {
        std::filesystem::create_directories(pasta / codigo / "LC_MESSAGES");
        // The temporary stream closes at the end of the statement, so the catalogue can be read
        // straight after the call.
        std::ofstream(pasta / codigo / "LC_MESSAGES" / "kessarin.mo", std::ios::binary) << catalogo(m);
    }
    std::filesystem::path pasta;
};

TEST_F(Idiomas, CadaPalavraVemDoPrimeiroCatalogoQueATemOuFicaEmIngles) {
    const int antes = geracaoDoIdioma();
    // LANG gives pt_BR and then pt. A folder that does not exist is passed over without being
    // reported.
    EXPECT_TRUE(escolherIdioma("auto", {"/nowhere", pasta.string()}).empty());
    EXPECT_NE(geracaoDoIdioma(), antes);
    EXPECT_EQ(idiomaEmUso(), "pt_BR");
    EXPECT_EQ(nomeDoIdioma(), "Português (Brasil)");
    EXPECT_STREQ(_("PAUSED"), "PAUSADO");
    EXPECT_STREQ(_("GAME OVER"), "FIM DE JOGO");   // pt_BR lacks it, pt has it
    EXPECT_STREQ(_("Press P to resume"), "Press P to resume");
    // Keeps the pointer itself, not a copy of the text, to check below that changing the language
    // does not free it.
    const char* guardada = _("PAUSED");
    voltarAoIngles();
    EXPECT_STREQ(_("PAUSED"), "PAUSED");
    EXPECT_STREQ(guardada, "PAUSADO");   // still good after the language changed
}

TEST_F(Idiomas, UmCatalogoQueNaoSeLeEhNomeadoEOsOutrosValem) {
    // LANGUAGE counts here because LANG names a real locale, not C; xx comes first and is the
    // broken file, so pt has to answer.
    setenv("LANGUAGE", "xx:pt", 1);
    const auto faltas = escolherIdioma("auto", {pasta.string()});
    ASSERT_EQ(faltas.size(), 1u);
    // The fault starts with the full path of the file, then a colon and the reason.
    EXPECT_NE(faltas[0].find((pasta / "xx" / "LC_MESSAGES" / "kessarin.mo").string() + ": "), std::string::npos)
        << faltas[0];
    EXPECT_STREQ(_("PAUSED"), "PARADO");
    EXPECT_TRUE(escolherIdioma("zz_ZZ", {pasta.string()}).empty());   // no catalogue: English, no fault
    EXPECT_STREQ(_("PAUSED"), "PAUSED");
    EXPECT_EQ(idiomaEmUso(), "en");
}

TEST_F(Idiomas, UmCatalogoEscritoDeNovoEhLidoDeNovo) {
    escolherIdioma("pt_BR", {pasta.string()});
    EXPECT_STREQ(_("PAUSED"), "PAUSADO");
    // Folder and code stay the same, so the new word can come only from reading the file again,
    // not from what was kept of the first reading.
    std::filesystem::remove(pasta / "pt_BR" / "LC_MESSAGES" / "kessarin.mo");
    escrever("pt_BR", {{"", CABECALHO}, {"PAUSED", "EM PAUSA"}});
    escolherIdioma("pt_BR", {pasta.string()});
    EXPECT_STREQ(_("PAUSED"), "EM PAUSA");
    // Another folder's catalogue of the same language is its own.
    const auto outra = pasta / "outra";
    // This folder lies inside the test's own, so TearDown removes it too.
    std::filesystem::create_directories(outra / "pt_BR" / "LC_MESSAGES");
    std::ofstream(outra / "pt_BR" / "LC_MESSAGES" / "kessarin.mo", std::ios::binary)
        << catalogo({{"", CABECALHO}, {"PAUSED", "PARADO AQUI"}});
    escolherIdioma("pt_BR", {outra.string()});
    EXPECT_STREQ(_("PAUSED"), "PARADO AQUI");
}

TEST_F(Idiomas, OsDisponiveisSaoOInglesEOsCatalogosEmSeuProprioNome) {
    // The same folder twice must not list a language twice. xx is left out because its file cannot
    // be read, and English comes first though no catalogue provides it.
    const auto d = idiomasDisponiveis({pasta.string(), pasta.string()});
    std::vector<std::string> vistos;
    for (const auto& i : d) vistos.push_back(i.codigo + "=" + i.nome);
    EXPECT_EQ(vistos, (std::vector<std::string>{"en=English", "pt=pt", "pt_BR=Português (Brasil)"}));
}
