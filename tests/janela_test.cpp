// The window: the geometry the options and the desktop give, the enlargement of
// the 800 x 600 picture (whole scales and the fullscreen fit, plain and masked), the
// presentation through the geometry, and the menu's pointer mapped back.
#include "apresentacao.h"
#include "janela.h"
#include "opcoes.h"

void PrintTo(const Geometria& g, std::ostream* os) {
    *os << (g.telaCheia ? "fullscreen " : "window ") << g.larguraJanela << "x" << g.alturaJanela << ", box "
        << g.largura << "x" << g.altura << "+" << g.x << "+" << g.y;
}

namespace {

struct CasoDeGeometria {
    const char* nome;
    int escala;
    bool telaCheia, janela, inteira;
    int larguraDesktop, alturaDesktop;
    Geometria esperada;
};

Geometria janelaDe(int n) { return {800 * n, 600 * n, 0, 0, 800 * n, 600 * n, false}; }

const CasoDeGeometria GEOMETRIAS[] = {
    {"full HD, default", 0, false, false, false, 1920, 1080, janelaDe(1)},
    {"1440p, default", 0, false, false, false, 2560, 1440, janelaDe(2)},
    {"4K, default", 0, false, false, false, 3840, 2160, janelaDe(3)},
    {"a desktop just the window's size", 0, false, false, false, 800, 600, janelaDe(1)},
    {"desktop unknown", 0, false, false, false, 0, 0, janelaDe(1)},
    {"--scale 2 on full HD: as asked", 2, false, false, false, 1920, 1080, janelaDe(2)},
    {"--scale 1 on 4K", 1, false, false, false, 3840, 2160, janelaDe(1)},
    {"fullscreen on full HD: 1440 x 1080, bars left and right", 0, true, false, false, 1920, 1080,
     {1920, 1080, 240, 0, 1440, 1080, true}},
    {"fullscreen on a 4:3 desktop", 0, true, false, false, 1024, 768, {1024, 768, 0, 0, 1024, 768, true}},
    {"fullscreen on a tall desktop: bars above and below", 0, true, false, false, 1080, 1920,
     {1080, 1920, 0, 555, 1080, 810, true}},
    {"fullscreen whole factors on full HD", 0, true, false, true, 1920, 1080, {1920, 1080, 560, 240, 800, 600, true}},
    {"fullscreen whole factors on 4K", 0, true, false, true, 3840, 2160, {3840, 2160, 720, 180, 2400, 1800, true}},
    {"fullscreen whole factors on a small desktop", 0, true, false, true, 640, 480, {640, 480, 0, 0, 640, 480, true}},
    {"--windowed wins over fullscreen", 0, true, true, false, 2560, 1440, janelaDe(2)},
    {"fullscreen, desktop unknown: a window", 0, true, false, false, 0, 0, janelaDe(1)},
};

class GeometriaDaJanela : public ::testing::TestWithParam<CasoDeGeometria> {};

TEST_P(GeometriaDaJanela, OpcoesEDesktopDaoAGeometria) {
    const CasoDeGeometria& c = GetParam();
    Opcoes o;
    o.escala = c.escala;
    o.telaCheia = c.telaCheia;
    o.janela = c.janela;
    o.somenteInteira = c.inteira;
    const Geometria g = escolherGeometria(o, c.larguraDesktop, c.alturaDesktop);
    EXPECT_EQ(c.esperada, g) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Janela, GeometriaDaJanela, ::testing::ValuesIn(GEOMETRIAS));

class Apresentacao : public JogoTeste {
protected:
    void TearDown() override {
        usarGeometria(Geometria{});
        JogoTeste::TearDown();
    }
};

// An 800 x 600 picture in which every pixel tells where it is.
BITMAP* quadroNumerado() {
    BITMAP* b = create_bitmap_ex(16, LARGURA_TELA, ALTURA_TELA);
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) putpixel(b, x, y, (x * 7 + y * 131) & 0xFFFF);
    putpixel(b, 0, 0, 0x1234);   // never the mask colour by chance at the corner tests
    return b;
}

int esperado(int x, int y) { return x == 0 && y == 0 ? 0x1234 : (x * 7 + y * 131) & 0xFFFF; }

