#include "TelaDePacotes.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ficha.h"
#include "escrita.h"
#include "janela.h"
#include "letreiros.h"
#include "manifesto.h"
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

const CaixaDoBotao BOTAO_DOS_PACOTES = {10, 6, 214, 36};

namespace {

constexpr int X_DA_LINHA = 60, LARGURA_DA_LINHA = 680;
constexpr int LETRAS_NA_LINHA = 82;   // of the built-in font, inside a row

int cor(int r, int g, int b) { return makecol(r, g, b); }

// Words in the built-in font with a dark shadow, so that they read over a picture;
// the box is the screen's width inside the panes' margins unless it is given.
constexpr CaixaDoTexto LARGURA_DAS_LINHAS{X_DA_LINHA, 0, X_DA_LINHA + LARGURA_DA_LINHA, ALTURA_TELA};
void escrito(BITMAP* b, const std::string& t, int x, int y, int c, Alinhamento a = Alinhamento::esquerda,
             CaixaDoTexto caixa = LARGURA_DAS_LINHAS) {
    const CaixaDoTexto comSombra{caixa.x0, caixa.y0, caixa.x1 + 1, caixa.y1 + 1};
    escreverTexto(b, t, x + 1, y + 1, cor(10, 6, 16), -1, a, {caixa.x0 + 1, caixa.y0 + 1, comSombra.x1, comSombra.y1});
    escreverTexto(b, t, x, y, c, -1, a, caixa);
}

// Words twice the built-in font's size, their shadow with them.
void escritoEmDobro(BITMAP* b, const std::string& t, int x, int y, int c, Alinhamento a, CaixaDoTexto caixa) {
    escreverAmpliado(b, t, x, y, 2, c, cor(10, 6, 16), a, caixa);
}

// A dark pane the picture shows through, rimmed in gold when lit.
void vidraca(BITMAP* b, int x0, int y0, int x1, int y1, bool aceso) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, aceso ? 210 : 170);
    rectfill(b, x0, y0, x1, y1, aceso ? cor(50, 36, 96) : cor(14, 10, 26));
    solid_mode();
    rect(b, x0, y0, x1, y1, aceso ? cor(240, 190, 80) : cor(110, 100, 130));
}

std::string cortado(const std::string& t) { return cortarTexto(t, LETRAS_NA_LINHA); }

}  // namespace

void desenharBotaoDosPacotes(BITMAP* b, bool aceso) {
    const CaixaDoBotao& c = BOTAO_DOS_PACOTES;
    vidraca(b, c.x0, c.y0, c.x1, c.y1, aceso);
    // The English words reach past the pane's right edge, over the night sky, to
    // x 244: their box goes on to 250, short of the title's letters below.
    // TRANSLATORS: the title menu's button to the packs screen, S being the key: 14 letters at twice the size,
    // more drawn smaller
    escritoEmDobro(b, _("S: STAGE PACKS"), c.x0 + 8, c.y0 + 8, aceso ? cor(255, 240, 170) : cor(236, 228, 210),
                   Alinhamento::esquerda, {c.x0 + 2, c.y0 + 2, 250, c.y1 - 1});
}

void desenharEstagiosEmJogo(BITMAP* b, const std::string& titulo) {
    // TRANSLATORS: under the title menu's packs button, the pack in play follows
    const std::string t = cortado(preencher(_("Stages: %s"), textoMostravel(titulo).c_str()));
    escrito(b, t, (LARGURA_TELA - larguraDoTexto(t)) / 2, ALTURA_TELA - 16, cor(255, 220, 120), Alinhamento::esquerda,
            {0, ALTURA_TELA - 20, LARGURA_TELA - 1, ALTURA_TELA - 1});
}

void TelaDePacotes::SetarPacotes() {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    atual = std::clamp(emJogo, 0, numeroDeLinhas() - 1);
    primeira = std::max(0, atual - LINHAS_VISIVEIS + 1);
    aConstruir = escolhido = -1;
    fim = false;
    mudou = true;
    mensagem.clear();
    bordas.ignorarOQueEstaSeguro();   // the S or the click that opened the screen
    mouse.ignorarOQueEstaSeguro();
}

void TelaDePacotes::LiberarPacotes() {
    if (buffer) destroy_bitmap(buffer);
    buffer = nullptr;
}

