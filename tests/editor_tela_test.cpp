// The stage editor's screen, pass by pass: a pad and the keys place, carry,
// delete and bring back a platform through one cursor, each change a line of the
// description and a step of undo; and a pack whose screens come from anywhere: a
// screen that is missing, not a plain file, huge, or not text opens with its fault
// in one line naming the file (and the line), the other screens as they are, and
// the editor draws the screen shown with its fault instead of a picture; nothing
// blocks on a pipe or reads a gigabyte. While nothing happens, the checker's ways
// out are worked out ahead.
#include <gtest/gtest.h>

#include <allegro.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TelaDoEditor.h"
#include "ambiente.h"
#include "entrada.h"
#include "veredito.h"

namespace {

namespace fs = std::filesystem;

struct TelaHostil {
    const char* nome;
    std::function<void(const std::string& arquivo)> estragar;
    std::string falha;   // after the pack's folder and '/', or the whole line when it starts with "tela"
};
void PrintTo(const TelaHostil& t, std::ostream* os) { *os << t.nome; }

const std::vector<TelaHostil> TELAS_HOSTIS = {
    {"UmComandoQueNaoExiste", [](const std::string& a) { std::ofstream(a) << "tema campo\nchao 0 800 540\nvoar 1 2\n"; },
     "tela11.txt:3: unknown command voar"},
    {"BytesQueNaoSaoTexto", [](const std::string& a) { std::ofstream(a) << "tema campo\n\x01\x02\n"; },
     "tela11.txt:2: a byte 0x01 that is not text"},
    {"UmNumeroEnorme", [](const std::string& a) { std::ofstream(a) << "tema campo\nchao 0 800 99999999999999999999\n"; },
     "tela11.txt:2: top 99999999999999999999 is outside 100..599"},
    {"Ausente", [](const std::string& a) { fs::remove(a); }, "tela11.txt: is missing"},
    {"UmFifo", [](const std::string& a) { fs::remove(a), mkfifo(a.c_str(), 0600); },
     "tela11.txt: is not a regular file"},
    {"UmaPasta", [](const std::string& a) { fs::remove(a), fs::create_directory(a); },
     "tela11.txt: is a folder, not a regular file"},
    {"UmaLigacaoParaFora", [](const std::string& a) { fs::remove(a), fs::create_symlink("/etc/passwd", a); },
     "tela11.txt: is a link: a pack holds plain files only"},
    {"UmGigabyte", [](const std::string& a) { fs::resize_file(a, uintmax_t(1) << 30); },
     "tela11.txt: is 1073741824 bytes, a screen description is at most 401004"},
};

// A copy of the official stages as a pack, in a folder of the test's own.
class PacoteDoEditor : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        pasta = fs::temp_directory_path() / ("kessarin-editor-" + std::to_string(getpid()));
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        for (const auto& e : fs::directory_iterator("cenarios")) fs::copy_file(e.path(), pasta / e.path().filename());
    }
    void TearDown() override {
        fs::remove_all(pasta);
        JogoTeste::TearDown();
    }
    fs::path pasta;
};

class EditorComTelaHostil : public PacoteDoEditor, public testing::WithParamInterface<TelaHostil> {};

// One pass with these keys held and the pad's stick and buttons so (the pad's
// buttons by their number), then one with all let go.
struct Gesto {
    std::vector<int> teclas;
    int padX = 0;
    std::vector<int> botoes;
};
Gesto teclas(std::vector<int> k) { return {std::move(k), 0, {}}; }
Gesto direita() { return {{}, 1, {}}; }
Gesto botao(int n) { return {{}, 0, {n}}; }

