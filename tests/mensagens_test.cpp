// The faults a player reads from the files he hands the game (a screen's
// description, a pack's card, a replay, the best times) and the line of a game's
// outcome: in English exactly as they always were, and in another language each
// one whole from the catalogue, with only the names and numbers filled in left
// as they are.
#include <gtest/gtest.h>

#include <functional>

#include "descricao.h"
#include "falhaDoCenario.h"
#include "ficha.h"
#include "gravacao.h"
#include "pacotes.h"
#include "pseudolingua.h"
#include "tempos.h"
#include "traducao.h"

namespace {

struct Mensagem {
    const char* ingles;                // the line in English, byte for byte
    std::vector<std::string> nomes;    // what it fills in from outside the catalogue
    std::function<std::string()> dar;  // the message, in the language in play
};

std::string faltaDaDescricao(const char* texto) {
    try {
        cenarios::lerCenarioDeTexto(texto, "tela11.txt");
    } catch (const cenarios::Falha& f) {
        return f.what();
    }
    return "(read)";
}

std::string faltaDaFicha(const char* texto) {
    FichaDoPacote ficha;
    return lerFicha(texto, "pack.txt", ficha);
}

std::string faltaDaGravacao(const std::string& bytes) {
    Gravacao g;
    static const unsigned char nada = 0;
    return lerGravacao(bytes.empty() ? &nada : reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                       "run.krp", g);
}

const std::vector<Mensagem>& mensagens() {
    static const std::vector<Mensagem> m = {
        // A value's name comes from the catalogue as well as the sentence round it.
        {"tela11.txt:2: top 50 is outside 100..599", {"tela11.txt"}, [] { return faltaDaDescricao("tema campo\nchao 0 800 50\n"); }},
        {"tela11.txt:2: missing x1", {"tela11.txt", "x1"}, [] { return faltaDaDescricao("tema campo\nchao 0\n"); }},
        {"tela11.txt:1: unknown theme lua", {"tela11.txt", "lua"}, [] { return faltaDaDescricao("tema lua\n"); }},
        {"tela11.txt:2: a byte 0x01 that is not text", {"tela11.txt"}, [] { return faltaDaDescricao("tema campo\n\x01\n"); }},
        {"tela11.txt:1: the first line must be 'tema campo|serra|arena'", {"tela11.txt"},
         [] { return faltaDaDescricao("chao 0 800 500\n"); }},
        // The card's keys are the file's words, named as it says them.
        {"pack.txt: gives no name (a line \"name: ...\")", {"pack.txt"}, [] { return faltaDaFicha("author: me\n"); }},
        {"pack.txt:2: name is given twice", {"pack.txt", "name"}, [] { return faltaDaFicha("name: a\nname: b\n"); }},
        {"pack.txt:1: a byte 0x7f that is not text", {"pack.txt"}, [] { return faltaDaFicha("name: a\x7f\n"); }},
        {"run.krp: is empty", {"run.krp"}, [] { return faltaDaGravacao(""); }},
        {"run.krp: is not a Kessarin replay", {"run.krp"}, [] { return faltaDaGravacao("KESSARIN SCORES\n"); }},
        {"run.krp: is a replay of format 9, this game reads formats 1 to 4", {"run.krp"},
         [] { return faltaDaGravacao(std::string("KESSARIN REPLAY\n") + '\x09'); }},
        // Two bad lines: the first named, the others counted, in one sentence.
        {"tempos.txt: line 1: players \"3\" is not 1 or 2 (and 1 more lines that cannot be read)", {"tempos.txt"},
         [] { return lerRecordes("3 1 100\n1 x 100\n", "tempos.txt").falta; }},
        {"-x: is not a pack's name (1 to 40 letters, digits, '-' and '_', not beginning with '-'); a pack's folder is "
         "given with a '/', as ./DIR",
         {}, [] {
             Pacote p;
             return acharPacote("-x", p);
         }},
        // The outcome, the word of the code and of the replays, is the player's word.
        {"won: 4000 frames, 01:30.00; best: 01:30.45 (new best)\n", {}, [] { return linhaDoDesfecho("won", 4000, 4020, true); }},
        {"lost: 20 frames, 00:00.45\n", {}, [] { return linhaDoDesfecho("lost", 20, 0, false); }},
    };
    return m;
}

class Mensagens : public ::testing::Test {
protected:
    void TearDown() override { voltarAoIngles(); }
};

TEST_F(Mensagens, EmInglesComoSempreForam) {
    voltarAoIngles();
    for (const Mensagem& m : mensagens()) EXPECT_EQ(m.ingles, m.dar());
}

TEST_F(Mensagens, EmOutroIdiomaCadaUmaVemInteiraDoCatalogo) {
    if (!emPseudolingua()) GTEST_SKIP() << "no pseudo-language catalogue in ../locale";
    for (const Mensagem& m : mensagens()) {
        const std::string dada = m.dar();
        EXPECT_NE(m.ingles, dada);
        EXPECT_EQ("", palavrasForaDoCatalogo(dada, m.nomes)) << dada;
    }
}

// The splits follow the outcome line in the same language.
TEST_F(Mensagens, AsParciaisNaLinhaDoDesfecho) {
    Parciais p{};
    p[0] = 225;
    p[1] = 0;
    for (size_t t = 2; t < p.size(); ++t) p[t] = 300;
    voltarAoIngles();
    const std::string linha = linhaDoDesfecho("won", 3225, 0, false);
    EXPECT_EQ("won: 3225 frames, 01:12.56; splits 5.06 - 6.75 6.75 6.75 6.75 6.75 6.75 6.75 6.75 6.75 6.75\n",
              comParciais(linha, p));
    if (!emPseudolingua()) GTEST_SKIP() << "no pseudo-language catalogue in ../locale";
    const std::string traduzida = comParciais(linhaDoDesfecho("won", 3225, 0, false), p);
    EXPECT_EQ("", palavrasForaDoCatalogo(traduzida)) << traduzida;
    EXPECT_EQ('\n', traduzida.back());
}

}  // namespace
