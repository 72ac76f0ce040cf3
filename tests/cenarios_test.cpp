// The screens' library as the game and the packs will call it: a description from
// anywhere is read or refused in one line naming the file and the line, never
// more; a file that is no text file is refused without being read whole or
// waited on; a rule is refused without a line, and the patrol it allows is the
// game's own; a picture's BMP bytes are the
// game's format; and every screen column has its description's name.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "descricao.h"
#include "falhaDoCenario.h"
#include "imagem.h"
#include "mapaDoCenario.h"
#include "partida.h"
#include "patrulha.h"
#include "telaPintada.h"
#include "verificacaoDoCenario.h"

namespace fs = std::filesystem;
using namespace cenarios;

namespace {

std::string repetir(const std::string& s, int vezes) {
    std::string r;
    for (int i = 0; i < vezes; ++i) r += s;
    return r;
}

// The message of the fault, or "" when the text is read.
std::string recusa(const std::string& texto, const std::string& nome = "t.txt") {
    try {
        lerCenarioDeTexto(texto, nome);
    } catch (const Falha& f) {
        return f.what();
    }
    return "";
}

struct CasoRuim {
    const char* nome;
    std::string texto;
    std::string mensagem;
};

TEST(LeituraDaDescricao, RecusaEmUmaLinhaComArquivoELinha) {
    const std::string tema = "tema campo\n";
    const CasoRuim casos[] = {
        {"junk", tema + "chao 0 800 540\nmuralha 10\n", "t.txt:3: unknown command muralha"},
        {"no theme first", "chao 0 800 540\n", "t.txt:1: the first line must be 'tema campo|serra|arena'"},
        {"theme missing", "tema\n", "t.txt:1: missing theme"},
        {"nothing but comments", "# a screen\n\n", "t.txt: empty description"},
        {"empty", "", "t.txt: empty description"},
        {"number with junk", tema + "semente 1e5\n", "t.txt:2: seed is not a number: 1e5"},
        {"huge number", tema + "chao 0 99999999999999999999999999 540\n",
         "t.txt:2: x1 999999999999999999999999... is outside 1..800"},
        {"beyond long long", tema + "semente -99999999999999999999\n", "t.txt:2: seed -99999999999999999999 is outside 0..1073741824"},
        {"negative", tema + "chao -5 800 540\n", "t.txt:2: x0 -5 is outside 0..799"},
        {"negative size", tema + "arvore 100 -3\n", "t.txt:2: size -3 is outside 0..400"},
        {"two signs", tema + "semente +-3\n", "t.txt:2: seed is not a number: +-3"},
        {"missing number", tema + "chao 0 800\n", "t.txt:2: missing top"},
        {"one too many", tema + "semente 1 2\n", "t.txt:2: unexpected 2"},
        {"a NUL byte", tema + "semente 1" + std::string(1, '\0') + "\n", "t.txt:2: a byte 0x00 that is not text"},
        {"an escape in a comment", tema + "chao 0 800 540 # \x1b[2J\n", "t.txt:2: a byte 0x1b that is not text"},
        {"not ASCII", tema + "\xc3\xa1rvore 10\n", "t.txt:2: unknown command ??rvore"},
        {"a long line", tema + "# " + std::string(500, 'x') + "\n", "t.txt:2: the line is longer than 400 bytes"},
        {"5 MB on one line", std::string(5000000, 'a'), "t.txt:1: the line is longer than 400 bytes"},
        {"100,000 lines", tema + std::string(100000, '\n'), "t.txt:1001: more than 1000 lines"},
        {"100,000 props", tema + repetir("abobora 10\n", 100000), "t.txt:102: more than 100 props"},
        {"65 platforms", tema + repetir("plataforma 0 100 300\n", 65), "t.txt:66: more than 64 platforms"},
        {"33 pits", tema + repetir("buraco 10 20\n", 33), "t.txt:34: more than 32 pits"},
        {"zombie twice", tema + "zumbi 2 400\nzumbi 2 500\n", "t.txt:3: zombie slot 2 placed twice"},
        {"unknown style", tema + "chao 0 800 540 vidro\n", "t.txt:2: unknown style vidro"},
    };
    for (const CasoRuim& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.mensagem, recusa(c.texto));
    }
    // The name as the caller gave it, kept to one line.
    EXPECT_EQ("a?b.txt:1: missing theme", recusa("tema", "a\nb.txt"));
}

TEST(LeituraDaDescricao, LeFinsDeLinhaDeQualquerEditor) {
    const std::string texto =
        "tema serra   # the pass\n"
        "semente +7\n"
        "chao 0 800 540\n"
        "chao 300 372 494 muro\n"
        "\tburaco 540 612 584\n"
        "plataforma 100 200 400\n"
        "zumbi 3 450\n"
        "penhasco -40 420 250\n";
    std::string crlf = "\xEF\xBB\xBF";   // with a byte-order mark, too
    for (const char c : texto) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    for (const std::string& t : {texto, crlf}) {
        const Cenario c = lerCenarioDeTexto(t, "t.txt");
        EXPECT_EQ(Tema::serra, c.tema);
        EXPECT_EQ(7u, c.semente);
        EXPECT_EQ(540, c.topo[299]);
        EXPECT_EQ(494, c.topo[300]);
        EXPECT_EQ(Estilo::muro, c.estilo[371]);
        EXPECT_EQ(Estilo::rocha, c.estilo[372]);   // the theme's ground
        EXPECT_EQ(584, c.topo[540]);
        ASSERT_EQ(1u, c.buracos.size());
        EXPECT_EQ(5, c.buracos[0].linha);
        ASSERT_EQ(1u, c.plataformas.size());
        EXPECT_EQ(Estilo::laje, c.plataformas[0].estilo);   // the theme's platform
        EXPECT_EQ(6, c.plataformas[0].linha);
        EXPECT_TRUE(c.zumbiPresente[3]);
        EXPECT_EQ(450, c.zumbiX[3]);
        ASSERT_EQ(1u, c.enfeites.size());
        EXPECT_EQ("penhasco", c.enfeites[0].tipo);
        EXPECT_EQ(-40, c.enfeites[0].x);
        EXPECT_EQ(420, c.enfeites[0].a);
        EXPECT_EQ(250, c.enfeites[0].b);
        EXPECT_EQ(8, c.enfeites[0].linha);
    }
}

