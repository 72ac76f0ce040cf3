// The editor's picture: the screen as the game paints it, the grid, what the game
// fixes on it (the sphere, the boulder, the rocks' columns, the way in and out),
// the zombies and the boss where they start and the ground they sweep, the chosen
// thing with its handles, the checker's faults and routes, the strip of screens
// and the panel, in the game's look and its built-in font.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "objetos.h"
#include "painelDoEditor.h"
#include "telaEditada.h"

struct BITMAP;

// What the picture shows, as the editor stands.
struct VistaDoEditor {
    const std::array<TelaEditada, 12>* telas = nullptr;
    int atual = 0;                         // the screen column shown
    AcaoDoEditor ferramenta = SELECIONAR;
    int prop = 0;                          // the prop the tool places
    int selecionada = -1;                  // the line of the thing chosen, or -1
    int sob = -1;                          // the line of the thing under the cursor, or -1
    bool arrastando = false;               // the chosen thing is held (by the mouse or the keys)
    Alca alca = Alca::NENHUMA;             // by this handle
    bool grade = true, escondido = false;  // the grid; the strip and panel hidden
    int cursorX = 0, cursorY = 0;
    const std::vector<BotaoDoEditor>* botoes = nullptr;
    std::string estado;                    // the status line
    bool estadoDeFalha = false;
};

void desenharEditor(BITMAP* b, const VistaDoEditor& v);
