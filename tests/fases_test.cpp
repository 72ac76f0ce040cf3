// Screen and stage changes: leaving a screen on the right, the end of the first
// stage, the boss on the last screen, the F1 shortcut, and the win.
#include "ambiente.h"

#include <algorithm>

namespace {

// Stand-ins for the tunes and the pickup sound, so that the recorded calls can be told apart.
char marcasDeSom[3];
MIDI* const MUSICA_FIM_DE_ESTAGIO = reinterpret_cast<MIDI*>(&marcasDeSom[0]);
MIDI* const MUSICA_DO_JOGO = reinterpret_cast<MIDI*>(&marcasDeSom[1]);
SAMPLE* const SOM_ESFERA = reinterpret_cast<SAMPLE*>(&marcasDeSom[2]);

constexpr int Y_TIPO0 = 424, Y_TIPO1 = 444;   // standing on the fixture's floor

class Fases : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        stageCleared = MUSICA_FIM_DE_ESTAGIO;
        midiJogando = MUSICA_DO_JOGO;
        pegouKessarin = SOM_ESFERA;
    }
    void TearDown() override {
        stageCleared = nullptr;
        midiJogando = nullptr;
        pegouKessarin = nullptr;
        JogoTeste::TearDown();
    }
    static void irPara(int estagio, int fase) {
        Controle.SetNumeroEstagio(estagio);
        Controle.SetFaseEstagio(fase);
    }
    // The calls that make music or stand the game still, in order, as "name arg".
    std::vector<std::string> musicaEDescanso() const {
        std::vector<std::string> r;
        for (const ChamadaPlataforma& c : gravacao.chamadas) {
            if (c.funcao == "rest" && c.argumentos[0] < 100) continue;   // frame pacing
            if (c.funcao != "rest" && c.funcao != "play_midi" && c.funcao != "play_looped_midi") continue;
            std::string s = c.funcao;
            if (c.alvo == MUSICA_FIM_DE_ESTAGIO) s += " fanfare";
            if (c.alvo == MUSICA_DO_JOGO) s += " tune";
            for (long a : c.argumentos) s += " " + std::to_string(a);
            r.push_back(s);
        }
        return r;
    }
};

// ---- Leaving a screen -----------------------------------------------------------

struct CasoSaida {
    const char* nome;
    int modo;
    bool vivo1;
    int x1;
    bool vivo2;
    int x2;
    bool muda;
};

TEST_F(Fases, SaidaPelaDireita) {
    const CasoSaida casos[] = {
        {"both alive, 700 and 750", 4, true, 700, true, 750, false},
        {"both alive, 701 and 700", 4, true, 701, true, 700, true},
        {"both alive, 701 and 699", 4, true, 701, true, 699, false},
        {"one player past 700", 3, true, 701, false, 0, true},
        {"one player at 700", 3, true, 700, false, 0, false},
        {"player one dead, player two leads alone", 4, false, 200, true, 701, true},
        {"player one dead, player two at 700", 4, false, 200, true, 700, false},
        {"both dead", 4, false, 750, false, 750, false},
    };
    for (const CasoSaida& c : casos) {
        SCOPED_TRACE(c.nome);
        reiniciarPartida();
        irPara(0, 2);
        comecarPartida(c.modo);
        colocar(player1, c.x1, Y_TIPO0);
        colocar(player2, c.x2, Y_TIPO1);
        player1.SetMorto(!c.vivo1);
        player2.SetMorto(!c.vivo2);
        player1.SetVidas(2);
        player2.SetVidas(2);
        // Both projectiles in flight, far from everything.
        Controle.SetPoder(0, true);
        Controle.SetPoder(1, true);
        for (Heroi* h : {&player1, &player2}) {
            h->faceRightPoder = 1;
            h->SetXGolpeatual(100);
        }
        player1.SetYGolpeatual(100);
        player2.SetYGolpeatual(200);
        quadro();
        EXPECT_EQ(c.muda ? 3 : 2, Controle.GetFaseEstagio());
        EXPECT_EQ(0, Controle.GetNumeroEstagio());
        // Within a stage both heroes, alive or dead, go back to x 3 at their heights.
        EXPECT_EQ(c.muda ? 3 : c.x1, player1.GetX());
        EXPECT_EQ(c.muda ? 3 : c.x2, player2.GetX());
        EXPECT_EQ(Y_TIPO0, player1.GetY());
        EXPECT_EQ(Y_TIPO1, player2.GetY());
        EXPECT_EQ(!c.muda, Controle.GetPoder(0));
        EXPECT_EQ(!c.muda, Controle.GetPoder(1));
    }
}

