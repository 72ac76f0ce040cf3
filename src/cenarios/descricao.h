// One screen of the game as its designer writes it: the ground profile, the
// pits, the platforms, the zombies and the props, read from a small text file
// (content/cenarios/LEIAME.md has the language). The background picture and the
// collision map are both made from this one description.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "manifesto.h"   // the size of a screen

namespace cenarios {

constexpr int SEM_CHAO = ALTURA_TELA;  // a column with no ground: open down to the bottom

// How the stage looks: the palette, the sky and the far layers.
enum class Tema { campo, serra, arena };
// Their words in the language, in the order of Tema.
constexpr const char* NOMES_DOS_TEMAS[] = {"campo", "serra", "arena"};
constexpr int NUMERO_DE_TEMAS = int(sizeof NOMES_DOS_TEMAS / sizeof NOMES_DOS_TEMAS[0]);

// Surface styles; each is drawn by its own shader and fills solid cells only.
enum class Estilo : unsigned char { terra, muro, madeira, rocha, laje, piso };
// Their words in the language, in the order of Estilo.
constexpr const char* NOMES_DOS_ESTILOS[] = {"terra", "muro", "madeira", "rocha", "laje", "piso"};
constexpr int NUMERO_DE_ESTILOS = int(sizeof NOMES_DOS_ESTILOS / sizeof NOMES_DOS_ESTILOS[0]);

// Each thing keeps the line that placed it (1 is the first), for whoever shows it.
struct Plataforma {
    int x0, x1, y;  // columns x0..x1-1, top row y; one-way (floor cells)
    Estilo estilo;
    int linha = 0;
};

// A pit or ditch: columns x0..x1-1 whose ground was carved away. Drawn dark
// below the rim so that it reads as a hole.
struct Buraco {
    int x0, x1, fundo;  // fundo: top of the pit floor, SEM_CHAO when bottomless
    int linha = 0;
};

// Scenery that stands behind the play: never solid. a and b are its optional
// sizes, 0 where the description gives none.
struct Enfeite {
    std::string tipo;
    int x = 0, a = 0, b = 0;
    int linha = 0;
};

struct Cenario {
    std::string fonte;  // the file's name, for the error messages
    Tema tema = Tema::campo;
    std::array<int, LARGURA_TELA> topo{};        // top row of the ground per column, SEM_CHAO for none
    std::array<Estilo, LARGURA_TELA> estilo{};   // style of the ground per column
    std::vector<Plataforma> plataformas;
    std::vector<Buraco> buracos;
    std::vector<Enfeite> enfeites;
    std::array<int, 5> zumbiX{};                 // placement x of zombie slot k
    std::array<bool, 5> zumbiPresente{};
    bool temChefe = false;                       // slot 0 is the boss on this screen
    unsigned semente = 1;
};

// The sizes of the things the screens are made for: the game's own boxes.
constexpr int ALTURA_ZUMBI = CAIXA_ZUMBI.altura, LARGURA_ZUMBI = CAIXA_ZUMBI.largura;
constexpr int ALTURA_CHEFE = CAIXA_CHEFE.altura, LARGURA_CHEFE = CAIXA_CHEFE.largura;
constexpr int ESPESSURA_PLATAFORMA = 12;

// What one description may hold, so that a screen from anywhere is read and
// painted in bounded time and memory: far above what a screen needs.
constexpr int MAXIMO_DE_LINHAS = 1000;
constexpr size_t MAXIMO_POR_LINHA = 400;       // bytes, without the line feed
constexpr int MAXIMO_DE_PLATAFORMAS = 64;
constexpr int MAXIMO_DE_BURACOS = 32;
constexpr int MAXIMO_DE_ENFEITES = 100;
// No longer text can be a description: the reader has found a fault by then.
constexpr size_t MAIOR_DESCRICAO = 3 + size_t(MAXIMO_DE_LINHAS) * (MAXIMO_POR_LINHA + 1) + 1;   // 3: a byte-order mark

// Reads a description from its bytes; nome names it in the messages. Throws
// Falha with the line of the first fault.
Cenario lerCenarioDeTexto(std::string_view texto, const std::string& nome);
// Reads a description file (a regular file; no more than MAIOR_DESCRICAO bytes
// of it are read). Throws Falha with the file, and the line of the first fault.
Cenario lerCenario(const std::string& caminho);

}  // namespace cenarios
