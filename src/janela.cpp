#include "cabecalhos.h"

#include "imagens.h"
#include "janela.h"
#include "opcoes.h"

#include <xalleg.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

// The library puts this picture in the window's hints when it makes the window.
// It is drawn by the generator from the same art as the desktop icons.
extern "C" void* allegro_icon;
extern const char* ICONE_DA_JANELA[];

namespace {

Geometria geometria;
BITMAP* ampliado = nullptr;    // the enlarged picture, the size of its box on the screen
BITMAP* composto = nullptr;    // the picture with the pointer over it
std::vector<int> colunas;      // for each column of the box, the column of the picture under it
std::vector<int> linhas;       // likewise for the rows

void prepararTabelas(int largura, int altura) {
    if (int(colunas.size()) == largura && int(linhas.size()) == altura) return;
    colunas.resize(size_t(largura));
    linhas.resize(size_t(altura));
    // The centre of each target pixel, (i + 1/2) / scale, in whole numbers.
    for (int i = 0; i < largura; ++i) colunas[size_t(i)] = int((2L * i + 1) * LARGURA_TELA / (2L * largura));
    for (int i = 0; i < altura; ++i) linhas[size_t(i)] = int((2L * i + 1) * ALTURA_TELA / (2L * altura));
}

BITMAP* bitmapDoTamanho(BITMAP*& b, int w, int h) {
    if (b && (b->w != w || b->h != h)) {
        destroy_bitmap(b);
        b = nullptr;
    }
    if (!b) b = create_bitmap_ex(16, w, h);
    return b;
}

// Rows of the same scale: each pixel repeated n times, then the row copied n - 1
// times (the plain copy of a whole scale, the common case, kept tight).
void ampliarInteira(BITMAP* destino, BITMAP* origem, int n) {
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[y]);
        auto* d = reinterpret_cast<uint16_t*>(destino->line[y * n]);
        if (n == 2) {
            auto* d32 = reinterpret_cast<uint32_t*>(d);
            for (int x = 0; x < LARGURA_TELA; ++x) d32[x] = uint32_t(s[x]) * 0x10001u;
        } else {
            for (int x = 0; x < LARGURA_TELA; ++x)
                for (int k = 0; k < n; ++k) d[x * n + k] = s[x];
        }
        for (int k = 1; k < n; ++k) std::memcpy(destino->line[y * n + k], d, size_t(LARGURA_TELA * n) * 2);
    }
}

// The close button ends the game as ESC does, with status 0: the callback only asks
// for the end, which the loops and the waits read.
void aoFechar() { pedirFim(0); }

// Asks the window manager to show the window over the whole screen, panels
// included, without touching the monitor's mode. Without a window manager the
// desktop-sized window at the corner already covers the screen.
void pedirTelaCheia() {
    XLOCK();
    Display* d = _xwin.display;
    const Window w = _xwin.wm_window != None ? _xwin.wm_window : _xwin.window;
    if (d && w != None) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = 1;   // add
        e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
        e.xclient.data.l[3] = 1;   // asked by an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d);
    }
    XUNLOCK();
}

}  // namespace

Geometria escolherGeometria(const Opcoes& o, int larguraDesktop, int alturaDesktop) {
    Geometria g;
    const bool conhecido = larguraDesktop > 0 && alturaDesktop > 0;
    if (o.telaCheia && !o.janela && conhecido) {
        g.telaCheia = true;
        g.larguraJanela = larguraDesktop;
        g.alturaJanela = alturaDesktop;
        // Whole factors when asked and one fits; on a desktop smaller than the
        // picture, the fit below.
        const int f = std::min(larguraDesktop / LARGURA_TELA, alturaDesktop / ALTURA_TELA);
        if (o.somenteInteira && f >= 1) {
            g.largura = LARGURA_TELA * f;
            g.altura = ALTURA_TELA * f;
        } else if (long(larguraDesktop) * ALTURA_TELA >= long(alturaDesktop) * LARGURA_TELA) {
            g.altura = alturaDesktop;   // wider than 4:3: bars left and right
            g.largura = int(long(alturaDesktop) * LARGURA_TELA / ALTURA_TELA);
        } else {
            g.largura = larguraDesktop;
            g.altura = int(long(larguraDesktop) * ALTURA_TELA / LARGURA_TELA);
        }
        g.x = (larguraDesktop - g.largura) / 2;
        g.y = (alturaDesktop - g.altura) / 2;
        return g;
    }
    int n = o.escala;
    if (n <= 0) {
        n = 1;
        while (conhecido && LARGURA_TELA * (n + 1) + FOLGA_HORIZONTAL <= larguraDesktop &&
               ALTURA_TELA * (n + 1) + FOLGA_VERTICAL <= alturaDesktop)
            ++n;
    }
    g.larguraJanela = g.largura = LARGURA_TELA * n;
    g.alturaJanela = g.altura = ALTURA_TELA * n;
    return g;
}

