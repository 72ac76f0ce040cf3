#include "desenhoDoEditor.h"

#include <allegro.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Controle.h"
#include "escrita.h"
#include "manifesto.h"
#include "partida.h"   // the game's pictures, in Controle
#include "preencher.h"
#include "sombreado.h"
#include "traducao.h"
#include "verificacaoDoCenario.h"

namespace {

int cor(int r, int g, int b) { return makecol(r, g, b); }

// The colours of the options screen: gold, parchment, lilac; and the checker's.
int ouro() { return cor(240, 190, 80); }
int claro() { return cor(236, 228, 210); }
int apagado() { return cor(170, 160, 190); }
int vermelho() { return cor(240, 70, 60); }
int verde() { return cor(120, 220, 150); }

void painel(BITMAP* b, int x0, int y0, int x1, int y1, int opacidade = 170) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, opacidade);
    rectfill(b, x0, y0, x1, y1, cor(16, 10, 28));
    solid_mode();
    hline(b, x0, y0, x1, cor(150, 140, 170));
    hline(b, x0, y1, x1, cor(60, 52, 76));
}

// A line of dots: what the game fixes, drawn light so as not to hide the picture.
void tracejada(BITMAP* b, int x0, int y0, int x1, int y1, int c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i)
        if (i % 8 < 4) putpixel(b, x0 + (x1 - x0) * i / std::max(n, 1), y0 + (y1 - y0) * i / std::max(n, 1), c);
}

void moldura(BITMAP* b, int x0, int y0, int x1, int y1, int c) {
    rect(b, x0, y0, x1, y1, c);
}


// Lines every 20 pixels, every 100 a little stronger; over the picture by dots.
void desenharGrade(BITMAP* b) {
    const int fraca = cor(110, 110, 140), forte = cor(190, 190, 220);
    for (int x = 0; x < LARGURA_TELA; x += 20)
        for (int y = 0; y < ALTURA_TELA; y += x % 100 ? 4 : 2) putpixel(b, x, y, x % 100 ? fraca : forte);
    for (int y = 0; y < ALTURA_TELA; y += 20)
        for (int x = 0; x < LARGURA_TELA; x += y % 100 ? 4 : 2) putpixel(b, x, y, y % 100 ? fraca : forte);
}

void desenharFixos(BITMAP* b, const VistaDoEditor& v) {
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    const int azul = cor(150, 210, 255);
    // The way in: heroes come onto a screen at x 3, and back after a lost life at
    // (10, 10), falling.
    tracejada(b, X_DA_CHEGADA, ALTURA_DA_FAIXA + 4, X_DA_CHEGADA, ALTURA_TELA - 1, azul);
    // TRANSLATORS: the stage editor's mark of the screen's left edge, where the heroes come in.
    escreverSombreado(b, _("< IN"), 8, ALTURA_DA_FAIXA + 14, azul);
    for (int i = 0; i < 5; ++i) hline(b, 12 - i, ALTURA_DA_FAIXA + 10 - i, 12 + i, azul);   // the drop after a lost life
    // The way out: past x 700 the screen changes; the last screen has none.
    if (v.atual < COLUNAS_DE_TELAS - 1) {
        tracejada(b, X_DA_SAIDA, ALTURA_DA_FAIXA + 4, X_DA_SAIDA, ALTURA_TELA - 1, azul);
        // TRANSLATORS: the stage editor's mark past which the screen changes, 94 pixels from the right edge.
        escreverSombreado(b, _("OUT >"), X_DA_SAIDA + 6, ALTURA_DA_FAIXA + 14, azul, caixaDaLinha(X_DA_SAIDA + 6, LARGURA_TELA, ALTURA_DA_FAIXA + 14));
    } else {
        escreverSombreado(b, _("NO WAY OUT: THE BOSS"), 620, ALTURA_DA_FAIXA + 14, azul, caixaDaLinha(620, LARGURA_TELA, ALTURA_DA_FAIXA + 14));
    }
    // The rocks of the second stage fall at fixed columns onto whatever is there.
    if (v.atual >= 6) {
        BITMAP* pedra = Controle.images[LINHA_OBJETOS][SLOT_PEDRA];
        for (int k = 0; k < 4; ++k) {
            const int x = X_DAS_PEDRAS[v.atual % 6][k];
            const int y = t.retrato.mapa ? t.retrato.mapa->queda(CAIXA_PEDRA.largura, CAIXA_PEDRA.altura, x, 0) : 0;
            tracejada(b, x + CAIXA_PEDRA.largura / 2, ALTURA_DA_FAIXA + 4, x + CAIXA_PEDRA.largura / 2, y, cor(255, 170, 90));
            if (pedra) draw_sprite(b, pedra, x, y);
            else moldura(b, x, y, x + CAIXA_PEDRA.largura, y + CAIXA_PEDRA.altura, cor(255, 170, 90));
        }
        escreverSombreado(b, _("FALLING ROCKS"), X_DAS_PEDRAS[v.atual % 6][0] - 30, ALTURA_DA_FAIXA + 26, cor(255, 170, 90));
    }
    const LugarFixo& pedregulho = LUGAR_DO_PEDREGULHO[v.atual];
    if (pedregulho.presente) {
        BITMAP* f = Controle.images[LINHA_OBJETOS][SLOT_PEDREGULHO];
        if (f) draw_sprite(b, f, pedregulho.x, pedregulho.y);
        else moldura(b, pedregulho.x, pedregulho.y, pedregulho.x + CAIXA_PEDREGULHO.largura, pedregulho.y + CAIXA_PEDREGULHO.altura, cor(255, 170, 90));
    }
    const LugarFixo& esfera = LUGAR_DA_ESFERA[v.atual];
    if (esfera.presente) {
        // The picture the game draws for this screen's sphere.
        BITMAP* f = Controle.kessarins[v.atual / 6 + v.atual % 6];
        if (f) draw_sprite(b, f, esfera.x, esfera.y);
        else circlefill(b, esfera.x + 8, esfera.y + 8, 8, cor(255, 230, 120));
        circle(b, esfera.x + 8, esfera.y + 8, 13, cor(255, 240, 170));
    }
}

