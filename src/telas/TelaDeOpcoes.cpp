#include "TelaDeOpcoes.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "opcoes.h"
#include "escrita.h"
#include "letreiros.h"
#include "preencher.h"
#include "traducao.h"
#include "arquivos.h"
#include "escala.h"
#include "instrucoes.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"
#include "preferencias.h"

static_assert(KEY_MAX <= 128, "the key snapshot holds every key");
static_assert(BOTOES_DO_PAD <= 32, "the button snapshot holds every button");

namespace {

constexpr int COLUNA_ESQUERDA = 40, COLUNA_DIREITA = 420;
constexpr int PASSO_DO_VOLUME = 10;
constexpr int X_DO_VALOR = 200;   // where a row's value starts, from the row's left edge
// The language's row leaves more room to its value: a language is named in its
// own words, and "Português (Brasil)" is longer than any volume or window.
constexpr int X_DO_VALOR_DO_IDIOMA = 140;
constexpr const char* IDIOMA_AUTOMATICO = "auto";

using L = TelaDeOpcoes::Linha;
// The left column: sound and window, then each player's keys; the right one: each
// pad's buttons, the language, then the defaults and Back.
const L LINHAS[] = {
    {TelaDeOpcoes::MUSICA, 0, 0, COLUNA_ESQUERDA, 112},
    {TelaDeOpcoes::EFEITOS, 0, 0, COLUNA_ESQUERDA, 130},
    {TelaDeOpcoes::JANELA, 0, 0, COLUNA_ESQUERDA, 148},
    {TelaDeOpcoes::TECLA, 0, 0, COLUNA_ESQUERDA, 208},
    {TelaDeOpcoes::TECLA, 0, 1, COLUNA_ESQUERDA, 226},
    {TelaDeOpcoes::TECLA, 0, 2, COLUNA_ESQUERDA, 244},
    {TelaDeOpcoes::TECLA, 0, 3, COLUNA_ESQUERDA, 262},
    {TelaDeOpcoes::TECLA, 0, 4, COLUNA_ESQUERDA, 280},
    {TelaDeOpcoes::TECLA, 1, 0, COLUNA_ESQUERDA, 340},
    {TelaDeOpcoes::TECLA, 1, 1, COLUNA_ESQUERDA, 358},
    {TelaDeOpcoes::TECLA, 1, 2, COLUNA_ESQUERDA, 376},
    {TelaDeOpcoes::TECLA, 1, 3, COLUNA_ESQUERDA, 394},
    {TelaDeOpcoes::TECLA, 1, 4, COLUNA_ESQUERDA, 412},
    {TelaDeOpcoes::BOTAO, 0, 0, COLUNA_DIREITA, 112},
    {TelaDeOpcoes::BOTAO, 0, 1, COLUNA_DIREITA, 130},
    {TelaDeOpcoes::BOTAO, 0, 2, COLUNA_DIREITA, 148},
    {TelaDeOpcoes::BOTAO, 0, 3, COLUNA_DIREITA, 166},
    {TelaDeOpcoes::BOTAO, 1, 0, COLUNA_DIREITA, 226},
    {TelaDeOpcoes::BOTAO, 1, 1, COLUNA_DIREITA, 244},
    {TelaDeOpcoes::BOTAO, 1, 2, COLUNA_DIREITA, 262},
    {TelaDeOpcoes::BOTAO, 1, 3, COLUNA_DIREITA, 280},
    {TelaDeOpcoes::IDIOMA, 0, 0, COLUNA_DIREITA, 340},
    {TelaDeOpcoes::PADRAO, 0, 0, COLUNA_DIREITA, 394},
    {TelaDeOpcoes::VOLTAR, 0, 0, COLUNA_DIREITA, 412},
};
constexpr int NUMERO_DE_LINHAS = int(sizeof LINHAS / sizeof LINHAS[0]);

// The section headings and the panels behind them: x, y of the heading, and the
// panel's bottom.
struct Secao {
    const char* titulo;
    int x, y, fundo;
};
const Secao SECOES[] = {
    {N_("SOUND AND WINDOW"), COLUNA_ESQUERDA, 90, 170},   {N_("PLAYER ONE'S KEYS"), COLUNA_ESQUERDA, 186, 302},
    {N_("PLAYER TWO'S KEYS"), COLUNA_ESQUERDA, 318, 434}, {N_("PAD ONE'S BUTTONS"), COLUNA_DIREITA, 90, 188},
    {N_("PAD TWO'S BUTTONS"), COLUNA_DIREITA, 204, 302},  {N_("LANGUAGE"), COLUNA_DIREITA, 318, 362},
    {"", COLUNA_DIREITA, 380, 434},
};

// Whole sentences for each player and pad: where the words go differs by language.
// TRANSLATORS: %s is the job ("Jump"), then the key it has now
const char* const TECLA_PARA[2] = {N_("Press a key for player one's %s (ESC: keep %s)"),
                                   N_("Press a key for player two's %s (ESC: keep %s)")};
// TRANSLATORS: %s is the job ("Jump"), then the button it has now
const char* const BOTAO_PARA[2] = {N_("Press a button on pad one for %s (ESC: keep %s)"),
                                   N_("Press a button on pad two for %s (ESC: keep %s)")};
const char* const LIGUE_O_PAD[2] = {N_("Plug in pad one to choose its buttons"),
                                    N_("Plug in pad two to choose its buttons")};

int cor(int r, int g, int b) { return makecol(r, g, b); }

// The largest whole scale whose window fits this desktop (2 when it is unknown).
int maiorEscala() {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0 || w <= 0 || h <= 0) return 2;
    int n = 1;
    while (n < ESCALA_MAXIMA_CONFIGURACAO && LARGURA_TELA * (n + 1) + FOLGA_HORIZONTAL <= w &&
           ALTURA_TELA * (n + 1) + FOLGA_VERTICAL <= h)
        ++n;
    return n;
}

