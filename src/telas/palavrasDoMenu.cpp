#include "palavrasDoMenu.h"

#include <allegro.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "anotacao.h"
#include "carregamento.h"
#include "dicasDoMenu.h"
#include "instrucoes.h"
#include "letreiros.h"
#include "manifesto.h"
#include "rotulos.h"
#include "traducao.h"

using cenarios::Camada;
using cenarios::Cor;
using cenarios::Letras;

namespace {

const char* const ITENS[3] = {
    // TRANSLATORS: a title menu item, on a plate with room for about 14 big letters
    N_("1 PLAYER"),
    // TRANSLATORS: a title menu item, on a plate with room for about 15 big letters
    N_("2 PLAYERS"),
    // TRANSLATORS: a title menu item, on a plate with room for about 11 big letters
    N_("INSTRUCTIONS"),
};
// TRANSLATORS: under the game's name on the title menu, in its big letters
// (about 60 letters of room)
const char* const SUBTITULO = N_("THE SEVEN SPHERES");
// TRANSLATORS: the hero choice's heading, one big word a line (up to three
// lines of about 7 letters each, between the two heroes' cards)
const char* const TITULO_DA_ESCOLHA = N_("CHOOSE\nYOUR\nHERO");
const char* const DESCRICOES[2] = {
    // TRANSLATORS: under the name of Tavo, the left hero, on the hero choice (about 30 letters)
    N_("A TALL WARRIOR"),
    // TRANSLATORS: under the name of Voltrix, the right hero, on the hero choice (about 30 letters)
    N_("SMALL AND QUICK"),
};
// TRANSLATORS: the hero choice's second hint (about 52 letters)
const char* const DICA_DOS_DOIS = N_("TWO PLAYERS: PLAYER ONE PICKS FIRST.");
// TRANSLATORS: the instruction page's heading (about 20 big letters)
const char* const TITULO_DAS_INSTRUCOES = N_("INSTRUCTIONS");
// TRANSLATORS: the heading of the instruction page's panel that tells the goal
// (about 28 letters)
const char* const A_MISSAO = N_("THE QUEST");
// TRANSLATORS: the goal of the game on the instruction page: at most six lines
// of at most 45 letters each; break the lines where they read best
const char* const OBJETIVO = N_("Gather the seven Kessarins across two stages\n"
                                "and defeat the ghost on the last screen:\n"
                                "then the dragon Zorvath grants your wishes.\n"
                                "Zombies, rocks and boulders cost a life.\n"
                                "A fallen hero comes back on its come-back\n"
                                "key or button while lives remain.");
const char* const JOGADORES[2] = {
    // TRANSLATORS: the heading of the first player's panel on the instruction page (about 16 letters)
    N_("PLAYER ONE"),
    // TRANSLATORS: the heading of the second player's panel on the instruction page (about 16 letters)
    N_("PLAYER TWO"),
};
const char* const TAREFAS[4] = {
    // TRANSLATORS: a player's job on the instruction page, before its keys (at most 11 letters)
    N_("Attack"),
    // TRANSLATORS: a player's job on the instruction page, before its keys (at most 11 letters)
    N_("Jump"),
    // TRANSLATORS: a player's job on the instruction page, before its keys (at most 11
    // letters): walking left and right, which also steers a jump
    N_("Walk, steer"),
    // TRANSLATORS: a player's job on the instruction page, before its keys (at most 11
    // letters): a fallen hero's return to play
    N_("Come back"),
};
const char* const ACOES_DE_AMBOS[4] = {
    // TRANSLATORS: what R does on the instruction page, after its key cap (at most 21
    // letters): both heroes' shots on the screen vanish
    N_("End both projectiles"),
    // TRANSLATORS: what P does on the instruction page, after its key cap (at most 6
    // letters: a pad's button follows it)
    N_("Pause"),
    // TRANSLATORS: what F1 does on the instruction page, after its key cap (at most 21 letters)
    N_("Skip to stage two"),
    // TRANSLATORS: what ESC does on the instruction page, after its key cap (at most 21 letters)
    N_("Quit"),
};
// TRANSLATORS: the heading of the panel of the keys both players share, in two
// lines of big letters (the first about 11 letters, the second about 8)
const char* const AMBOS = N_("BOTH\nPLAYERS");

constexpr Cor OURO{255, 214, 90}, FIM_DO_OURO{230, 110, 40};
constexpr Cor ITEM_ACESO{255, 250, 210}, BASE_DO_ITEM{150, 130, 190}, SETA_ACESA{255, 245, 190};
constexpr int ESCALA_DO_TEXTO = 2;   // the instruction page's lines in the built-in font

std::vector<std::string> linhasDe(const std::string& texto) {
    std::vector<std::string> linhas(1);
    for (char c : texto)
        if (c == '\n') linhas.emplace_back();
        else linhas.back() += c;
    return linhas;
}

CaixaDoTexto caixa(int x0, int y0, int x1, int y1) { return {x0, y0, x1, y1}; }

void colar(BITMAP* b, const Camada& c, const std::string& texto, const CaixaDoTexto& limite) {
    desenharImagem(b, c.imagem, c.x, c.y);
    anotarTexto(texto, c.caixa(), limite);
}

// The left edge of words `largura` wide (and `alem` more beyond their letters,
// `antes` of them before) centred on cx, moved inside the box where the centre
// is nearer one side of it than half of them.
int centrado(int cx, int largura, int antes, int alem, const CaixaDoTexto& limite) {
    const int x = cx - largura / 2;
    if (x + largura + alem - antes > limite.x1) return std::max(limite.x0 + antes, limite.x1 - largura - alem + antes);
    return std::max(x, limite.x0 + antes);
}

// A label centred on cx, narrower letters if it needs them to fit the box.
void rotulo(BITMAP* b, const Letras& l, const std::string& texto, int cx, int y, Cor topo, Cor base, int e,
            const CaixaDoTexto& limite) {
    const int ex = cenarios::exQueCabe(l, texto, e, limite.x1 - limite.x0, 2);
    const int x = centrado(cx, l.largura(texto, ex), 1, 2, limite);
    colar(b, cenarios::camadaDoRotulo(l, texto, x, y, topo, base, ex, e, TINTA_DO_MENU), texto, limite);
}

// A golden heading of a panel, its left edge at x.
void rotuloEsquerdo(BITMAP* b, const Letras& l, const std::string& texto, int x, int y, const CaixaDoTexto& limite) {
    const int ex = cenarios::exQueCabe(l, texto, 3, limite.x1 - x, 1);
    colar(b, cenarios::camadaDoRotulo(l, texto, x, y, OURO, FIM_DO_OURO, ex, 3, TINTA_DO_MENU), texto, limite);
}

void titulo(BITMAP* b, const Letras& l, const std::string& texto, int cx, int y, int e, const CaixaDoTexto& limite) {
    const int alem = cenarios::margemDoTitulo(e);
    const int ex = cenarios::exQueCabe(l, texto, e, limite.x1 - limite.x0, alem);
    const int x = centrado(cx, l.largura(texto, ex), std::max(1, e / 3), alem, limite);
    colar(b, cenarios::camadaDoTitulo(l, texto, x, y, ex, e, TINTA_DO_MENU), texto, limite);
}

// A line in the built-in font at twice its size, outlined in the menu's ink, its
// letters' top-left at (x, y); at its own width where twice is too wide.
void linhaContornada(BITMAP* b, const std::string& texto, int x, int y, const CaixaDoTexto& limite) {
    const cenarios::Imagem marca = marcaDoTexto(texto, 1);   // white at (1, 1) on black
    const int letras = marca.largura() - 3;
    const int ex = letras * ESCALA_DO_TEXTO + 2 <= limite.x1 - x + 1 ? ESCALA_DO_TEXTO : 1, ey = ESCALA_DO_TEXTO;
    Camada c{cenarios::Imagem(letras * ex + 2, 8 * ey + 2), x - 1, y - 1};
    for (int j = 0; j < 8; ++j)
        for (int i = 0; i < letras; ++i)
            if (marca.pixel(i + 1, j + 1) != Cor{0, 0, 0})
                c.imagem.retangulo(1 + i * ex, 1 + j * ey, (i + 1) * ex, (j + 1) * ey, PERGAMINHO);
    cenarios::contornar(c.imagem, TINTA_DO_MENU, 1);
    colar(b, c, texto, limite);
}

void voltar(BITMAP* b, const Letras& l, bool aceso) {
    const PlacaDoItem& r = BOTAO_DE_VOLTAR;
    // TRANSLATORS: on the small back button of the hero choice and the instruction
    // page, under its arrow (4 letters; a longer word is drawn narrower)
    const std::string texto = C_("back button", "BACK");
    const CaixaDoTexto limite = caixa(r.x0 + 2, r.y1 - 19, r.x1 - 1, r.y1 - 1);
    const int ex = cenarios::exQueCabe(l, texto, 2, limite.x1 - limite.x0);
    const Cor seta = aceso ? SETA_ACESA : LILAS;
    const int acima = l.acimaDe(texto, 2), abaixo = l.abaixoDe(texto, 2);
    Camada c{cenarios::Imagem(l.largura(texto, ex), Letras::altura(2) + acima + abaixo),
             (r.x0 + r.x1) / 2 - l.largura(texto, ex) / 2, r.y1 - 17 - acima, acima, abaixo};
    l.escrever(c.imagem, texto, 0, acima, seta, seta, ex, 2);
    colar(b, c, texto, limite);
}

void menuPrincipal(BITMAP* b, const Letras& l, int aceso) {
    const std::string subtitulo = _(SUBTITULO);
    const CaixaDoTexto sobAsEsferas = caixa(10, 118, 790, 156);
    const int exSub = cenarios::exQueCabe(l, subtitulo, 2, sobAsEsferas.x1 - sobAsEsferas.x0, 2);
    Camada c = cenarios::camadaDoRotulo(l, subtitulo, 400 - l.largura(subtitulo, exSub) / 2, 128, PERGAMINHO, LILAS,
                                        exSub, 2, TINTA_DO_MENU);
    for (const BrilhoDaEsfera& e : ESFERAS_DO_MENU) cenarios::brilharCamada(c, e.x, e.y, e.raio, e.cor, FORCA_DO_BRILHO);
    colar(b, c, subtitulo, sobAsEsferas);
    for (int i = 0; i < 3; ++i) {
        const PlacaDoItem& r = PLACAS_DOS_ITENS[i];
        const std::string texto = _(ITENS[i]);
        const CaixaDoTexto limite = caixa(r.x0, r.y0, r.x1 + 1, r.y1 + 1);
        const int ex = cenarios::exQueCabe(l, texto, 2, r.x1 - r.x0 - 6, 1);
        const int y = r.y0 + (r.y1 - r.y0 + 1 - Letras::altura(3)) / 2;
        colar(b,
              cenarios::camadaDoRotulo(l, texto, r.x0 + 6, y, i == aceso ? ITEM_ACESO : LILAS,
                                       i == aceso ? OURO : BASE_DO_ITEM, ex, 3, TINTA_DO_MENU),
              texto, limite);
    }
}

void escolha(BITMAP* b, const Letras& l, bool voltarAceso) {
    const std::vector<std::string> linhas = linhasDe(_(TITULO_DA_ESCOLHA));
    const int n = std::min(3, int(linhas.size()));
    for (int i = 0; i < n; ++i) {
        const int y = 58 + 40 * i + (3 - n) * 20;
        titulo(b, l, linhas[size_t(i)], 410, y, 4, caixa(320, y - 4, 502, y + 36));
    }
    const int meios[2] = {201, 612};
    const CaixaDoTexto lados[2] = {caixa(10, 310, 405, 334), caixa(405, 310, 790, 334)};
    for (int k = 0; k < 2; ++k) rotulo(b, l, _(DESCRICOES[k]), meios[k], 316, PERGAMINHO, LILAS, 2, lados[k]);
    rotulo(b, l, _(DICA_DOS_DOIS), X_DA_DICA_DA_ESCOLHA, 547, LILAS, BASE_DO_ITEM, 2, caixa(132, 540, 768, 570));
    voltar(b, l, voltarAceso);
}

void instrucoes(BITMAP* b, const Letras& l, bool voltarAceso) {
    titulo(b, l, _(TITULO_DAS_INSTRUCOES), 400, 18, 5, caixa(10, 12, 790, 62));
    // The quest's heading, with accents, two pixels lower: clear of the panel's rule.
    const std::string missao = _(A_MISSAO);
    rotuloEsquerdo(b, l, missao, 46, 74 + (l.acimaDe(missao, 3) > 0 ? 2 : 0), caixa(44, 70, 570, 100));
    const std::vector<std::string> objetivo = linhasDe(_(OBJETIVO));
    for (size_t i = 0; i < objetivo.size() && i < 6; ++i) {
        const int y = 104 + int(i) * 21;
        linhaContornada(b, objetivo[i], 46, y, caixa(44, y - 2, 768, y + 19));
    }
    for (int j = 0; j < 2; ++j) {
        const CaixaDaPagina& col = COLUNAS_DAS_INSTRUCOES[j];
        rotuloEsquerdo(b, l, _(JOGADORES[j]), col.x0 + 16, col.y0 + 11, caixa(col.x0 + 14, col.y0 + 6, col.x1 - 48, col.y0 + 38));
        for (int t = 0; t < 4; ++t) {
            const int y = col.y0 + Y_DA_PRIMEIRA_TAREFA + t * ENTRE_TAREFAS + 3;
            linhaContornada(b, _(TAREFAS[t]), col.x0 + X_DAS_TAREFAS, y,
                            caixa(col.x0 + X_DAS_TAREFAS - 2, y - 2, col.x0 + X_DAS_TECLAS - 2, y + 19));
        }
    }
    const CaixaDaPagina& a = CAIXA_DE_AMBOS;
    for (int i = 0; i < 4; ++i) {
        const int x = a.x0 + X_DA_ACAO_DE_AMBOS, y = a.y0 + Y_DA_PRIMEIRA_DE_AMBOS + i * ENTRE_AS_DE_AMBOS + 3;
        const int fim = i == 1 ? a.x0 + X_DO_BOTAO_DA_PAUSA - 2 : a.x1 - 212;
        linhaContornada(b, _(ACOES_DE_AMBOS[i]), x, y, caixa(x - 2, y - 2, fim, y + 19));
    }
    const std::vector<std::string> ambos = linhasDe(_(AMBOS));
    for (size_t i = 0; i < ambos.size() && i < 2; ++i) {
        // The second line stays clear of the zombie in the panel's corner.
        const int y = a.y0 + 10 + int(i) * 26;
        rotuloEsquerdo(b, l, ambos[i], a.x1 - 210, y, caixa(a.x1 - 212, y - 4, i == 0 ? a.x1 - 2 : a.x1 - 64, y + 22));
    }
    voltar(b, l, voltarAceso);
}

int posicao(const char* const* nomes, int n, const std::string& nome) {
    for (int i = 0; i < n; ++i)
        if (nome == nomes[i]) return i;
    return -1;
}

}  // namespace

