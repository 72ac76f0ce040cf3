#include "cabecalhos.h"

#include "imagens.h"
#include "janela.h"
#include "opcoes.h"

#include <xalleg.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <unistd.h>

// The library puts this picture in the window's hints when it makes the window.
// It is drawn by the generator from the same art as the desktop icons.
extern "C" void* allegro_icon;
extern const char* ICONE_DA_JANELA[];
// The library's window driver: puts a part of its X image on the window.
extern "C" void _xwin_redraw_window(int x, int y, int w, int h);

namespace {

Geometria geometria;
BITMAP* ampliado = nullptr;    // the enlarged picture, the size of its box on the screen
BITMAP* composto = nullptr;    // the picture with the pointer over it
BITMAP* convertido = nullptr;  // in a 32-bit window: the last picture presented, converted
BITMAP* caixaNaJanela = nullptr;  // the picture's box in the window's X image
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

BITMAP* bitmapDoTamanho(BITMAP*& b, int w, int h, int profundidade = 16) {
    if (b && (b->w != w || b->h != h || bitmap_color_depth(b) != profundidade)) {
        destroy_bitmap(b);
        b = nullptr;
    }
    if (!b) {
        b = create_bitmap_ex(profundidade, w, h);
        if (b) clear_to_color(b, 0);
    }
    return b;
}

struct Deslocamentos {
    unsigned r16, g16, b16, r32, g32, b32;
};

inline uint32_t em32(uint32_t p, const Deslocamentos& k) {
    const uint32_t r = (p >> k.r16) & 31, g = (p >> k.g16) & 63, b = (p >> k.b16) & 31;
    return ((r << 3 | r >> 2) << k.r32) | ((g << 2 | g >> 4) << k.g32) | ((b << 3 | b >> 2) << k.b32);
}

// The hottest loop of a frame in a deep window: built for the processors of
// today too (AVX2, twice the pixels a step), chosen by the loader at start-up.
__attribute__((optimize("tree-vectorize"), target_clones("avx2", "default"))) void converterLinha(uint32_t* __restrict d, const uint16_t* __restrict s,
                                                                int n, const Deslocamentos k) {
    for (int x = 0; x < n; ++x) d[x] = em32(s[x], k);
}

// The 16-bit picture in the 32-bit window's pixels, with the library's own colour
// scale (each component's bits repeated into its low bits, as its getr16 and
// makecol32 do). Not opaco: the mask colour leaves the pixel as it was.
void converter(BITMAP* destino, BITMAP* origem, bool opaco) {
    const Deslocamentos k = {unsigned(_rgb_r_shift_16), unsigned(_rgb_g_shift_16), unsigned(_rgb_b_shift_16),
                             unsigned(_rgb_r_shift_32), unsigned(_rgb_g_shift_32), unsigned(_rgb_b_shift_32)};
    for (int y = 0; y < origem->h; ++y) {
        const auto* s = reinterpret_cast<const uint16_t*>(origem->line[y]);
        auto* d = reinterpret_cast<uint32_t*>(destino->line[y]);
        if (opaco) {
            converterLinha(d, s, origem->w, k);
            continue;
        }
        for (int x = 0; x < origem->w; ++x)
            if (s[x] != MASK_COLOR_16) d[x] = em32(s[x], k);
    }
}

// Rows of the same scale: each pixel repeated n times, then the row copied n - 1
// times (the plain copy of a whole scale, the common case, kept tight).
template <typename Pixel>
void ampliarInteira(BITMAP* destino, BITMAP* origem, int n) {
    for (int y = 0; y < ALTURA_TELA; ++y) {
        const auto* s = reinterpret_cast<const Pixel*>(origem->line[y]);
        auto* d = reinterpret_cast<Pixel*>(destino->line[y * n]);
        if (n == 2) {
            for (int x = 0; x < LARGURA_TELA; ++x) d[2 * x] = d[2 * x + 1] = s[x];
        } else {
            for (int x = 0; x < LARGURA_TELA; ++x)
                for (int k = 0; k < n; ++k) d[x * n + k] = s[x];
        }
        for (int k = 1; k < n; ++k)
            std::memcpy(destino->line[y * n + k], d, size_t(LARGURA_TELA * n) * sizeof(Pixel));
    }
}

template <typename Pixel>
void ampliarPixels(BITMAP* destino, BITMAP* origem, bool opaco, Pixel mascara) {
    const int w = destino->w, h = destino->h;
    if (opaco && w % LARGURA_TELA == 0 && h % ALTURA_TELA == 0 && w / LARGURA_TELA == h / ALTURA_TELA) {
        ampliarInteira<Pixel>(destino, origem, w / LARGURA_TELA);
        return;
    }
    prepararTabelas(w, h);
    int anterior = -1;
    for (int y = 0; y < h; ++y) {
        const int sy = linhas[size_t(y)];
        auto* d = reinterpret_cast<Pixel*>(destino->line[y]);
        if (opaco && sy == anterior) {   // the same row of the picture: copy the row made above
            std::memcpy(d, destino->line[y - 1], size_t(w) * sizeof(Pixel));
            continue;
        }
        anterior = sy;
        const auto* s = reinterpret_cast<const Pixel*>(origem->line[sy]);
        if (opaco) {
            for (int x = 0; x < w; ++x) d[x] = s[colunas[size_t(x)]];
        } else {
            for (int x = 0; x < w; ++x) {
                const Pixel p = s[colunas[size_t(x)]];
                if (p != mascara) d[x] = p;
            }
        }
    }
}

// The X server has gone (it ended, or the session did): nothing can be shown or
// read any more. Xlib would exit through the library's exit handler, which waits
// for the display lock its caller holds and so hangs for ever; the game ends at
// once instead, once what was played is saved. Its files are written whole or not
// at all, so none is left half.
int aoPerderODisplay(Display*) {
    static const char aviso[] = "kessarin: the display has closed: ending\n";
    if (::write(STDERR_FILENO, aviso, sizeof aviso - 1) < 0) {}
    salvarAntesDeSair();
    std::_Exit(1);
}

// A request the server refused: in play that is the window destroyed by another
// program. Xlib would print its own page and end the process on the spot; the game
// says it in one line and ends through its loops, which save what was played.
int aoErroDoX(Display* d, XErrorEvent* e) {
    static bool dito = false;
    if (!dito) {
        dito = true;
        std::string linha;
        if (e->error_code == BadWindow || e->error_code == BadDrawable) {
            linha = "kessarin: the game's window was destroyed by another program: ending\n";
        } else {
            char texto[128] = "";
            XGetErrorText(d, e->error_code, texto, sizeof texto);
            linha = std::string("kessarin: the display refused a request (") + texto + "): ending\n";
        }
        if (::write(STDERR_FILENO, linha.data(), linha.size()) < 0) {}
    }
    pedirFim(1);
    return 0;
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
    // The window takes the desktop's own pixels where it has 24 or 32-bit ones, and
    // the game converts its picture on the way, in one vectorised pass (a third of
    // the cost of the library's window driver doing it through its tables); else,
    // or where the library cannot open that, a 16-bit window. The game draws in
    // 16-bit colour either way.
    // The game's 16-bit pictures on a desktop of fewer colours would show false
    // colours: refused, naming why.
    const int profundidade = desktop_color_depth();
    if (profundidade > 0 && profundidade < 15)
        falhaFatal("the desktop shows " + std::to_string(profundidade) +
                   "-bit colour, and the game needs 15-bit colour or more");
    bool aberta = false;
    if (profundidade >= 24) {
        set_color_depth(32);
        aberta = set_gfx_mode(GFX_AUTODETECT_WINDOWED, g.larguraJanela, g.alturaJanela, 0, 0) == 0;
    }
    set_color_depth(16);
    if (!aberta && set_gfx_mode(GFX_AUTODETECT_WINDOWED, g.larguraJanela, g.alturaJanela, 0, 0) != 0)
        falhaFatal("cannot open a " + std::to_string(g.larguraJanela) + " x " + std::to_string(g.alturaJanela) +
                   " window in 16-bit colour: " + allegro_error);
    XSetIOErrorHandler(aoPerderODisplay);
    XSetErrorHandler(aoErroDoX);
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
    if (bitmap_color_depth(destino) == 32)
        ampliarPixels<uint32_t>(destino, origem, opaco, uint32_t(MASK_COLOR_32));
    else
        ampliarPixels<uint16_t>(destino, origem, opaco, uint16_t(MASK_COLOR_16));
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

// A 32-bit window on a desktop of the same pixels is the library's shared X image
// itself: the picture's box in it, to convert or enlarge the picture straight
// into, one whole copy fewer than through a bitmap; null for any other surface.
BITMAP* caixaNaImagemDaJanela(BITMAP* saida, const Geometria& g) {
    if (saida != screen || bitmap_color_depth(saida) != 32 || !_xwin.matching_formats || !_xwin.ximage ||
        !is_linear_bitmap(saida) || saida->line[0] != reinterpret_cast<unsigned char*>(_xwin.ximage->data))
        return nullptr;
    BITMAP*& c = caixaNaJanela;
    if (c && (c->w != g.largura || c->h != g.altura || c->x_ofs != g.x || c->y_ofs != g.y)) {
        destroy_bitmap(c);
        c = nullptr;
    }
    if (!c) c = create_sub_bitmap(saida, g.x, g.y, g.largura, g.altura);
    return c;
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
    const bool escala1 = g.largura == LARGURA_TELA && g.altura == ALTURA_TELA;
    BITMAP* imagem = caixaNaImagemDaJanela(saida, g);
    if (imagem && escala1) {
        // The window's image holds the last picture: what one that is not opaque
        // is laid over.
        converter(imagem, quadro, opaco);
    } else {
        if (bitmap_color_depth(saida) == 32) {
            // The converted picture stands for what the window shows: one that is
            // not opaque is converted over the last, which is then presented whole.
            if (!bitmapDoTamanho(convertido, LARGURA_TELA, ALTURA_TELA, 32)) return;
            converter(convertido, quadro, opaco);
            quadro = convertido;
            opaco = true;
        }
        if (imagem) {
            ampliar(imagem, quadro, true);
        } else if (escala1) {
            if (opaco)
                blit(quadro, saida, 0, 0, g.x, g.y, LARGURA_TELA, ALTURA_TELA);
            else if (g.x == 0 && g.y == 0)
                copiarComMascara(saida, quadro);
            else
                draw_sprite(saida, quadro, g.x, g.y);
        } else {
            BITMAP* b = bitmapDoTamanho(ampliado, g.largura, g.altura, bitmap_color_depth(quadro));
            if (!b) return;
            ampliar(b, quadro, opaco);
            blit(b, saida, 0, 0, g.x, g.y, g.largura, g.altura);
        }
    }
    if (imagem) _xwin_redraw_window(g.x, g.y, g.largura, g.altura);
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