class Ampliacao : public Apresentacao, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(Ampliacao, CadaPixelMostraOPixelDoQuadroSobSeuCentro) {
    const auto [w, h] = GetParam();
    BITMAP* origem = quadroNumerado();
    BITMAP* destino = create_bitmap_ex(16, w, h);
    ampliar(destino, origem, true);
    long errados = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int sx = int((2L * x + 1) * 800 / (2L * w)), sy = int((2L * y + 1) * 600 / (2L * h));
            errados += getpixel(destino, x, y) != esperado(sx, sy);
        }
    EXPECT_EQ(0, errados);
    if (w % 800 == 0 && w / 800 == h / 600) {   // a whole scale: blocks of n x n
        const int n = w / 800;
        for (int k = 0; k < n; ++k) EXPECT_EQ(esperado(799, 599), getpixel(destino, 799 * n + k, 599 * n + k));
    }
    destroy_bitmap(destino);
    destroy_bitmap(origem);
}

INSTANTIATE_TEST_SUITE_P(Janela, Ampliacao,
                         ::testing::Values(std::pair{800, 600}, std::pair{1600, 1200}, std::pair{2400, 1800},
                                           std::pair{1440, 1080}, std::pair{1024, 768}, std::pair{640, 480}));

TEST_F(Apresentacao, AmpliarComMascaraDeixaOQueHaviaSobAMascara) {
    for (auto [w, h] : {std::pair{1600, 1200}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        BITMAP* origem = create_bitmap_ex(16, 800, 600);
        clear_to_color(origem, 0x4321);
        rectfill(origem, 100, 100, 199, 199, MASK_COLOR_16);
        BITMAP* destino = create_bitmap_ex(16, w, h);
        clear_to_color(destino, 0x1111);
        ampliar(destino, origem, false);
        EXPECT_EQ(0x1111, getpixel(destino, 150 * w / 800, 150 * h / 600));
        EXPECT_EQ(0x4321, getpixel(destino, 50 * w / 800, 50 * h / 600));
        EXPECT_EQ(0x4321, getpixel(destino, 250 * w / 800, 150 * h / 600));
        destroy_bitmap(destino);
        destroy_bitmap(origem);
    }
}

TEST_F(Apresentacao, TemMascaraAchaUmSoPixel) {
    BITMAP* b = create_bitmap_ex(16, 800, 600);
    clear_to_color(b, 0x4321);
    EXPECT_FALSE(temMascara(b));
    putpixel(b, 799, 599, MASK_COLOR_16);
    EXPECT_TRUE(temMascara(b));
    destroy_bitmap(b);
}

TEST_F(Apresentacao, TelaCheiaPoeOQuadroAmpliadoNaCaixaENadaFora) {
    usarGeometria({1920, 1080, 240, 0, 1440, 1080, true});
    BITMAP* tela = create_bitmap_ex(16, 1920, 1080);
    clear_to_color(tela, 0);
    BITMAP* q = quadroNumerado();
    apresentar(tela, q, true);
    EXPECT_EQ(0, getpixel(tela, 239, 500));
    EXPECT_EQ(0, getpixel(tela, 1680, 500));
    EXPECT_EQ(esperado(0, 0), getpixel(tela, 240, 0));
    EXPECT_EQ(esperado(799, 599), getpixel(tela, 1679, 1079));
    EXPECT_EQ(esperado(400, 300), getpixel(tela, 240 + 720, 540));
    destroy_bitmap(q);
    destroy_bitmap(tela);
}

TEST_F(Apresentacao, EscalaUmSemMascaraCopiaComMascara) {
    BITMAP* q = create_bitmap_ex(16, 800, 600);
    clear_to_color(q, 0x4321);
    putpixel(q, 5, 5, MASK_COLOR_16);
    clear_to_color(telaFalsa, 0x1234);
    apresentar(telaFalsa, q, false);
    EXPECT_EQ(0x1234, getpixel(telaFalsa, 5, 5));
    EXPECT_EQ(0x4321, getpixel(telaFalsa, 6, 5));
    destroy_bitmap(q);
}

// A 32-bit window (a 24 or 32-bit desktop): the 16-bit picture reaches it in the
// library's own colours, every one of the 65536, at each geometry, and a picture
// with the mask colour leaves there what the window showed.
TEST_F(Apresentacao, JanelaDe32BitsRecebeAsCoresDaBibliotecaEmCadaGeometria) {
    const Geometria geometrias[] = {{800, 600, 0, 0, 800, 600, false},
                                    {1600, 1200, 0, 0, 1600, 1200, false},
                                    {1920, 1080, 240, 0, 1440, 1080, true}};
    auto em32 = [](int p) { return makecol32(getr16(p), getg16(p), getb16(p)); };
    BITMAP* q = quadroNumerado();
    for (int i = 0; i < 65536; ++i) putpixel(q, i % 800, i / 800, i);
    BITMAP* pausa = create_bitmap_ex(16, 800, 600);
    clear_to_color(pausa, MASK_COLOR_16);
    rectfill(pausa, 300, 200, 499, 399, 0x4321);
    for (const Geometria& g : geometrias) {
        SCOPED_TRACE(std::to_string(g.largura) + " x " + std::to_string(g.altura));
        usarGeometria(g);
        BITMAP* tela = create_bitmap_ex(32, g.larguraJanela, g.alturaJanela);
        clear_to_color(tela, 0);
        apresentar(tela, q, true);
        long errados = 0;
        for (int y = 0; y < g.altura; ++y)
            for (int x = 0; x < g.largura; ++x) {
                const int sx = int((2L * x + 1) * 800 / (2L * g.largura)), sy = int((2L * y + 1) * 600 / (2L * g.altura));
                errados += getpixel(tela, g.x + x, g.y + y) != em32(getpixel(q, sx, sy));
            }
        EXPECT_EQ(0, errados);
        if (g.x > 0) {   // the bars beside the picture stay black
            EXPECT_EQ(0, getpixel(tela, g.x - 1, 500));
            EXPECT_EQ(0, getpixel(tela, g.x + g.largura, 500));
        }
        apresentar(tela, pausa, false);
        const int px = g.largura / 800, py = g.altura / 600;
        EXPECT_EQ(em32(0x4321), getpixel(tela, g.x + 400 * g.largura / 800, g.y + 300 * g.altura / 600));
        EXPECT_EQ(em32(getpixel(q, 100, 500)), getpixel(tela, g.x + 100 * g.largura / 800 + px / 2,
                                                         g.y + 500 * g.altura / 600 + py / 2));
        destroy_bitmap(tela);
    }
    destroy_bitmap(pausa);
    destroy_bitmap(q);
}

TEST(Janela, PontoDaJanelaNoQuadro) {
    const Geometria dobro{1600, 1200, 0, 0, 1600, 1200, false};
    const Geometria cheia{1920, 1080, 240, 0, 1440, 1080, true};
    struct Caso {
        const Geometria& g;
        int xj, yj, x, y;
    } casos[] = {
        {dobro, 0, 0, 0, 0},       {dobro, 1, 1, 0, 0},       {dobro, 801, 561, 400, 280},
        {dobro, 1599, 1199, 799, 599}, {dobro, 1700, 1300, 799, 599},
        {cheia, 240, 0, 0, 0},     {cheia, 100, 500, 0, 277}, {cheia, 240 + 720, 540, 400, 300},
        {cheia, 1679, 1079, 799, 599}, {cheia, 1900, 1079, 799, 599},
    };
    for (const Caso& c : casos) {
        int x = -1, y = -1;
        paraOQuadro(c.g, c.xj, c.yj, x, y);
        EXPECT_EQ(c.x, x) << c.xj << "," << c.yj;
        EXPECT_EQ(c.y, y) << c.xj << "," << c.yj;
    }
}

// The title menu at scale 2 and in fullscreen: a point of the window lights the
// item under it on the 800 x 600 picture.
TEST_F(Apresentacao, MenuEmEscalaTestaAsRegioesNoQuadro) {
    static Menu modelo;
    static bool carregado = false;
    if (!carregado) carregarDaPastaDeApresentacao([] { modelo.SetaTudo(); }), carregado = true;
    for (const Geometria& g : {Geometria{1600, 1200, 0, 0, 1600, 1200, false},
                               Geometria{1920, 1080, 240, 0, 1440, 1080, true}}) {
        SCOPED_TRACE(g.telaCheia ? "fullscreen" : "scale 2");
        usarGeometria(g);
        Menu menu = modelo;
        // "2 players" is at x 314..515, y 346..384 of the picture; window x 400 of
        // the picture is at x 800 at scale 2 but would light nothing unscaled.
        mouse_x = g.x + 420 * g.largura / 800;
        mouse_y = g.y + 360 * g.altura / 600;
        menu.PassoMenu();
        EXPECT_EQ(9, menu.GetTelaAtual());
        menu = modelo;
        mouse_x = g.x + 600 * g.largura / 800;   // right of every item
        menu.PassoMenu();
        EXPECT_EQ(1, menu.GetTelaAtual());
    }
}

}  // namespace