void escreverPalavrasDoMenu(BITMAP* b, const std::string& nome, const Letras& letras) {
    if (!b) return;
    // On the hero choice's pictures, in order: nothing lit, the left hero, the
    // right one, the back button, both heroes, the left and back, the right and back.
    const bool voltarAcesoNaEscolha[7] = {false, false, false, true, false, true, true};
    if (int i = posicao(FIGURAS_DO_MENU, 4, nome); i >= 0) menuPrincipal(b, letras, i - 1);
    else if (int k = posicao(FIGURAS_DA_ESCOLHA, 7, nome); k >= 0) escolha(b, letras, voltarAcesoNaEscolha[k]);
    else if (int m = posicao(FIGURAS_DAS_INSTRUCOES, 2, nome); m >= 0) instrucoes(b, letras, m == 1);
}

BITMAP* carregarFiguraDoMenu(const char* nome, const Letras& letras) {
    BITMAP* b = carregarImagem(nome, true);
    escreverPalavrasDoMenu(b, nome, letras);
    return b;
}

void recomporFiguraDoMenu(BITMAP* b, const std::string& pasta, const char* nome, const Letras& letras) {
    BITMAP* nua = carregarImagem((pasta + "/" + nome).c_str(), true);
    if (!b || !nua) {
        if (nua) destroy_bitmap(nua);
        return;
    }
    blit(nua, b, 0, 0, 0, 0, nua->w, nua->h);
    destroy_bitmap(nua);
    escreverPalavrasDoMenu(b, nome, letras);
}
