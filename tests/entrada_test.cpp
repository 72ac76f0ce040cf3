// The devices of play: a pad's buttons and axes as commands, which player each
// pad drives, the keyboard beside the pads, keys of one's own, and play driven by
// a pad through the library's joystick state giving the frames the keyboard gives.
#include <cstring>

#include "ambiente.h"
#include "apresentacao.h"

namespace {

// A pad as the Linux driver shows a common one: the left stick, two sticks that
// hold the triggers and the right stick, the d-pad last; eleven buttons. The left
// trigger at rest reads fully to one side.
JOYSTICK_INFO padComum() {
    JOYSTICK_INFO p;
    std::memset(&p, 0, sizeof p);
    p.flags = JOYFLAG_ANALOGUE;
    p.num_sticks = 4;
    for (int s = 0; s < 4; ++s) p.stick[s].num_axis = 2;
    p.stick[1].axis[0].d1 = 1;   // the left trigger, at rest
    p.stick[1].axis[0].pos = -128;
    p.num_buttons = 11;
    return p;
}

// Pads fed through the seam for one test; the library's again afterwards.
class PadsDeTeste : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        pads[0] = pads[1] = padComum();
    }
    void TearDown() override {
        usarPadsDeTeste(nullptr, 0);
        controlesDoJogo = controlesPadrao();
        JogoTeste::TearDown();
    }
    void ligar(int quantos) { usarPadsDeTeste(pads, quantos); }
    JOYSTICK_INFO pads[2];
};

// What a pad does, held alone: the bits of the command (codificar's layout) that
// player one gets in a one-player game.
struct CasoDoPad {
    const char* nome;
    std::function<void(JOYSTICK_INFO&)> segurar;
    Comando esperado;
};

void PrintTo(const CasoDoPad& c, std::ostream* os) { *os << c.nome; }

Comando deJogadorUm(void (*f)(ComandoJogador&)) {
    Comando c;
    f(c.jogador[0]);
    return c;
}

Comando comPausa() {
    Comando c;
    c.pausa = true;
    return c;
}

const CasoDoPad CASOS_DO_PAD[] = {
    {"NadaSegurado", [](JOYSTICK_INFO&) {}, Comando{}},
    {"AlavancaAEsquerda", [](JOYSTICK_INFO& p) { p.stick[0].axis[0].d1 = 1; },
     deJogadorUm([](ComandoJogador& j) { j.esquerda = true; })},
    {"AlavancaADireita", [](JOYSTICK_INFO& p) { p.stick[0].axis[0].d2 = 1; },
     deJogadorUm([](ComandoJogador& j) { j.direita = true; })},
    {"DirecionalAEsquerda", [](JOYSTICK_INFO& p) { p.stick[3].axis[0].d1 = 1; },
     deJogadorUm([](ComandoJogador& j) { j.esquerda = true; })},
    {"DirecionalADireita", [](JOYSTICK_INFO& p) { p.stick[3].axis[0].d2 = 1; },
     deJogadorUm([](ComandoJogador& j) { j.direita = true; })},
    {"AlavancaParaCimaNaoPula", [](JOYSTICK_INFO& p) { p.stick[0].axis[1].d1 = 1; }, Comando{}},
    {"GatilhoESegundaAlavancaNaoAndam",
     [](JOYSTICK_INFO& p) {
         p.stick[1].axis[1].d2 = 1;
         p.stick[2].axis[0].d1 = 1;
         p.stick[2].axis[1].d2 = 1;
     },
     Comando{}},
    {"Botao0Pula", [](JOYSTICK_INFO& p) { p.button[0].b = 1; }, deJogadorUm([](ComandoJogador& j) { j.pulo = true; })},
    {"Botao1Ataca", [](JOYSTICK_INFO& p) { p.button[1].b = 1; }, deJogadorUm([](ComandoJogador& j) { j.golpe = true; })},
    {"Botao3TrazDeVolta", [](JOYSTICK_INFO& p) { p.button[3].b = 1; },
     deJogadorUm([](ComandoJogador& j) { j.volta = true; })},
    {"StartPausa", [](JOYSTICK_INFO& p) { p.button[7].b = 1; }, comPausa()},
    {"OutrosBotoesNada",
     [](JOYSTICK_INFO& p) {
         for (int b : {2, 4, 5, 6, 8, 9, 10}) p.button[b].b = 1;
     },
     Comando{}},
    {"BotaoAlemDosQueOPadTem",
     [](JOYSTICK_INFO& p) {
         p.num_buttons = 4;   // Start is not there: a stale value beyond must not count
         p.button[7].b = 1;
     },
     Comando{}},
    {"PadSoComAlavanca",
     [](JOYSTICK_INFO& p) {
         p.num_sticks = 1;
         p.stick[0].axis[0].d2 = 1;
         p.stick[1].axis[0].d1 = 1;
     },
     deJogadorUm([](ComandoJogador& j) { j.direita = true; })},
    {"TudoJunto",
     [](JOYSTICK_INFO& p) {
         p.stick[3].axis[0].d2 = 1;
         p.button[0].b = p.button[1].b = 1;
     },
     deJogadorUm([](ComandoJogador& j) { j.direita = j.pulo = j.golpe = true; })},
};