// A file is read only when it is a regular file, and only as far as a description
// can go: a pipe is never waited on, a sparse gigabyte never read whole.
TEST(LeituraDaDescricao, ArquivoQueNaoEDescricao) {
    char modelo[] = "/tmp/kessarin-cenario-XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(modelo));
    const std::string pasta = modelo;
    const std::string fifo = pasta + "/fifo.txt", grande = pasta + "/grande.txt", bom = pasta + "/bom.txt";
    ASSERT_EQ(0, mkfifo(fifo.c_str(), 0600));
    std::ofstream(grande) << "tema campo\n";
    fs::resize_file(grande, uintmax_t(1) << 30);
    std::ofstream(bom) << "tema campo\nchao 0 800 540\n";
    const struct {
        std::string caminho, mensagem;
    } casos[] = {
        {pasta + "/nenhum.txt", pasta + "/nenhum.txt: cannot be read"},
        {pasta, pasta + ": cannot be read"},
        {fifo, fifo + ": cannot be read"},
        {grande, grande + ":2: a byte 0x00 that is not text"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caminho);
        try {
            lerCenario(c.caminho);
            ADD_FAILURE() << "read";
        } catch (const Falha& f) {
            EXPECT_EQ(c.mensagem, f.what());
        }
    }
    EXPECT_EQ(540, lerCenario(bom).topo[0]);
    fs::remove_all(pasta);
}

// A broken rule is about the whole screen: the file without a line.
TEST(VerificacaoDoCenario, RegraRecusadaSemLinha) {
    const Cenario c = lerCenarioDeTexto("tema campo\nchao 200 800 540\n", "t.txt");
    try {
        verificarReserva(c, Mapa(c));
        ADD_FAILURE() << "passed";
    } catch (const Falha& f) {
        EXPECT_EQ(0, f.linha());
        EXPECT_STREQ("t.txt: no ground at the left edge, where heroes come in", f.what());
    }
}

// The rule's sweep of a zombie is the game's own patrol: a zombie as the game
// builds it, started in every phase of its cycle and walked for the three minutes
// a screen must hold it, covers exactly the columns the rule keeps flat and clear.
TEST(VerificacaoDoCenario, VarreduraDoZumbiEhAPatrulhaDoJogo) {
    reiniciarPartida();
    Inimigos z = boneco2;
    z.SetX(400);
    std::vector<int> fases(128);
    for (int f = 0; f < 128; ++f) fases[size_t(f)] = f;
    const ProvaDaPatrulha p = provarPatrulha(z, fases, QUADROS_DA_PATRULHA);
    const Varredura v = varreduraDoZumbi(400);
    EXPECT_EQ(v.de, p.menor);
    EXPECT_EQ(v.ate, p.maior + z.GetWidth());
    EXPECT_EQ(LARGURA_ZUMBI, z.GetWidth());
}

// The bytes the game loads: a 24-bit BMP, rows bottom up, each padded to four bytes.
TEST(TelaPintada, BmpDaFigura) {
    Imagem img(3, 2, Cor{1, 2, 3});
    img.ponto(0, 0, Cor{10, 20, 30});   // top left
    img.ponto(2, 1, Cor{40, 50, 60});   // bottom right
    const std::string b = img.bmp();
    auto le32 = [&](size_t i) {
        return uint32_t(uint8_t(b[i])) | uint32_t(uint8_t(b[i + 1])) << 8 | uint32_t(uint8_t(b[i + 2])) << 16 |
               uint32_t(uint8_t(b[i + 3])) << 24;
    };
    ASSERT_EQ(54u + 2 * 12, b.size());   // 3 pixels are 9 bytes, padded to 12
    EXPECT_EQ("BM", b.substr(0, 2));
    EXPECT_EQ(b.size(), le32(2));
    EXPECT_EQ(54u, le32(10));
    EXPECT_EQ(3u, le32(18));
    EXPECT_EQ(2u, le32(22));
    EXPECT_EQ(24, uint8_t(b[28]));
    // The bottom row first, blue green red.
    EXPECT_EQ(std::string("\x3\x2\x1\x3\x2\x1\x3c\x32\x28\0\0\0", 12), b.substr(54, 12));
    EXPECT_EQ(std::string("\x1e\x14\x0a\x3\x2\x1\x3\x2\x1\0\0\0", 12), b.substr(66, 12));
}

TEST(TelaPintada, NomeDaDescricaoDeCadaColuna) {
    EXPECT_EQ("tela11.txt", nomeDaDescricao(0));
    EXPECT_EQ("tela16.txt", nomeDaDescricao(5));
    EXPECT_EQ("tela21.txt", nomeDaDescricao(6));
    EXPECT_EQ("tela26.txt", nomeDaDescricao(11));
    EXPECT_EQ("tela17.txt", nomeDaDescricao(COLUNA_DA_RESERVA));
    EXPECT_THROW(nomeDaDescricao(12), std::invalid_argument);
}

}  // namespace
