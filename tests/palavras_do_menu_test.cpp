// The menu's lettering takes the player's words: UTF-8 letters, the accented
// capitals of Portuguese drawn from the data folder's letters picture, and
// the words the game writes on the menu's bare pictures each noted in a box of
// its own, narrower letters where a long one would leave it.
#include "ambiente.h"

#include "anotacao.h"
#include "apresentacao.h"
#include "dicasDoMenu.h"
#include "idiomaDeTeste.h"
#include "imagens.h"
#include "palavrasDoMenu.h"
#include "rotulos.h"

namespace {

class PalavrasDoMenu : public ::testing::Test {
protected:
    void SetUp() override { iniciarBibliotecaDeTeste(); }
};

// Letters of three columns (I), five (A, E, Á, Ç), a space and a letter the
// lettering lacks (three, as a space), counted by code point with a column
// between; a mark after its letter, or an accented capital of no cell of its
// own (È), is as wide as the letter.
TEST_F(PalavrasDoMenu, LarguraContaLetrasEmUtf8) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const struct {
        const char* texto;
        int colunas;
    } casos[] = {
        {"I", 3},   {"A", 5},    {"Á", 5},        {"Í", 3},        {"AÇÃO", 23}, {"É E", 15},
        {"ß", 3},   {"A\xC3", 9}, {"", 0},         {"A\u0301I", 9}, {"È", 5},     {"C\u0327AO", 17},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(c.colunas, letras.largura(c.texto, 1));
        EXPECT_EQ(c.colunas * 2, letras.largura(c.texto, 2));
    }
}

// An accented capital is its letter, full height, with the accent on the first
// row of two above the cell, the cedilla on the row under it; the same whether
// the text holds the accented capital or the letter and its combining mark.
// Drawn at 2 x 3 letter pixels with the cell's top at row 6 of a picture of 13
// letter rows: the two rows above, the cell, the row below.
TEST_F(PalavrasDoMenu, MaiusculaAcentuadaEALetraInteiraComSuaMarca) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const int ex = 2, ey = 3;
    auto desenho = [&](const std::string& texto) {
        cenarios::Imagem img(5 * ex, 10 * ey);
        letras.escrever(img, texto, 0, 2 * ey, {255, 255, 255}, {255, 255, 255}, ex, ey);
        return img;
    };
    auto temTinta = [](const cenarios::Imagem& img, int y0, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < img.largura(); ++x)
                if (img.pixel(x, y) != cenarios::MAGENTA) return true;
        return false;
    };
    const struct {
        const char *acentuada, *letra, *marca;
    } casos[] = {
        {"Á", "A", "\u0301"}, {"Â", "A", "\u0302"}, {"Ã", "A", "\u0303"}, {"À", "A", "\u0300"},
        {"É", "E", "\u0301"}, {"Ê", "E", "\u0302"}, {"Í", "I", "\u0301"}, {"Ó", "O", "\u0301"},
        {"Ô", "O", "\u0302"}, {"Õ", "O", "\u0303"}, {"Ú", "U", "\u0301"}, {"Ç", "C", "\u0327"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.acentuada);
        const cenarios::Imagem acentuada = desenho(c.acentuada), letra = desenho(c.letra);
        const bool cedilha = std::string(c.acentuada) == "Ç";
        EXPECT_TRUE(acentuada.bmp() == desenho(std::string(c.letra) + c.marca).bmp()) << "with the combining mark";
        // The letter's own cell, untouched by its mark.
        cenarios::Imagem celula(5 * ex, 7 * ey), celulaDaLetra(5 * ex, 7 * ey);
        celula.copiar(acentuada, 0, -2 * ey, false);
        celulaDaLetra.copiar(letra, 0, -2 * ey, false);
        EXPECT_TRUE(celula.bmp() == celulaDaLetra.bmp()) << "the letter's cell";
        EXPECT_EQ(!cedilha, temTinta(acentuada, 0, ey)) << "the accent";
        EXPECT_FALSE(temTinta(acentuada, ey, 2 * ey)) << "a blank row between accent and letter";
        EXPECT_EQ(cedilha, temTinta(acentuada, 9 * ey, 10 * ey)) << "the cedilla";
        EXPECT_EQ(cedilha ? 0 : 2 * ey, letras.acimaDe(c.acentuada, ey));
        EXPECT_EQ(cedilha ? ey : 0, letras.abaixoDe(c.acentuada, ey));
    }
    // Words without marks take no room beyond their letters: the English layers
    // stay the size they were.
    EXPECT_EQ(0, letras.acimaDe("INSTRUCTIONS", ey) + letras.abaixoDe("INSTRUCTIONS", ey));
    // The sheet holds the marks; the accented capitals' cells are blank.
    for (char32_t c : cenarios::letrasDe("ÁÂÃÀÇÉÊÍÓÔÕÚ")) EXPECT_FALSE(letras.todas().count(c)) << uint32_t(c);
    for (char32_t m : {0x301, 0x300, 0x302, 0x303, 0x327}) EXPECT_TRUE(letras.todas().count(m)) << uint32_t(m);
}

