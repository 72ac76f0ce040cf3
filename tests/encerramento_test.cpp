// The ending with scripted keys: the ten steps of the dialogue with their lines,
// the dragon's blinks, the waits, the music and the end flag.
#include <stdexcept>

#include "apresentacao.h"
#include "anotacao.h"
#include "idiomaDeTeste.h"

namespace {

// The dialogue as the player must read it: the picture behind each line and the
// line, white at y 548 from x.
struct LinhaDoDialogo {
    const char* figura;
    const char* texto;
    int x;
};

const LinhaDoDialogo DIALOGO[10] = {
    {"Caixadetexto.bmp", "Show yourself, Zorvath, and make my wish come true!! (Press Enter to Continue)", 90},
    {"Zorvath.bmp", "I am Zorvath! I'll fulfill three wishes, as long as possible! (Press Enter to Continue)", 42},
    {"Caixadetexto.bmp", "What's your first wish? (Press Enter to Continue)", 212},
    {"Caixadetexto.bmp", "I wish you bring Pello back to life! (Press Enter to Continue)", 170},
    {"Zorvath.bmp", "Your first wish was accomplished! What's the second one? (Press Enter to Continue)", 80},
    {"Caixadetexto.bmp", "I wish that, as soon as this game ends,", 245},
    {"Caixadetexto.bmp", "everybody gets to live their normal lives again (Press Enter to Continue)", 110},
    {"Zorvath.bmp", "That was an easy one. Finally, what's your last wish? (Press Enter to Continue)", 80},
    {"Caixadetexto.bmp", "...", 390},
    {"Caixadetexto.bmp", "I wish the group that made this game gets an excellent grade! (Press Enter to exit)", 70},
};

// What a surface shows: "1".."10" for a step of the dialogue as it must be seen,
// "Z1" or "Z2" for the bare dragon or its blink frame, "?" for anything else.
std::string oQueMostra(BITMAP* superficie) {
    static std::vector<std::pair<BITMAP*, std::string>> desenhos;
    if (desenhos.empty()) {
        for (int i = 0; i < 10; ++i)
            desenhos.push_back({desenhoEsperado(DIALOGO[i].figura,
                                                {{DIALOGO[i].texto, DIALOGO[i].x, 548, makecol(255, 255, 255)}}),
                                std::to_string(i + 1)});
        desenhos.push_back({desenhoEsperado("Zorvath.bmp", {}), "Z1"});
        desenhos.push_back({desenhoEsperado("Zorvath2.bmp", {}), "Z2"});
    }
    for (const auto& [desenho, codigo] : desenhos)
        if (mesmosPixels(desenho, superficie)) return codigo;
    return "?";
}

class EncerramentoTeste : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        modoAnterior = modoTexto();
        definirModoTexto(0);   // whatever came before, the ending chooses its own text mode
        carregarDaPastaDeApresentacao([this] { zorvath.SetarEncerramento(); });
    }
    void TearDown() override {
        definirModoTexto(modoAnterior);
        JogoTeste::TearDown();
    }

    Zorvath zorvath;
    int modoAnterior = 0;
};

// The sleeps of a whole dialogue as "ms/what the screen shows". With comEspera the
// Enter key is up when each Enter step begins, so the step waits (1 ms polls).
std::vector<std::string> sonoEsperado(bool comEspera) {
    std::vector<std::string> r;
    auto enter = [&](int passo, bool comPausa) {
        if (comEspera) r.push_back(std::to_string(INTERVALO_DE_ESPERA) + "/" + std::to_string(passo));
        if (comPausa) r.push_back("500/" + std::to_string(passo));
    };
    // Five blinks over what the screen held: the frame is changed after each sleep.
    auto piscar = [&](int antes) {
        r.push_back("250/" + std::to_string(antes));
        for (int i = 0; i < 9; ++i) r.push_back(i % 2 == 0 ? "250/Z2" : "250/Z1");
    };
    for (int passo : {1, 2, 3, 4}) enter(passo, true);
    piscar(4);
    enter(5, true);
    r.push_back("3000/6");
    enter(7, true);
    piscar(7);
    enter(8, true);
    r.push_back("4000/9");
    enter(10, false);
    piscar(10);
    return r;
}