class MapaDoPad : public ::testing::TestWithParam<CasoDoPad> {};

TEST_P(MapaDoPad, BotoesEEixosViramComandos) {
    JOYSTICK_INFO pad = padComum();
    GetParam().segurar(pad);
    const char teclado[KEY_MAX] = {};
    EXPECT_EQ(codificar(GetParam().esperado),
              codificar(comandoDosDispositivos(teclado, &pad, 1, false, controlesPadrao())));
}

INSTANTIATE_TEST_SUITE_P(Entrada, MapaDoPad, ::testing::ValuesIn(CASOS_DO_PAD), NomeDoCaso());

// Which player each pad drives.
TEST(Entrada, CadaPadComoSeuJogador) {
    struct {
        int quantos;
        bool dois;
        int jogadorDoPrimeiro, jogadorDoSegundo;
    } const casos[] = {
        {1, false, 0, -1},   // one player: the pad is player one's
        {2, false, 0, 0},    // one player, two pads: either drives player one
        {1, true, 1, -1},    // two players, one pad: player two's, player one keeps the keyboard
        {2, true, 0, 1},     // two players, two pads: one each
        {0, true, -1, -1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.quantos) + (c.dois ? " pads, two players" : " pads, one player"));
        EXPECT_EQ(c.jogadorDoPrimeiro, jogadorDoPad(0, c.quantos, c.dois));
        EXPECT_EQ(c.jogadorDoSegundo, jogadorDoPad(1, c.quantos, c.dois));
    }
    EXPECT_EQ(-1, jogadorDoPad(2, 3, true));   // a third pad drives nobody
}

TEST(Entrada, UmPadEmJogoDeDoisEDoJogadorDois) {
    JOYSTICK_INFO pad = padComum();
    pad.button[0].b = 1;
    char teclado[KEY_MAX] = {};
    teclado[KEY_RIGHT] = 1;   // player one on the arrows, beside the pad
    const Comando c = comandoDosDispositivos(teclado, &pad, 1, true, controlesPadrao());
    EXPECT_TRUE(c.jogador[0].direita);
    EXPECT_FALSE(c.jogador[0].pulo);
    EXPECT_TRUE(c.jogador[1].pulo);
    EXPECT_FALSE(c.jogador[1].direita);
}

TEST(Entrada, OTecladoSegueValendoAoLadoDosPads) {
    JOYSTICK_INFO pads[2] = {padComum(), padComum()};
    pads[0].stick[0].axis[0].d2 = 1;
    pads[1].button[1].b = 1;
    char teclado[KEY_MAX] = {};
    teclado[KEY_LEFT] = teclado[KEY_W] = teclado[KEY_R] = 1;
    const Comando c = comandoDosDispositivos(teclado, pads, 2, true, controlesPadrao());
    EXPECT_TRUE(c.jogador[0].esquerda && c.jogador[0].direita);   // both, as with both arrows held
    EXPECT_TRUE(c.jogador[1].pulo && c.jogador[1].golpe);
    EXPECT_TRUE(c.fimDosPoderes);
}

