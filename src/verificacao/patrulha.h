// A zombie's patrol on the current screen, played with the game's own step.
//
// The patrol looks at neither the map nor the edges and ends each cycle of 128
// frames two steps left of where it began; its counter is carried from screen to
// screen, so a zombie may come onto its screen in any phase of the cycle. Every
// phase is played for the first three minutes on the screen: every place the
// zombie passes must be on the screen and clear of solid cells, with ground under
// its whole width. The ghost floats and needs no ground; its long swing (567
// pixels right, 579 back) cannot stay on an 800-pixel screen for three minutes, so
// it is held to six of its cycles, as the generator is.
#pragma once
#include <string>
#include <vector>

class Inimigos;

constexpr int QUADROS_DA_PATRULHA = 8000;      // three minutes at 45 ms a frame, and a little more
constexpr int QUADROS_DO_CHEFE = 382 * 6;

// What is wrong with a place of the patrol.
enum class FaltaDaPatrulha { NENHUMA, FORA_DA_TELA, PAREDE, PLATAFORMA, NO_AR };

struct ProvaDaPatrulha {
    int menor = 0, maior = 0;   // the left x it sweeps
    // The first bad place it reaches: its kind, the zombie's x there, the frame, and
    // the cell that is wrong (the solid one, or the one with air under it).
    FaltaDaPatrulha falta = FaltaDaPatrulha::NENHUMA;
    int x = 0, quadro = 0, celulaX = 0, celulaY = 0;
    std::string falha;          // "at x 560 after 300 frames it walks into a wall at (700, 476)"; empty when clear
};

// The patrol of `zumbi` from its place, started in each of `fases`, for `quadros` frames.
ProvaDaPatrulha provarPatrulha(const Inimigos& zumbi, const std::vector<int>& fases, int quadros);
// The boss as the last screen's set-up makes it, from the counter the first zombie kept.
Inimigos comoChefe(const Inimigos& boneco);
