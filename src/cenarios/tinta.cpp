/*
 * Supplies colours and texture to the painting code. The palettes hold ramps that rampa indexes
 * with a position from 0 to 1, and tingir blends one colour towards another; both take their
 * per-pixel threshold from limiar, so their dither patterns line up. The noise functions build on
 * ruido at whole grid points, and nothing is kept between calls, so a pixel depends on its
 * arguments alone.
 */
#include "tinta.h"

#include <algorithm>
#include <cmath>

namespace cenarios {

// Order and length of a ramp both matter, since rampa spreads 0 to 1 evenly over it: seven sky
// colours change every 1/6, and one more would shift them all.
Paleta paletaCampo() {
    Paleta p;
    p.ceu = {{22, 16, 44}, {40, 26, 68}, {70, 38, 88}, {116, 54, 96}, {170, 78, 88}, {216, 120, 82}, {240, 172, 106}};
    p.estrela = {196, 180, 210};
    p.lua = {238, 228, 196};
    p.luaSombra = {196, 182, 166};
    p.halo = {150, 100, 140};
    p.longe = {92, 52, 96};
    p.longeBorda = {126, 72, 110};
    p.perto = {58, 36, 70};
    p.pertoBorda = {84, 50, 86};
    p.silhueta = {34, 24, 44};
    p.silhuetaBorda = {64, 44, 72};
    p.nevoa = {164, 104, 124};
    p.topo = {{160, 176, 76}, {112, 134, 54}, {72, 96, 42}, {46, 64, 34}};
    p.corpo = {{108, 74, 48}, {86, 58, 40}, {66, 44, 32}, {48, 32, 26}, {32, 22, 20}};
    p.pedra = {{160, 148, 136}, {124, 114, 108}, {94, 86, 84}, {66, 60, 62}, {42, 38, 42}};
    p.madeira = {{172, 122, 72}, {134, 92, 54}, {100, 66, 40}, {66, 42, 28}};
    p.fundo = {{52, 34, 34}, {38, 24, 28}, {26, 16, 22}, {14, 10, 16}};
    p.musgo = {88, 110, 50};
    p.contorno = {22, 14, 18};
    p.fogo = {230, 120, 40};
    p.fogoClaro = {252, 210, 100};
    return p;
}

Paleta paletaSerra() {
    Paleta p;
    p.ceu = {{26, 30, 54}, {40, 48, 76}, {62, 72, 102}, {96, 102, 128}, {138, 132, 146}, {186, 160, 150}, {218, 186, 160}};
    p.estrela = {170, 180, 200};
    p.lua = {226, 228, 236};
    p.luaSombra = {180, 186, 200};
    p.halo = {110, 116, 140};
    p.longe = {88, 96, 126};
    p.longeBorda = {186, 192, 210};
    p.perto = {60, 66, 92};
    p.pertoBorda = {96, 104, 130};
    p.silhueta = {34, 38, 54};
    p.silhuetaBorda = {66, 72, 92};
    p.nevoa = {142, 144, 160};
    p.topo = {{196, 188, 168}, {160, 152, 136}, {120, 114, 104}, {90, 86, 80}};
    p.corpo = {{134, 126, 116}, {108, 100, 94}, {82, 76, 74}, {58, 54, 56}, {38, 36, 40}};
    p.pedra = {{170, 164, 156}, {136, 130, 124}, {104, 98, 96}, {74, 70, 72}, {46, 44, 50}};
    p.madeira = {{150, 112, 74}, {116, 84, 54}, {86, 60, 40}, {56, 40, 30}};
    p.fundo = {{46, 44, 54}, {32, 30, 40}, {22, 20, 30}, {12, 12, 18}};
    p.musgo = {96, 118, 74};
    p.contorno = {20, 20, 28};
    p.fogo = {226, 116, 44};
    p.fogoClaro = {252, 214, 110};
    return p;
}

// Stone, wood, moss, outline and fire stay those of paletaSerra, so a change to them there shows
// here too.
Paleta paletaArena() {
    Paleta p = paletaSerra();
    p.ceu = {{14, 6, 16}, {30, 10, 24}, {54, 14, 30}, {84, 22, 36}, {118, 36, 42}, {156, 58, 50}, {190, 92, 62}};
    p.estrela = {200, 150, 150};
    p.lua = {232, 120, 92};
    p.luaSombra = {190, 84, 70};
    p.halo = {110, 36, 44};
    p.longe = {62, 26, 38};
    p.longeBorda = {96, 40, 50};
    p.perto = {42, 18, 30};
    p.pertoBorda = {70, 30, 42};
    p.silhueta = {26, 12, 22};
    p.silhuetaBorda = {60, 28, 40};
    p.nevoa = {112, 44, 52};
    p.topo = {{188, 156, 140}, {150, 118, 108}, {112, 84, 80}, {82, 58, 60}};
    p.corpo = {{122, 94, 90}, {96, 72, 72}, {72, 52, 56}, {50, 34, 42}, {32, 22, 30}};
    p.fundo = {{40, 16, 24}, {28, 10, 18}, {18, 6, 14}, {8, 4, 8}};
    return p;
}

// Thresholds run from 0.5/16 to 15.5/16, never 0 or 1, so a fraction of 0 leaves every pixel
// alone. The & 3 repeats the table every 4 pixels, negative coordinates included.
double limiar(int x, int y) {
    static const int b[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (b[y & 3][x & 3] + 0.5) / 16.0;
}

// With four colours, t 0.5 becomes 1.5: the 8 pixels in 16 whose threshold is below 0.5 take entry
// 2, the others entry 1. The ramp must not be empty.
Cor rampa(const Rampa& r, double t, int x, int y) {
    t = std::clamp(t, 0.0, 1.0) * double(r.size() - 1);
    int i = int(t);
    // t 1 lands on the last entry, which has no next one to mix with.
    if (i >= int(r.size()) - 1) return r.back();
    return (t - i) > limiar(x, y) ? r[size_t(i) + 1] : r[size_t(i)];
}

// Blends only in quarters, to keep the colours few. A forca of 0.6 gives 0.5 with 0.1 left over,
// so 6 pixels in 16 go up to 0.75.
Cor tingir(Cor base, Cor alvo, double forca, int x, int y) {
    forca = std::clamp(forca, 0.0, 1.0);
    double q = std::floor(forca * 4.0) / 4.0;
    if (forca - q > limiar(x, y) * 0.25) q += 0.25;
    return misturar(base, alvo, q);
}

double suave1(double x, double escala, uint32_t s) {
    double u = x / escala;
    // floor, not a plain cast, keeps f in 0..1 for negative x.
    int i = int(std::floor(u));
    double f = u - i;
    // Flattens the curve at the grid points, so that neighbouring stretches join without a crease.
    f = f * f * (3 - 2 * f);
    return ruido(i, 0, s) * (1 - f) + ruido(i + 1, 0, s) * f;
}

double suave2(double x, double y, double escala, uint32_t s) {
    double u = x / escala, v = y / escala;
    int i = int(std::floor(u)), j = int(std::floor(v));
    double fu = u - i, fv = v - j;
    fu = fu * fu * (3 - 2 * fu);
    fv = fv * fv * (3 - 2 * fv);
    // Four corners, blended along x on both rows and then along y.
    double a = ruido(i, j, s), b = ruido(i + 1, j, s), c = ruido(i, j + 1, s), d = ruido(i + 1, j + 1, s);
    return (a * (1 - fu) + b * fu) * (1 - fv) + (c * (1 - fu) + d * fu) * fv;
}

double camadas(double x, double escala, uint32_t s) {
    // The weights add up to 1, which keeps the sum in the range of suave1; the seed offsets give
    // each octave its own values.
    return 0.55 * suave1(x, escala, s) + 0.3 * suave1(x, escala / 2.7, s + 7) + 0.15 * suave1(x, escala / 7.1, s + 13);
}

// Each g-pixel square holds one jittered point, and the 3 x 3 squares around the pixel are
// searched for the nearest two. d2 - d1 shrinks to 0 on the border between two chunks, and id is
// the same for all pixels of a chunk. g must be above 0.
Celulas celulas(int x, int y, int g, uint32_t s) {
    Celulas r{1e9, 1e9, 0, 0, 0};
    int gx = int(std::floor(double(x) / g)), gy = int(std::floor(double(y) / g));
    for (int j = gy - 1; j <= gy + 1; ++j)
        for (int i = gx - 1; i <= gx + 1; ++i) {
            double px = (i + 0.15 + 0.7 * ruido(i, j, s)) * g, py = (j + 0.15 + 0.7 * ruido(i, j, s + 1)) * g;
            // Vertical distance weighs 1.3 times more, which makes the chunks wider than tall.
            double d = std::hypot(px - x, (py - y) * 1.3);
            if (d < r.d1) {
                // The old nearest must move to second place before it is overwritten.
                r.d2 = r.d1;
                r.d1 = d;
                r.id = i * 7919 + j * 104729;
                r.cx = int(px);
                r.cy = int(py);
            } else if (d < r.d2) {
                r.d2 = d;
            }
        }
    return r;
}

}  // namespace cenarios
