// The title menu driven pass by pass with a chosen pointer and button, the whole
// menu loop with scripted input, and the heroes the choice gives.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <stdexcept>

#include "apresentacao.h"
#include "instrucoes.h"

namespace {

// A menu of its own for each test, loaded once with the distinctive pictures.
const Menu& menuCarregado() {
    static Menu modelo;
    static bool carregado = false;
    if (!carregado) {
        carregarDaPastaDeApresentacao([] { modelo.SetaTudo(); });
        carregado = true;
    }
    return modelo;
}

class MenuTeste : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        menu = menuCarregado();
        clear_to_color(menu.GetBuffer(), 0);
        modoAnterior = modoTexto();
    }
    void TearDown() override {
        definirModoTexto(modoAnterior);
        JogoTeste::TearDown();
    }

    Menu menu;
    int modoAnterior = 0;
};

// Captions as the menu draws them: black, centred over the left hero at (205, 257)
// or the right one at (615, 260). "1E" is "Player One" over the left hero, "2D"
// "Player Two" over the right one, and so on.
std::vector<Texto> legendas(const std::string& codigo) {
    std::vector<Texto> r;
    for (size_t i = 0; i + 1 < codigo.size(); i += 2) {
        const bool esquerda = codigo[i + 1] == 'E';
        r.push_back({codigo[i] == '1' ? "Player One" : "Player Two", esquerda ? 205 : 615, esquerda ? 257 : 260,
                     makecol(0, 0, 0), -1, true});
    }
    return r;
}

// What must hold after a step: the state, the choice so far and, when figura is
// set, everything on the menu's surface.
template <class P>
void conferirPasso(const Menu& menu, const P& p) {
    EXPECT_EQ(p.estado, menu.GetTelaAtual());
    EXPECT_EQ(p.flag, menu.GetFlagJogadores());
    EXPECT_EQ(p.player1, menu.GetPlayer1());
    if (!p.figura) return;
    BITMAP* esperado = desenhoEsperado(p.figura, legendas(p.legendas));
    if (std::string(p.figura).rfind("Instrucoes", 0) == 0) desenharTeclasDasInstrucoes(esperado, controlesDoJogo);
    if (std::string(p.figura).rfind("Menuinicial", 0) == 0) desenharDicaDoEditor(esperado);
    EXPECT_EQ(0, pixelsDiferentes(esperado, menu.GetBuffer()))
        << "expected " << p.figura << " with captions '" << p.legendas << "', found "
        << figuraNoPixel(menu.GetBuffer(), 400, 590);
    destroy_bitmap(esperado);
}

// Where the pointer goes: inside each item, hero and back button.
constexpr int UM_X = 400, UM_Y = 280;           // "one player"
constexpr int DOIS_X = 400, DOIS_Y = 365;       // "two players"
constexpr int INSTR_X = 400, INSTR_Y = 445;     // "instructions"
constexpr int ESQ_X = 200, ESQ_Y = 150;         // the left hero
constexpr int DIR_X = 600, DIR_Y = 150;         // the right hero
constexpr int VOLTA_X = 60, VOLTA_Y = 530;      // the back button
constexpr int NADA_X = 10, NADA_Y = 10;         // over nothing

// One pass: the pointer and button, then what must hold after it (the state, the
// choice so far and, when figura is set, everything on the menu's surface).
struct Passo {
    int x, y, botao;
    int estado, flag, player1;
    const char* figura;
    const char* legendas;
};

template <class P>
struct CaminhoDe {
    const char* nome;
    std::vector<P> passos;
};
using Caminho = CaminhoDe<Passo>;

template <class P>
void PrintTo(const CaminhoDe<P>& c, std::ostream* os) { *os << c.nome; }

