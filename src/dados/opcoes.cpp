// The command line, read with getopt_long in the manner of the games Debian ships.
#include "opcoes.h"

#include <getopt.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "configuracao.h"
#include "modos.h"
#include "preencher.h"
#include "traducao.h"
#include "versao.h"

Opcoes opcoesDoJogo;

namespace {

enum : int {
    AJUDA = 'h', VERSAO = 'V', ESCALA = 256, TELA_CHEIA, JANELA, INTEIRA, SEM_SOM, DADOS, DETALHADO, SALVAR,
    GRAVAR, REPRODUZIR, RAPIDO, CRONOMETRO, FANTASMA, VELOCIDADE, VIDAS_INFINITAS, PACOTE, EXPORTAR, IMPORTAR, EDITAR,
    IDIOMA,
};

const option OPCOES[] = {
    {"help", no_argument, nullptr, AJUDA},
    {"version", no_argument, nullptr, VERSAO},
    {"scale", required_argument, nullptr, ESCALA},
    {"fullscreen", no_argument, nullptr, TELA_CHEIA},
    {"windowed", no_argument, nullptr, JANELA},
    {"integer", no_argument, nullptr, INTEIRA},
    {"no-sound", no_argument, nullptr, SEM_SOM},
    {"data", required_argument, nullptr, DADOS},
    {"verbose", no_argument, nullptr, DETALHADO},
    {"save-settings", no_argument, nullptr, SALVAR},
    {"record", required_argument, nullptr, GRAVAR},
    {"replay", required_argument, nullptr, REPRODUZIR},
    {"fast", no_argument, nullptr, RAPIDO},
    {"timer", no_argument, nullptr, CRONOMETRO},
    {"ghost", optional_argument, nullptr, FANTASMA},
    {"speed", required_argument, nullptr, VELOCIDADE},
    {"infinite-lives", no_argument, nullptr, VIDAS_INFINITAS},
    {"pack", required_argument, nullptr, PACOTE},
    {"export-pack", required_argument, nullptr, EXPORTAR},
    {"import-pack", required_argument, nullptr, IMPORTAR},
    {"edit", optional_argument, nullptr, EDITAR},
    {"language", required_argument, nullptr, IDIOMA},
    {nullptr, 0, nullptr, 0},
};

constexpr int ESCALA_MAXIMA = 8;

// The mistake in one line: a word of the command line may hold any byte, and a
// control byte (a line feed, an escape) is shown as '?'.
ResultadoDasOpcoes erro(std::string oQue) {
    for (char& c : oQue)
        if (static_cast<unsigned char>(c) < 32 || c == 127) c = '?';
    ResultadoDasOpcoes r;
    r.sair = true;
    r.status = 2;
    r.saida = "kessarin: " + oQue + "\n" + _("Try 'kessarin --help' for more information.") + "\n";
    return r;
}

bool inteiro(const char* texto, int minimo, int maximo, int& valor) {
    errno = 0;
    char* fim = nullptr;
    const long v = std::strtol(texto, &fim, 10);
    if (errno != 0 || fim == texto || *fim != '\0' || v < minimo || v > maximo) return false;
    valor = int(v);
    return true;
}

// What getopt_long refused ('?', or ':' for a missing value), said of the option
// as the player meant it. optopt holds the option's code when the word named one
// (given a value it does not take, or none where it needs one), 0 for a long word
// that names none or several, and otherwise the short letter it does not know.
std::string opcaoRecusada(int c, const char* palavra) {
    for (const option& op : OPCOES)
        if (optopt != 0 && op.val == optopt)
            return preencher(c == ':' ? _("option '--%s' needs a value") : _("option '--%s' doesn't allow an argument"),
                             op.name);
    if (optopt != 0) return preencher(_("unknown option '%s'"), ("-" + std::string(1, char(optopt))).c_str());
    if (std::strncmp(palavra, "--", 2) != 0) return preencher(_("unknown option '%s'"), palavra);
    std::string nome = palavra + 2;
    nome = nome.substr(0, nome.find('='));
    std::string candidatas;
    int quantas = 0;
    for (const option& op : OPCOES)
        if (op.name && !nome.empty() && std::string(op.name).rfind(nome, 0) == 0) {
            candidatas += " '--" + std::string(op.name) + "'";
            ++quantas;
        }
    if (quantas > 1) return preencher(_("option '--%s' is ambiguous; possibilities:%s"), nome.c_str(), candidatas.c_str());
    return preencher(_("unknown option '%s'"), palavra);
}

// A value naming a best run: "best", or "best:" and one of the names.
std::string melhorPartidaRuim(const std::string& opcao, const std::string& valor) {
    std::string nomes;
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h) nomes += (nomes.empty() ? "" : ", ") + std::string("best:") + nomeDaMelhorPartida(j, h);
    return preencher(_("%s: '%s' is not a best run (best, %s)"), opcao.c_str(), valor.c_str(), nomes.c_str());
}

}  // namespace

