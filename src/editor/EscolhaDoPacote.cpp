/*
 * Runs the list of packs as a screen with its own loop. SetarEscolha comes first: it makes the
 * buffer, reads the packs and records the keys already held. ExecutarEscolha then redraws when
 * mudou is set, waits, and calls PassoEscolha, which turns keys and mouse into a highlighted row,
 * a typed name or a call to escolher. That method fills resultado and sets fim and escolheu, which
 * end the loop and decide its answer. LiberarEscolha gives the buffer back afterwards.
 */
#include "EscolhaDoPacote.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>

#include "escrita.h"
#include "janela.h"
#include "letreiros.h"
#include "manifesto.h"
#include "plataforma.h"
#include "preencher.h"
#include "sombreado.h"
#include "traducao.h"

namespace {

constexpr int X_DAS_LINHAS = 100, Y_DAS_LINHAS = 150, ALTURA_DA_LINHA = 22, LARGURA_DA_LINHA = 600;

// Called at drawing time, since makecol's result depends on the colour depth in use.
int cor(int r, int g, int b) { return makecol(r, g, b); }

// The title four times the font's size with a shadow three pixels off, as the
// options screen writes its own; a longer one at a smaller size.
void titulo(BITMAP* b, const std::string& t, int y) {
    const CaixaDoTexto caixa{8, y, LARGURA_TELA - 8, y + 40};
    // The shadow's box is shifted by the same three pixels, so both copies have equal room.
    escreverAmpliado(b, t, LARGURA_TELA / 2 + 3, y + 3, 4, cor(20, 10, 30), -1, Alinhamento::centro,
                     {caixa.x0 + 3, caixa.y0 + 3, caixa.x1 + 3, caixa.y1 + 3});
    escreverAmpliado(b, t, LARGURA_TELA / 2, y, 4, cor(240, 190, 80), -1, Alinhamento::centro, caixa);
}

}  // namespace

void EscolhaDoPacote::SetarEscolha() {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    std::string avisos;
    pacotes = pacotesInstalados(avisos);
    if (int(pacotes.size()) > MAXIMO_DE_LINHAS) pacotes.resize(size_t(MAXIMO_DE_LINHAS));
    atual = 0;
    nomeNovo.clear();
    // The message line has room for one warning, so only the first is kept; without a line break,
    // find gives npos and the whole text is taken.
    mensagem = avisos.substr(0, avisos.find('\n'));
    fim = escolheu = false;
    mudou = true;
    // Keys still down from the previous screen, such as the Enter that led here, must not count as
    // new presses.
    std::copy(key, key + KEY_MAX, teclasAntes);
    clear_keybuf();
    mouse.ignorarOQueEstaSeguro();
}

void EscolhaDoPacote::LiberarEscolha() {
    if (buffer) destroy_bitmap(buffer);
    // Cleared so that a second call frees nothing and desenhar returns at once.
    buffer = nullptr;
}

int EscolhaDoPacote::linhaNoPonto(int x, int y) const {
    // Points above the list are turned away before the division, which rounds toward zero and
    // would put y = 140 in row 0.
    if (x < X_DAS_LINHAS - 6 || x > X_DAS_LINHAS + LARGURA_DA_LINHA + 6 || y < Y_DAS_LINHAS - 4) return -1;
    // Each row starts 4 pixels above its text, as its highlight does: y = 167 is row 0, y = 168 is
    // row 1.
    const int n = (y - Y_DAS_LINHAS + 4) / ALTURA_DA_LINHA;
    return n < linhas() ? n : -1;
}

// A pack of the list is opened; the last row makes the new pack under the name typed.
void EscolhaDoPacote::escolher() {
    if (atual < int(pacotes.size())) {
        resultado = pacotes[size_t(atual)];
        escolheu = fim = true;
        return;
    }
    if (nomeNovo.empty()) {
        mensagem = _("Type a name for the new pack (letters, digits, - and _), then Enter");
        return;
    }
    Pacote novo;
    const std::string erro = criarPacote(nomeNovo, novo);
    // A refusal leaves the screen open with the name intact, so the player can correct it.
    if (!erro.empty()) {
        mensagem = erro;
        return;
    }
    resultado = novo;
    escolheu = fim = true;
}

