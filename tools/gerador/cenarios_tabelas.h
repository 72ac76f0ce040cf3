// The positions that the game keeps in its own code and the screens must be
// built around: the boulder in the pit and the sphere of each screen column,
// and the x of the four falling rocks on each screen.
#pragma once

struct Caixa {
    bool presente;
    int x, y;
};

constexpr int LARGURA_PEDRA_BURACO = 98, ALTURA_PEDRA_BURACO = 69;
constexpr int LADO_ESFERA = 17;
constexpr int LARGURA_PEDRA = 27, ALTURA_PEDRA = 26;

// Screen column j = 6 * stage + screen.
constexpr Caixa PEDRA_DO_BURACO[12] = {
    {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 381, 553},
    {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {false, 0, 0}, {true, 296, 560}, {true, 158, 540}};
constexpr Caixa ESFERA[12] = {
    {false, 0, 0}, {true, 487, 332}, {false, 0, 0}, {false, 0, 0}, {true, 311, 506}, {true, 487, 512},
    {false, 0, 0}, {true, 550, 510}, {true, 485, 511}, {false, 0, 0}, {true, 647, 518}, {true, 598, 509}};
// Row = screen within the stage; the rocks fall on the second stage only.
constexpr int X_DAS_PEDRAS[6][4] = {{120, 280, 450, 620}, {100, 300, 450, 620}, {100, 300, 510, 620},
                                    {100, 300, 450, 650}, {100, 300, 450, 650}, {100, 300, 450, 650}};
