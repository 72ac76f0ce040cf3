// Contacts between heroes and world objects: the box test with its projectile hit,
// the touches acted on one frame later, lives, sphere pickups and game over.
#include "ambiente.h"

#include <algorithm>
#include <cstring>

namespace {

// Stand-ins for the sounds, so that the recorded calls can be told apart.
char marcasDeSom[3];
SAMPLE* const SOM_ESFERA = reinterpret_cast<SAMPLE*>(&marcasDeSom[0]);
SAMPLE* const SOM_FIM = reinterpret_cast<SAMPLE*>(&marcasDeSom[1]);
SAMPLE* const SOM_GOLPE = reinterpret_cast<SAMPLE*>(&marcasDeSom[2]);

// Standing heights on the fixture's floor (row 500) for the two hero sizes.
constexpr int Y_TIPO0 = 424, Y_TIPO1 = 444;
constexpr int Y_ZUMBI = 437;   // a zombie on the floor

class Contatos : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        modoAnterior = modoTexto();
        definirModoTexto(-1);   // as the menu leaves it for the rest of the run
        pegouKessarin = SOM_ESFERA;
        somGameOver = SOM_FIM;
        golpeAnterior = Controle.hit;
        Controle.hit = SOM_GOLPE;
    }
    void TearDown() override {
        pegouKessarin = nullptr;
        somGameOver = nullptr;
        Controle.hit = golpeAnterior;
        definirModoTexto(modoAnterior);
        JogoTeste::TearDown();
    }

    static void por(Inimigos& o, int x, int y) {
        o.SetMorto(false);
        o.SetX(x);
        o.SetY(y);
    }
    // A projectile of hero h flying right that this frame's step brings to (x, y).
    static void projetilChegandoA(Heroi& h, int x, int y) {
        Controle.SetPoder(h.GetTipo(), true);
        h.faceRightPoder = 1;
        h.SetXGolpeatual(x - 10);
        h.SetYGolpeatual(y);
    }
    size_t quantas(const std::string& funcao, const void* alvo) const {
        const auto v = gravacao.de(funcao);
        return size_t(std::count_if(v.begin(), v.end(), [&](const ChamadaPlataforma& c) { return c.alvo == alvo; }));
    }

    int modoAnterior = 0;
    SAMPLE* golpeAnterior = nullptr;
};


// ---- The box test ----------------------------------------------------------------

struct CasoBorda {
    const char* nome;
    int ox, oy;   // a 20 x 20 object against the box (100, 100, 50, 50): columns and rows 100..150
    bool toca;
};

const CasoBorda BORDAS[] = {
    {"the object's left edge on the box's right edge", 150, 120, true},
    {"one pixel further right", 151, 120, false},
    {"the object's right edge on the box's left edge", 80, 120, true},
    {"one pixel further left", 79, 120, false},
    {"the object's top on the box's bottom row", 120, 150, true},
    {"one pixel lower", 120, 151, false},
    {"the object's bottom on the box's top row", 120, 80, true},
    {"one pixel higher", 120, 79, false},
    {"the object's top-left corner on the box's bottom-right", 150, 150, true},
    {"corners one pixel apart", 151, 151, false},
    {"the object's bottom-right corner on the box's top-left", 80, 80, true},
    {"the same one pixel apart", 79, 79, false},
    {"inside", 110, 110, true},
};

TEST_F(Contatos, BordasQueSeTocamSeSobrepoem) {
    Inimigos o(2, 0, 0, 20, 20, 0, true, 0, 5, 0, 0);
    for (const CasoBorda& c : BORDAS) {
        SCOPED_TRACE(c.nome);
        o.SetMorto(false);
        o.SetX(c.ox);
        o.SetY(c.oy);
        o.SetHealth(5);
        // The hero's body, no projectile: only the body test, the object unharmed.
        Controle.SetPoder(0, false);
        EXPECT_EQ(c.toca, Controle.colisao_dinamica(buffer, 0, 50, 50, 100, 100, true, 4, &o, 5, 0, 0, 58, 32));
        EXPECT_EQ(5, o.GetHealth());
        // The same box as the projectile, the hero far away: a hit exactly when they touch.
        Controle.SetPoder(0, true);
        EXPECT_FALSE(Controle.colisao_dinamica(buffer, 0, 50, 50, 600, 400, true, 4, &o, 5, 100, 100, 50, 50));
        EXPECT_EQ(c.toca ? 4 : 5, o.GetHealth());
        EXPECT_EQ(!c.toca, Controle.GetPoder(0));
    }
    EXPECT_EQ(7u, quantas("play_sample", SOM_GOLPE));
}

