// The stage editor's text model: a description edited object by object is
// written back with every line it did not touch byte for byte (comments, spacing,
// order, line ends), a changed line keeps its comment where it stood, new lines
// go beside their kind; undo and redo walk a stack of descriptions; a drag on an
// object's handle is new numbers on its line, read by the screen language's own
// reader.
#include <gtest/gtest.h>

#include "descricao.h"
#include "falhaDoCenario.h"
#include "descricaoEditavel.h"
#include "historico.h"
#include "objetos.h"

namespace {

// The tests below address these lines by index from 0: 1 tema, 3 chao, 4 buraco, 5 plataforma, 6
// the blank line, 7 zumbi, 8 coluna, 9 tocha. Inserting or moving a line here shifts the indices
// and breaks their expectations, and the spaces before the comments are part of what is compared.
const char* const TELA =
    "# Stage 2, screen 6: the arena.\n"
    "tema arena\n"
    "semente 26\n"
    "chao 0 800 540\n"
    "buraco 140 275             # the boulder's pit\n"
    "plataforma 360 470 370     # a refuge\n"
    "\n"
    "zumbi 1 600\n"
    "\tcoluna 60 210\n"
    "tocha 110\n";

TEST(DescricaoEditavel, SemMudancaVoltaByteAByte) {
    // Each text has its own trap: no lines at all, only blank ones, no final line end, CRLF, a
    // byte order mark, a tab inside a comment, blank lines at the end. The mark can touch "tema"
    // because t is no hex digit; a command starting with a to f would be swallowed by the \xBF
    // escape and need a split literal.
    for (const char* texto : {TELA, "", "\n\n", "tema campo", "tema campo\r\nchao 0 800 540 # crlf\r\n",
                              "\xEF\xBB\xBFtema serra\n  # only\ta comment\n", "tema campo\nchao 0 800 540\n\n\n"}) {
        EXPECT_EQ(texto, DescricaoEditavel(texto).texto());
    }
}

// One edit and the whole description expected after it. The edit is a function, so it can make
// several calls and also check the index that acrescentar returns.
struct CasoDeEdicao {
    const char* nome;
    const char* antes;
    std::function<void(DescricaoEditavel&)> edicao;
    const char* depois;
};
// Found by GoogleTest through the argument's type, so a failing case is shown by its name.
void PrintTo(const CasoDeEdicao& c, std::ostream* os) { *os << c.nome; }

class Edicao : public testing::TestWithParam<CasoDeEdicao> {};

// The whole text is compared, not just the edited line, so a stray change anywhere else fails too.
TEST_P(Edicao, SoALinhaMudadaMuda) {
    DescricaoEditavel d(GetParam().antes);
    GetParam().edicao(d);
    EXPECT_EQ(GetParam().depois, d.texto());
}

// Indices from 0: 1 tema, 2 chao, 3 zumbi, 4 arvore. The three spaces before "# the floor" put
// that comment at column 17, which the cases on keeping or pushing the comment depend on.
const char* const CURTA = "# head\ntema campo\nchao 0 800 540   # the floor\nzumbi 1 300\narvore 100\n";

// Calls give the line, then the word counted from 0 after the command: definirNumero(2, 2, 500)
// turns the 540 of "chao 0 800 540" into 500. A comment keeps its column while the words leave
// room; with "madeira" added the words end at column 22, so the comment moves from 17 to 23, one
// space after them.
INSTANTIATE_TEST_SUITE_P(
    DescricaoEditavel, Edicao,
    testing::Values(
        CasoDeEdicao{"NumeroMudadoGuardaOComentarioNaColuna", CURTA,
                     [](DescricaoEditavel& d) { d.definirNumero(2, 2, 500); },
                     "# head\ntema campo\nchao 0 800 500   # the floor\nzumbi 1 300\narvore 100\n"},
        CasoDeEdicao{"LinhaMaisLongaEmpurraOComentario", CURTA,
                     [](DescricaoEditavel& d) { d.definirPalavra(2, 3, "madeira"); },
                     "# head\ntema campo\nchao 0 800 540 madeira # the floor\nzumbi 1 300\narvore 100\n"},
        CasoDeEdicao{"RecuoGuardado", "tema campo\n\tcoluna 60 210\n",
                     [](DescricaoEditavel& d) { d.definirNumero(1, 0, 70); }, "tema campo\n\tcoluna 70 210\n"},
        CasoDeEdicao{"PalavraQueFaltavaViraZeroAntes", "tema campo\ncorvo 10\n",
                     [](DescricaoEditavel& d) { d.definirNumero(1, 2, 5); }, "tema campo\ncorvo 10 0 5\n"},
        CasoDeEdicao{"PalavrasCortadas", "tema campo\nburaco 10 40 584 # ditch\n",
                     [](DescricaoEditavel& d) { d.cortarPalavras(1, 2); }, "tema campo\nburaco 10 40     # ditch\n"},
        CasoDeEdicao{"NovoZumbiDepoisDoUltimo", CURTA,
                     [](DescricaoEditavel& d) { EXPECT_EQ(4, d.acrescentar("zumbi", {"2", "500"})); },
                     "# head\ntema campo\nchao 0 800 540   # the floor\nzumbi 1 300\nzumbi 2 500\narvore 100\n"},
        CasoDeEdicao{"NovaPlataformaNoGrupoDoChao", CURTA,
                     [](DescricaoEditavel& d) { EXPECT_EQ(3, d.acrescentar("plataforma", {"10", "90", "400"})); },
                     "# head\ntema campo\nchao 0 800 540   # the floor\nplataforma 10 90 400\nzumbi 1 300\narvore 100\n"},
        CasoDeEdicao{"NovoEnfeiteSemGrupoVaiAoFim", "tema campo\nchao 0 800 540\n",
                     [](DescricaoEditavel& d) { d.acrescentar("cruz", {"5"}); }, "tema campo\nchao 0 800 540\ncruz 5\n"},
        CasoDeEdicao{"TemaDepoisDosComentariosDoTopo", "# head\n\nchao 0 800 540\n",
                     [](DescricaoEditavel& d) { EXPECT_EQ(2, d.acrescentar("tema", {"serra"})); },
                     "# head\n\ntema serra\nchao 0 800 540\n"},
        CasoDeEdicao{"SementeDepoisDoTema", CURTA, [](DescricaoEditavel& d) { d.acrescentar("semente", {"7"}); },
                     "# head\ntema campo\nsemente 7\nchao 0 800 540   # the floor\nzumbi 1 300\narvore 100\n"},
        CasoDeEdicao{"LinhaRemovida", CURTA, [](DescricaoEditavel& d) { d.remover(3); },
                     "# head\ntema campo\nchao 0 800 540   # the floor\narvore 100\n"},
        CasoDeEdicao{"LinhaComentada", "tema campo\nchao 0 900 540\n", [](DescricaoEditavel& d) { d.comentar(1); },
                     "tema campo\n# chao 0 900 540\n"},
        CasoDeEdicao{"FimDeLinhaDoArquivo", "tema campo\r\nchao 0 800 540 # crlf\r\n",
                     [](DescricaoEditavel& d) {
                         // The new line lands at the end, so index 1 is still the chao line for
                         // the next call. It has to take the CRLF of the lines already there.
                         d.acrescentar("cruz", {"5"});
                         d.definirNumero(1, 2, 500);
                     },
                     "tema campo\r\nchao 0 800 500 # crlf\r\ncruz 5\r\n"},
        CasoDeEdicao{"UltimaLinhaSemFimGanhaUm", "tema campo\narvore 1",
                     [](DescricaoEditavel& d) { d.acrescentar("cruz", {"5"}); }, "tema campo\narvore 1\ncruz 5\n"},
        CasoDeEdicao{"MarcaDeOrdemGuardada", "\xEF\xBB\xBFtema campo\nchao 0 800 540\n",
                     [](DescricaoEditavel& d) { d.definirNumero(1, 2, 530); },
                     "\xEF\xBB\xBFtema campo\nchao 0 800 530\n"}),
    [](const testing::TestParamInfo<CasoDeEdicao>& i) { return std::string(i.param.nome); });

TEST(DescricaoEditavel, PalavrasENumerosDaLinha) {
    const DescricaoEditavel d(TELA);
    EXPECT_EQ("plataforma", d.linha(5).comando);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ((std::vector<std::string>{"360", "470", "370"}), d.linha(5).palavras);
    EXPECT_EQ("# a refuge", d.linha(5).comentario);
    EXPECT_EQ("", d.linha(6).comando);
    int v = 0;
    // Word 1 of "zumbi 1 600" is 600, since the command itself is not counted. The result tells
    // whether there was a number; the value comes back through v.
    EXPECT_TRUE(d.numero(7, 1, v));
    EXPECT_EQ(600, v);
    EXPECT_FALSE(d.numero(7, 2, v));   // no such word
    EXPECT_FALSE(d.numero(1, 0, v));   // "arena" is no number
    EXPECT_EQ(1, d.primeira("tema"));
    EXPECT_EQ(-1, d.primeira("chefe"));
}

// Undo and redo: each step a whole description; a new change drops what was undone.
TEST(Historico, DesfazerERefazer) {
    struct Passo {
        char acao;   // r register, d undo, f redo
        const char* texto;
        const char* agora;
        bool podeDesfazer, podeRefazer;
    };
    // Starting from "a", "c" is registered twice but one undo already gives "b", so an unchanged
    // description adds no step. The third undo finds nothing and stays at "a". Registering "x"
    // while at "b" drops the undone "c": the redo after it stays at "x", and the last undo returns
    // to "b".
    const Passo passos[] = {
        {'r', "b", "b", true, false},  {'r', "c", "c", true, false},  {'r', "c", "c", true, false},
        {'d', "", "b", true, true},    {'d', "", "a", false, true},   {'d', "", "a", false, true},
        {'f', "", "b", true, true},    {'r', "x", "x", true, false},  {'f', "", "x", true, false},
        {'d', "", "b", true, true},
    };
    Historico h;
    h.comecar("a");
    for (const Passo& p : passos) {
        // The text counts only for 'r'; for the other two it just labels a failure.
        if (p.acao == 'r') h.registrar(p.texto);
        else if (p.acao == 'd') h.desfazer();
        else h.refazer();
        EXPECT_EQ(p.agora, h.agora()) << p.acao << " " << p.texto;
        EXPECT_EQ(p.podeDesfazer, h.podeDesfazer()) << p.acao << " " << p.texto;
        EXPECT_EQ(p.podeRefazer, h.podeRefazer()) << p.acao << " " << p.texto;
    }
}

TEST(Historico, GuardaOsUltimos) {
    Historico h;
    h.comecar("0");
    // With the starting "0" this makes LIMITE + 11 descriptions, 0 to LIMITE + 10. The oldest 11
    // (0 to 10) must fall off, leaving "11" at the bottom.
    for (size_t i = 1; i <= Historico::LIMITE + 10; ++i) h.registrar(std::to_string(i));
    size_t passos = 0;
    while (h.podeDesfazer()) h.desfazer(), ++passos;
    // The limit counts the current description too, so LIMITE kept ones allow one step fewer.
    EXPECT_EQ(Historico::LIMITE - 1, passos);
    EXPECT_EQ(std::to_string(11), h.agora());
}

// A drag on a handle: the line's new numbers, and the description still reads.
struct CasoDeArrasto {
    int linha;
    Alca alca;
    int dx, dy;
    const char* depois;   // the line after the drag
};

TEST(ObjetosDaTela, ArrastoMudaOsNumerosDaLinha) {
    // Moving the chao body by (10, -20) gives 0+10, 800+10 and 540-20. An edge handle follows one
    // axis, so the 7 on the pit's left edge is ignored, as is the zombie's 99. The pit without a
    // floor starts from 600, hence 570, and a column grows as its top goes up: 210 becomes 220.
    const CasoDeArrasto casos[] = {
        {3, Alca::CORPO, 10, -20, "chao 10 810 520"},   // the reader refuses this one: x1 past 800
        {3, Alca::TOPO, 0, -40, "chao 0 800 500"},
        {4, Alca::ESQUERDA, -20, 7, "buraco 120 275             # the boulder's pit"},
        {4, Alca::BASE, 0, -30, "buraco 140 275 570         # the boulder's pit"},
        {5, Alca::CORPO, 20, 30, "plataforma 380 490 400     # a refuge"},
        {5, Alca::DIREITA, 30, 0, "plataforma 360 500 370     # a refuge"},
        {7, Alca::CORPO, -50, 99, "zumbi 1 550"},
        {8, Alca::TOPO, 0, -10, "\tcoluna 60 220"},
        {9, Alca::CORPO, 5, 0, "tocha 115"},
    };
    const cenarios::Cenario c = cenarios::lerCenarioDeTexto(TELA, "tela26.txt");
    for (const CasoDeArrasto& k : casos) {
        // A fresh copy for each case, so drags do not add up.
        DescricaoEditavel d(TELA);
        EXPECT_TRUE(arrastar(d, k.linha, k.alca, k.dx, k.dy, c)) << k.depois;
        EXPECT_EQ(k.depois, d.linha(k.linha).texto);
        // Only the body drag of the chao line leaves the allowed range. arrastar still returns
        // true for it: the drag changes the text, and refusing the result is left to the reader.
        const bool le = k.linha != 3 || k.alca != Alca::CORPO;
        if (le) EXPECT_NO_THROW(cenarios::lerCenarioDeTexto(d.texto(), "tela26.txt")) << k.depois;
        else EXPECT_THROW(cenarios::lerCenarioDeTexto(d.texto(), "tela26.txt"), cenarios::Falha);
    }
    // A pit's floor dragged to the bottom edge: the pit has no floor again.
    DescricaoEditavel d("tema campo\nchao 0 800 540\nburaco 10 40 584\n");
    // 584 + 40 passes the bottom edge at 600, so the third word is cut instead of being written as
    // 624.
    EXPECT_TRUE(arrastar(d, 2, Alca::BASE, 0, 40, c));
    EXPECT_EQ("buraco 10 40", d.linha(2).texto);
    // Handles a thing has not got.
    EXPECT_FALSE(arrastar(d, 1, Alca::BASE, 0, 5, c));
    DescricaoEditavel z(TELA);
    EXPECT_FALSE(arrastar(z, 7, Alca::TOPO, 0, 5, c));
    EXPECT_FALSE(arrastar(z, 9, Alca::DIREITA, 5, 0, c));
}

// Where an object is gripped: the edges within a few pixels, the body inside.
TEST(ObjetosDaTela, CaixasEAlcas) {
    const DescricaoEditavel d(TELA);
    const cenarios::Cenario c = cenarios::lerCenarioDeTexto(TELA, "tela26.txt");
    const std::vector<ObjetoNaTela> objetos = objetosDaTela(d, c);
    // The six are chao, buraco, plataforma, zumbi, coluna and tocha, in line order. ASSERT stops
    // the test here, because a shorter list would make the indexing below read past its end.
    ASSERT_EQ(6u, objetos.size());   // every object line, none of the others
    const ObjetoNaTela& p = objetos[2];
    EXPECT_EQ(5, p.linha);
    EXPECT_EQ(Ferramenta::PLATAFORMA, p.tipo);
    // The line holds left, right and top (360 470 370); the bottom, 382, comes from a thickness of
    // 12.
    EXPECT_EQ((std::vector<int>{360, 370, 470, 382}), (std::vector<int>{p.x0, p.y0, p.x1, p.y1}));
    // Two pixels outside the left edge still grips it, as does one pixel past the right edge
    // below; 8 pixels under the bottom (390 against 382) grips nothing.
    EXPECT_EQ(Alca::ESQUERDA, alcaNoPonto(p, 358, 375));
    EXPECT_EQ(Alca::DIREITA, alcaNoPonto(p, 471, 375));
    EXPECT_EQ(Alca::CORPO, alcaNoPonto(p, 420, 375));
    EXPECT_EQ(Alca::NENHUMA, alcaNoPonto(p, 420, 390));
    const ObjetoNaTela& z = objetos[3];   // a zombie stands on the ground under its x
    EXPECT_EQ(Ferramenta::ZUMBI, z.tipo);
    EXPECT_EQ(540, z.y1);
    EXPECT_EQ(540 - 64, z.y0);
}

TEST(ObjetosDaTela, NovosObjetos) {
    const cenarios::Cenario c = cenarios::lerCenarioDeTexto(TELA, "tela26.txt");
    NovoObjeto o = novoObjeto(Ferramenta::ZUMBI, 0, 300, 500, c, true);
    EXPECT_EQ("zumbi", o.comando);
    // The zombie's x is 22 left of the point asked for (300 becomes 278), and the 500 is not
    // written, since its line holds no height.
    EXPECT_EQ((std::vector<std::string>{"2", "278"}), o.palavras);   // slot 1 is taken
    EXPECT_TRUE(o.recusa.empty());
    o = novoObjeto(Ferramenta::PLATAFORMA, 0, 10, 50, c, true);   // kept on the screen and below the display
    // The y asked for, 50, is moved down to 100, and the left end stops at 0.
    EXPECT_EQ((std::vector<std::string>{"0", "60", "100"}), o.palavras);
    EXPECT_FALSE(novoObjeto(Ferramenta::CHEFE, 0, 300, 500, c, false).recusa.empty());
    // For a prop the second argument is its index in PROPS, which the pointer difference gives.
    o = novoObjeto(Ferramenta::ENFEITE, int(propDoComando("corvo") - PROPS), 300, 200, c, true);
    EXPECT_EQ("corvo", o.comando);
    EXPECT_EQ((std::vector<std::string>{"300", "200"}), o.palavras);
    cenarios::Cenario cheio = c;
    // Slots 1 to 4 are taken. Index 0 is false and the zombie is still refused, so 0 must not be
    // offered as a free slot.
    cheio.zumbiPresente = {false, true, true, true, true};
    EXPECT_FALSE(novoObjeto(Ferramenta::ZUMBI, 0, 300, 500, cheio, true).recusa.empty());
}

}  // namespace
