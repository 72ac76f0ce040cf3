// The opening with scripted keys: which pictures are shown, with their story and
// captions, how long each stays, and the sound under them; the story written as
// the generator used to paint it, and in another language.
#include <stdexcept>

#include "apresentacao.h"
#include "historia.h"
#include "anotacao.h"
#include "idiomaDeTeste.h"
#include "imagens.h"

namespace {

const Abertura& aberturaCarregada() {
    static Abertura modelo;
    static bool carregada = false;
    if (!carregada) {
        carregarDaPastaDeApresentacao([] {
            modelo.SetarAbertura();
            modelo.carregarDemaisTelas();
        });
        carregada = true;
    }
    return modelo;
}

std::string nomeDaTela(int n) { return "Tela" + std::to_string(n) + ".bmp"; }

// Picture n as the player sees it: its lines of story in the lower band and the
// two white captions on the top line, each on a black background (no text mode
// has been chosen when the opening runs).
BITMAP* telaEsperada(int n) {
    const int branco = makecol(255, 255, 255), preto = makecol(0, 0, 0);
    BITMAP* b = desenhoEsperado(nomeDaTela(n), {{"(Press Enter to Continue)", 299, 0, branco, preto},
                                                {"(Press ESC to Skip the opening)", 0, 0, branco, preto}});
    escreverHistoria(b, n - 1);
    return b;
}

// Which picture a surface shows, 0 when it is none of the ten as it must be seen.
int telaMostrada(BITMAP* superficie) {
    static BITMAP* esperadas[11] = {};
    for (int n = 1; n <= 10; ++n) {
        if (!esperadas[n]) esperadas[n] = telaEsperada(n);
        if (mesmosPixels(esperadas[n], superficie)) return n;
    }
    return 0;
}

class AberturaTeste : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        abertura = aberturaCarregada();
        modoAnterior = modoTexto();
        definirModoTexto(0);   // as the library starts: opaque black behind the letters
    }
    void TearDown() override {
        definirModoTexto(modoAnterior);
        JogoTeste::TearDown();
    }

    Abertura abertura;
    int modoAnterior = 0;
};

// The keys pressed at each picture's wait ('E' Enter, 'S' ESC, 'A' both; Enter is
// let go during the pause that follows), the keys held before the opening, and
// every sleep that must follow as "ms/picture on the screen".
struct CasoAbertura {
    const char* nome;
    std::vector<int> seguradasAntes;
    std::string teclas;
    std::vector<std::string> descansos;
    bool aindaHabilitada;
    std::vector<int> apertadasAoComecar = {};   // in the key buffer when the first picture waits
};

void PrintTo(const CasoAbertura& c, std::ostream* os) { *os << c.nome; }

std::vector<std::string> todasComPausa(bool comEspera) {
    std::vector<std::string> r;
    for (int n = 1; n <= 10; ++n) {
        if (comEspera) r.push_back(std::to_string(INTERVALO_DE_ESPERA) + "/" + std::to_string(n));
        r.push_back("1000/" + std::to_string(n));
    }
    return r;
}

const CasoAbertura CASOS[] = {
    {"EnterEmCadaFiguraMostraAsDez", {}, "EEEEEEEEEE", todasComPausa(true), true},
    {"EnterSeguradoUmaFiguraPorSegundo", {KEY_ENTER}, "", todasComPausa(false), true},
    {"EscNaQuartaFiguraTerminaSemPausa", {}, "EEES", {"10/1", "1000/1", "10/2", "1000/2", "10/3", "1000/3", "10/4"}, false},
    {"EscEEnterJuntosVenceEsc", {}, "EA", {"10/1", "1000/1", "10/2"}, false},
    {"EscSeguradoAntesMostraSoAPrimeira", {KEY_ESC}, "", {}, false},
    {"EscEEnterSeguradosAntes", {KEY_ESC, KEY_ENTER}, "", {}, false},
    // Pressed and let go while the game still started behind the first picture.
    {"EscApertadoAoComecarTerminaNaPrimeira", {}, "", {}, false, {KEY_A, KEY_ESC}},
    {"EnterApertadoAoComecarPassaAPrimeira", {}, "S", {"1000/1", "10/2"}, false, {KEY_ENTER}},
    {"EscEEnterAoComecarVenceEsc", {}, "", {}, false, {KEY_ENTER, KEY_ESC}},
    {"OutraTeclaAoComecarNaoConta", {}, "S", {"10/1"}, false, {KEY_SPACE}},
};

