/*
 * Turns text into pictures and copies pictures between RGB canvases and Allegro bitmaps. Text
 * takes one of two paths: a white-on-black mask that cenarios::letreiro colours, or an enlargement
 * drawn straight onto a bitmap. Both render the font once at its own size into a temporary bitmap,
 * then scale it up. In the conversions, magenta on a canvas stands for the mask colour of a
 * bitmap.
 */
#include "letreiros.h"

#include <allegro.h>

#include "escrita.h"
#include "letreiro.h"

using cenarios::Cor;
using cenarios::Imagem;

// Counted in letters, not bytes: an accented letter is two bytes of UTF-8.
int larguraDoLetreiro(const std::string& texto, int escala) { return letrasDoTexto(texto) * 8 * escala + 3; }
int alturaDoLetreiro(int escala) { return 8 * escala + 3; }

Imagem marcaDoTexto(const std::string& texto, int escala) {
    Imagem marca(larguraDoLetreiro(texto, escala), alturaDoLetreiro(escala), {0, 0, 0});
    // Always 32 bits deep, so getpixel's values compare directly with makecol32's whatever the
    // screen's depth. If creation fails, the mask comes back all black at its full size.
    BITMAP* letras = create_bitmap_ex(32, letrasDoTexto(texto) * 8 + 1, 9);
    if (!letras) return marca;
    const int preto = makecol32(0, 0, 0);
    clear_to_color(letras, preto);
    textout_ex(letras, font, texto.c_str(), 0, 0, makecol32(255, 255, 255), -1);
    // At scale 2, font column 3 gets corners 7 and 8, and column 4 gets 9 and 10.
    for (int j = 0; j < letras->h; ++j)
        for (int i = 0; i < letras->w; ++i)
            if (getpixel(letras, i, j) != preto)
                marca.retangulo(1 + i * escala, 1 + j * escala, (i + 1) * escala, (j + 1) * escala, {255, 255, 255});
    destroy_bitmap(letras);
    return marca;
}

Imagem letreiroDoTexto(const std::string& texto, int escala, Cor cima, Cor baixo) {
    return cenarios::letreiro(marcaDoTexto(texto, escala), cima, baixo);
}

int escreverAmpliado(BITMAP* b, const std::string& texto, int x, int y, int escala, int cor, int sombra,
                     Alinhamento alinhamento, CaixaDoTexto caixa) {
    if (!b || texto.empty()) return 0;
    if (caixa.x1 <= caixa.x0 || caixa.y1 <= caixa.y0) caixa = {0, 0, b->w, b->h};
    const int borda = sombra >= 0 ? 1 : 0;
    // The shadow's extra pixel counts towards the fit: 80 + 1 at scale 3 is 243, so a 200-pixel
    // box brings it to scale 2, 162 wide.
    const int w = text_length(font, texto.c_str()) + borda, h = text_height(font) + borda;
    // A longer translation takes a smaller scale before it leaves its box.
    while (escala > 1 && w * escala > caixa.x1 - caixa.x0) --escala;
    if (escala == 1 && sombra < 0) {
        escreverTexto(b, texto, x, y, cor, -1, alinhamento, caixa);
        return larguraDoTexto(texto, caixa.x1 - caixa.x0);
    }
    BITMAP* letras = create_bitmap(w, h);
    if (!letras) return 0;
    clear_to_color(letras, bitmap_mask_color(letras));
    // The shadow goes first so that the letters cover it where they overlap.
    if (sombra >= 0) textout_ex(letras, font, texto.c_str(), 1, 1, sombra, -1);
    textout_ex(letras, font, texto.c_str(), 0, 0, cor, -1);
    const int largura = w * escala;
    const int x0 = alinhamento == Alinhamento::esquerda ? x : alinhamento == Alinhamento::centro ? x - largura / 2 : x - largura;
    stretch_sprite(b, letras, x0, y, largura, h * escala);
    destroy_bitmap(letras);
    anotarTexto(texto, {x0, y, x0 + largura, y + h * escala}, caixa);
    return largura;
}

void desenharImagem(BITMAP* b, const Imagem& imagem, int x, int y) {
    if (!b) return;
    for (int j = 0; j < imagem.altura(); ++j)
        for (int i = 0; i < imagem.largura(); ++i) {
            const Cor c = imagem.pixel(i, j);
            if (c != cenarios::MAGENTA) putpixel(b, x + i, y + j, makecol_depth(bitmap_color_depth(b), c.r, c.g, c.b));
        }
}

BITMAP* bitmapDaImagem(const Imagem& imagem) {
    BITMAP* b = create_bitmap(imagem.largura(), imagem.altura());
    if (!b) return nullptr;
    // desenharImagem skips magenta, and a new bitmap's contents are undefined, so those pixels
    // need the mask colour beforehand.
    clear_to_color(b, bitmap_mask_color(b));
    desenharImagem(b, imagem, 0, 0);
    return b;
}

Imagem imagemDoBitmap(BITMAP* b) {
    // A null bitmap gives a 0 x 0 picture, and the loops never reach getpixel.
    Imagem r(b ? b->w : 0, b ? b->h : 0);
    const int profundidade = b ? bitmap_color_depth(b) : 0;
    for (int y = 0; y < r.altura(); ++y)
        for (int x = 0; x < r.largura(); ++x) {
            const int p = getpixel(b, x, y);
            if (p == bitmap_mask_color(b)) continue;
            r.ponto(x, y, {uint8_t(getr_depth(profundidade, p)), uint8_t(getg_depth(profundidade, p)),
                           uint8_t(getb_depth(profundidade, p))});
        }
    return r;
}