const Caminho CAMINHOS[] = {
    {"UmJogadorHeroiDireito",
     {{UM_X, UM_Y, 0, 8, 0, 0, "Menuinicial2.bmp", ""},
      {UM_X, UM_Y, 1, 3, 1, 0, "SP1.bmp", ""},
      {DIR_X, DIR_Y, 0, 5, 1, 0, "SP3.bmp", ""},
      {DIR_X, DIR_Y, 0, 5, 1, 0, "SP3.bmp", "1D"},
      {DIR_X, DIR_Y, 1, 5, 3, 2, "SP3.bmp", "1D"}}},
    {"UmJogadorHeroiEsquerdo",
     {{UM_X, UM_Y, 0, 8, 0, 0, "Menuinicial2.bmp", ""},
      {UM_X, UM_Y, 1, 3, 1, 0, "SP1.bmp", ""},
      {ESQ_X, ESQ_Y, 0, 4, 1, 0, "SP2.bmp", ""},
      {ESQ_X, ESQ_Y, 1, 4, 3, 1, "SP2.bmp", "1E"}}},
    {"DoisJogadoresEsquerdoDepoisDireito",
     {{DOIS_X, DOIS_Y, 0, 9, 0, 0, "Menuinicial3.bmp", ""},
      {DOIS_X, DOIS_Y, 1, 3, 2, 0, "SP1.bmp", ""},
      {ESQ_X, ESQ_Y, 0, 4, 2, 0, "SP2.bmp", ""},
      {ESQ_X, ESQ_Y, 1, 4, 2, 1, "SP2.bmp", "1E"},   // player one takes the left hero; the state stays
      {ESQ_X, ESQ_Y, 0, 4, 2, 1, "SP2.bmp", "1E"},
      {DIR_X, DIR_Y, 0, 11, 2, 1, "SP5.bmp", ""},
      {DIR_X, DIR_Y, 0, 11, 2, 1, "SP5.bmp", "1E2D"},
      {300, 400, 0, 4, 2, 1, "SP2.bmp", ""},          // off the right hero: back to the left one lit
      {300, 400, 0, 4, 2, 1, "SP2.bmp", "1E"},
      {DIR_X, DIR_Y, 0, 11, 2, 1, "SP5.bmp", ""},
      {DIR_X, DIR_Y, 1, 11, 4, 1, "SP5.bmp", "1E2D"}}},
    {"DoisJogadoresDireitoDepoisEsquerdo",
     {{DOIS_X, DOIS_Y, 0, 9, 0, 0, "Menuinicial3.bmp", ""},
      {DOIS_X, DOIS_Y, 1, 3, 2, 0, "SP1.bmp", ""},
      {DIR_X, DIR_Y, 0, 5, 2, 0, "SP3.bmp", ""},
      {DIR_X, DIR_Y, 1, 5, 2, 2, "SP3.bmp", "1D"},
      {DIR_X, DIR_Y, 0, 5, 2, 2, "SP3.bmp", "1D"},
      {ESQ_X, ESQ_Y, 0, 11, 2, 2, "SP5.bmp", ""},
      {ESQ_X, ESQ_Y, 0, 11, 2, 2, "SP5.bmp", "1D2E"},
      {300, 400, 0, 5, 2, 2, "SP3.bmp", ""},
      {ESQ_X, ESQ_Y, 0, 11, 2, 2, "SP5.bmp", ""},
      {ESQ_X, ESQ_Y, 1, 11, 4, 2, "SP5.bmp", "1D2E"}}},
    // A click is the button down during a pass: held from the first item on, it
    // takes the hero as soon as the pointer has lit it.
    {"BotaoSeguradoEscolheOHeroi",
     {{UM_X, UM_Y, 1, 8, 0, 0, "Menuinicial2.bmp", ""},
      {UM_X, UM_Y, 1, 3, 1, 0, "SP1.bmp", ""},
      {ESQ_X, ESQ_Y, 1, 4, 1, 0, "SP2.bmp", ""},
      {ESQ_X, ESQ_Y, 1, 4, 3, 1, "SP2.bmp", "1E"}}},
    {"BotaoSeguradoDoisJogadores",
     {{DOIS_X, DOIS_Y, 1, 9, 0, 0, nullptr, ""},
      {DOIS_X, DOIS_Y, 1, 3, 2, 0, nullptr, ""},
      {DIR_X, DIR_Y, 1, 5, 2, 0, nullptr, ""},
      {DIR_X, DIR_Y, 1, 5, 2, 2, nullptr, ""},
      {ESQ_X, ESQ_Y, 1, 11, 2, 2, nullptr, ""},
      {ESQ_X, ESQ_Y, 1, 11, 4, 2, "SP5.bmp", "1D2E"}}},
    // The back buttons after player one has taken a hero: the main menu clears the
    // choice in its first pass.
    {"VoltarDepoisDoHeroiEsquerdo",
     {{DOIS_X, DOIS_Y, 0, 9, 0, 0, nullptr, ""},
      {DOIS_X, DOIS_Y, 1, 3, 2, 0, nullptr, ""},
      {ESQ_X, ESQ_Y, 0, 4, 2, 0, nullptr, ""},
      {ESQ_X, ESQ_Y, 1, 4, 2, 1, nullptr, ""},
      {VOLTA_X, VOLTA_Y, 0, 12, 2, 1, "SP6.bmp", ""},
      {VOLTA_X, VOLTA_Y, 0, 12, 2, 1, "SP6.bmp", "1E"},
      {VOLTA_X, VOLTA_Y, 1, 1, 2, 1, "Menuinicial.bmp", ""},
      {VOLTA_X, VOLTA_Y, 1, 1, 0, 0, "Menuinicial.bmp", ""}}},
    {"VoltarDepoisDoHeroiDireito",
     {{DOIS_X, DOIS_Y, 0, 9, 0, 0, nullptr, ""},
      {DOIS_X, DOIS_Y, 1, 3, 2, 0, nullptr, ""},
      {DIR_X, DIR_Y, 0, 5, 2, 0, nullptr, ""},
      {DIR_X, DIR_Y, 1, 5, 2, 2, nullptr, ""},
      {VOLTA_X, VOLTA_Y, 0, 13, 2, 2, "SP7.bmp", ""},
      {VOLTA_X, VOLTA_Y, 0, 13, 2, 2, "SP7.bmp", "1D"},
      {300, 400, 0, 5, 2, 2, "SP3.bmp", ""},           // off the button: the right hero lit again
      {VOLTA_X, VOLTA_Y, 0, 13, 2, 2, "SP7.bmp", ""},
      {VOLTA_X, VOLTA_Y, 1, 1, 2, 2, "Menuinicial.bmp", ""},
      {NADA_X, NADA_Y, 0, 1, 0, 0, "Menuinicial.bmp", ""}}},
    {"VoltarDaEscolhaDeHeroi",
     {{UM_X, UM_Y, 0, 8, 0, 0, nullptr, ""},
      {UM_X, UM_Y, 1, 3, 1, 0, nullptr, ""},
      {VOLTA_X, VOLTA_Y, 0, 6, 1, 0, "SP4.bmp", ""},
      {300, 400, 0, 3, 1, 0, "SP1.bmp", ""},
      {VOLTA_X, VOLTA_Y, 0, 6, 1, 0, "SP4.bmp", ""},
      {VOLTA_X, VOLTA_Y, 1, 1, 1, 0, "Menuinicial.bmp", ""},
      {NADA_X, NADA_Y, 0, 1, 0, 0, "Menuinicial.bmp", ""}}},
    // The instruction page leaves only through its back button, and a click that
    // lights the button does not press it.
    {"PaginaDeInstrucoes",
     {{INSTR_X, INSTR_Y, 0, 10, 0, 0, "Menuinicial4.bmp", ""},
      {INSTR_X, INSTR_Y, 1, 2, 0, 0, "Instrucoes.bmp", ""},
      {400, 300, 1, 2, 0, 0, "Instrucoes.bmp", ""},
      {UM_X, UM_Y, 1, 2, 0, 0, "Instrucoes.bmp", ""},
      {VOLTA_X, VOLTA_Y, 1, 7, 0, 0, "Instrucoes2.bmp", ""},
      {200, 300, 1, 2, 0, 0, "Instrucoes.bmp", ""},
      {VOLTA_X, VOLTA_Y, 0, 7, 0, 0, "Instrucoes2.bmp", ""},
      {VOLTA_X, VOLTA_Y, 1, 1, 0, 0, "Menuinicial.bmp", ""},
      {VOLTA_X, VOLTA_Y, 0, 1, 0, 0, "Menuinicial.bmp", ""}}},
    // An item stays lit a little beyond the region that lights it.
    {"ItensAcendemEApagam",
     {{NADA_X, NADA_Y, 1, 1, 0, 0, nullptr, ""},
      {UM_X, UM_Y, 0, 8, 0, 0, "Menuinicial2.bmp", ""},
      {522, 302, 0, 8, 0, 0, "Menuinicial2.bmp", ""},
      {523, 302, 0, 1, 0, 0, "Menuinicial.bmp", ""},
      {522, 302, 0, 1, 0, 0, "Menuinicial.bmp", ""},
      {DOIS_X, DOIS_Y, 0, 9, 0, 0, "Menuinicial3.bmp", ""},
      {538, 389, 0, 9, 0, 0, "Menuinicial3.bmp", ""},
      {538, 390, 0, 1, 0, 0, "Menuinicial.bmp", ""},
      {INSTR_X, INSTR_Y, 0, 10, 0, 0, "Menuinicial4.bmp", ""},
      {474, 465, 0, 10, 0, 0, "Menuinicial4.bmp", ""},
      {475, 465, 0, 1, 0, 0, "Menuinicial.bmp", ""},
      {314, 260, 0, 8, 0, 0, "Menuinicial2.bmp", ""},
      {313, 260, 0, 1, 0, 0, "Menuinicial.bmp", ""}}},
};

