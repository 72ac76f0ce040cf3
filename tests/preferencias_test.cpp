// The settings file on disk: where it lives, a bad file never stopping the game,
// the command line over the file over the defaults, --save-settings writing
// through a temporary name, and the volumes reaching the library.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "ambiente.h"
#include "anotacao.h"
#include "apresentacao.h"
#include "entrada.h"
#include "preferencias.h"
#include "TelaDeOpcoes.h"

namespace fs = std::filesystem;

namespace {

// A settings folder of its own (XDG_CONFIG_HOME) for each test; the run's
// settings and controls are put back afterwards.
class Preferencias : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        char modelo[] = "/tmp/kessarin-cfg-XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(modelo));
        pasta = modelo;
        guardarVariavel("XDG_CONFIG_HOME", xdgAntes, tinhaXdg);
        guardarVariavel("HOME", homeAntes, tinhaHome);
        setenv("XDG_CONFIG_HOME", pasta.c_str(), 1);
        arquivo = pasta + "/kessarin/kessarin.cfg";
    }
    void TearDown() override {
        restaurarVariavel("XDG_CONFIG_HOME", xdgAntes, tinhaXdg);
        restaurarVariavel("HOME", homeAntes, tinhaHome);
        fs::remove_all(pasta);
        controlesDoJogo = controlesPadrao();
        configuracaoDoJogo = Configuracao{};
        opcoesDoJogo = Opcoes{};
        definirVolumes(100, 100);   // recorded only: the next test plays at full volume
        JogoTeste::TearDown();
    }
    static void guardarVariavel(const char* nome, std::string& valor, bool& tinha) {
        const char* v = std::getenv(nome);
        tinha = v != nullptr;
        valor = v ? v : "";
    }
    static void restaurarVariavel(const char* nome, const std::string& valor, bool tinha) {
        if (tinha)
            setenv(nome, valor.c_str(), 1);
        else
            unsetenv(nome);
    }
    // Keys pressed for one pass of the options screen, then let go for another.
    void apertar(TelaDeOpcoes& tela, std::initializer_list<int> teclas) {
        segurar(teclas);
        tela.PassoOpcoes();
        segurar({});
        tela.PassoOpcoes();
    }
    void escrever(const std::string& texto) {
        fs::create_directories(pasta + "/kessarin");
        std::ofstream(arquivo, std::ios::binary) << texto;
    }
    static std::string conteudo(const std::string& caminho) {
        std::ifstream e(caminho, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(e), {});
    }
    // The options of a command line, with the settings file under them.
    Opcoes opcoesCom(std::vector<std::string> argumentos) {
        argumentos.insert(argumentos.begin(), "kessarin");
        std::vector<char*> argv;
        for (std::string& a : argumentos) argv.push_back(a.data());
        const ResultadoDasOpcoes r = lerOpcoes(int(argv.size()), argv.data());
        EXPECT_FALSE(r.sair) << r.saida;
        Opcoes o = r.opcoes;
        testing::internal::CaptureStderr();
        prepararConfiguracao(o);
        avisos = testing::internal::GetCapturedStderr();
        return o;
    }

    std::string pasta, arquivo, avisos;
    std::string xdgAntes, homeAntes;
    bool tinhaXdg = false, tinhaHome = false;
};

TEST_F(Preferencias, OndeFicaOArquivo) {
    EXPECT_EQ(pasta + "/kessarin/kessarin.cfg", caminhoDaConfiguracao());
    setenv("HOME", "/home/alguem", 1);
    setenv("XDG_CONFIG_HOME", "relativa/nao/conta", 1);   // only an absolute folder counts
    EXPECT_EQ("/home/alguem/.config/kessarin/kessarin.cfg", caminhoDaConfiguracao());
    unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ("/home/alguem/.config/kessarin/kessarin.cfg", caminhoDaConfiguracao());
    setenv("HOME", "casa/relativa", 1);   // a relative home is ignored, as for the best times
    EXPECT_EQ("", caminhoDaConfiguracao());
    unsetenv("HOME");
    EXPECT_EQ("", caminhoDaConfiguracao());
    // Nowhere to look: the defaults, and the game goes on.
    const Opcoes o = opcoesCom({"--scale", "2"});
    EXPECT_EQ(2, o.escala);
    EXPECT_EQ("", avisos);
}

// A bad file never stops the game: one line at most, and the defaults.
struct CasoDeArquivoRuim {
    const char* nome;
    std::function<void(const std::string& arquivo)> estragar;
    const char* aviso;   // after "kessarin: <file>"; "" for nothing said
};

