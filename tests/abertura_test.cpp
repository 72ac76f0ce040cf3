// The opening with scripted keys: which pictures are shown, with their captions,
// how long each stays, and the sound under them.
#include <stdexcept>

#include "apresentacao.h"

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

// Picture n as the player sees it: the two white captions on the top line, each on
// a black background (no text mode has been chosen when the opening runs).
BITMAP* telaEsperada(int n) {
    const int branco = makecol(255, 255, 255), preto = makecol(0, 0, 0);
    return desenhoEsperado(nomeDaTela(n), {{"(Press Enter to Continue)", 299, 0, branco, preto},
                                           {"(Press ESC to Skip the opening)", 0, 0, branco, preto}});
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
    EXPECT_EQ(800 * 592, pixelsDaCor(telaFalsa, corDaFigura("Tela7.bmp"), 0, 8, 799, 599));
    EXPECT_FALSE(abertura.GetAberturaEnabled());
    EXPECT_TRUE(gravacao.de("rest").empty());
}

}  // namespace
