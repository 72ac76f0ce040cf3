// The hero's own moves, one call a frame on small fixture maps: the jump and fall
// arc, the walk, the attack and its projectile and
// the placement of startHeroi. Each test checks the positions and what
// the call drew, read back from the distinctive pictures of the test bank.
#include <climits>

#include "leitura_desenho.h"

namespace {

// Player one is hero type 0: 55 x 75, step 4.
constexpr int L = 55, A = 75;

// Height of the arc above its base line for steps 1 to 41.
const int PARABOLA[42] = {0,   0,   20,  38,  56,  72,  88,  102, 116, 128, 140, 150, 160, 168,
                          176, 182, 188, 192, 196, 198, 200, 200, 200, 198, 196, 192, 188, 182,
                          176, 168, 160, 150, 140, 128, 116, 102, 88,  72,  56,  38,  20,  0};

class Herois : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        limpar();
    }
    static void limpar() { clear_to_color(buffer, 0); }
    // The hero's calls, with the bitmaps player control hands them.
    static void andar(Heroi& h, int direcao = 2) { h.MoveOnX(direcao, buffer, screen, background); }
    static void pular(Heroi& h) { h.MoveOnY(buffer, h.faceRight, screen, background, pausar); }
    static void golpe(Heroi& h) { h.Golpe(buffer, screen, background); }
    // Ground under a hero of type 0 standing at y: the floor begins on row y + 76.
    static MapaTeste chaoSob(int y) { return MapaTeste().chao(y + A + 1); }
};

// ---------------------------------------------------------------- jump and fall

TEST_F(Herois, ArcoTemOsValoresDaTabelaEContinuaAbaixoDaBase) {
    for (int n = 1; n <= 41; ++n) EXPECT_EQ(PARABOLA[n], Heroi::parabola(n)) << "step " << n;
    EXPECT_EQ(-20, Heroi::parabola(42));
    EXPECT_EQ(-42, Heroi::parabola(43));
    EXPECT_EQ(-64, Heroi::parabola(44));
    EXPECT_EQ(-88, Heroi::parabola(45));
    // Far past the apex the value no longer fits 32 bits; it stays exact.
    EXPECT_EQ(200 - 65600LL * 65600 / 2, Heroi::parabola(65621));
    const long long d = static_cast<long long>(INT_MAX) - 21;
    EXPECT_EQ(200 - d * d / 2, Heroi::parabola(INT_MAX));
}

TEST_F(Herois, SaltoNoChaoPlanoSobeDuzentosEPousaNaQuadragesimaSegundaChamada) {
    for (bool direita : {true, false}) {
        SCOPED_TRACE(direita ? "facing right" : "facing left");
        chaoSob(400).instalar();
        colocar(player1, 100, 400);
        player1.SetFaceRight(direita);
        std::vector<int> ys;
        for (int chamada = 1; chamada <= 42; ++chamada) {
            limpar();
            pular(player1);
            ys.push_back(player1.GetY());
            // The airborne picture in every frame, rising, falling and landing.
            EXPECT_EQ((Desenho{4, !direita}), lerDesenho(0, 100, player1.GetY())) << "call " << chamada;
            EXPECT_EQ(pixelsDeUmaFigura(0, 4), pixelsDaFigura(0, 4)) << "call " << chamada;
            EXPECT_EQ(chamada == 42, player1.GetColisaoChao()) << "call " << chamada;
            EXPECT_EQ(chamada != 42, player1.GetFlagMoveOnY() == 1) << "call " << chamada;
            EXPECT_EQ(100, player1.GetX());
        }
        EXPECT_EQ((std::vector<int>{400, 380, 362, 344, 328}), std::vector<int>(ys.begin(), ys.begin() + 5));
        EXPECT_EQ(200, ys[19]);   // the apex, held at steps 20, 21 and 22
        EXPECT_EQ(200, ys[20]);
        EXPECT_EQ(200, ys[21]);
        EXPECT_EQ(400, ys[40]);   // back on the take-off line, not yet landed
        EXPECT_EQ(400, ys[41]);   // landed
        for (int n = 1; n <= 41; ++n) EXPECT_EQ(400 - PARABOLA[n], ys[size_t(n - 1)]) << "call " << n;
    }
}