// A label's layer holds its accents and cedillas beyond the words' box, which
// stays the box of the same words unaccented: the marks are not cut off, and the
// words are noted where the letters are.
TEST_F(PalavrasDoMenu, CamadaDoRotuloGuardaAsMarcas) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const cenarios::Cor tinta{10, 10, 10}, topo{255, 255, 255};
    const cenarios::Camada com = cenarios::camadaDoRotulo(letras, "OPÇÕES", 40, 30, topo, topo, 2, 3, tinta);
    const cenarios::Camada sem = cenarios::camadaDoRotulo(letras, "OPCOES", 40, 30, topo, topo, 2, 3, tinta);
    EXPECT_EQ(sem.caixa().x0, com.caixa().x0);
    EXPECT_EQ(sem.caixa().y0, com.caixa().y0);
    EXPECT_EQ(sem.caixa().x1, com.caixa().x1);
    EXPECT_EQ(sem.caixa().y1, com.caixa().y1);
    auto tintaNaLinha = [](const cenarios::Camada& c, int y) {
        int n = 0;
        for (int x = 0; x < c.imagem.largura(); ++x) n += c.imagem.pixel(x, y - c.y) == cenarios::Cor{255, 255, 255};
        return n;
    };
    EXPECT_EQ(2 * 5, tintaNaLinha(com, 30 - 2 * 3)) << "the tilde, five columns over the O";
    EXPECT_EQ(2, tintaNaLinha(com, 30 + 7 * 3)) << "the cedilla, one column under the C";
}

// A sheet of before the accented letters (the first 41 cells) still reads, with
// those letters alone.
TEST_F(PalavrasDoMenu, FolhaAntigaAindaSeLe) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const cenarios::Imagem folha = cenarios::folhaDasLetras(letras);
    cenarios::Imagem antiga(41 * 6 - 1, cenarios::Letras::linhas);
    antiga.copiar(folha, 0, 0, false);
    const cenarios::Letras lidas = cenarios::letrasDaFolha(antiga);
    EXPECT_EQ(41u, lidas.todas().size());
    EXPECT_FALSE(lidas.tem(U'Á'));
    EXPECT_EQ(letras.todas().at(U':'), lidas.todas().at(U':'));
}

struct CasoDeFigura {
    const char* nome;
    std::vector<std::string> algumas;   // texts that must be among those noted
    size_t quantas;                     // how many texts the picture has
};

