/*
 * Paints the dragon over a finished background, from shapes given in the head's own units that one
 * scale and offset turn into pixels. The body and then the head go onto a separate layer, so that
 * the skull covers the neck and one outline runs round both. That layer is pasted before the eye
 * is drawn, and nothing but the eye depends on whether it is open. The box given for the eye lets
 * a caller check that the two frames differ only there.
 */
#include "apresentacao_dragao.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr Cor escama{40, 128, 104}, escamaLuz{120, 210, 160}, escamaSombra{14, 52, 50};
constexpr Cor ventre{226, 204, 144}, espinho{128, 44, 118}, chifre{232, 222, 190};
constexpr Cor olho{255, 232, 80}, bigode{240, 196, 90};

int arred(double v) { return int(std::lround(v)); }

// A smooth curve through the control points (Catmull-Rom), a point per pixel or so.
std::vector<Ponto> curva(const std::vector<Ponto>& c) {
    // Each stretch from p1 to p2 bends according to its neighbours p0 and p3; at the two ends the
    // missing neighbour is the end point itself. The list must hold at least one point, since
    // c.back() is read.
    std::vector<Ponto> r;
    for (size_t i = 0; i + 1 < c.size(); ++i) {
        Ponto p0 = c[i == 0 ? 0 : i - 1], p1 = c[i], p2 = c[i + 1], p3 = c[std::min(c.size() - 1, i + 2)];
        int n = std::max(2, int(std::hypot(p2.x - p1.x, p2.y - p1.y)));
        for (int k = 0; k < n; ++k) {
            double t = double(k) / n, t2 = t * t, t3 = t2 * t;
            auto f = [&](double a, double b, double cc, double d) {
                return 0.5 * (2 * b + (-a + cc) * t + (2 * a - 5 * b + 4 * cc - d) * t2 + (-a + 3 * b - 3 * cc + d) * t3);
            };
            r.push_back({f(p0.x, p1.x, p2.x, p3.x), f(p0.y, p1.y, p2.y, p3.y)});
        }
    }
    // t stops short of 1, because the next stretch begins with that point; the last control point
    // has no next stretch and is added here.
    r.push_back(c.back());
    return r;
}

// Maps drawing units to pixels: with k = 2 and ox = 100, x = 10 lands on 120. It moves points
// only, so radii and thicknesses must be multiplied by k where they are used.
struct Transformacao {
    double k;
    int ox, oy;
    Ponto operator()(double x, double y) const { return {ox + x * k, oy + y * k}; }
    std::vector<Ponto> operator()(std::vector<Ponto> pts) const {
        for (Ponto& p : pts) p = (*this)(p.x, p.y);
        return pts;
    }
};