void PrintTo(const CasoDeArquivoRuim& c, std::ostream* os) { *os << c.nome; }

void escreverEm(const std::string& caminho, const std::string& texto) {
    fs::create_directories(fs::path(caminho).parent_path());
    std::ofstream(caminho, std::ios::binary) << texto;
}

const CasoDeArquivoRuim ARQUIVOS_RUINS[] = {
    {"Ausente", [](const std::string&) {}, ""},
    {"PastaNoLugar", [](const std::string& a) { fs::create_directories(a); },
     ": is a folder, not a file: the settings file is ignored"},
    {"NaoRegular",
     [](const std::string& a) {
         fs::create_directories(fs::path(a).parent_path());
         ASSERT_EQ(0, mkfifo(a.c_str(), 0600));
     },
     ": is not a regular file: the settings file is ignored"},
    {"Enorme", [](const std::string& a) { escreverEm(a, std::string(1 << 20, 'x')); },
     ": is 1048576 bytes, a settings file is at most 65536: the settings file is ignored"},
    {"Lixo", [](const std::string& a) { escreverEm(a, std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)); },
     ":1: a NUL byte: this is not text: the settings file is ignored"},
    {"LinhaSemIgual", [](const std::string& a) { escreverEm(a, "scale = 4\nfullscreen\n"); },
     ":2: not a setting: no '=': the settings file is ignored"},
    {"PastaDeConfiguracaoEUmArquivo",
     [](const std::string& a) { escreverEm(fs::path(a).parent_path().string(), "not a folder"); }, ""},
};

class ArquivoRuim : public Preferencias, public ::testing::WithParamInterface<CasoDeArquivoRuim> {};

TEST_P(ArquivoRuim, NuncaParaOJogo) {
    GetParam().estragar(arquivo);
    const Opcoes o = opcoesCom({});
    const std::string esperado = *GetParam().aviso ? "kessarin: " + arquivo + GetParam().aviso + "\n" : "";
    EXPECT_EQ(esperado, avisos);
    EXPECT_EQ(0, o.escala);
    EXPECT_FALSE(o.telaCheia);
    EXPECT_EQ(Configuracao{}, configuracaoDoJogo);
    EXPECT_EQ(controlesPadrao(), controlesDoJogo);
}

INSTANTIATE_TEST_SUITE_P(Preferencias, ArquivoRuim, ::testing::ValuesIn(ARQUIVOS_RUINS), NomeDoCaso());

// Defaults, under the file, under the command line.
struct CasoDePrecedencia {
    const char* nome;
    const char* arquivo;   // null: no file
    std::vector<std::string> linha;
    int escala;
    bool telaCheia;
};

void PrintTo(const CasoDePrecedencia& c, std::ostream* os) { *os << c.nome; }

const CasoDePrecedencia PRECEDENCIAS[] = {
    {"SoPadroes", nullptr, {}, 0, false},
    {"OArquivo", "scale = 3\nfullscreen = yes\n", {}, 3, true},
    {"ALinhaSobreOArquivo", "scale = 3\nfullscreen = yes\n", {"--scale", "5", "--windowed"}, 5, false},
    {"ALinhaSemArquivo", nullptr, {"--scale", "2", "--fullscreen"}, 2, true},
    {"SoOQueALinhaDa", "scale = 3\nfullscreen = no\n", {"--fullscreen"}, 3, true},
    {"OutrasOpcoesNaoMudamNada", "scale = 4\n", {"--no-sound", "--integer"}, 4, false},
};

class Precedencia : public Preferencias, public ::testing::WithParamInterface<CasoDePrecedencia> {};

TEST_P(Precedencia, PadroesArquivoELinhaDeComando) {
    const CasoDePrecedencia& c = GetParam();
    if (c.arquivo) escrever(c.arquivo);
    const Opcoes o = opcoesCom(c.linha);
    EXPECT_EQ("", avisos);
    EXPECT_EQ(c.escala, o.escala);
    EXPECT_EQ(c.telaCheia, o.telaCheia);
    EXPECT_EQ(c.escala, configuracaoDoJogo.escala);
    EXPECT_EQ(c.telaCheia, configuracaoDoJogo.telaCheia);
}

INSTANTIATE_TEST_SUITE_P(Preferencias, Precedencia, ::testing::ValuesIn(PRECEDENCIAS), NomeDoCaso());