// Writes each picture's words, and checks that every one is noted inside its box
// and over no other, and that the words are the pictures'.
void conferirFiguras(const std::vector<CasoDeFigura>& casos) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        BITMAP* figura = lerImagem(c.nome);
        ASSERT_TRUE(figura);
        comecarAnotacao();
        escreverPalavrasDoMenu(figura, c.nome, letras);
        const std::vector<TextoAnotado> escritos = terminarAnotacao();
        destroy_bitmap(figura);
        EXPECT_EQ(c.quantas, escritos.size());
        for (const std::string& palavra : c.algumas) {
            bool achou = false;
            for (const TextoAnotado& e : escritos) achou = achou || e.texto == palavra;
            EXPECT_TRUE(achou) << palavra;
        }
        for (size_t i = 0; i < escritos.size(); ++i) {
            const TextoAnotado& e = escritos[i];
            EXPECT_TRUE(e.limite.contem(e.onde)) << e.texto;
            EXPECT_TRUE((CaixaDoTexto{0, 0, 800, 600}).contem(e.limite)) << e.texto;
            for (size_t j = i + 1; j < escritos.size(); ++j)
                EXPECT_FALSE(e.onde.toca(escritos[j].onde)) << e.texto << " / " << escritos[j].texto;
        }
    }
}

// In English, the goal in its six lines.
TEST_F(PalavrasDoMenu, CadaPalavraNaSuaCaixaESemSobreporOutra) {
    conferirFiguras({
        {FIGURAS_DO_MENU[2], {"THE SEVEN SPHERES", "1 PLAYER", "2 PLAYERS", "INSTRUCTIONS"}, 4},
        {FIGURAS_DA_ESCOLHA[3], {"CHOOSE", "YOUR", "HERO", "A TALL WARRIOR", "SMALL AND QUICK", "BACK"}, 7},
        {FIGURAS_DAS_INSTRUCOES[1],
         {"INSTRUCTIONS", "THE QUEST", "key or button while lives remain.", "PLAYER TWO", "Walk, steer", "Pause", "BOTH",
          "PLAYERS", "BACK"},
         1 + 1 + 6 + 2 * 5 + 4 + 2 + 1},
    });
}

// Translations longer than the room, or in fewer lines: they stay in their boxes
// (narrower letters, a label moved in from the card's side), one line a line.
TEST_F(PalavrasDoMenu, TraducoesLongasFicamNasCaixas) {
    // 392 pixels at its own size: it fits a card's side of the screen (395), but
    // not centred under either hero.
    const std::string longa = "UM GUERREIRO ALTO, FORTE E MUITO BOM";
    const std::string linhaLonga = "Esta linha do objetivo tem letras demais para caber inteira";
    IdiomaDeTeste idioma({{"A TALL WARRIOR", longa},
                          {"SMALL AND QUICK", longa},
                          {"INSTRUCTIONS", "INSTRUÇÕES PARA JOGAR"},
                          {"CHOOSE\nYOUR\nHERO", "ESCOLHA\nHERÓI"},
                          {"THE QUEST", "A MISSÃO DOS DOIS HERÓIS NAS DUAS FASES"},
                          {"Walk, steer", "Andar e guiar o salto"},
                          {"BOTH\nPLAYERS", "OS DOIS JOGADORES JUNTOS"},
                          {"Gather the seven Kessarins across two stages\n"
                           "and defeat the ghost on the last screen:\n"
                           "then the dragon Zorvath grants your wishes.\n"
                           "Zombies, rocks and boulders cost a life.\n"
                           "A fallen hero comes back on its come-back\n"
                           "key or button while lives remain.",
                           "Curta.\n" + linhaLonga}});
    if (!idioma.emUso()) GTEST_SKIP() << "no catalogue could be made";
    conferirFiguras({
        {FIGURAS_DO_MENU[3], {"INSTRUÇÕES PARA JOGAR", "1 PLAYER"}, 4},
        {FIGURAS_DA_ESCOLHA[0], {"ESCOLHA", "HERÓI", longa}, 6},
        {FIGURAS_DAS_INSTRUCOES[0],
         {"INSTRUÇÕES PARA JOGAR", "A MISSÃO DOS DOIS HERÓIS NAS DUAS FASES", "Curta.", linhaLonga,
          "Andar e guiar o salto", "OS DOIS JOGADORES JUNTOS"},
         1 + 1 + 2 + 2 * 5 + 4 + 1 + 1},
    });
}