void prepararJanela() {
    allegro_icon = static_cast<void*>(ICONE_DA_JANELA);
    xwin_set_window_name("kessarin", "Kessarin");
}

void abrirJanela(const Opcoes& opcoes) {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
    const Geometria g = escolherGeometria(opcoes, w, h);
    set_color_depth(16);
    if (set_gfx_mode(GFX_AUTODETECT_WINDOWED, g.larguraJanela, g.alturaJanela, 0, 0) != 0)
        falhaFatal("cannot open a " + std::to_string(g.larguraJanela) + " x " + std::to_string(g.alturaJanela) +
                   " window in 16-bit colour: " + allegro_error);
    set_window_title("Kessarin");
    set_close_button_callback(aoFechar);
    usarGeometria(g);
    clear_to_color(screen, 0);
    if (g.telaCheia) pedirTelaCheia();
}

const Geometria& geometriaAtual() { return geometria; }

void usarGeometria(const Geometria& g) {
    geometria = g;
    colunas.clear();
    linhas.clear();
}

void ampliar(BITMAP* destino, BITMAP* origem, bool opaco) {
    const int w = destino->w, h = destino->h;
    if (opaco && w % LARGURA_TELA == 0 && h % ALTURA_TELA == 0 && w / LARGURA_TELA == h / ALTURA_TELA) {
        ampliarInteira(destino, origem, w / LARGURA_TELA);
        return;
    }
    prepararTabelas(w, h);
    int anterior = -1;
    for (int y = 0; y < h; ++y) {
        const int sy = linhas[size_t(y)];
        auto* d = reinterpret_cast<uint16_t*>(destino->line[y]);
        if (opaco && sy == anterior) {   // the same row of the picture: copy the row made above
            std::memcpy(d, destino->line[y - 1], size_t(w) * 2);
            continue;
        }
        anterior = sy;
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[sy]);
        if (opaco) {
            for (int x = 0; x < w; ++x) d[x] = s[colunas[size_t(x)]];
        } else {
            for (int x = 0; x < w; ++x) {
                const uint16_t p = s[colunas[size_t(x)]];
                if (p != MASK_COLOR_16) d[x] = p;
            }
        }
    }
}

__attribute__((optimize("tree-vectorize"))) bool temMascara(BITMAP* b) {
    for (int y = 0; y < b->h; ++y) {
        const auto* p = reinterpret_cast<const uint16_t*>(b->line[y]);
        int achados = 0;
        for (int x = 0; x < b->w; ++x) achados += p[x] == MASK_COLOR_16;
        if (achados) return true;
    }
    return false;
}

void apresentar(BITMAP* saida, BITMAP* quadro, bool opaco, bool comPonteiro) {
    if (!saida || !quadro) return;
    if (comPonteiro && mouse_sprite) {
        if (!bitmapDoTamanho(composto, LARGURA_TELA, ALTURA_TELA)) return;
        blit(quadro, composto, 0, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
        draw_sprite(composto, mouse_sprite, ponteiroX() - mouse_x_focus, ponteiroY() - mouse_y_focus);
        quadro = composto;
    }
    const Geometria& g = geometria;
    if (g.largura == LARGURA_TELA && g.altura == ALTURA_TELA) {
        if (opaco)
            blit(quadro, saida, 0, 0, g.x, g.y, LARGURA_TELA, ALTURA_TELA);
        else if (g.x == 0 && g.y == 0)
            copiarComMascara(saida, quadro);
        else
            draw_sprite(saida, quadro, g.x, g.y);
    } else {
        BITMAP* b = bitmapDoTamanho(ampliado, g.largura, g.altura);
        if (!b) return;
        ampliar(b, quadro, opaco);
        blit(b, saida, 0, 0, g.x, g.y, g.largura, g.altura);
    }
    // The library's window driver sends the picture when its background thread
    // next syncs (every 10 ms); syncing now puts each picture on the screen when
    // it is presented, so the frames keep their even spacing. (The library's vsync
    // would also spin until its simulated 70 Hz retrace.)
    if (saida == screen && _xwin.display) {
        XLOCK();
        XSync(_xwin.display, False);
        XUNLOCK();
    }
}

void paraOQuadro(const Geometria& g, int xJanela, int yJanela, int& x, int& y) {
    x = std::clamp(int(long(xJanela - g.x) * LARGURA_TELA / g.largura), 0, LARGURA_TELA - 1);
    y = std::clamp(int(long(yJanela - g.y) * ALTURA_TELA / g.altura), 0, ALTURA_TELA - 1);
}

int ponteiroX() {
    int x = 0, y = 0;
    paraOQuadro(geometria, mouse_x, mouse_y, x, y);
    return x;
}

int ponteiroY() {
    int x = 0, y = 0;
    paraOQuadro(geometria, mouse_x, mouse_y, x, y);
    return y;
}
