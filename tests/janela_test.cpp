// The window: the geometry the options and the desktop give, the enlargement of
// the 800 x 600 picture (whole scales and the fullscreen fit, plain and masked), the
// presentation through the geometry, and the menu's pointer mapped back.
#include <cmath>
#include <cstring>
#include <vector>

#include "apresentacao.h"
#include "janela.h"
#include "mudancas.h"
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
    int larguraTrabalho, alturaTrabalho;   // the work area the window manager tells; 0: none
    Geometria esperada;
};

Geometria janelaDe(int n) { return {800 * n, 600 * n, 0, 0, 800 * n, 600 * n, false}; }
Geometria janela(int w, int h, bool reduzida = false) { return {w, h, 0, 0, w, h, false, reduzida}; }

// The fitting rule: the largest 4:3 picture the room takes (the work area less a
// frame, or the desktop less room for panels), never less than 800 x 600; whole
// multiples with --integer; a scale the desktop cannot hold is fitted and said.
const CasoDeGeometria GEOMETRIAS[] = {
    {"full HD, default: 1280 x 960", 0, false, false, false, 1920, 1080, 0, 0, janela(1280, 960)},
    {"full HD under a 30-pixel panel", 0, false, false, false, 1920, 1080, 1920, 1050, janela(1336, 1002)},
    {"1440p, default", 0, false, false, false, 2560, 1440, 0, 0, janela(1760, 1320)},
    {"4K, default", 0, false, false, false, 3840, 2160, 0, 0, janela(2720, 2040)},
    {"1024 x 768, default", 0, false, false, false, 1024, 768, 0, 0, janela(864, 648)},
    {"a desktop just the window's size", 0, false, false, false, 800, 600, 0, 0, janelaDe(1)},
    {"a desktop smaller than the picture", 0, false, false, false, 640, 480, 0, 0, janelaDe(1)},
    {"desktop unknown", 0, false, false, false, 0, 0, 0, 0, janelaDe(1)},
    {"--integer on full HD", 0, false, false, true, 1920, 1080, 0, 0, janelaDe(1)},
    {"--integer on 1440p", 0, false, false, true, 2560, 1440, 0, 0, janelaDe(2)},
    {"--integer on 4K", 0, false, false, true, 3840, 2160, 0, 0, janelaDe(3)},
    {"--scale 2 on full HD: too tall, fitted", 2, false, false, false, 1920, 1080, 0, 0, janela(1280, 960, true)},
    {"--scale 2 --integer on full HD: the whole multiple that fits", 2, false, false, true, 1920, 1080, 0, 0,
     janela(800, 600, true)},
    {"--scale 2 on a desktop of its size", 2, false, false, false, 1600, 1200, 0, 0, janelaDe(2)},
    {"--scale 2 on that desktop under a panel", 2, false, false, false, 1600, 1200, 1600, 1170, janela(1496, 1122, true)},
    {"--scale 1 on 4K", 1, false, false, false, 3840, 2160, 0, 0, janelaDe(1)},
    {"--scale 3, desktop unknown: as asked", 3, false, false, false, 0, 0, 0, 0, janelaDe(3)},
    {"fullscreen on full HD: 1440 x 1080, bars left and right", 0, true, false, false, 1920, 1080, 0, 0,
     {1920, 1080, 240, 0, 1440, 1080, true}},
    {"fullscreen on a 4:3 desktop", 0, true, false, false, 1024, 768, 0, 0, {1024, 768, 0, 0, 1024, 768, true}},
    {"fullscreen on a tall desktop: bars above and below", 0, true, false, false, 1080, 1920, 0, 0,
     {1080, 1920, 0, 555, 1080, 810, true}},
    {"fullscreen whole factors on full HD", 0, true, false, true, 1920, 1080, 0, 0, {1920, 1080, 560, 240, 800, 600, true}},
    {"fullscreen whole factors on 4K", 0, true, false, true, 3840, 2160, 0, 0, {3840, 2160, 720, 180, 2400, 1800, true}},
    {"fullscreen whole factors on a small desktop", 0, true, false, true, 640, 480, 0, 0, {640, 480, 0, 0, 640, 480, true}},
    {"--windowed wins over fullscreen", 0, true, true, false, 2560, 1440, 0, 0, janela(1760, 1320)},
    {"fullscreen, desktop unknown: a window", 0, true, false, false, 0, 0, 0, 0, janelaDe(1)},
};

