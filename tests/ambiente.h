// The test harness: the library without a display, the game's globals put back
// to a fresh game before every test, collision maps drawn from a few rectangles
// or lines of text, distinctive pictures in the sprite bank, and one frame of
// play run with chosen keys into a bitmap that stands in for the screen.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cabecalhos.h"
#include "arquivos.h"
#include "arranque.h"
#include "carregamento.h"
#include "contatos.h"
#include "fases.h"
#include "formatos.h"
#include "hud.h"
#include "jogadores.h"
#include "jogo.h"
#include "manifesto.h"
#include "mundo.h"
#include "partida.h"
#include "plataforma.h"

// Starts the library with no system driver (memory bitmaps, 16-bit colour) once
// per process, from the data folder.
void iniciarBibliotecaDeTeste();

// A collision map under construction: every cell free (1) to begin with.
struct MapaTeste {
    std::vector<unsigned char> celulas = std::vector<unsigned char>(size_t(LARGURA_TELA) * ALTURA_TELA, LIVRE);

    // Fills the cells x0..x1, y0..y1 (corners included) with a value.
    MapaTeste& retangulo(int x0, int y0, int x1, int y1, unsigned char valor);
    // A floor (0) over the whole width from row y down to the bottom.
    MapaTeste& chao(int y) { return retangulo(0, y, LARGURA_TELA - 1, ALTURA_TELA - 1, PISO); }
    MapaTeste& celula(int x, int y, unsigned char valor) { return retangulo(x, y, x, y, valor); }
    // Rows of digits, each character a block of escala x escala cells; rows and
    // columns beyond the text stay free.
    static MapaTeste deTexto(const std::vector<std::string>& linhas, int escala);
    // Puts the map into Controle for a stage and screen.
    void instalar(int estagio = 0, int fase = 0) const;
    // The bytes of a map file.
    std::string comoArquivo() const;
};

// A picture of one colour with a one-pixel marker column on its left edge, so that
// tests can tell which picture was drawn where, and whether it was mirrored.
BITMAP* figuraDeTeste(int largura, int altura, int cor);
// A picture of the test bank drawn unmirrored with its top-left corner at (x, y).
bool figuraEm(BITMAP* b, int cor, int x, int y);
// White text of the built-in font at (x, y): every glyph pixel white, no other
// pixel of the text's box white.
bool textoEm(BITMAP* b, int x, int y, const char* texto);
// A picture's pixels as the screen holds them, summed (FNV-1a over its size and
// its pixels, row by row): what a picture the generator used to paint whole is
// checked against once the game writes its words.
uint64_t somaDosPixels(BITMAP* b);
int corDeTeste(int linha, int slot);      // the colour of bank slot (linha, slot)
int corDaEsfera(int n);
constexpr int COR_MARCA = 0xFFFF;         // white in 5-6-5
constexpr int COR_FUNDO = 0x0841;         // the test background: a very dark grey

// The command of a frame in which the keyboard holds exactly these keys.
Comando comandoDe(std::initializer_list<int> teclas);

// Play with a fresh game on flat ground: every map has a floor from y 500 down,
// every bank slot holds a distinctive picture, the clock is a counter, sound and
// sleeping are recorded, no key is held.
class JogoTeste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Holds exactly these keys on the keyboard (every other key is released): what
    // the pause and the ending read while they wait.
    void segurar(std::initializer_list<int> teclas);
    // One frame of play with exactly these keys held, then what the shell does when
    // the frame ended the game (the game-over picture, the ending); true then.
    bool quadro(std::initializer_list<int> teclas = {});
    // A game as main starts it: mode 3 (one player) or 4 (two players), player one's
    // hero choice (1 or 2), stage 0 screen 0 populated, heroes alive.
    void comecarPartida(int modo = MODO_UM_JOGADOR, int escolha = 1);
    // Puts a hero standing at (x, y) (on the ground, not airborne, alive).
    static void colocar(Heroi& h, int x, int y);
    // The colour of a pixel of the back buffer.
    static int pixel(int x, int y) { return getpixel(buffer, x, y); }

    Ensaio gravacao;
    BITMAP* telaFalsa = nullptr;
};
