// The heads-up display: lives, comeback prompts and game-over texts of both players,
// the stage and screen, the boss's life bar and the sphere count.
#include "ambiente.h"

#include <cstring>

namespace {

class Painel : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        modoAnterior = modoTexto();
        definirModoTexto(-1);   // as the menu leaves it for the rest of the run
        Controle.EraseOldSprite(buffer);
    }
    void TearDown() override {
        definirModoTexto(modoAnterior);
        JogoTeste::TearDown();
    }
    int modoAnterior = 0;
};

// A picture of the test bank drawn unmirrored with its top-left corner at (x, y).
bool figuraEm(int cor, int x, int y) { return figuraEm(buffer, cor, x, y); }
bool textoEm(int x, int y, const char* texto) { return textoEm(buffer, x, y, texto); }

// Nothing but the background in the rectangle (x0, y0)-(x1, y1).
bool vazio(int x0, int y0, int x1, int y1, int fundo = COR_FUNDO) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (getpixel(buffer, x, y) != fundo) return false;
    return true;
}

// What one player shows, and where.
struct Estado {
    bool morto;
    int vidas;
};

struct CasoVidas {
    const char* nome;
    int modo, escolha;
    Estado p1, p2;
};

// The first matching case for one player: prompt, game-over text, or icon and digit.
void conferirJogador(const Estado& e, int tipo, int promptSlot, int xPrompt, const char* fim, int xFim, int xIcone,
                     int yIcone, int xVidas, int x0Area, int x1Area) {
    if (e.morto && e.vidas > 0) {
        EXPECT_TRUE(figuraEm(corDeTeste(4, promptSlot), xPrompt, 0));
        EXPECT_NE(corDeTeste(tipo, 14), getpixel(buffer, xIcone + 2, yIcone + 2));
        EXPECT_NE(corDeTeste(4, e.vidas - 1), getpixel(buffer, xVidas + 2, 62));
    } else if (e.morto) {
        EXPECT_TRUE(textoEm(xFim, 0, fim));
        // Nothing else of this player in its corner.
        for (int slot = 0; slot < 15; ++slot)
            for (int y = 0; y < 80; y += 3)
                for (int x = x0Area; x <= x1Area; x += 3) {
                    ASSERT_NE(corDeTeste(4, slot), getpixel(buffer, x, y)) << x << "," << y;
                    ASSERT_NE(corDeTeste(tipo, 14), getpixel(buffer, x, y)) << x << "," << y;
                }
    } else {
        EXPECT_TRUE(figuraEm(corDeTeste(tipo, 14), xIcone, yIcone));
        EXPECT_TRUE(figuraEm(corDeTeste(4, e.vidas - 1), xVidas, 60));
        EXPECT_NE(corDeTeste(4, promptSlot), getpixel(buffer, xPrompt + 2, 2));
    }
}

TEST_F(Painel, VidasAvisosEFimDeJogoDosDoisJogadores) {
    const CasoVidas casos[] = {
        {"one player, 6 lives", 3, 1, {false, 6}, {false, 6}},
        {"one player, dead with 2 lives", 3, 1, {true, 2}, {true, 6}},
        {"one player, dead with none", 3, 1, {true, 0}, {true, 0}},
        {"two players, 3 and 1 lives, player one plays the second hero", 4, 2, {false, 3}, {false, 1}},
        {"two players, player two waits for F7", 4, 1, {false, 5}, {true, 4}},
        {"two players, player two out of lives", 4, 1, {true, 1}, {true, 0}},
        {"two players, both out of lives", 4, 2, {true, 0}, {true, 0}},
    };
    for (const CasoVidas& c : casos) {
        SCOPED_TRACE(c.nome);
        reiniciarPartida();
        comecarPartida(c.modo, c.escolha);
        player1.SetMorto(c.p1.morto);
        player1.SetVidas(c.p1.vidas);
        player2.SetMorto(c.p2.morto);
        player2.SetVidas(c.p2.vidas);
        Controle.EraseOldSprite(buffer);
        imprime_vidas();
        // The icon is the hero's own type: swapped when player one took the second hero.
        const int tipo1 = c.escolha == 2 ? 1 : 0;
        conferirJogador(c.p1, tipo1, 9, 0, "Player1: GAME OVER", 0, 87, 7, 98, 0, 160);
        if (c.modo == 4)
            conferirJogador(c.p2, 1 - tipo1, 10, 550, "Player2: GAME OVER", 625, 700, 7, 711, 550, 799);
        else
            EXPECT_TRUE(vazio(400, 0, 799, 90));   // nothing for player two in a one-player game
    }
}

TEST_F(Painel, EstagioENumeroDaTela) {
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 6; ++f) {
            SCOPED_TRACE(testing::Message() << "stage " << e << " screen " << f);
            Controle.SetNumeroEstagio(e);
            Controle.SetFaseEstagio(f);
            Controle.EraseOldSprite(buffer);
            imprime_level();
            EXPECT_TRUE(figuraEm(corDeTeste(4, 6 + e), 320, 0));   // "level.bmp", "level2.bmp"
            EXPECT_TRUE(figuraEm(corDeTeste(4, f), 460, 5));       // screen f shows the digit f + 1
        }
}