class GeometriaDaJanela : public ::testing::TestWithParam<CasoDeGeometria> {};

TEST_P(GeometriaDaJanela, OpcoesEDesktopDaoAGeometria) {
    const CasoDeGeometria& c = GetParam();
    Opcoes o;
    o.escala = c.escala;
    o.telaCheia = c.telaCheia;
    o.janela = c.janela;
    o.somenteInteira = c.inteira;
    const Geometria g = escolherGeometria(o, c.larguraDesktop, c.alturaDesktop, c.larguraTrabalho, c.alturaTrabalho);
    EXPECT_EQ(c.esperada, g) << c.nome;
}

INSTANTIATE_TEST_SUITE_P(Janela, GeometriaDaJanela, ::testing::ValuesIn(GEOMETRIAS));

// A window the player resized or maximised: the picture's box in it, 4:3 and
// centred, or the largest whole multiple with --integer.
TEST(Janela, CaixaNaJanelaRedimensionada) {
    struct Caso {
        int w, h;
        bool inteira;
        Geometria esperada;
    } casos[] = {
        {1280, 960, false, {1280, 960, 0, 0, 1280, 960, false}},
        {1920, 1080, false, {1920, 1080, 240, 0, 1440, 1080, false}},
        {1000, 1000, false, {1000, 1000, 0, 125, 1000, 750, false}},
        {1913, 1044, false, {1913, 1044, 260, 0, 1392, 1044, false}},
        {1700, 1300, true, {1700, 1300, 50, 50, 1600, 1200, false}},
        {1913, 1044, true, {1913, 1044, 556, 222, 800, 600, false}},
        {700, 500, true, {700, 500, 17, 0, 666, 500, false}},   // no whole multiple fits: the fit
        {400, 300, false, {400, 300, 0, 0, 400, 300, false}},
    };
    for (const Caso& c : casos) EXPECT_EQ(c.esperada, geometriaDaJanela(c.w, c.h, c.inteira)) << c.w << "x" << c.h;
}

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

TEST_P(Ampliacao, EmMultiplosInteirosCadaPixelViraUmBloco) {
    const auto [w, h] = GetParam();
    BITMAP* origem = quadroNumerado();
    BITMAP* destino = create_bitmap_ex(16, w, h);
    ampliar(destino, origem);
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
                         ::testing::Values(std::pair{800, 600}, std::pair{1600, 1200}, std::pair{2400, 1800}));

// The steps of the enlargement: each out of picture columns a and a + 1 (or a
// alone), in order, the first and the last column kept as they are.
TEST(Janela, PassosSuavesVaoEmOrdem) {
    for (int destino : {640, 800, 1024, 1280, 1440, 1600, 1760, 2000, 2400, 2560}) {
        std::vector<PassoSuave> passos(static_cast<size_t>(destino), PassoSuave{});
        passosSuaves(destino, 800, passos.data());
        EXPECT_EQ(0, passos.front().a);
        if (destino >= 800) {
            EXPECT_EQ(799, passos.back().a);
            EXPECT_EQ(0, passos.back().peso);
        }
        for (int i = 0; i < destino; ++i) {
            const PassoSuave& p = passos[size_t(i)];
            ASSERT_TRUE(p.peso == 0 ? p.b == p.a : p.b == p.a + 1) << destino << ": " << i;
            ASSERT_TRUE(p.peso >= 0 && p.peso < 256);
            if (i) {
                ASSERT_GE(p.a, passos[size_t(i - 1)].a);
            }
        }
    }
}

