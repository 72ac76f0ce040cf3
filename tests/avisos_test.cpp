// What the screens say about keys and buttons is what is in force: the prompts
// under remapped keys, and with the default keys the very pictures of before.
#include "ambiente.h"

#include "avisos.h"
#include "TelaDeOpcoes.h"
#include "dicasDoMenu.h"
#include "imagens.h"
#include "palavrasDoMenu.h"

namespace {

class Avisos : public ::testing::Test {
protected:
    void SetUp() override { iniciarBibliotecaDeTeste(); }
};

Controles remapeados() {
    Controles c = controlesPadrao();
    c.teclas[0].volta = KEY_TAB;
    c.teclas[1].volta = KEY_BACKSPACE;
    c.botoes[0].volta = 2;
    c.botoes[1].volta = 9;
    return c;
}

struct CasoDeAviso {
    const char* nome;
    int jogador;
    Controles controles;
    std::vector<int> botoes;
    std::vector<std::string> linhas;
};

TEST_F(Avisos, OsAvisosDeVoltaDizemAsTeclasEmVigor) {
    const CasoDeAviso casos[] = {
        {"default, player one", 0, controlesPadrao(), {}, {"PLAYER 1", "PRESS F6"}},
        {"default, player two", 1, controlesPadrao(), {}, {"PLAYER 2", "PRESS F7"}},
        {"remapped, player one", 0, remapeados(), {}, {"PLAYER 1", "PRESS TAB"}},
        {"remapped, player two on a pad", 1, remapeados(), {9}, {"PLAYER 2", "PRESS BACKSPACE", "OR PAD L3"}},
        {"one player on two pads", 0, remapeados(), {2, 3}, {"PLAYER 1", "PRESS TAB", "OR PAD X", "OR PAD Y"}},
    };
    for (const CasoDeAviso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.linhas, linhasDoAviso(c.jogador, c.controles, c.botoes));
    }
}

// The banners of the default keys are the pictures the generator painted whole
// before the words moved to the game (their sums taken from those pictures); a
// longer key grows the plate, its rim kept.
TEST_F(Avisos, ComAsTeclasPadraoOsAvisosSaoAsFigurasDeAntes) {
    const uint64_t antes[2] = {0xf4e882444c79db06ull, 0x9e4974608d19f466ull};
    for (int j = 0; j < 2; ++j) {
        SCOPED_TRACE(j);
        BITMAP* placa = lerImagem(AVISOS_DE_VOLTA[j]);
        ASSERT_TRUE(placa);
        BITMAP* aviso = comporAviso(j, placa, linhasDoAviso(j, controlesPadrao(), {}));
        EXPECT_EQ(antes[j], somaDosPixels(aviso));
        BITMAP* longo = comporAviso(j, placa, linhasDoAviso(j, remapeados(), {7}));
        // "OR PAD START" and "PRESS BACKSPACE" at scale 2, 8 pixels a letter
        // doubled and 3 for the outline, and 10 for the plate.
        EXPECT_EQ((j == 0 ? 12 : 15) * 16 + 3 + 10, longo->w);
        EXPECT_EQ(3 * 19 + 8, longo->h);
        for (int y : {0, 1, 2, placa->h / 2})
            for (int x : {0, 1, 2}) {
                EXPECT_EQ(getpixel(placa, x, y), getpixel(longo, x, y)) << x << "," << y;
                EXPECT_EQ(getpixel(placa, placa->w - 1 - x, y), getpixel(longo, longo->w - 1 - x, y)) << x << "," << y;
            }
        destroy_bitmap(longo);
        destroy_bitmap(aviso);
        destroy_bitmap(placa);
    }
}

}  // namespace