// Each pad's own buttons from the settings; a player's own keys likewise.
TEST(Entrada, BotoesETeclasDeCadaUm) {
    Controles c = controlesPadrao();
    c.botoes[1] = {5, 4, 9, 2};
    c.teclas[0] = {KEY_J, KEY_L, KEY_I, KEY_SPACE, KEY_ENTER};
    JOYSTICK_INFO pads[2] = {padComum(), padComum()};
    pads[0].button[5].b = 1;   // pad one keeps the defaults: nothing
    pads[1].button[5].b = pads[1].button[9].b = 1;
    char teclado[KEY_MAX] = {};
    teclado[KEY_L] = teclado[KEY_SPACE] = teclado[KEY_UP] = 1;
    const Comando cmd = comandoDosDispositivos(teclado, pads, 2, true, c);
    Comando esperado;
    esperado.jogador[0].direita = esperado.jogador[0].golpe = true;   // UP is nobody's now
    esperado.jogador[1].pulo = true;
    esperado.pausa = true;
    EXPECT_EQ(codificar(esperado), codificar(cmd));
}

// The frames of play a pad gives are those the keyboard gives for the same
// actions: the whole state of play compared after each frame.
TEST_F(PadsDeTeste, OPadDaOsMesmosQuadrosQueOTeclado) {
    comecarPartida(MODO_DOIS_JOGADORES, 1);
    const EstadoDaPartida inicio = capturarPartida();
    // Frames of (player one's keys, player two's keys); the pads do the same.
    struct Quadro {
        std::vector<int> teclas;
        std::function<void(JOYSTICK_INFO*)> pads;
    };
    const auto direita = [](JOYSTICK_INFO& p) { p.stick[3].axis[0].d2 = 1; };
    const auto esquerda = [](JOYSTICK_INFO& p) { p.stick[0].axis[0].d1 = 1; };
    std::vector<Quadro> roteiro;
    for (int i = 0; i < 40; ++i)
        roteiro.push_back({{KEY_RIGHT, KEY_A}, [&](JOYSTICK_INFO* p) { direita(p[0]), esquerda(p[1]); }});
    for (int i = 0; i < 30; ++i)
        roteiro.push_back({{KEY_UP, KEY_RIGHT, KEY_D, KEY_F},
                           [&](JOYSTICK_INFO* p) { p[0].button[0].b = 1, direita(p[0]), direita(p[1]), p[1].button[1].b = 1; }});
    for (int i = 0; i < 30; ++i)
        roteiro.push_back({{KEY_K, KEY_W}, [](JOYSTICK_INFO* p) { p[0].button[1].b = 1, p[1].button[0].b = 1; }});
    for (int i = 0; i < 20; ++i) roteiro.push_back({{}, [](JOYSTICK_INFO*) {}});

    auto jogar = [&](bool comPads) {
        restaurarPartida(inicio);
        gravacao.agora = 1000000;   // the same clock for both, so the frame stamps agree
        Controle.SetTempo(gravacao.agora);
        std::vector<EstadoDaPartida> estados;
        ligar(comPads ? 2 : 0);
        size_t n = 0;
        executarLacoDeJogo(telaFalsa, [&](Comando& c) {
            if (n == roteiro.size()) return false;
            pads[0] = pads[1] = padComum();
            std::memset(const_cast<char*>(key), 0, KEY_MAX);
            if (comPads)
                roteiro[n].pads(pads);
            else
                for (int t : roteiro[n].teclas) key[t] = 1;
            c = lerDispositivos(doisJogadores());
            if (n > 0) estados.push_back(capturarPartida());
            ++n;
            return true;
        });
        estados.push_back(capturarPartida());
        return estados;
    };
    const std::vector<EstadoDaPartida> peloTeclado = jogar(false);
    const std::vector<EstadoDaPartida> pelosPads = jogar(true);
    ASSERT_EQ(roteiro.size(), peloTeclado.size());
    ASSERT_EQ(peloTeclado.size(), pelosPads.size());
    for (size_t i = 0; i < peloTeclado.size(); ++i) ASSERT_TRUE(peloTeclado[i] == pelosPads[i]) << "frame " << i;
    EXPECT_NE(inicio, peloTeclado.back());   // the heroes did move
    EXPECT_GT(player1.GetX(), 100);
}

// The pause reads the devices itself while it waits: Start pauses, and a new
// press of Start resumes.
TEST_F(PadsDeTeste, StartPausaERetoma) {
    comecarPartida();
    ligar(1);
    pads[0].button[7].b = 1;
    int descansos = 0;
    gravacao.aoDescansar = [&](int) {
        ++descansos;
        // Start held, let go, pressed again.
        pads[0].button[7].b = descansos < 3 || descansos >= 6;
        if (descansos > 50) throw std::runtime_error("the pause did not end");
    };
    const Comando c = lerDispositivos(doisJogadores());
    ASSERT_TRUE(c.pausa);
    quadroDeJogo(telaFalsa, c);
    EXPECT_GE(descansos, 6);
    EXPECT_EQ(0, flagPause);
}