// Between whole multiples, "sharp bilinear": every column of the picture comes out
// as wide as the next (within a fraction of a pixel: nearest pixel makes some a
// whole pixel wider), only the edges between columns are blended, and a picture
// of one colour stays that colour exactly. White columns every third one, so that
// no two share a pixel out; each one's width is the sum of its whiteness.
TEST_F(Apresentacao, AmpliacaoSuaveDaAsColunasLargurasIguais) {
    for (auto [w, h] : {std::pair{1280, 960}, std::pair{1440, 1080}, std::pair{1024, 768}, std::pair{1760, 1320},
                        std::pair{2000, 1500}, std::pair{1600, 1200}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        for (int profundidade : {32, 16}) {
            SCOPED_TRACE(std::to_string(profundidade) + "-bit");
            BITMAP* origem = create_bitmap_ex(16, 800, 600);
            clear_to_color(origem, 0);
            for (int x = 0; x < 800; x += 3) vline(origem, x, 0, 599, 0xFFFF);
            BITMAP* destino = create_bitmap_ex(profundidade, w, h);
            ampliar(destino, origem);
            const double escala = w / 800.0;
            std::vector<double> brancura(static_cast<size_t>(w), 0.0);
            for (int x = 0; x < w; ++x) brancura[size_t(x)] = getb_depth(profundidade, getpixel(destino, x, h / 2)) / 255.0;
            double menor = 1e9, maior = 0;
            int cinzas = 0;
            for (int c = 3; c < 797; c += 3) {
                double largura = 0;
                for (int x = int((c - 1.5) * escala); x <= int((c + 2.5) * escala) && x < w; ++x) largura += brancura[size_t(x)];
                menor = std::min(menor, largura);
                maior = std::max(maior, largura);
            }
            for (double b : brancura) cinzas += b > 0.02 && b < 0.98;
            EXPECT_LT(maior - menor, 1.0) << "a column is a whole pixel wider than another";
            EXPECT_NEAR(escala, (maior + menor) / 2, 0.5);
            if (w % 800 == 0) {
                EXPECT_EQ(0, cinzas) << "a whole multiple is block for block";
            } else if (w >= 1600) {
                // Enlarged twice block for block first: at most the edge pixels blend.
                EXPECT_LE(cinzas, 2 * (800 / 3 + 1) * 2);
            }
            clear_to_color(origem, 0x3C71);
            ampliar(destino, origem);
            const int cor = profundidade == 32 ? makecol32(getr16(0x3C71), getg16(0x3C71), getb16(0x3C71)) : 0x3C71;
            long outras = 0;
            for (int y = 0; y < h; y += 7)
                for (int x = 0; x < w; ++x) outras += getpixel(destino, x, y) != cor;
            EXPECT_EQ(0, outras) << "one colour in, another out";
            destroy_bitmap(destino);
            destroy_bitmap(origem);
        }
    }
}

// Enlarged, a picture with the mask colour (the pause) is laid over the last one
// presented: under the mask, that one still shows.
TEST_F(Apresentacao, AmpliadoComMascaraDeixaOQuadroAnteriorSobAMascara) {
    for (auto [w, h] : {std::pair{1600, 1200}, std::pair{1440, 1080}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        usarGeometria({w, h, 0, 0, w, h, false});
        BITMAP* antes = create_bitmap_ex(16, 800, 600);
        clear_to_color(antes, 0x1111);
        BITMAP* pausa = create_bitmap_ex(16, 800, 600);
        clear_to_color(pausa, 0x4321);
        rectfill(pausa, 100, 100, 199, 199, MASK_COLOR_16);
        BITMAP* tela = create_bitmap_ex(16, w, h);
        apresentar(tela, antes, true);
        apresentar(tela, pausa, false);
        EXPECT_EQ(0x1111, getpixel(tela, 150 * w / 800, 150 * h / 600));
        EXPECT_EQ(0x4321, getpixel(tela, 50 * w / 800, 50 * h / 600));
        EXPECT_EQ(0x4321, getpixel(tela, 250 * w / 800, 150 * h / 600));
        destroy_bitmap(tela);
        destroy_bitmap(pausa);
        destroy_bitmap(antes);
    }
}

// The window is sent only what changed: the bands that differ, enlarged alone
// over what the window showed, give exactly the whole picture enlarged, at every
// size and depth; a picture that did not change gives no band.
TEST_F(Apresentacao, SoAsFaixasMudadasDaoOQuadroInteiro) {
    struct Mudanca {
        const char* nome;
        int x0, y0, x1, y1;
    } const mudancas[] = {
        {"the top left pixel", 0, 0, 0, 0},
        {"the bottom right pixel", 799, 599, 799, 599},
        {"two rows across the edge of a band", 300, 7, 301, 8},
        {"a hero", 420, 300, 470, 380},
        {"a whole row", 0, 200, 799, 200},
        {"a column down the picture", 555, 0, 555, 599},
    };
    const std::pair<int, int> tamanhos[] = {{800, 600}, {1600, 1200}, {2400, 1800}, {1280, 960},
                                            {1440, 1080}, {1760, 1320}, {1024, 768}, {400, 300}};
    BITMAP* antes = quadroNumerado();
    BITMAP* depois = create_bitmap_ex(16, 800, 600);
    BITMAP* mostrado = create_bitmap_ex(16, 800, 600);
    for (auto [w, h] : tamanhos)
        for (int profundidade : {16, 32}) {
            BITMAP* inteiro = create_bitmap_ex(profundidade, w, h);
            BITMAP* porFaixas = create_bitmap_ex(profundidade, w, h);
            for (const Mudanca& m : mudancas) {
                SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", " + std::to_string(profundidade) +
                             "-bit, " + m.nome);
                blit(antes, depois, 0, 0, 0, 0, 800, 600);
                rectfill(depois, m.x0, m.y0, m.x1, m.y1, 0xF00F);
                blit(antes, mostrado, 0, 0, 0, 0, 800, 600);
                ampliar(porFaixas, antes);
                ampliar(inteiro, depois);
                Retangulo partes[FAIXAS];
                const int quantas = copiarMudancas(mostrado, depois, partes);
                ASSERT_GT(quantas, 0);
                for (int i = 0; i < quantas; ++i) {
                    EXPECT_LE(partes[i].x0, m.x0);
                    EXPECT_GE(partes[i].x1, m.x1);
                    ampliarParte(porFaixas, mostrado, partes[i]);
                }
                long diferentes = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) diferentes += getpixel(porFaixas, x, y) != getpixel(inteiro, x, y);
                EXPECT_EQ(0, diferentes);
                EXPECT_EQ(0, copiarMudancas(mostrado, depois, partes)) << "the same picture again";
            }
            destroy_bitmap(porFaixas);
            destroy_bitmap(inteiro);
        }
    destroy_bitmap(mostrado);
    destroy_bitmap(depois);
    destroy_bitmap(antes);
}

