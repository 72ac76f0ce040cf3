// The level checker's ways out worked out a slice at a time, as the stage editor
// does while the player does nothing: a search left half done is finished by the
// next verdict, one whose screen changed meanwhile is begun again, and either way
// the verdict is the one a verdict from nothing gives.
#include "ambiente.h"
#include "formatos.h"
#include "veredito.h"

#include <fstream>
#include <sstream>

namespace {

// Stage 2: screen 1's ways out bring the heroes onto screen 2, whose verdict is
// asked for.
constexpr int ESTAGIO = 1, FASE = 1;

std::vector<unsigned char> celulasDoMapa(const char* nome) {
    std::ifstream f(nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    const std::string bytes = s.str();
    std::vector<unsigned char> c(size_t(LARGURA_TELA) * ALTURA_TELA);
    EXPECT_EQ("", lerCelulasDoMapa(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nome, c.data()));
    return c;
}

void esperarIgual(const Veredito& esperado, const Veredito& v, const char* como) {
    ASSERT_EQ(esperado.falhas.size(), v.falhas.size()) << como;
    for (int t = 0; t < 2; ++t) {
        EXPECT_EQ(esperado.herois[t].estados, v.herois[t].estados) << como << ", hero " << t;
        EXPECT_EQ(esperado.herois[t].saidas.size(), v.herois[t].saidas.size()) << como << ", hero " << t;
        EXPECT_EQ(esperado.trilhas[t].size(), v.trilhas[t].size()) << como << ", hero " << t;
    }
}

class SaidasAosPoucos : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        ASSERT_EQ("", carregarMundo());
        esquecerSaidas();
    }
    void TearDown() override {
        esquecerSaidas();
        JogoTeste::TearDown();
    }
    // A few slices of the smallest size: the first screen's search begun, not done.
    void comecar() {
        for (int i = 0; i < 4; ++i) ASSERT_FALSE(prepararSaidas(ESTAGIO, FASE, 0)) << "slice " << i;
    }
    Veredito doZero() {
        esquecerSaidas();
        return verificarTela(ESTAGIO, FASE);
    }
};

TEST_F(SaidasAosPoucos, MeiaBuscaTerminadaPeloVeredito) {
    comecar();
    const EstadoDaPartida antes = capturarPartida();
    const Veredito v = verificarTela(ESTAGIO, FASE);
    EXPECT_TRUE(antes == capturarPartida()) << "the state of play is put back";
    EXPECT_TRUE(v.passou());
    esperarIgual(doZero(), v, "finished by the verdict");
}

// A wall across the screen before, near where the heroes drop in, beyond which
// the half search has already been: no way out is left there, and the half search
// of the old map is thrown away.
TEST_F(SaidasAosPoucos, TelaMudadaNoMeioComecaDeNovo) {
    const Veredito oficial = verificarTela(ESTAGIO, FASE);
    esquecerSaidas();
    comecar();
    std::vector<unsigned char> celulas = celulasDoMapa(NOMES_MAPAS[ESTAGIO][FASE - 1]);
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 200; x < 210; ++x) celulas[size_t(y) * LARGURA_TELA + size_t(x)] = PAREDE;
    Controle.definirMapa(ESTAGIO, FASE - 1, celulas.data());
    int fatias = 0;
    while (!prepararSaidas(ESTAGIO, FASE, 0)) ASSERT_LT(++fatias, 100000);
    EXPECT_GT(fatias, 10) << "in slices";
    EXPECT_TRUE(prepararSaidas(ESTAGIO, FASE, 0)) << "kept";
    const Veredito v = verificarTela(ESTAGIO, FASE);
    EXPECT_NE(oficial.herois[0].estados, v.herois[0].estados) << "the new map counts";
    esperarIgual(doZero(), v, "prepared in slices");
}

}  // namespace