// Words from x to the right end of their box, which is as tall as a row.
void texto(BITMAP* b, const std::string& t, int x, int y, int c, int direita) {
    escreverTexto(b, t, x, y, c, -1, Alinhamento::esquerda, {x, y - 4, direita, y + 12});
}

// Text enlarged by a whole factor, with a dark shadow, across the screen.
void textoGrande(BITMAP* b, const char* t, int cx, int y, int fator, int c) {
    const int d = fator / 2 + 1;
    const CaixaDoTexto tela{10, y, LARGURA_TELA - 10, y + 8 * fator + d};
    escreverAmpliado(b, t, cx + d, y + d, fator, cor(20, 10, 30), -1, Alinhamento::centro, tela);
    escreverAmpliado(b, t, cx, y, fator, c, -1, Alinhamento::centro, tela);
}

void painel(BITMAP* b, int x0, int y0, int x1, int y1) {
    const int ouro = cor(214, 170, 70);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, 150);
    rectfill(b, x0, y0, x1, y1, cor(16, 10, 28));
    solid_mode();
    rect(b, x0, y0, x1, y1, cor(150, 140, 170));
    rect(b, x0 + 1, y0 + 1, x1 - 1, y1 - 1, cor(60, 52, 76));
    for (int cx : {x0, x1})
        for (int cy : {y0, y1}) rectfill(b, cx - 2, cy - 2, cx + 2, cy + 2, ouro);
}

}  // namespace

int TelaDeOpcoes::numeroDeLinhas() { return NUMERO_DE_LINHAS; }
const TelaDeOpcoes::Linha& TelaDeOpcoes::linha(int n) { return LINHAS[n]; }

void TelaDeOpcoes::SetarOpcoes() {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    fundo = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    inicial = config = guardada = configuracaoDoJogo;
    erroAoGuardar.clear();
    atual = 0;
    capturando = -1;
    fim = janelaReaberta = false;
    mudou = true;
    mensagem.clear();
    if (!abrir) abrir = abrirJanela;
    desenharFundo();
    bordas.ignorarOQueEstaSeguro();   // the O or Start that opened the screen
    mouseXVisto = mouse_x;
    mouseYVisto = mouse_y;
    mouseBVisto = mouse_b;
    lerIdiomas();
}

void TelaDeOpcoes::LiberarOpcoes() {
    for (BITMAP** b : {&buffer, &fundo}) {
        if (*b) destroy_bitmap(*b);
        *b = nullptr;
    }
}