// The window's own image holds one rectangle at a time: a part enlarged alone into
// a rectangle of its own size, rows packed, has the pixels the whole box has there,
// in the rectangle alvoDaParte says, with a 32-bit pixel's components where the
// desktop wants them (the library's places, or red and blue the other way round).
TEST_F(Apresentacao, ParteNumRetanguloSoDaOsPixelsDaCaixa) {
    const std::pair<int, int> tamanhos[] = {{800, 600}, {1600, 1200}, {1280, 960}, {1440, 1080}, {1000, 500}};
    const Retangulo partes[] = {{0, 0, 799, 7}, {420, 296, 470, 303}, {799, 592, 799, 599}, {0, 0, 799, 599}};
    BITMAP* q = quadroNumerado();
    for (auto [w, h] : tamanhos)
        for (int profundidade : {16, 32})
            for (const bool trocados : {false, true}) {
                if (profundidade == 16 && trocados) continue;
                BITMAP* caixa = create_bitmap_ex(profundidade, w, h);
                ampliar(caixa, q);
                for (const Retangulo& p : partes) {
                    SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h) + ", " + std::to_string(profundidade) +
                                 "-bit" + (trocados ? ", red and blue swapped" : "") + ", part from " +
                                 std::to_string(p.x0) + "," + std::to_string(p.y0));
                    const Retangulo alvo = alvoDaParte(w, h, p);
                    ASSERT_FALSE(alvo.vazio());
                    const int bytes = profundidade / 8;
                    std::vector<unsigned char> sala(size_t(alvo.largura()) * size_t(alvo.altura()) * size_t(bytes));
                    Destino d = destinoDe(caixa);
                    if (trocados) std::swap(d.r32, d.b32);
                    d.dados = sala.data();
                    d.passo = long(alvo.largura()) * bytes;
                    d.x0 = alvo.x0;
                    d.y0 = alvo.y0;
                    const Retangulo escrito = ampliarParte(d, q, p);
                    EXPECT_EQ(alvo.x0, escrito.x0);
                    EXPECT_EQ(alvo.y1, escrito.y1);
                    long diferentes = 0;
                    for (int y = alvo.y0; y <= alvo.y1; ++y)
                        for (int x = alvo.x0; x <= alvo.x1; ++x) {
                            int esperado = getpixel(caixa, x, y), visto = 0;
                            std::memcpy(&visto, d.em(x, y), size_t(bytes));
                            if (profundidade == 32)
                                esperado = getr32(esperado) << d.r32 | getg32(esperado) << d.g32 |
                                           getb32(esperado) << d.b32;
                            diferentes += visto != esperado;
                        }
                    EXPECT_EQ(0, diferentes);
                }
                destroy_bitmap(caixa);
            }
    destroy_bitmap(q);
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
    // Between whole multiples the middle blends its neighbours: one colour fills
    // the box exactly, and nothing reaches the bars.
    clear_to_color(q, 0x5A5A);
    apresentar(tela, q, true);
    long fora = 0, dentro = 0;
    for (int y = 0; y < 1080; y += 5)
        for (int x = 0; x < 1920; ++x) (x >= 240 && x < 1680 ? dentro : fora) += getpixel(tela, x, y) != (x >= 240 && x < 1680 ? 0x5A5A : 0);
    EXPECT_EQ(0, dentro);
    EXPECT_EQ(0, fora);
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
// library's own colours, every one of the 65536, at each geometry (between whole
// multiples, inside blocks of one colour, away from the blended edges), and a
// picture with the mask colour leaves there what the window showed.
TEST_F(Apresentacao, JanelaDe32BitsRecebeAsCoresDaBibliotecaEmCadaGeometria) {
    const Geometria geometrias[] = {{800, 600, 0, 0, 800, 600, false},
                                    {1600, 1200, 0, 0, 1600, 1200, false},
                                    {1920, 1080, 240, 0, 1440, 1080, true},
                                    {1280, 960, 0, 0, 1280, 960, false}};
    auto em32 = [](int p) { return makecol32(getr16(p), getg16(p), getb16(p)); };
    BITMAP* q = quadroNumerado();
    for (int i = 0; i < 65536; ++i) putpixel(q, i % 800, i / 800, i);
    // The same colours in blocks of 4 x 4, 30000 of them, stepping through all.
    BITMAP* blocos = create_bitmap_ex(16, 800, 600);
    for (int b = 0; b < 200 * 150; ++b) rectfill(blocos, b % 200 * 4, b / 200 * 4, b % 200 * 4 + 3, b / 200 * 4 + 3, (b * 37 + b / 3) & 0xFFFF);
    BITMAP* pausa = create_bitmap_ex(16, 800, 600);
    clear_to_color(pausa, MASK_COLOR_16);
    rectfill(pausa, 300, 200, 499, 399, 0x4321);
    for (const Geometria& g : geometrias) {
        SCOPED_TRACE(std::to_string(g.largura) + " x " + std::to_string(g.altura));
        usarGeometria(g);
        const bool inteira = g.largura % 800 == 0;
        BITMAP* tela = create_bitmap_ex(32, g.larguraJanela, g.alturaJanela);
        clear_to_color(tela, 0);
        BITMAP* origem = inteira ? q : blocos;
        apresentar(tela, origem, true);
        long errados = 0;
        for (int y = 0; y < g.altura; ++y)
            for (int x = 0; x < g.largura; ++x) {
                const double sx = (x + 0.5) * 800 / g.largura, sy = (y + 0.5) * 600 / g.altura;
                // Between whole multiples, only points well inside a block are exact.
                const double margem = 1.5 * 800 / g.largura;
                if (!inteira && (std::fmod(sx, 4) < margem || std::fmod(sx, 4) > 4 - margem ||
                                 std::fmod(sy, 4) < margem || std::fmod(sy, 4) > 4 - margem))
                    continue;
                errados += getpixel(tela, g.x + x, g.y + y) != em32(getpixel(origem, int(sx), int(sy)));
            }
        EXPECT_EQ(0, errados);
        if (g.x > 0) {   // the bars beside the picture stay black
            EXPECT_EQ(0, getpixel(tela, g.x - 1, 500));
            EXPECT_EQ(0, getpixel(tela, g.x + g.largura, 500));
        }
        apresentar(tela, pausa, false);
        EXPECT_EQ(em32(0x4321), getpixel(tela, g.x + 400 * g.largura / 800, g.y + 300 * g.altura / 600));
        // Under the mask, the picture before: the middle of block (25, 125).
        const int bx = 102, by = 502;
        EXPECT_EQ(em32(getpixel(origem, bx, by)),
                  getpixel(tela, g.x + bx * g.largura / 800, g.y + by * g.altura / 600));
        destroy_bitmap(tela);
    }
    destroy_bitmap(pausa);
    destroy_bitmap(blocos);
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
