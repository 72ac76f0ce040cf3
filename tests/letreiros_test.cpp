// Words laid into pictures are measured in letters: an accented letter is two
// bytes of UTF-8 but one letter wide, on a banner, a result's plate or a title.
#include "ambiente.h"

#include "escrita.h"
#include "letreiros.h"

namespace {

class Letreiros : public ::testing::Test {
protected:
    void SetUp() override { iniciarBibliotecaDeTeste(); }
};

// The columns of a mask that hold ink.
int ultimaColunaComTinta(const cenarios::Imagem& m) {
    int ultima = -1;
    for (int x = 0; x < m.largura(); ++x)
        for (int y = 0; y < m.altura(); ++y)
            if (m.pixel(x, y) != cenarios::Cor{0, 0, 0}) ultima = x;
    return ultima;
}

TEST_F(Letreiros, UmaLetraAcentuadaTemALarguraDeUmaLetra) {
    const struct {
        const char* texto;
        int letras;
    } casos[] = {{"PRESS F6", 8}, {"APERTE ESPAÇO", 13}, {"VÍRGULA", 7}, {"ÇÃO", 3}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        for (int escala : {1, 2}) EXPECT_EQ(c.letras * 8 * escala + 3, larguraDoLetreiro(c.texto, escala));
        // Every letter is drawn, the last one too, and nothing past it: its ink
        // ends in the last letter's cell.
        const cenarios::Imagem m = marcaDoTexto(c.texto, 1);
        EXPECT_EQ(c.letras * 8 + 3, m.largura());
        const int fim = ultimaColunaComTinta(m);
        EXPECT_GT(fim, (c.letras - 1) * 8);
        EXPECT_LE(fim, c.letras * 8);
    }
}

TEST_F(Letreiros, OCorteContaLetrasENaoPartiUmaLetra) {
    const struct {
        const char* texto;
        int maximo;
        const char* cortado;
    } casos[] = {
        {"ÁÉÍÓÚ", 5, "ÁÉÍÓÚ"},       // five letters (ten bytes) fit five
        {"ÁÉÍÓÚÇ", 5, "ÁÉ..."},      // six do not: two letters and the dots
        {"Building [Noite]...", 12, "Building ..."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const std::string r = cortarTexto(c.texto, c.maximo);
        EXPECT_EQ(c.cortado, r);
        EXPECT_LE(letrasDoTexto(r), c.maximo);
    }
}

// An enlarged title keeps its scale where it fits and takes a smaller one where
// a longer translation would leave its box; either way it is noted where it is.
TEST_F(Letreiros, UmTituloAmpliadoFicaNaSuaCaixa) {
    BITMAP* b = create_bitmap(800, 100);
    ASSERT_TRUE(b);
    const struct {
        const char* texto;
        int larguraDaCaixa, escala;
    } casos[] = {{"OPTIONS", 780, 5}, {"OPÇÕES DE JOGO E DE JANELA", 780, 3}, {"STAGE PACKS", 100, 1}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        clear_to_color(b, 0);
        const CaixaDoTexto caixa{400 - c.larguraDaCaixa / 2, 0, 400 + c.larguraDaCaixa / 2, 100};
        comecarAnotacao();
        escreverAmpliado(b, c.texto, 400, 10, 5, makecol(255, 255, 255), -1, Alinhamento::centro, caixa);
        const std::vector<TextoAnotado> notas = terminarAnotacao();
        ASSERT_EQ(1u, notas.size());
        EXPECT_EQ(c.texto, notas[0].texto);
        EXPECT_TRUE(caixa.contem(notas[0].onde));
        EXPECT_EQ(8 * c.escala, notas[0].onde.y1 - notas[0].onde.y0);
        // What is drawn is what is noted: ink inside the note, none outside it.
        for (int y = 0; y < b->h; ++y)
            for (int x = 0; x < b->w; ++x)
                if (getpixel(b, x, y) != 0) {
                    ASSERT_TRUE(x >= notas[0].onde.x0 && x < notas[0].onde.x1 && y >= notas[0].onde.y0 &&
                                y < notas[0].onde.y1)
                        << x << "," << y;
                }
    }
    destroy_bitmap(b);
}

}  // namespace