class RoteiroDaAbertura : public AberturaTeste, public ::testing::WithParamInterface<CasoAbertura> {};

TEST_P(RoteiroDaAbertura, FigurasPausasESom) {
    const CasoAbertura& c = GetParam();
    segurar({});
    for (int k : c.seguradasAntes) key[k] = 1;
    gravacao.teclasGuardadas = c.apertadasAoComecar;
    bool enterPreso = false;   // held from before the opening to its end
    for (int k : c.seguradasAntes) enterPreso = enterPreso || k == KEY_ENTER;
    std::vector<std::string> vistos;
    size_t espera = 0;
    gravacao.aoDescansar = [&](int ms) {
        vistos.push_back(std::to_string(ms) + "/" + std::to_string(telaMostrada(telaFalsa)));
        if (ms == 1000 && !enterPreso) key[KEY_ENTER] = 0;
        if (ms != INTERVALO_DE_ESPERA) return;
        if (espera >= c.teclas.size()) throw std::runtime_error("the opening waited for a key the script has not got");
        const char t = c.teclas[espera++];
        key[KEY_ENTER] = t == 'E' || t == 'A';
        key[KEY_ESC] = t == 'S' || t == 'A';
    };
    abertura.ExecutarAbertura(telaFalsa);

    EXPECT_EQ(c.descansos, vistos);
    EXPECT_EQ(c.aindaHabilitada, abertura.GetAberturaEnabled());
    const int ultima = c.descansos.empty() ? 1 : std::stoi(c.descansos.back().substr(c.descansos.back().find('/') + 1));
    EXPECT_EQ(ultima, telaMostrada(telaFalsa));
    EXPECT_EQ(ultima, telaMostrada(abertura.GetBuffer()));

    // The looping sound starts before the first picture waits and stops after the
    // last sleep.
    ASSERT_GE(gravacao.chamadas.size(), 2u);
    const ChamadaPlataforma& primeira = gravacao.chamadas.front();
    const ChamadaPlataforma& ultimaChamada = gravacao.chamadas.back();
    EXPECT_EQ("play_sample", primeira.funcao);
    EXPECT_EQ(MusicaAbertura, primeira.alvo);
    EXPECT_EQ((std::vector<long>{255, 128, 1000, 1}), primeira.argumentos);
    EXPECT_EQ("stop_sample", ultimaChamada.funcao);
    EXPECT_EQ(MusicaAbertura, ultimaChamada.alvo);
    EXPECT_EQ(1u, gravacao.de("play_sample").size());
    EXPECT_EQ(1u, gravacao.de("stop_sample").size());
}

INSTANTIATE_TEST_SUITE_P(Abertura, RoteiroDaAbertura, ::testing::ValuesIn(CASOS),
                         NomeDoCaso());

TEST_F(AberturaTeste, LegendasBrancasSobreFundoPretoNaLinhaDeCima) {
    segurar({KEY_ESC});
    abertura.MostrarTela(telaFalsa, 7, 1000);
    const int branco = makecol(255, 255, 255), preto = makecol(0, 0, 0);
    // "(Press ESC to Skip the opening)" fills x 0..247, "(Press Enter to Continue)"
    // x 299..498, both rows 0..7; between and beyond them the picture shows.
    for (auto [x0, x1] : {std::pair{0, 247}, std::pair{299, 498}}) {
        const long brancos = pixelsDaCor(telaFalsa, branco, x0, 0, x1, 7);
        EXPECT_GT(brancos, 100);
        EXPECT_EQ((x1 - x0 + 1) * 8, brancos + pixelsDaCor(telaFalsa, preto, x0, 0, x1, 7));
    }
    EXPECT_EQ(51 * 8, pixelsDaCor(telaFalsa, corDaFigura("Tela7.bmp"), 248, 0, 298, 7));
    const int faixa = FAIXA_DA_HISTORIA.y0;
    EXPECT_EQ(800 * (faixa - 8), pixelsDaCor(telaFalsa, corDaFigura("Tela7.bmp"), 0, 8, 799, faixa - 1));
    EXPECT_LT(pixelsDaCor(telaFalsa, corDaFigura("Tela7.bmp"), 0, faixa, 799, 599), 800 * (600 - faixa))
        << "the story is written in the lower band";
    EXPECT_FALSE(abertura.GetAberturaEnabled());
    EXPECT_TRUE(gravacao.de("rest").empty());
}

