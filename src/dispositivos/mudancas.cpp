// What changed from one picture to the next, band by band.
#include "mudancas.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Four pixels at a time from where they may differ, then pixel by pixel.
int primeiraDiferente(const uint16_t* a, const uint16_t* b, int n) {
    // Returns n when the two rows are equal.
    int x = 0;
    // The bound keeps each eight-byte read inside the row. The loop stops at the block that
    // differs and the next one finds the pixel: a first difference at 6 stops here at 4 and ends
    // at 6.
    for (; x + 4 <= n; x += 4) {
        uint64_t u, v;
        // Copied rather than read through a cast pointer, which would break the alignment and
        // aliasing rules.
        std::memcpy(&u, a + x, sizeof u);
        std::memcpy(&v, b + x, sizeof v);
        if (u != v) break;
    }
    while (x < n && a[x] == b[x]) ++x;
    return x;
}

// The same search from the right; x is one past the pixel under test, so equal rows give -1.
int ultimaDiferente(const uint16_t* a, const uint16_t* b, int n) {
    int x = n;
    for (; x >= 4; x -= 4) {
        uint64_t u, v;
        std::memcpy(&u, a + x - 4, sizeof u);
        std::memcpy(&v, b + x - 4, sizeof v);
        if (u != v) break;
    }
    while (x > 0 && a[x - 1] == b[x - 1]) --x;
    return x - 1;
}

}  // namespace

int copiarMudancas(BITMAP* anterior, BITMAP* novo, Retangulo* mudadas) {
    int quantas = 0;
    for (int y0 = 0; y0 < ALTURA_TELA; y0 += LINHAS_POR_FAIXA) {
        const int y1 = std::min(y0 + LINHAS_POR_FAIXA, ALTURA_TELA) - 1;
        // An empty range, x1 below x0, until some row differs.
        int x0 = LARGURA_TELA, x1 = -1;
        for (int y = y0; y <= y1; ++y) {
            const auto* a = reinterpret_cast<const uint16_t*>(anterior->line[y]);
            const auto* b = reinterpret_cast<const uint16_t*>(novo->line[y]);
            if (std::memcmp(a, b, LARGURA_TELA * sizeof(uint16_t)) == 0) continue;
            x0 = std::min(x0, primeiraDiferente(a, b, LARGURA_TELA));
            x1 = std::max(x1, ultimaDiferente(a, b, LARGURA_TELA));
        }
        if (x1 < x0) continue;
        // Every row of the band gets the joined range: differences at 10..20 in one row and
        // 300..310 in another copy 10..310 in all eight. Columns outside it were already equal, so
        // anterior ends identical to novo.
        for (int y = y0; y <= y1; ++y)
            std::memcpy(reinterpret_cast<uint16_t*>(anterior->line[y]) + x0,
                        reinterpret_cast<const uint16_t*>(novo->line[y]) + x0, size_t(x1 - x0 + 1) * sizeof(uint16_t));
        // Both corners are inclusive.
        mudadas[quantas++] = {x0, y0, x1, y1};
    }
    return quantas;
}