TEST_F(Herois, UmaChamadaDeposDoPousoComecaOutroSalto) {
    chaoSob(400).instalar();
    colocar(player1, 100, 400);
    for (int i = 0; i < 42; ++i) pular(player1);
    ASSERT_FALSE(player1.GetFlagMoveOnY());
    pular(player1);   // the very next call takes off again from the landing line
    EXPECT_EQ(1, player1.GetFlagMoveOnY());
    EXPECT_EQ(2, player1.GetiMoveOnY());
    EXPECT_EQ(400, player1.GetyInicial());
    EXPECT_FALSE(player1.GetColisaoChao());
    pular(player1);
    EXPECT_EQ(380, player1.GetY());
}

struct CasoPlataforma {
    const char* nome;
    int x0, x1;          // the platform's columns; its top row is 100 pixels above the take-off line
    int yPouso;          // where the jump ends
    int chamadaDoPouso;  // on which call
};

TEST_F(Herois, PlataformaCemPixelsAcimaEhAtravessadaNaSubidaEApoiaNaDescida) {
    // The hero at x 100 has its bottom corners on columns 100 and 155.
    const CasoPlataforma casos[] = {
        {"under both corners", 80, 200, 300, 36},
        {"under the left corner only", 90, 120, 300, 36},
        {"under the right corner only", 150, 170, 300, 36},
        {"under the middle only: no support", 110, 140, 400, 42},
    };
    for (const CasoPlataforma& c : casos) {
        SCOPED_TRACE(c.nome);
        MapaTeste m = chaoSob(400);
        m.retangulo(c.x0, 300 + A + 1, c.x1, 300 + A + 5, PISO);
        m.instalar();
        colocar(player1, 100, 400);
        int chamada = 0, maisAlto = 400;
        while (chamada < 60) {
            ++chamada;
            pular(player1);
            if (player1.GetY() < maisAlto) maisAlto = player1.GetY();
            if (!player1.GetFlagMoveOnY()) break;
        }
        EXPECT_EQ(200, maisAlto);   // it rose through the platform to the full height
        EXPECT_EQ(c.chamadaDoPouso, chamada);
        EXPECT_EQ(c.yPouso, player1.GetY());
        EXPECT_TRUE(player1.GetColisaoChao());
    }
}

struct CasoBorda {
    const char* nome;
    bool direita;
    int bordaX0, bordaX1;   // the columns of the ledge
    int x;                  // where the hero starts, 4 pixels from leaving the ledge
    int xDepois;
};

TEST_F(Herois, AndarParaForaDaBordaCaiDoAltoDoArcoEPousaNoChaoDeBaixo) {
    const CasoBorda casos[] = {
        {"walking right off the ledge's right end", true, 0, 200, 199, 203},
        {"walking left off the ledge's left end", false, 300, 799, 246, 242},
    };
    const std::vector<int> queda = {300, 300, 302, 304, 308, 312, 318, 324, 332, 340,
                                    350, 360, 372, 384, 398, 412, 428, 444, 450};
    for (const CasoBorda& c : casos) {
        SCOPED_TRACE(c.nome);
        MapaTeste m;
        m.retangulo(c.bordaX0, 300 + A + 1, c.bordaX1, 300 + A + 5, PISO);   // the ledge: standing at y 300
        m.retangulo(0, 450 + A + 1, 799, 599, PISO);                          // the ground: standing at y 450
        m.instalar();
        colocar(player1, c.x, 300);
        player1.SetFaceRight(c.direita);
        player1.SetFlagMoveOnXEsquerda(1);
        andar(player1, c.direita ? 2 : 1);
        // The fall begins at the apex of the arc; y does not change in this frame,
        // and the walk picture is still drawn.
        EXPECT_EQ(c.xDepois, player1.GetX());
        EXPECT_EQ(300, player1.GetY());
        EXPECT_EQ(1, player1.GetFlagMoveOnY());
        EXPECT_EQ(0, player1.GetFlagMoveOnXEsquerda());
        EXPECT_EQ(21, player1.GetiMoveOnY());
        EXPECT_EQ(500, player1.GetyInicial());
        EXPECT_FALSE(player1.GetColisaoChao());
        EXPECT_EQ((Desenho{1, !c.direita}), lerDesenho(0, c.xDepois, 300));
        std::vector<int> ys;
        for (size_t i = 0; i < queda.size(); ++i) {
            pular(player1);
            ys.push_back(player1.GetY());
            EXPECT_EQ(i + 1 == queda.size(), player1.GetColisaoChao()) << "call " << i + 1;
        }
        EXPECT_EQ(queda, ys);
        EXPECT_FALSE(player1.GetFlagMoveOnY());
        EXPECT_EQ(c.xDepois, player1.GetX());
    }
}

