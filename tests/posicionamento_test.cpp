// The zombie placement file and the tables it fills.
#include "ambiente.h"

namespace {

// Each record's x is its own zero-based number, so an x found in the tables tells which record
// landed there; only record 7 can be replaced.
std::string arquivoDePosicionamento(int registros, const std::string& registro7 = "555 300 1") {
    std::string s;
    for (int r = 0; r < registros; ++r) s += r == 7 ? registro7 + "\n" : std::to_string(r) + " 0 0\n";
    return s;
}

class Posicionamento : public JogoTeste {};

TEST_F(Posicionamento, RegistroSeteEhOTerceiroZumbiDaSegundaColuna) {
    TabelaInimigos t;
    ASSERT_EQ("", lerPosicionamento(arquivoDePosicionamento(60), "InitInimigo.txt", t));
    aplicarPosicionamento(t);
    // Records run through the five zombies of one column before the next column: 7 = 5 * 1 + 2, so
    // zombie 2 of column 1.
    EXPECT_EQ(555, Controle.XInimigos[2][1]);
    EXPECT_EQ(314, Controle.YInimigos[2][1]);   // stored 14 lower
    EXPECT_EQ(1, Controle.estadoInimigo[2][1]);
    EXPECT_EQ(0, Controle.YInimigos[0][0]);     // a y of 0 stays 0
    // The last record, 59 = 5 * 11 + 4, fills the last cell.
    EXPECT_EQ(59, Controle.XInimigos[4][11]);
}

TEST_F(Posicionamento, ZeroFicaZeroETrezentosViraTrezentosEQuatorze) {
    for (auto [y, esperado] : {std::pair{0, 0}, std::pair{300, 314}}) {
        TabelaInimigos t;
        ASSERT_EQ("", lerPosicionamento(arquivoDePosicionamento(60, "120 " + std::to_string(y) + " 1"), "f", t));
        aplicarPosicionamento(t);
        EXPECT_EQ(120, Controle.XInimigos[2][1]);
        EXPECT_EQ(esperado, Controle.YInimigos[2][1]);
    }
}

// Messages count records from 1, so the bad line at index 7 is reported as record 8.
TEST_F(Posicionamento, ArquivoRuimEhNomeadoComAFalha) {
    const std::pair<std::string, const char*> casos[] = {
        {arquivoDePosicionamento(59), "59 complete records"},
        {arquivoDePosicionamento(61), "more than 60"},
        {arquivoDePosicionamento(60, "12 abc 1"), "record 8: y \"abc\" is not a number"},
        {arquivoDePosicionamento(60, "-5 300 1"), "record 8: x -5 is off the screen"},
        {arquivoDePosicionamento(60, "100 600 1"), "record 8: y 600 is off the screen"},
        {"", "is empty"},
    };
    for (const auto& [texto, falha] : casos) {
        TabelaInimigos t;
        const std::string erro = lerPosicionamento(texto, "InitInimigo.txt", t);
        EXPECT_NE(std::string::npos, erro.find("InitInimigo.txt: ")) << erro;
        EXPECT_NE(std::string::npos, erro.find(falha)) << erro;
    }
}

TEST_F(Posicionamento, TabelaDePedrasEEsferasDoConstrutor) {
    EstadoDoControle estado;
    // A fresh object shows what the constructor sets, whatever other tests did to the shared
    // Controle.
    auto c = std::make_unique<ControleSistema>(estado);
    EXPECT_EQ(0, c->GetFaseEstagio());
    EXPECT_EQ(0, c->GetNumeroEstagio());
    EXPECT_FALSE(c->GetPoder(0));
    EXPECT_FALSE(c->GetPoder(1));
    EXPECT_EQ(487, c->posKessarins[1][1]);
    int esferas = 0, pedras = 0;
    for (int j = 0; j < 12; ++j) {
        // Row 0 holds 1 where the column has the object, so its sum counts the screens: seven
        // spheres, the number a won game captures, and three boulders.
        esferas += c->posKessarins[0][j];
        pedras += c->posPedraDoBuraco[0][j];
    }
    EXPECT_EQ(7, esferas);
    EXPECT_EQ(3, pedras);
    // Turning on one player's flag must leave the other's off.
    c->SetPoder(1, true);
    EXPECT_FALSE(c->GetPoder(0));
}

}  // namespace
