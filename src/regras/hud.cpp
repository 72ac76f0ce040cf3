// The heads-up display, drawn over everything else: lives or comeback prompts,
// the stage and screen, and the boss's life bar.
#include "hud.h"

#include <allegro.h>

#include "mundo.h"
#include "partida.h"
#include "plataforma.h"

static void desenhar(BITMAP* figura, int x, int y) { Controle.DrawOnBuffer(buffer, figura, x, y, true); }

static BITMAP* digito(int n) {
    return n >= 1 && n <= 6 ? Controle.images[LINHA_PAINEL][SLOT_DIGITO_1 + n - 1] : nullptr;
}

struct LugaresDoPainel {
    BITMAP* const* aviso;      // the comeback prompt
    const char* fimDeJogo;
    int xAviso, xFim, xIcone, yIcone, xVidas;
};

static void painelDoHeroi(const Heroi& h, const LugaresDoPainel& l) {
    if (h.GetMorto() && h.GetVidas() > 0) {
        desenhar(*l.aviso, l.xAviso, 0);
    } else if (h.GetMorto()) {
        textprintf_ex(buffer, font, l.xFim, 0, makecol(255, 255, 255), modoTexto(), "%s", l.fimDeJogo);
    } else {
        desenhar(Controle.images[h.GetTipo()][SLOT_ICONE], l.xIcone, l.yIcone);
        desenhar(digito(h.GetVidas()), l.xVidas, 60);
    }
}

void imprime_vidas() {
    painelDoHeroi(player1, {&Controle.images[LINHA_PAINEL][SLOT_AVISO_F6], "Player1: GAME OVER", 0, 0, 87, 7, 98});
    if (doisJogadores())
        // Player two's panel mirrors player one's: the icon at the same height and
        // the number under the icon's middle.
        painelDoHeroi(player2, {&Controle.images[LINHA_PAINEL][SLOT_AVISO_F7], "Player2: GAME OVER", 550, 625, 700, 7, 711});
}

void imprime_level() {
    desenhar(Controle.images[LINHA_PAINEL][SLOT_ROTULO_DO_ESTAGIO + Controle.GetNumeroEstagio()], 320, 0);
    desenhar(Controle.images[LINHA_PAINEL][SLOT_DIGITO_1 + Controle.GetFaseEstagio()], 460, 5);
}

// Above the boss and moving with it: red, and yellow 4 pixels per point of health.
void imprime_life_zuu() {
    if (!(telaDoChefe() && !boneco1.GetMorto())) return;
    const int X = boneco1.GetX(), Y = boneco1.GetY(), H = boneco1.GetHealth();
    rectfill(buffer, X - 50, Y - 15, X + 110, Y, makecol(255, 0, 0));
    rectfill(buffer, X - 50, Y - 15, X - 50 + 4 * H, Y, makecol(253, 248, 43));
}

void desenharCronometro(BITMAP* destino, const std::string& tempo, const std::string& parcial, int sinal) {
    const int largura = text_length(font, tempo.c_str());
    const int y = ALTURA_TELA - text_height(font) - 4;
    textout_ex(destino, font, tempo.c_str(), LARGURA_TELA - largura - 4, y, makecol(255, 255, 255), makecol(0, 0, 0));
    if (parcial.empty()) return;
    const int cor = sinal < 0 ? makecol(72, 232, 96) : sinal > 0 ? makecol(248, 72, 64) : makecol(255, 255, 255);
    textout_ex(destino, font, parcial.c_str(), LARGURA_TELA - largura - 12 - text_length(font, parcial.c_str()), y, cor,
               makecol(0, 0, 0));
}