// Night falling over the hills, the panels, the title and the help line: what
// does not change while the screen is shown.
void TelaDeOpcoes::desenharFundo() {
    if (!fundo) return;
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const double t = double(y) / (ALTURA_TELA - 1);
        hline(fundo, 0, y, LARGURA_TELA - 1, cor(int(24 + 60 * t), int(16 + 40 * t), int(48 + 40 * t)));
    }
    for (int i = 0; i < 140; ++i) {   // stars, always the same
        const int x = (i * 733 + 91) % LARGURA_TELA, y = (i * 389 + 17) % 300;
        putpixel(fundo, x, y, i % 5 ? cor(150, 140, 190) : cor(255, 250, 220));
    }
    for (int x = 0; x < LARGURA_TELA; ++x) {   // two rows of hills
        const int longe = 500 + int(24 * std::sin(x / 70.0) + 12 * std::sin(x / 23.0));
        const int perto = 540 + int(18 * std::sin(x / 51.0 + 2) + 8 * std::sin(x / 17.0));
        vline(fundo, x, longe, ALTURA_TELA - 1, cor(40, 34, 64));
        vline(fundo, x, perto, ALTURA_TELA - 1, cor(22, 36, 34));
    }
    textoGrande(fundo, _("OPTIONS"), LARGURA_TELA / 2, 24, 5, cor(240, 190, 80));
    for (const Secao& s : SECOES) {
        painel(fundo, s.x - 10, s.y - 8, s.x + LARGURA_DA_LINHA + 10, s.fundo);
        if (*s.titulo) texto(fundo, _(s.titulo), s.x, s.y, cor(240, 190, 80), s.x + LARGURA_DA_LINHA);
    }
    painel(fundo, 30, 452, 770, 520);
    geracaoDoFundo = geracaoDoIdioma();
}

// "AUTOMATIC" (the environment's language), then English and each catalogue
// found, in their own names; a code the settings name but no catalogue has is
// kept at the end, so that the row still says it.
void TelaDeOpcoes::lerIdiomas() {
    idiomas = {{IDIOMA_AUTOMATICO, ""}};
    for (const IdiomaDisponivel& i : idiomasDisponiveis(pastasDasTraducoes())) idiomas.push_back(i);
    if (idiomaEscolhido() < 0) idiomas.push_back({config.idioma, config.idioma});
}

int TelaDeOpcoes::idiomaEscolhido() const {
    const std::string codigo = config.idioma.empty() ? IDIOMA_AUTOMATICO : config.idioma;
    for (size_t i = 0; i < idiomas.size(); ++i)
        if (idiomas[i].codigo == codigo) return int(i);
    return -1;
}

std::vector<std::string> TelaDeOpcoes::dicas(const Controles& c, int pads) {
    // TRANSLATORS: the options screen's hints, 90 letters at most a line
    std::vector<std::string> d = {_("ARROWS: MOVE   ENTER: CHANGE   LEFT/RIGHT: LESS/MORE"),
                                  _("ESC: BACK TO THE MENU (EACH CHANGE IS SAVED AT ONCE)")};
    // A pad's buttons named after "PAD:", where no key's name is meant.
    auto botoes = [&](int BotoesDoPad::*tarefa) {
        std::string t = rotuloDoBotao(c.botoes[0].*tarefa);
        if (pads > 1 && c.botoes[1].*tarefa != c.botoes[0].*tarefa)
            t = preencher(_("%s OR %s"), t.c_str(), rotuloDoBotao(c.botoes[1].*tarefa).c_str());
        return t;
    };
    if (pads > 0)
        // TRANSLATORS: the pad's hint on the options screen: the buttons that change a row, then go back
        d.push_back(preencher(_("PAD: STICK MOVES   %s: CHANGE   %s: BACK TO THE MENU"),
                              botoes(&BotoesDoPad::pulo).c_str(), botoes(&BotoesDoPad::pausa).c_str()));
    d.push_back(_("THE MOUSE: POINT AND CLICK; CLICK LEFT OR RIGHT OF A VALUE TO CHANGE IT"));
    return d;
}