// The race and the assists: the settings under the command line; --ghost takes
// its file as the next word or after '='.
TEST_F(Preferencias, OFantasmaEAsAjudasDoArquivoEDaLinha) {
    escrever("ghost = yes\nspeed = 70\n");
    Opcoes o = opcoesCom({});
    EXPECT_EQ("", avisos);
    EXPECT_TRUE(o.fantasma);
    EXPECT_EQ(70, o.velocidade);
    EXPECT_FALSE(o.vidasInfinitas);
    o = opcoesCom({"--speed", "90", "--infinite-lives", "--ghost", "corrida.krp", "--timer"});
    EXPECT_EQ(90, o.velocidade);
    EXPECT_TRUE(o.vidasInfinitas);
    EXPECT_EQ("corrida.krp", o.arquivoDoFantasma);
    EXPECT_TRUE(o.cronometro);
    o = opcoesCom({"--ghost=best:2p-voltrix"});
    EXPECT_EQ("best:2p-voltrix", o.arquivoDoFantasma);
    o = opcoesCom({"--ghost", "--timer"});
    EXPECT_TRUE(o.fantasma);
    EXPECT_EQ("", o.arquivoDoFantasma);
    EXPECT_TRUE(o.cronometro);
}

// Command lines that are mistakes: status 2 and one line saying what is wrong.
TEST(Opcoes, OsErrosDasNovasOpcoesSaoDitosNumaLinha) {
    const struct {
        std::vector<std::string> linha;
        const char* erro;
    } casos[] = {
        {{"--speed", "55"}, "--speed: '55' is not 50, 60, 70, 80, 90 or 100"},
        {{"--speed", "40"}, "--speed: '40' is not 50, 60, 70, 80, 90 or 100"},
        {{"--speed", "fast"}, "--speed: 'fast' is not 50, 60, 70, 80, 90 or 100"},
        {{"--speed"}, "option '--speed' needs a value"},
        {{"--ghost="}, "--ghost: the file name is empty"},
        {{"--ghost", "best:3p-tavo"},
         "--ghost: 'best:3p-tavo' is not a best run (best, best:1p-tavo, best:1p-voltrix, best:2p-tavo, best:2p-voltrix)"},
        {{"--replay", "best:"},
         "--replay: 'best:' is not a best run (best, best:1p-tavo, best:1p-voltrix, best:2p-tavo, best:2p-voltrix)"},
        {{"--ghost", "a.krp", "b.krp"}, "unexpected argument 'b.krp'"},
        // '-' is no standard stream for a replay, said alike for each.
        {{"--record", "-"}, "--record: '-' is not standard output here: a replay is written to a file (./- names one called -)"},
        {{"--ghost", "-"}, "--ghost: '-' is not standard input here: a replay is read from a file (./- names one called -)"},
        {{"--replay=-"}, "--replay: '-' is not standard input here: a replay is read from a file (./- names one called -)"},
        // The option the word names, however it was given.
        {{"--infinite-lives=yes"}, "option '--infinite-lives' doesn't allow an argument"},
        {{"--pack", ""}, "--pack: the pack's name is empty"},
        {{"--pack"}, "option '--pack' needs a value"},
        {{"--export-pack", "noite"}, "--export-pack: the file to write is missing (--export-pack NAME FILE)"},
        {{"--import-pack="}, "--import-pack: the file name is empty"},
        {{"--export-pack", "a", "b.tar.gz", "--import-pack", "c.tar.gz"},
         "--export-pack and --import-pack cannot both be given"},
        {{"--help=x"}, "option '--help' doesn't allow an argument"},
        {{"--vers=1"}, "option '--version' doesn't allow an argument"},
        {{"--sca"}, "option '--scale' needs a value"},
        {{"--s", "2"}, "option '--s' is ambiguous; possibilities: '--scale' '--save-settings' '--speed'"},
        {{"--language", "pt-BR"}, "--language: 'pt-BR' is not auto or a language code such as en or pt_BR"},
        {{"--lang="}, "--language: '' is not auto or a language code such as en or pt_BR"},
        {{"--sizes"}, "unknown option '--sizes'"},
        {{"-x"}, "unknown option '-x'"},
        // A word's control bytes shown as '?', so that the mistake stays one line.
        {{"--pa\nck\x1b[2J"}, "unknown option '--pa?ck?[2J'"},
    };
    for (const auto& c : casos) {
        std::vector<std::string> argumentos = c.linha;
        argumentos.insert(argumentos.begin(), "kessarin");
        std::vector<char*> argv;
        for (std::string& a : argumentos) argv.push_back(a.data());
        const ResultadoDasOpcoes r = lerOpcoes(int(argv.size()), argv.data());
        SCOPED_TRACE(c.erro);
        EXPECT_TRUE(r.sair);
        EXPECT_EQ(2, r.status);
        EXPECT_EQ(std::string("kessarin: ") + c.erro, r.saida.substr(0, r.saida.find('\n')));
    }
}

