/*
 * Paints shapes, light and landscape straight into an Imagem, mostly by blending over the pixels
 * already there, so callers must work from back to front. Shapes come from a repeatable noise:
 * onda turns it into smooth curves for mountains and hills, and galho uses it to bend branches.
 * Nothing is kept between calls, so equal arguments on equal pictures give equal results. Sprite
 * helpers treat MAGENTA as undrawn. The checks at the end report through falhaGerador, and
 * gravarQuadro is the last step for a finished full-screen picture.
 */
#include "apresentacao_arte.h"

#include <algorithm>
#include <cmath>

// Halves round away from zero, so 2.5 becomes 3 and -2.5 becomes -3.
static int arred(double v) { return int(std::lround(v)); }

std::string Retangulo::descrever() const {
    return "x " + std::to_string(x0) + ".." + std::to_string(x1) + ", y " + std::to_string(y0) + ".." +
           std::to_string(y1);
}

// The weights add up to 1, so the result stays on the 0 to 255 scale. Green counts most: pure
// green gives about 150, pure blue about 29.
double luminancia(Cor c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
Cor escurecida(Cor c, double t) { return misturar(c, {0, 0, 0}, t); }
Cor clareada(Cor c, double t) { return misturar(c, {255, 255, 255}, t); }

// Each pixel is tested against the picture, so the box may reach past its edges.
void velar(Imagem& img, const Retangulo& r, Cor c, double t) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x)
            if (x >= 0 && y >= 0 && x < img.largura() && y < img.altura())
                img.ponto(x, y, misturar(img.pixel(x, y), c, t));
}

void gradiente(Imagem& img, const Retangulo& r, Cor topo, Cor base) {
    for (int y = r.y0; y <= r.y1; ++y) {
        // A box one row high would divide by zero here, so it simply takes the top colour. For
        // rows 0 to 240, row 60 gets t = 0.25.
        double t = r.y1 > r.y0 ? double(y - r.y0) / (r.y1 - r.y0) : 0.0;
        img.retangulo(r.x0, y, r.x1, y, misturar(topo, base, t));
    }
}

