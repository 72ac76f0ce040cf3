// Helpers for the tests of the title menu, the opening and the ending: their
// pictures made anew in a folder of their own, each of one colour no other picture
// has, so that a test can tell from any pixel which picture is on a surface; and
// the comparison of a surface with the drawing the player must see.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ambiente.h"

// The folder with the presentation pictures in their distinctive colours, and the
// sounds of the data folder beside them.
const std::string& pastaDeApresentacao();

// Runs carregar with the presentation folder as the working directory.
void carregarDaPastaDeApresentacao(const std::function<void()>& carregar);

// The 16-bit colour of a presentation picture ("SP3.bmp"); -1 for an unknown name.
int corDaFigura(const std::string& nome);

// The picture whose colour a pixel has, or "" when none has it.
std::string figuraNoPixel(BITMAP* superficie, int x, int y);

// A text in the built-in font, as the player must see it.
struct Texto {
    std::string texto;
    int x, y;
    int cor;
    int fundo = -1;            // -1 transparent, otherwise the colour behind the letters
    bool centrado = false;     // x is the centre of the text rather than its left edge
};

// An 800 x 600 drawing: the picture's colour with these texts over it.
BITMAP* desenhoEsperado(const std::string& figura, const std::vector<Texto>& textos);

// Pixels that differ between two 16-bit surfaces in the rows y0..y1 (all when
// y1 < 0).
long pixelsDiferentes(BITMAP* a, BITMAP* b, int y0 = 0, int y1 = -1);

// True when two 16-bit 800 x 600 surfaces hold the same pixels.
bool mesmosPixels(BITMAP* a, BITMAP* b);

// Pixels of colour cor in the box x0..x1, y0..y1.
long pixelsDaCor(BITMAP* superficie, int cor, int x0, int y0, int x1, int y1);

// The name of a case in a table of cases: its field nome.
struct NomeDoCaso {
    template <class Info>
    std::string operator()(const Info& caso) const {
        return caso.param.nome;
    }
};

// A pad that plays a script of presses through the seam of the pads, one press a
// `periodo` passes (held the first half, let go the second), from the screen's
// own waits: a d-pad direction or a button.
struct RoteiroDoPad {
    enum Gesto { BAIXO = -1, ESQUERDA = -2, DIREITA = -3 };   // or a button's number
    std::vector<int> gestos;
    int periodo = 6;
    JOYSTICK_INFO pad{};
    // Sets up the pad (two two-axis sticks, eleven buttons) and feeds it to the game.
    void ligar();
    // After pass n: the pad as the script holds it; false once it is over.
    bool passo(int n);
};