// The zombies and the boss where they start, and at each zombie's feet the ground
// its patrol sweeps in three minutes.
void desenharAtores(BITMAP* b, const VistaDoEditor& v) {
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    const std::vector<ObjetoNaTela> objetos = objetosDaTela(t.descricao, t.cenario);
    for (const ObjetoNaTela& o : objetos) {
        if (o.tipo == Ferramenta::ZUMBI) {
            BITMAP* f = Controle.images[LINHA_OBJETOS][SLOT_ZUMBI];
            if (f) draw_sprite(b, f, o.x0, o.y0);
            else rectfill(b, o.x0, o.y0, o.x1 - 1, o.y1 - 1, cor(90, 140, 80));
            const cenarios::Varredura s = cenarios::varreduraDoZumbi(o.x0);
            const int de = std::max(0, s.de), ate = std::min(LARGURA_TELA - 1, s.ate);
            const int y = o.y1 - 3, c = cor(210, 150, 255);
            tracejada(b, de, y, ate, y, c);
            tracejada(b, de, y + 1, ate, y + 1, c);
            vline(b, de, y - 6, y + 1, c);
            vline(b, ate, y - 6, y + 1, c);
        } else if (o.tipo == Ferramenta::CHEFE) {
            BITMAP* f = Controle.images[LINHA_FIXAS][SLOT_CHEFE];
            if (f) draw_sprite(b, f, o.x0, o.y0);
            else rectfill(b, o.x0, o.y0, o.x1 - 1, o.y1 - 1, cor(160, 170, 220));
        }
    }
}

