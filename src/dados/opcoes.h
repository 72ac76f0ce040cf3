// The command line: what the player asked for when starting the game. Parsed once
// before anything else; a bad option ends the game with status 2 before any window
// opens.
#pragma once
#include <string>
#include <vector>

struct Opcoes {
    // The window: a whole scale (0 = the largest that fits the desktop), or the
    // whole screen.
    int escala = 0;
    bool telaCheia = false;
    bool janela = false;          // --windowed: a window even if the settings say fullscreen
    bool somenteInteira = false;  // --integer: whole factors only, windowed or fullscreen
    bool semSom = false;          // --no-sound: no sound device is opened
    std::string pastaDeDados;     // --data DIR; empty: the working directory
    bool detalhado = false;       // --verbose: say what the start-up found
    std::string idioma;           // --language CODE|auto: over the setting for this run; empty: not given
    bool salvarConfiguracao = false;   // --save-settings: write the settings file and exit
    std::string gravar;           // --record FILE
    std::string reproduzir;       // --replay FILE
    bool rapido = false;          // --fast: a replay without waiting between frames
    bool cronometro = false;      // --timer: the running time in a corner during play
    // --ghost [FILE]: race the best run of the mode and hero chosen, or FILE (a
    // replay, or best:NAME). "best" stands for the best run of the menu's choice,
    // in --replay and --ghost alike.
    bool fantasma = false;
    std::string arquivoDoFantasma;
    // Assists: --speed 50..100 (per cent, in steps of 10), --infinite-lives.
    int velocidade = 100;
    bool vidasInfinitas = false;
    // Stage packs: --pack NAME|DIR plays one; --export-pack NAME FILE and
    // --import-pack FILE share one and exit.
    std::string pacote;
    std::string pacoteExportado, arquivoDaExportacao;
    std::string arquivoImportado;
    // --edit [PACK]: the stage editor on an installed pack (a new name makes one,
    // a copy of the official stages), a pack's folder, or one chosen on a screen.
    bool editar = false;
    std::string pacoteEditado;
    // Each option given on the command line, by its long name: the settings file
    // yields to these.
    std::vector<std::string> dadas;
    bool foiDada(const std::string& nome) const;
};

// How the parse ended: play with the options, or leave at once with a status
// (0 after --help or --version, 2 after a mistake).
struct ResultadoDasOpcoes {
    Opcoes opcoes;
    bool sair = false;
    int status = 0;
    std::string saida;   // what to print: on standard output for status 0, otherwise on standard error
};

ResultadoDasOpcoes lerOpcoes(int argc, char** argv);
// What the command line says of the language, read before anything else so that
// the help and the mistakes of the very same command line are in it: the last
// --language and --data given, as the full parse takes them; empty when one is
// not given or is bad (the full parse then says so).
struct IdiomaDaLinhaDeComando {
    std::string idioma, pastaDeDados;
};
IdiomaDaLinhaDeComando idiomaDaLinhaDeComando(int argc, char** argv);
// "best" (the menu's choice) or "best:NAME" (a best run by its name) for --replay
// and --ghost: true, and the name ("" for the menu's choice).
bool pedeMelhorPartida(const std::string& valor, std::string& nome);
std::string textoDeUso();
std::string textoDaVersao();

// The options of this run: the command line's, with the settings file under them.
extern Opcoes opcoesDoJogo;