namespace {

// Every other prompt that names a key or a button: the pause's, the title menu's
// options button, the hero choice's hint and the options screen's pad line.
TEST_F(Avisos, OsOutrosAvisosDizemOsBotoesEmVigor) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    Controles outros = controlesPadrao();
    outros.botoes[0].pausa = 6;   // BACK
    outros.botoes[0].pulo = 1;
    outros.botoes[1].pausa = 2;   // X, also a key's name
    outros.botoes[1].pulo = 3;
    Controles numerados = controlesPadrao();
    numerados.botoes[0].pausa = numerados.botoes[1].pausa = 12;
    const std::pair<std::string, std::string> casos[] = {
        {linhasDaPausa({7}, {})[0], "or START on a pad"},
        {linhasDaPausa({6, 2}, {"SPEED 70%"})[0], "or BACK or X on a pad"},
        {linhasDaPausa({}, {"SPEED 70%", "INFINITE LIVES"})[0], "Assists: SPEED 70%, INFINITE LIVES"},
        {textoDasOpcoes(controlesPadrao()), OPCOES_PADRAO},
        {textoDasOpcoes(outros), "O OR BACK OR PAD X: OPTIONS"},
        {textoDasOpcoes(numerados), "O OR BUTTON 12: OPTIONS"},
        {textoDaEscolha(controlesPadrao(), 0, letras), ESCOLHA_PADRAO},
        {textoDaEscolha(controlesPadrao(), 1, letras), "PICK A HERO: MOUSE, ARROWS AND ENTER, OR PAD: STICK AND A."},
        {textoDaEscolha(outros, 2, letras), "MOUSE, ARROWS AND ENTER, OR PAD: STICK AND B OR Y."},
        {TelaDeOpcoes::dicas(outros, 0)[1], "ESC: BACK TO THE MENU (EACH CHANGE IS SAVED AT ONCE)"},
        {TelaDeOpcoes::dicas(outros, 1)[2], "PAD: STICK MOVES   B: CHANGE   BACK: BACK TO THE MENU"},
        {TelaDeOpcoes::dicas(outros, 2)[2], "PAD: STICK MOVES   B OR Y: CHANGE   BACK OR X: BACK TO THE MENU"},
    };
    for (const auto& [dito, esperado] : casos) EXPECT_EQ(esperado, dito);
    EXPECT_TRUE(linhasDaPausa({}, {}).empty()) << "no pad, no assist: the pause picture as it is";
    // What the hero choice says fits its panel.
    EXPECT_LE(letras.largura(textoDaEscolha(outros, 2, letras), ESCALA_DAS_DICAS), LARGURA_DA_DICA_DA_ESCOLHA);
}

// With the default keys, no pad and English the menu's pictures are those the
// generator painted whole before their words moved to the game (the sums of
// those pictures): the keys' hints and the words of each picture written on them.
TEST_F(Avisos, ComAsTeclasPadraoOMenuEOQueEra) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const std::pair<const char*, uint64_t> antes[] = {
        {FIGURAS_DO_MENU[0], 0x7b46438ac73ab6c1ull},    {FIGURAS_DO_MENU[1], 0x44bfb243d71be2bdull},
        {FIGURAS_DO_MENU[2], 0x869d3fa0dbe964b5ull},    {FIGURAS_DO_MENU[3], 0xb132696e99bda4efull},
        {FIGURAS_DA_ESCOLHA[0], 0x91d605744c1ab37aull}, {FIGURAS_DA_ESCOLHA[1], 0x9b8512dadb2b209eull},
        {FIGURAS_DA_ESCOLHA[2], 0x2c5f3cbcca19860full}, {FIGURAS_DA_ESCOLHA[3], 0x8858174c3404e78dull},
        {FIGURAS_DA_ESCOLHA[4], 0xc3156ed6da38b777ull}, {FIGURAS_DA_ESCOLHA[5], 0x07420118489cbf11ull},
        {FIGURAS_DA_ESCOLHA[6], 0xda8b23f24d997ea8ull}, {FIGURAS_DAS_INSTRUCOES[0], 0x705e32f8cc38b084ull},
        {FIGURAS_DAS_INSTRUCOES[1], 0x34a066da3c05ff47ull},
    };
    for (size_t i = 0; i < sizeof antes / sizeof antes[0]; ++i) {
        SCOPED_TRACE(antes[i].first);
        BITMAP* figura = lerImagem(antes[i].first);
        ASSERT_TRUE(figura);
        escreverPalavrasDoMenu(figura, antes[i].first, letras);
        if (i < 4)
            desenharBotaoDasOpcoes(figura, letras, textoDasOpcoes(controlesPadrao()), false);
        else if (i < 11)
            escreverNoMenu(figura, letras, textoDaEscolha(controlesPadrao(), 0, letras), X_DA_DICA_DA_ESCOLHA,
                           Y_DA_DICA_DA_ESCOLHA, PERGAMINHO, BASE_DA_DICA_DA_ESCOLHA);
        EXPECT_EQ(antes[i].second, somaDosPixels(figura));
        destroy_bitmap(figura);
    }
}

}  // namespace
