/*
 * Paints one screen back to front into img: sky, far hills or peaks, props and mist, then grass,
 * pits and solid ground. The sky and the far layers ignore the collision map and paint over ground
 * as well, so solidos must come after them; grass and pits go through px, which keeps to free
 * cells. solidos colours each solid cell by its style and its depth below the surface. Random
 * detail comes from noise seeded through sem, whose number tells one use from another: calls that
 * must agree on a shape share it.
 */
#include "pintura.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "manifesto.h"
#include "pintor.h"

namespace cenarios {

Imagem Pintor::pintar() {
    ceu();
    longe();
    // Far props sink into the mist; near ones stand in front of it.
    auto longinquo = [](const Enfeite& e) { return e.tipo == "penhasco" || e.tipo == "igreja" || e.tipo == "moinho"; };
    for (const Enfeite& e : c.enfeites)
        if (longinquo(e)) enfeite(e);
    nevoa();
    for (const Enfeite& e : c.enfeites)
        if (!longinquo(e)) enfeite(e);
    esteios();
    capim();
    buracos();
    solidos();
    return img;
}

// Tufts of dry grass along the ground, dark against the mist: they break the
// straight line of the surface without looking like something to stand on.
void Pintor::capim() {
    Cor folha = misturar(pal.topo[3], pal.silhueta, 0.35), escura = pal.silhueta;
    for (int x = 2; x < LARGURA_TELA - 2; x += 5) {
        if (ruido(x, 0, sem(191)) < 0.55) continue;
        int base = c.topo[size_t(x)];
        if (base == SEM_CHAO || m.solida(x, base - 1)) continue;
        int folhas = 2 + int(ruido(x, 1, sem(191)) * 3);
        for (int f = 0; f < folhas; ++f) {
            // lado leans the blades apart, more towards the tip: with 4 blades it runs from -2 to
            // 1, and at height 9 the first has moved (-2 * 9) / 5 = -3 pixels.
            int h = 3 + int(ruido(x, f + 2, sem(191)) * 7), lado = f - folhas / 2;
            for (int j = 1; j <= h; ++j) px(x + f + (lado * j) / 5, base - j, j > h - 2 ? folha : escura);
        }
    }
}

// --- the sky and the far layers -------------------------------------------------
void Pintor::ceu() {
    // Along the first stage the dusk deepens from screen to screen.
    const int horizonte = c.tema == Tema::campo && coluna >= 0 ? 450 + 28 * (coluna % 6) : 470;
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) {
            // t is 1 at the horizon. On the first stage that row moves down 28 pixels a screen, so
            // for coluna 3 it is 450 + 84 = 534, and a given row of sky gets a smaller t than on
            // the screen before.
            double t = double(y) / horizonte;
            // Long thin clouds on the mountain stage, lit from below.
            if (c.tema == Tema::serra && y > 110) {
                // Squeezing x and stretching y before the lookup makes patches about 2.2 / 0.35 =
                // 6 times as wide as they are high.
                double n = suave2(x * 0.35, y * 2.2, 40, sem(3));
                if (n > 0.68) t += 0.09;
            }
            // Thin clouds across the dusk, darker than the glow behind them.
            if (c.tema == Tema::campo && y > 200 && y < 380) {
                double n = suave2(x * 0.25, y * 2.6, 36, sem(4));
                if (n > 0.7) t -= 0.16;
                else if (n > 0.66) t -= 0.06;
            }
            img.ponto(x, y, rampa(pal.ceu, t, x, y));
        }
    // Few, dim stars, fewer under the heads-up display.
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) {
            // The limit rises with y, so the stars thin out downwards within each zone, and the
            // mix fades them into the sky: at row 160 a star is half sky.
            double lim = y < 95 ? 0.9993 : 0.9975;
            if (ruido(x, y, sem(5)) > lim + double(y) * 0.000004)
                img.ponto(x, y, misturar(pal.estrela, img.pixel(x, y), double(y) / 320));
        }
    if (c.tema == Tema::serra) return;
    int lx = c.tema == Tema::arena ? 400 : 612, ly = c.tema == Tema::arena ? 230 : 170;
    int raio = c.tema == Tema::arena ? 74 : 34;
    for (int y = ly - raio * 2; y <= ly + raio * 2; ++y)
        for (int x = lx - raio * 2; x <= lx + raio * 2; ++x) {
            double d = std::hypot(x - lx, y - ly);
            if (d <= raio) {
                double n = suave2(x, y, raio / 5.0, sem(9));
                Cor cor = n > 0.7 ? pal.luaSombra : pal.lua;
                // Shades the right side outside a circle of about 0.87 raio centred 4 pixels above
                // the moon's centre. On the arena's moon that is more than 33 pixels to the right
                // and 64 from that circle's centre.
                if (x - lx > raio * 0.45 && (x - lx) * (x - lx) + (y - ly + 4) * (y - ly + 4) > raio * raio * 0.75) cor = pal.luaSombra;
                if (d > raio - 2) cor = pal.luaSombra;
                img.ponto(x, y, cor);
            } else if (d < raio * 1.9) {
                img.ponto(x, y, tingir(img.pixel(x, y), pal.halo, 0.55 * (1 - (d - raio) / (raio * 0.9)), x, y));
            }
        }
}

