// The words of play's pictures, which the game writes on the generator's bare
// plates: in English the pictures the generator painted whole before, and in
// another language words that stay on their plates, which grow for them.
#include "ambiente.h"

#include "anotacao.h"
#include "idiomaDeTeste.h"
#include "imagens.h"
#include "letreiro.h"
#include "placas.h"
#include "traducao.h"

namespace {

class Placas : public ::testing::Test {
protected:
    void SetUp() override { iniciarBibliotecaDeTeste(); }
};

// The bare plates, read once: the game keeps each label made for a plate.
BITMAP* placaDoRotulo(int estagio) {
    static BITMAP* placas[3] = {};
    if (!placas[estagio]) placas[estagio] = lerImagem(ROTULOS_DOS_ESTAGIOS[estagio]);
    return placas[estagio];
}
// Each picture as play shows it, from the bare picture in the data folder; the
// stage labels are the game's own bitmaps, not to be freed.
BITMAP* rotulo(int estagio) { return rotuloDoEstagio(estagio, placaDoRotulo(estagio), 320, 0); }
BITMAP* pausa() {
    BITMAP* b = lerImagem(FIGURA_DA_PAUSA);
    escreverTituloDaPausa(b);
    return b;
}
BITMAP* fimDeJogo() {
    BITMAP* b = lerImagem(FIGURA_DO_FIM_DE_JOGO);
    escreverNoFimDeJogo(b);
    return b;
}

TEST_F(Placas, EmInglesAsFigurasSaoAsDeAntes) {
    EXPECT_EQ("Press P to resume", dicaDaPausa());
    const std::pair<const char*, uint64_t> antes[] = {
        {ROTULOS_DOS_ESTAGIOS[0], 0xce8066125e6609abull}, {ROTULOS_DOS_ESTAGIOS[1], 0xa9f04aeff215906full},
        {ROTULOS_DOS_ESTAGIOS[2], 0x1cc5c2b89f8b639bull}, {FIGURA_DA_PAUSA, 0xd8597f0fc509e9a4ull},
        {FIGURA_DO_FIM_DE_JOGO, 0x9673bb0e64e7f4b4ull},
    };
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(antes[i].first);
        BITMAP* b = i < 3 ? rotulo(i) : i == 3 ? pausa() : fimDeJogo();
        ASSERT_TRUE(b);
        EXPECT_EQ(antes[i].second, somaDosPixels(b));
        if (i >= 3) destroy_bitmap(b);
    }
}

// Longer words: the pause's plate and a stage's label widen about their middle
// with their rims kept, a title too wide for the screen takes a smaller scale,
// and every word is noted inside its plate or the screen.
TEST_F(Placas, UmaTraducaoMaisLongaCabeNaSuaPlaca) {
    IdiomaDeTeste idioma({
        {"PAUSED", "EM PAUSA"},
        {"Press %s to resume", "Aperte %s para voltar ao jogo"},
        {"FINAL STAGE", "FASE FINAL DO JOGO"},
        {"GAME OVER", "O JOGO TERMINOU"},
        {"The Kessarins are lost...", "Os Kessarins estão perdidos..."},
    });
    if (!idioma.emUso()) GTEST_SKIP() << "no msgfmt to make a catalogue with";
    EXPECT_EQ("Aperte P para voltar ao jogo", dicaDaPausa());

    BITMAP* nua = lerImagem(FIGURA_DA_PAUSA);
    comecarAnotacao();
    BITMAP* p = pausa();
    BITMAP* r = rotulo(2);
    BITMAP* g = fimDeJogo();
    const std::vector<TextoAnotado> escritos = terminarAnotacao();
    ASSERT_EQ(5u, escritos.size());
    const CaixaDoTexto tela{0, 0, 800, 600};
    // "Aperte P para voltar ao jogo": 28 letters at scale 2, 16 pixels from each rim.
    const int largura = 28 * 16 + 3 + 32, x0 = 400 - largura / 2;
    const cenarios::CaixaDaPausa velha = cenarios::PLACA_DA_PAUSA;
    const CaixaDoTexto caixaDaPausa{x0, velha.y0, x0 + largura, velha.y1 + 1};
    const CaixaDoTexto caixaDoRotulo{320, 0, 320 + r->w, r->h};
    const struct {
        const char* texto;
        CaixaDoTexto limite;
        int altura;
    } esperados[] = {
        {"EM PAUSA", caixaDaPausa, 43},
        {"Aperte P para voltar ao jogo", caixaDaPausa, 19},
        {"FASE FINAL DO JOGO", caixaDoRotulo, 19},
        {"O JOGO TERMINOU", tela, 6 * 8 + 3},   // scale 8 would be wider than the screen
        {"Os Kessarins estão perdidos...", tela, 19},
    };
    for (size_t i = 0; i < escritos.size(); ++i) {
        const TextoAnotado& e = escritos[i];
        SCOPED_TRACE(e.texto);
        EXPECT_EQ(esperados[i].texto, e.texto);
        const CaixaDoTexto& l = e.limite;
        const CaixaDoTexto& q = esperados[i].limite;
        EXPECT_EQ((std::vector<int>{q.x0, q.y0, q.x1, q.y1}), (std::vector<int>{l.x0, l.y0, l.x1, l.y1}));
        EXPECT_TRUE(e.limite.contem(e.onde));
        EXPECT_EQ(esperados[i].altura, e.onde.y1 - e.onde.y0);
    }
    // The wider pause plate: its rim's columns as the old plate's, moved out.
    for (int y = velha.y0; y <= velha.y1; ++y)
        for (int d = 0; d < 8; ++d) {
            ASSERT_EQ(getpixel(nua, velha.x0 + d, y), getpixel(p, x0 + d, y)) << d << "," << y;
            ASSERT_EQ(getpixel(nua, velha.x1 - d, y), getpixel(p, x0 + largura - 1 - d, y)) << d << "," << y;
        }
    // Laid over a frame of play, as the game lays it: the frame shows at the wider
    // plate's rounded corners, as at the old one's.
    BITMAP* quadro = create_bitmap_ex(16, 800, 600);
    clear_to_color(quadro, 0x1234);
    rectfill(quadro, velha.x0, velha.y0, velha.x1, velha.y1, 0x4321);   // under the old plate only
    draw_sprite(quadro, nua, 0, 0);
    escreverTituloDaPausa(quadro);
    for (int y : {velha.y0, velha.y1})
        for (int x : {x0, x0 + largura - 1}) EXPECT_EQ(0x1234, getpixel(quadro, x, y)) << x << "," << y;
    EXPECT_NE(0x1234, getpixel(quadro, x0 + 1, velha.y0));
    destroy_bitmap(quadro);
    // "FASE FINAL DO JOGO": 18 letters at scale 2 and the plate's 10 pixels.
    EXPECT_EQ(18 * 16 + 3 + 10, r->w);
    BITMAP* placa = placaDoRotulo(2);
    EXPECT_EQ(placa->h, r->h);
    for (int y = 0; y < r->h; ++y)
        for (int d = 0; d < 3; ++d) {
            ASSERT_EQ(getpixel(placa, d, y), getpixel(r, d, y)) << d << "," << y;
            ASSERT_EQ(getpixel(placa, placa->w - 1 - d, y), getpixel(r, r->w - 1 - d, y)) << d << "," << y;
        }
    // Back in English the label is made again.
    voltarAoIngles();
    EXPECT_EQ(0x1cc5c2b89f8b639bull, somaDosPixels(rotuloDoEstagio(2, placa, 320, 0)));
    for (BITMAP* b : {nua, p, g}) destroy_bitmap(b);
}

}  // namespace