TEST_F(PacoteDoEditor, UmPadEAsTeclasColocamLevamApagamEDesfazem) {
    JOYSTICK_INFO pad{};
    pad.num_sticks = 2;
    pad.stick[0].num_axis = pad.stick[1].num_axis = 2;
    pad.num_buttons = 11;
    usarPadsDeTeste(&pad, 1);
    mouse_x = 200, mouse_y = 400;
    TelaDoEditor editor;
    editor.SetarEditor(pasta.string(), "mine");
    const std::string oficial = editor.GetDescricao().texto();
    const BotoesDoPad& b = controlesDoJogo.botoes[0];
    auto fazer = [&](const Gesto& g) {
        for (int k : g.teclas) key[k] = 1;
        pad.stick[1].axis[0].d2 = g.padX > 0;
        for (int i : g.botoes) pad.button[i].b = 1;
        editor.PassoEditor();
        for (int k : g.teclas) key[k] = 0;
        pad.stick[1].axis[0].d2 = 0;
        for (auto& botao : pad.button) botao.b = 0;
        editor.PassoEditor();
    };
    auto plataforma = [&] {
        const DescricaoEditavel& d = editor.GetDescricao();
        for (int n = 0; n < d.linhas(); ++n)
            if (d.linha(n).comando == "plataforma") return d.linha(n).texto;
        return std::string();
    };
    struct Passo {
        const char* oQue;
        Gesto gesto;
        std::string depois;   // the platform's line after it, "" for none
    };
    const Passo passos[] = {
        {"3: the platform tool", teclas({KEY_3}), ""},
        {"the stick right, three steps of the grid", direita(), ""},
        {"", direita(), ""},
        {"", direita(), ""},
        {"the jump button places it at the cursor", botao(b.pulo), "plataforma 180 280 400"},
        {"Enter picks it up", teclas({KEY_ENTER}), "plataforma 180 280 400"},
        {"the arrows carry it", teclas({KEY_RIGHT}), "plataforma 190 290 400"},
        {"", teclas({KEY_RIGHT}), "plataforma 200 300 400"},
        {"Enter puts it down", teclas({KEY_ENTER}), "plataforma 200 300 400"},
        {"the attack button deletes it", botao(b.golpe), ""},
        {"the comeback button undoes that", botao(b.volta), "plataforma 200 300 400"},
        {"Ctrl+Z undoes the carrying", teclas({KEY_LCONTROL, KEY_Z}), "plataforma 180 280 400"},
        {"Ctrl+Y redoes it", teclas({KEY_LCONTROL, KEY_Y}), "plataforma 200 300 400"},
        {"Ctrl+Z twice: the screen as it was", teclas({KEY_LCONTROL, KEY_Z}), "plataforma 180 280 400"},
        {"", teclas({KEY_LCONTROL, KEY_Z}), ""},
    };
    for (const Passo& p : passos) {
        fazer(p.gesto);
        EXPECT_EQ(p.depois, plataforma()) << p.oQue;
    }
    EXPECT_EQ(oficial, editor.GetDescricao().texto());
    usarPadsDeTeste(nullptr, 0);
    editor.LiberarEditor();
}

// While nothing happens the editor works out the checker's ways out, one screen's
// search a call, from each stage's first, on the game's tables as the pack's
// screens say: a verdict then has only its own screen to explore. A pass with a
// key is no idle one, and a change is worked out again.
TEST_F(PacoteDoEditor, OVerificadorSeAdiantaEnquantoNadaAcontece) {
    std::ofstream(pasta / "tela12.txt", std::ios::app) << "plataforma 300 400 250\n";   // not the official screen's
    TelaDoEditor editor;
    editor.SetarEditor(pasta.string(), "mine");
    esquecerSaidas();
    for (int i = 0; i < 20 && !editor.GetOcioso(); ++i) editor.PassoEditor();   // the strip painted first
    EXPECT_TRUE(editor.GetOcioso());
    key[KEY_G] = 1;
    editor.PassoEditor();
    key[KEY_G] = 0;
    EXPECT_FALSE(editor.GetOcioso());

    int chamadas = 0;
    while (editor.AquecerVeredito(1000)) ASSERT_LT(++chamadas, 100);
    EXPECT_GE(chamadas, 20) << "each hero's search on each of the ten screens a call of its own";
    Controle.SetNumeroEstagio(0);
    Controle.SetFaseEstagio(1);
    EXPECT_EQ(PISO, Controle.check_pixel(350, 255)) << "the pack's screen is in the game's tables";
    EXPECT_TRUE(prepararSaidas(0, 5, 0));
    EXPECT_TRUE(prepararSaidas(1, 5, 0));

    editor.agir(TEMA);
    EXPECT_TRUE(editor.AquecerVeredito(1000)) << "the changed screen put into the tables again";
    while (editor.AquecerVeredito(1000)) ASSERT_LT(++chamadas, 100);
    editor.agir(VERIFICAR);
    EXPECT_NE(std::string::npos, editor.GetMensagem().find("passes")) << editor.GetMensagem();
    editor.LiberarEditor();
}

TEST_P(EditorComTelaHostil, AbreComAFalhaNumaLinha) {
    GetParam().estragar((pasta / "tela11.txt").string());
    TelaDoEditor editor;
    editor.SetarEditor(pasta.string(), "hostile");
    const std::string& esperado = GetParam().falha;
    const std::string quem = esperado.find(".txt: ") != std::string::npos ? pasta.string() + "/" : "";
    EXPECT_EQ(quem + esperado, editor.GetFalhaDaTela(0));
    for (int j = 1; j < COLUNAS_DE_TELAS; ++j) EXPECT_EQ("", editor.GetFalhaDaTela(j)) << j;
    // The screen shown does not read: drawn with its fault, the others painted.
    editor.PassoEditor();
    EXPECT_NE(nullptr, editor.GetBuffer());
    EXPECT_FALSE(editor.GetFim());
    editor.LiberarEditor();
}

INSTANTIATE_TEST_SUITE_P(Editor, EditorComTelaHostil, testing::ValuesIn(TELAS_HOSTIS),
                         [](const testing::TestParamInfo<TelaHostil>& i) { return std::string(i.param.nome); });

}  // namespace
