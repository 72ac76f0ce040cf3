// The settings file's text: what it may say, read strictly line by line, and
// written back. Reading never fails the game: a file that cannot be parsed is
// ignored as a whole, a setting with a bad value keeps its default, and each
// fault is one line naming the file, the line and the setting.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "controles.h"

struct Configuracao {
    int escala = 0;            // 1..8 times 800 x 600; 0: the largest window that fits
    bool telaCheia = false;
    int volumeMusica = 100;    // 0..100
    int volumeEfeitos = 100;   // 0..100
    Controles controles = controlesPadrao();
    bool fantasma = false;          // race the best run as a ghost
    int velocidade = 100;           // an assist: 50..100 per cent, in steps of 10
    bool vidasInfinitas = false;    // an assist
    std::string idioma = "auto";    // "auto" (the environment decides) or a code such as en, pt_BR
    bool operator==(const Configuracao& o) const {
        return escala == o.escala && telaCheia == o.telaCheia && volumeMusica == o.volumeMusica &&
               volumeEfeitos == o.volumeEfeitos && controles == o.controles && fantasma == o.fantasma &&
               velocidade == o.velocidade && vidasInfinitas == o.vidasInfinitas && idioma == o.idioma;
    }
};

constexpr size_t TAMANHO_MAXIMO_CONFIGURACAO = 64 * 1024;
constexpr int ESCALA_MAXIMA_CONFIGURACAO = 8;

struct LeituraDaConfiguracao {
    Configuracao configuracao;
    bool encontrada = true;            // false: there is no file (the defaults, nothing to report)
    bool ignorada = false;             // the file could not be read or parsed: every setting is the default
    std::vector<std::string> avisos;   // one line each, "<file>:<line>: <setting>: <fault>..."
    std::string motivo;                // ignorada: why, "<file>[:<line>]: <fault>"
};

// A language the game may be asked for: "auto", or a code of two or three small
// letters with an optional country in capitals ("en", "pt_BR"). The settings file
// and the command line take the same.
bool idiomaValido(const std::string& codigo);

// Reads the text of a settings file called `nome` (the name goes into the
// messages).
LeituraDaConfiguracao lerConfiguracao(const std::string& texto, const std::string& nome);
// The settings as a file that reads back to the same settings, its first line
// naming what wrote it.
std::string textoDaConfiguracao(const Configuracao& c, const std::string& autor = "kessarin --save-settings");
// The text of a settings file with the settings that differ from what it says
// changed in place: each on the line that sets it, or added at the end of its
// section (or in a new one). Comments, blank lines, unknown lines and the order
// stay as they stand. False when the result would not read back as `c`.
bool atualizarTextoDaConfiguracao(const std::string& texto, const Configuracao& c, std::string& novo);