// The thing under the cursor outlined; the chosen one framed in gold with its
// handles, and its line of the description in the status line.
void desenharObjetos(BITMAP* b, const VistaDoEditor& v) {
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    const std::vector<ObjetoNaTela> objetos = objetosDaTela(t.descricao, t.cenario);
    const int sob = v.arrastando ? -1 : v.sob;
    for (const ObjetoNaTela& o : objetos) {
        const bool escolhido = o.linha == v.selecionada;
        if (!escolhido && o.linha != sob) continue;
        const int c = escolhido ? ouro() : claro();
        moldura(b, o.x0, o.y0, o.x1 - 1, o.y1 - 1, c);
        if (!escolhido) continue;
        moldura(b, o.x0 - 1, o.y0 - 1, o.x1, o.y1, cor(20, 10, 30));
        const int meioX = (o.x0 + o.x1) / 2, meioY = (o.y0 + std::min(o.y1, ALTURA_TELA)) / 2;
        auto alcaEm = [&](Alca a, int x, int y) {
            if (!o.alcas[int(a)]) return;
            rectfill(b, x - 3, y - 3, x + 3, y + 3, a == v.alca && v.arrastando ? cor(255, 255, 255) : ouro());
            rect(b, x - 3, y - 3, x + 3, y + 3, cor(20, 10, 30));
        };
        alcaEm(Alca::ESQUERDA, o.x0, meioY);
        alcaEm(Alca::DIREITA, o.x1 - 1, meioY);
        alcaEm(Alca::TOPO, meioX, o.y0);
        alcaEm(Alca::BASE, meioX, o.y1 - 1);
    }
}

// Each fault boxed in red where it is with its number; the route the checker
// found for each hero as a trail of dots, the first hero's cyan, the second's
// yellow.
void desenharVeredito(BITMAP* b, const VistaDoEditor& v) {
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    if (t.veredito == 0) return;
    const int cores[2] = {cor(90, 230, 255), cor(255, 230, 90)};
    for (int h = 0; h < 2; ++h) {
        const auto& trilha = t.trilhas[h];
        for (size_t i = 1; i < trilha.size(); ++i)
            line(b, trilha[i - 1][0] + h, trilha[i - 1][1] + h, trilha[i][0] + h, trilha[i][1] + h, cores[h]);
        for (size_t i = 0; i < trilha.size(); i += 8) circlefill(b, trilha[i][0] + h, trilha[i][1] + h, 2, cores[h]);
    }
    for (size_t i = 0; i < t.marcas.size(); ++i) {
        const TelaEditada::Marca& m = t.marcas[i];
        if (m.largura <= 0 && m.altura <= 0) continue;   // a rule of the whole screen: its line says it
        for (int d = 0; d < 2; ++d) moldura(b, m.x - d, m.y - d, m.x + m.largura + d, m.y + m.altura + d, vermelho());
        // Faults boxed at one place get their numbers side by side.
        int antes = 0;
        for (size_t k = 0; k < i; ++k)
            antes += t.marcas[k].x == m.x && t.marcas[k].y == m.y;
        const std::string n = std::to_string(i + 1);
        const int x = m.x + antes * 14, y = std::max(m.y - 11, ALTURA_DA_FAIXA + 2);
        rectfill(b, x, y, x + 8 * int(n.size()) + 3, y + 10, vermelho());
        escreverTexto(b, n, x + 2, y + 1, cor(255, 255, 255), -1, Alinhamento::esquerda, {x, y, x + 8 * int(n.size()) + 4, y + 11});
    }
    // The faults' lines above the panel, 98 letters a line, wrapped at a space.
    constexpr int LETRAS = 98;
    std::vector<std::string> linhas;
    for (size_t i = 0; i < t.falhas.size() && linhas.size() < 6; ++i) {
        std::string l = std::to_string(i + 1) + ". " + comMaiuscula(t.falhas[i]);
        while (letrasDoTexto(l) > LETRAS && linhas.size() < 5) {
            const size_t espaco = l.rfind(' ', comecoDoTexto(l, LETRAS + 1).size() - 1);
            int corte = espaco == std::string::npos ? -1 : letrasDoTexto(l.substr(0, espaco));
            if (corte < 40) corte = LETRAS;
            linhas.push_back(comecoDoTexto(l, corte));
            l = "   " + restoDoTexto(l, corte + 1);
        }
        linhas.push_back(cortarTexto(l, LETRAS));
    }
    const int y0 = v.escondido ? ALTURA_TELA - 14 : Y_DO_PAINEL - 2;
    if (linhas.empty()) return;   // the status line and the strip's green dot say it passed
    const int n = int(linhas.size());
    painel(b, 0, y0 - 4 - 12 * n, LARGURA_TELA - 1, y0 - 2, 140);
    for (int i = 0; i < n; ++i) {
        const int y = y0 - 12 * (n - i) - 1;
        escreverSombreado(b, linhas[size_t(i)], 6, y, cor(255, 150, 130), caixaDaLinha(6, LARGURA_TELA - 6, y));
    }
}

