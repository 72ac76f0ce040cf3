// The world objects: what each screen puts where when it is entered, and how the
// zombies, the boss, the rocks, the boulder and the sphere move and are drawn.
#include "ambiente.h"

namespace {

Inimigos* const ZUMBIS[5] = {&boneco1, &boneco2, &boneco3, &boneco4, &boneco5};
Inimigos* const PEDRAS[4] = {&pedra1, &pedra2, &pedra3, &pedra4};

class Mundo : public JogoTeste {
protected:
    static void irPara(int estagio, int fase) {
        Controle.SetNumeroEstagio(estagio);
        Controle.SetFaseEstagio(fase);
    }
    static void por(Inimigos& o, int x, int y) {
        o.SetMorto(false);
        o.SetX(x);
        o.SetY(y);
    }
};

// A picture of the test bank with its top-left corner at (x, y), unmirrored (marker
// column on the left) or mirrored (marker on the right, w pixels wide).
bool figuraEm(int cor, int x, int y, int w, bool espelhada = false) {
    const int marca = espelhada ? x + w - 1 : x, outra = espelhada ? x : x + 1;
    return getpixel(buffer, marca, y) == COR_MARCA && getpixel(buffer, outra, y) == cor &&
           getpixel(buffer, outra, y - 1) != cor && getpixel(buffer, x - 1, y) != cor &&
           getpixel(buffer, x + w, y) != cor;
}

// ---- Population -----------------------------------------------------------------

TEST_F(Mundo, ZumbisSaoPostosPelaColunaDaTela) {
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 12; ++j) {
            Controle.XInimigos[k][j] = 100 + 10 * k + j;
            Controle.YInimigos[k][j] = 200 + j;
            Controle.estadoInimigo[k][j] = (k + j) % 3;   // 0 absent, 1 or 2 present
        }
    boneco2.SetHealth(1);   // hit once on an earlier screen
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 6; ++f) {
            const int j = colunaDaTela(e, f);
            SCOPED_TRACE(testing::Message() << "stage " << e << " screen " << f);
            for (Inimigos* z : ZUMBIS) z->SetMorto(true);   // beaten on the previous screen
            irPara(e, f);
            inicializarInimigos();
            for (int k = 0; k < 5; ++k) {
                EXPECT_EQ(100 + 10 * k + j, ZUMBIS[k]->GetX());
                EXPECT_EQ(200 + j, ZUMBIS[k]->GetY());   // taken from the table even when absent
                EXPECT_EQ((k + j) % 3 == 0, ZUMBIS[k]->GetMorto());
            }
        }
    // Health, patrol counters and sizes carry over; the game's own state is not touched.
    EXPECT_EQ(1, boneco2.GetHealth());
    EXPECT_EQ(39, boneco2.GetI());
    EXPECT_EQ(44, boneco1.GetWidth());
    EXPECT_EQ(0, NumeroEsferasCapturadas);
    EXPECT_FALSE(ChefaoInicializado);
    EXPECT_TRUE(player1.GetMorto());
}

TEST_F(Mundo, PedrasVemDaLinhaDoNumeroDaTela) {
    const struct {
        int estagio, fase;
        int x[4];
    } casos[] = {
        {0, 0, {120, 280, 450, 620}}, {1, 0, {120, 280, 450, 620}}, {1, 2, {100, 300, 510, 620}},
        {1, 3, {100, 300, 450, 650}}, {0, 3, {100, 300, 450, 650}}, {1, 5, {100, 300, 450, 650}},
    };
    pedra2.SetY(123);
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "stage " << c.estagio << " screen " << c.fase);
        irPara(c.estagio, c.fase);
        inicializarInimigos();
        for (int k = 0; k < 4; ++k) EXPECT_EQ(c.x[k], PEDRAS[k]->GetX());
        // y and presence are the rock's own: its fall goes on from where it is.
        EXPECT_EQ(123, pedra2.GetY());
        for (Inimigos* p : PEDRAS) EXPECT_TRUE(p->GetMorto());
    }
}