TEST_F(Painel, SegundoEstagioPrimeiraTelaNoQuadroInteiro) {
    Controle.SetNumeroEstagio(1);
    comecarPartida();
    colocar(player1, 100, 424);
    quadro();
    EXPECT_TRUE(figuraEm(corDeTeste(4, 7), 320, 0));   // "level2.bmp"
    EXPECT_TRUE(figuraEm(corDeTeste(4, 0), 460, 5));   // "1.bmp"
    EXPECT_TRUE(figuraEm(corDeTeste(0, 14), 87, 7));
    EXPECT_TRUE(figuraEm(corDeTeste(4, 5), 98, 60));   // "6.bmp"
    EXPECT_TRUE(textoEm(380, 79, "0 Kessarins"));
    // The display lies over the scene: the third rock (x 450, at the top in its
    // first step) shows left of the screen digit and is covered by it.
    EXPECT_EQ(corDeTeste(2, 1), pixel(455, 10));
    EXPECT_EQ(corDeTeste(4, 0), pixel(465, 10));
}

TEST_F(Painel, ContagemDeEsferas) {
    comecarPartida();
    boneco1.SetMorto(false);   // the first zombie still stands: seven spheres alone do not end the game
    boneco1.SetX(600);
    boneco1.SetY(437);
    for (int n : {0, 3, 7}) {
        NumeroEsferasCapturadas = n;
        quadro();
        EXPECT_TRUE(textoEm(380, 79, (std::to_string(n) + " Kessarins").c_str())) << n;
    }
}

TEST_F(Painel, BarraDeVidaDoChefe) {
    const int vermelho = makecol(255, 0, 0), amarelo = makecol(253, 248, 43);
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(5);
    boneco1.SetMorto(false);
    boneco1.SetX(400);
    boneco1.SetY(300);
    for (auto [vida, ultimoAmarelo] : {std::pair{40, 510}, std::pair{10, 390}, std::pair{1, 354}}) {
        SCOPED_TRACE(testing::Message() << "health " << vida);
        boneco1.SetHealth(vida);
        Controle.EraseOldSprite(buffer);
        imprime_life_zuu();
        for (int y : {285, 292, 300})
            for (int x = 350; x <= 510; ++x) ASSERT_EQ(x <= ultimoAmarelo ? amarelo : vermelho, pixel(x, y)) << x;
        // Exactly (350, 285)-(510, 300): nothing around it.
        for (int x = 349; x <= 511; ++x) {
            EXPECT_EQ(COR_FUNDO + 0x25, pixel(x, 284));
            EXPECT_EQ(COR_FUNDO + 0x25, pixel(x, 301));
        }
        EXPECT_EQ(COR_FUNDO + 0x25, pixel(349, 290));
        EXPECT_EQ(COR_FUNDO + 0x25, pixel(511, 290));
    }
    // It moves with the boss.
    boneco1.SetX(200);
    boneco1.SetY(100);
    boneco1.SetHealth(40);
    Controle.EraseOldSprite(buffer);
    imprime_life_zuu();
    EXPECT_EQ(amarelo, pixel(150, 85));
    EXPECT_EQ(amarelo, pixel(310, 100));
    EXPECT_EQ(COR_FUNDO + 0x25, pixel(400, 290));
}

TEST_F(Painel, SemBarraComOChefeMortoOuForaDaUltimaTela) {
    boneco1.SetX(400);
    boneco1.SetY(300);
    boneco1.SetHealth(40);
    for (auto [estagio, fase, morto] : {std::tuple{1, 5, true}, std::tuple{1, 4, false}, std::tuple{0, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "stage " << estagio << " screen " << fase);
        Controle.SetNumeroEstagio(estagio);
        Controle.SetFaseEstagio(fase);
        boneco1.SetMorto(morto);
        Controle.EraseOldSprite(buffer);
        imprime_life_zuu();
        EXPECT_TRUE(vazio(340, 280, 520, 305, COR_FUNDO + 0x20 * estagio + fase));
    }
}

}  // namespace

namespace {

// The assists in force have a mark in the bottom left corner; without any the
// corner is the game's.
TEST_F(Painel, AsAjudasEmVigorTemUmaMarcaNoCanto) {
    auto tinta = [] {
        long n = 0;
        for (int y = 586; y < 598; ++y)
            for (int x = 0; x < 240; ++x) n += getpixel(buffer, x, y) == makecol(255, 210, 120);
        return n;
    };
    comecarPartida();
    quadro();
    EXPECT_EQ(0, tinta());
    velocidadeDasAjudas = 70;
    partida.vidasInfinitas = true;
    EXPECT_EQ((std::vector<std::string>{"SPEED 70%", "INFINITE LIVES"}), ajudasEmJogo());
    quadro();
    EXPECT_GT(tinta(), 100);
}

}  // namespace