TEST_F(Contatos, ZumbiDeVidaDoisMorreNoSegundoGolpeEVoltaComVidaDois) {
    Inimigos z(2, 300, 200, 44, 63, 2, true, 0, 2, 0, 0);
    z.SetMorto(false);
    // The hero touches the zombie and the projectile overlaps it: both happen.
    clear_to_color(buffer, 0);
    Controle.SetPoder(1, true);
    EXPECT_TRUE(Controle.colisao_dinamica(buffer, 1, 50, 55, 320, 220, true, 4, &z, 2, 310, 210, 58, 32));
    EXPECT_EQ(1, z.GetHealth());
    EXPECT_FALSE(z.GetMorto());
    EXPECT_FALSE(Controle.GetPoder(1));
    EXPECT_TRUE(figuraEm(buffer, corDeTeste(2, 3), 300, 188));   // the flash at (ox, oy - 12)
    ASSERT_EQ(1u, gravacao.de("play_sample").size());
    EXPECT_EQ(SOM_GOLPE, gravacao.de("play_sample")[0].alvo);
    EXPECT_EQ((std::vector<long>{120, 0, 900, 0}), gravacao.de("play_sample")[0].argumentos);

    // The second hit kills it; its health is back at 2 and the touch does not count.
    Controle.SetPoder(1, true);
    EXPECT_FALSE(Controle.colisao_dinamica(buffer, 1, 50, 55, 320, 220, true, 4, &z, 2, 310, 210, 58, 32));
    EXPECT_TRUE(z.GetMorto());
    EXPECT_EQ(2, z.GetHealth());

    // Dead: no flash, no sound, no change, whatever the boxes.
    clear_to_color(buffer, 0);
    gravacao.chamadas.clear();
    Controle.SetPoder(1, true);
    EXPECT_FALSE(Controle.colisao_dinamica(buffer, 1, 50, 55, 320, 220, true, 4, &z, 2, 310, 210, 58, 32));
    EXPECT_TRUE(Controle.GetPoder(1));
    EXPECT_EQ(2, z.GetHealth());
    EXPECT_TRUE(gravacao.chamadas.empty());
    EXPECT_EQ(0, getpixel(buffer, 301, 188));
}

TEST_F(Contatos, PedraDoBuracoEEsferaPerdemUmDeNovecentosENoventaENoveEFicam) {
    for (Inimigos* o : {&pedraDoBuraco, &kessarin}) {
        por(*o, 300, 300);
        Controle.SetPoder(0, true);
        EXPECT_FALSE(Controle.colisao_dinamica(buffer, 0, 55, 75, 600, 100, true, 4, o, 999, 310, 310, 58, 32));
        EXPECT_EQ(998, o->GetHealth());
        EXPECT_FALSE(o->GetMorto());
        EXPECT_FALSE(Controle.GetPoder(0));
    }
    EXPECT_EQ(2u, quantas("play_sample", SOM_GOLPE));
}

// ---- The contact steps of a frame -----------------------------------------------

TEST_F(Contatos, OProjetilAtingeSohOPrimeiroObjetoNaOrdem) {
    // Objects n..10 all lie under the projectile: only object n takes the hit.
    comecarPartida();
    colocar(player1, 600, Y_TIPO0);
    for (int n = 0; n < OBJETOS_NO_MUNDO; ++n) {
        SCOPED_TRACE(n);
        for (const ObjetoDoMundo& o : OBJETOS_DO_MUNDO) o.objeto->SetMorto(true);
        for (int m = n; m < OBJETOS_NO_MUNDO; ++m) {
            por(*OBJETOS_DO_MUNDO[m].objeto, 300, 300);
            OBJETOS_DO_MUNDO[m].objeto->SetHealth(5);
        }
        gravacao.chamadas.clear();
        Controle.SetPoder(0, true);
        player1.SetXGolpeatual(290);
        player1.SetYGolpeatual(290);
        aplicarContatos();
        EXPECT_FALSE(Controle.GetPoder(0));
        EXPECT_EQ(4, OBJETOS_DO_MUNDO[n].objeto->GetHealth());
        for (int m = n + 1; m < OBJETOS_NO_MUNDO; ++m) EXPECT_EQ(5, OBJETOS_DO_MUNDO[m].objeto->GetHealth()) << m;
        EXPECT_EQ(1u, quantas("play_sample", SOM_GOLPE));
    }
}