// The body as a tube of shaded discs, tail first so that each slice covers the
// one behind it; the belly runs along one side, spikes along the other.
void corpo(Imagem& img, const Transformacao& T) {
    std::vector<Ponto> controle = {{92, 8},    {170, -10}, {260, 30},  {300, 120}, {250, 200}, {150, 215},
                                   {70, 260},  {110, 330}, {230, 330}, {330, 280}, {420, 300}, {450, 360},
                                   {400, 410}, {470, 420}};
    // Scaled before it is smoothed, so that the number of points follows the size in pixels and
    // the discs stay close together at larger scales.
    std::vector<Ponto> c = curva(T(controle));
    const size_t n = c.size();
    auto raio = [&](size_t i) {
        double u = double(i) / double(n - 1);  // 0 at the neck, 1 at the tail tip
        // At scale 1 the radius swells from 30 at the neck, is thickest at u = 0.15 and tapers to
        // 3 at the tip; the added 3 keeps it above zero, since the shading divides by it.
        double r = u < 0.15 ? 30 + u / 0.15 * 12 : 42 * std::pow(1.0 - (u - 0.15) / 0.85, 0.8) + 3;
        return r * T.k;
    };
    auto tangente = [&](size_t i) {
        // The direction runs between the two neighbouring points, towards the tail. The floor of
        // 1e-6 avoids a division by zero when they coincide.
        Ponto a = c[i == 0 ? 0 : i - 1], b = c[std::min(n - 1, i + 1)];
        double d = std::max(1e-6, std::hypot(b.x - a.x, b.y - a.y));
        return Ponto{(b.x - a.x) / d, (b.y - a.y) / d};
    };
    // Spikes behind the body, on the back side.
    for (size_t i = 10; i + 10 < n; i += size_t(std::max(6.0, 16 * T.k))) {
        // nn points out of the back: y grows downwards, so where the body runs right, t = (1, 0)
        // gives nn = (0, -1), which is up.
        Ponto t = tangente(i), nn{t.y, -t.x};
        double r = raio(i);
        Ponto p = c[i];
        // The base sits at 0.6 of the radius, where the discs painted later hide it; the tip at
        // 1.55 sticks out and leans towards the tail.
        poligono(img,
                 {{p.x + nn.x * r * 0.6 - t.x * r * 0.35, p.y + nn.y * r * 0.6 - t.y * r * 0.35},
                  {p.x + nn.x * r * 1.55 + t.x * r * 0.25, p.y + nn.y * r * 1.55 + t.y * r * 0.25},
                  {p.x + nn.x * r * 0.6 + t.x * r * 0.35, p.y + nn.y * r * 0.6 + t.y * r * 0.35}},
                 espinho);
    }
    double arco = 0;
    for (size_t j = n; j-- > 0;) {
        // arco is the distance from the tail tip, so the pattern keeps its size even where points
        // are unevenly spaced. The first pass has no point behind it and stays at 0.
        if (j + 1 < n) arco += std::hypot(c[j + 1].x - c[j].x, c[j + 1].y - c[j].y);
        Ponto t = tangente(j), nn{t.y, -t.x};
        double r = raio(j);
        int ir = arred(r);
        for (int dy = -ir; dy <= ir; ++dy)
            for (int dx = -ir; dx <= ir; ++dx) {
                double d2 = double(dx * dx + dy * dy);
                if (d2 > r * r) continue;
                double s = (dx * nn.x + dy * nn.y) / r;    // +1 on the back, -1 on the belly
                double a = (dx * t.x + dy * t.y) / r;      // along the body
                Cor cor;
                if (s < -0.45) {
                    // Belly plates: bands across the body.
                    int faixa = int((arco + a * r) / std::max(3.0, 7 * T.k));
                    cor = faixa % 2 ? ventre : escurecida(ventre, 0.12);
                    if (s < -0.85) cor = escurecida(ventre, 0.35);
                } else {
                    // Brightest between the middle and the back: s = 0.45 gives about 0.65, s = 1
                    // gives 0.5 and s = -0.45 about 0.25. Both mixes meet at plain escama when luz
                    // is 0.5, so no seam shows.
                    double luz = std::clamp(0.55 + 0.45 * s - 0.5 * std::fabs(s) * std::fabs(s), 0.0, 1.0);
                    cor = luz > 0.5 ? misturar(escama, escamaLuz, (luz - 0.5) * 1.3) : misturar(escamaSombra, escama, luz * 2);
                    // Rows of scales: a darker rim on each.
                    double eu = (arco + a * r) / std::max(3.0, 9 * T.k), ev = (s + 1) * 4;
                    // Odd rows shift by half a scale, like bricks, so that their rims do not line
                    // up.
                    if (int(std::floor(ev)) % 2) eu += 0.5;
                    double fu = eu - std::floor(eu), fv = ev - std::floor(ev);
                    if (fu < 0.2 || fv < 0.15) cor = escurecida(cor, 0.25);
                }
                img.ponto(arred(c[j].x) + dx, arred(c[j].y) + dy, cor);
            }
    }
    // Two legs on the belly side, each with three claws.
    for (double fracao : {0.2, 0.5}) {
        size_t i = size_t(fracao * double(n - 1));
        Ponto t = tangente(i), b{-t.y, t.x};   // b points out of the belly
        double r = raio(i);
        Ponto p = c[i];
        Ponto ombro{p.x + b.x * r * 0.2, p.y + b.y * r * 0.2};
        Ponto joelho{p.x + b.x * r * 1.5 - t.x * r * 0.4, p.y + b.y * r * 1.5 - t.y * r * 0.4};
        Ponto pe{joelho.x + b.x * r * 0.7 + t.x * r * 0.7, joelho.y + b.y * r * 0.7 + t.y * r * 0.7};
        linhaGrossa(img, ombro, joelho, r * 0.75, escamaSombra);
        linhaGrossa(img, ombro, joelho, r * 0.55, escama);
        linhaGrossa(img, joelho, pe, r * 0.45, escama);
        for (int k = -1; k <= 1; ++k) {
            double a = std::atan2(t.y, t.x) + k * 0.5;
            Ponto base1{pe.x + std::cos(a + 1.2) * r * 0.2, pe.y + std::sin(a + 1.2) * r * 0.2};
            Ponto base2{pe.x + std::cos(a - 1.2) * r * 0.2, pe.y + std::sin(a - 1.2) * r * 0.2};
            Ponto ponta{pe.x + std::cos(a) * r * 0.9, pe.y + std::sin(a) * r * 0.9};
            poligono(img, {base1, ponta, base2}, chifre);
        }
    }
}

