/*
 * Draws text into an Imagem by way of a small Allegro memory bitmap: the text is printed there
 * once at scale 1, and each lit pixel becomes a square in the picture. The library is started on
 * the first text written.
 */
#include "texto.h"

#include <allegro.h>

// The library is started without any system driver: only its font and memory
// bitmaps are used.
static void iniciarBiblioteca() {
    // Set only after a successful start, so a failed one is tried again with the next text.
    static bool iniciada = false;
    if (iniciada) return;
    if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return;
    set_color_depth(32);
    iniciada = true;
}

// Counts bytes, so a letter stored as two bytes in UTF-8 takes the width of two.
int larguraTexto(const std::string& texto, int escala) { return int(texto.size()) * 8 * escala; }

void escreverTexto(Imagem& img, const std::string& texto, int x, int y, Cor cor, int escala) {
    iniciarBiblioteca();
    BITMAP* b = create_bitmap_ex(32, larguraTexto(texto, 1) + 1, 9);
    if (!b) return;
    clear_to_color(b, makecol32(0, 0, 0));
    textout_ex(b, font, texto.c_str(), 0, 0, makecol32(255, 255, 255), -1);
    // At scale 3 and x = 10, bitmap column 2 fills picture columns 16 to 18; the -1 keeps
    // neighbouring squares from overlapping.
    for (int j = 0; j < b->h; ++j)
        for (int i = 0; i < b->w; ++i)
            if (getpixel(b, i, j) != makecol32(0, 0, 0))
                img.retangulo(x + i * escala, y + j * escala, x + (i + 1) * escala - 1, y + (j + 1) * escala - 1, cor);
    destroy_bitmap(b);
}

void escreverTextoCentrado(Imagem& img, const std::string& texto, int cx, int y, Cor cor, int escala) {
    escreverTexto(img, texto, cx - larguraTexto(texto, escala) / 2, y, cor, escala);
}