// The file's keys drive play, its faults said once each, the rest of it kept.
TEST_F(Preferencias, AsTeclasDoArquivoMovemOHeroi) {
    escrever("[player1]\nright = L\njump = SPAC\n");
    opcoesCom({});
    EXPECT_EQ("kessarin: " + arquivo + ":3: [player1] jump: \"SPAC\" is not a key name: jump stays UP\n", avisos);
    comecarPartida();
    colocar(player1, 100, 425);
    segurar({KEY_L});
    quadroDeJogo(telaFalsa, lerDispositivos(doisJogadores()));
    EXPECT_EQ(104, player1.GetX());
    segurar({KEY_RIGHT});   // the old key does nothing now
    quadroDeJogo(telaFalsa, lerDispositivos(doisJogadores()));
    EXPECT_EQ(104, player1.GetX());
    segurar({KEY_UP});      // the default kept for the bad setting
    quadroDeJogo(telaFalsa, lerDispositivos(doisJogadores()));
    EXPECT_TRUE(player1.GetFlagMoveOnY());
}

TEST_F(Preferencias, SalvarEscreveComNomeTemporarioERenomeia) {
    Configuracao c;
    c.escala = 2;
    c.volumeMusica = 30;
    c.controles.teclas[1].pulo = KEY_SPACE;
    ASSERT_EQ("", salvarConfiguracao(arquivo, c));   // the folder is made
    EXPECT_EQ(c, lerConfiguracao(conteudo(arquivo), arquivo).configuracao);
    c.escala = 6;
    ASSERT_EQ("", salvarConfiguracao(arquivo, c));   // over the old one
    EXPECT_EQ(c, carregarConfiguracao(arquivo).configuracao);
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta + "/kessarin")) nomes.push_back(e.path().filename());
    EXPECT_EQ(std::vector<std::string>{"kessarin.cfg"}, nomes);   // no temporary file left behind
    struct stat info {};
    ASSERT_EQ(0, stat(arquivo.c_str(), &info));
    EXPECT_EQ(0644u, info.st_mode & 0777);
}

// --save-settings over what the player has in the file's place: a file that was
// not read whole is never written over, one that was keeps all but the values
// that change, a link stays a link to the file it names, a mode stays.
struct CasoDeSalvar {
    const char* nome;
    std::function<void(const std::string& arquivo)> preparar;
    const char* erro;     // after "<file>", or "" when it is saved
    std::string depois;   // the file's text afterwards ("" for what it was)
};

void PrintTo(const CasoDeSalvar& c, std::ostream* os) { *os << c.nome; }

const char NAO_SALVO[] = ": it was not read whole, so it is left as it is and the settings are not saved";

const CasoDeSalvar CASOS_DE_SALVAR[] = {
    {"LinhaSemIgual", [](const std::string& a) { escreverEm(a, "# mine\nscale = 2\nfullscreen\n"); },
     ":3: not a setting: no '='", ""},
    {"Fifo",
     [](const std::string& a) {
         fs::create_directories(fs::path(a).parent_path());
         ASSERT_EQ(0, mkfifo(a.c_str(), 0600));
     },
     ": is not a regular file", ""},
    {"Pasta", [](const std::string& a) { fs::create_directories(a); }, ": is a folder, not a file", ""},
    {"Enorme", [](const std::string& a) { escreverEm(a, "scale = 2\n" + std::string(70000, '#')); },
     ": is 70010 bytes, a settings file is at most 65536", ""},
    {"MarcaDeOrdem", [](const std::string& a) { escreverEm(a, "\xEF\xBB\xBF[general]\nscale = 2\n"); }, "",
     "\xEF\xBB\xBF[general]\nscale = 3\n"},
    {"ComentariosEOrdem",
     [](const std::string& a) { escreverEm(a, "# my keys\n[player1]\njump = SPACE\n\n# size\n[general]\nscale = 1\nzoom = 9\n"); },
     "", "# my keys\n[player1]\njump = SPACE\n\n# size\n[general]\nscale = 3\nzoom = 9\n"},
    {"LigacaoSimbolica",
     [](const std::string& a) {
         escreverEm(fs::path(a).parent_path().parent_path().string() + "/meu.cfg", "scale = 1\n");
         fs::create_directories(fs::path(a).parent_path());
         fs::create_symlink("../meu.cfg", a);
     },
     "", "scale = 3\n"},
    {"ModoPrivado",
     [](const std::string& a) {
         escreverEm(a, "scale = 1\n");
         ASSERT_EQ(0, chmod(a.c_str(), 0600));
     },
     "", "scale = 3\n"},
};