TEST_F(Contatos, ProjetilDoJogadorUmVemAntesEOMortoNaoFereOJogadorDois) {
    comecarPartida(MODO_DOIS_JOGADORES);
    colocar(player1, 600, Y_TIPO0);
    colocar(player2, 280, Y_TIPO1);   // touches boneco2
    por(boneco2, 300, Y_ZUMBI);
    boneco2.SetHealth(1);
    Controle.SetPoder(0, true);
    player1.SetXGolpeatual(290);
    player1.SetYGolpeatual(450);
    Controle.SetPoder(1, true);
    player2.SetXGolpeatual(290);
    player2.SetYGolpeatual(450);
    aplicarContatos();
    EXPECT_TRUE(boneco2.GetMorto());
    EXPECT_EQ(2, boneco2.GetHealth());
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_TRUE(Controle.GetPoder(1));   // nothing left for player two's projectile to hit
    EXPECT_FALSE(p2colidiu[1]);
    EXPECT_EQ(1u, quantas("play_sample", SOM_GOLPE));
}

TEST_F(Contatos, ToqueCustaUmaVidaNoQuadroSeguinte) {
    comecarPartida();
    colocar(player1, 200, Y_TIPO0);
    por(boneco2, 240, Y_ZUMBI);   // walking right, it overlaps the hero
    quadro();
    EXPECT_TRUE(p1colidiu[1]);
    EXPECT_FALSE(player1.GetMorto());
    EXPECT_EQ(6, player1.GetVidas());
    EXPECT_TRUE(figuraEm(buffer, corDeTeste(0, 14), 87, 7));

    // The next frame still moves and draws the hero, then takes the life; its
    // display already asks for F6.
    quadro({KEY_RIGHT});
    EXPECT_EQ(204, player1.GetX());
    EXPECT_EQ(COR_MARCA, pixel(204, 450));
    EXPECT_TRUE(player1.GetMorto());
    EXPECT_EQ(5, player1.GetVidas());
    EXPECT_FALSE(p1colidiu[1]);
    EXPECT_TRUE(figuraEm(telaFalsa, corDeTeste(4, 9), 0, 0));
    EXPECT_NE(corDeTeste(0, 14), getpixel(telaFalsa, 90, 10));
    EXPECT_NE(corDeTeste(4, 5), getpixel(telaFalsa, 100, 62));

    // From the frame after, the hero is not drawn.
    quadro({KEY_RIGHT});
    EXPECT_EQ(COR_FUNDO, pixel(204, 450));
    EXPECT_EQ(COR_FUNDO, pixel(230, 450));
    EXPECT_EQ(5, player1.GetVidas());
}

TEST_F(Contatos, MortoPorUmProjetilNoMesmoQuadroOZumbiNaoFere) {
    comecarPartida();
    colocar(player1, 600, Y_TIPO0);
    por(boneco2, 300, Y_ZUMBI);   // boneco2 walks right: at 302 after this frame's step
    projetilChegandoA(player1, 290, 450);
    quadro();
    EXPECT_EQ(1, boneco2.GetHealth());
    // The second hit lands while the zombie touches the hero: it dies, the touch does not count.
    colocar(player1, 340, Y_TIPO0);
    projetilChegandoA(player1, 290, 450);
    quadro();
    EXPECT_TRUE(boneco2.GetMorto());
    EXPECT_EQ(2, boneco2.GetHealth());
    EXPECT_FALSE(p1colidiu[1]);
    quadro();
    EXPECT_FALSE(player1.GetMorto());
    EXPECT_EQ(6, player1.GetVidas());
}

struct CasoVidas {
    int vidas;
    std::vector<Inimigos*> tocados;
    int esperado;
};

TEST_F(Contatos, CadaToqueMortalCustaUmaVidaSemPassarDeZero) {
    const CasoVidas casos[] = {
        {6, {&boneco2}, 5},
        {6, {&pedraDoBuraco}, 5},   // the boulder kills like a zombie
        {3, {&boneco2, &boneco3}, 1},
        {2, {&boneco2, &boneco3}, 0},
        {1, {&boneco2, &boneco3}, 0},   // not -1: the game can end
        {1, {&boneco2, &boneco3, &boneco4, &pedraDoBuraco}, 0},
    };
    // With the assist of infinite lives the hero falls all the same and keeps them.
    for (bool infinitas : {false, true})
    for (const CasoVidas& c : casos) {
        SCOPED_TRACE(testing::Message() << c.vidas << " lives, " << c.tocados.size() << " touched"
                                        << (infinitas ? ", infinite lives" : ""));
        reiniciarPartida();
        partida.vidasInfinitas = infinitas;
        comecarPartida();
        colocar(player1, 200, Y_TIPO0);
        player1.SetVidas(c.vidas);
        for (Inimigos* o : c.tocados) por(*o, 220, o == &pedraDoBuraco ? 431 : Y_ZUMBI);
        quadro();
        quadro();
        EXPECT_TRUE(player1.GetMorto());
        EXPECT_EQ(infinitas ? c.vidas : c.esperado, player1.GetVidas());
    }
}

