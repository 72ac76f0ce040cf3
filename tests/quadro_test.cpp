// The spine of play: frame pacing, the pause latch, drawing, and the entities'
// own movement rules.
#include "ambiente.h"

#include <algorithm>

namespace {

class Quadro : public JogoTeste {};

std::vector<long> descansos(const Ensaio& e) {
    std::vector<long> r;
    for (const ChamadaPlataforma& c : e.de("rest")) r.push_back(c.argumentos[0]);
    return r;
}

// The first cadence, as the game once paced: the stamp taken before a pause of
// 45 ms less the time since the previous stamp. Returns when each frame was
// presented, for frames of `trabalho` ms of work.
std::vector<double> cadenciaAntiga(double trabalho, int quadros) {
    std::vector<double> r;
    double agora = 0, carimbo = -1000;
    for (int i = 0; i < quadros; ++i) {
        agora += trabalho;
        const double aux = agora - carimbo;
        carimbo = agora;
        if (aux <= 44) agora += 45 - aux;
        r.push_back(agora);
    }
    return r;
}

// Presents `quadros` frames of `trabalho` ms of work on the fake clock and returns
// when each one went out.
std::vector<double> apresentacoes(Ensaio& relogio, BITMAP* tela, long trabalho, int quadros) {
    std::vector<double> r;
    for (int i = 0; i < quadros; ++i) {
        relogio.agora += trabalho;
        Controle.imprimirNaTela(tela, buffer);
        r.push_back(double(relogio.agora));
    }
    return r;
}

double quadrosPorSegundo(const std::vector<double>& t) {
    return 1000.0 * double(t.size() - 1) / (t.back() - t.front());
}

double espalhamento(const std::vector<double>& t) {
    double menor = 1e9, maior = 0;
    for (size_t i = 1; i < t.size(); ++i) {
        menor = std::min(menor, t[i] - t[i - 1]);
        maior = std::max(maior, t[i] - t[i - 1]);
    }
    return maior - menor;
}

TEST_F(Quadro, RitmoDaCadenciaAntigaEmIntervalosIguais) {
    // Work from a light frame to one that takes longer than the whole period:
    // the same frames a second as the first cadence, within 2 %, evenly spaced.
    for (long trabalho : {0L, 1L, 3L, 10L, 30L, 44L, 60L}) {
        SCOPED_TRACE("work of " + std::to_string(trabalho) + " ms");
        Controle.SetTempo(gravacao.agora);
        const std::vector<double> novos = apresentacoes(gravacao, telaFalsa, trabalho, 400);
        const double antigo = quadrosPorSegundo(cadenciaAntiga(double(trabalho), 400));
        EXPECT_NEAR(antigo, quadrosPorSegundo(novos), antigo * 0.02);
        EXPECT_LT(espalhamento(novos), 3.0);
    }
}

TEST_F(Quadro, PrimeiraApresentacaoNaoEsperaEASeguinteEsperaUmPeriodo) {
    Controle.SetTempo(0);   // the first presentation of a run measures from long ago: no pause
    Controle.imprimirNaTela(telaFalsa, buffer);
    EXPECT_TRUE(descansos(gravacao).empty());
    gravacao.chamadas.clear();
    Controle.imprimirNaTela(telaFalsa, buffer);
    const std::vector<long> d = descansos(gravacao);
    ASSERT_EQ(1u, d.size());
    EXPECT_NEAR(22.5, double(d[0]), 0.5);
}

TEST_F(Quadro, OQuadroChegaATelaAntesDaPausaELaidoNoBufferNaoEspera) {
    // The frame's pause comes after its picture: while it sleeps, the screen
    // already shows the frame, so a key pressed then is the next frame's.
    Controle.SetTempo(gravacao.agora);
    apresentacoes(gravacao, telaFalsa, 0, 2);
    clear_to_color(buffer, 0x4321);
    clear_to_color(telaFalsa, 0x1234);
    std::vector<int> vistos;
    gravacao.aoDescansar = [&](int) { vistos.push_back(getpixel(telaFalsa, 400, 300)); };
    Controle.imprimirNaTela(telaFalsa, buffer);
    gravacao.aoDescansar = nullptr;
    EXPECT_EQ(std::vector<int>{0x4321}, vistos);
    // The pause picture laid on the back buffer is not a presentation: no wait
    // between it and the picture that shows it.
    gravacao.chamadas.clear();
    BITMAP* figura = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    clear_to_color(figura, 0x7BEF);
    Controle.imprimirNaTela(buffer, figura);
    destroy_bitmap(figura);
    EXPECT_TRUE(descansos(gravacao).empty());
    EXPECT_EQ(0x7BEF, pixel(400, 300));
}

TEST_F(Quadro, AtrasoDeMaisDeUmPeriodoRecomecaOPrazoSemCorrer) {
    Controle.SetTempo(gravacao.agora);
    apresentacoes(gravacao, telaFalsa, 0, 10);
    // One frame held up for 200 ms (the 3.9 s halt, a slow disk): it goes out at
    // once, and the frames after it keep the period instead of racing to catch up.
    gravacao.agora += 200;
    gravacao.chamadas.clear();
    Controle.imprimirNaTela(telaFalsa, buffer);
    EXPECT_TRUE(descansos(gravacao).empty());
    const double atrasado = double(gravacao.agora);
    const std::vector<double> depois = apresentacoes(gravacao, telaFalsa, 0, 4);
    EXPECT_NEAR(22.5, depois[0] - atrasado, 0.5);
    EXPECT_LT(espalhamento(depois), 3.0);
    // Late by less than a period: the deadline holds, the next frame comes sooner.
    gravacao.agora += 10;
    Controle.imprimirNaTela(telaFalsa, buffer);
    const double umPoucoTarde = double(gravacao.agora);
    apresentacoes(gravacao, telaFalsa, 0, 1);
    EXPECT_LT(double(gravacao.agora) - umPoucoTarde, 22.5);
}

TEST_F(Quadro, OPrazoNaoDerivaComSonoQuePassaDoPedido) {
    // The sleep oversleeps by 2 ms each time: the running deadline absorbs it, the
    // rate stays the one asked.
    gravacao.aoDescansar = [this](int) { gravacao.agora += 2; };
    Controle.SetTempo(gravacao.agora);
    const std::vector<double> t = apresentacoes(gravacao, telaFalsa, 0, 200);
    gravacao.aoDescansar = nullptr;
    EXPECT_NEAR(1000.0 / 22.5, quadrosPorSegundo(t), 1000.0 / 22.5 * 0.02);
}

TEST_F(Quadro, PacingComRelogioDeVerdade) {
    // The real clock keeps running while the game sleeps: twenty frames of a light
    // workload take twenty periods, evenly.
    gravacao.relogioFalso = false;
    gravacao.dormirDeVerdade = true;
    Controle.SetTempo(relogioMs());
    std::vector<double> t;
    for (int i = 0; i < 20; ++i) {
        Controle.imprimirNaTela(telaFalsa, buffer);
        t.push_back(double(relogioMs()));
    }
    const double periodo = (t.back() - t.front()) / 19;
    EXPECT_GE(periodo, 21.5);
    EXPECT_LE(periodo, 30.0);   // a loaded machine may oversleep a little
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

TEST_F(Quadro, MascaraNoFundoChegaComMascaraEFundoOpacoComCopiaSimples) {
    // Over a background that holds the mask colour, the frame is copied with its
    // mask: the screen keeps its pixel there. Over an opaque one the copy is plain,
    // the same pixels a masked copy would give.
    BITMAP* antigo = Controle.background[0][0];
    BITMAP* fundos[2];
    for (bool comMascara : {true, false}) {
        SCOPED_TRACE(comMascara ? "background with the mask colour" : "opaque background");
        BITMAP* fundo = fundos[comMascara] = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        clear_to_color(fundo, 0x4321);
        if (comMascara) putpixel(fundo, 5, 5, MASK_COLOR_16);
        Controle.background[0][0] = fundo;
        clear_to_color(telaFalsa, 0x1234);
        Controle.EraseOldSprite(buffer);
        EXPECT_EQ(!comMascara, Controle.fundoOpaco());
        Controle.imprimirNaTela(telaFalsa, buffer);
        EXPECT_EQ(comMascara ? 0x1234 : 0x4321, getpixel(telaFalsa, 5, 5));
        EXPECT_EQ(0x4321, getpixel(telaFalsa, 6, 5));
    }
    Controle.background[0][0] = antigo;
    for (BITMAP* f : fundos) destroy_bitmap(f);
}

TEST_F(Quadro, FiguraDaPausaEhPostaComMascaraSobreOQuadro) {
    clear_to_color(buffer, 0x4321);
    BITMAP* figura = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    clear_to_color(figura, MASK_COLOR_16);
    putpixel(figura, 7, 7, 0x7BEF);
    Controle.imprimirNaTela(buffer, figura);
    EXPECT_EQ(0x7BEF, pixel(7, 7));
    EXPECT_EQ(0x4321, pixel(8, 7));
    destroy_bitmap(figura);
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