TEST_F(Mundo, AlturaDePousoDasPedrasVemDoMapaDaNovaTela) {
    // Screen 2 of stage 1 is flat; on screen 3 a ledge at row 300 lies under the third rock.
    MapaTeste comRessalto;
    comRessalto.chao(500).retangulo(440, 300, 490, 310, PISO);
    comRessalto.instalar(1, 3);
    irPara(1, 2);
    inicializarInimigos();
    const int plano = pedra3.yQueda;
    EXPECT_EQ(500 - 26 - 1, plano);
    irPara(1, 3);
    inicializarInimigos();
    EXPECT_EQ(300 - 26 - 1, pedra3.yQueda);
    EXPECT_EQ(plano, pedra1.yQueda);
    EXPECT_EQ(plano, pedra4.yQueda);
}

TEST_F(Mundo, PedraDoBuracoEEsferaDasTabelasFixasEDesenhadas) {
    // (present, x, y) of the boulder and of the sphere for each screen column.
    const int pedra[12][3] = {{0}, {0}, {0}, {0}, {0}, {1, 381, 553},
                              {0}, {0}, {0}, {0}, {1, 296, 560}, {1, 158, 540}};
    const int esfera[12][3] = {{0}, {1, 487, 332}, {0},           {0}, {1, 311, 506}, {1, 487, 512},
                               {0}, {1, 550, 510}, {1, 485, 511}, {0}, {1, 647, 518}, {1, 598, 509}};
    for (int j = 0; j < 12; ++j) {
        SCOPED_TRACE(testing::Message() << "column " << j);
        irPara(j / 6, j % 6);
        inicializarInimigos();
        EXPECT_EQ(!pedra[j][0], pedraDoBuraco.GetMorto());
        EXPECT_EQ(!esfera[j][0], kessarin.GetMorto());
        if (pedra[j][0]) {
            EXPECT_EQ(pedra[j][1], pedraDoBuraco.GetX());
            EXPECT_EQ(pedra[j][2], pedraDoBuraco.GetY());
        }
        if (esfera[j][0]) {
            EXPECT_EQ(esfera[j][1], kessarin.GetX());
            EXPECT_EQ(esfera[j][2], kessarin.GetY());
        }

        Controle.EraseOldSprite(buffer);
        moveInimigos();
        // The boulder is built facing left, so it is always drawn mirrored; the sphere
        // picture is numbered screen + stage.
        EXPECT_EQ(pedra[j][0] == 1,
                  figuraEm(corDeTeste(2, 2), pedraDoBuraco.GetX(), pedraDoBuraco.GetY(), 98, true));
        EXPECT_EQ(esfera[j][0] == 1, figuraEm(corDaEsfera(j % 6 + j / 6), kessarin.GetX(), kessarin.GetY(), 17));
    }
}

TEST_F(Mundo, ZumbiDesenhadoParaOLadoEmQueAnda) {
    por(boneco2, 300, 437);   // patrol counter 39: walking right
    por(boneco5, 500, 437);   // counter 129: turns left and starts again
    boneco3.SetX(100);        // dead: neither moved nor drawn
    boneco3.SetY(437);
    Controle.EraseOldSprite(buffer);
    moveInimigos();
    EXPECT_EQ(302, boneco2.GetX());
    EXPECT_TRUE(figuraEm(corDeTeste(2, 0), 302, 437, 44));
    EXPECT_EQ(498, boneco5.GetX());
    EXPECT_EQ(0, boneco5.GetI());
    EXPECT_TRUE(figuraEm(corDeTeste(2, 0), 498, 437, 44, true));
    EXPECT_EQ(100, boneco3.GetX());
    EXPECT_EQ(59, boneco3.GetI());
    EXPECT_EQ(COR_FUNDO, pixel(110, 450));
    // Back in play it goes on from where its counter stopped.
    boneco3.SetMorto(false);
    moveInimigos();
    EXPECT_EQ(102, boneco3.GetX());
    EXPECT_EQ(60, boneco3.GetI());
}

TEST_F(Mundo, OChefeTemAFiguraPropriaSohNaUltimaTela) {
    for (auto [estagio, fase, slotEsperado] : {std::tuple{1, 5, -1}, std::tuple{1, 4, 0}, std::tuple{0, 5, 0}}) {
        SCOPED_TRACE(testing::Message() << "stage " << estagio << " screen " << fase);
        irPara(estagio, fase);
        por(boneco1, 400, 300);
        boneco1.SetTipo(estagio == 1 && fase == 5 ? 9 : 2);
        boneco1.SetPasso(3);
        Controle.EraseOldSprite(buffer);
        moveInimigos();
        EXPECT_EQ(403, boneco1.GetX());
        const int cor = slotEsperado < 0 ? corDeTeste(3, 1) : corDeTeste(2, 0);
        EXPECT_TRUE(figuraEm(cor, 403, 300, slotEsperado < 0 ? 48 : 44));
    }
}