// A line of rolling hills with a lit rim.
void Pintor::silhueta(int base, double amplitude, double escala, uint32_t s, Cor corpo, Cor borda) {
    for (int x = 0; x < LARGURA_TELA; ++x) {
        // Adding 800 for each screen samples one long line of noise, so screens that share a
        // semente get hills that run on unbroken from one to the next.
        int topo = base - int(camadas(x + 800.0 * coluna, escala, s) * amplitude);
        for (int y = std::max(0, topo); y < ALTURA_TELA; ++y) img.ponto(x, y, y - topo < 2 ? borda : corpo);
    }
}

// A chain of peaks: each a steep triangle roughened by noise, lit on its left
// slope, with snow on the heights.
void Pintor::montanhas(int base, int amplitude, int espaco, uint32_t s, Cor sombraCor, Cor luz, Cor neve) {
    struct Pico {
        double x, h, incl;
    };
    std::vector<Pico> picos;
    for (int k = -2; k * espaco < LARGURA_TELA + 2 * espaco; ++k)
        picos.push_back({k * espaco + espaco * 0.8 * ruido(k, 1, s), amplitude * (0.45 + 0.55 * ruido(k, 2, s)),
                         0.55 + 0.7 * ruido(k, 3, s)});
    for (int x = 0; x < LARGURA_TELA; ++x) {
        double melhor = -1e9;
        const Pico* dono = &picos[0];
        for (const Pico& p : picos) {
            // The skyline is the tallest triangle at this column, and dono keeps its peak for the
            // light and snow below. The pointer stays valid because picos no longer grows.
            double h = p.h - std::fabs(x - p.x) * p.incl;
            if (h > melhor) melhor = h, dono = &p;
        }
        melhor += amplitude * 0.16 * (camadas(x, 34, s + 5) - 0.5);
        int topo = base - int(melhor);
        bool lado = x < dono->x;
        for (int y = std::max(0, topo); y < ALTURA_TELA; ++y) {
            double prof = y - topo;
            Cor cor = lado ? luz : sombraCor;
            // ridges running down the slopes
            if (suave2(x * 0.6 + y * (lado ? 0.8 : -0.8), y * 0.3, 9, s + 8) > 0.72) cor = lado ? sombraCor : misturar(sombraCor, pal.silhueta, 0.3);
            // Depth below the peak's summit. Snow needs the top 30% of the peak, more than 42% of
            // amplitude above base and less than 60 pixels under the surface. The noise limit
            // climbs with prof, from 0.35 at the surface to 0.75 at 50, so the snow breaks up as
            // it goes down.
            double alturaNeve = (dono->h - (base - y)) ;
            if (alturaNeve < dono->h * 0.3 && base - y > amplitude * 0.42 && prof < 60 &&
                suave2(x, y * 1.5, 5, s + 9) > 0.35 + prof * 0.008)
                cor = lado ? neve : misturar(neve, sombraCor, 0.4);
            img.ponto(x, y, cor);
        }
    }
}