TEST_F(Herois, OTesteDePousoValeDesdeOPassoVinteEUm) {
    // The step counter alone decides when the landing test begins: at step 21 a
    // hero whose arc would take it past a support lands on it; at step 20 it does not.
    for (int passo : {20, 21}) {
        SCOPED_TRACE(passo);
        chaoSob(200).instalar();
        colocar(player1, 100, 100);
        player1.SetFlagMoveOnY(1);
        player1.SetiMoveOnY(passo);
        player1.SetyInicial(500);   // the arc puts it at 300, below the support at 200
        pular(player1);
        EXPECT_EQ(passo == 21 ? 200 : 300, player1.GetY());
        EXPECT_EQ(passo == 21, player1.GetColisaoChao());
    }
}

TEST_F(Herois, PrimeiraQuedaDeUmHeroiNovoComecaAcimaDaBordaDeCima) {
    // The constructor's state (airborne, step 40, base line 0); the shell only
    // brings it to life. It falls onto the fixture's floor at row 500.
    player1.SetMorto(false);
    ASSERT_EQ(40, player1.GetiMoveOnY());
    ASSERT_EQ(0, player1.GetyInicial());
    std::vector<int> ys;
    while (player1.GetFlagMoveOnY() && ys.size() < 40) {
        pular(player1);
        ys.push_back(player1.GetY());
    }
    EXPECT_EQ((std::vector<int>{-20, 0, 20, 42, 64, 88, 112, 138, 164, 192, 220, 250, 280, 312, 344, 378, 412, 424}),
              ys);
    EXPECT_EQ(3, player1.GetX());
    EXPECT_TRUE(player1.GetColisaoChao());
}

TEST_F(Herois, QuedaSemChaoTerminaNoFundoDoMapa) {
    MapaTeste().instalar();   // no floor anywhere
    startHeroi(&player1);
    int chamadas = 0;
    while (player1.GetFlagMoveOnY() && chamadas < 100) {
        pular(player1);
        ++chamadas;
    }
    EXPECT_EQ(600 - A - 1, player1.GetY());   // resting with its floor probe on the row below the map
    EXPECT_EQ(34, chamadas);                  // floor(33 * 33 / 2) = 544 is the first drop past 514
    EXPECT_TRUE(player1.GetColisaoChao());
}

TEST_F(Herois, QuedaMuitoLongaContinuaDefinida) {
    // Steps far past the apex, where 32-bit arithmetic of the arc would overflow: the
    // next call lands on the first support, and the counter never wraps.
    MapaTeste().instalar();
    for (int passo : {65000 + 21, 100000, INT_MAX - 1, INT_MAX}) {
        SCOPED_TRACE(passo);
        colocar(player1, 100, 50);
        player1.SetFlagMoveOnY(1);
        player1.SetiMoveOnY(passo);
        player1.SetyInicial(250);
        limpar();
        pular(player1);
        EXPECT_EQ(600 - A - 1, player1.GetY());
        EXPECT_FALSE(player1.GetFlagMoveOnY());
        EXPECT_TRUE(player1.GetColisaoChao());
        EXPECT_GE(player1.GetiMoveOnY(), passo);
        EXPECT_EQ((Desenho{4, false}), lerDesenho(0, 100, 600 - A - 1));
    }
    // A hero whose counter has reached the top keeps it there.
    colocar(player1, 100, 50);
    player1.SetFlagMoveOnY(1);
    player1.SetiMoveOnY(INT_MAX);
    pular(player1);
    EXPECT_EQ(INT_MAX, player1.GetiMoveOnY());
}