void EscolhaDoPacote::PassoEscolha() {
    // True only in the step where the key goes down, so holding it does not repeat.
    auto nova = [this](int k) { return key[k] && !teclasAntes[k]; };
    const int antes = atual;
    const std::string nomeAntes = nomeNovo, mensagemAntes = mensagem;
    // Adding linhas() - 1 steps back without going negative: with 4 rows, row 0 goes to (0 + 3) %
    // 4 = 3, the new pack's row.
    if (nova(KEY_UP)) atual = (atual + linhas() - 1) % linhas();
    if (nova(KEY_DOWN)) atual = (atual + 1) % linhas();
    // Typing goes to the new pack's name, wherever the highlight is.
    while (keypressed()) {
        // readkey gives the character in the low byte and the key's scan code above it.
        const int k = readkey(), c = k & 0xff, codigo = k >> 8;
        if (codigo == KEY_BACKSPACE && !nomeNovo.empty()) nomeNovo.pop_back();
        else if (((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') &&
                 nomeNovo.size() < 40)
            nomeNovo += char(c), atual = linhas() - 1;
    }
    // Handled after the typing, so letters that arrived in the same step are already in the name.
    if (nova(KEY_ENTER) || nova(KEY_ENTER_PAD)) escolher();
    if (nova(KEY_ESC)) fim = true;
    std::copy(key, key + KEY_MAX, teclasAntes);
    mouse.ler();
    const int sob = linhaNoPonto(ponteiroX(), ponteiroY());
    // The highlight follows the pointer only when it moves or clicks; a mouse at rest would
    // otherwise undo the arrow keys.
    if ((mouse.moveu || mouse.desceu) && sob >= 0) atual = sob;
    // Once Enter or ESC has ended the screen in this step, a click must not choose again.
    if (mouse.desceu && sob >= 0 && !fim) escolher();
    if (mouse.moveu || atual != antes || nomeNovo != nomeAntes || mensagem != mensagemAntes) mudou = true;
}

void EscolhaDoPacote::desenhar() {
    if (!buffer) return;
    for (int y = 0; y < ALTURA_TELA; ++y) {
        // Runs from 0 on the top row to 1 on the bottom, blending the sky from (24, 16, 48) to
        // (84, 56, 88).
        const double t = double(y) / (ALTURA_TELA - 1);
        hline(buffer, 0, y, LARGURA_TELA - 1, cor(int(24 + 60 * t), int(16 + 40 * t), int(48 + 40 * t)));
    }
    // Two sine waves shape the hills: heights of 18 and 8 around row 520 keep their top between
    // 494 and 546.
    for (int x = 0; x < LARGURA_TELA; ++x)
        vline(buffer, x, 520 + int(18 * std::sin(x / 51.0 + 2) + 8 * std::sin(x / 17.0)), ALTURA_TELA - 1, cor(22, 36, 34));
    titulo(buffer, _("YOUR OWN STAGES"), 36);
    escreverSombreado(buffer, _("Choose a pack to edit, or type a name for a new one (a copy of the official stages)"), 62,
                      110, cor(226, 214, 190), caixaDaLinha(62, LARGURA_TELA - 8, 110));
    const int ouro = cor(240, 190, 80);
    for (int n = 0; n < linhas(); ++n) {
        const int y = Y_DAS_LINHAS + n * ALTURA_DA_LINHA;
        if (n == atual) {
            rectfill(buffer, X_DAS_LINHAS - 6, y - 4, X_DAS_LINHAS + LARGURA_DA_LINHA + 6, y + 13, cor(60, 44, 110));
            rect(buffer, X_DAS_LINHAS - 6, y - 4, X_DAS_LINHAS + LARGURA_DA_LINHA + 6, y + 13, ouro);
        }
        const int c = n == atual ? cor(255, 250, 210) : cor(236, 228, 210);
        if (n < int(pacotes.size())) {
            const Pacote& p = pacotes[size_t(n)];
            const std::string titulo = textoMostravel(p.ficha.nome), autor = textoMostravel(p.ficha.autor);
            const std::string linha =
                autor.empty()
                    // TRANSLATORS: a pack in the list: its folder's name, two spaces, the title its card gives.
                    ? preencher(_("%s  %s"), p.nome.c_str(), titulo.c_str())
                    // TRANSLATORS: a pack in the list: its folder's name, two spaces, its title and its author.
                    : preencher(_("%s  %s, by %s"), p.nome.c_str(), titulo.c_str(), autor.c_str());
            escreverSombreado(buffer, comecoDoTexto(linha, 74), X_DAS_LINHAS, y, c, caixaDaLinha(X_DAS_LINHAS, X_DAS_LINHAS + LARGURA_DA_LINHA, y));
        } else {
            // Shown in even half seconds: at 1200 ms 1200 / 500 = 2 shows the cursor, at 1700 ms 3
            // hides it. ExecutarEscolha uses the same 500 to force a redraw, so the two must
            // change together.
            const bool piscando = (relogioMs() / 500) % 2 == 0 && n == atual;
            // TRANSLATORS: the list's last row; %s is the name being typed, with the typing cursor.
            escreverSombreado(buffer, preencher(_("New pack: %s"), (nomeNovo + (piscando ? "_" : "")).c_str()), X_DAS_LINHAS,
                              y, n == atual ? ouro : c, caixaDaLinha(X_DAS_LINHAS, X_DAS_LINHAS + LARGURA_DA_LINHA, y));
        }
    }
    if (!mensagem.empty()) {
        escreverTexto(buffer, cortarTexto(mensagem, 94), LARGURA_TELA / 2, 500, cor(255, 220, 120), -1, Alinhamento::centro,
                      caixaDaLinha(8, LARGURA_TELA - 8, 500));
    }
    escreverSombreado(buffer, _("ARROWS OR MOUSE: CHOOSE   ENTER OR CLICK: OPEN   ESC: BACK"), 160, 560, cor(170, 160, 200),
                      caixaDaLinha(160, LARGURA_TELA - 8, 560));
}

bool EscolhaDoPacote::ExecutarEscolha(BITMAP*& saida, Pacote& escolhido) {
    long piscada = relogioMs() / 500;
    while (!fim && !fimPedido()) {
        if (relogioMs() / 500 != piscada) piscada = relogioMs() / 500, mudou = true;   // the typing cursor blinks
        if (mudou) {
            desenhar();
            apresentar(saida, buffer, true, true);
            mudou = false;
        }
        descansar(INTERVALO_DE_ESPERA);
        recolherEventos();
        PassoEscolha();
    }
    // escolhido is left untouched when the screen ends without a choice, by ESC or by a request to
    // quit.
    if (escolheu) escolhido = resultado;
    return escolheu;
}
