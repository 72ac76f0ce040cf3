// The editor's input as one pass sees it: the mouse, the keys and the pads read
// from the devices, a press told from a key held, a held arrow or stick repeating
// as a key does in a text editor.
#pragma once
#include <vector>

#include "entrada.h"

struct TeclaDoEditor {
    int codigo;           // the library's KEY_ code
    bool ctrl, shift;
};

struct GestosDoEditor {
    bool moveu = false;   // the pointer moved, to (x, y) of the picture
    int x = 0, y = 0;
    bool desceu = false, subiu = false;   // the left button went down, or up
    bool direito = false;                 // the right button went down
    std::vector<TeclaDoEditor> teclas;    // keys pressed in this pass
    int padX = 0, padY = 0;               // a pad's stick or d-pad: a step
    bool padEscolher = false, padApagar = false, padDesfazer = false, padSair = false;
    // Nothing moved, pressed or let go.
    bool nenhum() const {
        return !moveu && !desceu && !subiu && !direito && teclas.empty() && !padX && !padY && !padEscolher &&
               !padApagar && !padDesfazer && !padSair;
    }
};

class LeitorDeGestos {
public:
    // What is held now counts as held before: nothing acts until it is pressed
    // again (the key that opened the editor, the ESC that ended test play).
    void ignorarOQueEstaSeguro();
    GestosDoEditor ler();

    static constexpr long ESPERA_DA_REPETICAO = 350, INTERVALO_DA_REPETICAO = 50;   // ms

private:
    char teclasAntes[128] = {};
    long repeticaoEm = 0;           // when the held arrow repeats next
    BordasDoMouse mouse;
    bool botoesAntes[2][3] = {};    // each pad's jump, attack and comeback buttons
    bool startAntes = false;
    int padXAntes = 0, padYAntes = 0;
    long repeticaoDoPad = 0;
};