// ---------------------------------------------------------------- walking

struct CasoPasso {
    const char* nome;
    bool direita;
    int paredeX, paredeY;   // one wall cell, relative to the hero's (x, y); paredeX 0: none
    unsigned char valor;
    int dx;
};

TEST_F(Herois, PassoDeQuatroPixelsParadoPelasParedes) {
    const int x = 300, y = 400;
    const CasoPasso casos[] = {
        {"right, free path", true, 0, 0, PAREDE, 4},
        {"right, wall at x + width + 3 on the top row", true, L + 3, 0, PAREDE, 2},
        {"right, wall at x + width + 3 on the bottom row", true, L + 3, A, PAREDE, 2},
        {"right, wall next to the edge", true, L + 1, 0, PAREDE, 0},
        {"right, wall only in a middle row", true, L + 3, 40, PAREDE, 4},
        {"right, floor cell in the path", true, L + 2, A, PISO, 4},
        {"left, free path", false, 0, 0, PAREDE, -4},
        {"left, wall at x - 3", false, -3, A, PAREDE, -2},
        {"left, wall next to the edge", false, -1, 0, PAREDE, 0},
    };
    for (const CasoPasso& c : casos) {
        for (int direcao : {1, 2}) {   // the direction code is not consulted
            SCOPED_TRACE(std::string(c.nome) + ", direction code " + std::to_string(direcao));
            MapaTeste m = chaoSob(y);
            if (c.paredeX != 0) m.celula(x + c.paredeX, y + c.paredeY, c.valor);
            m.instalar();
            colocar(player1, x, y);
            player1.SetFaceRight(c.direita);
            player1.SetiMoveOnX(0);
            limpar();
            andar(player1, direcao);
            EXPECT_EQ(x + c.dx, player1.GetX());
            EXPECT_EQ(y, player1.GetY());
            EXPECT_EQ(0, player1.GetFlagMoveOnY());
            // Drawn even when a wall holds it; the counter still advances.
            EXPECT_EQ((Desenho{1, !c.direita}), lerDesenho(0, x + c.dx, y));
            EXPECT_EQ(pixelsDeUmaFigura(0, 1), pixelsDaFigura(0, 1));
            EXPECT_EQ(1, player1.GetiMoveOnX());
        }
    }
}

TEST_F(Herois, CicloDeTrezeQuadrosMostraUmDoisTrezeEZero) {
    const int slots[14] = {1, 1, 1, 2, 2, 2, 13, 13, 13, 0, 0, 0, 0, 1};
    const int contadores[14] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 0, 1};
    for (bool direita : {true, false}) {
        SCOPED_TRACE(direita ? "facing right" : "facing left");
        chaoSob(400).instalar();
        colocar(player1, 300, 400);
        player1.SetFaceRight(direita);
        player1.SetiMoveOnX(0);
        for (int i = 0; i < 14; ++i) {
            limpar();
            andar(player1, direita ? 2 : 1);
            const int xEsperado = 300 + (direita ? 4 : -4) * (i + 1);
            EXPECT_EQ(xEsperado, player1.GetX()) << "frame " << i;
            EXPECT_EQ((Desenho{slots[i], !direita}), lerDesenho(0, xEsperado, 400)) << "frame " << i;
            EXPECT_EQ(contadores[i], player1.GetiMoveOnX()) << "frame " << i;
        }
    }
}

