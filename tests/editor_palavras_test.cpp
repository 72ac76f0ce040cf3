// The stage editor's words in every language: the panel's buttons stay where
// they always were in English, and in each catalogue the build ships (the
// pseudo-language's a third longer) both rows still fit the picture's width, with
// every prop's and theme's name; the words are cut and put in capitals by their
// letters, never through the middle of an accented one; a fault's lines wrap at
// a space.
#include <gtest/gtest.h>

#include <allegro.h>

#include <dirent.h>

#include <array>

#include "ambiente.h"
#include "desenhoDoEditor.h"
#include "escrita.h"
#include "painelDoEditor.h"
#include "traducao.h"

namespace {

TEST(CortesDoTexto, ContamLetrasNaoBytes) {
    iniciarBibliotecaDeTeste();
    struct Caso {
        const char* texto;
        int letras;
        const char* cortado, *comeco, *resto;
    };
    const Caso casos[] = {
        {"Lápide", 6, "Lápide", "Lápide", ""},
        {"Lápide ao pé da cruz", 10, "Lápide ...", "Lápide ao ", "pé da cruz"},
        {"ÁÉÍÓÚ ãõç", 5, "ÁÉ...", "ÁÉÍÓÚ", " ãõç"},
        {"plain words", 8, "plain...", "plain wo", "rds"},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(c.cortado, cortarTexto(c.texto, c.letras)) << c.texto;
        EXPECT_EQ(c.comeco, comecoDoTexto(c.texto, c.letras)) << c.texto;
        EXPECT_EQ(c.resto, restoDoTexto(c.texto, c.letras)) << c.texto;
    }
    EXPECT_EQ("ABÓBORA, FENO E AÇÃO 6", maiusculas("Abóbora, feno e ação 6"));
    EXPECT_EQ("Éle é", comMaiuscula("éle é"));
    EXPECT_EQ("", comMaiuscula(""));
}

// The English panel, button by button, as the editor's picture shows it.
TEST(PainelDoEditor, EmInglesCadaBotaoFicaOndeSempreEsteve) {
    iniciarBibliotecaDeTeste();
    voltarAoIngles();
    struct Onde {
        const char* rotulo;
        int x, largura;
    };
    const Onde linha1[] = {{"0 SELECT", 8, 64}, {"1 GROUND", 82, 64}, {"2 PIT", 156, 40}, {"3 PLATFORM", 206, 80},
                           {"4 ZOMBIE", 296, 64}, {"5 BOSS", 370, 48}, {"<", 428, 8},      {"", 446, 120},
                           {">", 576, 8},         {"G GRID", 594, 48}, {"H HIDE", 652, 48}};
    const Onde linha2[] = {{"", 8, 112},          {"[", 129, 8},        {"]", 233, 8},        {"S LOOK", 250, 48},
                           {"DEL", 307, 24},       {"^Z UNDO", 340, 56}, {"^Y REDO", 405, 56}, {"^S SAVE", 470, 56},
                           {"V CHECK", 535, 56},   {"F5 PLAY 1", 600, 72}, {"F6 PLAY 2", 681, 72}};
    const std::vector<BotaoDoEditor> botoes = botoesDoPainel();
    ASSERT_EQ(std::size(linha1) + std::size(linha2), botoes.size());
    for (size_t i = 0; i < botoes.size(); ++i) {
        const Onde& o = i < std::size(linha1) ? linha1[i] : linha2[i - std::size(linha1)];
        EXPECT_EQ(o.rotulo, botoes[i].rotulo) << i;
        EXPECT_EQ(o.x, botoes[i].x) << o.rotulo;
        EXPECT_EQ(o.largura, botoes[i].largura) << o.rotulo;
        EXPECT_EQ(Y_DAS_LINHAS_DO_PAINEL[i < std::size(linha1) ? 0 : 1], botoes[i].y) << o.rotulo;
    }
    EXPECT_EQ("6 ROCKFALL SIGN", rotuloDoEnfeite(12));
    EXPECT_EQ("T THEME PASS", rotuloDoTema(cenarios::Tema::serra));
    EXPECT_EQ("SEED 12", rotuloDaSemente(12));
}

// Each catalogue of the build (from the data folder, ../locale), English first.
std::vector<std::string> idiomasDaConstrucao() {
    std::vector<std::string> r{"en"};
    if (DIR* d = opendir("../locale")) {
        while (const dirent* e = readdir(d))
            if (e->d_name[0] != '.') r.push_back(e->d_name);
        closedir(d);
    }
    return r;
}

// In every language: each button inside the picture and clear of the next one,
// its words within it for every prop and theme it can show, and the seed's room
// holding a five-digit seed.
TEST(PainelDoEditor, CabeNaLarguraEmCadaIdioma) {
    iniciarBibliotecaDeTeste();
    for (const std::string& idioma : idiomasDaConstrucao()) {
        SCOPED_TRACE(idioma);
        if (idioma != "en") {
            ASSERT_EQ(std::vector<std::string>{}, escolherIdioma(idioma, {"../locale"}));
        }
        const std::vector<BotaoDoEditor> botoes = botoesDoPainel();
        for (size_t i = 0; i < botoes.size(); ++i) {
            const BotaoDoEditor& b = botoes[i];
            EXPECT_GE(b.x - 3, 0) << b.rotulo;
            EXPECT_LE(b.x + b.largura + 3, LARGURA_TELA) << b.rotulo;
            if (i + 1 < botoes.size() && botoes[i + 1].y == b.y) {
                EXPECT_LE(b.x + b.largura + 3, botoes[i + 1].x - 3) << b.rotulo;
            }
            std::vector<std::string> rotulos{b.rotulo};
            if (b.acao == ENFEITE)
                for (int p = 0; p < NUMERO_DE_PROPS; ++p) rotulos.push_back(rotuloDoEnfeite(p));
            if (b.acao == TEMA)
                for (int t = 0; t < cenarios::NUMERO_DE_TEMAS; ++t) rotulos.push_back(rotuloDoTema(cenarios::Tema(t)));
            for (const std::string& r : rotulos) {
                EXPECT_LE(larguraDoTexto(r, b.largura), b.largura) << r;
            }
            if (b.acao == SEMENTE_MENOS) {
                const int sala = botoes[i + 1].x - (b.x + b.largura);
                EXPECT_LE(larguraDoTexto(rotuloDaSemente(99999), sala), sala);
            }
        }
        voltarAoIngles();
    }
}

// A checker's fault longer than a line, with accented letters: its lines are cut
// at a space, each within 98 letters, and together they are the whole fault (no
// byte of an accented letter lost), the first letter in capitals.
TEST_F(JogoTeste, AsFalhasDoEditorQuebramNumEspaco) {
    std::array<TelaEditada, 12> telas;
    telas[0].veredito = -1;
    std::string falha = "é";
    for (int i = 0; i < 30; ++i) falha += " pôr ação";
    telas[0].falhas = {falha};
    const std::vector<BotaoDoEditor> botoes = botoesDoPainel();
    VistaDoEditor v;
    v.telas = &telas;
    v.botoes = &botoes;
    BITMAP* b = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    comecarAnotacao();
    desenharEditor(b, v);
    std::vector<std::string> linhas;
    for (const TextoAnotado& t : terminarAnotacao())
        if (t.texto.rfind("1. ", 0) == 0 || t.texto.rfind("   ", 0) == 0)
            if (linhas.empty() || linhas.back() != t.texto) linhas.push_back(t.texto);   // the shadow's twin
    destroy_bitmap(b);
    ASSERT_EQ(3u, linhas.size());
    EXPECT_EQ(0u, linhas[0].rfind("1. É pôr ação", 0)) << linhas[0];
    std::string junto;
    for (const std::string& l : linhas) {
        EXPECT_LE(letrasDoTexto(l), 98) << l;
        EXPECT_NE(' ', l.back()) << l;
        junto += (junto.empty() ? l : " " + l.substr(3));
    }
    EXPECT_EQ("1. É" + falha.substr(2), junto);
}

}  // namespace
