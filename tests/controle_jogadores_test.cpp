// Player control: movePlayers run frame by frame with chosen keys, on
// the harness's flat ground (floor from row 500: hero type 0, 55 x 75, stands at
// y 424; hero type 1, 50 x 55, at y 444). Positions are checked, and what each
// frame drew, read back from the test bank's pictures.
#include "leitura_desenho.h"

namespace {

constexpr int Y1 = 424, Y2 = 444;   // standing heights of player one and player two

class ControleJogadores : public JogoTeste {
protected:
    // One run of movePlayers with exactly these keys held.
    void passo(std::initializer_list<int> teclas = {}) {
        movePlayers(comandoDe(teclas));
    }
    // A one-player game (mode 3) or a two-player one (mode 4) with the heroes
    // standing on the ground, facing right, walk counters at 0.
    void partida(int modo, int x1 = 100, int x2 = 400) {
        comecarPartida(modo);
        colocar(player1, x1, Y1);
        player1.SetFaceRight(1);
        player1.SetiMoveOnX(0);
        if (modo == 4) {
            colocar(player2, x2, Y2);
            player2.SetFaceRight(1);
            player2.SetiMoveOnX(0);
        }
    }
    // Hold the attack key for the five frames of an attack: the projectile flies.
    void lancar(std::initializer_list<int> teclas) {
        for (int i = 0; i < 5; ++i) passo(teclas);
    }
};

// ---------------------------------------------------------------- walking and steering

TEST_F(ControleJogadores, AsDuasTeclasAndamParaAEsquerdaNoChaoEGuiamParaADireitaNoAr) {
    const struct {
        const char* nome;
        bool noAr;
        int dx;
        bool direita;
        int slot;   // the picture of the frame: first walk picture, or the airborne one
    } casos[] = {
        {"on the ground: walks left, 4 pixels", false, -4, false, 1},
        {"in the air: steers right, 3 pixels", true, 3, true, 4},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        partida(3, 300);
        if (c.noAr) {
            passo({KEY_UP});   // take-off: y unchanged, now airborne
            ASSERT_EQ(1, player1.GetFlagMoveOnY());
        }
        player1.SetiMoveOnX(7);
        passo({KEY_LEFT, KEY_RIGHT});
        EXPECT_EQ(300 + c.dx, player1.GetX());
        EXPECT_EQ(c.direita ? 1 : 0, player1.GetFaceRight());
        EXPECT_EQ((Desenho{c.slot, !c.direita}), lerDesenho(0, player1.GetX(), player1.GetY()));
        // Turning around on the ground, or being in the air, restarts the walk cycle.
        EXPECT_EQ(c.noAr ? 0 : 1, player1.GetiMoveOnX());
    }
}

TEST_F(ControleJogadores, NoArGuiaTresPixelsPorQuadroEParaNasParedes) {
    const struct {
        const char* nome;
        int tecla;
        int parede;   // a wall column, relative to the hero's x; 0: none
        int dx;       // per frame
    } casos[] = {
        {"right, free", KEY_RIGHT, 0, 3},
        {"left, free", KEY_LEFT, 0, -3},
        {"right, a wall 2 columns past the right edge", KEY_RIGHT, 55 + 2, 1},
        {"left, a wall next to the left edge", KEY_LEFT, -1, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        MapaTeste m;
        m.chao(500);
        if (c.parede != 0) m.retangulo(300 + c.parede, 0, 300 + c.parede, 499, PAREDE);
        m.instalar();
        partida(3, 300);
        passo({KEY_UP});   // take-off
        passo({c.tecla});
        EXPECT_EQ(300 + c.dx, player1.GetX());
        EXPECT_EQ(Y1 - 20, player1.GetY());   // the jump goes on meanwhile
        EXPECT_EQ(c.tecla == KEY_RIGHT ? 1 : 0, player1.GetFaceRight());
        EXPECT_EQ((Desenho{4, c.tecla == KEY_LEFT}), lerDesenho(0, player1.GetX(), player1.GetY()));
        passo({c.tecla});
        EXPECT_EQ(300 + (c.dx == 1 ? 1 : 2 * c.dx), player1.GetX());
    }
}

TEST_F(ControleJogadores, NoChaoAndaQuatroPixelsENaoUsaOTeclaDePular) {
    partida(3, 300);
    passo({KEY_RIGHT});
    EXPECT_EQ(304, player1.GetX());
    EXPECT_EQ((Desenho{1, false}), lerDesenho(0, 304, Y1));
    passo({KEY_LEFT});
    EXPECT_EQ(300, player1.GetX());
    EXPECT_EQ((Desenho{1, true}), lerDesenho(0, 300, Y1));
    passo();   // standing: the standing picture, the counter back to 0 for player one
    EXPECT_EQ((Desenho{0, true}), lerDesenho(0, 300, Y1));
    EXPECT_EQ(0, player1.GetiMoveOnX());
}

TEST_F(ControleJogadores, UmRecomecaOCicloDepoisDeParadoEDoisRetomaNoQuintoQuadro) {
    partida(4, 100, 400);
    for (int i = 0; i < 5; ++i) passo({KEY_RIGHT, KEY_D});
    EXPECT_EQ(5, player1.GetiMoveOnX());
    EXPECT_EQ(5, player2.GetiMoveOnX());
    passo();   // both stand still for a frame
    EXPECT_EQ((Desenho{0, false}), lerDesenho(0, 120, Y1));
    EXPECT_EQ((Desenho{0, false}), lerDesenho(1, 420, Y2));
    EXPECT_EQ(0, player1.GetiMoveOnX());
    EXPECT_EQ(5, player2.GetiMoveOnX());
    passo({KEY_RIGHT, KEY_D});
    // Player one starts again with the first walk picture; player two goes on with
    // the sixth frame of its cycle, the second walk picture.
    EXPECT_EQ((Desenho{1, false}), lerDesenho(0, 124, Y1));
    EXPECT_EQ((Desenho{2, false}), lerDesenho(1, 424, Y2));
    EXPECT_EQ(1, player1.GetiMoveOnX());
    EXPECT_EQ(6, player2.GetiMoveOnX());
    // A turn resets player two's counter too.
    passo({KEY_A});
    EXPECT_EQ((Desenho{1, true}), lerDesenho(1, 420, Y2));
    EXPECT_EQ(1, player2.GetiMoveOnX());
}

// ---------------------------------------------------------------- jumping

TEST_F(ControleJogadores, TeclaDePularSeguradaEncadeiaSaltos) {
    partida(3);
    std::vector<int> ys;
    for (int i = 0; i < 45; ++i) {
        passo({KEY_UP});
        ys.push_back(player1.GetY());
        if (i == 41) {
            EXPECT_EQ(0, player1.GetFlagMoveOnY());   // landed on the 42nd frame
            EXPECT_TRUE(player1.GetColisaoChao());
        }
    }
    EXPECT_EQ(Y1, ys[41]);
    EXPECT_EQ(Y1, ys[42]);   // the next frame takes off again from the landing line
    EXPECT_EQ(Y1 - 20, ys[43]);
    EXPECT_EQ(Y1 - 38, ys[44]);
    EXPECT_EQ(1, player1.GetFlagMoveOnY());
}

TEST_F(ControleJogadores, PrimeiraQuedaDeUmHeroiNovoNoQuadroDeJogo) {
    // As main starts play: the heroes come to life in the constructor's state and
    // drop in from just above the top edge at x 3, through the real frame.
    comecarPartida(MODO_DOIS_JOGADORES);
    std::vector<int> ys1, ys2;
    for (int i = 0; i < 18; ++i) {
        quadro();
        ys1.push_back(player1.GetY());
        ys2.push_back(player2.GetY());
    }
    EXPECT_EQ((std::vector<int>{-20, 0, 20, 42, 64, 88, 112, 138, 164, 192, 220, 250, 280, 312, 344, 378, 412, Y1}),
              ys1);
    EXPECT_EQ((std::vector<int>{-20, 0, 20, 42, 64, 88, 112, 138, 164, 192, 220, 250, 280, 312, 344, 378, 412, Y2}),
              ys2);
    EXPECT_EQ(3, player1.GetX());
    EXPECT_EQ(3, player2.GetX());
    EXPECT_EQ(0, player1.GetFlagMoveOnY());
    EXPECT_EQ(0, player2.GetFlagMoveOnY());
}

// ---------------------------------------------------------------- attacking

TEST_F(ControleJogadores, GolpeSoltadoDepoisDoPrimeiroQuadroAindaLanca) {
    partida(3, 100);
    const int quadros[4] = {8, 9, 10, 10};
    for (int i = 0; i < 4; ++i) {
        passo(i == 0 ? std::initializer_list<int>{KEY_K} : std::initializer_list<int>{});
        // While the attack runs its picture is the hero's picture of the frame.
        EXPECT_EQ((Desenho{quadros[i], false}), lerDesenho(0, 100, Y1)) << "frame " << i;
        EXPECT_EQ(0, pixelsDaFigura(0, 0)) << "frame " << i;
        EXPECT_FALSE(Controle.GetPoder(0));
    }
    passo();
    // The fifth frame launches; the movement branch runs as well (the standing
    // picture over the last attack picture) and the projectile takes a second step.
    EXPECT_TRUE(Controle.GetPoder(0));
    EXPECT_FALSE(player1.GetInicioGolpe());
    EXPECT_EQ((Desenho{0, false}), lerDesenho(0, 100, Y1));
    EXPECT_EQ(180, player1.GetXGolpeatual());
    EXPECT_EQ(Y1 + 3, player1.GetYGolpeatual());
    EXPECT_EQ((Desenho{12, false}), lerDesenho(0, 180, Y1 + 3));
    passo();
    EXPECT_EQ(190, player1.GetXGolpeatual());
}

TEST_F(ControleJogadores, VirarDuranteOVooNaoMudaODireitoDoPoder) {
    partida(3, 100);
    lancar({KEY_K});
    ASSERT_EQ(180, player1.GetXGolpeatual());
    for (int i = 1; i <= 3; ++i) {
        passo({KEY_LEFT});
        EXPECT_EQ(100 - 4 * i, player1.GetX());
        EXPECT_EQ((Desenho{1, true}), lerDesenho(0, player1.GetX(), Y1));
        EXPECT_EQ(180 + 10 * i, player1.GetXGolpeatual());
        EXPECT_EQ((Desenho{12, false}), lerDesenho(0, 180 + 10 * i, Y1 + 3));
    }
}

TEST_F(ControleJogadores, GolpeNoArSuspendeOHeroiEDepoisRetomaOArco) {
    // The same jump twice: without an attack, and with K pressed in its seventh frame.
    std::vector<int> semGolpe, comGolpe;
    for (bool golpear : {false, true}) {
        partida(3, 100);
        std::vector<int>& ys = golpear ? comGolpe : semGolpe;
        for (int i = 0; i < 6; ++i) {
            passo({KEY_UP});
            ys.push_back(player1.GetY());
        }
        if (!golpear) {
            for (int i = 0; i < 6; ++i) {
                passo();
                ys.push_back(player1.GetY());
            }
            continue;
        }
        const int suspenso = player1.GetY(), passoDoArco = player1.GetiMoveOnY();
        const int quadros[4] = {8, 9, 10, 10};
        for (int i = 0; i < 4; ++i) {
            passo({KEY_K});
            ys.push_back(player1.GetY());
            EXPECT_EQ(passoDoArco, player1.GetiMoveOnY()) << "frame " << i;
            EXPECT_EQ((Desenho{quadros[i], false}), lerDesenho(0, 100, suspenso)) << "frame " << i;
            EXPECT_EQ(0, pixelsDaFigura(0, 4)) << "frame " << i;   // no airborne picture
        }
        passo({KEY_K});   // the attack ends: the arc resumes in the same frame
        ys.push_back(player1.GetY());
        EXPECT_EQ(suspenso + 3, player1.GetYGolpeatual());   // launched from the height it hung at
        EXPECT_TRUE(Controle.GetPoder(0));
        EXPECT_EQ((Desenho{4, false}), lerDesenho(0, 100, player1.GetY()));
        passo({KEY_K});   // in flight: K does nothing
        ys.push_back(player1.GetY());
        EXPECT_FALSE(player1.GetInicioGolpe());
    }
    // Four frames at the height of the sixth, then the arc goes on from its next step.
    std::vector<int> esperado(semGolpe.begin(), semGolpe.begin() + 6);
    esperado.insert(esperado.end(), 4, semGolpe[5]);
    esperado.push_back(semGolpe[6]);
    esperado.push_back(semGolpe[7]);
    EXPECT_EQ(esperado, comGolpe);
}

TEST_F(ControleJogadores, GolpeComOPoderVoandoNaoComecaERTerminaOsDoisEPermiteNovoGolpe) {
    partida(4, 100, 400);
    lancar({KEY_K, KEY_F});
    ASSERT_TRUE(Controle.GetPoder(0));
    ASSERT_TRUE(Controle.GetPoder(1));
    const int x1 = player1.GetXGolpeatual(), x2 = player2.GetXGolpeatual();
    passo({KEY_K, KEY_F});   // held while the projectiles fly: nothing starts
    EXPECT_FALSE(player1.GetInicioGolpe());
    EXPECT_FALSE(player2.GetInicioGolpe());
    EXPECT_EQ((Desenho{0, false}), lerDesenho(0, 100, Y1));
    EXPECT_EQ(x1 + 10, player1.GetXGolpeatual());
    EXPECT_EQ(x2 + 10, player2.GetXGolpeatual());
    passo({KEY_K, KEY_R});   // R ends both; player one's attack starts in the same frame
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_FALSE(Controle.GetPoder(1));
    EXPECT_TRUE(player1.GetInicioGolpe());
    EXPECT_EQ((Desenho{8, false}), lerDesenho(0, 100, Y1));
    EXPECT_EQ(0, pixelsDaFigura(0, 12));   // neither projectile is drawn any more
    EXPECT_EQ(0, pixelsDaFigura(1, 12));
    EXPECT_EQ(x2 + 10, player2.GetXGolpeatual());
}

TEST_F(ControleJogadores, DepoisDeUmaParedeQueTerminaOPoderOHeroiGolpeiaNoQuadroSeguinte) {
    MapaTeste m;
    m.chao(500);
    m.celula(160 + 61, Y1 + 3, PAREDE);   // 2 pixels of progress from where it is placed
    m.instalar();
    partida(3, 100);
    lancar({KEY_K});
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_EQ(160, player1.GetXGolpeatual());
    EXPECT_EQ(0, pixelsDaFigura(0, 12));
    passo({KEY_K});
    EXPECT_TRUE(player1.GetInicioGolpe());
    EXPECT_EQ((Desenho{8, false}), lerDesenho(0, 100, Y1));
}

TEST_F(ControleJogadores, PoderDeHeroiMortoFicaParadoSemDesenhoAteR) {
    partida(3, 100);
    lancar({KEY_K});
    const int x = player1.GetXGolpeatual();
    player1.SetMorto(true);
    for (int i = 0; i < 3; ++i) passo();
    EXPECT_TRUE(Controle.GetPoder(0));
    EXPECT_EQ(x, player1.GetXGolpeatual());
    EXPECT_EQ(0, pixelsDaFigura(0, 12));
    EXPECT_EQ(0, pixelsDaFigura(0, 0));   // the dead hero is not drawn either
    passo({KEY_R});
    EXPECT_FALSE(Controle.GetPoder(0));
}

// ---------------------------------------------------------------- coming back

TEST_F(ControleJogadores, F6EF7TrazemDeVoltaSoQuemPode) {
    const struct {
        const char* nome;
        int modo;
        bool jogadorDois;
        int vidas;
        bool morto;
        bool volta;   // placed at (10, 10) and falling
    } casos[] = {
        {"F6, dead with lives", 3, false, 2, true, true},
        {"F6, dead with 0 lives: nothing", 3, false, 0, true, false},
        {"F6, alive: nothing", 3, false, 2, false, false},
        {"F7 in a two-player game, dead with lives", 4, true, 1, true, true},
        {"F7 in a one-player game: nothing", 3, true, 6, true, false},
        {"F7, dead with 0 lives: nothing", 4, true, 0, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        partida(c.modo, 100, 500);
        Heroi& h = c.jogadorDois ? player2 : player1;
        const int yChao = c.jogadorDois ? Y2 : Y1;
        colocar(h, 300, yChao);
        h.SetFaceRight(0);
        h.SetVidas(c.vidas);
        h.SetMorto(c.morto);
        Controle.SetPoder(h.GetTipo(), true);
        passo({c.jogadorDois ? KEY_F7 : KEY_F6});
        EXPECT_EQ(c.vidas, h.GetVidas());
        if (c.volta) {
            // Back in play and controlled in the same frame: the first step of its
            // fall from the apex leaves it at (10, 10), drawn, facing right.
            EXPECT_FALSE(h.GetMorto());
            EXPECT_EQ(10, h.GetX());
            EXPECT_EQ(10, h.GetY());
            EXPECT_EQ(22, h.GetiMoveOnY());
            EXPECT_EQ(1, h.GetFlagMoveOnY());
            EXPECT_FALSE(Controle.GetPoder(h.GetTipo()));
            EXPECT_EQ((Desenho{4, false}), lerDesenho(h.GetTipo(), 10, 10));
        } else {
            EXPECT_EQ(c.morto, h.GetMorto());
            EXPECT_EQ(300, h.GetX());
            EXPECT_EQ(yChao, h.GetY());
            if (c.morto) {
                EXPECT_TRUE(Controle.GetPoder(h.GetTipo()));   // a dead hero's projectile stays in flight
            }
            EXPECT_EQ(c.morto ? NADA : (Desenho{0, true}), lerDesenho(h.GetTipo(), 300, yChao));
        }
    }
}

TEST_F(ControleJogadores, F6SeguradoTrazDeVoltaNoQuadroDepoisDeCadaMorte) {
    partida(3, 300);
    player1.SetVidas(1);
    player1.SetMorto(true);
    passo({KEY_F6});
    EXPECT_FALSE(player1.GetMorto());
    // The contact steps kill it with its last life: F6 then does nothing.
    player1.SetMorto(true);
    player1.SetVidas(0);
    player1.SetX(300);
    passo({KEY_F6});
    EXPECT_TRUE(player1.GetMorto());
    EXPECT_EQ(300, player1.GetX());
}

// ---------------------------------------------------------------- the rest of the routine

TEST_F(ControleJogadores, PedrasSoCaemNoSegundoEstagio) {
    partida(3, 100);
    passo();
    EXPECT_TRUE(pedra1.GetMorto());   // never stepped: its first step would restart it
    EXPECT_EQ(3, pedra1.GetY());
    EXPECT_EQ(0, pixelsDaFigura(2, 1));
    Controle.SetNumeroEstagio(1);
    passo();
    EXPECT_FALSE(pedra1.GetMorto());
    EXPECT_EQ(0, pedra1.GetY());
}

TEST_F(ControleJogadores, OrdemDoDesenhoJogadorUmPoderUmJogadorDois) {
    // Player two stands where player one's projectile flies: player two's picture
    // covers player one's projectile, and the background lies under everything.
    partida(4, 100, 200);
    lancar({KEY_K});
    ASSERT_EQ(180, player1.GetXGolpeatual());
    colocar(player2, 200, Y1 + 3);
    passo();
    EXPECT_EQ((Desenho{0, false}), lerDesenho(1, 200, Y1 + 3));
    EXPECT_EQ(COR_FUNDO, pixel(5, 5));
    EXPECT_EQ(corDeTeste(0, 12), pixel(195, Y1 + 3));   // the projectile's part left of player two
}

}  // namespace