TEST_F(Contatos, UmaVidaEDoisZumbisAcabamOJogo) {
    // A game-over picture with a window in it, so that the frame under it can be seen.
    struct Janela {
        BITMAP* original = Controle.images[3][0];
        BITMAP* figura = create_bitmap_ex(16, LARGURA_TELA, ALTURA_TELA);
        Janela() {
            clear_to_color(figura, MASK_COLOR_16);
            rectfill(figura, 300, 200, 499, 399, corDeTeste(3, 0));
            Controle.images[3][0] = figura;
        }
        ~Janela() {
            Controle.images[3][0] = original;
            destroy_bitmap(figura);
        }
    } janela;

    comecarPartida();
    colocar(player1, 200, Y_TIPO0);
    player1.SetVidas(1);
    por(boneco2, 220, Y_ZUMBI);
    por(boneco3, 230, Y_ZUMBI);
    EXPECT_FALSE(quadro());
    int corNaEspera = -1;
    bool textoNaEspera = false;
    gravacao.aoDescansar = [&](int ms) {
        if (ms != 4000) return;
        corNaEspera = getpixel(telaFalsa, 400, 300);
        textoNaEspera = textoEm(telaFalsa, 0, 0, "Player1: GAME OVER");
    };
    EXPECT_TRUE(quadro());
    EXPECT_TRUE(GameOver);
    EXPECT_EQ(0, player1.GetVidas());
    EXPECT_TRUE(player1.GetMorto());
    EXPECT_EQ(corDeTeste(3, 0), corNaEspera);   // the picture is up during the 4 seconds
    EXPECT_TRUE(textoNaEspera);
    EXPECT_NE(corDeTeste(4, 9), getpixel(telaFalsa, 1, 0));   // no F6 prompt with no lives

    // The sample, then the 4-second stand.
    const auto& cs = gravacao.chamadas;
    const auto som = std::find_if(cs.begin(), cs.end(), [](const ChamadaPlataforma& c) {
        return c.funcao == "play_sample" && c.alvo == SOM_FIM;
    });
    ASSERT_NE(cs.end(), som);
    EXPECT_EQ((std::vector<long>{240, 0, 900, 0}), som->argumentos);
    ASSERT_FALSE(gravacao.de("rest").empty());
    EXPECT_EQ(4000, gravacao.de("rest").back().argumentos[0]);
    EXPECT_TRUE(std::any_of(som, cs.end(), [](const ChamadaPlataforma& c) {
        return c.funcao == "rest" && c.argumentos[0] == 4000;
    }));
    EXPECT_EQ(1u, quantas("play_sample", SOM_FIM));
}

struct CasoFim {
    const char* nome;
    int modo;
    bool morto1;
    int vidas1;
    bool morto2;
    int vidas2;
    bool acaba;
};

TEST_F(Contatos, FimDeJogoQuandoTodoHeroiQueJogaEstaSemVidas) {
    const CasoFim casos[] = {
        {"one player, dead with no lives", MODO_UM_JOGADOR, true, 0, true, 6, true},
        {"one player, dead with a life left", MODO_UM_JOGADOR, true, 1, true, 6, false},
        {"one player, player two's state does not count", MODO_UM_JOGADOR, true, 0, false, 6, true},
        {"two players, both dead with no lives", MODO_DOIS_JOGADORES, true, 0, true, 0, true},
        {"two players, player two waits for F7", MODO_DOIS_JOGADORES, true, 0, true, 2, false},
        {"two players, player two still playing", MODO_DOIS_JOGADORES, true, 0, false, 3, false},
    };
    for (const CasoFim& c : casos) {
        SCOPED_TRACE(c.nome);
        reiniciarPartida();
        gravacao.chamadas.clear();
        comecarPartida(c.modo);
        colocar(player1, 100, Y_TIPO0);
        colocar(player2, 300, Y_TIPO1);
        player1.SetMorto(c.morto1);
        player1.SetVidas(c.vidas1);
        player2.SetMorto(c.morto2);
        player2.SetVidas(c.vidas2);
        EXPECT_EQ(c.acaba, quadro());
        EXPECT_EQ(c.acaba ? 1u : 0u, quantas("play_sample", SOM_FIM));
        EXPECT_EQ(c.acaba, getpixel(telaFalsa, 400, 300) == corDeTeste(3, 0));
    }
}