TEST_F(Herois, ContadorForaDoCiclo) {
    const struct {
        int entrada;
        Desenho desenho;
        int depois;
    } casos[] = {
        {12, {0, false}, 0},   // the wrap
        {-3, {1, false}, -2},  // a negative counter draws the first walk picture
        {13, NADA, 14},        // above 12 nothing is drawn
    };
    chaoSob(400).instalar();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entrada);
        colocar(player1, 300, 400);
        player1.SetFaceRight(1);
        player1.SetiMoveOnX(c.entrada);
        limpar();
        andar(player1);
        EXPECT_EQ(c.desenho, lerDesenho(0, 304, 400));
        EXPECT_EQ(c.depois, player1.GetiMoveOnX());
        if (c.desenho.slot < 0) {
            for (int slot : {0, 1, 2, 13}) EXPECT_EQ(0, pixelsDaFigura(0, slot)) << slot;
        }
    }
}

// ---------------------------------------------------------------- attack and projectile

TEST_F(Herois, GolpeDeCincoQuadrosLancaOPoderNaFrente) {
    // The fifth frame places it at x + 60 or x - 56 (the wall cases below stop it
    // there), and the move made from Golpe draws it 10 pixels further on.
    const struct {
        bool direita;
        int xDesenho;
    } casos[] = {{true, 170}, {false, 34}};
    const int quadros[5] = {8, 9, 10, 10, 10};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.direita ? "facing right" : "facing left");
        colocar(player1, 100, 400);
        player1.SetFaceRight(c.direita);
        for (int i = 0; i < 5; ++i) {
            limpar();
            golpe(player1);
            EXPECT_EQ((Desenho{quadros[i], !c.direita}), lerDesenho(0, 100, 400)) << "frame " << i;
            EXPECT_EQ(i < 4, player1.GetInicioGolpe()) << "frame " << i;
            EXPECT_EQ(i == 4, Controle.GetPoder(0)) << "frame " << i;
            if (i < 4) {
                EXPECT_EQ(0, pixelsDaFigura(0, 12)) << "frame " << i;
            }
        }
        EXPECT_EQ(0, player1.GetiGolpe());
        EXPECT_EQ(c.direita ? 1 : 0, player1.faceRightPoder);
        EXPECT_EQ(c.xDesenho, player1.GetXGolpeatual());
        EXPECT_EQ(403, player1.GetYGolpeatual());
        EXPECT_EQ(c.xDesenho, player1.posicaoChoque);
        EXPECT_EQ((Desenho{12, !c.direita}), lerDesenho(0, c.xDesenho, 403));
        EXPECT_EQ(pixelsDeUmaFigura(0, 12), pixelsDaFigura(0, 12));
        Controle.SetPoder(0, false);
    }
}

struct CasoParede {
    const char* nome;
    bool direita;
    int paredeX, paredeY;   // one wall cell
    bool voando;            // the flag after the launch frame
    int x;                  // the projectile's x after the launch frame
};

TEST_F(Herois, ParedePertoDoPoderLancado) {
    // The hero at (100, 400): the projectile is placed at (160, 403) facing right,
    // (44, 403) facing left; its box is 58 x 32, so its rows are 403 and 435.
    const CasoParede casos[] = {
        {"right, wall at + 61 on the top row: 2 pixels of progress end it", true, 160 + 61, 403, false, 160},
        {"right, wall at + 61 on the bottom row", true, 160 + 61, 435, false, 160},
        {"right, wall right next to it", true, 160 + 59, 403, false, 160},
        {"right, wall at + 62: 3 pixels are progress", true, 160 + 62, 435, true, 163},
        {"right, wall at + 65: 6 pixels, drawn once more", true, 160 + 65, 403, true, 166},
        {"left, wall 3 columns ahead: 2 pixels end it", false, 44 - 3, 435, false, 44},
        {"left, wall 4 columns ahead: 3 pixels are progress", false, 44 - 4, 403, true, 41},
        {"left, wall 7 columns ahead: 6 pixels", false, 44 - 7, 403, true, 38},
    };
    for (const CasoParede& c : casos) {
        SCOPED_TRACE(c.nome);
        MapaTeste m = chaoSob(400);
        m.celula(c.paredeX, c.paredeY, PAREDE);
        m.instalar();
        Controle.SetPoder(0, false);
        colocar(player1, 100, 400);
        player1.SetFaceRight(c.direita);
        for (int i = 0; i < 5; ++i) {
            limpar();
            golpe(player1);
        }
        EXPECT_EQ(c.voando, Controle.GetPoder(0));
        EXPECT_EQ(c.x, player1.GetXGolpeatual());
        EXPECT_EQ(c.voando ? (Desenho{12, !c.direita}) : NADA, lerDesenho(0, c.x, 403));
        if (!c.voando) {
            EXPECT_EQ(0, pixelsDaFigura(0, 12));
        }
        // The next step ends it where it stands, undrawn.
        limpar();
        player1.MoverPoder(buffer);
        EXPECT_FALSE(Controle.GetPoder(0));
        EXPECT_EQ(c.x, player1.GetXGolpeatual());
        EXPECT_EQ(0, pixelsDaFigura(0, 12));
    }
}