// The library's joystick state is read only while the pads are installed: with
// none, play is the keyboard alone, whatever joy[] holds.
TEST_F(PadsDeTeste, SemPadsInstaladosSoOTeclado) {
    const JOYSTICK_INFO antes = joy[0];
    const int quantosAntes = num_joysticks;
    joy[0] = padComum();
    joy[0].button[0].b = 1;
    num_joysticks = 1;
    segurar({KEY_RIGHT});
    const Comando c = lerDispositivos(doisJogadores());
    joy[0] = antes;
    num_joysticks = quantosAntes;
    EXPECT_TRUE(c.jogador[0].direita);
    EXPECT_FALSE(c.jogador[0].pulo);
}

// Pads plugged in and pulled out while the game runs, through a fake device table:
// how many pads are plugged in, and the handler installed again giving the game
// that many of the test's pads.
int padsNaTomada = 0;
JOYSTICK_INFO* padsDaTomada = nullptr;
const TomadaDePads TOMADA_DE_TESTE = {[] { return padsNaTomada; }, [](int n) { usarPadsDeTeste(padsDaTomada, n); }};

class PadsQueVemEVao : public PadsDeTeste {
protected:
    void SetUp() override {
        PadsDeTeste::SetUp();
        padsDaTomada = pads;
        padsNaTomada = 0;
        usarTomadaDeTeste(&TOMADA_DE_TESTE);
    }
    void TearDown() override {
        usarTomadaDeTeste(nullptr);
        PadsDeTeste::TearDown();
    }
    // Frames of 45 ms until `vale` holds, at most two seconds: the time taken, or -1.
    template <class F>
    long ate(F vale) {
        for (long t = 0; t <= 2000; t += 45) {
            if (vale()) return t;
            gravacao.agora += 45;
        }
        return -1;
    }
};

TEST_F(PadsQueVemEVao, UmPadLigadoNoJogoDirigeEDesligadoDeixaOTeclado) {
    comecarPartida(MODO_DOIS_JOGADORES, 1);
    pads[0].stick[3].axis[0].d2 = 1;   // the d-pad held right as it is plugged in
    EXPECT_FALSE(lerDispositivos(true).jogador[1].direita);
    padsNaTomada = 1;
    const long visto = ate([] { return lerDispositivos(true).jogador[1].direita; });
    EXPECT_GE(visto, 0) << "a pad plugged in is not seen within two seconds";
    // Pulled out with the direction held: it stops, and stays stopped.
    padsNaTomada = 0;
    EXPECT_GE(ate([] { return !lerDispositivos(true).jogador[1].direita; }), 0);
    for (int i = 0; i < 60; ++i, gravacao.agora += 45) ASSERT_FALSE(lerDispositivos(true).jogador[1].direita);
    segurar({KEY_D});   // player two on the keyboard
    EXPECT_TRUE(lerDispositivos(true).jogador[1].direita);
    EXPECT_EQ(0, padsEmUso());
}

// In the menu too: a pad plugged in moves the highlight; the second of two, pulled
// out with a button held, leaves nothing held, and the first pad goes on.
TEST_F(PadsQueVemEVao, NoMenuEComDoisPads) {
    padsNaTomada = 1;
    pads[0].stick[3].axis[1].d2 = 1;   // down
    EXPECT_GE(ate([] { return lerEntradaDoMenu().baixo; }), 0);
    padsNaTomada = 2;
    pads[0] = padComum();
    pads[1].button[1].b = 1;
    EXPECT_GE(ate([] { return lerDispositivos(true).jogador[1].golpe; }), 0);
    EXPECT_FALSE(lerDispositivos(true).jogador[0].golpe);
    padsNaTomada = 1;   // the second pulled out with its attack held
    EXPECT_GE(ate([] { return !lerDispositivos(true).jogador[1].golpe; }), 0);
    pads[0].button[1].b = 1;   // one pad left: player two's in a two-player game, player one's alone
    EXPECT_TRUE(lerDispositivos(true).jogador[1].golpe);
    EXPECT_FALSE(lerDispositivos(true).jogador[0].golpe);
    EXPECT_TRUE(lerDispositivos(false).jogador[0].golpe);
}

}  // namespace
