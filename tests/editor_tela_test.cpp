// The stage editor on a pack whose screens come from anywhere: a screen that is
// missing, not a plain file, huge, or not text opens with its fault in one line
// naming the file (and the line), the other screens as they are, and the editor
// draws the screen shown with its fault instead of a picture; nothing blocks on
// a pipe or reads a gigabyte.
#include <gtest/gtest.h>

#include <allegro.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "TelaDoEditor.h"
#include "ambiente.h"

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

class EditorComTelaHostil : public JogoTeste, public testing::WithParamInterface<TelaHostil> {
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
