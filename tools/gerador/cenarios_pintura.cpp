/*
 * Paints the 2D picture of one screen from its description and its collision map, back to front
 * into a single image, so that later steps cover or tint what earlier ones left. Pintor picks a
 * palette by theme and runs the steps in order: sky, far hills, distant props, mist, near props,
 * posts, pits, glow, and last the solid cells. Scenery goes mainly through px, which leaves solid
 * cells alone; solidos then fills those cells by surface style. Noise is asked for by position and
 * a key, which sem derives from the screen's seed, so uses that share a key share a shape. The
 * panorama takes the same path with a groundless screen and column -1, and is darkened afterwards.
 */
#include "cenarios_pintura.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "cenarios_tabelas.h"

namespace {

using Rampa = std::vector<Cor>;

// The small palette of a stage: every pixel of its screens comes from these ramps.
struct Paleta {
    // Read only through rampa, so its length is free as long as it is not empty; more entries give
    // finer bands between the top of the screen and the horizon.
    Rampa ceu;        // top of the sky to the horizon
    Cor estrela;
    Cor lua, luaSombra, halo;
    // Each distance has a body colour and a rim colour. silhueta is also the dark that the props
    // are mixed towards, so changing it shifts nearly all the scenery at once.
    Cor longe, longeBorda, perto, pertoBorda, silhueta, silhuetaBorda;
    Cor nevoa;
    // Needs at least four entries: terra reads topo[3] directly, with no check on the length.
    Rampa topo;       // the lit surface of the ground, brightest first
    // Needs at least five entries, because rocha and piso take corpo[4] for cracks and joints.
    Rampa corpo;      // the body of the ground, lightest first
    // Needs at least five entries: pedra[4] is the mortar of muro and the cracks of laje, and
    // pedra[0] is also used for nails and chips.
    Rampa pedra;      // stones and masonry, lightest first
    // Needs exactly the four indices 0 to 3 that madeira puts together into its own ramp.
    Rampa madeira;    // planks, lightest first
    Rampa fundo;      // the back wall of pits, lightest first
    Cor musgo;
    Cor contorno;     // the outline of every solid edge
    Cor brilho;       // the glow around a sphere
    Cor fogo, fogoClaro;
};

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
    p.brilho = {250, 226, 150};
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
    p.brilho = {210, 236, 255};
    p.fogo = {226, 116, 44};
    p.fogoClaro = {252, 214, 110};
    return p;
}

// Starts as a copy of the mountain palette and replaces what differs. Stone, wood, moss, outline
// and fire colours are not replaced, so a change to those in paletaSerra shows in the arena as
// well.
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
    p.brilho = {255, 210, 200};
    return p;
}

