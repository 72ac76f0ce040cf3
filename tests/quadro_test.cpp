// The spine of play: frame pacing, the pause latch, drawing, and the entities'
// own movement rules.
#include "ambiente.h"

namespace {

class Quadro : public JogoTeste {};

std::vector<long> descansos(const Ensaio& e) {
    std::vector<long> r;
    for (const ChamadaPlataforma& c : e.de("rest")) r.push_back(c.argumentos[0]);
    return r;
}

TEST_F(Quadro, DuasApresentacoesSeguidasEsperamQuarentaECinco) {
    Controle.SetTempo(0);   // the first presentation of a run measures from long ago: no pause
    Controle.imprimirNaTela(telaFalsa, buffer);
    EXPECT_TRUE(descansos(gravacao).empty());
    gravacao.chamadas.clear();
    Controle.imprimirNaTela(telaFalsa, buffer);
    EXPECT_EQ(std::vector<long>{45}, descansos(gravacao));
}

TEST_F(Quadro, TrabalhoConstanteAlternaEsperaENenhumaEspera) {
    // With 10 ms of work per frame the stamp taken before each pause makes the
    // frames alternate: a pause of 35 ms, then none.
    std::vector<long> intervalos;
    long anterior = relogioMs();
    Controle.SetTempo(anterior);
    for (int i = 0; i < 6; ++i) {
        gravacao.agora += 10;
        Controle.imprimirNaTela(telaFalsa, buffer);
        intervalos.push_back(relogioMs() - anterior);
        anterior = relogioMs();
    }
    EXPECT_EQ((std::vector<long>{45, 10, 45, 10, 45, 10}), intervalos);
}

TEST_F(Quadro, PacingComRelogioDeVerdade) {
    // The real clock keeps running while the game sleeps.
    gravacao.relogioFalso = false;
    gravacao.dormirDeVerdade = true;
    Controle.SetTempo(relogioMs());
    const long inicio = relogioMs();
    Controle.imprimirNaTela(telaFalsa, buffer);
    const long passou = relogioMs() - inicio;
    EXPECT_GE(passou, 40);
    EXPECT_LE(passou, 200);
}

TEST_F(Quadro, PHeldPausesOnceAndANewPressResumes) {
    comecarPartida();
    // Frame 1: P pressed and held. Inside the pause the script releases P, then
    // presses it again: the pause ends.
    int passos = 0;
    gravacao.aoDescansar = [&](int) {
        ++passos;
        if (passos == 3) key[KEY_P] = 0;
        if (passos == 6) key[KEY_P] = 1;
    };
    quadro({KEY_P});
    EXPECT_GE(passos, 6);
    EXPECT_EQ(0, flagPause);   // still held: no new pause until P is let go
    gravacao.aoDescansar = nullptr;
    const int yAntes = player1.GetY();
    quadro({KEY_P});           // still held after resuming: no pause, the world moves
    EXPECT_NE(yAntes, player1.GetY());
    quadro({});
    EXPECT_EQ(1, flagPause);
}

TEST_F(Quadro, PausaDesenhaAFiguraEOQuadroDeRetomadaSohOFundoEOJogadorUm) {
    comecarPartida();
    colocar(player1, 200, 424);
    boneco2.SetMorto(false);
    boneco2.SetX(500);
    boneco2.SetY(437);
    int passos = 0;
    bool viuPausa = false;
    gravacao.aoDescansar = [&](int) {
        ++passos;
        if (passos == 2) key[KEY_P] = 0;
        if (passos > 2 && getpixel(telaFalsa, 400, 300) == 0x7BEF) viuPausa = true;
        if (passos == 4) key[KEY_P] = 1;
    };
    segurar({KEY_P});
    verificarPausa(telaFalsa, comandoDe({KEY_P}));
    EXPECT_TRUE(viuPausa);
    // The resume frame: background and player one's standing picture, no zombie.
    EXPECT_EQ(corDeTeste(0, 0), getpixel(telaFalsa, 230, 460));
    EXPECT_EQ(COR_FUNDO, getpixel(telaFalsa, 520, 470));
}

TEST_F(Quadro, EscNaoEhVistoDuranteAPausa) {
    comecarPartida();
    int passos = 0;
    gravacao.aoDescansar = [&](int) {
        ++passos;
        if (passos == 2) key[KEY_P] = 0, key[KEY_ESC] = 1;
        if (passos == 5) key[KEY_P] = 1;
    };
    segurar({KEY_P});
    EXPECT_EQ(Desfecho::Continua, quadroDeJogo(telaFalsa, comandoDe({KEY_P})));   // the frame runs to its end
    EXPECT_TRUE(key[KEY_ESC]);                // and the loop's next test ends the game
}

TEST_F(Quadro, FiguraEspelhadaGuardaOCantoSuperiorEsquerdo) {
    clear_to_color(buffer, 0);
    BITMAP* f = Controle.images[0][0];
    Controle.DrawOnBuffer(buffer, f, 100, 200, true);
    EXPECT_EQ(COR_MARCA, pixel(100, 200));
    EXPECT_EQ(corDeTeste(0, 0), pixel(100 + f->w - 1, 200));
    clear_to_color(buffer, 0);
    Controle.DrawOnBuffer(buffer, f, 100, 200, false);
    EXPECT_EQ(corDeTeste(0, 0), pixel(100, 200));
    EXPECT_EQ(COR_MARCA, pixel(100 + f->w - 1, 200));
    EXPECT_EQ(0, pixel(99, 200));
    EXPECT_EQ(0, pixel(100 + f->w, 200));
}

TEST_F(Quadro, ShowAntesDoSetupNaoDesenha) {
    EstadoDoControle estado;
    auto novo = std::make_unique<ControleSistema>(estado);
    novo->images[0][0] = Controle.images[0][0];
    clear_to_color(buffer, 0);
    novo->Show(0, buffer, 10, 10, true);
    EXPECT_EQ(0, pixel(10, 10));
    Controle.Show(0, buffer, 10, 10, true);
    EXPECT_EQ(COR_MARCA, pixel(10, 10));
}

TEST_F(Quadro, MascaraNaoChegaATela) {
    clear_to_color(telaFalsa, 0x1234);
    clear_to_color(buffer, 0x4321);
    putpixel(buffer, 5, 5, MASK_COLOR_16);
    Controle.imprimirNaTela(telaFalsa, buffer);
    EXPECT_EQ(0x1234, getpixel(telaFalsa, 5, 5));
    EXPECT_EQ(0x4321, getpixel(telaFalsa, 6, 5));
}

TEST_F(Quadro, ApagarCopiaOFundoDaTelaAtual) {
    rectfill(buffer, 0, 0, 799, 599, 0x5555);
    Controle.SetNumeroEstagio(1);
    Controle.SetFaseEstagio(4);
    Controle.EraseOldSprite(buffer);
    EXPECT_EQ(COR_FUNDO + 0x20 + 4, pixel(0, 0));
    EXPECT_EQ(COR_FUNDO + 0x20 + 4, pixel(799, 599));
}

TEST_F(Quadro, EscSeguradoNoInicioNaoRodaNenhumQuadro) {
    comecarPartida();
    segurar({KEY_ESC});
    const int y = player1.GetY();
    executarLacoDeJogo(telaFalsa);
    EXPECT_EQ(y, player1.GetY());
    EXPECT_TRUE(gravacao.de("rest").empty());
}

TEST(Entidades, SettersDeBooleanoGuardamVerdadeParaQualquerNaoZero) {
    Heroi h(&Controle, 0, 0, 0, 1, 1, 1, false);
    h.SetFaceRight(2);
    h.SetFlagMoveOnY(-7);
    h.SetFlagMoveOnXDireita(5);
    h.SetFlagMoveOnXEsquerda(3);
    EXPECT_EQ(1, h.GetFaceRight());
    EXPECT_EQ(1, h.GetFlagMoveOnY());
    EXPECT_EQ(1, h.GetFlagMoveOnXDireita());
    EXPECT_EQ(1, h.GetFlagMoveOnXEsquerda());
}

TEST(Entidades, PatrulhaDoZumbiEDoChefe) {
    Inimigos z(2, 250, 455, 44, 63, 2, false, 0, 2, 0, 0);
    for (int i = 0; i < 63; ++i) z.MoveOnX();
    EXPECT_EQ(376, z.GetX());
    EXPECT_EQ(1, z.GetFaceRight());
    for (int i = 0; i < 65; ++i) z.MoveOnX();
    EXPECT_EQ(246, z.GetX());
    EXPECT_EQ(0, z.GetI());
    EXPECT_EQ(0, z.GetFaceRight());

    Inimigos adiantado(2, 100, 0, 44, 63, 2, true, 129, 2, 0, 0);
    adiantado.MoveOnX();
    EXPECT_EQ(98, adiantado.GetX());
    EXPECT_EQ(0, adiantado.GetI());

    Inimigos chefe(9, 150, 0, 48, 136, 3, false, 0, 40, 0, 0);
    for (int i = 0; i < 382; ++i) chefe.MoveOnX();
    EXPECT_EQ(150 - 12, chefe.GetX());
    EXPECT_EQ(0, chefe.GetI());
}

TEST(Entidades, QuedaDaPedra) {
    Inimigos p(2, 500, 3, 27, 26, 1, false, 53, 1, 450, 21);
    std::vector<int> ys;
    for (int i = 0; i < 62; ++i) {
        p.MoveOnY();
        ys.push_back(p.GetY());
    }
    // Restart at k 0, then floor(k*k/8): 0, 0, 0, 1, 2, ...; 450 at k 60; held at k 61.
    EXPECT_EQ((std::vector<int>{0, 0, 0, 1, 2, 3, 4, 6, 8, 10, 12}), std::vector<int>(ys.begin(), ys.begin() + 11));
    EXPECT_EQ(450, ys[60]);
    EXPECT_EQ(450, ys[61]);
    p.MoveOnY();
    EXPECT_EQ(0, p.GetY());

    p.SetMorto(true);   // a hit in mid-fall restarts it from the top
    for (int i = 0; i < 20; ++i) p.MoveOnY();
    p.SetMorto(true);
    p.MoveOnY();
    EXPECT_EQ(0, p.GetY());
    EXPECT_FALSE(p.GetMorto());

    Inimigos chao(2, 0, 0, 27, 26, 1, false, 0, 1, 0, 0);
    for (int i = 0; i < 30; ++i) {
        chao.MoveOnY();
        EXPECT_EQ(0, chao.GetY());
    }
}

}  // namespace