TEST_F(Fases, ANovaTelaEhPovoadaEUmPuloContinua) {
    Controle.XInimigos[2][3] = 400;
    Controle.YInimigos[2][3] = 437;
    Controle.estadoInimigo[2][3] = 1;
    irPara(0, 2);
    comecarPartida();
    colocar(player1, 701, 300);
    player1.SetFlagMoveOnY(1);   // in mid-jump
    player1.SetiMoveOnY(10);
    player1.SetyInicial(500);
    controleMudancaFase(false, telaFalsa);
    EXPECT_EQ(3, Controle.GetFaseEstagio());
    EXPECT_EQ(3, player1.GetX());
    EXPECT_EQ(300, player1.GetY());
    EXPECT_EQ(1, player1.GetFlagMoveOnY());
    EXPECT_EQ(10, player1.GetiMoveOnY());
    EXPECT_FALSE(boneco3.GetMorto());
    EXPECT_EQ(400, boneco3.GetX());
    EXPECT_EQ(100, pedra1.GetX());   // rock row of screen 3
    EXPECT_EQ(650, pedra4.GetX());
}

TEST_F(Fases, FimDoPrimeiroEstagio) {
    irPara(0, 5);
    comecarPartida(MODO_DOIS_JOGADORES);
    colocar(player1, 701, Y_TIPO0);
    player1.SetFaceRight(0);
    player2.SetMorto(true);   // a dead hero keeps its place
    player2.SetX(300);
    player2.SetY(200);
    player2.SetVidas(2);
    Controle.SetPoder(0, true);
    int fundoNaEspera = -1, faixaNaEspera = -1;
    gravacao.aoDescansar = [&](int ms) {
        if (ms == 3900) fundoNaEspera = getpixel(telaFalsa, 790, 590), faixaNaEspera = getpixel(telaFalsa, 10, 300);
    };
    controleMudancaFase(false, telaFalsa);
    // While the fanfare plays the window says why the game stands still.
    EXPECT_EQ(makecol(16, 12, 36), faixaNaEspera);
    EXPECT_EQ((std::vector<std::string>{"play_midi fanfare 0", "rest 3900", "play_looped_midi tune 0 -1"}),
              musicaEDescanso());
    EXPECT_EQ(1, Controle.GetNumeroEstagio());
    EXPECT_EQ(0, Controle.GetFaseEstagio());
    // The living hero falls in from (10, 10), at the apex of its arc, facing right.
    EXPECT_EQ(10, player1.GetX());
    EXPECT_EQ(10, player1.GetY());
    EXPECT_EQ(1, player1.GetFaceRight());
    EXPECT_EQ(21, player1.GetiMoveOnY());
    EXPECT_EQ(1, player1.GetFlagMoveOnY());
    EXPECT_FALSE(player1.GetMorto());
    EXPECT_FALSE(Controle.GetPoder(0));
    EXPECT_EQ(300, player2.GetX());
    EXPECT_EQ(200, player2.GetY());
    EXPECT_TRUE(player2.GetMorto());
    EXPECT_EQ(120, pedra1.GetX());   // stage 1, screen 0: rock row 0

    // The whole frame: the last picture of stage 0 is what stays up during the stand.
    reiniciarPartida();
    gravacao.chamadas.clear();
    irPara(0, 5);
    comecarPartida();
    quadro();   // a frame of stage 0, screen 5 on the screen
    colocar(player1, 701, Y_TIPO0);
    quadro();
    EXPECT_EQ(COR_FUNDO + 5, fundoNaEspera);
    EXPECT_EQ(COR_FUNDO + 0x20, getpixel(telaFalsa, 790, 590));
    EXPECT_EQ(10, player1.GetX());
    EXPECT_EQ(1u, gravacao.de("play_looped_midi").size());
}

