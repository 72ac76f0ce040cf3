// The window: opening it at its scale or over the whole screen, its icon and
// close button, the end when the display goes, and the one road by which a
// picture reaches it.
#include "janela.h"

#include <allegro.h>

#include "imagens.h"
#include "manifesto.h"
#include "opcoes.h"
#include "plataforma.h"

#include <xalleg.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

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

void prepararJanela() {
    allegro_icon = static_cast<void*>(ICONE_DA_JANELA);
    xwin_set_window_name("kessarin", "Kessarin");
}

void abrirJanela(const Opcoes& opcoes) {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
    const Geometria g = escolherGeometria(opcoes, w, h);
    // The game's 16-bit pictures on a desktop of fewer colours would show false
    // colours: refused, naming why.
    const int profundidade = desktop_color_depth();
    if (profundidade > 0 && profundidade < 15)
        falhaFatal("the desktop shows " + std::to_string(profundidade) +
                   "-bit colour, and the game needs 15-bit colour or more");
    // The window takes the desktop's own pixels where it has 24 or 32-bit ones, and
    // the game converts its picture on the way, in one vectorised pass (a third of
    // the cost of the library's window driver doing it through its tables); else,
    // or where the library cannot open that, a 16-bit window. The game draws in
    // 16-bit colour either way.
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