bool pedeMelhorPartida(const std::string& valor, std::string& nome) {
    if (valor == "best") return nome.clear(), true;
    if (valor.rfind("best:", 0) != 0) return false;
    nome = valor.substr(5);
    return true;
}

namespace {

// '-' is no standard stream here: a replay is a file, written under a temporary
// name and renamed at the end (standard output carries the outcome line), or read
// whole before the window opens. Refused for each the same way.
std::string tracoRecusado(const char* opcao, bool escrito) {
    return preencher(escrito ? _("%s: '-' is not standard output here: a replay is written to a file (./- names one "
                                 "called -)")
                             : _("%s: '-' is not standard input here: a replay is read from a file (./- names one "
                                 "called -)"),
                     opcao);
}

bool melhorPartidaValida(const std::string& valor) {
    std::string nome;
    int j = 0, h = 0;
    return !pedeMelhorPartida(valor, nome) || valor == "best" || melhorPartidaDoNome(nome, j, h);
}

}  // namespace

bool Opcoes::foiDada(const std::string& nome) const {
    return std::find(dadas.begin(), dadas.end(), nome) != dadas.end();
}

namespace {

// The options of --help, each translated whole (its lines wrapped as the language
// needs), in the order shown.
const char* const AJUDA_DAS_OPCOES[] = {
    // TRANSLATORS: an option of kessarin --help: the option's name stays, its explanation starts in
    // column 24 and goes on below in column 26; at most 79 columns.
    N_("      --scale N        a window N times 800 x 600 (1 to 8); by default the\n"
       "                         largest 4:3 window that fits the desktop\n"),
    N_("      --fullscreen     fill the screen, the picture scaled with its shape kept\n"),
    N_("      --integer        scale by whole factors only, in a window or fullscreen\n"),
    N_("      --windowed       play in a window\n"),
    N_("      --no-sound       open no sound device: play silently\n"),
    N_("      --data DIR       read the game's data from DIR (default: the working\n"
       "                         directory)\n"),
    N_("      --record FILE    record the game into FILE, to watch again with --replay\n"),
    N_("      --replay FILE    watch a recorded game (ESC quits, P pauses)\n"),
    N_("      --fast           with --replay: as fast as the machine can\n"),
    N_("      --timer          show the running time of play in a corner, and at each\n"
       "                         new screen the time on the last against the best run\n"),
    N_("      --ghost [FILE]   race the best run of the mode and heroes chosen, drawn\n"
       "                         as a ghost, or the replay FILE\n"),
    N_("      --speed N        assist: play at N per cent of the speed (50 to 100, in\n"
       "                         steps of 10)\n"),
    N_("      --infinite-lives assist: a fall costs no life (runs with an assist set\n"
       "                         no best time)\n"),
    N_("      --pack NAME|DIR  play the stage pack NAME, installed, or the one in the\n"
       "                         folder DIR (given with a '/', as ./mine)\n"),
    N_("      --export-pack NAME FILE  write the installed pack NAME into FILE (a\n"
       "                         .tar.gz) to share it, and exit\n"),
    N_("      --import-pack FILE  install the pack shared in FILE, and exit\n"),
    N_("      --edit [PACK]    make your own stages: the stage editor on the pack PACK\n"
       "                         (a new name starts one as a copy of the official\n"
       "                         stages) or a pack's folder; without PACK, choose one\n"),
    // TRANSLATORS: "auto" and the names LANGUAGE and LANG stay as they are.
    N_("      --language CODE  play in the language CODE (en, pt_BR...), or auto: as\n"
       "                         the environment says (LANGUAGE, LANG)\n"),
    N_("      --save-settings  write these options into the settings file and exit\n"),
    N_("      --verbose        say what the start-up finds (sound, gamepads, settings)\n"),
    N_("  -h, --help           show this help and exit\n"),
    N_("  -V, --version        show the version and exit\n"),
};

// The paragraphs of --help after the options.
const char* const PARAGRAFOS_DA_AJUDA[] = {
    // TRANSLATORS: "best", best:1p-tavo and the other best:... names stay as they are.
    N_("The best run of each mode and hero is kept beside the best times, in\n"
       "$XDG_DATA_HOME/kessarin (by default ~/.local/share/kessarin); as FILE of\n"
       "--replay or --ghost, 'best' is the one of the menu's choice, and best:1p-tavo,\n"
       "best:1p-voltrix, best:2p-tavo, best:2p-voltrix name one (the mode, then\n"
       "player one's hero).\n"),
    N_("Stage packs are installed in $XDG_DATA_HOME/kessarin/packs (by default\n"
       "~/.local/share/kessarin/packs), a folder a pack, and built into\n"
       "$XDG_CACHE_HOME/kessarin (by default ~/.cache/kessarin) when first played.\n"),
    // TRANSLATORS: "man 6 kessarin" is a command and stays as it is.
    N_("Settings are read from $XDG_CONFIG_HOME/kessarin/kessarin.cfg (by default\n"
       "~/.config/kessarin/kessarin.cfg); options win over them. 'man 6 kessarin'\n"
       "tells the rest.\n"),
    N_("Exit status: 0 when the game ends, 1 on a fault (a missing data file, no\n"
       "display), 2 on a mistake in the options, 130 when interrupted by Ctrl+C.\n"),
    // TRANSLATORS: "Reporting a problem" is the title of a section of the README, which is in English.
    N_("To report a problem, see \"Reporting a problem\" in the README\n"
       "(/usr/share/doc/kessarin/README.md.gz where the package is installed).\n"),
};

}  // namespace