TEST_F(Herois, PoderVoaDezPixelsPorQuadroAteABordaDaTela) {
    colocar(player1, 100, 400);
    player1.SetFaceRight(1);
    for (int i = 0; i < 5; ++i) golpe(player1);
    player1.SetFaceRight(0);   // the hero turns: the projectile keeps its direction and picture
    std::vector<int> xs;
    while (Controle.GetPoder(0) && xs.size() < 100) {
        limpar();
        player1.MoverPoder(buffer);
        if (Controle.GetPoder(0)) {
            EXPECT_EQ((Desenho{12, false}), lerDesenho(0, player1.GetXGolpeatual(), 403));
            EXPECT_EQ(403, player1.GetYGolpeatual());
        }
        xs.push_back(player1.GetXGolpeatual());
    }
    // 180, 190, ..., 740: then the column past the screen edge reads as wall and the
    // 1 pixel left ends the flight.
    ASSERT_EQ(58u, xs.size());
    for (size_t i = 0; i < 57; ++i) EXPECT_EQ(180 + 10 * int(i), xs[i]);
    EXPECT_EQ(740, xs.back());
    EXPECT_EQ(1, player1.faceRightPoder);
}

// ---------------------------------------------------------------- startHeroi

TEST_F(Herois, StartHeroiPoeOHeroiNoAltoDoArcoEmDezDez) {
    player1.SetMorto(true);
    player1.SetVidas(2);
    player1.SetFaceRight(0);
    player1.SetX(600);
    player1.SetY(300);
    player1.SetFlagMoveOnY(0);
    player1.SetColisaoChao(true);
    player1.SetiMoveOnY(7);
    Controle.SetPoder(0, true);
    Controle.SetPoder(1, true);
    startHeroi(&player1);
    EXPECT_EQ(1, player1.GetFaceRight());
    EXPECT_FALSE(player1.GetMorto());
    EXPECT_EQ(21, player1.GetiMoveOnY());
    EXPECT_EQ(10, player1.GetX());
    EXPECT_EQ(10, player1.GetY());
    EXPECT_EQ(1, player1.GetFlagMoveOnY());
    EXPECT_EQ(210, player1.GetyInicial());
    EXPECT_FALSE(player1.GetColisaoChao());
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_TRUE(Controle.GetPoder(1));   // only this hero's projectile ends
    EXPECT_EQ(2, player1.GetVidas());
    EXPECT_EQ(0, player1.GetTipo());
    // From rest onto the fixture's floor at row 500.
    std::vector<int> ys;
    while (player1.GetFlagMoveOnY() && ys.size() < 40) {
        pular(player1);
        ys.push_back(player1.GetY());
    }
    EXPECT_EQ((std::vector<int>{10, 10, 12, 14, 18, 22, 28, 34, 42, 50, 60, 70, 82, 94, 108, 122, 138, 154, 172,
                                190, 210, 230, 252, 274, 298, 322, 348, 374, 402, 424}),
              ys);
}

}  // namespace
