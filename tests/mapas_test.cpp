// The collision queries and the strict reading of the map files.
#include "ambiente.h"
#include "consultas.h"

namespace {

class Mapas : public JogoTeste {};

struct CasoQueda {
    const char* nome;
    int apoioEsquerda;   // row of the first support under column x, relative to y + h
    int apoioDireita;    // the same under column x + w
    int esperado;        // result relative to y
};

TEST_F(Mapas, QuedaParaNoApoioMaisAltoDeUmDosCantos) {
    const int x = 100, y = 200, w = 40, h = 50;
    const CasoQueda casos[] = {
        {"already standing", 1, 300, 0},
        {"shallower landing on the right wins", 31, 11, 10},
        {"shallower landing on the left wins", 11, 31, 10},
        {"wall cell supports too", 5, 5, 4},
    };
    for (const CasoQueda& c : casos) {
        MapaTeste m;
        m.celula(x, y + h + c.apoioEsquerda, PISO);
        m.celula(x + w, y + h + c.apoioDireita, std::string(c.nome) == "wall cell supports too" ? PAREDE : PISO_2);
        m.instalar();
        EXPECT_EQ(y + c.esperado, Controle.posicaoQueda(w, h, x, y)) << c.nome;
    }
}

TEST_F(Mapas, QuedaSemApoioTerminaNoFundoDoMapa) {
    MapaTeste().instalar();
    // Below the map reads as floor: the box comes to rest with its bottom probe on row 600.
    EXPECT_EQ(600 - 50 - 1, Controle.posicaoQueda(40, 50, 100, -300));
    // Support only under the middle of the box does not hold it.
    MapaTeste m;
    m.retangulo(110, 300, 130, 300, PISO);
    m.instalar();
    EXPECT_EQ(549, Controle.posicaoQueda(40, 50, 100, 100));
}

// On every screen of the game, the fall found in the map's runs of support lands
// where probing cell by cell down lands, for boxes of heroes' and rocks' sizes
// everywhere on the screen and beside it, above and below it.
TEST_F(Mapas, QuedaNosMapasDoJogoEhADeCelulaEmCelula) {
    ASSERT_EQ("", carregarMundo());
    const int tamanhos[][2] = {{40, 50}, {55, 92}, {24, 24}, {0, 0}};
    long diferentes = 0, casos = 0;
    for (int estagio = 0; estagio < 2; ++estagio)
        for (int fase = 0; fase < 7; ++fase) {
            Controle.SetNumeroEstagio(estagio);
            Controle.SetFaseEstagio(fase);
            auto celula = [](int cx, int cy) { return Controle.check_pixel(cx, cy); };
            for (const auto& t : tamanhos)
                for (int x = -3; x <= 803; x += 5)
                    for (int y = -120; y <= 610; y += 11) {
                        ++casos;
                        diferentes += Controle.posicaoQueda(t[0], t[1], x, y) != quedaAteApoio(celula, t[0], t[1], x, y);
                    }
        }
    EXPECT_EQ(0, diferentes) << "of " << casos;
}

struct CasoLateral {
    const char* nome;
    int xParede;   // -1: none
    int yParede;   // row of the wall cell
    unsigned char valor;
    bool direita;
    int passo;
    int esperado;  // new x
};

TEST_F(Mapas, PassoLateralParaAntesDaParede) {
    // Box (100, 200), 40 x 50: top row 200, bottom row 250, right edge 140.
    const CasoLateral casos[] = {
        {"free path", -1, 0, PAREDE, true, 5, 105},
        {"wall 3 columns ahead in the bottom row", 143, 250, PAREDE, true, 5, 102},
        {"wall 3 columns ahead in the top row", 143, 200, PAREDE, true, 5, 102},
        {"wall right next to the edge", 141, 200, PAREDE, true, 5, 100},
        {"wall only in a middle row is passed", 143, 225, PAREDE, true, 5, 105},
        {"floor cell never blocks", 142, 250, PISO, true, 5, 105},
        {"floor 2 never blocks", 142, 200, PISO_2, true, 5, 105},
        {"moving left, wall 3 columns ahead", 97, 250, PAREDE, false, 5, 98},
        {"moving left, free", -1, 0, PAREDE, false, 4, 96},
        {"step 0", 143, 250, PAREDE, true, 0, 100},
        {"negative step", -1, 0, PAREDE, false, -3, 100},
    };
    for (const CasoLateral& c : casos) {
        MapaTeste m;
        if (c.xParede >= 0) m.celula(c.xParede, c.yParede, c.valor);
        m.instalar();
        EXPECT_EQ(c.esperado, Controle.posObstaculoLateral(40, 50, 100, 200, c.direita, c.passo)) << c.nome;
    }
}

TEST_F(Mapas, ForaDoMapaParedeDosLadosLivreEmCimaChaoEmBaixo) {
    MapaTeste().instalar();
    EXPECT_EQ(3, Controle.check_pixel(-1, 300));
    EXPECT_EQ(3, Controle.check_pixel(800, 300));
    EXPECT_EQ(1, Controle.check_pixel(400, -1));
    EXPECT_EQ(0, Controle.check_pixel(400, 600));
    // The screen edges stop a box like walls do.
    EXPECT_EQ(799 - 40, Controle.posObstaculoLateral(40, 50, 757, 200, true, 4));
    EXPECT_EQ(0, Controle.posObstaculoLateral(40, 50, 2, 200, false, 4));
    // A box whose head is above the top edge can still move sideways.
    EXPECT_EQ(104, Controle.posObstaculoLateral(40, 50, 100, -30, true, 4));
}

TEST_F(Mapas, ConsultaLeOMapaDaTelaAtual) {
    MapaTeste().celula(5, 5, PAREDE).instalar(0, 0);
    MapaTeste().celula(5, 5, PISO_2).instalar(1, 3);
    EXPECT_EQ(3, Controle.check_pixel(5, 5));
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(3);
    EXPECT_EQ(2, Controle.check_pixel(5, 5));
    EXPECT_EQ(2, Controle.check_pixel(5, 5));   // lookups never depend on each other
}

struct CasoArquivoDeMapa {
    const char* nome;
    std::string (*estragar)(std::string);
    const char* falha;   // a piece of the message
};

TEST_F(Mapas, ArquivoDeMapaEhLidoComRigor) {
    const CasoArquivoDeMapa casos[] = {
        {"sound", [](std::string s) { return s; }, nullptr},
        {"one byte short", [](std::string s) { s.pop_back(); return s; }, "959999 bytes"},
        {"one byte long", [](std::string s) { return s + " "; }, "960001 bytes"},
        {"CR LF line ends",
         [](std::string s) {
             s[1599] = '\r';
             return s;
         },
         "carriage return"},
        {"a letter in a cell",
         [](std::string s) {
             s[2 * (800 * 10 + 20)] = 'x';
             return s;
         },
         "cell (20, 10) is not a digit"},
        {"a line feed inside a row",
         [](std::string s) {
             s[3] = '\n';
             return s;
         },
         "cell (1, 0) is not followed by a space"},
        {"the last separator of the last row",
         [](std::string s) {
             s.back() = 'x';
             return s;
         },
         "cell (799, 599) is not followed by a space or a line feed"},
        {"a byte below '0' at the end of the last row",
         [](std::string s) {
             s[2 * (800 * 599 + 798)] = '/';
             return s;
         },
         "cell (798, 599) is not a digit"},
        {"empty", [](std::string) { return std::string(); }, "0 bytes"},
    };
    MapaTeste m;
    m.celula(7, 3, PAREDE);
    const std::string bom = m.comoArquivo();
    for (const CasoArquivoDeMapa& c : casos) {
        const std::string dados = c.estragar(bom);
        std::vector<unsigned char> destino(size_t(LARGURA_TELA) * ALTURA_TELA, 9);
        const std::string erro = lerCelulasDoMapa(reinterpret_cast<const unsigned char*>(dados.data()),
                                                  dados.size(), "Mapa13.txt", destino.data());
        if (!c.falha) {
            EXPECT_EQ("", erro) << c.nome;
            EXPECT_EQ(3, destino[3 * 800 + 7]);
            EXPECT_EQ(1, destino[0]);
        } else {
            EXPECT_NE(std::string::npos, erro.find("Mapa13.txt: ")) << c.nome << ": " << erro;
            EXPECT_NE(std::string::npos, erro.find(c.falha)) << c.nome << ": " << erro;
        }
    }
}

// A map keeps each distinct row once: every cell reads back as it was given,
// whether the rows repeat (as on every screen of the game) or all differ.
TEST_F(Mapas, MapaGuardaCadaLinhaDistintaUmaVezELeCadaCelulaComoFoiDada) {
    struct Caso {
        const char* nome;
        MapaTeste mapa;
        size_t linhas;   // distinct rows kept
    };
    MapaTeste todasDiferentes;
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x)
            todasDiferentes.celula(x, y, static_cast<unsigned char>((x * 7 + y * 13 + (x == y % 800)) % 10));
    Caso casos[] = {
        {"open air only", MapaTeste(), 1},
        {"a floor and a ledge", MapaTeste().retangulo(0, 550, 799, 599, PISO).retangulo(200, 300, 400, 310, PAREDE), 3},
        {"every row its own", todasDiferentes, 600},
    };
    for (const Caso& c : casos) {
        MapaDeColisao m;
        m.definir(c.mapa.celulas.data());
        EXPECT_EQ(c.linhas, m.linhasGuardadas()) << c.nome;
        int diferentes = 0;
        for (int y = 0; y < ALTURA_TELA; ++y)
            for (int x = 0; x < LARGURA_TELA; ++x) diferentes += m.celula(x, y) != c.mapa.celulas[size_t(y) * 800 + x];
        EXPECT_EQ(0, diferentes) << c.nome;
    }
}

}  // namespace