// The twelve screens in two stages; the one shown framed in gold, a screen not
// saved marked with a star, the checker's word as a dot.
void desenharFaixa(BITMAP* b, const VistaDoEditor& v) {
    painel(b, 0, 0, LARGURA_TELA - 1, ALTURA_DA_FAIXA - 1);
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        const TelaEditada& t = (*v.telas)[size_t(j)];
        const int x = X_DO_ESTAGIO[j / 6] + (j % 6) * PASSO_DA_FAIXA, y = Y_DA_MINIATURA;
        if (t.miniatura) blit(t.miniatura, b, 0, 0, x, y, LARGURA_MINIATURA, ALTURA_MINIATURA);
        else rectfill(b, x, y, x + LARGURA_MINIATURA - 1, y + ALTURA_MINIATURA - 1, cor(40, 30, 60));
        if (!t.le) {
            line(b, x, y, x + LARGURA_MINIATURA - 1, y + ALTURA_MINIATURA - 1, vermelho());
            line(b, x, y + ALTURA_MINIATURA - 1, x + LARGURA_MINIATURA - 1, y, vermelho());
        }
        const bool aqui = j == v.atual;
        rect(b, x - 1, y - 1, x + LARGURA_MINIATURA, y + ALTURA_MINIATURA, aqui ? ouro() : cor(90, 80, 110));
        if (aqui) rect(b, x - 2, y - 2, x + LARGURA_MINIATURA + 1, y + ALTURA_MINIATURA + 1, ouro());
        const std::string rotulo = std::to_string(j / 6 + 1) + "-" + std::to_string(j % 6 + 1) +
                                   (t.descricao.texto() != t.salvo ? "*" : "");
        rectfill(b, x, y, x + 8 * int(rotulo.size()) + 1, y + 8, cor(16, 10, 28));
        escreverTexto(b, rotulo, x + 1, y + 1, aqui ? ouro() : claro(), -1, Alinhamento::esquerda,
                      {x, y, x + LARGURA_MINIATURA, y + ALTURA_MINIATURA});
        if (t.veredito != 0)
            circlefill(b, x + LARGURA_MINIATURA - 6, y + 5, 3, t.veredito > 0 ? verde() : vermelho());
    }
}

void desenharPainel(BITMAP* b, const VistaDoEditor& v) {
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    painel(b, 0, Y_DO_PAINEL, LARGURA_TELA - 1, ALTURA_TELA - 1);
    const std::vector<BotaoDoEditor>& botoes = *v.botoes;
    const int sobBotao = botaoNoPonto(botoes, v.cursorX, v.cursorY);
    for (size_t i = 0; i < botoes.size(); ++i) {
        const BotaoDoEditor& bt = botoes[i];
        const bool ligado = bt.acao == v.ferramenta || (bt.acao == GRADE && v.grade);
        const bool apontado = int(i) == sobBotao;
        if (ligado || apontado) {
            rectfill(b, bt.x - 3, bt.y - 3, bt.x + bt.largura + 2, bt.y - 4 + ALTURA_DO_BOTAO,
                     ligado ? cor(60, 44, 110) : cor(40, 30, 70));
            rect(b, bt.x - 3, bt.y - 3, bt.x + bt.largura + 2, bt.y - 4 + ALTURA_DO_BOTAO, ligado ? ouro() : apagado());
        }
        std::string r = bt.rotulo;
        if (bt.acao == ENFEITE) r = rotuloDoEnfeite(v.prop);
        if (bt.acao == TEMA) r = rotuloDoTema(t.cenario.tema);
        escreverSombreado(b, r, bt.x, bt.y, ligado ? cor(255, 250, 210) : claro(), caixaDaLinha(bt.x, bt.x + bt.largura, bt.y));
        if (bt.acao == SEMENTE_MENOS && i + 1 < botoes.size()) {
            // The seed between [ and ], in the middle of the room up to ].
            const int x0 = bt.x + bt.largura, largura = botoes[i + 1].x - x0;
            const std::string semente = rotuloDaSemente(t.cenario.semente);
            escreverSombreado(b, semente, x0 + (largura - larguraDoTexto(semente, largura)) / 2, bt.y, claro(),
                  caixaDaLinha(x0, x0 + largura, bt.y));
        }
    }
    // The status line, and the cursor's place at its right end ("799,599" at most).
    const int y = Y_DAS_LINHAS_DO_PAINEL[2], xDoLugar = LARGURA_TELA - 6 - 8 * 7;
    escreverSombreado(b, cortarTexto(v.estado, 86), 8, y, v.estadoDeFalha ? cor(255, 150, 130) : cor(255, 220, 120),
          caixaDaLinha(8, xDoLugar - 8, y));
    const std::string onde = std::to_string(v.cursorX) + "," + std::to_string(v.cursorY);
    escreverTexto(b, onde, LARGURA_TELA - 6, y, apagado(), -1, Alinhamento::direita, caixaDaLinha(xDoLugar, LARGURA_TELA - 6, y));
}