// The painting order decides what covers what: mane and horns, then jaw and mouth, then the skull,
// whose lower edge hides the roots of the upper teeth, and last the details on top of it.
void cabeca(Imagem& img, const Transformacao& T) {
    // Mane behind the head.
    for (int i = 0; i < 7; ++i) {
        double a = -1.2 + i * 0.42;
        double bx = 60 + std::cos(a) * 30, by = std::sin(a) * 40;
        poligono(img, T({{bx - 10, by - 8}, {bx + std::cos(a) * 75 + 30, by + std::sin(a) * 55}, {bx + 10, by + 10}}),
                 i % 2 ? espinho : escurecida(espinho, 0.3));
    }
    // Horns, swept back.
    for (int lado = 0; lado < 2; ++lado) {
        double d = lado * 14.0;
        Cor c = lado ? escurecida(chifre, 0.3) : chifre;
        poligono(img, T({{40 - d, -48 + d * 0.3}, {110 - d, -100}, {190 - d, -118 + d}, {130 - d, -88}, {66 - d, -34}}), c);
        poligono(img, T({{120 - d, -95}, {138 - d, -140 + d}, {132 - d, -90}}), c);
    }
    // Lower jaw and the open mouth.
    poligono(img, T({{-118, 30}, {-40, 26}, {60, 32}, {74, 58}, {0, 64}, {-96, 50}}), escamaSombra);
    poligono(img, T({{-112, 36}, {-40, 34}, {50, 36}, {-20, 46}, {-96, 44}}), {110, 20, 40});
    for (int i = 0; i < 6; ++i) {
        double x = -104 + i * 18;
        poligono(img, T({{x, 26}, {x + 8, 26}, {x + 4, 36}}), {250, 246, 230});
        poligono(img, T({{x + 6, 48}, {x + 14, 48}, {x + 10, 40}}), {250, 246, 230});
    }
    // Beard under the jaw.
    for (int i = 0; i < 5; ++i) {
        double x = -40 + i * 16;
        poligono(img, T({{x, 58}, {x + 14, 60}, {x + 2 + i * 3, 96.0 + i * 4}}), escurecida(espinho, 0.15 * i));
    }
    // Skull and snout, lit from above.
    std::vector<Ponto> cranio = {{-132, 12}, {-122, -12}, {-64, -28}, {-24, -54}, {30, -62},
                                 {82, -42},  {98, 0},     {82, 32},   {-40, 26},  {-126, 30}};
    poligono(img, T(cranio), escama);
    poligono(img, T({{-124, -8}, {-64, -24}, {-24, -50}, {30, -58}, {76, -40}, {40, -36}, {-10, -30}, {-70, -12}}), escamaLuz);
    // Small scales over the skull: the same rows as on the body, finer.
    Ponto canto0 = T(-132, -62), canto1 = T(98, 32);
    for (int y = arred(canto0.y); y <= arred(canto1.y); ++y)
        for (int x = arred(canto0.x); x <= arred(canto1.x); ++x) {
            Cor c = img.pixel(x, y);
            // Only pixels still in the two flat skull colours take scales, so the mane showing
            // inside this box keeps its own colour.
            if (c != escama && c != escamaLuz) continue;
            double eu = (x - canto0.x) / (6 * T.k), ev = (y - canto0.y) / (4.5 * T.k);
            if (int(std::floor(ev)) % 2) eu += 0.5;
            if (eu - std::floor(eu) < 0.22 || ev - std::floor(ev) < 0.2) img.ponto(x, y, escurecida(c, 0.18));
        }
    poligono(img, T({{-126, 24}, {-40, 20}, {82, 26}, {82, 32}, {-40, 26}}), escamaSombra);
    // Scales on the cheek.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 2; ++j) {
            Ponto p = T(30 + i * 14 + j * 7, -4 + j * 12);
            img.elipse(arred(p.x), arred(p.y), arred(6 * T.k), arred(4 * T.k), escurecida(escama, 0.2));
        }
    // Nostril and brow.
    Ponto narina = T(-114, 0);
    img.elipse(arred(narina.x), arred(narina.y), arred(6 * T.k), arred(3 * T.k), escamaSombra);
    poligono(img, T({{-20, -34}, {10, -48}, {44, -38}, {34, -30}, {6, -36}, {-14, -26}}), escamaSombra);
    // Whiskers flowing from the snout.
    for (int w = 0; w < 2; ++w) {
        Ponto antes = T(-100, 6 + w * 14);
        for (int i = 1; i <= 40; ++i) {
            // u runs from 0 at the snout to 1 at the tip. Before the wave is added, the first
            // whisker drops 54 units and the second 108, so they spread apart.
            double u = i / 40.0;
            Ponto p = T(-100 - u * 160, 6 + w * 14 + u * 90 * (w ? 1.2 : 0.6) + std::sin(u * 7 + w) * 18);
            linhaGrossa(img, antes, p, std::max(1.0, (4 - u * 3) * T.k), bigode);
            antes = p;
        }
    }
}