// Ordered dithering: the retro way to shade between two ramp entries.
double limiar(int x, int y) {
    // Each value 0..15 occurs once, so the thresholds run from 0.03125 to 0.96875 in even steps,
    // and a fraction f switches on about 16f pixels of every 4x4 block. Masking with 3 repeats the
    // table and also gives a valid index for negative coordinates.
    static const int b[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (b[y & 3][x & 3] + 0.5) / 16.0;
}

// Spreads t over the gaps between entries and lets the dither choose between the two neighbours.
// With 5 entries and t = 0.4 the position is 1.6, so 10 of 16 pixels take entry 2 and the other 6
// take entry 1. Values of t outside 0..1 are clamped, which callers rely on; the ramp must not be
// empty.
Cor rampa(const Rampa& r, double t, int x, int y) {
    t = std::clamp(t, 0.0, 1.0) * double(r.size() - 1);
    int i = int(t);
    if (i >= int(r.size()) - 1) return r.back();
    return (t - i) > limiar(x, y) ? r[size_t(i) + 1] : r[size_t(i)];
}

// A dithered step towards another colour, for fog, glow and shadow.
Cor tingir(Cor base, Cor alvo, double forca, int x, int y) {
    // The strength is cut to quarters to keep the number of mixed colours small, and the dither
    // makes up the rest. For 0.6, q starts at 0.5 and the remainder 0.1 lifts 6 of 16 pixels to
    // 0.75, about 0.59 on average. At 1.0 no remainder is left, so q cannot pass 1.
    forca = std::clamp(forca, 0.0, 1.0);
    double q = std::floor(forca * 4.0) / 4.0;
    if (forca - q > limiar(x, y) * 0.25) q += 0.25;
    return misturar(base, alvo, q);
}

// Smooth noise along a line: one value at each multiple of escala, joined by an S-curve that is
// flat at both ends so no kink shows. With escala 40, x = 50 lies a quarter of the way from point
// 1 to point 2, and the second point weighs 0.156. Taking floor instead of a plain cast keeps
// negative x in the right interval.
double suave1(double x, double escala, uint32_t s) {
    double u = x / escala;
    int i = int(std::floor(u));
    double f = u - i;
    f = f * f * (3 - 2 * f);
    return ruido(i, 0, s) * (1 - f) + ruido(i + 1, 0, s) * f;
}

// The same blend on a grid, first along x and then along y. Callers stretch the pattern by scaling
// the coordinates beforehand: x * 0.25 and y * 2.6 with escala 36 give patches about 144 pixels
// wide and 14 high.
double suave2(double x, double y, double escala, uint32_t s) {
    double u = x / escala, v = y / escala;
    int i = int(std::floor(u)), j = int(std::floor(v));
    double fu = u - i, fv = v - j;
    fu = fu * fu * (3 - 2 * fu);
    fv = fv * fv * (3 - 2 * fv);
    double a = ruido(i, j, s), b = ruido(i + 1, j, s), c = ruido(i, j + 1, s), d = ruido(i + 1, j + 1, s);
    return (a * (1 - fu) + b * fu) * (1 - fv) + (c * (1 - fu) + d * fu) * fv;
}

// Adds finer detail to a broad wave. The weights sum to 1, so the result stays within the range of
// ruido, and the different keys stop the three waves from repeating one another. For escala 180
// the waves are about 180, 67 and 25 pixels long.
double camadas(double x, double escala, uint32_t s) {
    return 0.55 * suave1(x, escala, s) + 0.3 * suave1(x, escala / 2.7, s + 7) + 0.15 * suave1(x, escala / 7.1, s + 13);
}

// Cellular noise: the chunks and cracks of rock.
struct Celulas {
    // Distances to the nearest and the second nearest centre. Where their difference is small the
    // pixel lies on the border of two cells, and the painters draw that as a crack.
    double d1, d2;
    // id is one number per grid cell, used as a noise coordinate so that a whole chunk shares one
    // tone; cx, cy is the centre of that chunk in pixels.
    int id, cx, cy;
};

// Places one jittered centre in every square of side g and finds the two closest to the pixel. The
// centre keeps a margin of 15% from the sides of its square for noise in 0..1, and the search
// covers the pixel's square and its eight neighbours.
Celulas celulas(int x, int y, int g, uint32_t s) {
    Celulas r{1e9, 1e9, 0, 0, 0};
    int gx = int(std::floor(double(x) / g)), gy = int(std::floor(double(y) / g));
    for (int j = gy - 1; j <= gy + 1; ++j)
        for (int i = gx - 1; i <= gx + 1; ++i) {
            double px = (i + 0.15 + 0.7 * ruido(i, j, s)) * g, py = (j + 0.15 + 0.7 * ruido(i, j, s + 1)) * g;
            // Rows count 1.3 times as much as columns, which makes the chunks wider than they are
            // high.
            double d = std::hypot(px - x, (py - y) * 1.3);
            if (d < r.d1) {
                // The old nearest must move down to second place before it is overwritten,
                // otherwise d2 would be too large and cracks would go missing.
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

// Keeps references to the description and the map, not copies, so both must outlive the object.
// The image is built up step by step in img, and several steps read back what is already there.
class Pintor {
public:
    // A theme that is neither campo nor serra gets the arena palette. The column shifts the hill
    // noise and indexes the sphere and rock tables; a negative one switches off the sphere's glow
    // and the rock marks.
    Pintor(const Cenario& cen, const Mapa& mapa, int col)
        : c(cen), m(mapa), coluna(col), img(LARGURA_TELA, ALTURA_TELA, {0, 0, 0}),
          pal(cen.tema == Tema::campo ? paletaCampo() : cen.tema == Tema::serra ? paletaSerra() : paletaArena()) {}

    // The order of the calls is the depth of the picture. The mist and the glow tint pixels that
    // are already painted, so what they should cover has to come first. The pits come after the
    // props and darken any part of a prop that hangs into them. solidos must be last, because the
    // sky and the hills also write into solid cells.
    Imagem pintar() {
        ceu();
        longe();
        // Far props sink into the mist; near ones stand in front of it.
        auto longinquo = [](const Enfeite& e) { return e.tipo == "penhasco" || e.tipo == "igreja" || e.tipo == "moinho"; };
        // Within each of the two groups the order in the description decides which prop overlaps
        // another.
        for (const Enfeite& e : c.enfeites)
            if (longinquo(e)) enfeite(e);
        nevoa();
        for (const Enfeite& e : c.enfeites)
            if (!longinquo(e)) enfeite(e);
        esteios();
        buracos();
        brilhoDaEsfera();
        solidos();
        return img;
    }

private:
    const Cenario& c;
    const Mapa& m;
    int coluna;
    Imagem img;
    Paleta pal;

    // Gives each use its own key k within the screen's seed. Reusing k is deliberate for sem(13):
    // hills, furrows, far trees and chapel must all follow the same curve.
    uint32_t sem(uint32_t k) const { return c.semente * 97u + k; }
    // The clamp lets a prop reach past the side of the screen by using the edge column. Over a
    // column with no ground the result is SEM_CHAO, the bottom of the picture.
    int chaoEm(int x) const { return c.topo[size_t(std::clamp(x, 0, LARGURA_TELA - 1))]; }
    // Drops points off the screen before the map is asked, and leaves solid cells to solidos. The
    // props can therefore draw down to or past the ground line without spoiling it.
    void px(int x, int y, Cor cor) {
        if (x >= 0 && y >= 0 && x < LARGURA_TELA && y < ALTURA_TELA && !m.solida(x, y)) img.ponto(x, y, cor);
    }

    // --- the sky and the far layers -------------------------------------------------
    void ceu() {
        // Along the first stage the dusk deepens from screen to screen.
        const int horizonte = c.tema == Tema::campo && coluna >= 0 ? 450 + 28 * (coluna % 6) : 470;
        // The row fraction passes 1 below the horizon and rampa clamps it to the last colour. A
        // lower horizon makes the same row darker: in the first stage row 450 is at 1.0 on column
        // 0, but at 0.76 on column 5, where the horizon is at 590.
        for (int y = 0; y < ALTURA_TELA; ++y)
            for (int x = 0; x < LARGURA_TELA; ++x) {
                double t = double(y) / horizonte;
                // Long thin clouds on the mountain stage, lit from below.
                if (c.tema == Tema::serra && y > 110) {
                    double n = suave2(x * 0.35, y * 2.2, 40, sem(3));
                    // Moving t shifts the colour along the sky ramp: with seven entries, +0.09 is
                    // about half an entry nearer to the glow of the horizon.
                    if (n > 0.68) t += 0.09;
                }
                // Thin clouds across the dusk, darker than the glow behind them.
                if (c.tema == Tema::campo && y > 200 && y < 380) {
                    double n = suave2(x * 0.25, y * 2.6, 36, sem(4));
                    // Two thresholds give the cloud a core almost one entry darker and a fainter
                    // edge around it.
                    if (n > 0.7) t -= 0.16;
                    else if (n > 0.66) t -= 0.06;
                }
                img.ponto(x, y, rampa(pal.ceu, t, x, y));
            }
        // Few, dim stars, fewer under the heads-up display.
        for (int y = 0; y < 300; ++y)
            for (int x = 0; x < LARGURA_TELA; ++x) {
                // The added term raises the limit going down, from about 0.9979 at row 95 to
                // 0.9987 at row 299, so stars thin out towards the horizon. Mixing with the sky by
                // y / 320 makes the lower ones fade too.
                double lim = y < 95 ? 0.9993 : 0.9975;
                if (ruido(x, y, sem(5)) > lim + double(y) * 0.000004)
                    img.ponto(x, y, misturar(pal.estrela, img.pixel(x, y), double(y) / 320));
            }
        // The mountain stage has no moon; whatever is added below this point will not be painted
        // there.
        if (c.tema == Tema::serra) return;
        int lx = c.tema == Tema::arena ? 400 : 612, ly = c.tema == Tema::arena ? 230 : 170;
        int raio = c.tema == Tema::arena ? 74 : 34;
        // The box is twice the radius on each side: columns 252..548 and rows 82..378 in the
        // arena. The loop has no bounds test of its own, so a moved or larger disc has to keep
        // this box on the screen.
        for (int y = ly - raio * 2; y <= ly + raio * 2; ++y)
            for (int x = lx - raio * 2; x <= lx + raio * 2; ++x) {
                double d = std::hypot(x - lx, y - ly);
                if (d <= raio) {
                    double n = suave2(x, y, raio / 5.0, sem(9));
                    Cor cor = n > 0.7 ? pal.luaSombra : pal.lua;
                    // The shadow is what lies right of 0.45 radius and outside a smaller circle
                    // raised by 4 rows. For radius 34 that means more than 15 pixels to the right
                    // and more than 29 from the raised centre, which leaves a crescent.
                    if (x - lx > raio * 0.45 && (x - lx) * (x - lx) + (y - ly + 4) * (y - ly + 4) > raio * raio * 0.75) cor = pal.luaSombra;
                    if (d > raio - 2) cor = pal.luaSombra;
                    img.ponto(x, y, cor);
                } else if (d < raio * 1.9) {
                    // The halo falls from 0.55 at the rim to nothing at 1.9 radii; half way out,
                    // at 49 pixels for radius 34, it is 0.275.
                    img.ponto(x, y, tingir(img.pixel(x, y), pal.halo, 0.55 * (1 - (d - raio) / (raio * 0.9)), x, y));
                }
            }
    }

    // A line of rolling hills with a lit rim.
    void silhueta(int base, double amplitude, double escala, uint32_t s, Cor corpo, Cor borda) {
        // The noise is read 800 units further along for each column, so screens show different
        // stretches of hill. Noise of 0.5 with base 420 and amplitude 70 puts the crest at row
        // 385. The fill goes down to the bottom of the screen, so nearer layers must be painted
        // afterwards.
        for (int x = 0; x < LARGURA_TELA; ++x) {
            int topo = base - int(camadas(x + 800.0 * coluna, escala, s) * amplitude);
            for (int y = std::max(0, topo); y < ALTURA_TELA; ++y) img.ponto(x, y, y - topo < 2 ? borda : corpo);
        }
    }

    // A chain of peaks: each a steep triangle roughened by noise, lit on its left
    // slope, with snow on the heights.
    void montanhas(int base, int amplitude, int espaco, uint32_t s, Cor sombraCor, Cor luz, Cor neve) {
        struct Pico {
            double x, h, incl;
        };
        std::vector<Pico> picos;
        // Peaks start two spacings left of the screen and end two spacings past its right side, so
        // slopes that come in from outside are not cut off at the edges.
        for (int k = -2; k * espaco < LARGURA_TELA + 2 * espaco; ++k)
            picos.push_back({k * espaco + espaco * 0.8 * ruido(k, 1, s), amplitude * (0.45 + 0.55 * ruido(k, 2, s)),
                             0.55 + 0.7 * ruido(k, 3, s)});
        for (int x = 0; x < LARGURA_TELA; ++x) {
            // The skyline is the highest of all the slopes at this column. dono remembers the peak
            // that gave it, since the lit side and the snow are measured from that peak.
            double melhor = -1e9;
            const Pico* dono = &picos[0];
            for (const Pico& p : picos) {
                // Height lost per pixel away from the summit: a peak of 200 with slope 0.8 stands
                // 160 high at 50 pixels from its centre.
                double h = p.h - std::fabs(x - p.x) * p.incl;
                if (h > melhor) melhor = h, dono = &p;
            }
            // The roughness is added after the owner is chosen, so it bends the outline without
            // swapping peaks. With amplitude 230 it is at most about 18 rows up or down.
            melhor += amplitude * 0.16 * (camadas(x, 34, s + 5) - 0.5);
            int topo = base - int(melhor);
            bool lado = x < dono->x;
            for (int y = std::max(0, topo); y < ALTURA_TELA; ++y) {
                double prof = y - topo;
                Cor cor = lado ? luz : sombraCor;
                // ridges running down the slopes
                if (suave2(x * 0.6 + y * (lado ? 0.8 : -0.8), y * 0.3, 9, s + 8) > 0.72) cor = lado ? sombraCor : misturar(sombraCor, pal.silhueta, 0.3);
                // Rows below the unroughened summit. Snow needs four things: the top 30% of its
                // peak, a height above 42% of the amplitude, less than 60 rows under the skyline,
                // and noise over a limit that climbs with depth, so the snow breaks up on its way
                // down. Low peaks therefore stay bare.
                double alturaNeve = (dono->h - (base - y)) ;
                if (alturaNeve < dono->h * 0.3 && base - y > amplitude * 0.42 && prof < 60 &&
                    suave2(x, y * 1.5, 5, s + 9) > 0.35 + prof * 0.008)
                    cor = lado ? neve : misturar(neve, sombraCor, 0.4);
                img.ponto(x, y, cor);
            }
        }
    }

    void longe() {
        // Farthest layer first in each theme, since every hill or mountain fills down to the
        // bottom and hides what lies behind it.
        switch (c.tema) {
            case Tema::campo:
                silhueta(420, 70, 260, sem(11), pal.longe, pal.longeBorda);
                arvoredo(452, sem(12));
                silhueta(478, 40, 180, sem(13), pal.perto, pal.pertoBorda);
                // Must get the same numbers as the silhueta call just above; otherwise the furrows
                // would follow a curve other than that of the hill.
                sulcos(478, 40, 180, sem(13));
                break;
            case Tema::serra:
                montanhas(420, 230, 190, sem(11), pal.longe, misturar(pal.longe, pal.longeBorda, 0.18), misturar(pal.longeBorda, pal.longe, 0.2));
                montanhas(485, 120, 120, sem(13), pal.perto, misturar(pal.perto, pal.pertoBorda, 0.35), misturar(pal.longeBorda, pal.perto, 0.45));
                pinhal(505, sem(14));
                break;
            case Tema::arena:
                montanhas(440, 220, 240, sem(11), pal.longe, pal.longeBorda, pal.longeBorda);
                silhueta(490, 60, 160, sem(13), pal.perto, pal.pertoBorda);
                break;
        }
    }

    // Ploughed fields on the near hills: furrows that curve with the slope.
    void sulcos(int base, double amplitude, double escala, uint32_t s) {
        Cor sulco = misturar(pal.perto, pal.pertoBorda, 0.9);
        for (int x = 0; x < LARGURA_TELA; ++x) {
            int topo = base - int(camadas(x + 800.0 * coluna, escala, s) * amplitude);
            // Starts four rows below the crest, which keeps the lit rim whole.
            for (int y = topo + 4; y < ALTURA_TELA; ++y) {
                // The land is split into strips 170 units wide; each has its own slant, and strips
                // whose noise is 0.3 or less get no furrows.
                int faixa = int(std::floor((x + 800.0 * coluna) / 170.0));
                double inclina = (ruido(faixa, 0, s + 40) - 0.5) * 0.6;
                int prof = y - topo;
                int passo = 3 + prof / 9;  // furrows spread out as they come nearer
                // The slant term can make the sum negative, which does no harm because only a
                // remainder of zero counts. The spacing is 3 rows near the crest and 8 rows at a
                // depth of 45.
                if ((prof + int(x * inclina)) % passo == 0 && ruido(faixa, 1, s + 40) > 0.3) img.ponto(x, y, sulco);
            }
        }
    }

    // A line of small far trees on the hills.
    void arvoredo(int base, uint32_t s) {
        for (int x = 0; x < LARGURA_TELA; x += 6) {
            if (ruido(x, 0, s) < 0.45) continue;
            int h = 6 + int(ruido(x, 1, s) * 14);
            // Uses the scale, key and amplitude of the near hills, so the feet of the trees run
            // parallel to that crest, 22 rows above it. Changing the hills means changing this
            // line as well.
            int topo = base - int(camadas(x + 800.0 * coluna, 180, sem(13)) * 40) - h + 4;
            img.elipse(x, topo + h / 2, 3 + int(ruido(x, 2, s) * 3), h / 2, pal.perto);
        }
    }

    void pinhal(int base, uint32_t s) {
        for (int x = 0; x < LARGURA_TELA; x += 9) {
            if (ruido(x, 0, s) < 0.5) continue;
            int h = 14 + int(ruido(x, 1, s) * 18);
            for (int j = 0; j < h; ++j) {
                // The half width grows from 1 at the tip to 5 at the foot. Trees stand 9 pixels
                // apart and are up to 11 wide, so neighbours merge into a wood.
                int w = (j * 5) / h + 1;
                for (int i = -w; i <= w; ++i) img.ponto(x + i, base - h + j, pal.silhueta);
            }
        }
    }

    void nevoa() {
        for (int y = 380; y < ALTURA_TELA; ++y)
            for (int x = 0; x < LARGURA_TELA; ++x) {
                // A band centred on row 500 that fades like a bell curve: at row 545 the factor is
                // down to 0.37. The noise makes it patchy, and the later 0.7 keeps the tint under
                // 0.56 for noise in 0..1.
                double f = std::exp(-std::pow((y - 500) / 45.0, 2)) * (0.45 + 0.35 * suave2(x, y, 60, sem(21)));
                if (f > 0.05) img.ponto(x, y, tingir(img.pixel(x, y), pal.nevoa, f * 0.7, x, y));
            }
    }

    // Pits and ditches: free space below the rim reads as a dark hole.
    void buracos() {
        for (const Buraco& b : c.buracos) {
            // The smaller row is the higher rim, so with rims at 470 and 500 the dark starts at
            // 470 across the whole pit.
            int borda = std::min(chaoEm(b.x0 - 1), chaoEm(b.x1));
            for (int x = b.x0; x < b.x1; ++x)
                for (int y = borda; y < ALTURA_TELA; ++y) {
                    // The ramp is used up 70 rows below the rim, and the noise stops the bands
                    // from being level. A solid pit floor is left alone, because px skips it.
                    double t = double(y - borda) / 70.0 + 0.15 * suave2(x, y, 7, sem(31));
                    px(x, y, rampa(pal.fundo, t, x, y));
                }
        }
    }

    void brilhoDaEsfera() {
        // The sign test has to come first, since the panorama passes -1 and the table cannot be
        // indexed with it.
        if (coluna < 0 || !ESFERA[coluna].presente) return;
        int cx = ESFERA[coluna].x + LADO_ESFERA / 2, cy = ESFERA[coluna].y + LADO_ESFERA / 2;
        for (int y = cy - 40; y <= cy + 40; ++y)
            for (int x = cx - 40; x <= cx + 40; ++x) {
                // Stretching the rows by 1.2 makes the glow reach 40 pixels sideways but only
                // about 33 up and down.
                double d = std::hypot(x - cx, (y - cy) * 1.2);
                if (d < 40) px(x, y, tingir(img.pixel(x, y), pal.brilho, 0.5 * (1 - d / 40), x, y));
            }
    }

    // --- props: scenery behind the play, painted in the muted colours of the far layers
    Cor sombra(double t) const { return misturar(pal.silhueta, pal.silhuetaBorda, t); }

    // Draws one limb as a row of squares and then calls itself for two or three children at its
    // end. Rows grow downwards, hence the minus on the sine. Starting with nivel 4 gives five
    // generations, at most 1 + 3 + 9 + 27 + 81 = 121 limbs for noise below 1.
    void galho(double x, double y, double ang, double comp, double esp, int nivel, uint32_t s) {
        double x1 = x + std::cos(ang) * comp, y1 = y - std::sin(ang) * comp;
        int passos = int(comp);
        for (int i = 0; i <= passos; ++i) {
            double t = double(i) / std::max(1, passos);
            // A limb thins to 55% of its width by its end, and children start at 62%. A trunk of
            // 12 gives 7.4, 4.6, 2.9 and 1.8, so the last twigs are one pixel wide.
            double e = esp * (1 - 0.45 * t);
            int qx = int(x + (x1 - x) * t), qy = int(y + (y1 - y) * t);
            int r = std::max(0, int(e / 2));
            for (int j = -r; j <= r; ++j)
                for (int k = -r; k <= r; ++k) px(qx + k, qy + j, k > r / 2 ? pal.silhuetaBorda : pal.silhueta);
            if (r == 0) px(qx, qy, pal.silhueta);
        }
        // Ends the recursion; nivel must fall by one on each call, as it does below.
        if (nivel <= 0) return;
        int filhos = 2 + int(ruido(int(x), int(y), s) * 1.99);
        for (int f = 0; f < filhos; ++f) {
            // Children lean alternately to either side by 0.35 radians, plus a random turn of up
            // to 0.8, so they spread and do not bunch up.
            double a = ang + (ruido(int(x1), f, s) - 0.5) * 1.6 + (f % 2 ? 0.35 : -0.35);
            galho(x1, y1, a, comp * (0.55 + 0.25 * ruido(f, int(y1), s)), esp * 0.62, nivel - 1, s + uint32_t(f) + 1);
        }
    }

    void arvore(int x, int altura) {
        int base = chaoEm(x);
        if (altura <= 0) altura = 150;
        uint32_t s = sem(uint32_t(x) + 101);
        for (int j = 0; j < 10; ++j)  // roots spread at the foot
            for (int i = -9 + j / 2; i <= 9 - j / 2; ++i) px(x + i, base - j, pal.silhueta);
        // 1.5708 is a quarter turn, straight up. The trunk takes 55% of the height, 82 pixels for
        // 150, and starts 8 rows up inside the roots so that no gap shows.
        galho(x, base - 8, 1.5708 + (ruido(x, 0, s) - 0.5) * 0.3, altura * 0.55, 12, 4, s);
    }

    void cerca(int x0, int largura) {
        if (largura <= 0) largura = 120;
        for (int x = x0; x < x0 + largura; x += 22) {
            // Every post asks for its own ground row, so the fence follows a slope. With width 120
            // there are posts at 0, 22, 44, 66, 88 and 110, and rails only between them, five
            // spans in all.
            int base = chaoEm(x);
            int h = 34 + int(ruido(x, 0, sem(41)) * 8);
            bool quebrado = ruido(x, 1, sem(41)) > 0.8;
            for (int y = base - h; y < base; ++y)
                for (int i = 0; i < 4; ++i) px(x + i, y + (quebrado && i > 1 ? 8 : 0), i == 3 ? pal.silhuetaBorda : pal.silhueta);
            if (x + 22 < x0 + largura)
                for (int r = 0; r < 2; ++r) {
                    // Rails hang from the height of the left post of the span; if that post is
                    // broken, the lower rail drops 6 rows further.
                    int ry = base - h + 8 + r * 14 + (r == 1 && quebrado ? 6 : 0);
                    for (int i = 0; i < 22; ++i)
                        for (int t = 0; t < 3; ++t) px(x + i, ry + t + (i * (r ? 1 : -1)) / 18, t == 0 ? pal.silhuetaBorda : pal.silhueta);
                }
        }
    }

    void lapide(int x) {
        int base = chaoEm(x);
        Cor corpo = misturar(pal.pedra[3], pal.silhueta, 0.45), luz = misturar(pal.pedra[2], pal.silhueta, 0.3);
        int w = 13 + int(ruido(x, 0, sem(51)) * 5), h = 26 + int(ruido(x, 1, sem(51)) * 10);
        double inclina = (ruido(x, 2, sem(51)) - 0.5) * 0.3;
        for (int y = base - h; y < base; ++y)
            for (int i = -w; i <= w; ++i) {
                int dy = y - (base - h);
                // Rounds the top: within the first w rows the half width follows a circle of
                // radius w. For w = 15 and dy = 3 it is sqrt(225 - 144) = 9; from row w down it is
                // the full width.
                double arco = dy < w ? std::sqrt(double(w * w - (w - dy) * (w - dy))) : w;
                // The lean grows with the height above ground and is almost nothing at the foot.
                // The carved cross repeats the formula, so that it leans with its stone.
                int xx = x + i + int(inclina * (base - y));
                if (std::abs(i) <= arco) px(xx, y, i > int(arco) - 3 ? luz : corpo);
            }
        int cy = base - h + 8;  // the carved cross
        for (int j = 0; j < 11; ++j) px(x + int(inclina * (base - cy - j)), cy + j, pal.silhueta);
        for (int i = -4; i <= 4; ++i) px(x + i + int(inclina * (base - cy - 3)), cy + 3, pal.silhueta);
    }

    void cruz(int x) {
        int base = chaoEm(x);
        for (int y = base - 40; y < base; ++y)
            for (int i = 0; i < 4; ++i) px(x + i, y, i == 3 ? pal.silhuetaBorda : pal.silhueta);
        for (int y = base - 32; y < base - 28; ++y)
            for (int i = -10; i < 14; ++i) px(x + i, y + (i > 6 ? 1 : 0), y == base - 32 ? pal.silhuetaBorda : pal.silhueta);
    }

    void casa(int x, int largura) {
        if (largura <= 0) largura = 170;
        // One ground row, taken at the middle of the house, serves the whole width, so the house
        // stays level on uneven ground.
        int base = chaoEm(x + largura / 2), h = 86, cume = 62;
        Cor parede = misturar(pal.perto, pal.silhueta, 0.45), frestas = misturar(pal.perto, pal.silhueta, 0.75);
        Cor telhado = misturar(pal.silhueta, pal.perto, 0.2), telhas = pal.silhueta;
        int ruina = int(largura * 0.68);  // right of this the house has fallen in
        for (int y = base - h; y < base; ++y)
            for (int i = 0; i < largura; ++i) {
                // The fallen part loses 24 to 68 rows of wall for noise in 0..1, in steps six
                // pixels wide.
                int topo = base - h + (i > ruina ? int(24 + 44 * ruido(i / 6, 0, sem(61))) : 0);
                if (y < topo) continue;
                px(x + i, y, i % 10 == 0 ? frestas : parede);
            }
        // a gable roof over the standing part, with a hole torn in it
        int meio = ruina / 2;
        for (int j = 0; j < cume; ++j) {
            // The roof widens evenly from the ridge and ends past the walls. For width 170 the
            // standing part is 115, the ridge is at 57 and the lowest row reaches 69 to each side,
            // an overhang of about 12.
            int y = base - h - cume + j, meia = (j * (ruina / 2 + 14)) / cume;
            for (int i = meio - meia; i <= meio + meia; ++i) {
                // The hole opens one column further per row to the right of the ridge. Its pixels
                // are skipped, not painted, so the sky behind shows through; noise in 4-pixel
                // blocks frays it.
                bool buraco = j > 18 && j < 40 && i > meio + 8 && i < meio + 8 + (j - 18) && ruido(i / 4, j / 4, sem(62)) > 0.3;
                if (buraco) continue;
                px(x + i, y, (j % 6 == 0 || std::abs(i - meio) == meia) ? telhas : telhado);
            }
        }
        for (int y = base - h - cume + 6; y < base - h - 20; ++y)  // the chimney
            for (int i = meio - 38; i < meio - 26; ++i) px(x + i, y, telhas);
        // one window with a faint light: somebody, or something, is inside
        for (int y = base - 62; y < base - 40; ++y)
            for (int i = 20; i < 40; ++i) {
                bool barra = i == 29 || y == base - 51 || i == 20 || i == 39 || y == base - 62;
                // The key 7 is fixed and not taken from sem, so the flicker in the window does not
                // depend on the screen's seed.
                px(x + i, y, barra ? pal.silhueta : tingir(pal.silhueta, pal.fogo, 0.5 + 0.25 * ruido(i, y, 7), x + i, y));
            }
        for (int y = base - 52; y < base; ++y)  // the door, ajar
            for (int i = 58; i < 80; ++i) px(x + i, y, i < 64 ? frestas : pal.silhueta);
        for (int k = 0; k < 5; ++k)  // fallen beams in the ruin
            for (int i = 0; i < 40; ++i)
                px(x + ruina + 8 + i + k * 6, base - 4 - (i * (k % 2 ? 1 : 2)) / 3 - k * 2, telhas);
    }

    void espantalho(int x) {
        int base = chaoEm(x);
        for (int y = base - 78; y < base; ++y)
            for (int i = 0; i < 3; ++i) px(x + i, y, pal.silhueta);
        for (int i = -26; i <= 28; ++i)
            for (int t = 0; t < 3; ++t) px(x + i, base - 62 + t + std::abs(i) / 14, pal.silhueta);
        for (int y = base - 64; y < base - 34; ++y)  // the coat, in rags
            for (int i = -10; i <= 12; ++i)
                if (y < base - 40 || ruido(i, y / 3, sem(71)) > 0.4) px(x + i, y, (i + y) % 7 == 0 ? pal.silhuetaBorda : sombra(0.2));
        // Goes straight to the image, past the test in px. If it touches solid cells, solidos
        // paints over them later.
        img.disco(x + 1, base - 84, 8, pal.silhueta);
        for (int i = -13; i <= 15; ++i) px(x + i, base - 90, pal.silhuetaBorda);
        for (int j = 0; j < 10; ++j)
            for (int i = -6 + j / 2; i <= 7 - j / 2; ++i) px(x + i, base - 100 + j, pal.silhueta);
        px(x - 2, base - 85, pal.fogoClaro);
        px(x + 3, base - 85, pal.fogoClaro);
    }

    void abobora(int x) {
        int base = chaoEm(x);
        Cor laranja = misturar(pal.fogo, pal.silhueta, 0.45), escuro = misturar(pal.fogo, pal.silhueta, 0.7);
        for (int y = base - 16; y < base; ++y)
            for (int i = -12; i <= 12; ++i) {
                double dx = i / 12.5, dy = (y - (base - 8)) / 8.5;
                if (dx * dx + dy * dy > 1) continue;
                // Darkens columns 3 and 9 on either side of the middle, which reads as the ribs.
                px(x + i, y, (std::abs(i) % 6 == 3) ? escuro : laranja);
            }
        for (int j = 0; j < 5; ++j) px(x + 1, base - 17 - j, pal.silhueta);
        px(x - 4, base - 10, pal.fogoClaro);
        px(x + 4, base - 10, pal.fogoClaro);
        for (int i = -4; i <= 4; ++i) px(x + i, base - 5 + (std::abs(i) % 2), pal.fogoClaro);
    }

    void feno(int x) {
        int base = chaoEm(x);
        Cor palha = misturar(pal.madeira[1], pal.silhueta, 0.5), palhaClara = misturar(pal.madeira[0], pal.silhueta, 0.45);
        for (int y = base - 44; y < base; ++y)
            for (int i = -34; i <= 34; ++i) {
                double dx = i / 34.5, dy = (y - base) / 44.5;
                if (dx * dx + dy * dy > 1) continue;
                px(x + i, y, ruido(x + i, y / 2, sem(81)) > 0.55 ? palhaClara : palha);
            }
    }

    void moinho(int x) {
        // Its foot is set 40 rows above the ground, and pintar draws it before the mist, so that
        // it seems to stand on the land behind.
        int base = chaoEm(x) - 40, h = 110;
        for (int y = base - h; y < base; ++y) {
            int w = 8 + (y - (base - h)) / 8;
            for (int i = -w; i <= w; ++i) px(x + i, y, pal.perto);
        }
        int cx = x, cy = base - h + 6;
        for (int p = 0; p < 4; ++p) {
            double a = 0.5 + p * 1.5708;
            for (int r = 0; r < 56; ++r)
                for (int t = -1; t <= 1; ++t) {
                    // Three strands make each sail: side by side for the first 15 pixels, then 5
                    // pixels apart, so a solid arm opens into a frame. The row below does the same
                    // for y.
                    int qx = cx + int(std::cos(a) * r) + int(-std::sin(a) * t * (r > 14 ? 5 : 1));
                    int qy = cy + int(std::sin(a) * r) + int(std::cos(a) * t * (r > 14 ? 5 : 1));
                    px(qx, qy, (r % 8 == 0) ? pal.silhueta : pal.perto);
                }
        }
    }

    void placa(int x) {
        int base = chaoEm(x);
        Cor madeira = misturar(pal.madeira[2], pal.silhueta, 0.35), clara = misturar(pal.madeira[1], pal.silhueta, 0.3);
        for (int y = base - 54; y < base; ++y)
            for (int i = 0; i < 4; ++i) px(x + i, y, madeira);
        for (int y = base - 56; y < base - 40; ++y)  // an arrow pointing on, to the right
            for (int i = -14; i < 30; ++i) {
                int ponta = i > 20 ? (i - 20) : 0;
                // Trims the head from above and below as it nears the point. At i = 24 four rows
                // go on each side, which leaves 8 of the 16.
                if (y - (base - 56) < ponta || (base - 40) - y <= ponta) continue;
                px(x + i, y, y == base - 56 ? clara : madeira);
            }
    }

    // A chapel on the far hills, its steeple with a cross.
    void igreja(int x) {
        // Stands by the curve of the near hills of the field stage, not by the playable ground;
        // scale, key and amplitude must stay equal to those given in longe.
        int base = 470 - int(camadas(x + 800.0 * coluna, 180, sem(13)) * 40) + 6;
        Cor cor = misturar(pal.perto, pal.silhueta, 0.35);
        for (int y = base - 34; y < base; ++y)
            for (int i = 0; i < 60; ++i) {
                int telhado = i < 30 ? i : 60 - i;
                if (y >= base - 34 + (telhado < 14 ? 14 - telhado : 0)) px(x + i, y, cor);
            }
        for (int y = base - 74; y < base - 20; ++y) {  // the steeple
            // The spire widens by one pixel every three rows over its 18 rows, then the tower
            // keeps a half width of 7.
            int meia = y < base - 56 ? (y - (base - 74)) / 3 : 7;
            for (int i = -meia; i <= meia; ++i) px(x + 8 + i, y, cor);
        }
        for (int j = 0; j < 10; ++j) px(x + 8, base - 84 + j, cor);
        for (int i = -3; i <= 3; ++i) px(x + 8 + i, base - 81, cor);
        for (int y = base - 46; y < base - 38; ++y) px(x + 8, y, tingir(cor, pal.fogo, 0.5, x + 8, y));
    }

    // A warning sign: a rock falling on a triangle.
    void aviso(int x) {
        int base = chaoEm(x);
        Cor poste = misturar(pal.madeira[2], pal.silhueta, 0.35);
        Cor placaCor = misturar(Cor{200, 160, 60}, pal.silhueta, 0.3), borda = misturar(Cor{120, 40, 30}, pal.silhueta, 0.3);
        for (int y = base - 60; y < base; ++y)
            for (int i = 0; i < 4; ++i) px(x + i, y, poste);
        int cx = x + 2, topo = base - 96;
        for (int j = 0; j < 34; ++j) {
            int meia = j * 19 / 33;
            for (int i = -meia; i <= meia; ++i) px(cx + i, topo + j, (std::abs(i) >= meia - 2 || j > 30) ? borda : placaCor);
        }
        img.disco(cx + 2, topo + 17, 4, pal.silhueta);  // the rock
        for (int j = 0; j < 6; ++j) px(cx + 1, topo + 7 + j / 2, pal.silhueta);
        for (int i = -9; i <= 9; ++i) px(cx + i, topo + 25, pal.silhueta);  // the road
    }

    void pinheiro(int x, int altura) {
        int base = chaoEm(x);
        if (altura <= 0) altura = 120;
        uint32_t s = sem(uint32_t(x) + 201);
        for (int y = base - altura; y < base; ++y)
            for (int i = -2; i <= 2; ++i) px(x + i, y, pal.silhueta);
        // bare, broken boughs: a pine killed by the rockfalls
        for (int y = base - altura + 8; y < base - 20; y += 9) {
            // Boughs get longer going down: 100 rows below the top, noise of 0.5 gives 100 * 0.35
            // * 0.9, so 31 pixels. Each side is drawn on its own and may be missing.
            int comp = int((y - (base - altura)) * 0.35 * (0.6 + 0.6 * ruido(x, y, s)));
            for (int lado = -1; lado <= 1; lado += 2) {
                if (ruido(y, lado, s) < 0.2) continue;
                for (int i = 0; i < comp; ++i) {
                    px(x + lado * (2 + i), y + i / 3, pal.silhueta);
                    if (i % 4 == 0) px(x + lado * (2 + i), y + i / 3 + 1, pal.silhuetaBorda);
                }
            }
        }
    }

    void rochedo(int x, int raio) {
        int base = chaoEm(x);
        if (raio <= 0) raio = 30;
        Cor corpo = misturar(pal.perto, pal.silhueta, 0.4), luz = pal.pertoBorda;
        for (int y = base - raio; y < base; ++y)
            for (int i = -raio - 10; i <= raio + 10; ++i) {
                double dx = i / (raio + 10.5), dy = (y - base) / (raio + 0.5);
                // The limit wavers between 0.94 and 1.06 for noise in 0..1, so the boulder's edge
                // is uneven and not a clean half ellipse.
                double borda = 1 + 0.12 * (suave1(i + x, 7, sem(91)) - 0.5);
                if (dx * dx + dy * dy > borda) continue;
                Celulas k = celulas(x + i, y, 14, sem(92));
                Cor cor = k.d2 - k.d1 < 1.4 ? pal.silhueta : (i < 0 && y < base - raio / 2 ? luz : corpo);
                px(x + i, y, cor);
            }
    }

    void tocha(int x) {
        int base = chaoEm(x);
        for (int y = base - 70; y < base; ++y)
            for (int i = 0; i < 4; ++i) px(x + i, y, pal.silhueta);
        for (int i = -3; i < 7; ++i) px(x + i, base - 70, pal.silhuetaBorda);
        int fy = base - 80;
        for (int y = fy - 50; y < fy + 50; ++y)  // the glow on the air around it
            for (int i = -50; i < 54; ++i) {
                // The glow is painted before the flame, because it tints what is there and would
                // otherwise dull the flame.
                double d = std::hypot(i - 2, (y - fy) * 1.1);
                if (d < 50) px(x + i, y, tingir(img.pixel(x + i, y), pal.fogo, 0.35 * (1 - d / 50), x + i, y));
            }
        for (int y = fy - 12; y < fy + 9; ++y) {
            // The flame is one pixel wide at the tip and reaches 6 to each side at its foot; the
            // bright core begins in the lower part.
            int w = (y - (fy - 12)) / 3;
            for (int i = -w; i <= w; ++i) px(x + 2 + i, y, std::abs(i) < w / 2 + 1 && y > fy - 4 ? pal.fogoClaro : pal.fogo);
        }
    }

    void colunaArena(int x, int altura) {
        int base = chaoEm(x);
        if (altura <= 0) altura = 200;
        Cor corpo = misturar(pal.perto, pal.silhueta, 0.2), luz = pal.pertoBorda, esc = pal.silhueta;
        // broken at the top: a jagged line
        for (int i = -16; i <= 16; ++i) {
            // Neighbouring columns share a noise value through i / 3, which breaks the top in
            // steps instead of single-pixel spikes.
            int topo = base - altura + int(18 * ruido(i / 3 + x, 0, sem(95)));
            for (int y = topo; y < base; ++y) {
                Cor cor = std::abs(i) > 14 ? esc : (i % 8 == 0 ? esc : (i < -6 ? luz : corpo));
                // Joints are counted from each column's own broken top, so they repeat its jagged
                // line every 46 rows.
                if ((y - topo) % 46 == 45) cor = esc;
                px(x + i, y, cor);
            }
        }
        for (int y = base - 14; y < base; ++y)  // the plinth
            for (int i = -22; i <= 22; ++i) px(x + i, y, y == base - 14 ? luz : corpo);
    }

    void ossos(int x) {
        int base = chaoEm(x);
        Cor osso = misturar(pal.pedra[0], pal.silhueta, 0.45);
        for (int i = -14; i <= 14; ++i) px(x + i, base - 2 - (i * i) / 60, osso);
        for (int i = -8; i <= 10; ++i) px(x + i, base - 5 + i / 4, osso);
        caveira(x + 16, base);
    }

    // Takes the ground row as an argument, so that ossos can set the skull level with its bones
    // even if the ground changes 16 pixels to the side.
    void caveira(int x, int base) {
        Cor osso = misturar(pal.pedra[0], pal.silhueta, 0.4);
        for (int y = base - 12; y < base; ++y)
            for (int i = -6; i <= 6; ++i) {
                double dx = i / 6.5, dy = (y - (base - 7)) / 6.0;
                if (dx * dx + dy * dy <= 1) px(x + i, y, osso);
            }
        px(x - 2, base - 7, pal.silhueta);
        px(x - 3, base - 7, pal.silhueta);
        px(x + 2, base - 7, pal.silhueta);
        px(x + 3, base - 7, pal.silhueta);
        px(x, base - 4, pal.silhueta);
    }

    void corvo(int x, int y) {
        if (y <= 0) y = chaoEm(x) - 120;
        // The wings rise two rows by the fourth pixel and come back down to the level of the body
        // at the seventh.
        for (int i = -7; i <= 7; ++i) px(x + i, y - std::abs(i) / 2 + (std::abs(i) > 4 ? std::abs(i) - 4 : 0), pal.silhueta);
        px(x, y + 1, pal.silhueta);
        px(x + 1, y + 1, pal.silhueta);
    }

    void ponte(int x, int largura) {
        // the posts and sagging ropes of a bridge that is long gone
        if (largura <= 0) largura = 200;
        // Each end has its own ground row, as the two banks may differ in height.
        int a = chaoEm(x), b = chaoEm(x + largura);
        for (int lado = 0; lado < 2; ++lado) {
            int px0 = lado ? x + largura : x, base = lado ? b : a;
            for (int y = base - 46; y < base; ++y)
                for (int i = 0; i < 5; ++i) px(px0 + i, y, i == 4 ? pal.silhuetaBorda : pal.silhueta);
        }
        for (int i = 0; i <= 40; ++i) {  // one rope, snapped, hanging from the left post
            px(x + 4 + i / 3, a - 44 + i, pal.silhueta);
        }
    }

    // A cliff face behind the path: the sides of the pass.
    void penhasco(int x0, int largura, int altura) {
        if (largura <= 0) largura = 200;
        if (altura <= 0) altura = 220;
        // Far darker and softer than the rock underfoot: upright streaks and strata.
        Cor corpo = misturar(pal.perto, pal.silhueta, 0.45), luz = misturar(pal.perto, pal.silhueta, 0.2),
            escuro = misturar(pal.perto, pal.silhueta, 0.7);
        for (int x = x0; x < x0 + largura; ++x) {
            // Distance to the nearer side. Over the last 50 columns the top is lowered by 1.8 rows
            // per pixel, 90 rows at the very edge, so the cliff tapers and does not end in a wall.
            double borda = std::min(x - x0, x0 + largura - 1 - x);
            int topo = chaoEm(x) - altura + int(50 * (camadas(x, 45, sem(161)) - 0.5)) + (borda < 50 ? int((50 - borda) * 1.8) : 0);
            for (int y = topo; y < ALTURA_TELA; ++y) {
                // Scaling y by 0.12 draws the noise out into streaks about 6 pixels wide and 50
                // high.
                double veio = suave2(x * 1.0, y * 0.12, 6, sem(162));
                Cor cor = veio > 0.66 ? luz : veio < 0.3 ? escuro : corpo;
                if ((y + int(10 * suave1(x, 60, sem(163)))) % 37 < 2) cor = escuro;
                if (y - topo < 2) cor = luz;
                px(x, y, cor);
            }
        }
    }

    // In the arena the stone ledges hang from chains lost in the dark above.
    void correntes(const Plataforma& p) {
        Cor elo = misturar(pal.pedra[2], pal.silhueta, 0.4), luz = misturar(pal.pedra[1], pal.silhueta, 0.3);
        for (int x : {p.x0 + 10, p.x1 - 14}) {
            for (int y = 110; y < p.y; ++y) {
                // Links are 10 rows long with the last row left blank. They alternate between an
                // open ring 5 pixels wide and a ring seen edge-on, one pixel wide.
                int k = (y - 110) % 10;
                bool deitado = ((y - 110) / 10) % 2 == 0;
                // The chain is invisible at row 110 and reaches its full colour at row 230.
                double fundo = std::clamp((y - 110) / 120.0, 0.0, 1.0);  // fades into the dark at the top
                auto cor = [&](Cor base) { return misturar(img.pixel(x, y), base, fundo); };
                if (deitado) {
                    if (k == 0 || k == 8) for (int i = 0; i < 5; ++i) px(x + i, y, cor(elo));
                    else if (k < 8) { px(x, y, cor(luz)); px(x + 4, y, cor(elo)); }
                } else if (k < 9) {
                    px(x + 2, y, cor(k < 2 ? luz : elo));
                }
            }
        }
    }

    // Drips of stone and roots under a rock ledge.
    void pingentes(const Plataforma& p) {
        Cor cor = misturar(pal.pedra[3], pal.silhueta, 0.4);
        for (int x = p.x0 + 3; x < p.x1 - 3; ++x) {
            // Groups of three columns share one value and so one length: 0.9 gives 2 + 6 = 8 rows.
            // The last row is drawn in the middle column only, which forms the point.
            double r = ruido(x / 3, p.y, sem(181));
            if (r < 0.55) continue;
            int comp = 2 + int((r - 0.55) * 18);
            for (int j = 0; j < comp; ++j)
                if (j < comp - 1 || x % 3 == 1) px(x, p.y + ESPESSURA_PLATAFORMA + j, cor);
        }
    }

    // The posts under a wooden platform, so that it does not hang from nothing.
    void esteios() {
        for (const Plataforma& p : c.plataformas) {
            // Chains come first and drips after them; neither slabs nor other styles get the
            // wooden posts further down.
            if (p.estilo == Estilo::laje && c.tema == Tema::arena) correntes(p);
            if (p.estilo == Estilo::laje) pingentes(p);
            if (p.estilo != Estilo::madeira) continue;
            for (int x : {p.x0 + 8, p.x1 - 14}) {
                // The search for ground starts under the platform, so that the platform itself is
                // not found as its own support.
                int chao = m.suporte(x, p.y + ESPESSURA_PLATAFORMA + 1);
                for (int y = p.y + ESPESSURA_PLATAFORMA; y < chao; ++y)
                    for (int i = 0; i < 6; ++i) px(x + i, y, i == 0 ? pal.silhuetaBorda : pal.silhueta);
            }
            // a brace across
            for (int i = 0; i < (p.x1 - p.x0) / 2 - 14; ++i)
                for (int t = 0; t < 3; ++t) {
                    // Two diagonals run inwards and down until they nearly meet. On a platform 100
                    // wide they cover columns 14 to 49 and 86 to 51 and drop 17 rows.
                    px(p.x0 + 14 + i, p.y + ESPESSURA_PLATAFORMA + 2 + i / 2 + t, pal.silhueta);
                    px(p.x1 - 14 - i, p.y + ESPESSURA_PLATAFORMA + 2 + i / 2 + t, pal.silhueta);
                }
        }
    }

    // The meaning of a and b depends on the prop: a is a height for trees and columns, a width for
    // fence, house, bridge and cliff, a radius for the boulder and a row for the crow; b is the
    // cliff's height. Zero or less selects a default. An unknown name draws nothing. A new distant
    // prop must also be named in the test in pintar.
    void enfeite(const Enfeite& e) {
        if (e.tipo == "arvore") arvore(e.x, e.a);
        else if (e.tipo == "cerca") cerca(e.x, e.a);
        else if (e.tipo == "lapide") lapide(e.x);
        else if (e.tipo == "cruz") cruz(e.x);
        else if (e.tipo == "casa") casa(e.x, e.a);
        else if (e.tipo == "espantalho") espantalho(e.x);
        else if (e.tipo == "abobora") abobora(e.x);
        else if (e.tipo == "moinho") moinho(e.x);
        else if (e.tipo == "feno") feno(e.x);
        else if (e.tipo == "placa") placa(e.x);
        else if (e.tipo == "aviso") aviso(e.x);
        else if (e.tipo == "igreja") igreja(e.x);
        else if (e.tipo == "pinheiro") pinheiro(e.x, e.a);
        else if (e.tipo == "rochedo") rochedo(e.x, e.a);
        else if (e.tipo == "tocha") tocha(e.x);
        else if (e.tipo == "coluna") colunaArena(e.x, e.a);
        else if (e.tipo == "ossos") ossos(e.x);
        else if (e.tipo == "caveira") caveira(e.x, chaoEm(e.x));
        else if (e.tipo == "corvo") corvo(e.x, e.a);
        else if (e.tipo == "ponte") ponte(e.x, e.a);
        else if (e.tipo == "penhasco") penhasco(e.x, e.a, e.b);
    }

    // --- the solid cells ---------------------------------------------------------------
    // Distance to the nearest free cell in the row, on each side (capped).
    int livreA(int x, int y, int s) const {
        for (int d = 1; d <= 4; ++d)
            if (!m.solida(x + s * d, y)) return d;
        // Stands for far from an edge: solidos compares with 1 and 2, and rocha tests for less
        // than 9.
        return 9;
    }

    void solidos() {
        for (int x = 0; x < LARGURA_TELA; ++x) {
            int inicio = 0;
            for (int y = 0; y < ALTURA_TELA; ++y) {
                if (!m.solida(x, y)) continue;
                // d counts rows from the top of the current solid run, and the styles draw their
                // grass, coping or planks from it. The count restarts after a gap, and also where
                // a platform meets the ground, so the ground below gets a surface of its own.
                if (y == 0 || !m.solida(x, y - 1) || m.ehPlataforma(x, y) != m.ehPlataforma(x, y - 1)) inicio = y;
                int d = y - inicio;
                // A free cell right beside the pixel makes it outline; at distance 2 the right
                // side is lightened and the left darkened, except in the top two rows, which keep
                // their surface colour.
                int dl = livreA(x, y, -1), dr = livreA(x, y, 1);
                Cor cor;
                switch (m.estilo(x, y)) {
                    case Estilo::terra: cor = terra(x, y, d); break;
                    case Estilo::muro: cor = muro(x, y, d); break;
                    case Estilo::madeira: cor = madeira(x, y, d); break;
                    case Estilo::rocha: cor = rocha(x, y, d, dl); break;
                    case Estilo::laje: cor = laje(x, y, d); break;
                    case Estilo::piso: cor = piso(x, y, d); break;
                }
                // Every edge of a solid thing is outlined, and its moonward face lit.
                if (dl == 1 || dr == 1) cor = pal.contorno;
                else if (dr == 2 && d > 1) cor = misturar(cor, pal.topo[0], 0.35);
                else if (dl == 2 && d > 1) cor = misturar(cor, pal.contorno, 0.4);
                // Solid cells in the last row of the screen are left out, since the ground carries
                // on below the picture.
                if (!m.solida(x, y + 1) && y + 1 < ALTURA_TELA) cor = pal.contorno;  // the underside of a platform
                img.ponto(x, y, cor);
            }
        }
        // Both calls recolour ground that is already painted, so they have to follow the loop.
        brilhoNoChao();
        marcasDasPedras();
    }

    // Where the rocks of the pass keep landing, the surface is chipped and dark:
    // the player can read the danger before the first rock falls.
    void marcasDasPedras() {
        // Stages are six columns long, so this skips the first stage and also the panorama's -1.
        if (coluna < 6) return;
        for (int k = 0; k < 4; ++k) {
            int x0 = X_DAS_PEDRAS[coluna % 6][k];
            // The map works out where a body the size of the rock comes to rest when dropped from
            // the top of this column; the sum turns that into the row of the surface below it.
            int topo = m.queda(LARGURA_PEDRA, ALTURA_PEDRA, x0, 0) + ALTURA_PEDRA + 1;
            for (int x = x0 - 6; x <= x0 + LARGURA_PEDRA + 6; ++x) {
                int y0 = m.suporte(x, topo - 2);
                // Columns whose surface is more than 3 rows off the landing row are skipped, so
                // the marks do not spill onto a neighbouring step or into a pit.
                if (std::abs(y0 - topo) > 3) continue;
                // Is 1 under the middle of the rock and 0 at 20 pixels from it, so the tint goes
                // from 0.65 down to 0.15. Further out it turns negative, and tingir clamps the
                // strength at 0.
                double centro = 1 - std::abs(x - (x0 + LARGURA_PEDRA / 2)) / 20.0;
                for (int j = 0; j < 5; ++j) {
                    if (!m.solida(x, y0 + j)) continue;
                    Cor cor = img.pixel(x, y0 + j);
                    if (j < 2 && ruido(x, j, sem(171)) > 0.7) cor = pal.pedra[0];
                    else cor = tingir(cor, pal.contorno, 0.5 * centro + 0.15, x, y0 + j);
                    img.ponto(x, y0 + j, cor);
                }
            }
        }
    }

    void brilhoNoChao() {
        if (coluna < 0 || !ESFERA[coluna].presente) return;
        int cx = ESFERA[coluna].x + LADO_ESFERA / 2;
        for (int x = cx - 30; x <= cx + 30; ++x) {
            // The surface is looked up per column, from the underside of the sphere downwards, so
            // the light follows uneven ground. It tints at most three rows and fades out 30 pixels
            // from the centre.
            int y = m.suporte(x, ESFERA[coluna].y + LADO_ESFERA);
            for (int j = 0; j < 3 && y + j < ALTURA_TELA; ++j)
                if (m.solida(x, y + j)) img.ponto(x, y + j, tingir(img.pixel(x, y + j), pal.brilho, 0.55 * (1 - std::abs(x - cx) / 30.0), x, y + j));
        }
    }

    Cor terra(int x, int y, int d) const {
        // Grass is 4 to 7 rows deep for noise from 0 up to 1, in tufts three columns wide. It must
        // stay above 2, because the ramp below divides by grama - 2.
        int grama = 4 + int(ruido(x / 3, 0, sem(101)) * 4);
        if (d == 0) return ruido(x / 2, 0, sem(102)) > 0.7 ? pal.topo[1] : pal.topo[0];  // blades of grass
        if (d < 2) return ruido(x, y, sem(102)) > 0.88 ? pal.topo[1] : pal.topo[0];
        if (d < grama) return rampa({pal.topo[1], pal.topo[2]}, double(d - 2) / (grama - 2), x, y);
        if (d < grama + 3 && ruido(x, d, sem(103)) > 0.45) return pal.topo[3];
        double n = suave2(x, y, 8, sem(104));
        if (n > 0.74 && d > grama + 3) {  // stones buried in the soil
            // Compares the same noise two rows up and two rows down to find the rims of a stone,
            // so its top edge comes out light and its bottom edge dark.
            bool cima = suave2(x, y - 2, 8, sem(104)) <= 0.74, baixo = suave2(x, y + 2, 8, sem(104)) <= 0.74;
            return cima ? pal.pedra[1] : baixo ? pal.pedra[4] : pal.pedra[2];
        }
        // A higher t is darker: 55 rows below the grass it is about 0.58, give or take 0.125 from
        // the noise.
        double t = 0.08 + double(d - grama) / 110.0 + 0.25 * (suave2(x, y, 22, sem(105)) - 0.5);
        if ((y + int(6 * suave1(x, 40, sem(106)))) % 23 == 0) t += 0.3;  // layers in the soil
        if (ruido(x, y, sem(107)) > 0.97) t -= 0.3;
        return rampa(pal.corpo, t, x, y);
    }

    Cor muro(int x, int y, int d) const {
        if (d < 2) return pal.pedra[0];
        if (d < 7) return d == 6 ? pal.pedra[4] : (ruido(x, y, sem(111)) > 0.8 ? pal.musgo : pal.pedra[1]);
        // Bricks are 22 by 10 with the mortar included, and odd courses move by half a brick. At d
        // = 20 and x = 100 the course is 1, the shift 11 and the brick number 5, with dx = 1 and
        // dy = 3.
        int r = (d - 7) / 10, dy = (d - 7) % 10, off = (r % 2) * 11;
        int bx = (x + off) / 22, dx = (x + off) % 22;
        if (dy == 9 || dx == 21) return pal.pedra[4];
        // The noise is asked by brick and course, so a brick has one tone. The steps after it
        // lighten its top and left edges and darken the bottom.
        double tom = 0.2 + 0.45 * ruido(bx, r, sem(112)) + double(d) / 400.0;
        if (dy == 0 || dx == 0) tom -= 0.2;
        if (dy == 8) tom += 0.25;
        if (ruido(x, y, sem(113)) > 0.93) tom += 0.3;
        if (suave2(x, y, 10, sem(114)) > 0.78) return pal.musgo;
        return rampa(pal.pedra, tom, x, y);
    }

    Cor madeira(int x, int y, int d) const {
        // Rows 0 to 5 are one plank and the rows from 7 on another, with a dark seam at 6. Joints
        // come every 38 pixels, shifted by half that in the lower plank so that they do not line
        // up.
        int off = d < 6 ? 0 : 19, junta = (x + off) % 38;
        if (d == 0) return pal.madeira[0];
        if (d == 6 || junta == 0) return pal.madeira[3];
        if ((junta == 3 || junta == 34) && (d == 2 || d == 9)) return pal.pedra[0];  // nails
        double veio = suave2(x * 0.25, y * 2.0, 3, sem(121));
        // Negative terms lighten and positive ones darken: the row under each top edge is lit, the
        // grain is darker, and the rows from 10 down are in shade.
        double t = 0.25 + (veio > 0.62 ? 0.3 : 0) + (d == 1 || d == 7 ? -0.2 : 0) + (d >= 10 ? 0.5 : 0);
        return rampa({pal.madeira[0], pal.madeira[1], pal.madeira[2], pal.madeira[3]}, t, x, y);
    }

    Cor rocha(int x, int y, int d, int dl) const {
        if (d < 2) return pal.topo[0];
        if (d < 5) return suave2(x, 0, 6, sem(131)) > 0.55 ? pal.musgo : pal.topo[1];
        Celulas k = celulas(x, y, 30, sem(132));
        if (k.d2 - k.d1 < 1.8) return pal.corpo[4];
        double t = 0.15 + 0.35 * ruido(k.id, 0, sem(133)) + double(d) / 260.0;
        // Adds 0.006 per pixel away from the chunk's centre: 10 right and 10 down gives +0.12,
        // which is darker, and the opposite corner is lighter by as much.
        t += 0.012 * ((y - k.cy) + (x - k.cx)) * 0.5;  // each chunk lit from the upper left
        if (k.d2 - k.d1 < 4) t -= 0.15;
        if (dl < 9 && d < 8) t -= 0.2;
        if (ruido(x, y, sem(134)) > 0.96) t += 0.25;
        return rampa(pal.corpo, t, x, y);
    }

    Cor laje(int x, int y, int d) const {
        if (d == 0) return pal.topo[0];
        if (d == 1) return pal.topo[1];
        Celulas k = celulas(x, y, 16, sem(141));
        if (k.d2 - k.d1 < 1.3) return pal.pedra[4];
        // The shade deepens quickly because a ledge is thin: at d = 11 the depth alone adds 0.61.
        double t = 0.15 + 0.3 * ruido(k.id, 1, sem(142)) + double(d) / 18.0;
        return rampa(pal.pedra, t, x, y);
    }

    Cor piso(int x, int y, int d) const {
        if (d < 2) return pal.topo[0];
        // Slabs are 48 by 18 under a lip of two rows, and odd rows shift by half a slab. The last
        // row and column of each are the joint.
        int r = (d - 2) / 18, dy = (d - 2) % 18, off = (r % 2) * 24;
        int dx = (x + off) % 48, bx = (x + off) / 48;
        if (dy == 17 || dx == 47) return pal.corpo[4];
        double t = 0.1 + 0.3 * ruido(bx, r, sem(151)) + double(d) / 120.0;
        if (dy == 0 || dx == 0) t -= 0.2;
        if (dy == 16 || dx == 46) t += 0.3;
        if (ruido(x, y, sem(152)) > 0.95) t += 0.2;
        Cor cor = rampa(pal.corpo, t, x, y);
        // old stains on the arena floor
        if (suave2(x, y, 14, sem(153)) > 0.75) cor = misturar(cor, Cor{90, 20, 26}, 0.35);
        return cor;
    }
};

}  // namespace

// The painter lives only for this call, so its references to c and m stay valid. m has to be built
// from the same c, as the pits, posts and props take positions from c while px tests them against
// m.
Imagem pintarCenario(const Cenario& c, const Mapa& m, int coluna) { return Pintor(c, m, coluna).pintar(); }

Imagem pintarPanorama() {
    // The pass at night, seen from far: no ground, the mountains only.
    Cenario c;
    c.tema = Tema::serra;
    // Must be filled: topo starts as zeros, which would mean ground from the top row down in every
    // column.
    c.topo.fill(SEM_CHAO);
    c.semente = 77;
    Mapa m(c);
    // Column -1 switches off the sphere's glow and the rock marks, which belong to real columns.
    Imagem img = pintarCenario(c, m, -1);
    // Dims the finished picture as a whole, stars included, so that stars and mountains keep their
    // contrast with each other.
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) img.ponto(x, y, misturar(img.pixel(x, y), Cor{8, 8, 20}, 0.55));
    return img;
}