std::string textoDeUso() {
    // At most 79 columns, as a terminal shows it.
    std::string s =
        // TRANSLATORS: the start of kessarin --help; "kessarin" and the options stay as they are. Every line of the
        // help is at most 79 columns.
        _("Usage: kessarin [OPTION]...\n"
          "A two-player platformer: cross two stages, gather the seven Kessarins and\n"
          "beat the ghost.\n");
    s += "\n";
    for (const char* opcao : AJUDA_DAS_OPCOES) s += _(opcao);
    for (const char* paragrafo : PARAGRAFOS_DA_AJUDA) {
        s += "\n";
        s += _(paragrafo);
    }
    return s;
}

std::string textoDaVersao() {
    // TRANSLATORS: the lines of kessarin --version after its first; the licence's name and address stay.
    return std::string("kessarin ") + KESSARIN_VERSAO + "\n" +
           _("Copyright (C) 2026 The Kessarin developers.\n"
             "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
             "This is free software: you are free to change and redistribute it.\n"
             "There is NO WARRANTY, to the extent permitted by law.\n");
}

IdiomaDaLinhaDeComando idiomaDaLinhaDeComando(int argc, char** argv) {
    // A copy of the words: the C library moves the words that are not options to
    // the end, and the full parse must see them where --ghost's file stands.
    std::vector<char*> palavras(argv, argv + argc);
    palavras.push_back(nullptr);
    opterr = 0;
    optind = 0;
    IdiomaDaLinhaDeComando r;
    for (int c; (c = getopt_long(argc, palavras.data(), ":hV", OPCOES, nullptr)) != -1;) {
        if (c == IDIOMA) r.idioma = idiomaValido(optarg) ? optarg : "";
        if (c == DADOS) r.pastaDeDados = optarg;
        if (c == EXPORTAR && optind < argc) ++optind;   // its file, whatever it looks like, as below
    }
    return r;
}

