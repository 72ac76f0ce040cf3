// The props of the screens: scenery behind the play, painted in the muted
// colours of the far layers and only on free cells, so none of it looks or
// acts solid.
#include <cmath>

#include "pintor.h"

namespace cenarios {

// Draws one limb as a row of overlapping squares from (x, y), then calls itself from the tip for
// two or three thinner, shorter limbs. The angle is in radians with up as positive, hence the
// minus before the sine, because y grows downwards on the screen. At nivel 0 the limb is still
// drawn but sprouts nothing, so a call with nivel 4 gives five generations.
void Pintor::galho(double x, double y, double ang, double comp, double esp, int nivel, uint32_t s) {
    double x1 = x + std::cos(ang) * comp, y1 = y - std::sin(ang) * comp;
    // One step per pixel of length leaves no gaps. A limb shorter than a pixel has passos 0, and
    // the max below keeps that from dividing by zero.
    int passos = int(comp);
    for (int i = 0; i <= passos; ++i) {
        double t = double(i) / std::max(1, passos);
        // The limb loses 45% of its thickness on the way: with esp 12, r goes from 6 at the foot
        // (13 pixels across) to 3 at the tip (7 across).
        double e = esp * (1 - 0.45 * t);
        int qx = int(x + (x1 - x) * t), qy = int(y + (y1 - y) * t);
        int r = std::max(0, int(e / 2));
        // The columns right of r / 2 take the edge tone, so light seems to fall from the right.
        for (int j = -r; j <= r; ++j)
            for (int k = -r; k <= r; ++k) px(qx + k, qy + j, k > r / 2 ? pal.silhuetaBorda : pal.silhueta);
        if (r == 0) px(qx, qy, pal.silhueta);
    }
    if (nivel <= 0) return;
    // ruido can return exactly 1, so the factor is 1.99 and not 2: the sum stays at two or three
    // children.
    int filhos = 2 + int(ruido(int(x), int(y), s) * 1.99);
    for (int f = 0; f < filhos; ++f) {
        // Even children are pushed 0.35 rad one way and odd ones the other, so that the fork
        // opens; the noise adds up to 0.8 rad either way.
        double a = ang + (ruido(int(x1), f, s) - 0.5) * 1.6 + (f % 2 ? 0.35 : -0.35);
        // Each child is 55% to 80% as long as its parent and gets its own seed, so siblings do not
        // repeat each other's forks.
        galho(x1, y1, a, comp * (0.55 + 0.25 * ruido(f, int(y1), s)), esp * 0.62, nivel - 1, s + uint32_t(f) + 1);
    }
}

// A bare tree: a flared foot, then a trunk grown by galho. altura sizes the trunk (55% of it) and
// is not the full height, since the branches go on above.
void Pintor::arvore(int x, int altura) {
    int base = chaoEm(x);
    if (altura <= 0) altura = 150;
    // The column goes into the seed, so that trees at different places do not share one shape.
    uint32_t s = sem(uint32_t(x) + 101);
    // The foot narrows from 19 pixels on the ground row to 11 at the tenth row.
    for (int j = 0; j < 10; ++j)  // roots spread at the foot
        for (int i = -9 + j / 2; i <= 9 - j / 2; ++i) px(x + i, base - j, pal.silhueta);
    // 1.5708 is a quarter turn, straight up, and the noise leans the trunk by at most 0.15 rad. It
    // starts 8 rows up, inside the root flare, so the two join without a gap.
    galho(x, base - 8, 1.5708 + (ruido(x, 0, s) - 0.5) * 0.3, altura * 0.55, 12, 4, s);
}

// Posts every 22 pixels, each standing on the ground of its own column, so the fence steps up and
// down with the path.
void Pintor::cerca(int x0, int largura) {
    if (largura <= 0) largura = 120;
    for (int x = x0; x < x0 + largura; x += 22) {
        int base = chaoEm(x);
        int h = 34 + int(ruido(x, 0, sem(41)) * 8);
        // About one post in five is broken: its two right columns slip 8 pixels down, which
        // notches the top, and its lower rail sags by 6.
        bool quebrado = ruido(x, 1, sem(41)) > 0.8;
        for (int y = base - h; y < base; ++y)
            for (int i = 0; i < 4; ++i) px(x + i, y + (quebrado && i > 1 ? 8 : 0), i == 3 ? pal.silhuetaBorda : pal.silhueta);
        // Rails are drawn only when another post follows, so none sticks out past the last one.
        // With the default 120 there are six posts and five spans.
        if (x + 22 < x0 + largura)
            for (int r = 0; r < 2; ++r) {
                // Rails hang from the height of the left post alone, 8 and 22 rows below its top.
                int ry = base - h + 8 + r * 14 + (r == 1 && quebrado ? 6 : 0);
                // The integer division by 18 moves only the last four columns of a span: the upper
                // rail steps up one pixel there and the lower one down.
                for (int i = 0; i < 22; ++i)
                    for (int t = 0; t < 3; ++t) px(x + i, ry + t + (i * (r ? 1 : -1)) / 18, t == 0 ? pal.silhuetaBorda : pal.silhueta);
            }
    }
}

// A leaning, round-topped gravestone. Its half width (13 to 18), height (26 to 36) and tilt all
// come from noise on x, so a stone keeps its shape for as long as it keeps its place.
void Pintor::lapide(int x) {
    int base = chaoEm(x);
    Cor corpo = misturar(pal.pedra[3], pal.silhueta, 0.45), luz = misturar(pal.pedra[2], pal.silhueta, 0.3);
    int w = 13 + int(ruido(x, 0, sem(51)) * 5), h = 26 + int(ruido(x, 1, sem(51)) * 10);
    // Sideways shift per row of height, at most 0.15 either way.
    double inclina = (ruido(x, 2, sem(51)) - 0.5) * 0.3;
    for (int y = base - h; y < base; ++y)
        for (int i = -w; i <= w; ++i) {
            int dy = y - (base - h);
            // Half width of the rounded top, a circle of radius w: with w = 13 it is 0 on the
            // first row, 5 on the second and the full 13 from row 13 down.
            double arco = dy < w ? std::sqrt(double(w * w - (w - dy) * (w - dy))) : w;
            // The shift grows with the height above the ground, so the foot stays put while the
            // top leans.
            int xx = x + i + int(inclina * (base - y));
            // The light falls on the last three columns of each row; measuring from arco lets it
            // follow the curve.
            if (std::abs(i) <= arco) px(xx, y, i > int(arco) - 3 ? luz : corpo);
        }
    int cy = base - h + 8;  // the carved cross
    // The cross uses the same tilt as the stone, or it would slide off the leaning face. The bar
    // below takes the shift of its own single row, so it stays level.
    for (int j = 0; j < 11; ++j) px(x + int(inclina * (base - cy - j)), cy + j, pal.silhueta);
    for (int i = -4; i <= 4; ++i) px(x + i + int(inclina * (base - cy - 3)), cy + 3, pal.silhueta);
}

void Pintor::cruz(int x) {
    int base = chaoEm(x);
    for (int y = base - 40; y < base; ++y)
        for (int i = 0; i < 4; ++i) px(x + i, y, i == 3 ? pal.silhuetaBorda : pal.silhueta);
    // The arm reaches 10 pixels past the post on both sides; from i = 7 on it drops one pixel, as
    // if the wood had warped.
    for (int y = base - 32; y < base - 28; ++y)
        for (int i = -10; i < 14; ++i) px(x + i, y + (i > 6 ? 1 : 0), y == base - 32 ? pal.silhuetaBorda : pal.silhueta);
}

// A house whose right third has collapsed. It is built up back to front: walls, roof, chimney,
// window, door, beams, with each later part painted over the earlier. The window and the door have
// fixed offsets, so a largura of at least 118 is needed to keep the whole door within the standing
// part.
void Pintor::casa(int x, int largura) {
    if (largura <= 0) largura = 170;
    // The ground is read once, under the middle, so the floor is level even where the path slopes.
    int base = chaoEm(x + largura / 2), h = 86, cume = 62;
    Cor parede = misturar(pal.perto, pal.silhueta, 0.45), frestas = misturar(pal.perto, pal.silhueta, 0.75);
    Cor telhado = misturar(pal.silhueta, pal.perto, 0.2), telhas = pal.silhueta;
    // For the default width of 170 this is 115.
    int ruina = int(largura * 0.68);  // right of this the house has fallen in
    for (int y = base - h; y < base; ++y)
        for (int i = 0; i < largura; ++i) {
            // Past ruina the wall loses 24 to 68 of its 86 rows. Dividing i by 6 gives six
            // neighbouring columns the same loss, so the break looks like blocks and not like
            // static.
            int topo = base - h + (i > ruina ? int(24 + 44 * ruido(i / 6, 0, sem(61))) : 0);
            if (y < topo) continue;
            px(x + i, y, i % 10 == 0 ? frestas : parede);
        }
    // a gable roof over the standing part, with a hole torn in it
    int meio = ruina / 2;
    for (int j = 0; j < cume; ++j) {
        // Half the roof's width on row j. With the default house it grows from 0 to 69 around meio
        // = 57, so the eaves overhang the wall by 12 pixels on the left.
        int y = base - h - cume + j, meia = (j * (ruina / 2 + 14)) / cume;
        for (int i = meio - meia; i <= meio + meia; ++i) {
            // The hole is a wedge right of the ridge that widens by one column a row, up to 20.
            // Noise in 4 by 4 blocks leaves some of the roof standing inside it, which frays its
            // edge.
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
            // The frame and the crossed bars of the window; the remaining cells glow with a
            // strength of 0.5 to 0.75 that varies by pixel.
            bool barra = i == 29 || y == base - 51 || i == 20 || i == 39 || y == base - 62;
            px(x + i, y, barra ? pal.silhueta : tingir(pal.silhueta, pal.fogo, 0.5 + 0.25 * ruido(i, y, 7), x + i, y));
        }
    for (int y = base - 52; y < base; ++y)  // the door, ajar
        for (int i = 58; i < 80; ++i) px(x + i, y, i < 64 ? frestas : pal.silhueta);
    // Beams alternate between a steep slope (2 in 3) and a shallow one (1 in 3), so that they
    // cross in a heap.
    for (int k = 0; k < 5; ++k)  // fallen beams in the ruin
        for (int i = 0; i < 40; ++i)
            px(x + ruina + 8 + i + k * 6, base - 4 - (i * (k % 2 ? 1 : 2)) / 3 - k * 2, telhas);
}

// A scarecrow drawn from back to front: pole, arms, coat, head, hat and last the two lit eyes,
// which would vanish under the head if painted before it.
void Pintor::espantalho(int x) {
    int base = chaoEm(x);
    for (int y = base - 78; y < base; ++y)
        for (int i = 0; i < 3; ++i) px(x + i, y, pal.silhueta);
    // The division by 14 makes the arms droop towards the ends, by two pixels at the very tip on
    // the right.
    for (int i = -26; i <= 28; ++i)
        for (int t = 0; t < 3; ++t) px(x + i, base - 62 + t + std::abs(i) / 14, pal.silhueta);
    // The first 24 rows of the coat are solid; in the last six, noise at or below 0.4 leaves a
    // gap, which makes the torn hem.
    for (int y = base - 64; y < base - 34; ++y)  // the coat, in rags
        for (int i = -10; i <= 12; ++i)
            if (y < base - 40 || ruido(i, y / 3, sem(71)) > 0.4) px(x + i, y, (i + y) % 7 == 0 ? pal.silhuetaBorda : sombra(0.2));
    img.disco(x + 1, base - 84, 8, pal.silhueta);
    for (int i = -13; i <= 15; ++i) px(x + i, base - 90, pal.silhuetaBorda);
    for (int j = 0; j < 10; ++j)
        for (int i = -6 + j / 2; i <= 7 - j / 2; ++i) px(x + i, base - 100 + j, pal.silhueta);
    px(x - 2, base - 85, pal.fogoClaro);
    px(x + 3, base - 85, pal.fogoClaro);
}

void Pintor::abobora(int x) {
    int base = chaoEm(x);
    Cor laranja = misturar(pal.fogo, pal.silhueta, 0.45), escuro = misturar(pal.fogo, pal.silhueta, 0.7);
    for (int y = base - 16; y < base; ++y)
        for (int i = -12; i <= 12; ++i) {
            // The half added to each radius (12.5, 8.5) keeps the outermost pixels inside the
            // ellipse.
            double dx = i / 12.5, dy = (y - (base - 8)) / 8.5;
            if (dx * dx + dy * dy > 1) continue;
            // Darker ribs fall at 3 and 9 pixels either side of the middle.
            px(x + i, y, (std::abs(i) % 6 == 3) ? escuro : laranja);
        }
    for (int j = 0; j < 5; ++j) px(x + 1, base - 17 - j, pal.silhueta);
    px(x - 4, base - 10, pal.fogoClaro);
    px(x + 4, base - 10, pal.fogoClaro);
    // The mouth swaps between two rows on every column, which gives it teeth.
    for (int i = -4; i <= 4; ++i) px(x + i, base - 5 + (std::abs(i) % 2), pal.fogoClaro);
}

void Pintor::feno(int x) {
    int base = chaoEm(x);
    Cor palha = misturar(pal.madeira[1], pal.silhueta, 0.5), palhaClara = misturar(pal.madeira[0], pal.silhueta, 0.45);
    for (int y = base - 44; y < base; ++y)
        for (int i = -34; i <= 34; ++i) {
            // The ellipse is centred on the ground line and only its upper half is scanned, so the
            // stack is a dome with a flat foot.
            double dx = i / 34.5, dy = (y - base) / 44.5;
            if (dx * dx + dy * dy > 1) continue;
            // The noise takes the screen x, so two stacks do not show the same straw.
            px(x + i, y, ruido(x + i, y / 2, sem(81)) > 0.55 ? palhaClara : palha);
        }
}

// A windmill in the tone of the far layer, set 40 pixels above the walking ground so that it reads
// as standing some way off.
void Pintor::moinho(int x) {
    int base = chaoEm(x) - 40, h = 110;
    for (int y = base - h; y < base; ++y) {
        // The tower widens by a pixel on each side every 8 rows, from a half width of 8 at the top
        // to 21 at the foot.
        int w = 8 + (y - (base - h)) / 8;
        for (int i = -w; i <= w; ++i) px(x + i, y, pal.perto);
    }
    int cx = x, cy = base - h + 6;
    for (int p = 0; p < 4; ++p) {
        // Four sails a quarter turn apart, started at 0.5 rad so that they do not form an upright
        // cross.
        double a = 0.5 + p * 1.5708;
        for (int r = 0; r < 56; ++r)
            for (int t = -1; t <= 1; ++t) {
                // r runs along the sail and t across it. Up to 14 pixels out the three lines touch
                // and form the arm; beyond that they spread 5 apart and become the open frame of
                // the sail.
                int qx = cx + int(std::cos(a) * r) + int(-std::sin(a) * t * (r > 14 ? 5 : 1));
                int qy = cy + int(std::sin(a) * r) + int(std::cos(a) * t * (r > 14 ? 5 : 1));
                px(qx, qy, (r % 8 == 0) ? pal.silhueta : pal.perto);
            }
    }
}

void Pintor::placa(int x) {
    int base = chaoEm(x);
    Cor madeira = misturar(pal.madeira[2], pal.silhueta, 0.35), clara = misturar(pal.madeira[1], pal.silhueta, 0.3);
    for (int y = base - 54; y < base; ++y)
        for (int i = 0; i < 4; ++i) px(x + i, y, madeira);
    for (int y = base - 56; y < base - 40; ++y)  // an arrow pointing on, to the right
        for (int i = -14; i < 30; ++i) {
            // The point of the arrow loses one more row above and below with each column past 20.
            // At i = 25 rows 5 to 10 of the 16 are left, at i = 27 rows 7 and 8, and from i = 28
            // none.
            int ponta = i > 20 ? (i - 20) : 0;
            if (y - (base - 56) < ponta || (base - 40) - y <= ponta) continue;
            px(x + i, y, y == base - 56 ? clara : madeira);
        }
}

// A chapel on the far hills, its steeple with a cross.
void Pintor::igreja(int x) {
    // The foot comes from the camadas curve and not from chaoEm, so the chapel ignores the walking
    // ground. Adding 800 per coluna makes the curve run on from one screen to the next.
    int base = 470 - int(camadas(x + 800.0 * coluna, 180, sem(13)) * 40) + 6;
    Cor cor = misturar(pal.perto, pal.silhueta, 0.35);
    for (int y = base - 34; y < base; ++y)
        for (int i = 0; i < 60; ++i) {
            // Distance to the nearer end of the nave. Below 14 it lowers the top row by row, so
            // both ends slope and the middle is flat.
            int telhado = i < 30 ? i : 60 - i;
            if (y >= base - 34 + (telhado < 14 ? 14 - telhado : 0)) px(x + i, y, cor);
        }
    for (int y = base - 74; y < base - 20; ++y) {  // the steeple
        // The spire widens from a point to a half width of 5 over 18 rows, then the tower below
        // goes on at a constant 7.
        int meia = y < base - 56 ? (y - (base - 74)) / 3 : 7;
        for (int i = -meia; i <= meia; ++i) px(x + 8 + i, y, cor);
    }
    for (int j = 0; j < 10; ++j) px(x + 8, base - 84 + j, cor);
    for (int i = -3; i <= 3; ++i) px(x + 8 + i, base - 81, cor);
    // A lit slit one pixel wide; it has to follow the steeple, which covers the same cells.
    for (int y = base - 46; y < base - 38; ++y) px(x + 8, y, tingir(cor, pal.fogo, 0.5, x + 8, y));
}

// A warning sign: a rock falling on a triangle.
void Pintor::aviso(int x) {
    int base = chaoEm(x);
    Cor poste = misturar(pal.madeira[2], pal.silhueta, 0.35);
    Cor placaCor = misturar(Cor{200, 160, 60}, pal.silhueta, 0.3), borda = misturar(Cor{120, 40, 30}, pal.silhueta, 0.3);
    for (int y = base - 60; y < base; ++y)
        for (int i = 0; i < 4; ++i) px(x + i, y, poste);
    // The post is four wide from x, so x + 2 centres the triangle on it.
    int cx = x + 2, topo = base - 96;
    for (int j = 0; j < 34; ++j) {
        // The half width grows from 0 to 19 over the 34 rows. The border takes three pixels on
        // each slope and the three bottom rows.
        int meia = j * 19 / 33;
        for (int i = -meia; i <= meia; ++i) px(cx + i, topo + j, (std::abs(i) >= meia - 2 || j > 30) ? borda : placaCor);
    }
    img.disco(cx + 2, topo + 17, 4, pal.silhueta);  // the rock
    for (int j = 0; j < 6; ++j) px(cx + 1, topo + 7 + j / 2, pal.silhueta);
    for (int i = -9; i <= 9; ++i) px(cx + i, topo + 25, pal.silhueta);  // the road
}

void Pintor::pinheiro(int x, int altura) {
    int base = chaoEm(x);
    if (altura <= 0) altura = 120;
    uint32_t s = sem(uint32_t(x) + 201);
    for (int y = base - altura; y < base; ++y)
        for (int i = -2; i <= 2; ++i) px(x + i, y, pal.silhueta);
    // bare, broken boughs: a pine killed by the rockfalls
    for (int y = base - altura + 8; y < base - 20; y += 9) {
        // The length follows the distance from the top, so the outline is a cone. With altura 120
        // the lowest bough, 98 rows down, is 20 to 41 pixels long.
        int comp = int((y - (base - altura)) * 0.35 * (0.6 + 0.6 * ruido(x, y, s)));
        for (int lado = -1; lado <= 1; lado += 2) {
            // About one bough in five is missing, decided separately for each side.
            if (ruido(y, lado, s) < 0.2) continue;
            for (int i = 0; i < comp; ++i) {
                // A bough drops one pixel for every three it reaches out.
                px(x + lado * (2 + i), y + i / 3, pal.silhueta);
                if (i % 4 == 0) px(x + lado * (2 + i), y + i / 3 + 1, pal.silhuetaBorda);
            }
        }
    }
}

// A boulder: half an ellipse resting on the ground, 10 pixels wider than raio on each side.
void Pintor::rochedo(int x, int raio) {
    int base = chaoEm(x);
    if (raio <= 0) raio = 30;
    Cor corpo = misturar(pal.perto, pal.silhueta, 0.4), luz = pal.pertoBorda;
    for (int y = base - raio; y < base; ++y)
        for (int i = -raio - 10; i <= raio + 10; ++i) {
            double dx = i / (raio + 10.5), dy = (y - base) / (raio + 0.5);
            // The limit moves a little around 1 with noise along x, so the outline is uneven and
            // not a true curve.
            double borda = 1 + 0.12 * (suave1(i + x, 7, sem(91)) - 0.5);
            if (dx * dx + dy * dy > borda || !livre(x + i, y)) continue;   // the cracks cost: only where they show
            Celulas k = celulas(x + i, y, 14, sem(92));
            // Cracks go before the shading, so they also cut through the lit part, which is the
            // upper left.
            Cor cor = k.d2 - k.d1 < 1.4 ? pal.silhueta : (i < 0 && y < base - raio / 2 ? luz : corpo);
            px(x + i, y, cor);
        }
}

void Pintor::tocha(int x) {
    int base = chaoEm(x);
    for (int y = base - 70; y < base; ++y)
        for (int i = 0; i < 4; ++i) px(x + i, y, pal.silhueta);
    for (int i = -3; i < 7; ++i) px(x + i, base - 70, pal.silhuetaBorda);
    // Centre of both glow and flame, 10 rows above the head of the torch.
    int fy = base - 80;
    for (int y = fy - 50; y < fy + 50; ++y)  // the glow on the air around it
        for (int i = -50; i < 54; ++i) {
            // Stretching the vertical distance by 1.1 flattens the glow: it reaches 50 pixels
            // sideways but about 45 up and down.
            double d = std::hypot(i - 2, (y - fy) * 1.1);
            // The tint is laid over the colour already in the picture, so the glow has to come
            // before the flame or it would tint that too. It fades from 0.35 at the centre to
            // nothing at 50 pixels.
            if (d < 50) px(x + i, y, tingir(img.pixel(x + i, y), pal.fogo, 0.35 * (1 - d / 50), x + i, y));
        }
    for (int y = fy - 12; y < fy + 9; ++y) {
        // The flame widens downwards to a half width of 6; its bright core appears only in the
        // lower part and stays narrower than the flame.
        int w = (y - (fy - 12)) / 3;
        for (int i = -w; i <= w; ++i) px(x + 2 + i, y, std::abs(i) < w / 2 + 1 && y > fy - 4 ? pal.fogoClaro : pal.fogo);
    }
}

void Pintor::colunaArena(int x, int altura) {
    int base = chaoEm(x);
    if (altura <= 0) altura = 200;
    Cor corpo = misturar(pal.perto, pal.silhueta, 0.2), luz = pal.pertoBorda, esc = pal.silhueta;
    // broken at the top: a jagged line
    for (int i = -16; i <= 16; ++i) {
        // The noise changes about every three columns, so the broken top steps by up to 18 rows
        // instead of fraying pixel by pixel.
        int topo = base - altura + int(18 * ruido(i / 3 + x, 0, sem(95)));
        for (int y = topo; y < base; ++y) {
            // Dark edges first, then a dark groove every 8 columns, then light on the left side:
            // the order lets the grooves cut through the light.
            Cor cor = std::abs(i) > 14 ? esc : (i % 8 == 0 ? esc : (i < -6 ? luz : corpo));
            // A dark joint closes every 46 rows, counted from the column's own topo, so the joints
            // repeat the jagged line of the top.
            if ((y - topo) % 46 == 45) cor = esc;
            px(x + i, y, cor);
        }
    }
    for (int y = base - 14; y < base; ++y)  // the plinth
        for (int i = -22; i <= 22; ++i) px(x + i, y, y == base - 14 ? luz : corpo);
}

void Pintor::ossos(int x) {
    int base = chaoEm(x);
    Cor osso = misturar(pal.pedra[0], pal.silhueta, 0.45);
    // A bone curved upwards: the square lifts its ends by 3 pixels.
    for (int i = -14; i <= 14; ++i) px(x + i, base - 2 - (i * i) / 60, osso);
    for (int i = -8; i <= 10; ++i) px(x + i, base - 5 + i / 4, osso);
    // The skull gets the base of the bones and not the ground under x + 16, so the whole heap lies
    // on one level.
    caveira(x + 16, base);
}

// A small skull standing on the row the caller gives; the sockets and the nose are painted over
// the finished oval.
void Pintor::caveira(int x, int base) {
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

// Here y is a place on the screen and not a size; zero or less puts the bird 120 pixels above the
// ground.
void Pintor::corvo(int x, int y) {
    if (y <= 0) y = chaoEm(x) - 120;
    // The wings climb to 2 pixels at 4 from the body and come back level at 7, which gives the
    // bent outline of a bird in flight.
    for (int i = -7; i <= 7; ++i) px(x + i, y - std::abs(i) / 2 + (std::abs(i) > 4 ? std::abs(i) - 4 : 0), pal.silhueta);
    px(x, y + 1, pal.silhueta);
    px(x + 1, y + 1, pal.silhueta);
}

void Pintor::ponte(int x, int largura) {
    // the posts and sagging ropes of a bridge that is long gone
    if (largura <= 0) largura = 200;
    // Each end stands on its own ground, so the posts may be at different heights.
    int a = chaoEm(x), b = chaoEm(x + largura);
    for (int lado = 0; lado < 2; ++lado) {
        int px0 = lado ? x + largura : x, base = lado ? b : a;
        for (int y = base - 46; y < base; ++y)
            for (int i = 0; i < 5; ++i) px(px0 + i, y, i == 4 ? pal.silhuetaBorda : pal.silhueta);
    }
    // The rope falls 40 rows while drifting only 13 pixels to the right, so it hangs and does not
    // span.
    for (int i = 0; i <= 40; ++i) {  // one rope, snapped, hanging from the left post
        px(x + 4 + i / 3, a - 44 + i, pal.silhueta);
    }
}

// A cliff face behind the path: the sides of the pass.
void Pintor::penhasco(int x0, int largura, int altura) {
    if (largura <= 0) largura = 200;
    if (altura <= 0) altura = 220;
    // Far darker and softer than the rock underfoot: upright streaks and strata.
    Cor corpo = misturar(pal.perto, pal.silhueta, 0.45), luz = misturar(pal.perto, pal.silhueta, 0.2),
        escuro = misturar(pal.perto, pal.silhueta, 0.7);
    // Its foot is the lowest ground along it, so a shelf in front does not lift it.
    int pe = 0;
    // y grows downwards, so the largest value is the lowest ground; columns without ground are
    // passed over.
    for (int x = x0; x < x0 + largura; ++x)
        if (chaoEm(x) != SEM_CHAO) pe = std::max(pe, chaoEm(x));
    // Only what lands on the screen is worked out: a wide cliff costs no more than the screen.
    for (int x = std::max(x0, 0); x < std::min(x0 + largura, LARGURA_TELA); ++x) {
        double borda = std::min(x - x0, x0 + largura - 1 - x);
        // Within 50 pixels of either end the top drops by 1.8 a pixel, 90 in all at the very edge,
        // so the cliff slopes down instead of ending in a wall.
        int topo = pe - altura + int(50 * (camadas(x, 45, sem(161)) - 0.5)) + (borda < 50 ? int((50 - borda) * 1.8) : 0);
        const int estrato = int(10 * suave1(x, 60, sem(163)));
        // The rock is painted to the bottom of the screen; the livre test below keeps it behind
        // whatever is solid.
        for (int y = std::max(topo, 0); y < ALTURA_TELA; ++y) {
            if (!livre(x, y)) continue;
            // Scaling y by 0.12 stretches the grain to about eight times its width, which makes
            // the streaks upright.
            double veio = suave2(x * 1.0, y * 0.12, 6, sem(162));
            Cor cor = veio > 0.66 ? luz : veio < 0.3 ? escuro : corpo;
            // Two dark rows in every 37 form the strata, shifted by estrato so that they wave
            // along x. The lit rim comes after them so that no stratum breaks it.
            if ((y + estrato) % 37 < 2) cor = escuro;
            if (y - topo < 2) cor = luz;
            px(x, y, cor);
        }
    }
}

// In the arena the stone ledges hang from chains lost in the dark above.
void Pintor::correntes(const Plataforma& p) {
    Cor elo = misturar(pal.pedra[2], pal.silhueta, 0.4), luz = misturar(pal.pedra[1], pal.silhueta, 0.3);
    for (int x : {p.x0 + 10, p.x1 - 14}) {
        for (int y = 110; y < p.y; ++y) {
            // Each link takes 10 rows, with the last one left empty, and two kinds alternate: one
            // seen from the front and one from the side.
            int k = (y - 110) % 10;
            bool deitado = ((y - 110) / 10) % 2 == 0;
            // From 0 at row 110 to 1 at row 230, so a chain is at full strength only from there
            // down.
            double fundo = std::clamp((y - 110) / 120.0, 0.0, 1.0);  // fades into the dark at the top
            auto cor = [&](Cor base) { return misturar(img.pixel(x, y), base, fundo); };
            if (deitado) {
                // The front link is a ring 5 wide: bars on rows 0 and 8, sides between them, the
                // left one lit. The side link below is a single line down its middle column.
                if (k == 0 || k == 8) for (int i = 0; i < 5; ++i) px(x + i, y, cor(elo));
                else if (k < 8) { px(x, y, cor(luz)); px(x + 4, y, cor(elo)); }
            } else if (k < 9) {
                px(x + 2, y, cor(k < 2 ? luz : elo));
            }
        }
    }
}

// Drips of stone and roots under a rock ledge.
void Pintor::pingentes(const Plataforma& p) {
    Cor cor = misturar(pal.pedra[3], pal.silhueta, 0.4);
    for (int x = p.x0 + 3; x < p.x1 - 3; ++x) {
        // Dividing x by 3 gives three neighbouring columns the same value, so each drip is three
        // pixels wide.
        double r = ruido(x / 3, p.y, sem(181));
        if (r < 0.55) continue;
        // Lengths run from 2, just past the threshold, to 10 when the noise is 1.
        int comp = 2 + int((r - 0.55) * 18);
        for (int j = 0; j < comp; ++j)
            if (j < comp - 1 || x % 3 == 1) px(x, p.y + ESPESSURA_PLATAFORMA + j, cor);
    }
}

// The posts under a wooden platform, so that it does not hang from nothing.
void Pintor::esteios() {
    for (const Plataforma& p : c.plataformas) {
        // A slab in the arena gets both chains above and drips below; elsewhere it gets the drips
        // alone.
        if (p.estilo == Estilo::laje && c.tema == Tema::arena) correntes(p);
        if (p.estilo == Estilo::laje) pingentes(p);
        if (p.estilo == Estilo::muro) {
            // Stone slabs rest on two masonry piers in shadow, coursed every 14 rows.
            for (int x : {p.x0 + 6, p.x1 - 18}) {
                // The support is looked up once, at the pier's left column, from just below the
                // slab, and all 12 columns end at that row.
                int chao = m.suporte(x, p.y + ESPESSURA_PLATAFORMA + 1);
                for (int y = p.y + ESPESSURA_PLATAFORMA; y < chao; ++y)
                    for (int i = 0; i < 12; ++i) {
                        // The upright joint shows only in odd courses, so the blocks look
                        // staggered.
                        bool junta = (y - p.y) % 14 == 0 || (i == 6 && ((y - p.y) / 14) % 2 == 1);
                        px(x + i, y, i == 0 || i == 11 || junta ? pal.silhuetaBorda : pal.silhueta);
                    }
            }
            continue;
        }
        if (p.estilo != Estilo::madeira) continue;
        for (int x : {p.x0 + 8, p.x1 - 14}) {
            int chao = m.suporte(x, p.y + ESPESSURA_PLATAFORMA + 1);
            for (int y = p.y + ESPESSURA_PLATAFORMA; y < chao; ++y)
                for (int i = 0; i < 6; ++i) px(x + i, y, i == 0 ? pal.silhuetaBorda : pal.silhueta);
        }
        // a brace across
        for (int i = 0; i < (p.x1 - p.x0) / 2 - 14; ++i)
            for (int t = 0; t < 3; ++t) {
                // The two braces start at the posts and fall one pixel for every two towards the
                // middle, where they nearly meet. A platform narrower than 30 gets none, as the
                // loop bound is then zero or less.
                px(p.x0 + 14 + i, p.y + ESPESSURA_PLATAFORMA + 2 + i / 2 + t, pal.silhueta);
                px(p.x1 - 14 - i, p.y + ESPESSURA_PLATAFORMA + 2 + i / 2 + t, pal.silhueta);
            }
    }
}

// Picks the painter by the prop's name; an unknown name paints nothing. The meaning of a depends
// on the prop: a height, a width, a radius, or for corvo the row it flies on. Zero or less makes
// each of those painters use its own default. Only penhasco reads b, as its height.
void Pintor::enfeite(const Enfeite& e) {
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

}  // namespace cenarios
