// The stage packs' screen of the title menu: the rows it offers, a pack chosen by
// the keys or the mouse and played through what the run hands it, a pack that
// cannot be played saying why on the screen; and the menu's way to it.
#include <stdexcept>

#include "TelaDePacotes.h"
#include "apresentacao.h"
#include "imagens.h"

namespace {

class TelaDosPacotes : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        tela.pacotes = {{"noite", "/p/noite", {"Night Fields", "Ana", "Under the moon."}},
                        {"ruim", "/p/ruim", {"Broken", "", ""}}};
        tela.jogar = [this](const Pacote* p) {
            jogados.push_back(p ? p->nome : "official");
            return p && p->nome == "ruim" ? "/p/ruim/tela11.txt:3: top -5 is outside 100..599" : "";
        };
    }
    void TearDown() override {
        tela.LiberarPacotes();
        JogoTeste::TearDown();
    }
    // One pass with exactly these keys held, after a pass with none (a press).
    void apertar(int tecla) {
        segurar({tecla});
        tela.PassoPacotes();
        segurar({});
        tela.PassoPacotes();
    }

    TelaDePacotes tela;
    std::vector<std::string> jogados;
};

TEST_F(TelaDosPacotes, UmPacoteQueNaoSeJogaDizPorQueEOutroSeJoga) {
    tela.SetarPacotes();
    EXPECT_EQ(0, tela.GetLinhaAtual());   // the official stages, in play
    apertar(KEY_DOWN);
    apertar(KEY_DOWN);
    EXPECT_EQ(2, tela.GetLinhaAtual());
    segurar({KEY_ENTER});
    tela.PassoPacotes();
    EXPECT_EQ("Building Broken...", tela.GetMensagem());   // on the screen before the build
    EXPECT_TRUE(jogados.empty());
    tela.PassoPacotes();
    EXPECT_EQ(std::vector<std::string>{"ruim"}, jogados);
    EXPECT_FALSE(tela.GetFim());
    EXPECT_EQ("Cannot be played: tela11.txt:3: top -5 is outside 100..599", tela.GetMensagem());
    segurar({});
    tela.PassoPacotes();
    apertar(KEY_UP);
    apertar(KEY_ENTER);
    EXPECT_TRUE(tela.GetFim());
    EXPECT_EQ(1, tela.GetEscolhido());
    EXPECT_EQ((std::vector<std::string>{"ruim", "noite"}), jogados);
}

TEST_F(TelaDosPacotes, OMouseEscolheALinhaEEscVoltaSemJogar) {
    tela.SetarPacotes();
    mouse_x = 400;
    mouse_y = TelaDePacotes::Y_DA_PRIMEIRA + TelaDePacotes::ALTURA_DA_LINHA + 10;   // the first pack
    tela.PassoPacotes();
    EXPECT_EQ(1, tela.GetLinhaAtual());
    EXPECT_EQ(-1, tela.linhaNoPonto(400, TelaDePacotes::Y_DA_PRIMEIRA + 3 * TelaDePacotes::ALTURA_DA_LINHA + 10));
    mouse_y = TelaDePacotes::Y_DA_PRIMEIRA + 10;   // the official stages
    mouse_b = 1;
    tela.PassoPacotes();
    mouse_b = 0;
    tela.PassoPacotes();
    EXPECT_TRUE(tela.GetFim());
    EXPECT_EQ(0, tela.GetEscolhido());
    EXPECT_EQ(std::vector<std::string>{"official"}, jogados);

    jogados.clear();
    tela.SetarPacotes();
    apertar(KEY_ESC);
    EXPECT_TRUE(tela.GetFim());
    EXPECT_EQ(-1, tela.GetEscolhido());
    EXPECT_TRUE(jogados.empty());
}

// S in the main menu opens the screen: a pack chosen there is played, and the
// menu goes on.
TEST_F(TelaDosPacotes, OMenuLevaATelaDosPacotesPeloS) {
    Menu menu;
    carregarDaPastaDeApresentacao([&] { menu.SetaTudo(); });
    menu.SetPacotes(tela.pacotes, tela.jogar);
    // The keys held from pass to pass: S (the screen), down, Enter, then ESC in the menu.
    const std::vector<std::vector<int>> teclas = {{}, {KEY_S}, {}, {KEY_DOWN}, {}, {KEY_ENTER}, {}, {}, {KEY_ESC}};
    size_t passo = 0;
    auto aplicar = [&] {
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        for (int k : teclas[std::min(passo, teclas.size() - 1)]) key[k] = 1;
    };
    aplicar();
    gravacao.aoDescansar = [&](int) {
        if (++passo > 60) throw std::runtime_error("the menu did not end");
        aplicar();
    };
    menu.ExecutarMenu(telaFalsa, false);
    EXPECT_EQ(std::vector<std::string>{"noite"}, jogados);
    EXPECT_EQ(0, menu.GetFlagJogadores());
    menu.LiberarMenu();
}

// In English the menu's packs button, lit and unlit, is the picture it has always
// been (the sums of those pictures): its words at twice the size, past the pane.
TEST_F(TelaDosPacotes, OBotaoDosPacotesEmInglesEOQueEra) {
    const uint64_t antes[2] = {0xbc8b090943c2e431ull, 0xba68324a5a7098a8ull};
    for (bool aceso : {false, true}) {
        SCOPED_TRACE(aceso);
        BITMAP* b = lerImagem(FIGURAS_DO_MENU[0]);
        ASSERT_TRUE(b);
        desenharBotaoDosPacotes(b, aceso);
        EXPECT_EQ(antes[aceso], somaDosPixels(b));
        destroy_bitmap(b);
    }
}

}  // namespace
