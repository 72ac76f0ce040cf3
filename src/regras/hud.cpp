// The heads-up display, drawn over everything else: lives or comeback prompts,
// the stage and screen, and the boss's life bar.
#include "hud.h"

#include <allegro.h>

#include <algorithm>

#include "avisos.h"
#include "entrada.h"
#include "escrita.h"
#include "letreiro.h"
#include "letreiros.h"
#include "mundo.h"
#include "partida.h"
#include "placas.h"
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

static void desenhar(BITMAP* figura, int x, int y) { Controle.DrawOnBuffer(buffer, figura, x, y, true); }

static BITMAP* digito(int n) {
    return n >= 1 && n <= 6 ? Controle.images[LINHA_PAINEL][SLOT_DIGITO_1 + n - 1] : nullptr;
}

struct LugaresDoPainel {
    int jogador;
    int slotDoAviso;   // the comeback prompt's plate, which gets the keys in force
    const char* fimDeJogo;   // in English, translated where it is written
    int xAviso, xFim, xIcone, yIcone, xVidas;
    int fimDoPainel;         // where the player's corner ends (player one's: the stage's name)
};

static void painelDoHeroi(const Heroi& h, const LugaresDoPainel& l) {
    if (h.GetMorto() && h.GetVidas() > 0) {
        // A banner grown for a long key stays on the screen.
        BITMAP* aviso = avisoDeVolta(l.jogador, Controle.images[LINHA_PAINEL][l.slotDoAviso]);
        const int x = aviso ? std::min(l.xAviso, LARGURA_TELA - aviso->w) : l.xAviso;
        desenhar(aviso, x, 0);
        anotarAvisoDeVolta(l.jogador, x, 0);
    } else if (h.GetMorto()) {
        escreverTexto(buffer, _(l.fimDeJogo), l.xFim, 0, makecol(255, 255, 255), modoTexto(), Alinhamento::esquerda,
                      {l.xFim, 0, l.fimDoPainel, 10});
    } else {
        desenhar(Controle.images[h.GetTipo()][SLOT_ICONE], l.xIcone, l.yIcone);
        desenhar(digito(h.GetVidas()), l.xVidas, 60);
    }
}

void imprime_vidas() {
    // TRANSLATORS: at the top left corner of play, as far as the stage's name (40 letters)
    painelDoHeroi(player1, {0, SLOT_AVISO_F6, N_("Player1: GAME OVER"), 0, 0, 87, 7, 98, 320});
    if (doisJogadores())
        // Player two's panel mirrors player one's: the icon at the same height and
        // the number under the icon's middle.
        // TRANSLATORS: at the top right corner of play, 21 letters at most
        painelDoHeroi(player2, {1, SLOT_AVISO_F7, N_("Player2: GAME OVER"), 550, 625, 700, 7, 711, LARGURA_TELA});
}

void imprime_level() {
    const int estagio = Controle.GetNumeroEstagio();
    desenhar(rotuloDoEstagio(estagio, Controle.images[LINHA_PAINEL][SLOT_ROTULO_DO_ESTAGIO + estagio], 320, 0), 320, 0);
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
    const int largura = larguraDoTexto(tempo);
    const int y = ALTURA_TELA - text_height(font) - 4;
    // The bottom right corner, right of the assists' mark.
    const CaixaDoTexto canto{LARGURA_TELA / 2, y - 2, LARGURA_TELA, ALTURA_TELA};
    escreverTexto(destino, tempo, LARGURA_TELA - 4, y, makecol(255, 255, 255), makecol(0, 0, 0), Alinhamento::direita,
                  canto);
    if (parcial.empty()) return;
    const int cor = sinal < 0 ? makecol(72, 232, 96) : sinal > 0 ? makecol(248, 72, 64) : makecol(255, 255, 255);
    escreverTexto(destino, parcial, LARGURA_TELA - largura - 12, y, cor, makecol(0, 0, 0), Alinhamento::direita, canto);
}

int velocidadeDasAjudas = 100;

std::vector<std::string> ajudasEmJogo() {
    std::vector<std::string> a;
    // TRANSLATORS: an assist: the game's speed, per cent
    if (velocidadeDasAjudas < 100) a.push_back(preencher(_("SPEED %d%%"), velocidadeDasAjudas));
    if (partida.vidasInfinitas) a.push_back(_("INFINITE LIVES"));
    return a;
}

void imprime_ajudas() {
    std::string t;
    for (const std::string& a : ajudasEmJogo()) t += (t.empty() ? "" : "  ") + a;
    if (t.empty()) return;
    const int y = ALTURA_TELA - text_height(font) - 4;
    escreverTexto(buffer, t, 4, y, makecol(255, 210, 120), makecol(0, 0, 0), Alinhamento::esquerda,
                  {0, y - 2, LARGURA_TELA / 2, ALTURA_TELA});
}

std::vector<std::string> linhasDaPausa(const std::vector<int>& botoes, const std::vector<std::string>& ajudas) {
    std::vector<std::string> l;
    std::string pad;
    for (int b : botoes)
        // TRANSLATORS: two pads' pause buttons, in the pause's line "or %s on a pad"
        pad = pad.empty() ? rotuloDoBotao(b) : preencher(_("%s or %s"), pad.c_str(), rotuloDoBotao(b).c_str());
    // TRANSLATORS: under the pause picture's "Press P to resume": the pads' pause button(s); 40 letters at most
    if (!pad.empty()) l.push_back(preencher(_("or %s on a pad"), pad.c_str()));
    std::string a;
    for (const std::string& x : ajudas) a += (a.empty() ? "" : ", ") + x;
    // TRANSLATORS: on the pause picture, the assists in force follow
    if (!a.empty()) l.push_back(preencher(_("Assists: %s"), a.c_str()));
    return l;
}

std::vector<int> botoesDePausa(const Controles& c) {
    std::vector<int> b;
    for (int n = 0; n < padsEmUso() && n < 2; ++n)
        if (b.empty() || b.back() != c.botoes[n].pausa) b.push_back(c.botoes[n].pausa);
    return b;
}

void escreverNaPausa(BITMAP* destino) {
    using namespace cenarios;
    escreverTituloDaPausa(destino);
    const std::vector<std::string> linhas = linhasDaPausa(botoesDePausa(controlesDoJogo), ajudasEmJogo());
    int y = PLACA_DA_PAUSA.y0 + Y_DAS_LINHAS_DA_PAUSA;
    for (size_t i = 0; i < linhas.size(); ++i, y += alturaDoLetreiro(1)) {
        const bool ajuda = i + 1 == linhas.size() && !ajudasEmJogo().empty();
        const Imagem l = ajuda ? letreiroDoTexto(linhas[i], 1, OURO_CLARO, OURO_ESCURO)
                               : letreiroDoTexto(linhas[i], 1, DICA_DA_PAUSA_CIMA, DICA_DA_PAUSA_BAIXO);
        const int x = LARGURA_TELA / 2 - l.largura() / 2;
        desenharImagem(destino, l, x, y);
        anotarTexto(linhas[i], {x + 1, y + 1, x + l.largura() - 2, y + l.altura() - 2},
                    {PLACA_DA_PAUSA.x0, PLACA_DA_PAUSA.y0, PLACA_DA_PAUSA.x1 + 1, PLACA_DA_PAUSA.y1 + 1});
    }
}