// A cross over the picture, dark-edged so that it shows on any ground.
void desenharCursor(BITMAP* b, const VistaDoEditor& v) {
    const int x = v.cursorX, y = v.cursorY, escuro = cor(10, 6, 16), c = v.arrastando ? ouro() : cor(255, 255, 255);
    for (int d : {-1, 1}) {
        hline(b, x - 9, y + d, x - 3, escuro);
        hline(b, x + 3, y + d, x + 9, escuro);
        vline(b, x + d, y - 9, y - 3, escuro);
        vline(b, x + d, y + 3, y + 9, escuro);
    }
    hline(b, x - 9, y, x - 3, c);
    hline(b, x + 3, y, x + 9, c);
    vline(b, x, y - 9, y - 3, c);
    vline(b, x, y + 3, y + 9, c);
    putpixel(b, x, y, c);
}

// A screen whose text does not read: its fault, and its lines about the one at
// fault, that one lit.
void desenharTextoQueNaoLe(BITMAP* b, const TelaEditada& t) {
    clear_to_color(b, cor(24, 16, 36));
    const CaixaDoTexto tela{8, 0, LARGURA_TELA - 8, ALTURA_TELA};
    escreverTexto(b, _("THIS SCREEN DOES NOT READ"), LARGURA_TELA / 2, 150, ouro(), -1, Alinhamento::centro, tela);
    escreverTexto(b, cortarTexto(t.falha, 96), LARGURA_TELA / 2, 170, cor(255, 150, 130), -1, Alinhamento::centro, tela);
    const int n = t.linhaDaFalha - 1, de = std::max(0, n - 4), ate = std::min(t.descricao.linhas(), n + 5);
    for (int i = de; i < ate; ++i) {
        const int y = 210 + (i - de) * 14;
        if (i == n) rectfill(b, 90, y - 3, 710, y + 10, cor(110, 40, 50));
        // TRANSLATORS: a line of a screen's description: its number, then its text as the file has it.
        const std::string l = preencher(_("%d  %s"), i + 1, t.descricao.linha(i).texto.c_str());
        escreverSombreado(b, cortarTexto(l, 76), 100, y, i == n ? cor(255, 250, 210) : claro(), caixaDaLinha(100, 710, y));
    }
    if (n >= 0 && n < t.descricao.linhas())
        escreverTexto(b, _("C PUTS THE LINE ASIDE AS A COMMENT; CTRL+Z UNDOES A CHANGE"), LARGURA_TELA / 2, 210 + 10 * 14,
                      apagado(), -1, Alinhamento::centro, tela);
}

}  // namespace

void desenharEditor(BITMAP* b, const VistaDoEditor& v) {
    if (!b) return;
    const TelaEditada& t = (*v.telas)[size_t(v.atual)];
    if (t.retrato.figura) {
        blit(t.retrato.figura, b, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
    } else {
        desenharTextoQueNaoLe(b, t);
    }
    if (v.grade) desenharGrade(b);
    desenharFixos(b, v);
    desenharAtores(b, v);
    desenharObjetos(b, v);
    desenharVeredito(b, v);
    if (!v.escondido) {
        desenharFaixa(b, v);
        desenharPainel(b, v);
    } else {
        escreverSombreado(b, _("H: SHOW THE PANELS"), 8, ALTURA_TELA - 12, apagado());
    }
    desenharCursor(b, v);
}