struct CasoEncerramento {
    const char* nome;
    bool enterSegurado;   // Enter held all along; otherwise pressed at each wait, let go in the pause
    bool escSegurado;
};

void PrintTo(const CasoEncerramento& c, std::ostream* os) { *os << c.nome; }

class RoteiroDoEncerramento : public EncerramentoTeste, public ::testing::WithParamInterface<CasoEncerramento> {};

TEST_P(RoteiroDoEncerramento, DezPassosComSuasFalasEEsperas) {
    const CasoEncerramento& c = GetParam();
    segurar({});
    key[KEY_ENTER] = c.enterSegurado;
    key[KEY_ESC] = c.escSegurado;
    std::vector<std::string> vistos;
    int telaDiferenteDoBuffer = 0;   // the ending's own surface and the screen must agree at every sleep
    gravacao.aoDescansar = [&](int ms) {
        vistos.push_back(std::to_string(ms) + "/" + oQueMostra(telaFalsa));
        if (!mesmosPixels(telaFalsa, zorvath.GetBuffer())) ++telaDiferenteDoBuffer;
        if (vistos.size() > 200) throw std::runtime_error("the ending does not end");
        if (c.enterSegurado) return;
        if (ms == INTERVALO_DE_ESPERA) key[KEY_ENTER] = 1;
        if (ms == 500) key[KEY_ENTER] = 0;
    };
    EXPECT_FALSE(zorvath.GetFim());
    zorvath.ExecutarEncerramento(telaFalsa);
    EXPECT_EQ(sonoEsperado(!c.enterSegurado), vistos);
    EXPECT_EQ(0, telaDiferenteDoBuffer);
    EXPECT_TRUE(zorvath.GetFim());
    EXPECT_EQ("Z1", oQueMostra(telaFalsa));   // the last blink ends on the dragon
    EXPECT_EQ("Z1", oQueMostra(zorvath.GetBuffer()));
}

INSTANTIATE_TEST_SUITE_P(Encerramento, RoteiroDoEncerramento,
                         ::testing::Values(CasoEncerramento{"EnterEmCadaPasso", false, false},
                                           CasoEncerramento{"EnterSegurado", true, false},
                                           CasoEncerramento{"EscNaoTemEfeito", false, true}),
                         NomeDoCaso());

// Steps 6 and 9 move on by themselves: with no key at all the dialogue gets past
// them and waits again at step 7 and step 10.
TEST_F(EncerramentoTeste, PassosSeisENoveAvancamSozinhos) {
    segurar({});
    std::vector<std::string> esperas;   // what the screen shows at each wait for Enter
    int passo = 0, polls = 0;
    gravacao.aoDescansar = [&](int ms) {
        if (ms == INTERVALO_DE_ESPERA) {
            // Stays at each wait for a while with no key, then presses Enter.
            if (++polls % 5 == 0) {
                esperas.push_back(oQueMostra(telaFalsa));
                key[KEY_ENTER] = 1;
            }
        }
        if (ms == 500) key[KEY_ENTER] = 0;
        if (ms == 3000 || ms == 4000) ++passo;
        if (esperas.size() > 20) throw std::runtime_error("the ending does not end");
    };
    zorvath.ExecutarEncerramento(telaFalsa);
    EXPECT_EQ((std::vector<std::string>{"1", "2", "3", "4", "5", "7", "8", "10"}), esperas);
    EXPECT_EQ(2, passo);
}

