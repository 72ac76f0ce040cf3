// The settings file's text: every setting read, each fault reported in one line
// naming the file, the line and the setting with the default kept, a file that
// cannot be parsed ignored as a whole, and the written form reading back the same.
#include <gtest/gtest.h>

#include <allegro.h>

#include <functional>

#include "apresentacao.h"
#include "configuracao.h"

namespace {

// Every expected notice below spells this path out in full, so changing it here means changing
// each of them too.
const char* const ARQUIVO = "/c/kessarin.cfg";

// The text goes straight to the parser and ARQUIVO is only the name the notices carry. A C string
// passed here is cut at its first NUL, so text holding one must come in as a std::string of
// explicit length.
LeituraDaConfiguracao ler(const std::string& texto) { return lerConfiguracao(texto, ARQUIVO); }

TEST(ArquivoDeAjustes, CadaAjusteChegaAoSeuLugar) {
    // The lines before the first section header count as general settings. The odd spacing, the
    // tab, the mixed case of the key names and the capitals of [PLAYER2] are deliberate: none of
    // them may cost a notice.
    const LeituraDaConfiguracao l = ler(
        "# every setting once\n"
        "scale = 3\n"
        "fullscreen = yes\n"
        "music_volume = 40\n"
        "effects_volume = 0\n"
        "[player1]\n"
        "left = J\n right=L \n\tjump = I\n"
        "attack = space\n"
        "comeback = Enter\n"
        "[PLAYER2]\n"
        "left = 1_pad\nright = 3_PAD\njump = 5_PAD\nattack = LCONTROL\ncomeback = F8\n"
        "[pad1]\n"
        "jump = 2\nattack = 0\npause = 9\ncomeback = 31\n"
        "[pad2]\n"
        "jump = 1\nattack = 2\npause = 8\ncomeback = 0\n");
    EXPECT_FALSE(l.ignorada);
    // The message after << is evaluated only when the check fails, that is when there is at least
    // one notice, so l.avisos[0] is not reached on an empty list.
    EXPECT_TRUE(l.avisos.empty()) << l.avisos[0];
    const Configuracao& c = l.configuracao;
    EXPECT_EQ(3, c.escala);
    EXPECT_TRUE(c.telaCheia);
    EXPECT_EQ(40, c.volumeMusica);
    EXPECT_EQ(0, c.volumeEfeitos);
    // The braces follow the order left, right, jump, attack, comeback. The extra parentheses keep
    // their commas from being taken as separators of the macro's arguments.
    EXPECT_EQ((TeclasDoJogador{KEY_J, KEY_L, KEY_I, KEY_SPACE, KEY_ENTER}), c.controles.teclas[0]);
    EXPECT_EQ((TeclasDoJogador{KEY_1_PAD, KEY_3_PAD, KEY_5_PAD, KEY_LCONTROL, KEY_F8}), c.controles.teclas[1]);
    // Order here is jump, attack, pause, comeback. Buttons 0 and 31 are the two ends of the
    // accepted range, so both limits are read as valid.
    EXPECT_EQ((BotoesDoPad{2, 0, 9, 31}), c.controles.botoes[0]);
    EXPECT_EQ((BotoesDoPad{1, 2, 8, 0}), c.controles.botoes[1]);
}

TEST(ArquivoDeAjustes, ArquivoVazioOuSoComentariosDaOsPadroes) {
    // Both comment marks, # and ;, are covered, and so are sections with nothing in them: a header
    // alone is neither a fault nor a change.
    for (const char* texto : {"", "\n\n", "# nothing\n; nothing either\n   \n", "[player1]\n[pad2]\n"}) {
        const LeituraDaConfiguracao l = ler(texto);
        EXPECT_FALSE(l.ignorada);
        EXPECT_TRUE(l.avisos.empty());
        EXPECT_EQ(Configuracao{}, l.configuracao);
    }
}

// A setting with a fault: one line naming the file, the line and the setting;
// that setting keeps its default and every other one of the file still counts.
struct CasoDeAviso {
    const char* nome;
    // A plain C string, so no case of this table can hold a NUL byte; CasoIgnorado keeps a
    // std::string for that.
    const char* texto;
    // The complete notices in the order they are given; empty for a text that must be accepted
    // without a word.
    std::vector<std::string> avisos;
    // What the settings come to: a change made to the defaults.
    std::function<void(Configuracao&)> esperado;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CasoDeAviso. Without it a failing case would be shown as a dump of the struct's bytes.
void PrintTo(const CasoDeAviso& c, std::ostream* os) { *os << c.nome; }

const std::vector<CasoDeAviso> CASOS_DE_AVISO = {
    {"TeclaDesconhecida",
     "[player1]\njump = SPAC\nattack = X\n",
     {"/c/kessarin.cfg:2: [player1] jump: \"SPAC\" is not a key name: jump stays UP"},
     [](Configuracao& c) { c.controles.teclas[0].golpe = KEY_X; }},
    {"TeclaVazia",
     "[player2]\nleft =\n",
     {"/c/kessarin.cfg:2: [player2] left: \"\" is not a key name: left stays A"},
     [](Configuracao&) {}},
    {"TeclaDeOutraTarefaPadrao",
     "[player1]\njump = K\n",
     {"/c/kessarin.cfg:2: [player1] jump: K is already attack (by default): jump stays UP"},
     [](Configuracao&) {}},
    {"DuasTarefasNaMesmaLinhaDoArquivo",
     "[player2]\nattack = SPACE\n\njump = space\n",
     {"/c/kessarin.cfg:4: [player2] jump: SPACE is already [player2] attack: jump stays W"},
     [](Configuracao& c) { c.controles.teclas[1].golpe = KEY_SPACE; }},
    {"TrocaDeDuasTeclasValida",
     "[player1]\nattack = UP\njump = K\n",
     {},
     [](Configuracao& c) {
         c.controles.teclas[0].golpe = KEY_UP;
         c.controles.teclas[0].pulo = KEY_K;
     }},
    // Put back to its default, a key may take the key another line gave: that one
    // goes back too.
    {"ConflitoEmCadeia",
     "[player1]\njump = K\nleft = UP\n",
     {"/c/kessarin.cfg:2: [player1] jump: K is already attack (by default): jump stays UP",
      "/c/kessarin.cfg:3: [player1] left: UP is already jump (by default): left stays LEFT"},
     [](Configuracao&) {}},
    {"TeclaComumAosDois",
     "[player2]\ncomeback = P\n",
     {"/c/kessarin.cfg:2: [player2] comeback: P is a key both players share (P, R, F1 and ESC): comeback stays F7"},
     [](Configuracao&) {}},
    {"MesmaTeclaParaOsDoisJogadoresPode",
     "[player1]\njump = SPACE\n[player2]\njump = SPACE\n",
     {},
     [](Configuracao& c) { c.controles.teclas[0].pulo = c.controles.teclas[1].pulo = KEY_SPACE; }},
    {"BotaoRepetido",
     "[pad2]\nattack = 7\n",
     {"/c/kessarin.cfg:2: [pad2] attack: button 7 is already pause (by default): attack stays 1"},
     [](Configuracao&) {}},
    {"BotaoForaDoAlcance",
     "[pad1]\njump = 32\npause = -1\n",
     {"/c/kessarin.cfg:2: [pad1] jump: \"32\" is not a button number from 0 to 31: jump stays 0",
      "/c/kessarin.cfg:3: [pad1] pause: \"-1\" is not a button number from 0 to 31: pause stays 7"},
     [](Configuracao&) {}},
    {"VolumeForaDoAlcance",
     "music_volume = 101\neffects_volume = 50%\n",
     {"/c/kessarin.cfg:1: [general] music_volume: \"101\" is not a whole number from 0 to 100: the volume stays 100",
      "/c/kessarin.cfg:2: [general] effects_volume: \"50%\" is not a whole number from 0 to 100: the volume stays 100"},
     [](Configuracao&) {}},
    {"EscalaETelaCheiaRuins",
     "[general]\nscale = 9\nfullscreen = maybe\n",
     {"/c/kessarin.cfg:2: [general] scale: \"9\" is not a whole number from 0 to 8: the scale stays 0 (the largest that fits)",
      "/c/kessarin.cfg:3: [general] fullscreen: \"maybe\" is not yes or no: fullscreen stays no"},
     [](Configuracao&) {}},
    {"NumeroEnorme",
     "scale = 99999999999999999999\n",
     {"/c/kessarin.cfg:1: [general] scale: \"99999999999999999999\" is not a whole number from 0 to 8: the scale stays 0 "
      "(the largest that fits)"},
     [](Configuracao&) {}},
    {"AjusteDesconhecido",
     "volume = 3\n[player1]\nscale = 2\nright = D\n",
     {"/c/kessarin.cfg:1: [general] \"volume\": not a setting: skipped",
      "/c/kessarin.cfg:3: [player1] \"scale\": not a setting: skipped"},
     [](Configuracao& c) { c.controles.teclas[0].direita = KEY_D; }},
    {"SecaoDesconhecida",
     "[player3]\njump = X\nleft = Y\n[pad1]\njump = 4\n",
     {"/c/kessarin.cfg:1: \"player3\" is not a section (general, player1, player2, pad1, pad2): its settings are skipped"},
     [](Configuracao& c) { c.controles.botoes[0].pulo = 4; }},
    {"AjusteRepetido",
     "scale = 2\nscale = 4\n",
     {"/c/kessarin.cfg:2: [general] scale: already set on line 1: this one is skipped"},
     [](Configuracao& c) { c.escala = 2; }},
    {"MarcaDeOrdem",
     "\xEF\xBB\xBF[general]\nscale = 2\n",
     {},
     [](Configuracao& c) { c.escala = 2; }},
    {"LinhasComCRLF",
     "scale = 2\r\n[player1]\r\njump = SPACE\r\n",
     {},
     [](Configuracao& c) {
         // The carriage return must not stay in the value: "2\r" would not be a number, nor
         // "SPACE\r" a key name, and both settings would fall back to their defaults.
         c.escala = 2;
         c.controles.teclas[0].pulo = KEY_SPACE;
     }},
    {"IdiomaRuim",
     "language = pt-br\nscale = 2\n",
     {"/c/kessarin.cfg:1: [general] language: \"pt-br\" is not auto or a language code such as en or pt_BR: the "
      "language stays auto"},
     [](Configuracao& c) { c.escala = 2; }},
    {"IdiomaBom",
     "[general]\nlanguage =  pt_BR \n",
     {},
     [](Configuracao& c) { c.idioma = "pt_BR"; }},
    {"TextoEstranhoCitadoNumaLinhaSo",
     "[player1]\njump = \x1b[31mred\x7f and a long tail that goes on and on and on\n",
     {"/c/kessarin.cfg:2: [player1] jump: \"?[31mred? and a long tail that goes on a...\" is not a key name: jump stays UP"},
     [](Configuracao&) {}},
};

// Adds nothing to the fixture; it exists to carry the case and to give TEST_P and
// INSTANTIATE_TEST_SUITE_P a common name.
class AvisoDaConfiguracao : public ::testing::TestWithParam<CasoDeAviso> {};

TEST_P(AvisoDaConfiguracao, UmaLinhaPorFaltaEOPadraoMantido) {
    const CasoDeAviso& caso = GetParam();
    const LeituraDaConfiguracao l = ler(caso.texto);
    EXPECT_FALSE(l.ignorada);
    // Comparing the whole lists checks the wording, the number and the order of the notices at
    // once; an extra notice fails as a missing one does.
    EXPECT_EQ(caso.avisos, l.avisos);
    // Starts from the defaults and takes the case's change, so the comparison of whole
    // configurations also catches a setting that moved without being asked to.
    Configuracao esperado;
    caso.esperado(esperado);
    EXPECT_EQ(esperado, l.configuracao);
}

INSTANTIATE_TEST_SUITE_P(ArquivoDeAjustes, AvisoDaConfiguracao, ::testing::ValuesIn(CASOS_DE_AVISO), NomeDoCaso());

// A file that cannot be parsed: one line, and every setting the default, even
// those on the lines before the fault.
struct CasoIgnorado {
    const char* nome;
    // A std::string, because one case holds a NUL byte and another is built at run time to pass
    // the size limit.
    std::string texto;
    // Just one notice, since a file that is ignored as a whole reports a single fault.
    std::string aviso;
};

void PrintTo(const CasoIgnorado& c, std::ostream* os) { *os << c.nome; }

// ByteNulo needs its length given, or the string would end at the NUL: 10 bytes for the first
// line, 4 for "full", 1 for the NUL and 12 for "screen = yes" make 27. Enorme is the 10 bytes of
// its first line plus the limit, 65536 + 10 = 65546; its notice has both numbers written out, so a
// new limit means new text here.
const std::vector<CasoIgnorado> CASOS_IGNORADOS = {
    {"LinhaSemIgual", "scale = 2\n[player1]\njump SPACE\n",
     "/c/kessarin.cfg:3: not a setting: no '=': the settings file is ignored"},
    {"NomeVazio", "scale = 2\n = 3\n", "/c/kessarin.cfg:2: a setting without a name before '=': the settings file is ignored"},
    {"SecaoSemFecho", "scale = 2\n[player1\n", "/c/kessarin.cfg:2: a section name without its ']': the settings file is ignored"},
    {"ByteNulo", std::string("scale = 2\nfull\0screen = yes\n", 27),
     "/c/kessarin.cfg:2: a NUL byte: this is not text: the settings file is ignored"},
    {"Lixo", "\x89PNG\r\n\x1a\n\xff\xfe binary", "/c/kessarin.cfg:1: not a setting: no '=': the settings file is ignored"},
    {"Enorme", "scale = 2\n" + std::string(TAMANHO_MAXIMO_CONFIGURACAO, '#'),
     "/c/kessarin.cfg: is 65546 bytes, a settings file is at most 65536: the settings file is ignored"},
};

class ConfiguracaoIgnorada : public ::testing::TestWithParam<CasoIgnorado> {};

TEST_P(ConfiguracaoIgnorada, UmaLinhaEOsPadroes) {
    const LeituraDaConfiguracao l = ler(GetParam().texto);
    EXPECT_TRUE(l.ignorada);
    // A list of one element, so a second notice after the one that condemns the file would fail
    // the test.
    EXPECT_EQ(std::vector<std::string>{GetParam().aviso}, l.avisos);
    // Several cases open with a valid scale = 2; finding the defaults here shows that it was
    // dropped with the rest.
    EXPECT_EQ(Configuracao{}, l.configuracao);
}

INSTANTIATE_TEST_SUITE_P(ArquivoDeAjustes, ConfiguracaoIgnorada, ::testing::ValuesIn(CASOS_IGNORADOS), NomeDoCaso());

// The codes the settings file and --language take: a language of two or three
// small letters, a country of two capitals after '_', or auto.
TEST(ArquivoDeAjustes, CodigosDeIdioma) {
    for (const char* bom : {"auto", "en", "pt_BR", "ast", "ast_ES"}) EXPECT_TRUE(idiomaValido(bom)) << bom;
    // The whole string has to fit the form, not just its beginning: pt_BRA, pt_BR.UTF-8 and
    // pt_BR@x all start with a valid code and are still refused. The letters must be plain ASCII,
    // which the two-byte á is not.
    for (const char* ruim : {"", "AUTO", "e", "engl", "pt_br", "PT_BR", "pt-BR", "pt_", "pt_B", "pt_BRA", "_BR",
                             "pt_BR.UTF-8", "pt_BR@x", "p\xC3\xA1", "../en"})
        EXPECT_FALSE(idiomaValido(ruim)) << ruim;
}

// --save-settings changes the player's file in place: only the settings that
// differ, each on its own line or added to its section; everything else stays.
TEST(ArquivoDeAjustes, AtualizarMudaSoOsValoresNoLugar) {
    struct Caso {
        const char* nome;
        std::string texto;
        // Applied to the settings read from texto, not to the defaults, so whatever it leaves
        // alone has the value the file gave.
        std::function<void(Configuracao&)> mudar;
        std::string esperado;
    };
    // In the last case SPAC is a fault that reads as the default UP; the wanted key is UP too, so
    // nothing differs and the faulty line stays as the player wrote it. In the "# top" case the
    // last line also gains the newline it lacked.
    const Caso casos[] = {
        {"comentarios, linhas vazias e desconhecidas ficam",
         "# mine\n\n[general]\nscale = 2\nvolume = 3\n\n[player1]\njump = SPACE\n",
         [](Configuracao& c) {
             // Scale has a line and is rewritten there; fullscreen has none, so it is added after
             // the section's last setting, ahead of the blank line that parts it from [player1].
             c.escala = 4;
             c.telaCheia = true;
         },
         "# mine\n\n[general]\nscale = 4\nvolume = 3\nfullscreen = yes\n\n[player1]\njump = SPACE\n"},
        {"uma secao que falta vem no fim", "scale = 2\n", [](Configuracao& c) { c.controles.botoes[1].pulo = 5; },
         "scale = 2\n\n[pad2]\njump = 5\n"},
        {"o alto do arquivo e a secao geral", "# top\n[player1]\njump = SPACE", [](Configuracao& c) { c.escala = 3; },
         "# top\nscale = 3\n[player1]\njump = SPACE\n"},
        {"marca de ordem e CR LF ficam", "\xEF\xBB\xBFscale = 2\r\n", [](Configuracao& c) { c.escala = 5; },
         "\xEF\xBB\xBFscale = 5\r\n"},
        {"a linha que vale e a primeira", "scale = 2\nscale = 4\n", [](Configuracao& c) { c.escala = 6; },
         "scale = 6\nscale = 4\n"},
        {"o idioma entra so quando deixa de ser auto", "scale = 2\n",
         [](Configuracao& c) { c.idioma = "pt_BR"; }, "scale = 2\nlanguage = pt_BR\n"},
        {"e volta a auto no seu lugar", "language = pt_BR\nscale = 2\n", [](Configuracao& c) { c.idioma = "auto"; },
         "language = auto\nscale = 2\n"},
        {"nada mudado, nada tocado", "[player1]\njump = SPAC\n  scale=1\n", [](Configuracao&) {},
         "[player1]\njump = SPAC\n  scale=1\n"},
    };
    for (const Caso& caso : casos) {
        Configuracao c = ler(caso.texto).configuracao;
        caso.mudar(c);
        std::string novo;
        // True is expected even when nothing has changed, and novo must then hold the original
        // text.
        EXPECT_TRUE(atualizarTextoDaConfiguracao(caso.texto, c, novo)) << caso.nome;
        EXPECT_EQ(caso.esperado, novo) << caso.nome;
        // Reading the result back ties the edit to the parser's rules. With scale set twice the
        // first line counts, so writing 6 on the second would read back as 2.
        EXPECT_EQ(c, ler(novo).configuracao) << caso.nome;
    }
}

TEST(ArquivoDeAjustes, NoLimiteAindaSeLe) {
    std::string texto = "scale = 5\n";
    // The filler is the limit less the 10 bytes already there, which makes the text exactly as
    // long as allowed. It is all #, a comment line, so only scale is set.
    texto += std::string(TAMANHO_MAXIMO_CONFIGURACAO - texto.size(), '#');
    const LeituraDaConfiguracao l = ler(texto);
    EXPECT_FALSE(l.ignorada);
    EXPECT_EQ(5, l.configuracao.escala);
}

// What --save-settings writes reads back to the same settings, without a word.
TEST(ArquivoDeAjustes, OTextoEscritoLeDeVoltaOMesmo) {
    Configuracao mudada;
    mudada.escala = 8;
    mudada.telaCheia = true;
    mudada.volumeMusica = 0;
    mudada.volumeEfeitos = 55;
    // The keys of one player must differ from each other and keep off the shared P, R, F1 and ESC;
    // otherwise reading back would restore defaults and the comparison would fail.
    mudada.controles.teclas[0] = {KEY_0_PAD, KEY_DEL_PAD, KEY_SLASH_PAD, KEY_BACKSLASH2, KEY_TILDE};
    mudada.controles.teclas[1] = {KEY_Q, KEY_E, KEY_SPACE, KEY_ALTGR, KEY_F12};
    // Both ends of the button range, 31 and 0, as the scale of 8 and the volume of 0 above are
    // ends of theirs.
    mudada.controles.botoes[1] = {31, 30, 0, 1};
    mudada.idioma = "pt_BR";
    for (const Configuracao& c : {Configuracao{}, mudada}) {
        const std::string texto = textoDaConfiguracao(c);
        const LeituraDaConfiguracao l = ler(texto);
        EXPECT_TRUE(l.avisos.empty()) << texto;
        EXPECT_EQ(c, l.configuracao) << texto;
    }
}

// A file of today's settings is written as before: the language only when it is
// not auto, and then in [general].
TEST(ArquivoDeAjustes, OIdiomaSoEEscritoQuandoNaoEAuto) {
    EXPECT_EQ(std::string::npos, textoDaConfiguracao(Configuracao{}).find("language"));
    Configuracao c;
    c.idioma = "pt_BR";
    const std::string texto = textoDaConfiguracao(c);
    // The newline in front makes the match begin a line, so the setting inside a comment would not
    // count.
    const size_t idioma = texto.find("\nlanguage = pt_BR\n");
    EXPECT_NE(std::string::npos, idioma) << texto;
    EXPECT_LT(idioma, texto.find("[player1]")) << texto;
}

TEST(ArquivoDeAjustes, NomesDasTeclasIdaEVolta) {
    // Codes without a name are skipped. Two keys sharing a name would fail here, since the name
    // can lead back to only one of them.
    for (int tecla = 1; tecla < KEY_MAX; ++tecla) {
        const std::string nome = nomeDaTecla(tecla);
        if (!nome.empty()) {
            EXPECT_EQ(tecla, teclaDoNome(nome)) << nome;
        }
    }
    // Guards the loop above, which would pass with nothing checked if every name came back empty.
    // The code is printed because a failing key has no name to show.
    for (int tecla : {KEY_A, KEY_Z, KEY_0, KEY_9_PAD, KEY_F12, KEY_LEFT, KEY_SPACE, KEY_ENTER, KEY_RCONTROL})
        EXPECT_FALSE(nomeDaTecla(tecla).empty()) << tecla;
    EXPECT_EQ(KEY_LEFT, teclaDoNome("left"));
    EXPECT_EQ(-1, teclaDoNome("KEY_LEFT"));
    // An unnamed key gives an empty string, so looking that up must find no key rather than the
    // first one without a name.
    EXPECT_EQ(-1, teclaDoNome(""));
}

}  // namespace
