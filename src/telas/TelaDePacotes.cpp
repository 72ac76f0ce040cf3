#include "TelaDePacotes.h"

#include <allegro.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "ficha.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"

const CaixaDoBotao BOTAO_DOS_PACOTES = {10, 6, 214, 36};

namespace {

constexpr const char* ROTULO_DO_BOTAO = "S: STAGE PACKS";
constexpr int X_DA_LINHA = 60, LARGURA_DA_LINHA = 680;
constexpr int LETRAS_NA_LINHA = 82;   // of the built-in font, inside a row

int cor(int r, int g, int b) { return makecol(r, g, b); }

// Words in the built-in font with a dark shadow, so that they read over a picture.
void escrito(BITMAP* b, const std::string& t, int x, int y, int c) {
    textout_ex(b, font, t.c_str(), x + 1, y + 1, cor(10, 6, 16), -1);
    textout_ex(b, font, t.c_str(), x, y, c, -1);
}

// Words twice the built-in font's size.
void escritoEmDobro(BITMAP* b, const std::string& t, int x, int y, int c) {
    BITMAP* letras = create_bitmap(text_length(font, t.c_str()) + 1, text_height(font) + 1);
    if (!letras) return;
    clear_to_color(letras, bitmap_mask_color(letras));
    escrito(letras, t, 0, 0, c);
    stretch_sprite(b, letras, x, y, letras->w * 2, letras->h * 2);
    destroy_bitmap(letras);
}

// A dark pane the picture shows through, rimmed in gold when lit.
void vidraca(BITMAP* b, int x0, int y0, int x1, int y1, bool aceso) {
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    set_trans_blender(0, 0, 0, aceso ? 210 : 170);
    rectfill(b, x0, y0, x1, y1, aceso ? cor(50, 36, 96) : cor(14, 10, 26));
    solid_mode();
    rect(b, x0, y0, x1, y1, aceso ? cor(240, 190, 80) : cor(110, 100, 130));
}

std::string cortado(const std::string& t) {
    return t.size() > size_t(LETRAS_NA_LINHA) ? t.substr(0, LETRAS_NA_LINHA - 3) + "..." : t;
}

}  // namespace

void desenharBotaoDosPacotes(BITMAP* b, bool aceso) {
    const CaixaDoBotao& c = BOTAO_DOS_PACOTES;
    vidraca(b, c.x0, c.y0, c.x1, c.y1, aceso);
    escritoEmDobro(b, ROTULO_DO_BOTAO, c.x0 + 8, c.y0 + 8, aceso ? cor(255, 240, 170) : cor(236, 228, 210));
}

void desenharEstagiosEmJogo(BITMAP* b, const std::string& titulo) {
    const std::string t = cortado("Stages: " + textoMostravel(titulo));
    escrito(b, t, (LARGURA_TELA - text_length(font, t.c_str())) / 2, ALTURA_TELA - 16, cor(255, 220, 120));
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
    escritoEmDobro(buffer, "STAGE PACKS", LARGURA_TELA / 2 - text_length(font, "STAGE PACKS"), 36, cor(240, 190, 80));
    escrito(buffer, "Twelve screens of someone's making, played with the game's heroes and zombies.", X_DA_LINHA, 74,
            cor(200, 190, 220));
    for (int v = 0; v < LINHAS_VISIVEIS && primeira + v < numeroDeLinhas(); ++v) {
        const int n = primeira + v, y = Y_DA_PRIMEIRA + v * ALTURA_DA_LINHA;
        const bool aceso = n == atual;
        vidraca(buffer, X_DA_LINHA, y, X_DA_LINHA + LARGURA_DA_LINHA, y + ALTURA_DA_LINHA - 7, aceso);
        const Pacote* p = n == 0 ? nullptr : &pacotes[size_t(n - 1)];
        const std::string nome = p ? textoMostravel(p->ficha.nome) : "Official stages";
        const std::string autor = p ? textoMostravel(p->ficha.autor) : "the Kessarin developers";
        const std::string sobre = p ? textoMostravel(p->ficha.descricao) : "The twelve screens the game comes with.";
        escrito(buffer, cortado(nome), X_DA_LINHA + 12, y + 9, aceso ? cor(255, 240, 170) : cor(240, 190, 80));
        if (!autor.empty())
            textout_right_ex(buffer, font, ("by " + autor).c_str(), X_DA_LINHA + LARGURA_DA_LINHA - 12, y + 9,
                             cor(200, 190, 220), -1);
        escrito(buffer, cortado(sobre), X_DA_LINHA + 12, y + 27, cor(226, 214, 190));
        if (n == emJogo) textout_right_ex(buffer, font, "PLAYING", X_DA_LINHA + LARGURA_DA_LINHA - 12, y + 27,
                                          cor(120, 210, 180), -1);
    }
    if (primeira > 0) escrito(buffer, "^", X_DA_LINHA + LARGURA_DA_LINHA + 10, Y_DA_PRIMEIRA, cor(240, 190, 80));
    if (primeira + LINHAS_VISIVEIS < numeroDeLinhas())
        escrito(buffer, "v", X_DA_LINHA + LARGURA_DA_LINHA + 10, Y_DA_PRIMEIRA + LINHAS_VISIVEIS * ALTURA_DA_LINHA - 16,
                cor(240, 190, 80));
    if (!mensagem.empty())
        textout_centre_ex(buffer, font, cortado(mensagem).c_str(), LARGURA_TELA / 2, 510, cor(255, 220, 120), -1);
    // The keys, and a pad's buttons apart, named only while a pad is in use.
    escrito(buffer, "ARROWS: CHOOSE   ENTER: PLAY IT   ESC: BACK TO THE MENU", X_DA_LINHA, 548, cor(226, 214, 190));
    if (padsEmUso() > 0)
        escrito(buffer, "PAD: STICK CHOOSES   JUMP: PLAY IT   START: BACK TO THE MENU", X_DA_LINHA, 530,
                cor(226, 214, 190));
    std::string semCasa;
    std::string pasta = pastaDosPacotes(semCasa);
    if (const char* casa = std::getenv("HOME"); casa && *casa && pasta.compare(0, std::strlen(casa), casa) == 0)
        pasta = "~" + pasta.substr(std::strlen(casa));
    if (!pasta.empty())
        escrito(buffer, cortado("Packs are installed in " + textoMostravel(pasta) + " ('man 6 kessarin' tells how)."),
                X_DA_LINHA, 566, cor(170, 160, 200));
}

void TelaDePacotes::escolher(int linha) {
    if (linha < 0 || linha >= numeroDeLinhas()) return;
    atual = linha;
    aConstruir = linha;
    mensagem = linha == 0 ? "" : "Building " + textoMostravel(pacotes[size_t(linha - 1)].ficha.nome) + "...";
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
    mensagem = "Cannot be played: " + erro;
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
        if (aConstruir < 0) esperarUmPasso();
        PassoPacotes();
    }
}
