/*
 * Turns the state of mouse, keyboard and pads into the gestures of one pass, by comparing what is
 * down now with what was down at the pass before. Each call of ler leaves its snapshot for the
 * next, so it has to run once per pass; ignorarOQueEstaSeguro takes the same snapshot without
 * reporting anything.
 */
#include "gestosDoEditor.h"

#include <allegro.h>

#include <algorithm>

#include "entrada.h"
#include "janela.h"
#include "plataforma.h"

static_assert(KEY_MAX <= 128, "the key snapshot holds every key");

namespace {

bool ehSeta(int k) { return k == KEY_LEFT || k == KEY_RIGHT || k == KEY_UP || k == KEY_DOWN; }

bool botao(const JOYSTICK_INFO& p, int i) { return i >= 0 && i < p.num_buttons && p.button[i].b; }

}  // namespace

// Fills the "before" state from the devices, so that ler finds no new press in what is already
// down.
void LeitorDeGestos::ignorarOQueEstaSeguro() {
    std::copy(key, key + KEY_MAX, teclasAntes);
    mouse.ignorarOQueEstaSeguro();
    for (int n = 0; n < 2; ++n) {
        const JOYSTICK_INFO* p = n < padsEmUso() ? padEmUso(n) : nullptr;
        const BotoesDoPad& b = controlesDoJogo.botoes[n];
        botoesAntes[n][0] = p && botao(*p, b.pulo);
        botoesAntes[n][1] = p && botao(*p, b.golpe);
        botoesAntes[n][2] = p && botao(*p, b.volta);
    }
    // Taken as held without asking the pads: if Start is up, the next ler puts this back to false.
    startAntes = true;
}

GestosDoEditor LeitorDeGestos::ler() {
    GestosDoEditor g;
    const long agora = relogioMs();
    mouse.ler();
    g.moveu = mouse.moveu;
    g.x = ponteiroX();
    g.y = ponteiroY();
    g.desceu = mouse.desceu;
    g.subiu = mouse.subiu;
    g.direito = mouse.direito;

    const bool ctrl = (key_shifts & KB_CTRL_FLAG) || key[KEY_LCONTROL] || key[KEY_RCONTROL];
    const bool shift = (key_shifts & KB_SHIFT_FLAG) || key[KEY_LSHIFT] || key[KEY_RSHIFT];
    bool setaSegura = false;
    for (int k = 1; k < KEY_MAX; ++k) {
        if (!key[k]) continue;
        if (!teclasAntes[k]) {
            g.teclas.push_back({k, ctrl, shift});
            // All arrows share one timer, so pressing a second arrow also delays the first.
            if (ehSeta(k)) repeticaoEm = agora + ESPERA_DA_REPETICAO;
        } else if (ehSeta(k) && agora >= repeticaoEm) {
            g.teclas.push_back({k, ctrl, shift});
            setaSegura = true;
        }
    }
    // Set after the loop, so that two arrows held together both repeat in the same pass. An arrow
    // pressed at 1000 ms repeats from 1350, then about every 50 ms.
    if (setaSegura) repeticaoEm = agora + INTERVALO_DA_REPETICAO;
    std::copy(key, key + KEY_MAX, teclasAntes);

    // The pads: the stick steps and repeats; jump presses, attack deletes, the
    // comeback button undoes, Start leaves.
    vigiarPads();
    int dx = 0, dy = 0;
    bool start = false;
    for (int n = 0; n < 2; ++n) {
        const JOYSTICK_INFO* p = n < padsEmUso() ? padEmUso(n) : nullptr;
        if (!p) continue;
        const DirecoesDoPad d = direcoesDoPad(*p);
        dx += int(d.direita) - int(d.esquerda);
        dy += int(d.baixo) - int(d.cima);
        const BotoesDoPad& b = controlesDoJogo.botoes[n];
        bool* const saidas[3] = {&g.padEscolher, &g.padApagar, &g.padDesfazer};
        const int indices[3] = {b.pulo, b.golpe, b.volta};
        for (int i = 0; i < 3; ++i) {
            const bool apertado = botao(*p, indices[i]);
            if (apertado && !botoesAntes[n][i]) *saidas[i] = true;
            botoesAntes[n][i] = apertado;
        }
        start = start || botao(*p, b.pausa);
    }
    g.padSair = start && !startAntes;
    startAntes = start;
    // Both pads are summed: opposite pushes cancel out, and two pushes the same way still make one
    // step.
    dx = std::clamp(dx, -1, 1);
    dy = std::clamp(dy, -1, 1);
    // A changed direction steps at once and waits the long delay; a centred stick is remembered as
    // 0, 0, so the next push counts as new.
    const bool novo = (dx || dy) && (dx != padXAntes || dy != padYAntes);
    padXAntes = dx;
    padYAntes = dy;
    if ((dx || dy) && (novo || agora >= repeticaoDoPad)) {
        repeticaoDoPad = agora + (novo ? ESPERA_DA_REPETICAO : INTERVALO_DA_REPETICAO);
        g.padX = dx;
        g.padY = dy;
    }
    return g;
}