class Salvar : public Preferencias, public ::testing::WithParamInterface<CasoDeSalvar> {};

TEST_P(Salvar, NuncaPerdeOQueOJogadorEscreveu) {
    const CasoDeSalvar& caso = GetParam();
    caso.preparar(arquivo);
    struct stat antes {}, seguido {};
    ASSERT_EQ(0, lstat(arquivo.c_str(), &antes));
    const bool regular = stat(arquivo.c_str(), &seguido) == 0 && S_ISREG(seguido.st_mode);
    const std::string original = regular ? conteudo(arquivo) : "";
    Configuracao c = carregarConfiguracao(arquivo).configuracao;
    c.escala = 3;
    const std::string erro = salvarConfiguracao(arquivo, c);
    EXPECT_EQ(*caso.erro ? arquivo + caso.erro + NAO_SALVO : "", erro);
    struct stat depois {}, seguidoDepois {};
    ASSERT_EQ(0, lstat(arquivo.c_str(), &depois));
    EXPECT_EQ(antes.st_mode & S_IFMT, depois.st_mode & S_IFMT) << "the file is still what it was";
    if (regular) {
        EXPECT_EQ(caso.depois.empty() ? original : caso.depois, conteudo(arquivo));
        ASSERT_EQ(0, stat(arquivo.c_str(), &seguidoDepois));
        EXPECT_EQ(seguido.st_mode, seguidoDepois.st_mode) << "the mode is kept";
    }
    std::vector<std::string> nomes;
    for (const auto& e : fs::directory_iterator(pasta + "/kessarin")) nomes.push_back(e.path().filename());
    EXPECT_EQ(std::vector<std::string>{"kessarin.cfg"}, nomes) << "nothing is left beside it";
}

INSTANTIATE_TEST_SUITE_P(Preferencias, Salvar, ::testing::ValuesIn(CASOS_DE_SALVAR), NomeDoCaso());

TEST_F(Preferencias, SalvarOndeNaoSePodeDizPorque) {
    escreverEm(pasta + "/kessarin", "a file where the folder should be");
    const std::string erro = salvarConfiguracao(arquivo, Configuracao{});
    const std::string esperado = pasta + "/kessarin: the folder cannot be made (";
    EXPECT_EQ(esperado, erro.substr(0, esperado.size()));
    EXPECT_EQ(std::string::npos, erro.find('\n'));
}

// --save-settings: the file's settings with the command line's over them, and
// the game ends there, before any window.
TEST_F(Preferencias, SaveSettingsGravaAsOpcoesDoMomentoESai) {
    escrever("music_volume = 20\n[player2]\nattack = G\n");
    std::vector<std::string> argumentos = {"kessarin", "--scale", "3", "--fullscreen", "--language", "en",
                                           "--save-settings"};
    std::vector<char*> argv;
    for (std::string& a : argumentos) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    EXPECT_EQ(0, executarKessarin(int(argv.size()), argv.data()));
    EXPECT_EQ("kessarin: settings written to " + arquivo + "\n", testing::internal::GetCapturedStdout());
    const LeituraDaConfiguracao l = carregarConfiguracao(arquivo);
    EXPECT_TRUE(l.avisos.empty());
    Configuracao esperado;
    esperado.escala = 3;
    esperado.telaCheia = true;
    esperado.volumeMusica = 20;
    esperado.controles.teclas[1].golpe = KEY_G;
    esperado.idioma = "en";
    EXPECT_EQ(esperado, l.configuracao);
}

