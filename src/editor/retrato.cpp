/*
 * Paints a screen's description into a bitmap the editor can draw, and keeps the collision map
 * made with it. pintarRetrato changes its Retrato only once the painter has succeeded, so after a
 * fault the previous picture, map and time are still there. liberarRetrato gives the bitmap back
 * and empties the map.
 */
#include "retrato.h"

#include <allegro.h>

#include <chrono>
#include <cstdint>

#include "falhaDoCenario.h"
#include "manifesto.h"
#include "pintura.h"
#include "preencher.h"
#include "traducao.h"

namespace {

// The painter's RGB picture in the bitmap's pixels, row by row (16 and 32-bit
// directly, any other depth through the library).
void copiar(const cenarios::Imagem& img, BITMAP* b) {
    const int profundidade = bitmap_color_depth(b);
    for (int y = 0; y < ALTURA_TELA; ++y) {
        if (profundidade == 16) {
            auto* linha = reinterpret_cast<uint16_t*>(b->line[y]);
            for (int x = 0; x < LARGURA_TELA; ++x) {
                const cenarios::Cor c = img.pixel(x, y);
                linha[x] = uint16_t(makecol16(c.r, c.g, c.b));
            }
        } else if (profundidade == 32) {
            auto* linha = reinterpret_cast<uint32_t*>(b->line[y]);
            for (int x = 0; x < LARGURA_TELA; ++x) {
                const cenarios::Cor c = img.pixel(x, y);
                linha[x] = uint32_t(makecol32(c.r, c.g, c.b));
            }
        } else {
            for (int x = 0; x < LARGURA_TELA; ++x) {
                const cenarios::Cor c = img.pixel(x, y);
                putpixel(b, x, y, makecol_depth(profundidade, c.r, c.g, c.b));
            }
        }
    }
}

}  // namespace

std::string pintarRetrato(const cenarios::Cenario& c, int coluna, Retrato& r) {
    const auto inicio = std::chrono::steady_clock::now();
    try {
        cenarios::Mapa mapa(c);
        const cenarios::Imagem figura = cenarios::pintarCenario(c, mapa, coluna);
        // TRANSLATORS: %s is the screen description's file name.
        if (figura.temMascara()) return preencher(_("%s: the picture has a pixel of the mask colour"), c.fonte.c_str());
        // The bitmap takes the library's current colour depth when it is made and keeps it while
        // reused: after a change of depth, liberarRetrato must come first.
        if (!r.figura) r.figura = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        if (!r.figura) return _("no memory for the screen's picture");
        copiar(figura, r.figura);
        // Moved in only after the copy, so that picture and map change together.
        r.mapa = std::move(mapa);
    } catch (const cenarios::Falha& f) {
        // Only the scenery's own faults become a line of text; other exceptions go on to the
        // caller.
        return f.what();
    }
    r.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count();
    return "";
}

void liberarRetrato(Retrato& r) {
    if (r.figura) destroy_bitmap(r.figura);
    // Null lets a second call do nothing and the next painting make a new bitmap.
    r.figura = nullptr;
    r.mapa.reset();
}