int TelaDePacotes::linhaNoPonto(int x, int y) const {
    if (x < X_DA_LINHA || x > X_DA_LINHA + LARGURA_DA_LINHA || y < Y_DA_PRIMEIRA) return -1;
    const int visivel = (y - Y_DA_PRIMEIRA) / ALTURA_DA_LINHA;
    if (visivel >= LINHAS_VISIVEIS || (y - Y_DA_PRIMEIRA) % ALTURA_DA_LINHA >= ALTURA_DA_LINHA - 6) return -1;
    const int n = primeira + visivel;
    return n < numeroDeLinhas() ? n : -1;
}

void TelaDePacotes::desenhar() {
    if (!buffer) return;
    clear_to_color(buffer, cor(20, 14, 36));
    if (figuraDeFundo) blit(figuraDeFundo, buffer, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
    vidraca(buffer, 0, 0, LARGURA_TELA - 1, ALTURA_TELA - 1, false);
    vidraca(buffer, 0, 0, LARGURA_TELA - 1, ALTURA_TELA - 1, false);   // twice: the menu behind barely shows
    const char* titulo = _("STAGE PACKS");
    escritoEmDobro(buffer, titulo, LARGURA_TELA / 2 - text_length(font, titulo), 36, cor(240, 190, 80),
                   Alinhamento::esquerda, {X_DA_LINHA, 30, X_DA_LINHA + LARGURA_DA_LINHA, 60});
    // TRANSLATORS: under the packs screen's title, 84 letters at most
    escrito(buffer, _("Twelve screens of someone's making, played with the game's heroes and zombies."), X_DA_LINHA, 74,
            cor(200, 190, 220));
    for (int v = 0; v < LINHAS_VISIVEIS && primeira + v < numeroDeLinhas(); ++v) {
        const int n = primeira + v, y = Y_DA_PRIMEIRA + v * ALTURA_DA_LINHA;
        const bool aceso = n == atual;
        vidraca(buffer, X_DA_LINHA, y, X_DA_LINHA + LARGURA_DA_LINHA, y + ALTURA_DA_LINHA - 7, aceso);
        const Pacote* p = n == 0 ? nullptr : &pacotes[size_t(n - 1)];
        const std::string nome = p ? textoMostravel(p->ficha.nome) : _("Official stages");
        const std::string autor = p ? textoMostravel(p->ficha.autor) : _("the Kessarin developers");
        const std::string sobre = p ? textoMostravel(p->ficha.descricao) : _("The twelve screens the game comes with.");
        // The author at the right of the name, "PLAYING" at the right of the words
        // about the pack: each on the row's pane, the left one up to the right one.
        const int esquerda = X_DA_LINHA + 12, direita = X_DA_LINHA + LARGURA_DA_LINHA - 12;
        // TRANSLATORS: a pack's author, at the right of its name
        const std::string deQuem = autor.empty() ? "" : preencher(_("by %s"), autor.c_str());
        const int xDoAutor = deQuem.empty() ? direita : direita - std::min(larguraDoTexto(deQuem), LARGURA_DA_LINHA / 2);
        escrito(buffer, cortado(nome), esquerda, y + 9, aceso ? cor(255, 240, 170) : cor(240, 190, 80),
                Alinhamento::esquerda, {esquerda, y, std::max(esquerda, xDoAutor - 8), y + 20});
        if (!deQuem.empty())
            escreverTexto(buffer, deQuem, direita, y + 9, cor(200, 190, 220), -1, Alinhamento::direita,
                          {xDoAutor, y, direita, y + 20});
        const char* jogando = _("PLAYING");
        const int xDoJogando = n == emJogo ? direita - larguraDoTexto(jogando) : direita;
        escrito(buffer, cortado(sobre), esquerda, y + 27, cor(226, 214, 190), Alinhamento::esquerda,
                {esquerda, y + 20, xDoJogando - 8, y + 40});
        if (n == emJogo)
            escreverTexto(buffer, jogando, direita, y + 27, cor(120, 210, 180), -1, Alinhamento::direita,
                          {xDoJogando, y + 20, direita, y + 40});
    }
    // The arrows beside the rows, in the screen's right margin.
    const CaixaDoTexto margem{X_DA_LINHA + LARGURA_DA_LINHA + 4, 0, LARGURA_TELA, ALTURA_TELA};
    if (primeira > 0)
        escrito(buffer, "^", X_DA_LINHA + LARGURA_DA_LINHA + 10, Y_DA_PRIMEIRA, cor(240, 190, 80), Alinhamento::esquerda,
                margem);
    if (primeira + LINHAS_VISIVEIS < numeroDeLinhas())
        escrito(buffer, "v", X_DA_LINHA + LARGURA_DA_LINHA + 10, Y_DA_PRIMEIRA + LINHAS_VISIVEIS * ALTURA_DA_LINHA - 16,
                cor(240, 190, 80), Alinhamento::esquerda, margem);
    if (!mensagem.empty())
        escreverTexto(buffer, cortado(mensagem), LARGURA_TELA / 2, 510, cor(255, 220, 120), -1, Alinhamento::centro,
                      LARGURA_DAS_LINHAS);
    // The keys, and a pad's buttons apart, named only while a pad is in use.
    // TRANSLATORS: the packs screen's keys, 85 letters at most
    escrito(buffer, _("ARROWS: CHOOSE   ENTER: PLAY IT   ESC: BACK TO THE MENU"), X_DA_LINHA, 548, cor(226, 214, 190));
    if (padsEmUso() > 0)
        // TRANSLATORS: the packs screen's pad buttons (the pad's jump and Start), 85 letters at most
        escrito(buffer, _("PAD: STICK CHOOSES   JUMP: PLAY IT   START: BACK TO THE MENU"), X_DA_LINHA, 530,
                cor(226, 214, 190));
    std::string semCasa;
    std::string pasta = pastaDosPacotes(semCasa);
    if (const char* casa = std::getenv("HOME"); casa && *casa && pasta.compare(0, std::strlen(casa), casa) == 0)
        pasta = "~" + pasta.substr(std::strlen(casa));
    if (!pasta.empty())
        // TRANSLATORS: %s is a folder; 'man 6 kessarin' is a command, kept as it is
        escrito(buffer, cortado(preencher(_("Packs are installed in %s ('man 6 kessarin' tells how)."),
                                          textoMostravel(pasta).c_str())),
                X_DA_LINHA, 566, cor(170, 160, 200));
}

void TelaDePacotes::escolher(int linha) {
    if (linha < 0 || linha >= numeroDeLinhas()) return;
    atual = linha;
    aConstruir = linha;
    // TRANSLATORS: while a pack's screens are built and proved, its name follows
    mensagem = linha == 0 ? "" : preencher(_("Building %s..."), textoMostravel(pacotes[size_t(linha - 1)].ficha.nome).c_str());
    mudou = true;
}

// The chosen row played: the screen ends, or stays saying why it cannot be played
// (the pack's folder left out, which the player knows).
void TelaDePacotes::construir() {
    const int n = aConstruir;
    aConstruir = -1;
    const Pacote* p = n == 0 ? nullptr : &pacotes[size_t(n - 1)];
    std::string erro = jogar ? jogar(p) : "";
    if (erro.empty()) {
        escolhido = n;
        fim = true;
        return;
    }
    if (p && erro.compare(0, p->pasta.size() + 1, p->pasta + "/") == 0) erro = erro.substr(p->pasta.size() + 1);
    // TRANSLATORS: the pack's fault follows, in English
    mensagem = preencher(_("Cannot be played: %s"), erro.c_str());
    mudou = true;
}

void TelaDePacotes::PassoPacotes() {
    if (aConstruir >= 0) {
        construir();
        return;
    }
    const int antes = atual, primeiraAntes = primeira;
    bordas.ler();
    const EntradaDoMenu& e = bordas.nova;
    if (e.voltar) fim = true;
    else if (e.cima) atual = (atual + numeroDeLinhas() - 1) % numeroDeLinhas();
    else if (e.baixo) atual = (atual + 1) % numeroDeLinhas();
    else if (e.escolher) escolher(atual);
    mouse.ler();
    const int sob = linhaNoPonto(ponteiroX(), ponteiroY());
    if (!fim && aConstruir < 0 && sob >= 0) {
        if (mouse.moveu || mouse.desceu) atual = sob;
        if (mouse.desceu) escolher(sob);
    }
    // The lit row is always among those shown.
    primeira = std::clamp(primeira, std::max(0, atual - LINHAS_VISIVEIS + 1), atual);
    if (mouse.moveu || atual != antes || primeira != primeiraAntes) mudou = true;
}

void TelaDePacotes::ExecutarPacotes(BITMAP* saida) {
    mudou = true;
    while (!fim && !fimPedido()) {
        if (mudou) {
            desenhar();
            apresentar(saida, buffer, true, true);
            mudou = false;
        }
        // A rest after "Building..." is shown too, before the build keeps the
        // game busy: that picture is on the screen until the build ends.
        esperarUmPasso();
        PassoPacotes();
    }
}