TEST_F(EncerramentoTeste, MusicaEmLacoDoComecoAoFim) {
    segurar({KEY_ENTER});
    zorvath.IniciarMusicaEnc();
    zorvath.ExecutarEncerramento(telaFalsa);
    zorvath.PararMusicaEncerramento();
    ASSERT_GE(gravacao.chamadas.size(), 2u);
    const ChamadaPlataforma& toca = gravacao.chamadas.front();
    const ChamadaPlataforma& para = gravacao.chamadas.back();
    EXPECT_EQ("play_sample", toca.funcao);
    EXPECT_NE(nullptr, toca.alvo);
    EXPECT_EQ((std::vector<long>{255, 128, 1000, 1}), toca.argumentos);
    EXPECT_EQ("stop_sample", para.funcao);
    EXPECT_EQ(toca.alvo, para.alvo);
    EXPECT_EQ(-1, modoTexto());
}

// The ending as the game loop reaches it: the boss beaten, seven spheres held and a
// hero standing; the loop ends after the dialogue.
TEST_F(EncerramentoTeste, VitoriaTocaODialogoETerminaOJogo) {
    comecarPartida(MODO_UM_JOGADOR, 1);
    boneco1.SetMorto(true);
    NumeroEsferasCapturadas = 7;
    segurar({KEY_ENTER});
    carregarDaPastaDeApresentacao([this] { EXPECT_TRUE(quadro({KEY_ENTER})); });
    EXPECT_TRUE(GameOver);
    EXPECT_TRUE(Encerramento.GetFim());
    EXPECT_EQ(1u, gravacao.de("play_sample").size());
    EXPECT_EQ(1u, gravacao.de("stop_sample").size());
    EXPECT_EQ("Z1", oQueMostra(telaFalsa));
    // The game's tune stops before the ending's music starts.
    ASSERT_EQ(1u, gravacao.de("stop_midi").size());
    std::vector<std::string> sons;
    for (const ChamadaPlataforma& c : gravacao.chamadas)
        if (c.funcao != "rest") sons.push_back(c.funcao);
    EXPECT_EQ((std::vector<std::string>{"stop_midi", "play_sample", "stop_sample"}), sons);
}

// In another language each line is the translation, in the dialogue's dark band
// on every picture: a shorter one in its middle, one longer than the band closer
// together, from its left edge to its right.
TEST_F(EncerramentoTeste, UmaTraducaoFicaNaFaixaDoDialogo) {
    const std::string longa(100, 'x');   // 800 pixels at the font's own size, 700 a letter closer
    IdiomaDeTeste idioma({
        {DIALOGO[0].texto, "Apareça, Zorvath, e realize o meu desejo!! (Aperte Enter para continuar)"},
        {DIALOGO[1].texto, longa},
        {DIALOGO[8].texto, "Hum..."},
    });
    if (!idioma.emUso()) GTEST_SKIP() << "no msgfmt to make a catalogue with";
    segurar({KEY_ENTER});
    comecarAnotacao();
    zorvath.ExecutarEncerramento(telaFalsa);
    const std::vector<TextoAnotado> escritos = terminarAnotacao();
    ASSERT_EQ(10u, escritos.size());
    const CaixaDoTexto faixa{36, 545, 744, 559};
    for (size_t i = 0; i < escritos.size(); ++i) {
        const TextoAnotado& e = escritos[i];
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(548, e.onde.y0);
        EXPECT_TRUE(faixa.contem(e.limite));
        EXPECT_TRUE(e.limite.contem(e.onde));
    }
    EXPECT_EQ("Apareça, Zorvath, e realize o meu desejo!! (Aperte Enter para continuar)", escritos[0].texto);
    EXPECT_EQ(DIALOGO[2].texto, escritos[2].texto);   // no translation: the English, where it always was
    EXPECT_EQ(DIALOGO[2].x, escritos[2].onde.x0);
    const CaixaDoTexto& curta = escritos[0].onde;
    EXPECT_LE(std::abs(curta.x0 + curta.x1 - 800), 1);
    EXPECT_EQ(72 * 8, curta.x1 - curta.x0);   // 72 letters, 'ç' among them
    EXPECT_EQ(longa, escritos[1].texto);
    EXPECT_EQ(100 * 7, escritos[1].onde.x1 - escritos[1].onde.x0);
    EXPECT_EQ("Hum...", escritos[8].texto);
}

}  // namespace