void Pintor::longe() {
    switch (c.tema) {
        case Tema::campo:
            silhueta(420, 70, 260, sem(11), pal.longe, pal.longeBorda);
            arvoredo(452, sem(12));
            silhueta(478, 40, 180, sem(13), pal.perto, pal.pertoBorda);
            // Takes the same base, amplitude, scale and seed as the silhueta before it; with
            // others the furrows would not start at the hills' outline.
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
void Pintor::sulcos(int base, double amplitude, double escala, uint32_t s) {
    Cor sulco = misturar(pal.perto, pal.pertoBorda, 0.9);
    for (int x = 0; x < LARGURA_TELA; ++x) {
        int topo = base - int(camadas(x + 800.0 * coluna, escala, s) * amplitude);
        for (int y = topo + 4; y < ALTURA_TELA; ++y) {
            int faixa = int(std::floor((x + 800.0 * coluna) / 170.0));
            double inclina = (ruido(faixa, 0, s + 40) - 0.5) * 0.6;
            int prof = y - topo;
            int passo = 3 + prof / 9;  // furrows spread out as they come nearer
            if ((prof + int(x * inclina)) % passo == 0 && ruido(faixa, 1, s + 40) > 0.3) img.ponto(x, y, sulco);
        }
    }
}

// A line of small far trees on the hills.
void Pintor::arvoredo(int base, uint32_t s) {
    for (int x = 0; x < LARGURA_TELA; x += 6) {
        if (ruido(x, 0, s) < 0.45) continue;
        int h = 6 + int(ruido(x, 1, s) * 14);
        // Uses the near hills' noise, scale and height from longe, so the trees follow that
        // outline with their feet about 22 pixels above it, 452 + 4 against 478.
        int topo = base - int(camadas(x + 800.0 * coluna, 180, sem(13)) * 40) - h + 4;
        img.elipse(x, topo + h / 2, 3 + int(ruido(x, 2, s) * 3), h / 2, pal.perto);
    }
}

void Pintor::pinhal(int base, uint32_t s) {
    for (int x = 0; x < LARGURA_TELA; x += 9) {
        if (ruido(x, 0, s) < 0.5) continue;
        int h = 14 + int(ruido(x, 1, s) * 18);
        for (int j = 0; j < h; ++j) {
            int w = (j * 5) / h + 1;
            for (int i = -w; i <= w; ++i) img.ponto(x + i, base - h + j, pal.silhueta);
        }
    }
}

void Pintor::nevoa() {
    for (int y = 380; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) {
            // A bell curve around row 500: full there, about 0.37 of that 45 rows away and almost
            // nothing at row 380, where the loop starts, so the mist has no visible upper edge.
            double f = std::exp(-std::pow((y - 500) / 45.0, 2)) * (0.45 + 0.35 * suave2(x, y, 60, sem(21)));
            if (f > 0.05) img.ponto(x, y, tingir(img.pixel(x, y), pal.nevoa, f * 0.7, x, y));
        }
}

// Pits and ditches: free space below the rim reads as a dark hole.
void Pintor::buracos() {
    for (const Buraco& b : c.buracos) {
        // The smaller y is the higher rim. chaoEm clamps its column, so a pit that touches the
        // screen's edge still gets a value for that side.
        int borda = std::min(chaoEm(b.x0 - 1), chaoEm(b.x1));
        for (int x = b.x0; x < b.x1; ++x)
            for (int y = borda; y < ALTURA_TELA; ++y) {
                double t = double(y - borda) / 70.0 + 0.15 * suave2(x, y, 7, sem(31));
                px(x, y, rampa(pal.fundo, t, x, y));
            }
    }
}

// --- the solid cells ---------------------------------------------------------------
// Distance to the nearest free cell in the row, on each side (capped).
int Pintor::livreA(int x, int y, int s) const {
    for (int d = 1; d <= 4; ++d)
        if (!m.solida(x + s * d, y)) return d;
    // Nine stands for no free cell within four columns. The map reads as wall beyond its sides, so
    // ground running off the screen gets no outline there.
    return 9;
}

void Pintor::solidos() {
    for (int x = 0; x < LARGURA_TELA; ++x) {
        int inicio = 0;
        for (int y = 0; y < ALTURA_TELA; ++y) {
            if (!m.solida(x, y)) continue;
            // A new surface begins under free space, and also where platform and ground cells
            // meet, so each counts its depth from its own top.
            if (y == 0 || !m.solida(x, y - 1) || m.ehPlataforma(x, y) != m.ehPlataforma(x, y - 1)) inicio = y;
            int d = y - inicio;
            // A distance of 1 is the edge itself and 2 the column just inside it. The tints wait
            // for d > 1, which keeps the two surface rows in their style's colours.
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
            if (!m.solida(x, y + 1) && y + 1 < ALTURA_TELA) cor = pal.contorno;  // the underside of a platform
            img.ponto(x, y, cor);
        }
    }
    marcasDasPedras();
}

// Where the rocks of the pass keep landing, the surface is chipped and dark:
// the player can read the danger before the first rock falls.
void Pintor::marcasDasPedras() {
    // The panorama's coluna of -1 must stop here too, as -1 % 6 is -1 and would index before the
    // table.
    if (coluna < 6) return;
    for (int k = 0; k < 4; ++k) {
        int x0 = X_DAS_PEDRAS[coluna % 6][k];
        int topo = m.queda(CAIXA_PEDRA.largura, CAIXA_PEDRA.altura, x0, 0) + CAIXA_PEDRA.altura + 1;
        for (int x = x0 - 6; x <= x0 + CAIXA_PEDRA.largura + 6; ++x) {
            int y0 = m.suporte(x, topo - 2);
            // Columns whose surface lies more than 3 rows from the landing height are left alone,
            // so a mark does not spill over a step or into a pit.
            if (std::abs(y0 - topo) > 3) continue;
            double centro = 1 - std::abs(x - (x0 + CAIXA_PEDRA.largura / 2)) / 20.0;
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

Cor Pintor::terra(int x, int y, int d) const {
    // x / 3 gives three neighbouring columns the same grass depth, 4 rows or more, which also
    // keeps the divisor grama - 2 above 0.
    int grama = 4 + int(ruido(x / 3, 0, sem(101)) * 4);
    if (d == 0) return ruido(x / 2, 0, sem(102)) > 0.7 ? pal.topo[1] : pal.topo[0];  // blades of grass
    if (d < 2) return ruido(x, y, sem(102)) > 0.88 ? pal.topo[1] : pal.topo[0];
    if (d < grama) return rampa({pal.topo[1], pal.topo[2]}, double(d - 2) / (grama - 2), x, y);
    if (d < grama + 3 && ruido(x, d, sem(103)) > 0.45) return pal.topo[3];
    double n = suave2(x, y, 8, sem(104));
    if (n > 0.74 && d > grama + 3) {  // stones buried in the soil
        bool cima = suave2(x, y - 2, 8, sem(104)) <= 0.74, baixo = suave2(x, y + 2, 8, sem(104)) <= 0.74;
        return cima ? pal.pedra[1] : baixo ? pal.pedra[4] : pal.pedra[2];
    }
    double t = 0.08 + double(d - grama) / 110.0 + 0.25 * (suave2(x, y, 22, sem(105)) - 0.5);
    // Counted from y and not from d, so the layers stay level under an uneven surface, bent only a
    // few pixels by the noise; one falls about every 23 rows.
    if ((y + int(6 * suave1(x, 40, sem(106)))) % 23 == 0) t += 0.3;  // layers in the soil
    if (ruido(x, y, sem(107)) > 0.97) t -= 0.3;
    return rampa(pal.corpo, t, x, y);
}

Cor Pintor::muro(int x, int y, int d) const {
    if (d < 2) return pal.pedra[0];
    if (d < 7) return d == 6 ? pal.pedra[4] : (ruido(x, y, sem(111)) > 0.8 ? pal.musgo : pal.pedra[1]);
    // Courses of 10 rows and stones of 22 columns, the last of each being the joint, with odd
    // courses moved half a stone. At d 20 and x 100, r is 1, dy 3 and off 11, so bx is 5 and dx 1.
    int r = (d - 7) / 10, dy = (d - 7) % 10, off = (r % 2) * 11;
    int bx = (x + off) / 22, dx = (x + off) % 22;
    if (dy == 9 || dx == 21) return pal.pedra[4];
    double tom = 0.2 + 0.45 * ruido(bx, r, sem(112)) + double(d) / 400.0;
    if (dy == 0 || dx == 0) tom -= 0.2;
    if (dy == 8) tom += 0.25;
    if (ruido(x, y, sem(113)) > 0.93) tom += 0.3;
    if (suave2(x, y, 10, sem(114)) > 0.78) return pal.musgo;
    return rampa(pal.pedra, tom, x, y);
}

Cor Pintor::madeira(int x, int y, int d) const {
    // The second row of planks has its joints moved by 19, half of a plank's 38, so they do not
    // line up with those above.
    int off = d < 6 ? 0 : 19, junta = (x + off) % 38;
    if (d == 0) return pal.madeira[0];
    if (d == 6 || junta == 0) return pal.madeira[3];
    if ((junta == 3 || junta == 34) && (d == 2 || d == 9)) return pal.pedra[0];  // nails
    double veio = suave2(x * 0.25, y * 2.0, 3, sem(121));
    double t = 0.25 + (veio > 0.62 ? 0.3 : 0) + (d == 1 || d == 7 ? -0.2 : 0) + (d >= 10 ? 0.5 : 0);
    return rampa({pal.madeira[0], pal.madeira[1], pal.madeira[2], pal.madeira[3]}, t, x, y);
}

Cor Pintor::rocha(int x, int y, int d, int dl) const {
    if (d < 2) return pal.topo[0];
    if (d < 5) return suave2(x, 0, 6, sem(131)) > 0.55 ? pal.musgo : pal.topo[1];
    Celulas k = celulas(x, y, 30, sem(132));
    if (k.d2 - k.d1 < 1.8) return pal.corpo[4];
    double t = 0.15 + 0.35 * ruido(k.id, 0, sem(133)) + double(d) / 260.0;
    t += 0.012 * ((y - k.cy) + (x - k.cx)) * 0.5;  // each chunk lit from the upper left
    if (k.d2 - k.d1 < 4) t -= 0.15;
    if (dl < 9 && d < 8) t -= 0.2;
    if (ruido(x, y, sem(134)) > 0.96) t += 0.25;
    return rampa(pal.corpo, t, x, y);
}

Cor Pintor::laje(int x, int y, int d) const {
    if (d == 0) return pal.topo[0];
    if (d == 1) return pal.topo[1];
    Celulas k = celulas(x, y, 16, sem(141));
    if (k.d2 - k.d1 < 1.3) return pal.pedra[4];
    double t = 0.15 + 0.3 * ruido(k.id, 1, sem(142)) + double(d) / 18.0;
    return rampa(pal.pedra, t, x, y);
}

Cor Pintor::piso(int x, int y, int d) const {
    if (d < 2) return pal.topo[0];
    // Slabs laid as in muro, 18 rows by 48 columns: at d 25 and x 100, r is 1 and off 24, so bx is
    // 2 and dx 28.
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

Imagem pintarCenario(const Cenario& c, const Mapa& m, int coluna) { return Pintor(c, m, coluna).pintar(); }

Imagem pintarPanorama() {
    // The pass at night, seen from far: no ground, the mountains only.
    Cenario c;
    c.tema = Tema::serra;
    // SEM_CHAO in each column leaves the map without ground, so solidos has no wall to paint over
    // the mountains.
    c.topo.fill(SEM_CHAO);
    c.semente = 77;
    Mapa m(c);
    Imagem img = pintarCenario(c, m, -1);
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) img.ponto(x, y, misturar(img.pixel(x, y), Cor{8, 8, 20}, 0.55));
    return img;
}

}  // namespace cenarios