std::string TelaDeOpcoes::valor(int n) const {
    const Linha& l = LINHAS[n];
    switch (l.tipo) {
    case MUSICA: return std::to_string(config.volumeMusica) + "%";
    case EFEITOS: return std::to_string(config.volumeEfeitos) + "%";
    case JANELA:
        if (config.telaCheia) return _("FULLSCREEN");
        if (config.escala == 0) return _("BEST FIT");
        // TRANSLATORS: the window's size, 15 letters at most: "2X WINDOW"
        return preencher(_("%dX WINDOW"), config.escala);
    case IDIOMA: {
        const int i = idiomaEscolhido();
        if (i <= 0) return _("AUTOMATIC");
        return idiomas[size_t(i)].nome;
    }
    case TECLA: return rotuloDaTecla(teclaDaTarefa(config.controles.teclas[l.dono], l.tarefa));
    case BOTAO: return rotuloDoBotao(botaoDaTarefa(config.controles.botoes[l.dono], l.tarefa));
    default: return "";
    }
}

int TelaDeOpcoes::xDoValor(Tipo tipo) { return tipo == IDIOMA ? X_DO_VALOR_DO_IDIOMA : X_DO_VALOR; }

void TelaDeOpcoes::desenhar() {
    if (!buffer) return;
    if (geracaoDoFundo != geracaoDoIdioma()) desenharFundo();
    if (fundo) blit(fundo, buffer, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
    const int claro = cor(236, 228, 210), apagado = cor(170, 160, 190), ouro = cor(240, 190, 80);
    for (int n = 0; n < NUMERO_DE_LINHAS; ++n) {
        const Linha& l = LINHAS[n];
        const bool acesa = n == atual;
        if (acesa) {
            rectfill(buffer, l.x - 4, l.y - 1, l.x + LARGURA_DA_LINHA + 4, l.y + ALTURA_DA_LINHA - 2,
                     n == capturando ? cor(110, 40, 50) : cor(60, 44, 110));
            rect(buffer, l.x - 4, l.y - 1, l.x + LARGURA_DA_LINHA + 4, l.y + ALTURA_DA_LINHA - 2, ouro);
        }
        const int y = l.y + 4;
        const int c = acesa ? cor(255, 250, 210) : claro;
        const int xv = l.x + xDoValor(l.tipo), fimDaLinha = l.x + LARGURA_DA_LINHA;
        const int fimDoNome = l.tipo == PADRAO || l.tipo == VOLTAR ? fimDaLinha : xv - 4;
        switch (l.tipo) {
        case MUSICA: texto(buffer, _("Music volume"), l.x + 6, y, c, fimDoNome); break;
        case EFEITOS: texto(buffer, _("Effects volume"), l.x + 6, y, c, fimDoNome); break;
        case JANELA: texto(buffer, _("Window"), l.x + 6, y, c, fimDoNome); break;
        case IDIOMA: texto(buffer, _("Language"), l.x + 6, y, c, fimDoNome); break;
        case TECLA: texto(buffer, nomeDaTarefa(l.tarefa), l.x + 6, y, c, fimDoNome); break;
        case BOTAO: texto(buffer, nomeDaTarefaDoPad(l.tarefa), l.x + 6, y, c, fimDoNome); break;
        case PADRAO: texto(buffer, _("Default keys and buttons"), l.x + 6, y, c, fimDoNome); break;
        case VOLTAR: texto(buffer, _("Back to the menu"), l.x + 6, y, c, fimDoNome); break;
        }
        if (l.tipo == MUSICA || l.tipo == EFEITOS || l.tipo == JANELA || l.tipo == IDIOMA) {
            // The value centred between its arrows, the arrows at the row's end.
            const int direita = fimDaLinha - 8, meio = (xv + 8 + direita) / 2;
            texto(buffer, "<", xv, y, acesa ? ouro : apagado, xv + 8);
            escreverTexto(buffer, valor(n), meio, y, c, -1, Alinhamento::centro, {xv + 8, l.y, direita, l.y + 17});
            texto(buffer, ">", direita, y, acesa ? ouro : apagado, fimDaLinha);
            if (l.tipo == MUSICA || l.tipo == EFEITOS) {   // the volume as a bar under its number
                const int v100 = l.tipo == MUSICA ? config.volumeMusica : config.volumeEfeitos;
                hline(buffer, xv + 12, l.y + 14, xv + 12 + 116 * v100 / 100, ouro);
            }
        } else if (l.tipo == TECLA || l.tipo == BOTAO) {
            if (n == capturando)
                texto(buffer, l.tipo == TECLA ? _("PRESS A KEY") : _("PRESS A BUTTON"), xv, y, cor(255, 220, 120), fimDaLinha);
            else
                desenharTampa(buffer, valor(n), xv, l.y + 1, l.tipo == BOTAO, fimDaLinha);
        }
    }
    // Whether each pad is there: its buttons are set either way; the hints name
    // the buttons of the pads that are.
    const int pads = padsEmUso();
    padsVistos = pads;
    const std::vector<std::string> d = dicas(config.controles, pads);
    for (size_t i = 0; i < d.size(); ++i) {
        const bool doPad = pads > 0 && i == 2, doMouse = i + 1 == d.size();
        texto(buffer, d[i], 40, 462 + 14 * int(i),
              doPad ? cor(120, 210, 180) : doMouse ? cor(170, 160, 200) : cor(226, 214, 190), 760);
    }
    for (int p = 0; p < 2; ++p) {
        const Secao& s = SECOES[3 + p];
        const bool ligado = p < pads;
        // Right of the heading, to the panel's edge.
        const CaixaDoTexto caixa{s.x + larguraDoTexto(_(s.titulo)) + 8, s.y - 4, s.x + LARGURA_DA_LINHA, s.y + 12};
        escreverTexto(buffer, ligado ? _("PLUGGED IN") : _("NOT PLUGGED IN"), s.x + LARGURA_DA_LINHA, s.y,
                      ligado ? cor(120, 210, 180) : apagado, -1, Alinhamento::direita, caixa);
    }
    if (!mensagem.empty()) {
        const std::string m = cortarTexto(mensagem, 94);
        const CaixaDoTexto caixa{0, 528, LARGURA_TELA, 548};
        escreverTexto(buffer, m, LARGURA_TELA / 2 + 1, 537, cor(10, 6, 16), -1, Alinhamento::centro, caixa);
        escreverTexto(buffer, m, LARGURA_TELA / 2, 536, cor(255, 220, 120), -1, Alinhamento::centro, caixa);
    }
}

int TelaDeOpcoes::linhaNoPonto(int x, int y) const {
    for (int n = 0; n < NUMERO_DE_LINHAS; ++n) {
        const Linha& l = LINHAS[n];
        if (x >= l.x - 4 && x <= l.x + LARGURA_DA_LINHA + 4 && y >= l.y - 1 && y < l.y + ALTURA_DA_LINHA - 1)
            return n;
    }
    return -1;
}

// Up and down go through the rows, the left column's and then the right's, round.
void TelaDeOpcoes::mover(int passo) {
    atual = (atual + passo + NUMERO_DE_LINHAS) % NUMERO_DE_LINHAS;
}

void TelaDeOpcoes::ajustar(int n, int sentido) {
    const Linha& l = LINHAS[n];
    if (l.tipo == MUSICA || l.tipo == EFEITOS) {
        int& v = l.tipo == MUSICA ? config.volumeMusica : config.volumeEfeitos;
        v = std::clamp(v + sentido * PASSO_DO_VOLUME, 0, 100);
        aplicar();
        // The effects' volume is heard at once on the hit sound; the music's on
        // the menu's tune, which plays on.
        if (l.tipo == EFEITOS && amostraDosEfeitos) tocarAmostra(amostraDosEfeitos, 255, 128, 1000, 0);
    } else if (l.tipo == JANELA) {
        // Largest that fits, 1x .. the largest whole window, fullscreen, round.
        const int maior = maiorEscala();
        int i = config.telaCheia ? maior + 1 : std::min(config.escala, maior);
        i = (i + sentido + maior + 2) % (maior + 2);
        config.telaCheia = i == maior + 1;
        config.escala = config.telaCheia ? inicial.escala : i;
        aplicarJanela();
    } else if (l.tipo == IDIOMA) {
        const int quantos = int(idiomas.size());
        const int i = (std::max(idiomaEscolhido(), 0) + sentido + quantos) % quantos;
        config.idioma = idiomas[size_t(i)].codigo;
        // The screen speaks the new language at once: the next drawing composes
        // its headings again.
        const std::vector<std::string> faltas = escolherIdioma(config.idioma, pastasDasTraducoes());
        if (!faltas.empty()) mensagem = faltas.front();
        aplicar();
    } else {
        // Left and right beside a row without a value: to the other column.
        const int irmaos = LINHAS[n].x == COLUNA_ESQUERDA ? 1 : -1;
        if ((sentido > 0) == (irmaos > 0)) {
            int melhor = -1;
            for (int k = 0; k < NUMERO_DE_LINHAS; ++k)
                if (LINHAS[k].x != l.x && (melhor < 0 || std::abs(LINHAS[k].y - l.y) < std::abs(LINHAS[melhor].y - l.y)))
                    melhor = k;
            if (melhor >= 0) atual = melhor;
        }
    }
}

void TelaDeOpcoes::ativar(int n) {
    const Linha& l = LINHAS[n];
    mensagem.clear();
    switch (l.tipo) {
    case MUSICA:
    case EFEITOS:
    case JANELA:
    case IDIOMA: ajustar(n, 1); break;
    case TECLA:
        capturando = n;
        std::copy(key, key + KEY_MAX, teclasAntes);
        mensagem = preencher(_(TECLA_PARA[l.dono]), nomeDaTarefa(l.tarefa), valor(n).c_str());
        break;
    case BOTAO: {
        if (!padEmUso(l.dono)) {
            mensagem = _(LIGUE_O_PAD[l.dono]);
            break;
        }
        capturando = n;
        // The keyboard as it is now, so that ESC pressed during the wait is seen
        // as new even when the last wait was left with ESC still held.
        std::copy(key, key + KEY_MAX, teclasAntes);
        const JOYSTICK_INFO& pad = *padEmUso(l.dono);
        for (int b = 0; b < BOTOES_DO_PAD; ++b) botoesAntes[b] = b < pad.num_buttons && pad.button[b].b;
        mensagem = preencher(_(BOTAO_PARA[l.dono]), nomeDaTarefaDoPad(l.tarefa), valor(n).c_str());
        break;
    }
    case PADRAO:
        config.controles = controlesPadrao();
        aplicar();
        mensagem = _("Every key and button is back to its default");
        break;
    case VOLTAR: sair(); break;
    }
}

// Waiting for a key or a button: a new press is taken, unless it is refused;
// ESC keeps what was there.
void TelaDeOpcoes::capturar() {
    const Linha& l = LINHAS[capturando];
    if (key[KEY_ESC] && !teclasAntes[KEY_ESC]) {
        capturando = -1;
        mensagem.clear();
        std::copy(key, key + KEY_MAX, teclasAntes);
        bordas.ignorarOQueEstaSeguro();
        return;
    }
    // The new key or button (-1: none yet), why it is refused, and where it goes.
    int novo = -1;
    std::string recusa;
    int* alvo = nullptr;
    if (l.tipo == TECLA) {
        for (int k = 1; k < KEY_MAX && novo < 0; ++k)
            if (key[k] && !teclasAntes[k]) novo = k;
        std::copy(key, key + KEY_MAX, teclasAntes);
        if (novo >= 0) recusa = recusaDaTecla(config.controles, l.dono, l.tarefa, novo);
        alvo = &teclaDaTarefa(config.controles.teclas[l.dono], l.tarefa);
    } else {
        std::copy(key, key + KEY_MAX, teclasAntes);
        const JOYSTICK_INFO* p = padEmUso(l.dono);
        if (!p) {   // pulled out while waiting
            capturando = -1;
            mensagem = _(LIGUE_O_PAD[l.dono]);
            return;
        }
        for (int b = 0; b < BOTOES_DO_PAD; ++b) {
            const bool agora = b < p->num_buttons && p->button[b].b;
            if (agora && !botoesAntes[b] && novo < 0) novo = b;
            botoesAntes[b] = agora;
        }
        if (novo >= 0) recusa = recusaDoBotao(config.controles, l.dono, l.tarefa, novo);
        alvo = &botaoDaTarefa(config.controles.botoes[l.dono], l.tarefa);
    }
    if (novo < 0) return;
    if (!recusa.empty()) {
        // TRANSLATORS: why the key or button is refused, then the one kept
        mensagem = preencher(_("%s: press another (ESC: keep %s)"), recusa.c_str(), valor(capturando).c_str());
        return;
    }
    *alvo = novo;
    capturando = -1;
    mensagem.clear();
    aplicar();
    bordas.ignorarOQueEstaSeguro();   // the key or button taken does not also act on the screen
}

// What changed takes effect in the game at once.
void TelaDeOpcoes::aplicar() {
    configuracaoDoJogo = config;
    controlesDoJogo = config.controles;
    aplicarVolumes(config);
}

void TelaDeOpcoes::aplicarJanela() {
    Opcoes o = opcoes ? *opcoes : Opcoes();
    o.escala = config.escala;
    o.telaCheia = config.telaCheia;
    o.janela = !config.telaCheia;
    abrir(o);
    if (opcoes) *opcoes = o;
    janelaReaberta = true;
    if (screen) ajustarAlcanceDoPonteiro();
    aplicar();
}

// Each change goes into the settings file as it is made, over what the file says
// now. A file that cannot be written is said on the screen (and once on the
// terminal); the change holds for this run, and the next one tries again.
void TelaDeOpcoes::guardar() {
    const std::string erro = guardarMudancas(guardada, config);
    if (erro.empty()) {
        guardada = config;
        erroAoGuardar.clear();
        return;
    }
    if (erro != erroAoGuardar) std::fprintf(stderr, "kessarin: %s\n", erro.c_str());
    erroAoGuardar = erro;
    // TRANSLATORS: the settings file's fault follows, in English
    mensagem = preencher(_("Not saved: %s"), erro.c_str());
}

void TelaDeOpcoes::sair() { fim = true; }

void TelaDeOpcoes::PassoOpcoes() {
    const int antes = atual, capturaAntes = capturando;
    const std::string mensagemAntes = mensagem;
    const Configuracao configAntes = config;
    if (capturando >= 0) {
        capturar();
    } else {
        bordas.ler();
        const EntradaDoMenu& e = bordas.nova;
        if (e.voltar) sair();
        else if (e.cima) mover(-1);
        else if (e.baixo) mover(1);
        else if (e.esquerda) ajustar(atual, -1);
        else if (e.direita) ajustar(atual, 1);
        else if (e.escolher) ativar(atual);
        // The mouse: a row lights where the pointer moves; a click changes it,
        // a value less or more by the side of it clicked.
        const int x = ponteiroX(), y = ponteiroY();
        const bool moveu = mouse_x != mouseXVisto || mouse_y != mouseYVisto;
        const bool clicou = (mouse_b & 1) && !(mouseBVisto & 1);
        mouseXVisto = mouse_x;
        mouseYVisto = mouse_y;
        mouseBVisto = mouse_b;
        const int sob = linhaNoPonto(x, y);
        if ((moveu || clicou) && sob >= 0 && !fim) atual = sob;
        if (clicou && sob >= 0 && !fim) {
            const Tipo t = LINHAS[sob].tipo;
            if (t == MUSICA || t == EFEITOS || t == JANELA || t == IDIOMA)
                ajustar(sob, 2 * x < 2 * LINHAS[sob].x + xDoValor(t) + LARGURA_DA_LINHA ? -1 : 1);
            else
                ativar(sob);
        }
        if (moveu) mudou = true;   // the pointer is drawn over the picture
    }
    if (!(config == configAntes)) guardar();
    if (atual != antes || capturando != capturaAntes || mensagem != mensagemAntes || !(config == configAntes) ||
        padsEmUso() != padsVistos)
        mudou = true;
}

void TelaDeOpcoes::ExecutarOpcoes(BITMAP*& saida) {
    const bool naTela = saida == screen;
    mudou = true;
    while (!fim && !fimPedido()) {
        if (mudou) {
            desenhar();
            apresentar(saida, buffer, true, true);
            mudou = false;
        }
        esperarUmPasso();
        PassoOpcoes();
        if (janelaReaberta) {
            janelaReaberta = false;
            if (naTela) saida = screen;
            mudou = true;
        }
    }
}
