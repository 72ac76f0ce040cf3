// What the screens say about keys and buttons is what is in force: the prompts
// under remapped keys, and with the default keys the very pictures of before.
#include "ambiente.h"

#include "avisos.h"
#include "imagens.h"

namespace {

class Avisos : public ::testing::Test {
protected:
    void SetUp() override { iniciarBibliotecaDeTeste(); }
};

// A picture's pixels as the screen holds them, summed (FNV-1a over its size and
// its 16-bit pixels, row by row).
uint64_t somaDosPixels(BITMAP* b) {
    uint64_t s = 14695981039346656037ull;
    auto somar = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i) s = (s ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    somar(uint32_t(b->w));
    somar(uint32_t(b->h));
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) somar(uint32_t(getpixel(b, x, y)));
    return s;
}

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