TEST_F(Fases, OChefeEhMontadoUmaVezEATelaNuncaMaisEhPovoada) {
    Controle.XInimigos[0][11] = 400;
    Controle.YInimigos[0][11] = 300;
    Controle.estadoInimigo[0][11] = 1;
    irPara(1, 4);
    comecarPartida();
    colocar(player1, 701, Y_TIPO0);
    quadro();
    EXPECT_EQ(5, Controle.GetFaseEstagio());
    EXPECT_TRUE(ChefaoInicializado);
    EXPECT_EQ(48, boneco1.GetWidth());
    EXPECT_EQ(136, boneco1.GetHeight());
    EXPECT_EQ(40, boneco1.GetHealth());
    EXPECT_EQ(9, boneco1.GetTipo());
    EXPECT_EQ(3, boneco1.GetPasso());
    EXPECT_FALSE(boneco1.GetMorto());
    EXPECT_EQ(403, boneco1.GetX());   // its first step of 3 in the same frame
    EXPECT_EQ(COR_MARCA, pixel(403, 310));   // the boss picture (its life bar covers rows 285..300)
    EXPECT_EQ(corDeTeste(3, 1), pixel(404, 310));
    EXPECT_EQ(598, kessarin.GetX());
    EXPECT_FALSE(pedraDoBuraco.GetMorto());

    // Past 700 again on the boss screen: projectiles end, nothing else happens.
    Controle.estadoInimigo[1][11] = 1;
    boneco1.SetHealth(17);
    kessarin.SetMorto(true);
    for (int i = 0; i < 3; ++i) {
        colocar(player1, 750, Y_TIPO0);
        Controle.SetPoder(0, true);
        controleMudancaFase(false, telaFalsa);
        EXPECT_FALSE(Controle.GetPoder(0));
        quadro();
    }
    EXPECT_EQ(5, Controle.GetFaseEstagio());
    EXPECT_EQ(1, Controle.GetNumeroEstagio());
    EXPECT_EQ(17, boneco1.GetHealth());
    EXPECT_EQ(48, boneco1.GetWidth());
    EXPECT_TRUE(boneco2.GetMorto());
    EXPECT_TRUE(kessarin.GetMorto());
    EXPECT_EQ(750, player1.GetX());
}

TEST_F(Fases, NaTelaDoChefeOJogadorDoisSozinhoGuardaSeuProjetil) {
    irPara(1, 5);
    comecarPartida(MODO_DOIS_JOGADORES);
    ChefaoInicializado = true;
    player1.SetMorto(true);
    colocar(player2, 750, Y_TIPO1);
    Controle.SetPoder(1, true);
    controleMudancaFase(false, telaFalsa);
    EXPECT_TRUE(Controle.GetPoder(1));
    EXPECT_EQ(750, player2.GetX());
}

