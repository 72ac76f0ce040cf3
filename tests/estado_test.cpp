// The state of play is one inventory: a reset gives the state a game starts
// with, and a captured state put back plays on exactly as it did the first time,
// so nothing that play changes lives outside it.
#include <algorithm>
#include <random>
#include <string>

#include "ambiente.h"

namespace {

// Which parts of two states differ, by name, for a readable failure.
std::string diferencas(const EstadoDaPartida& a, const EstadoDaPartida& b) {
    std::string r;
    auto parte = [&r](bool igual, const char* nome) {
        if (!igual) r += std::string(r.empty() ? "" : ", ") + nome;
    };
    EstadoDaPartida::compararPartes(a, b, [&parte](const char* nome, bool igual) { parte(igual, nome); });
    return r.empty() ? "equal" : r;
}

class EstadoDaPartidaTeste : public JogoTeste {
protected:
    // Random frames of both players on the real screens, the shortcut and R now
    // and then; never a pause (the pause waits on the keyboard) and never ESC.
    void jogarAoAcaso(std::mt19937& sorte, int quadros) {
        std::bernoulli_distribution anda(0.6), outro(0.15), raro(0.01);
        for (int n = 0; n < quadros; ++n) {
            Comando c;
            for (ComandoJogador& j : c.jogador) {
                j.direita = anda(sorte);
                j.esquerda = outro(sorte);
                j.pulo = outro(sorte);
                j.golpe = outro(sorte);
                j.volta = outro(sorte);
            }
            c.fimDosPoderes = raro(sorte);
            c.atalho = raro(sorte);
            gravacao.chamadas.clear();
            if (quadroDeJogo(telaFalsa, c) != Desfecho::Continua) reiniciarEComecar();
        }
    }
    void reiniciarEComecar() {
        reiniciarPartida();
        comecarPartida(MODO_DOIS_JOGADORES, 1);
    }
    void SetUp() override {
        JogoTeste::SetUp();
        ASSERT_EQ("", carregarMundo());
        reiniciarEComecar();
    }
};

TEST_F(EstadoDaPartidaTeste, ReiniciarDepoisDeJogarDaOEstadoDeUmJogoNovo) {
    std::mt19937 sorte(7);
    jogarAoAcaso(sorte, 1000);
    ASSERT_NE(EstadoDaPartida(), capturarPartida()) << "a thousand frames changed nothing";
    reiniciarPartida();
    EXPECT_EQ("equal", diferencas(EstadoDaPartida(), capturarPartida()));
    // Controle's share of the state is part of it.
    EXPECT_EQ(0, Controle.GetNumeroEstagio());
    EXPECT_EQ(0, Controle.GetFaseEstagio());
    EXPECT_FALSE(Controle.GetPoder(0) || Controle.GetPoder(1));
}

TEST_F(EstadoDaPartidaTeste, EstadoRestauradoDepoisDeMilQuadrosEhOMesmoEJogaIgual) {
    std::mt19937 sorte(11);
    jogarAoAcaso(sorte, 300);
    const EstadoDaPartida antes = capturarPartida();
    const std::mt19937 mesmaSorte = sorte;
    const long relogio = gravacao.agora;   // the clock is the world's, not the game's: it is set back by hand

    jogarAoAcaso(sorte, 1000);
    const EstadoDaPartida primeiraVez = capturarPartida();
    ASSERT_NE(antes, primeiraVez);

    restaurarPartida(antes);
    EXPECT_EQ("equal", diferencas(antes, capturarPartida()));
    gravacao.agora = relogio;
    sorte = mesmaSorte;
    jogarAoAcaso(sorte, 1000);
    EXPECT_EQ("equal", diferencas(primeiraVez, capturarPartida()))
        << "play after a restore went elsewhere: some state of play lives outside the inventory";
}

TEST(Comandos, CodificarEDecodificarGuardamCadaTecla) {
    for (uint16_t bits = 0; bits < (1u << 14); ++bits) ASSERT_EQ(bits, codificar(decodificar(bits))) << bits;
    Comando c;
    c.jogador[1].volta = true;
    c.sair = true;
    EXPECT_EQ(c, decodificar(codificar(c)));
}

TEST(Comandos, OTecladoDaOsComandosDeCadaJogador) {
    const struct {
        int tecla;
        const char* nome;
        bool (*ligado)(const Comando&);
    } casos[] = {
        {KEY_LEFT, "player one left", [](const Comando& c) { return c.jogador[0].esquerda; }},
        {KEY_RIGHT, "player one right", [](const Comando& c) { return c.jogador[0].direita; }},
        {KEY_UP, "player one jump", [](const Comando& c) { return c.jogador[0].pulo; }},
        {KEY_K, "player one attack", [](const Comando& c) { return c.jogador[0].golpe; }},
        {KEY_F6, "player one comeback", [](const Comando& c) { return c.jogador[0].volta; }},
        {KEY_A, "player two left", [](const Comando& c) { return c.jogador[1].esquerda; }},
        {KEY_D, "player two right", [](const Comando& c) { return c.jogador[1].direita; }},
        {KEY_W, "player two jump", [](const Comando& c) { return c.jogador[1].pulo; }},
        {KEY_F, "player two attack", [](const Comando& c) { return c.jogador[1].golpe; }},
        {KEY_F7, "player two comeback", [](const Comando& c) { return c.jogador[1].volta; }},
        {KEY_P, "pause", [](const Comando& c) { return c.pausa; }},
        {KEY_R, "bolts end", [](const Comando& c) { return c.fimDosPoderes; }},
        {KEY_F1, "shortcut", [](const Comando& c) { return c.atalho; }},
        {KEY_ESC, "quit", [](const Comando& c) { return c.sair; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const Comando c = comandoDe({caso.tecla});
        EXPECT_TRUE(caso.ligado(c));
        // Exactly one bit: no key gives two commands.
        const uint16_t bits = codificar(c);
        EXPECT_EQ(0, bits & (bits - 1));
    }
    EXPECT_EQ(Comando{}, comandoDe({KEY_ENTER, KEY_SPACE, KEY_Q}));
}

}  // namespace
