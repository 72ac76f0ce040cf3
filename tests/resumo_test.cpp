// The result of a game in the player's language: the times in one column
// whatever the length of the words before them, and the reasons in capitals,
// accented letters too.
#include "ambiente.h"

#include "idiomaDeTeste.h"
#include "resumo.h"

namespace {

// Where the time begins in a line: after the last run of spaces.
size_t colunaDoTempo(const std::string& linha) { return linha.find_last_of(' ') + 1; }

TEST(Resumo, OsTemposFicamNumaColunaEmQualquerIdioma) {
    iniciarBibliotecaDeTeste();
    ResumoDaPartida r;
    r.pronto = true;
    r.quadros = 4321;
    r.recorde.recorde = 4000;
    r.semRecorde = {"não foi guardado"};
    // In English, as the result has always read.
    const std::vector<LinhaDoResumo> ingles = linhasDoTempo(r);
    ASSERT_EQ(4u, ingles.size());
    EXPECT_EQ("YOUR TIME   " + tempoDeJogo(4321), ingles[0].texto);
    EXPECT_EQ("BEST TIME   " + tempoDeJogo(4000), ingles[1].texto);
    // Words longer than the English's column: the times still line up, a space
    // after the longest, in letters (an accented one is two bytes).
    IdiomaDeTeste idioma({{"YOUR TIME", "SEU TEMPÃO"}, {"REPLAY TIME", "TEMPO DA REPRISE"}, {"BEST TIME", "RECORDE"}});
    if (!idioma.emUso()) GTEST_SKIP() << "no msgfmt to make a catalogue with";
    const std::vector<LinhaDoResumo> l = linhasDoTempo(r);
    ASSERT_EQ(4u, l.size());
    EXPECT_EQ("SEU TEMPÃO       " + tempoDeJogo(4321), l[0].texto);
    EXPECT_EQ("RECORDE          " + tempoDeJogo(4000), l[1].texto);
    EXPECT_EQ(colunaDoTempo(l[0].texto) - 1, colunaDoTempo(l[1].texto));   // the Ã's second byte
    EXPECT_EQ("NÃO FOI GUARDADO", l[3].texto);
}

}  // namespace