// The music's volume reaches set_volume as the library's MIDI volume and scales
// the looped samples (the opening's and the ending's music); the effects' volume
// scales every other sample as it starts, since the library's digital volume
// would quiet the synthesizer's music too.
TEST_F(Preferencias, OsVolumesChegamAoSomDoJogo) {
    // effects, music; then the MIDI volume sent, a 240 effect's volume and a 200
    // looped tune's
    const int casos[][5] = {{100, 100, 255, 240, 200}, {0, 100, 255, 0, 200}, {50, 0, 0, 120, 0},
                            {100, 50, 127, 240, 100}, {1, 99, 252, 2, 198}};
    SAMPLE* amostra = create_sample(8, 0, 11025, 10);
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c[0]) + " " + std::to_string(c[1]));
        gravacao.chamadas.clear();
        Configuracao config;
        config.volumeEfeitos = c[0];
        config.volumeMusica = c[1];
        aplicarVolumes(config);
        tocarAmostra(amostra, 240, 128, 1000, 0);
        tocarAmostra(amostra, 200, 128, 1000, 1);
        const auto volumes = gravacao.de("set_volume");
        ASSERT_EQ(1u, volumes.size());
        EXPECT_EQ((std::vector<long>{-1, c[2]}), volumes[0].argumentos);   // the digital volume left as it is
        const auto tocadas = gravacao.de("play_sample");
        ASSERT_EQ(2u, tocadas.size());
        EXPECT_EQ((std::vector<long>{c[3], 128, 1000, 0}), tocadas[0].argumentos);
        EXPECT_EQ((std::vector<long>{c[4], 128, 1000, 1}), tocadas[1].argumentos);
    }
    destroy_sample(amostra);
}

TEST_F(Preferencias, OsVolumesDoArquivoVaoParaOJogo) {
    escrever("music_volume = 0\neffects_volume = 60\n");
    opcoesCom({});
    aplicarVolumes(configuracaoDoJogo);
    const auto chamadas = gravacao.de("set_volume");
    ASSERT_EQ(1u, chamadas.size());
    EXPECT_EQ((std::vector<long>{-1, 0}), chamadas[0].argumentos);
    tocarAmostra(nullptr, 200, 0, 1000, 0);
    EXPECT_EQ(120, gravacao.de("play_sample").at(0).argumentos.at(0));
}

// The key capture of the options screen: what it refuses, and why.
struct CasoDeRecusa {
    const char* nome;
    int jogador, tarefa, tecla;
    const char* recusa;   // "": taken
};

void PrintTo(const CasoDeRecusa& c, std::ostream* os) { *os << c.nome; }

class RecusaDaTecla : public ::testing::TestWithParam<CasoDeRecusa> {};

TEST_P(RecusaDaTecla, DizPorQue) {
    const CasoDeRecusa& c = GetParam();
    Controles controles = controlesPadrao();
    controles.teclas[1].golpe = KEY_SPACE;   // a key of player two's own
    EXPECT_EQ(c.recusa, recusaDaTecla(controles, c.jogador, c.tarefa, c.tecla));
}

INSTANTIATE_TEST_SUITE_P(
    Opcoes, RecusaDaTecla,
    ::testing::Values(
        CasoDeRecusa{"UmaTeclaLivre", 0, 2, KEY_L, ""},
        CasoDeRecusa{"APropriaTeclaDeNovo", 0, 2, KEY_UP, ""},
        CasoDeRecusa{"OutraTarefaDoMesmoJogador", 0, 2, KEY_K, "K is taken: player one's Attack"},
        CasoDeRecusa{"UmaTeclaDoOutroJogador", 0, 2, KEY_W, "W is taken: player two's Jump"},
        CasoDeRecusa{"UmaTeclaMudadaDoOutro", 0, 3, KEY_SPACE, "SPACE is taken: player two's Attack"},
        CasoDeRecusa{"APausaEComum", 1, 0, KEY_P, "P is shared by both players"},
        CasoDeRecusa{"OFimDosPoderesEComum", 1, 0, KEY_R, "R is shared by both players"},
        CasoDeRecusa{"OAtalhoEComum", 0, 4, KEY_F1, "F1 is shared by both players"},
        CasoDeRecusa{"ESCEComum", 0, 0, KEY_ESC, "ESC is shared by both players"},
        CasoDeRecusa{"UmaTeclaSemNome", 0, 0, 0, "That key cannot be used"}),
    NomeDoCaso());

TEST(RecusaDoBotao, OutraTarefaDoMesmoPadOuForaDoAlcance) {
    const Controles c = controlesPadrao();
    EXPECT_EQ("", recusaDoBotao(c, 0, 0, 2));
    EXPECT_EQ("", recusaDoBotao(c, 0, 0, 0));   // its own button
    EXPECT_EQ("", recusaDoBotao(c, 1, 0, 2));   // the other pad's buttons are its own
    EXPECT_EQ("START is taken: this pad's Pause", recusaDoBotao(c, 0, 0, 7));
    EXPECT_EQ("That button cannot be used", recusaDoBotao(c, 1, 1, BOTOES_DO_PAD));
}