TEST_F(Fases, F1SohNoPrimeiroEstagio) {
    const struct {
        int estagio, fase, esferas;
        bool vivo2;
    } casos[] = {{0, 0, 0, true}, {0, 4, 1, false}, {0, 5, 2, true}, {1, 2, 5, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << "stage " << c.estagio << " screen " << c.fase);
        reiniciarPartida();
        gravacao.chamadas.clear();
        irPara(c.estagio, c.fase);
        comecarPartida(MODO_DOIS_JOGADORES);
        NumeroEsferasCapturadas = c.esferas;
        colocar(player1, 200, Y_TIPO0);
        colocar(player2, 300, Y_TIPO1);
        player2.SetMorto(!c.vivo2);
        Controle.SetPoder(0, true);
        controleMudancaFase(true, telaFalsa);
        controleMudancaFase(true, telaFalsa);   // held: acts once
        const bool atalho = c.estagio == 0;
        EXPECT_EQ(1, Controle.GetNumeroEstagio());
        EXPECT_EQ(atalho ? 0 : c.fase, Controle.GetFaseEstagio());
        EXPECT_EQ(atalho ? 3 : c.esferas, NumeroEsferasCapturadas);
        EXPECT_EQ(atalho ? 10 : 200, player1.GetX());
        EXPECT_EQ(atalho ? 10 : Y_TIPO0, player1.GetY());
        EXPECT_EQ(atalho && c.vivo2 ? 10 : 300, player2.GetX());
        EXPECT_EQ(!atalho, Controle.GetPoder(0));
        EXPECT_TRUE(gravacao.chamadas.empty());   // no tune, no stand-still
        if (atalho) {
            EXPECT_EQ(120, pedra1.GetX());   // stage 1, screen 0 populated
        }
    }
}

// ---- The last sphere and the win ------------------------------------------------

TEST_F(Fases, SeteEsferasNaTelaDoChefeDepoisDaUltima) {
    Controle.XInimigos[0][11] = 300;
    Controle.YInimigos[0][11] = 300;
    Controle.estadoInimigo[0][11] = 1;
    irPara(1, 4);
    comecarPartida();
    NumeroEsferasCapturadas = 6;
    colocar(player1, 701, Y_TIPO0);
    quadro();
    ASSERT_EQ(5, Controle.GetFaseEstagio());
    colocar(player1, 590, 450);   // over the last sphere at (598, 509)
    EXPECT_FALSE(quadro());
    EXPECT_FALSE(quadro());
    EXPECT_EQ(7, NumeroEsferasCapturadas);
    EXPECT_EQ(1u, gravacao.de("play_sample").size());
    EXPECT_EQ(5, Controle.GetFaseEstagio());
    EXPECT_FALSE(GameOver);   // the boss still stands
}

struct CasoVitoria {
    const char* nome;
    int modo;
    bool chefeMorto;
    int esferas;
    bool vivo1, vivo2;
    bool vence;
};

TEST_F(Fases, VitoriaComOChefeVencidoSeteEsferasEUmHeroiDePe) {
    const CasoVitoria casos[] = {
        {"boss beaten, seven spheres, player one standing", 3, true, 7, true, false, true},
        {"only player two standing", 4, true, 7, false, true, true},
        {"six spheres", 3, true, 6, true, false, false},
        {"the boss still stands", 3, false, 7, true, false, false},
        {"nobody standing", 4, true, 7, false, false, false},
    };
    for (const CasoVitoria& c : casos) {
        SCOPED_TRACE(c.nome);
        reiniciarPartida();
        gravacao.chamadas.clear();
        irPara(1, 5);
        comecarPartida(c.modo);
        ChefaoInicializado = true;
        boneco1.SetMorto(c.chefeMorto);
        boneco1.SetX(300);
        boneco1.SetY(300);
        NumeroEsferasCapturadas = c.esferas;
        colocar(player1, 100, Y_TIPO0);
        colocar(player2, 200, Y_TIPO1);
        player1.SetMorto(!c.vivo1);
        player2.SetMorto(!c.vivo2);
        player1.SetVidas(3);
        player2.SetVidas(3);
        // The ending waits for Enter at each page.
        const bool fim = quadro({KEY_ENTER});
        EXPECT_EQ(c.vence, fim);
        const auto paradas = gravacao.de("stop_sample");
        EXPECT_EQ(c.vence ? 1u : 0u, paradas.size());   // the ending's music stopped at its end
        if (c.vence) {
            EXPECT_TRUE(Encerramento.GetFim());
        }
    }
}

}  // namespace