ResultadoDasOpcoes lerOpcoes(int argc, char** argv) {
    ResultadoDasOpcoes r;
    Opcoes& o = r.opcoes;
    opterr = 0;   // the messages are ours, in one line
    // 0, not 1: the C library then forgets where it stopped in the last words it
    // read, which may be gone by now (a test reads many command lines).
    optind = 0;
    for (;;) {
        int indice = -1;
        const int c = getopt_long(argc, argv, ":hV", OPCOES, &indice);
        if (c == -1) break;
        // A long word refused has been stepped past: it is argv[optind - 1].
        if (c == '?' || c == ':') return erro(opcaoRecusada(c, argv[optind - 1]));
        for (const option& op : OPCOES)
            if (op.name && op.val == c) o.dadas.push_back(op.name);
        switch (c) {
        case AJUDA:
            r.sair = true;
            r.saida = textoDeUso();
            return r;
        case VERSAO:
            r.sair = true;
            r.saida = textoDaVersao();
            return r;
        case ESCALA:
            if (!inteiro(optarg, 1, ESCALA_MAXIMA, o.escala))
                return erro(preencher(_("%s: '%s' is not a whole number from 1 to %d"), "--scale", optarg, ESCALA_MAXIMA));
            break;
        case TELA_CHEIA: o.telaCheia = true; break;
        case JANELA: o.janela = true; break;
        case INTEIRA: o.somenteInteira = true; break;
        case SEM_SOM: o.semSom = true; break;
        case DADOS:
            if (!*optarg) return erro(preencher(_("%s: the folder name is empty"), "--data"));
            o.pastaDeDados = optarg;
            break;
        case DETALHADO: o.detalhado = true; break;
        case SALVAR: o.salvarConfiguracao = true; break;
        case GRAVAR:
            if (!*optarg) return erro(preencher(_("%s: the file name is empty"), "--record"));
            if (std::strcmp(optarg, "-") == 0) return erro(tracoRecusado("--record", true));
            o.gravar = optarg;
            break;
        case REPRODUZIR:
            if (!*optarg) return erro(preencher(_("%s: the file name is empty"), "--replay"));
            if (std::strcmp(optarg, "-") == 0) return erro(tracoRecusado("--replay", false));
            o.reproduzir = optarg;
            if (!melhorPartidaValida(o.reproduzir)) return erro(melhorPartidaRuim("--replay", o.reproduzir));
            break;
        case RAPIDO: o.rapido = true; break;
        case CRONOMETRO: o.cronometro = true; break;
        case FANTASMA:
            o.fantasma = true;
            // The file may follow as a word of its own: the game takes no other words
            // ('-' too, to be refused as --record's and --replay's is).
            if (!optarg && optind < argc && (argv[optind][0] != '-' || std::strcmp(argv[optind], "-") == 0))
                optarg = argv[optind++];
            if (optarg) {
                if (!*optarg) return erro(preencher(_("%s: the file name is empty"), "--ghost"));
                if (std::strcmp(optarg, "-") == 0) return erro(tracoRecusado("--ghost", false));
                o.arquivoDoFantasma = optarg;
                if (!melhorPartidaValida(o.arquivoDoFantasma)) return erro(melhorPartidaRuim("--ghost", o.arquivoDoFantasma));
            }
            break;
        case VELOCIDADE:
            if (!inteiro(optarg, 50, 100, o.velocidade) || o.velocidade % 10 != 0)
                return erro(preencher(_("%s: '%s' is not 50, 60, 70, 80, 90 or 100"), "--speed", optarg));
            break;
        case VIDAS_INFINITAS: o.vidasInfinitas = true; break;
        case PACOTE:
            if (!*optarg) return erro(preencher(_("%s: the pack's name is empty"), "--pack"));
            o.pacote = optarg;
            break;
        case EXPORTAR:
            if (!*optarg) return erro(preencher(_("%s: the pack's name is empty"), "--export-pack"));
            // The file is the next word: the game takes no other words.
            if (optind >= argc || !*argv[optind])
                return erro(_("--export-pack: the file to write is missing (--export-pack NAME FILE)"));
            o.pacoteExportado = optarg;
            o.arquivoDaExportacao = argv[optind++];
            break;
        case IMPORTAR:
            if (!*optarg) return erro(preencher(_("%s: the file name is empty"), "--import-pack"));
            o.arquivoImportado = optarg;
            break;
        case EDITAR:
            o.editar = true;
            // The pack may follow as a word of its own, as --ghost's file does.
            if (!optarg && optind < argc && argv[optind][0] != '-') optarg = argv[optind++];
            if (optarg) {
                if (!*optarg) return erro(preencher(_("%s: the pack's name is empty"), "--edit"));
                o.pacoteEditado = optarg;
            }
            break;
        case IDIOMA:
            if (!idiomaValido(optarg))
                return erro(preencher(_("%s: '%s' is not auto or a language code such as en or pt_BR"), "--language",
                                      optarg));
            o.idioma = optarg;
            break;
        default: return erro(_("unknown option"));
        }
    }
    if (optind < argc) return erro(preencher(_("unexpected argument '%s'"), argv[optind]));
    // TRANSLATORS: two options of the command line, which stay as they are.
    const char* const juntas = _("%s and %s cannot both be given");
    if (o.telaCheia && o.janela) return erro(preencher(juntas, "--fullscreen", "--windowed"));
    if (!o.gravar.empty() && !o.reproduzir.empty()) return erro(preencher(juntas, "--record", "--replay"));
    if (o.rapido && o.reproduzir.empty()) return erro(_("--fast goes with --replay"));
    if (!o.pacoteExportado.empty() && !o.arquivoImportado.empty())
        return erro(preencher(juntas, "--export-pack", "--import-pack"));
    if (o.editar && (!o.gravar.empty() || !o.reproduzir.empty() || !o.pacote.empty() ||
                     !o.pacoteExportado.empty() || !o.arquivoImportado.empty()))
        return erro(_("--edit is not given with --record, --replay, --pack, --export-pack or --import-pack"));
    return r;
}