// The pictures come bare from the generator and the game writes their story: in
// English, the very pictures the generator painted whole before (their sums).
TEST(Historia, EmInglesAsFigurasSaoAsDeAntes) {
    iniciarBibliotecaDeTeste();
    const uint64_t antes[FIGURAS_DA_HISTORIA] = {
        0x29f15366f0c2bbf5ull, 0x9cd9f5526537ab53ull, 0x0ae65b7c98963ad8ull, 0x4c53a21b1935c5a9ull,
        0x6380aa20cb332755ull, 0xe105818ba128de17ull, 0x2146428a8faed132ull, 0xa6cfa500b00365d9ull,
        0x9716006668b34edcull, 0xe5450995426f5b16ull,
    };
    for (int n = 0; n < FIGURAS_DA_HISTORIA; ++n) {
        SCOPED_TRACE(TELAS_DA_ABERTURA[n]);
        BITMAP* figura = lerImagem(TELAS_DA_ABERTURA[n]);
        ASSERT_TRUE(figura);
        escreverHistoria(figura, n);
        EXPECT_EQ(antes[n], somaDosPixels(figura));
        destroy_bitmap(figura);
    }
}

// A translation's lines each on a line of their own, in the band and apart: a
// longer line at the font's own size, a third line fitted in, a single line in
// the middle.
TEST(Historia, UmaTraducaoFicaNaFaixaLinhaPorLinha) {
    iniciarBibliotecaDeTeste();
    const std::string longa(60, 'a');   // wider than the band at twice the size
    IdiomaDeTeste idioma({
        {"Then, one cold night, the graves broke open\nand the dead rose from the earth.",
         "Então, numa noite fria,\n" + longa + "\ne os mortos se ergueram."},
        {"Their journey begins tonight!", "A jornada começa esta noite!"},
    });
    if (!idioma.emUso()) GTEST_SKIP() << "no msgfmt to make a catalogue with";
    struct Caso {
        int figura;
        std::vector<std::string> linhas;
        std::vector<int> alturas;   // of each line's letters, in pixels
    };
    const Caso casos[] = {
        {1, {"Então, numa noite fria,", longa, "e os mortos se ergueram."}, {16, 8, 16}},
        {9, {"A jornada começa esta noite!"}, {16}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.figura);
        EXPECT_EQ(c.linhas, linhasDaHistoria(c.figura));
        BITMAP* b = create_bitmap_ex(16, 800, 600);
        clear_to_color(b, 0);
        comecarAnotacao();
        escreverHistoria(b, c.figura);
        const std::vector<TextoAnotado> escritos = terminarAnotacao();
        ASSERT_EQ(c.linhas.size(), escritos.size());
        for (size_t i = 0; i < escritos.size(); ++i) {
            const TextoAnotado& e = escritos[i];
            EXPECT_EQ(c.linhas[i], e.texto);
            EXPECT_EQ(c.alturas[i], e.onde.y1 - e.onde.y0) << e.texto;
            EXPECT_TRUE(FAIXA_DA_HISTORIA.contem(e.onde)) << e.texto;
            EXPECT_TRUE(FAIXA_DA_HISTORIA.contem(e.limite)) << e.texto;
            if (i > 0) {
                EXPECT_GE(e.onde.y0, escritos[i - 1].onde.y1 + 4) << e.texto;
            }
            // Centred, and ink where it says it wrote.
            EXPECT_LE(std::abs(e.onde.x0 + e.onde.x1 - 800), 1) << e.texto;
            long tinta = 0;
            for (int y = e.onde.y0; y < e.onde.y1; ++y)
                for (int x = e.onde.x0; x < e.onde.x1; ++x) tinta += getpixel(b, x, y) != 0;
            EXPECT_GT(tinta, 0) << e.texto;
        }
        EXPECT_EQ(800L * FAIXA_DA_HISTORIA.y0, pixelsDaCor(b, 0, 0, 0, 799, FAIXA_DA_HISTORIA.y0 - 1))
            << "nothing above the band";
        destroy_bitmap(b);
    }
}

}  // namespace