class CaminhoDoMenu : public MenuTeste, public ::testing::WithParamInterface<Caminho> {};

TEST_P(CaminhoDoMenu, CadaPassoMostraEEscolheOQueDeve) {
    definirModoTexto(-1);   // as the menu loop sets it before its first pass
    const auto& passos = GetParam().passos;
    for (size_t i = 0; i < passos.size(); ++i) {
        const Passo& p = passos[i];
        SCOPED_TRACE("pass " + std::to_string(i + 1));
        mouse_x = p.x;
        mouse_y = p.y;
        mouse_b = p.botao;
        menu.PassoMenu();
        conferirPasso(menu, p);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, CaminhoDoMenu, ::testing::ValuesIn(CAMINHOS),
                         NomeDoCaso());

// The same paths by the keyboard alone: each step is a key pressed for one pass
// and let go for two, then what must hold, as for the mouse on the same item.
struct PassoDeTecla {
    int tecla;
    int estado, flag, player1;
    const char* figura;
    const char* legendas;
};

using CaminhoDeTeclas = CaminhoDe<PassoDeTecla>;

constexpr int CIMA = KEY_UP, BAIXO = KEY_DOWN, ESQ = KEY_LEFT, DIR = KEY_RIGHT, ENTER = KEY_ENTER,
              ESPACO = KEY_SPACE;

const CaminhoDeTeclas CAMINHOS_DE_TECLAS[] = {
    // A screen reached by a key shows its first item lit at once.
    {"UmJogadorHeroiDireito",
     {{BAIXO, 8, 0, 0, "Menuinicial2.bmp", ""},
      {ENTER, 4, 1, 0, "SP2.bmp", "1E"},
      {DIR, 5, 1, 0, "SP3.bmp", "1D"},
      {ENTER, 5, 3, 2, "SP3.bmp", "1D"}}},
    {"UmJogadorHeroiEsquerdo",
     {{BAIXO, 8, 0, 0, "Menuinicial2.bmp", ""},
      {ESPACO, 4, 1, 0, "SP2.bmp", "1E"},
      {ESQ, 4, 1, 0, "SP2.bmp", "1E"},
      {ESPACO, 4, 3, 1, "SP2.bmp", "1E"}}},
    {"DoisJogadoresEsquerdoDepoisDireito",
     {{BAIXO, 8, 0, 0, "Menuinicial2.bmp", ""},
      {BAIXO, 9, 0, 0, "Menuinicial3.bmp", ""},
      {ENTER, 4, 2, 0, "SP2.bmp", "1E"},
      {ESQ, 4, 2, 0, "SP2.bmp", "1E"},
      {ENTER, 4, 2, 1, "SP2.bmp", "1E"},   // player one takes the left hero; the state stays
      {DIR, 11, 2, 1, "SP5.bmp", "1E2D"},
      {ESQ, 4, 2, 1, "SP2.bmp", "1E"},     // back to the left one lit
      {DIR, 11, 2, 1, "SP5.bmp", "1E2D"},
      {ENTER, 11, 4, 1, "SP5.bmp", "1E2D"}}},
    {"DoisJogadoresDireitoDepoisEsquerdo",
     {{CIMA, 10, 0, 0, "Menuinicial4.bmp", ""},   // up from nothing: the last item
      {CIMA, 9, 0, 0, "Menuinicial3.bmp", ""},
      {ESPACO, 4, 2, 0, "SP2.bmp", "1E"},
      {DIR, 5, 2, 0, "SP3.bmp", "1D"},
      {ESPACO, 5, 2, 2, "SP3.bmp", "1D"},
      {ESQ, 11, 2, 2, "SP5.bmp", "1D2E"},
      {DIR, 5, 2, 2, "SP3.bmp", "1D"},
      {ESQ, 11, 2, 2, "SP5.bmp", "1D2E"},
      {ESPACO, 11, 4, 2, "SP5.bmp", "1D2E"}}},
    // The back buttons after player one has taken a hero: the main menu clears the
    // choice in its first pass.
    {"VoltarDepoisDoHeroiEsquerdo",
     {{BAIXO, 8, 0, 0, nullptr, ""},
      {BAIXO, 9, 0, 0, nullptr, ""},
      {ENTER, 4, 2, 0, nullptr, ""},
      {ESQ, 4, 2, 0, nullptr, ""},
      {ENTER, 4, 2, 1, nullptr, ""},
      {BAIXO, 12, 2, 1, "SP6.bmp", "1E"},
      {ENTER, 8, 0, 0, "Menuinicial2.bmp", ""}}},
    {"VoltarDepoisDoHeroiDireito",
     {{BAIXO, 8, 0, 0, nullptr, ""},
      {BAIXO, 9, 0, 0, nullptr, ""},
      {ENTER, 4, 2, 0, nullptr, ""},
      {DIR, 5, 2, 0, nullptr, ""},
      {ENTER, 5, 2, 2, nullptr, ""},
      {BAIXO, 13, 2, 2, "SP7.bmp", "1D"},
      {DIR, 5, 2, 2, "SP3.bmp", "1D"},      // off the button: the right hero lit again
      {BAIXO, 13, 2, 2, "SP7.bmp", "1D"},
      {CIMA, 11, 2, 2, "SP5.bmp", "1D2E"},  // up from the button: the hero above it
      {BAIXO, 13, 2, 2, "SP7.bmp", "1D"},
      {ENTER, 8, 0, 0, "Menuinicial2.bmp", ""}}},
    {"VoltarDaEscolhaDeHeroi",
     {{BAIXO, 8, 0, 0, nullptr, ""},
      {ENTER, 4, 1, 0, nullptr, ""},
      {BAIXO, 6, 1, 0, "SP4.bmp", ""},
      {CIMA, 4, 1, 0, "SP2.bmp", "1E"},
      {BAIXO, 6, 1, 0, "SP4.bmp", ""},
      {ENTER, 8, 0, 0, "Menuinicial2.bmp", ""}}},
    // The instruction page leaves only through its back button, lit as soon as
    // the page is reached by a key.
    {"PaginaDeInstrucoes",
     {{BAIXO, 8, 0, 0, nullptr, ""},
      {BAIXO, 9, 0, 0, nullptr, ""},
      {BAIXO, 10, 0, 0, "Menuinicial4.bmp", ""},
      {ENTER, 7, 0, 0, "Instrucoes2.bmp", ""},
      {DIR, 7, 0, 0, "Instrucoes2.bmp", ""},        // any arrow keeps the back button
      {ENTER, 8, 0, 0, "Menuinicial2.bmp", ""},     // the main menu with its first item lit
      {ESPACO, 4, 1, 0, "SP2.bmp", "1E"}}},
    // The main menu is a column that wraps round; left and right keep the item.
    {"ItensAcendemEApagam",
     {{BAIXO, 8, 0, 0, "Menuinicial2.bmp", ""},
      {BAIXO, 9, 0, 0, "Menuinicial3.bmp", ""},
      {BAIXO, 10, 0, 0, "Menuinicial4.bmp", ""},
      {BAIXO, 8, 0, 0, "Menuinicial2.bmp", ""},
      {CIMA, 10, 0, 0, "Menuinicial4.bmp", ""},
      {ESQ, 10, 0, 0, "Menuinicial4.bmp", ""},
      {CIMA, 9, 0, 0, "Menuinicial3.bmp", ""},
      {DIR, 9, 0, 0, "Menuinicial3.bmp", ""}}},
    // On the hero selection the heroes sit side by side over the back button.
    {"HeroisLadoALadoSobreOVoltar",
     {{BAIXO, 8, 0, 0, nullptr, ""},
      {ENTER, 4, 1, 0, "SP2.bmp", "1E"},   // the first hero lit, not taken
      {ESQ, 4, 1, 0, "SP2.bmp", "1E"},
      {DIR, 5, 1, 0, "SP3.bmp", "1D"},
      {DIR, 5, 1, 0, "SP3.bmp", "1D"},
      {CIMA, 5, 1, 0, "SP3.bmp", "1D"},
      {BAIXO, 6, 1, 0, "SP4.bmp", ""},
      {ESQ, 6, 1, 0, "SP4.bmp", ""},
      {DIR, 5, 1, 0, "SP3.bmp", "1D"},
      {ESQ, 4, 1, 0, "SP2.bmp", "1E"},
      {BAIXO, 6, 1, 0, "SP4.bmp", ""},
      {CIMA, 4, 1, 0, "SP2.bmp", "1E"}}},
};

class TeclasNoMenu : public MenuTeste {
protected:
    // One pass with only this key held (0: none).
    void passo(int tecla) {
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        if (tecla) key[tecla] = 1;
        menu.PassoMenu();
    }
};

class CaminhoPorTeclas : public TeclasNoMenu, public ::testing::WithParamInterface<CaminhoDeTeclas> {};

TEST_P(CaminhoPorTeclas, CadaTeclaMostraEEscolheOQueOMouseMostraria) {
    definirModoTexto(-1);
    mouse_x = NADA_X;   // the mouse lies still over nothing
    mouse_y = NADA_Y;
    const auto& passos = GetParam().passos;
    for (size_t i = 0; i < passos.size(); ++i) {
        const PassoDeTecla& p = passos[i];
        SCOPED_TRACE("key " + std::to_string(i + 1));
        passo(p.tecla);
        passo(0);
        passo(0);
        conferirPasso(menu, p);
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, CaminhoPorTeclas, ::testing::ValuesIn(CAMINHOS_DE_TECLAS), NomeDoCaso());

// A key held chooses once: Enter held from the first item on does not go on to
// take a hero, as a held mouse button would.
TEST_F(TeclasNoMenu, EnterSeguradoEscolheUmaVez) {
    passo(BAIXO);
    for (int i = 0; i < 20; ++i) passo(ENTER);
    EXPECT_EQ(4, menu.GetTelaAtual());   // the first hero lit, not taken
    EXPECT_EQ(1, menu.GetFlagJogadores());
    for (int i = 0; i < 20; ++i) passo(DIR);   // nor does an arrow held walk on
    EXPECT_EQ(5, menu.GetTelaAtual());
    passo(0);
    passo(ESQ);
    passo(0);   // through the selection with nothing lit, as the mouse goes
    EXPECT_EQ(4, menu.GetTelaAtual());
}

// Whichever moved last owns the highlight: the keys go on from the item the mouse
// lit, and the mouse takes it back by moving, or by a click where it stands.
TEST_F(TeclasNoMenu, QuemSeMexeuPorUltimoMandaNoDestaque) {
    mouse_x = DOIS_X;
    mouse_y = DOIS_Y;
    passo(0);
    EXPECT_EQ(9, menu.GetTelaAtual());
    passo(BAIXO);
    passo(0);
    EXPECT_EQ(10, menu.GetTelaAtual());   // the mouse has not moved: the keys own it
    passo(0);
    EXPECT_EQ(10, menu.GetTelaAtual());
    mouse_x = UM_X;
    mouse_y = UM_Y;
    passo(0);
    passo(0);
    EXPECT_EQ(8, menu.GetTelaAtual());    // the mouse moved: its item
    passo(ENTER);                         // Enter chooses what is lit, whoever lit it
    EXPECT_EQ(3, menu.GetTelaAtual());
    EXPECT_EQ(1, menu.GetFlagJogadores());
    passo(DIR);
    passo(0);
    EXPECT_EQ(5, menu.GetTelaAtual());
    mouse_b = 1;                          // a click where the mouse stands, over nothing
    passo(0);
    mouse_b = 0;
    EXPECT_EQ(3, menu.GetTelaAtual());
    EXPECT_EQ(0, menu.GetPlayer1());
}


// The captions are black letters over the hero; the background shows through.
TEST_F(MenuTeste, LegendaPlayerTwoPretaSobreOHeroiDireito) {
    definirModoTexto(-1);
    const int caminho[][3] = {{DOIS_X, DOIS_Y, 0}, {DOIS_X, DOIS_Y, 1}, {ESQ_X, ESQ_Y, 0},
                              {ESQ_X, ESQ_Y, 1},   {DIR_X, DIR_Y, 0},   {DIR_X, DIR_Y, 0}};
    for (const auto& p : caminho) {
        mouse_x = p[0];
        mouse_y = p[1];
        mouse_b = p[2];
        menu.PassoMenu();
    }
    ASSERT_EQ(11, menu.GetTelaAtual());
    // "Player Two" is 80 pixels wide: x 575..654, rows 260..267.
    const long pretos = pixelsDaCor(menu.GetBuffer(), makecol(0, 0, 0), 575, 260, 654, 267);
    const long fundo = pixelsDaCor(menu.GetBuffer(), corDaFigura("SP5.bmp"), 575, 260, 654, 267);
    EXPECT_GT(pretos, 100);
    EXPECT_GT(fundo, 300);
    EXPECT_EQ(80 * 8, pretos + fundo);
    EXPECT_EQ(0, pixelsDaCor(menu.GetBuffer(), makecol(0, 0, 0), 0, 268, 799, 599));
    EXPECT_EQ(0, pixelsDaCor(menu.GetBuffer(), makecol(0, 0, 0), 0, 0, 799, 256));
    EXPECT_GT(pixelsDaCor(menu.GetBuffer(), makecol(0, 0, 0), 165, 257, 244, 264), 100);   // "Player One"
}

// The pointer and button of each pass, and ESC, from a script run in the menu's
// one-millisecond rest between passes.
struct Entrada {
    int x, y, botao;
    bool esc;
};

class LacoDoMenu : public MenuTeste {
protected:
    // Runs the whole menu; entradas[0] holds before it starts, entradas[n] after
    // pass n. Returns the number of passes.
    int executar(const std::vector<Entrada>& entradas, bool escDaAbertura) {
        int passes = 0;
        auto aplicar = [&](size_t n) {
            // The last input stays; a menu that goes on long after it has failed.
            if (n >= entradas.size() + 50) throw std::runtime_error("the menu did not end");
            n = std::min(n, entradas.size() - 1);
            mouse_x = entradas[n].x;
            mouse_y = entradas[n].y;
            mouse_b = entradas[n].botao;
            key[KEY_ESC] = entradas[n].esc;
        };
        aplicar(0);
        gravacao.aoDescansar = [&](int ms) {
            EXPECT_EQ(INTERVALO_DE_ESPERA, ms);
            aplicar(size_t(++passes));
        };
        menu.ExecutarMenu(telaFalsa, escDaAbertura);
        return passes;
    }
};

TEST_F(LacoDoMenu, EscSeguradoNoInicioVoltaDepoisDeUmDesenho) {
    EXPECT_EQ(0, executar({{UM_X, UM_Y, 1, true}}, false));
    EXPECT_EQ(0, menu.GetFlagJogadores());
    EXPECT_EQ(1, menu.GetTelaAtual());   // no pass of the state machine has run
    BITMAP* menuInicial = desenhoEsperado("Menuinicial.bmp", {});
    desenharDicaDoEditor(menuInicial);
    EXPECT_EQ(0, pixelsDiferentes(menuInicial, telaFalsa));
    destroy_bitmap(menuInicial);
    EXPECT_EQ(-1, modoTexto());          // text without a background from the menu on
}

TEST_F(LacoDoMenu, UmJogadorAteOFimMostraAEscolhaNaTela) {
    EXPECT_EQ(4, executar({{UM_X, UM_Y, 0, false},
                           {UM_X, UM_Y, 1, false},
                           {DIR_X, DIR_Y, 0, false},
                           {DIR_X, DIR_Y, 1, false}},
                          false));
    EXPECT_EQ(3, menu.GetFlagJogadores());
    EXPECT_EQ(2, menu.GetPlayer1());
    BITMAP* esperado = desenhoEsperado("SP3.bmp", legendas("1D"));
    EXPECT_EQ(0, pixelsDiferentes(esperado, telaFalsa));   // the last pass is shown before the menu ends
    destroy_bitmap(esperado);
}

// The window shows what the menu has drawn after every pass, even though an
// unchanged picture is not copied again.
TEST_F(LacoDoMenu, AJanelaMostraOQueCadaPassagemDesenhou) {
    long diferentes = 0;
    std::vector<Entrada> entradas = {{DOIS_X, DOIS_Y, 0, false}, {DOIS_X, DOIS_Y, 0, false}, {DOIS_X, DOIS_Y, 1, false},
                                     {ESQ_X, ESQ_Y, 0, false},   {ESQ_X, ESQ_Y, 0, false},   {ESQ_X, ESQ_Y, 1, false},
                                     {ESQ_X, ESQ_Y, 0, false},   {VOLTA_X, VOLTA_Y, 0, false}, {VOLTA_X, VOLTA_Y, 0, false},
                                     {ESQ_X, ESQ_Y, 0, false},   {ESQ_X, ESQ_Y, 0, false},   {DIR_X, DIR_Y, 0, false},
                                     {DIR_X, DIR_Y, 0, false},   {DIR_X, DIR_Y, 0, false},   {DIR_X, DIR_Y, 1, false}};
    int passes = 0;
    gravacao.aoDescansar = [&](int) {
        if (!mesmosPixels(telaFalsa, menu.GetBuffer())) ++diferentes;
        const Entrada& e = entradas[std::min(size_t(++passes), entradas.size() - 1)];
        mouse_x = e.x;
        mouse_y = e.y;
        mouse_b = e.botao;
        if (passes > 100) throw std::runtime_error("the menu did not end");
    };
    mouse_x = entradas[0].x;
    mouse_y = entradas[0].y;
    menu.ExecutarMenu(telaFalsa, false);
    EXPECT_EQ(0, diferentes);
    EXPECT_EQ(4, menu.GetFlagJogadores());
    EXPECT_EQ(1, menu.GetPlayer1());
    EXPECT_TRUE(mesmosPixels(telaFalsa, menu.GetBuffer()));
}

// ESC ends the menu; an ESC still held from skipping the opening counts only once
// it has been let go and pressed again.
struct CasoEsc {
    const char* nome;
    bool escDaAbertura;
    std::vector<bool> esc;   // ESC before the menu, then after each pass
    int passes;
};

void PrintTo(const CasoEsc& c, std::ostream* os) { *os << c.nome; }

class EscNoMenu : public LacoDoMenu, public ::testing::WithParamInterface<CasoEsc> {};

TEST_P(EscNoMenu, TerminaNaPassagemCerta) {
    std::vector<Entrada> entradas;
    for (bool e : GetParam().esc) entradas.push_back({NADA_X, NADA_Y, 0, e});
    EXPECT_EQ(GetParam().passes, executar(entradas, GetParam().escDaAbertura));
    EXPECT_EQ(0, menu.GetFlagJogadores());
}

INSTANTIATE_TEST_SUITE_P(Menu, EscNoMenu,
                         ::testing::Values(CasoEsc{"PressionadoNoMenu", false, {false, false, false, true}, 3},
                                           CasoEsc{"DaAberturaSoltoEPressionadoDeNovo",
                                                   true,
                                                   {true, true, true, true, true, false, false, true},
                                                   7},
                                           CasoEsc{"DaAberturaJaSoltoAoEntrar", true, {false, false, true}, 2}),
                         NomeDoCaso());

TEST_F(LacoDoMenu, EscDaAberturaSempreSeguradoNaoImpedeOJogo) {
    EXPECT_EQ(4, executar({{UM_X, UM_Y, 0, true},
                           {UM_X, UM_Y, 1, true},
                           {DIR_X, DIR_Y, 0, true},
                           {DIR_X, DIR_Y, 1, true}},
                          true));
    EXPECT_EQ(3, menu.GetFlagJogadores());
    EXPECT_EQ(2, menu.GetPlayer1());
}

TEST_F(MenuTeste, MusicaDoMenuRepeteEPara) {
    menu.TocarMusica();
    menu.PararMusica();
    const auto toca = gravacao.de("play_midi");
    ASSERT_EQ(1u, toca.size());
    EXPECT_NE(nullptr, toca[0].alvo);
    EXPECT_EQ(std::vector<long>{1}, toca[0].argumentos);
    EXPECT_EQ(1u, gravacao.de("stop_midi").size());
}

// The heroes the menu's choice gives at the start of play.
struct CasoHerois {
    int modo, escolha;
    int tipo1, largura1, altura1;
    bool morto1;
    int tipo2, largura2, altura2;
    bool morto2;
};

class HeroisDaEscolha : public JogoTeste, public ::testing::WithParamInterface<CasoHerois> {};

TEST_P(HeroisDaEscolha, TiposTamanhosEVida) {
    const CasoHerois& c = GetParam();
    comecarPartida(c.modo, c.escolha);
    EXPECT_EQ(c.tipo1, player1.GetTipo());
    EXPECT_EQ(c.largura1, player1.GetWidth());
    EXPECT_EQ(c.altura1, player1.GetHeight());
    EXPECT_EQ(c.morto1, bool(player1.GetMorto()));
    EXPECT_EQ(c.tipo2, player2.GetTipo());
    EXPECT_EQ(c.largura2, player2.GetWidth());
    EXPECT_EQ(c.altura2, player2.GetHeight());
    EXPECT_EQ(c.morto2, bool(player2.GetMorto()));
    for (const Heroi* h : {&player1, &player2}) {   // step, place and lives are the same for both types
        EXPECT_EQ(4, h->GetPasso());
        EXPECT_EQ(3, h->GetX());
        EXPECT_EQ(3, h->GetY());
    }
}

INSTANTIATE_TEST_SUITE_P(Menu, HeroisDaEscolha,
                         ::testing::Values(CasoHerois{3, 1, 0, 55, 75, false, 1, 50, 55, true},
                                           CasoHerois{3, 2, 1, 50, 55, false, 0, 55, 75, true},
                                           CasoHerois{4, 1, 0, 55, 75, false, 1, 50, 55, false},
                                           CasoHerois{4, 2, 1, 50, 55, false, 0, 55, 75, false}));

// A pad drives the menu through the library's joystick state: its d-pad moves the
// highlight and its jump button chooses, from the title to a two-player game.
TEST_F(LacoDoMenu, UmPadAtravessaOMenuAteUmJogoDeDois) {
    // Each press held for three passes and let go for three.
    using R = RoteiroDoPad;
    RoteiroDoPad roteiro;
    roteiro.gestos = {R::BAIXO, R::BAIXO, 0, R::ESQUERDA, 0, R::DIREITA, 0};
    roteiro.ligar();
    int passes = 0;
    std::vector<int> estados;
    mouse_x = NADA_X;
    mouse_y = NADA_Y;
    gravacao.aoDescansar = [&](int) {
        estados.push_back(menu.GetTelaAtual());
        if (!roteiro.passo(++passes) && passes > 100) throw std::runtime_error("the menu did not end");
    };
    menu.ExecutarMenu(telaFalsa, false);
    usarPadsDeTeste(nullptr, 0);
    EXPECT_EQ(4, menu.GetFlagJogadores());
    EXPECT_EQ(1, menu.GetPlayer1());
    for (int e : {8, 9, 3, 4, 11}) EXPECT_NE(estados.end(), std::find(estados.begin(), estados.end(), e)) << e;
}

// Keys held on the way into the menu (the Enter that ended the opening) do not
// count until they have been let go.
TEST_F(LacoDoMenu, TeclaSeguradaAoEntrarNaoConta) {
    key[KEY_ENTER] = 1;
    int passes = 0;
    gravacao.aoDescansar = [&](int) {
        ++passes;
        if (passes == 10) {
            EXPECT_EQ(1, menu.GetTelaAtual());
        }
        key[KEY_ENTER] = passes < 10 || (passes >= 12 && passes < 14);
        key[KEY_ESC] = passes >= 20;
    };
    menu.ExecutarMenu(telaFalsa, false);
    EXPECT_EQ(8, menu.GetTelaAtual());   // the second press lit the first item
    EXPECT_EQ(0, menu.GetFlagJogadores());
}

// E, or a click on its line in the top right corner, ends the main menu with no
// game chosen, for the run to open the stage editor; on the hero selection E does
// nothing and ESC still ends the menu.
TEST_F(LacoDoMenu, EPedeOEditorSoNoMenuPrincipal) {
    struct Caso {
        const char* nome;
        bool naEscolha;   // E pressed on the hero selection, reached by a click on "one player"
        bool clique;      // a click on the line instead of E
        bool editor;      // what the menu ends with
    };
    for (const Caso& c : {Caso{"E", false, false, true}, Caso{"a click", false, true, true},
                          Caso{"E on the hero selection", true, false, false}}) {
        SCOPED_TRACE(c.nome);
        Menu m;
        m.SetaTudo();
        int passes = 0;
        mouse_x = NADA_X;
        mouse_y = NADA_Y;
        mouse_b = 0;
        gravacao.aoDescansar = [&](int) {
            ++passes;
            if (passes > 200) throw std::runtime_error("the menu did not end");
            const bool naEscolha = c.naEscolha && passes >= 4;
            mouse_x = naEscolha && passes < 8 ? UM_X : c.clique ? 760 : NADA_X;
            mouse_y = naEscolha && passes < 8 ? UM_Y : c.clique ? 46 : NADA_Y;
            mouse_b = (naEscolha && passes >= 5 && passes < 7) || (c.clique && passes >= 10 && passes < 12);
            key[KEY_E] = !c.clique && passes >= 10 && passes < 12;
            key[KEY_ESC] = passes >= 30;
        };
        m.ExecutarMenu(telaFalsa, false);
        key[KEY_E] = key[KEY_ESC] = 0;
        mouse_b = 0;
        EXPECT_EQ(c.editor, m.GetEditorPedido());
        EXPECT_EQ(c.editor ? 11 : 30, passes);
        EXPECT_EQ(0, m.GetFlagJogadores() == MODO_UM_JOGADOR || m.GetFlagJogadores() == MODO_DOIS_JOGADORES);
        m.LiberarMenu();
    }
}

}  // namespace