// The eye's centre is the point that desenharDragao places at (ox, oy). Whatever differs between
// the two states must stay inside the box from olhoDragao, or the blink frame fails its check.
void desenharOlho(Imagem& img, const Transformacao& T, bool olhosAbertos) {
    Ponto e = T(14, -24);
    int rx = arred(15 * T.k), ry = arred(9 * T.k);
    if (olhosAbertos) {
        brilhoElipse(img, arred(e.x), arred(e.y), rx * 3, ry * 4, olho, 0.35);
        img.elipse(arred(e.x), arred(e.y), rx, ry, olho);
        img.elipse(arred(e.x - 3 * T.k), arred(e.y - 2 * T.k), rx / 2, ry / 2, {255, 250, 200});
        img.elipse(arred(e.x + 2 * T.k), arred(e.y), std::max(1, arred(2.5 * T.k)), ry, {30, 10, 10});
    } else {
        img.elipse(arred(e.x), arred(e.y), rx, ry, escamaLuz);
        linhaGrossa(img, T(-2, -20), T(30, -20), std::max(2.0, 3 * T.k), escamaSombra);
        for (int i = 0; i < 3; ++i) linhaGrossa(img, T(4 + i * 10, -20), T(1 + i * 10, -14), std::max(1.0, 2 * T.k), escamaSombra);
    }
}

}  // namespace

// At scale 1 the glow reaches 45 by 36 pixels from the centre, and 48 by 38 leaves room for
// rounding. For an eye at (250, 150) the box runs from (202, 112) to (298, 188). Resizing the eye
// in desenharOlho means changing these numbers too.
Retangulo olhoDragao(double escala, int ox, int oy) {
    // The eye and its glow (three times its width, four times its height).
    return {ox - arred(48 * escala), oy - arred(38 * escala), ox + arred(48 * escala), oy + arred(38 * escala)};
}

void desenharDragao(Imagem& img, double escala, int ox, int oy, bool olhosAbertos) {
    // The eye sits at (14, -24) of the head's own drawing.
    Transformacao T{escala, ox - arred(14 * escala), oy + arred(24 * escala)};
    // Body and head on a layer of their own, outlined dark like the game's sprites;
    // the eye and its glow go on top.
    Imagem camada(img.largura(), img.altura());
    corpo(camada, T);
    cabeca(camada, T);
    // Outlined once both parts are on the layer, so that the line follows their joint shape and
    // does not cross the neck.
    contornar(camada, {10, 16, 22}, std::max(1, arred(2 * escala)));
    img.copiar(camada, 0, 0);
    desenharOlho(img, T, olhosAbertos);
}