TEST_F(Mundo, OrdemDePinturaHeroiPedraZumbiPedregulhoEsfera) {
    // Everything covers the point (210, 10) on stage 1; taking the top thing away
    // each time uncovers the next one down.
    comecarPartida();
    const int P_X = 210, P_Y = 10;
    struct Camada {
        const char* nome;
        int cor;
    };
    const Camada camadas[] = {
        {"sphere", corDaEsfera(1)},     {"boulder", corDeTeste(2, 2)}, {"zombie", corDeTeste(2, 0)},
        {"rock", corDeTeste(2, 1)},     {"hero", corDeTeste(0, 0)},
    };
    for (int tirados = 0; tirados < 5; ++tirados) {
        SCOPED_TRACE(camadas[tirados].nome);
        irPara(tirados < 4 ? 1 : 0, 0);   // rocks are drawn on the second stage only
        colocar(player1, 200, 0);
        for (bool& f : p1colidiu) f = false;
        pedra1.SetMorto(true);   // restarts at the top: y 0 in this frame
        pedra1.SetX(200);
        boneco2.SetX(198);
        boneco2.SetY(0);
        boneco2.SetMorto(tirados > 2);
        pedraDoBuraco.SetX(190);
        pedraDoBuraco.SetY(0);
        pedraDoBuraco.SetMorto(tirados > 1);
        kessarin.SetX(205);
        kessarin.SetY(2);
        kessarin.SetMorto(tirados > 0);
        quadro();
        EXPECT_EQ(camadas[tirados].cor, pixel(P_X, P_Y));
    }
}

// ---- Rocks ----------------------------------------------------------------------

TEST_F(Mundo, PedrasSohCaemEFeremNoSegundoEstagio) {
    for (int estagio : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "stage " << estagio);
        reiniciarPartida();
        irPara(estagio, 0);
        comecarPartida();
        colocar(player1, 147, 0);   // its left edge on the first rock's right edge (x 120, 27 wide)
        quadro();
        if (estagio == 0) {
            EXPECT_EQ(3, pedra1.GetY());   // never stepped: still as built
            EXPECT_TRUE(pedra1.GetMorto());
            EXPECT_EQ(COR_FUNDO, pixel(130, 10));
            EXPECT_FALSE(p1colidiu[5]);
        } else {
            EXPECT_EQ(0, pedra1.GetY());
            EXPECT_FALSE(pedra1.GetMorto());
            EXPECT_EQ(corDeTeste(2, 1), pixel(130, 3));
            EXPECT_TRUE(p1colidiu[5]);
        }
        quadro();
        EXPECT_EQ(estagio == 1, player1.GetMorto());
        EXPECT_EQ(estagio == 1 ? 5 : 6, player1.GetVidas());
    }
}

TEST_F(Mundo, PedraAtingidaNoMeioDaQuedaRecomecaDoTopo) {
    irPara(1, 1);   // first rock at x 100, second at 300
    comecarPartida();
    colocar(player1, 600, 424);
    for (int i = 0; i < 20; ++i) quadro();
    EXPECT_EQ(45, pedra1.GetY());   // floor(19 * 19 / 8)
    // A projectile that this frame's step brings over the rock, where it falls to y 50.
    Controle.SetPoder(0, true);
    player1.faceRightPoder = 1;
    player1.SetXGolpeatual(60);
    player1.SetYGolpeatual(40);
    quadro();
    EXPECT_EQ(50, pedra1.GetY());
    EXPECT_TRUE(pedra1.GetMorto());
    EXPECT_EQ(1, pedra1.GetHealth());
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_EQ(COR_MARCA, pixel(100, 38));   // the flash, 12 above the rock
    quadro();
    EXPECT_EQ(0, pedra1.GetY());
    EXPECT_FALSE(pedra1.GetMorto());
    EXPECT_EQ(55, pedra2.GetY());   // the others fall on: floor(21 * 21 / 8)
    EXPECT_EQ(corDeTeste(2, 1), pixel(110, 5));
}

}  // namespace