// ---- Sphere pickups -------------------------------------------------------------

TEST_F(Contatos, OsDoisHeroisNaEsferaContamUmaVezESoamUmaVez) {
    comecarPartida(MODO_DOIS_JOGADORES);
    colocar(player1, 480, Y_TIPO0);
    colocar(player2, 480, Y_TIPO1);
    por(kessarin, 490, 470);
    quadro();
    EXPECT_TRUE(p1colidiu[ESFERA]);
    EXPECT_TRUE(p2colidiu[ESFERA]);
    EXPECT_EQ(0, NumeroEsferasCapturadas);
    quadro();
    EXPECT_EQ(1, NumeroEsferasCapturadas);
    EXPECT_TRUE(kessarin.GetMorto());
    EXPECT_EQ(0, kessarin.GetHealth());
    ASSERT_EQ(1u, quantas("play_sample", SOM_ESFERA));
    EXPECT_EQ((std::vector<long>{185, 0, 1000, 0}), gravacao.de("play_sample")[0].argumentos);
    EXPECT_FALSE(p1colidiu[ESFERA]);
    EXPECT_FALSE(p2colidiu[ESFERA]);
    quadro();
    EXPECT_NE(corDaEsfera(0), pixel(495, 475));   // gone from the screen
    EXPECT_EQ(1, NumeroEsferasCapturadas);
    EXPECT_EQ(1u, quantas("play_sample", SOM_ESFERA));
}

TEST_F(Contatos, SoOJogadorDoisNaEsferaTambemContaESoa) {
    comecarPartida(MODO_DOIS_JOGADORES);
    colocar(player1, 100, Y_TIPO0);
    colocar(player2, 480, Y_TIPO1);
    por(kessarin, 490, 470);
    quadro();
    quadro();
    EXPECT_EQ(1, NumeroEsferasCapturadas);
    EXPECT_EQ(1u, quantas("play_sample", SOM_ESFERA));
    EXPECT_TRUE(kessarin.GetMorto());
}

TEST_F(Contatos, EsferaEZumbiNoMesmoQuadroPegaAEsferaEMorre) {
    comecarPartida();
    colocar(player1, 480, Y_TIPO0);
    por(kessarin, 490, 470);
    por(boneco2, 500, Y_ZUMBI);
    quadro();
    quadro();
    EXPECT_EQ(1, NumeroEsferasCapturadas);
    EXPECT_EQ(1u, quantas("play_sample", SOM_ESFERA));
    EXPECT_TRUE(player1.GetMorto());
    EXPECT_EQ(5, player1.GetVidas());
    quadro();
    EXPECT_EQ(1, NumeroEsferasCapturadas);
}

TEST_F(Contatos, EsferaAtingidaAntesDeSerPegaFica) {
    comecarPartida();
    colocar(player1, 100, Y_TIPO0);
    por(kessarin, 400, 470);
    projetilChegandoA(player1, 380, 460);
    quadro();
    EXPECT_EQ(998, kessarin.GetHealth());
    EXPECT_FALSE(kessarin.GetMorto());
    EXPECT_EQ(0, NumeroEsferasCapturadas);
    quadro();
    EXPECT_EQ(corDaEsfera(0), pixel(405, 475));
}

TEST_F(Contatos, JogoDeUmJogadorNuncaMarcaToquesDoJogadorDois) {
    comecarPartida(MODO_UM_JOGADOR);
    player2.SetX(480);
    player2.SetY(Y_TIPO1);
    por(kessarin, 490, 470);
    por(boneco2, 470, Y_ZUMBI);
    colocar(player1, 100, Y_TIPO0);
    for (int i = 0; i < 3; ++i) quadro({KEY_F7});
    EXPECT_TRUE(player2.GetMorto());
    for (bool f : p2colidiu) EXPECT_FALSE(f);
    EXPECT_EQ(0, NumeroEsferasCapturadas);
}

}  // namespace