// Scanline fill: for each row, finds where the outline crosses it, sorts the crossings and fills
// between pairs. The last point joins the first by itself, and fewer than three points draw
// nothing.
void poligono(Imagem& img, const std::vector<Ponto>& pts, Cor c) {
    if (pts.size() < 3) return;
    double yMin = pts[0].y, yMax = pts[0].y;
    for (const Ponto& p : pts) yMin = std::min(yMin, p.y), yMax = std::max(yMax, p.y);
    for (int y = std::max(0, int(std::floor(yMin))); y <= std::min(img.altura() - 1, int(std::ceil(yMax))); ++y) {
        // Rows are sampled at their middle, so a corner on a whole coordinate never falls exactly
        // on the sampling line.
        double yc = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            const Ponto& a = pts[i];
            const Ponto& b = pts[(i + 1) % pts.size()];
            // One end counts as on the line and the other must be strictly beyond it. A corner
            // shared by two edges is therefore not counted twice by a line passing through it, and
            // a flat edge never matches, which keeps the division by b.y - a.y from being by zero.
            if ((a.y <= yc && b.y > yc) || (b.y <= yc && a.y > yc)) xs.push_back(a.x + (yc - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        // The right end is left out: crossings at 10 and 14 fill columns 10 to 13, so shapes that
        // share an edge do not overlap.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            img.retangulo(arred(xs[i]), y, arred(xs[i + 1]) - 1, y, c);
    }
}

void linhaGrossa(Imagem& img, Ponto a, Ponto b, double espessura, Cor c) {
    double dx = b.x - a.x, dy = b.y - a.y, d = std::hypot(dx, dy);
    // Discs are stamped less than two pixels apart: a length of 10.7 gives 10 steps of 1.07. The
    // minimum of 1 keeps t defined when both ends coincide.
    int passos = std::max(1, int(d));
    for (int i = 0; i <= passos; ++i) {
        double t = double(i) / passos;
        img.disco(arred(a.x + dx * t), arred(a.y + dy * t), std::max(0, arred(espessura / 2 - 0.5)), c);
    }
}

// The strength falls with the square of the distance to the rim: halfway out, only a quarter of
// forca is left, so no edge shows. The radii divide, so neither may be zero.
void brilhoElipse(Imagem& img, int cx, int cy, int rx, int ry, Cor c, double forca) {
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            if (x < 0 || y < 0 || x >= img.largura() || y >= img.altura()) continue;
            double nx = double(x - cx) / rx, ny = double(y - cy) / ry;
            double d = std::sqrt(nx * nx + ny * ny);
            if (d >= 1.0) continue;
            double t = (1.0 - d) * (1.0 - d) * forca;
            img.ponto(x, y, misturar(img.pixel(x, y), c, t));
        }
}

void brilho(Imagem& img, int cx, int cy, int raio, Cor c, double forca) { brilhoElipse(img, cx, cy, raio, raio, c, forca); }

void estrelas(Imagem& img, int yMax, uint32_t semente, double densidade) {
    for (int y = 0; y < yMax; ++y)
        for (int x = 0; x < img.largura(); ++x) {
            // One noise value both selects a star and ranks it: below densidade there is a star,
            // and below 8% of that a bright one. Raising densidade keeps the existing stars and
            // adds more.
            double v = ruido(x, y, semente);
            if (v > densidade) continue;
            // Stars fade towards the horizon: the first factor is 1 on row 0, one half at half of
            // yMax, and nearly 0 on the last row.
            double forca = (1.0 - double(y) / yMax) * (0.5 + ruido(x, y, semente + 1) * 0.5);
            Cor fundo = img.pixel(x, y);
            img.ponto(x, y, misturar(fundo, {255, 250, 225}, forca));
            if (v < densidade * 0.08) {  // the brightest ones get a small cross
                for (auto [ox, oy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    img.ponto(x + ox, y + oy, misturar(img.pixel(x + ox, y + oy), {230, 220, 255}, forca * 0.5));
            }
        }
}

void lua(Imagem& img, int cx, int cy, int raio, Cor luz) {
    // The halo reaches four radii and goes first, so the disc and its spots stay crisp on top.
    brilho(img, cx, cy, raio * 4, luz, 0.35);
    img.disco(cx, cy, raio, luz);
    Cor mancha = escurecida(luz, 0.14);
    img.disco(cx - raio / 3, cy - raio / 4, raio / 4, mancha);
    img.disco(cx + raio / 3, cy + raio / 3, raio / 5, mancha);
    img.disco(cx + raio / 5, cy - raio / 2, raio / 7, mancha);
}

// Smooth, repeatable noise along one axis: a few sines with phases from the seed.
static double onda(double x, uint32_t semente) {
    // Each sine has half the strength of the one before and 2.1 times its frequency. The strengths
    // add up to 1.9375, and dividing by that sum keeps the result in range.
    double v = 0, amp = 1, freq = 1, total = 0;
    for (int k = 0; k < 5; ++k) {
        double fase = ruido(k, 7, semente) * 6.283;
        v += amp * std::sin(x * freq + fase);
        total += amp;
        amp *= 0.5;
        freq *= 2.1;
    }
    return v / total;  // -1..1
}

void cordilheira(Imagem& img, int base, int altura, Cor pedra, Cor luz, uint32_t semente, double largura) {
    const int w = img.largura();
    // All crest heights are worked out before painting, because the light on a column depends on
    // the crest up to four columns to each side.
    std::vector<int> topo(static_cast<size_t>(w));
    for (int x = 0; x < w; ++x) {
        double u = x / largura;
        // Sharp ridges: folded noise gives peaks instead of round hills.
        double v = 1.0 - std::fabs(onda(u, semente));
        // The weights 0.75 and 0.25 add up to 1 and both parts lie in 0..1, so no peak rises more
        // than altura above base.
        v = v * 0.75 + 0.25 * (onda(u * 3.3, semente + 9) * 0.5 + 0.5);
        topo[size_t(x)] = base - arred(v * altura);
    }
    Cor sombra = escurecida(pedra, 0.4), clara = misturar(pedra, luz, 0.55);
    for (int x = 0; x < w; ++x) {
        int t = topo[size_t(x)];
        // Faces that rise to the right look towards the light on the left.
        int esq = topo[size_t(std::max(0, x - 4))], dir = topo[size_t(std::min(w - 1, x + 4))];
        // Crests are row numbers, smaller being higher, so esq - dir is positive where the rock
        // rises to the right. A rise of 5 rows gives 0.45 + 0.30 = 0.75; a drop of 8 is clamped to
        // 0.
        double luzFace = std::clamp(0.45 + (esq - dir) * 0.06, 0.0, 1.0);
        for (int y = std::max(0, t); y <= std::min(img.altura() - 1, base); ++y) {
            // Near the crest the light follows the slope; lower down it follows
            // gullies that run diagonally down the rock.
            double prof = std::clamp(double(y - t) / 70.0, 0.0, 1.0);
            double ravina = 0.5 + 0.5 * onda((x + (y - base) * 0.8) / 22.0, semente + 5);
            double l = luzFace * (1 - prof) + ravina * 0.8 * prof;
            // Darkens with depth below the crest, losing 45% of the light from 200 rows down.
            l *= 1.0 - 0.45 * std::clamp(double(y - t) / 200.0, 0.0, 1.0);
            // Rounds down to quarters, so 0.6 becomes 0.5.
            l = std::floor(l * 4.0) / 4.0;  // a few flat tones, as pixel art
            Cor c = misturar(sombra, clara, l);
            // Strata: faint slanted bands in the stone.
            if (((y + arred(onda(x / 50.0, semente + 3) * 10) + x / 9) / 7) % 4 == 0) c = escurecida(c, 0.08);
            if (ruido(x, y, semente) < 0.04) c = escurecida(c, 0.18);
            img.ponto(x, y, c);
        }
        // The crest pixel is repainted last, so grain and strata cannot break the bright outline.
        if (t >= 0 && t < img.altura()) img.ponto(x, t, misturar(pedra, luz, 0.4 + 0.5 * luzFace));
    }
}

// Moves the noise from -1..1 to 0..1, so base 470 with amplitude 50 gives rows 420 to 470. An
// object stands on a hill only if base, amplitude, seed and width match those given to colinas.
int alturaColina(int x, int base, int amplitude, uint32_t semente, double largura) {
    return base - arred((onda(x / largura, semente) * 0.5 + 0.5) * amplitude);
}

void colinas(Imagem& img, int base, int amplitude, Cor cor, uint32_t semente, double largura) {
    for (int x = 0; x < img.largura(); ++x) {
        int t = alturaColina(x, base, amplitude, semente, largura);
        // Fills down to the bottom of the picture, so nearer hills must be painted after farther
        // ones.
        for (int y = std::max(0, t); y < img.altura(); ++y) {
            Cor c = cor;
            if (y - t < 2) c = clareada(cor, 0.12);
            else if (ruido(x, y, semente) < 0.08) c = escurecida(cor, 0.12);
            img.ponto(x, y, c);
        }
        // Tufts of grass on the crest.
        if (ruido(x, 0, semente + 5) < 0.3) img.ponto(x, t - 1, cor);
        if (ruido(x, 1, semente + 5) < 0.12) img.ponto(x, t - 2, cor);
    }
}

// Draws one branch, then two shorter ones from its tip, one turned to each side. The angle is in
// radians, counted upwards from the right, hence the minus on y, as rows grow downwards. It ends
// at nivel 0 or below 4 pixels of length; starting from 5 it draws at most 63 branches.
static void galho(Imagem& img, Ponto a, double angulo, double comp, double esp, Cor c, uint32_t semente, int nivel) {
    Ponto b{a.x + std::cos(angulo) * comp, a.y - std::sin(angulo) * comp};
    linhaGrossa(img, a, b, esp, c);
    if (nivel == 0 || comp < 4) return;
    double desvio = 0.35 + ruido(nivel, int(comp), semente) * 0.4;
    galho(img, b, angulo + desvio, comp * 0.68, std::max(1.0, esp * 0.6), c, semente + 1, nivel - 1);
    galho(img, b, angulo - desvio * 0.9, comp * 0.62, std::max(1.0, esp * 0.6), c, semente + 2, nivel - 1);
}

void arvoreSeca(Imagem& img, int x, int y, int altura, Cor c, uint32_t semente) {
    double esp = std::max(2.0, altura / 9.0);
    // 1.5708 is a quarter turn, straight up, and the noise tilts it slightly. The trunk takes 0.45
    // of altura and the branches add the rest, so altura is a guide and not an exact limit.
    galho(img, {double(x), double(y)}, 1.5708 + (ruido(x, y, semente) - 0.5) * 0.2, altura * 0.45, esp, c, semente, 5);
}

// Every measure is a fraction of t, with x at the centre and yChao at the foot. The dark strip on
// the right edge matches the light from the left used on the mountains.
void lapide(Imagem& img, int x, int yChao, int t, Cor pedra, bool cruz) {
    Cor escura = escurecida(pedra, 0.4);
    if (cruz) {
        img.retangulo(x - t / 6, yChao - t * 3 / 2, x + t / 6, yChao, pedra);
        img.retangulo(x - t / 2, yChao - t * 6 / 5, x + t / 2, yChao - t * 6 / 5 + t / 3, pedra);
        img.retangulo(x + t / 12, yChao - t * 3 / 2, x + t / 6, yChao, escura);
        return;
    }
    img.retangulo(x - t / 2, yChao - t, x + t / 2, yChao, pedra);
    // The cap is centred on the top edge of the slab, so the stone stands about t + t / 3 high: 40
    // pixels for t = 30.
    img.elipse(x, yChao - t, t / 2, t / 3, pedra);
    img.retangulo(x + t / 3, yChao - t, x + t / 2, yChao, escura);
    img.retangulo(x - t / 4, yChao - t * 2 / 3, x + t / 5, yChao - t * 2 / 3 + std::max(1, t / 12), escura);
    img.retangulo(x - t / 4, yChao - t / 2, x + t / 5, yChao - t / 2 + std::max(1, t / 12), escura);
}

// Here x is the left wall, not the centre as in lapide. The roof overhangs each side by 15% of the
// width and rises 0.7 of h above the walls.
void casa(Imagem& img, int x, int yChao, int w, int h, Cor parede, Cor telhado, Cor janela) {
    img.retangulo(x, yChao - h, x + w, yChao, parede);
    poligono(img, {{x - w * 0.15, double(yChao - h)}, {x + w * 0.5, yChao - h - h * 0.7}, {x + w * 1.15, double(yChao - h)}},
             telhado);
    // The minimum of 3 pixels keeps the window visible on small, distant houses.
    int jw = std::max(3, w / 5), jh = std::max(3, h / 3);
    img.retangulo(x + w / 5, yChao - h * 2 / 3, x + w / 5 + jw, yChao - h * 2 / 3 + jh, janela);
    img.retangulo(x + w * 3 / 5, yChao - h / 3 - jh / 2, x + w * 3 / 5 + jw, yChao - 1, escurecida(parede, 0.5));
}

Imagem silhueta(const Imagem& s, Cor c) {
    // Only drawn pixels are written, so the rest keeps the magenta a new picture starts with, and
    // the result can be pasted as a sprite.
    Imagem r(s.largura(), s.altura());
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x)
            if (s.pixel(x, y) != MAGENTA) r.ponto(x, y, c);
    return r;
}

// The mask is tested before blending, since a tinted magenta would no longer equal MAGENTA and
// would show as a solid background.
Imagem tingida(const Imagem& s, Cor c, double t) {
    Imagem r(s.largura(), s.altura());
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x)
            if (s.pixel(x, y) != MAGENTA) r.ponto(x, y, misturar(s.pixel(x, y), c, t));
    return r;
}

Cor corMedia(const Imagem& s) {
    double r = 0, g = 0, b = 0;
    int n = 0;
    for (int y = 0; y < s.altura(); ++y)
        for (int x = 0; x < s.largura(); ++x) {
            Cor c = s.pixel(x, y);
            if (c == MAGENTA) continue;
            r += c.r, g += c.g, b += c.b, ++n;
        }
    // A sprite with nothing drawn gives a middle grey instead of a division by zero.
    if (n == 0) return {128, 128, 128};
    return {uint8_t(arred(r / n)), uint8_t(arred(g / n)), uint8_t(arred(b / n))};
}

// The + 1 puts the sprite's last row on y itself: a sprite 40 high with y = 492 covers rows 453 to
// 492.
void colarPes(Imagem& img, const Imagem& s, int x, int y) { img.copiar(s, x - s.largura() / 2, y - s.altura() + 1); }

Retangulo limites(const Imagem& camada) {
    // Starts inside out, so the first drawn pixel sets all four sides. With no drawn pixel x1
    // stays -1 and vazio() is true.
    Retangulo r{camada.largura(), camada.altura(), -1, -1};
    for (int y = 0; y < camada.altura(); ++y)
        for (int x = 0; x < camada.largura(); ++x)
            if (camada.pixel(x, y) != MAGENTA) {
                r.x0 = std::min(r.x0, x), r.y0 = std::min(r.y0, y);
                r.x1 = std::max(r.x1, x), r.y1 = std::max(r.y1, y);
            }
    return r;
}

void exigirDentro(const Retangulo& desenho, const Retangulo& regiao, const std::string& nome, const std::string& oque) {
    // Emptiness must be tested first: the inside-out box of a blank 800x600 layer, 800..-1 by
    // 600..-1, would pass contem for a region within the picture.
    if (desenho.vazio()) falhaGerador(nome, oque + " is not drawn");
    if (!regiao.contem(desenho))
        falhaGerador(nome, oque + " covers " + desenho.descrever() + ", outside its region " + regiao.descrever());
}

void exigirLuminancia(const Imagem& img, const Retangulo& r, double minimo, double maximo, const std::string& nome,
                      const std::string& oque) {
    for (int y = r.y0; y <= r.y1; ++y)
        for (int x = r.x0; x <= r.x1; ++x) {
            double l = luminancia(img.pixel(x, y));
            // Both limits are allowed values, and a single pixel beyond them fails the whole box.
            // The message rounds the brightness, so 40.3 against a maximum of 40 is reported as
            // 40.
            if (l < minimo || l > maximo)
                falhaGerador(nome, oque + " at " + r.descrever() + " is not readable: pixel (" + std::to_string(x) +
                                       ", " + std::to_string(y) + ") has brightness " + std::to_string(arred(l)));
        }
}

// The size is taken from base, so both pictures must have the same dimensions. The boxes say where
// a change is allowed; not every one of them has to contain a change.
void exigirDiferencaEm(const Imagem& base, const Imagem& variante, const std::vector<Retangulo>& regioes,
                       const std::string& nome) {
    bool mudou = false;
    for (int y = 0; y < base.altura(); ++y)
        for (int x = 0; x < base.largura(); ++x) {
            if (base.pixel(x, y) == variante.pixel(x, y)) continue;
            mudou = true;
            bool dentro = std::any_of(regioes.begin(), regioes.end(), [&](const Retangulo& r) { return r.contem(x, y); });
            if (!dentro)
                falhaGerador(nome, "differs from its base picture at pixel (" + std::to_string(x) + ", " +
                                       std::to_string(y) + "), outside the region allowed to change");
        }
    if (!mudou) falhaGerador(nome, "looks the same as its base picture");
}

void gravarQuadro(const Imagem& img, const Pastas& p, const std::string& nome) {
    // Both checks come before the write, so a picture that fails them stops the generator instead
    // of reaching gravarImagem.
    if (img.largura() != 800 || img.altura() != 600) falhaGerador(nome, "is not 800x600");
    if (img.temMascara()) falhaGerador(nome, "has pixels of the transparent colour");
    gravarImagem(img, p, nome);
}