// Words too wide for their room take narrower letters, never less than one
// pixel a letter pixel; those that fit keep theirs.
TEST_F(PalavrasDoMenu, PalavraLongaFicaMaisEstreita) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    const struct {
        const char* texto;
        int ex, largura, alem, esperado;
    } casos[] = {
        {"BACK", 2, 54, 0, 2},      {"VOLTAR", 2, 54, 0, 1},       {"INSTRUÇÕES", 2, 139, 1, 2},
        {"JOGADORES", 3, 146, 1, 2}, {"MUITO MAIS LONGA", 4, 10, 5, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.texto);
        const int ex = cenarios::exQueCabe(letras, c.texto, c.ex, c.largura, c.alem);
        EXPECT_EQ(c.esperado, ex);
        if (ex > 1) {
            EXPECT_LE(letras.largura(c.texto, ex) + c.alem, c.largura);
        }
    }
}

// Written again over the same bitmap, a picture is the one read anew: the words
// of before do not stay under the new ones.
TEST_F(PalavrasDoMenu, RecomporEscreveSobreAFiguraNua) {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    for (const char* nome : {FIGURAS_DO_MENU[1], FIGURAS_DAS_INSTRUCOES[0]}) {
        SCOPED_TRACE(nome);
        BITMAP* nova = carregarFiguraDoMenu(nome, letras);
        BITMAP* usada = carregarFiguraDoMenu(nome, letras);
        ASSERT_TRUE(nova && usada);
        rectfill(usada, 300, 100, 600, 500, makecol(255, 255, 255));
        BITMAP* antes = usada;
        recomporFiguraDoMenu(usada, ".", nome, letras);
        EXPECT_EQ(antes, usada);
        EXPECT_EQ(0, pixelsDiferentes(nova, usada));
        destroy_bitmap(nova);
        destroy_bitmap(usada);
    }
}

}  // namespace

namespace {

class MenuEmOutraLingua : public JogoTeste {};

// A language chosen while the menu is loaded (in the options screen, say): the
// next picture the menu shows has that language's words, and English back gives
// the English pictures again. A menu of its own, with the distinctive pictures.
TEST_F(MenuEmOutraLingua, AProximaFiguraTemAsPalavrasDaLingua) {
    Menu menu;
    carregarDaPastaDeApresentacao([&] { menu.SetaTudo(); });
    definirModoTexto(-1);
    auto passo = [&](int x, int y) {
        mouse_x = x;
        mouse_y = y;
        mouse_b = 0;
        // From one lit item to another the menu passes by the unlit picture.
        for (int i = 0; i < 2; ++i) carregarDaPastaDeApresentacao([&] { menu.PassoMenu(); });
    };
    auto esperado = [](const char* figura) {
        BITMAP* d = desenhoEsperado(figura, {});
        desenharDicaDoEditor(d);
        return d;
    };
    BITMAP* emIngles = esperado("Menuinicial3.bmp");
    passo(400, 280);   // one player lit
    {
        IdiomaDeTeste idioma({{"2 PLAYERS", "2 JOGADORES"}, {"THE SEVEN SPHERES", "AS SETE ESFERAS"}});
        if (!idioma.emUso()) GTEST_SKIP() << "no catalogue could be made";
        BITMAP* traduzido = esperado("Menuinicial3.bmp");
        EXPECT_GT(pixelsDiferentes(emIngles, traduzido), 0);
        passo(400, 365);   // two players lit
        EXPECT_EQ(0, pixelsDiferentes(traduzido, menu.GetBuffer()));
        destroy_bitmap(traduzido);
        passo(400, 280);
    }
    passo(400, 365);
    EXPECT_EQ(0, pixelsDiferentes(emIngles, menu.GetBuffer()));
    destroy_bitmap(emIngles);
    menu.LiberarMenu();
}

}  // namespace