// The options screen crossed by a pad alone, through its own loop: the music
// down, pad one's jump moved to X (the A that asked for it is not taken), Start
// back. The file gets what changed and keeps the player's lines.
TEST_F(Preferencias, TelaDeOpcoesPeloPad) {
    fs::create_directories(pasta + "/kessarin");
    std::ofstream(arquivo) << "# mine\n[general]\neffects_volume = 70\n";
    configuracaoDoJogo.volumeEfeitos = 70;
    using R = RoteiroDoPad;
    RoteiroDoPad roteiro;
    roteiro.periodo = 4;
    roteiro.gestos = {R::ESQUERDA};
    for (int i = 0; i < 13; ++i) roteiro.gestos.push_back(R::BAIXO);   // to pad one's jump
    for (int b : {0, 2, 7}) roteiro.gestos.push_back(b);               // A, then X, then Start
    roteiro.ligar();
    int passes = 0;
    TelaDeOpcoes tela;
    gravacao.aoDescansar = [&](int) {
        if (!roteiro.passo(++passes) && passes > 400) throw std::runtime_error("the options screen did not end");
    };
    tela.SetarOpcoes();
    tela.abrir = [](const Opcoes&) { ADD_FAILURE() << "the window was opened again"; };
    BITMAP* saida = telaFalsa;
    tela.ExecutarOpcoes(saida);
    tela.LiberarOpcoes();
    usarPadsDeTeste(nullptr, 0);
    EXPECT_TRUE(tela.GetFim());
    EXPECT_EQ(90, configuracaoDoJogo.volumeMusica);
    EXPECT_EQ(2, controlesDoJogo.botoes[0].pulo);
    EXPECT_EQ(0, controlesDoJogo.botoes[1].pulo);
    std::ifstream f(arquivo);
    const std::string texto((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    EXPECT_EQ(0u, texto.find("# mine\n[general]\neffects_volume = 70\n")) << texto;
    const LeituraDaConfiguracao lida = carregarConfiguracao(arquivo);
    EXPECT_TRUE(lida.avisos.empty());
    EXPECT_EQ(90, lida.configuracao.volumeMusica);
    EXPECT_EQ(70, lida.configuracao.volumeEfeitos);
    EXPECT_EQ(2, lida.configuracao.controles.botoes[0].pulo);
}

// The language row: each value in its own name, and the one chosen spoken at once
// (the screen's own title written again in it) and kept in the settings file.
TEST_F(Preferencias, TelaDeOpcoesFalaOIdiomaEscolhidoNaHora) {
    const std::vector<IdiomaDisponivel> idiomas = idiomasDisponiveis(pastasDasTraducoes());
    if (idiomas.size() < 2) GTEST_SKIP() << "no catalogue beside the data folder";
    const IdiomaDisponivel& outro = idiomas[1];   // the first after English
    struct Ingles {
        ~Ingles() { voltarAoIngles(); }
    } depois;
    TelaDeOpcoes tela;
    tela.SetarOpcoes();
    auto passo = [&](int tecla) { apertar(tela, {tecla}); };
    for (int i = 0; i < 3; ++i) passo(KEY_UP);   // round from the top: Back, the defaults, the language
    ASSERT_EQ(TelaDeOpcoes::IDIOMA, TelaDeOpcoes::linha(tela.GetLinhaAtual()).tipo);
    EXPECT_EQ("auto", tela.GetConfiguracao().idioma);
    passo(KEY_RIGHT);   // English, then the other
    EXPECT_EQ("en", tela.GetConfiguracao().idioma);
    passo(KEY_RIGHT);
    EXPECT_EQ(outro.codigo, tela.GetConfiguracao().idioma);
    EXPECT_EQ(outro.codigo, idiomaEmUso());
    EXPECT_EQ(outro.codigo, configuracaoDoJogo.idioma);
    EXPECT_NE(std::string::npos, conteudo(arquivo).find("language = " + outro.codigo)) << conteudo(arquivo);
    // Drawn once, then left: the title in the language, the row naming it.
    std::vector<TextoAnotado> notas;
    gravacao.aoDescansar = [&](int) {
        if (notas.empty()) notas = terminarAnotacao();
        segurar({KEY_ESC});
    };
    comecarAnotacao();
    BITMAP* saida = telaFalsa;
    tela.ExecutarOpcoes(saida);
    gravacao.aoDescansar = nullptr;
    terminarAnotacao();
    segurar({});
    auto escrito = [&](const std::string& t) {
        return std::any_of(notas.begin(), notas.end(), [&](const TextoAnotado& n) { return n.texto == t; });
    };
    EXPECT_TRUE(escrito(_("OPTIONS"))) << _("OPTIONS");
    if (std::string(_("OPTIONS")) != "OPTIONS") {
        EXPECT_FALSE(escrito("OPTIONS"));
    }
    EXPECT_TRUE(escrito(outro.nome)) << outro.nome;
    tela.LiberarOpcoes();
}

// Each change on the options screen is in the file as soon as it is made, not
// when the screen is left: a signal or a lost display loses nothing. A new file
// says that the options screen wrote it; a value taken back to where it began is
// written too.
TEST_F(Preferencias, TelaDeOpcoesGuardaCadaMudancaNaHora) {
    TelaDeOpcoes tela;
    tela.SetarOpcoes();
    auto passo = [&](std::initializer_list<int> teclas) {
        apertar(tela, teclas);
        return carregarConfiguracao(arquivo).configuracao.volumeMusica;
    };
    EXPECT_EQ(90, passo({KEY_LEFT}));
    EXPECT_FALSE(tela.GetFim());
    EXPECT_EQ(0u, conteudo(arquivo).find("# Kessarin settings, written by the options screen ")) << conteudo(arquivo);
    EXPECT_EQ(80, passo({KEY_LEFT}));
    EXPECT_EQ(90, passo({KEY_RIGHT}));
    EXPECT_EQ(100, passo({KEY_RIGHT}));
    EXPECT_EQ("", tela.GetMensagem());
    tela.LiberarOpcoes();
}

// A settings file that cannot be written is said at the change, on the screen
// and once on the terminal; the change holds for the run, and ESC leaves.
TEST_F(Preferencias, TelaDeOpcoesQueNaoPodeSalvarDizPorQue) {
    fs::create_directories(arquivo);   // a folder where the file should be
    TelaDeOpcoes tela;
    tela.SetarOpcoes();
    testing::internal::CaptureStderr();
    for (int i = 0; i < 2; ++i) apertar(tela, {KEY_LEFT});   // the music down, twice
    const std::string terminal = testing::internal::GetCapturedStderr();
    EXPECT_EQ(0u, tela.GetMensagem().find("Not saved: ")) << tela.GetMensagem();
    EXPECT_NE(std::string::npos, tela.GetMensagem().find("is a folder")) << tela.GetMensagem();
    EXPECT_EQ(1, std::count(terminal.begin(), terminal.end(), '\n')) << terminal;
    EXPECT_EQ(80, configuracaoDoJogo.volumeMusica);
    segurar({KEY_ESC});
    tela.PassoOpcoes();
    EXPECT_TRUE(tela.GetFim());
    tela.LiberarOpcoes();
    EXPECT_TRUE(fs::is_directory(arquivo));
}

// ESC leaves the wait for a pad's button as it leaves the wait for a key, also
// right after a key's wait was left with ESC (which the screen saw held then).
TEST_F(Preferencias, EscDeixaAEsperaDoBotaoDepoisDaDaTecla) {
    JOYSTICK_INFO pads[1];
    std::memset(pads, 0, sizeof pads);
    pads[0].num_buttons = 11;
    usarPadsDeTeste(pads, 1);
    TelaDeOpcoes tela;
    tela.SetarOpcoes();
    auto passo = [&](std::initializer_list<int> teclas) { apertar(tela, teclas); };
    auto irAte = [&](TelaDeOpcoes::Tipo tipo) {
        for (int i = 0; i < 60 && TelaDeOpcoes::linha(tela.GetLinhaAtual()).tipo != tipo; ++i) passo({KEY_DOWN});
        ASSERT_EQ(tipo, TelaDeOpcoes::linha(tela.GetLinhaAtual()).tipo);
    };
    irAte(TelaDeOpcoes::TECLA);
    passo({KEY_ENTER});
    ASSERT_NE(-1, tela.GetCapturando());
    passo({KEY_ESC});
    EXPECT_EQ(-1, tela.GetCapturando());
    irAte(TelaDeOpcoes::BOTAO);
    passo({KEY_ENTER});
    ASSERT_NE(-1, tela.GetCapturando()) << tela.GetMensagem();
    passo({KEY_ESC});
    EXPECT_EQ(-1, tela.GetCapturando()) << "ESC did not leave the wait for a button";
    EXPECT_FALSE(tela.GetFim());
    tela.LiberarOpcoes();
    usarPadsDeTeste(nullptr, 0);
}

}  // namespace
