// The window: opening it at its size or over the whole screen, following it as the
// player resizes or maximises it, its icon, name and close button, the end when the
// display goes, and the one road by which a picture reaches it.
#include "janela.h"

#include <allegro.h>

#include "imagemDaJanela.h"
#include "imagens.h"
#include "manifesto.h"
#include "mudancas.h"
#include "opcoes.h"
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

#include <xalleg.h>
#include <allegro/internal/aintern.h>
#include <allegro/platform/aintunix.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

#include <X11/Xatom.h>
#include <unistd.h>

// The window's icon at 32, 48, 64 and 128 pixels, drawn by the generator from the
// same art as the desktop icons (width, height, then the pixels as ARGB, size
// after size).
extern const unsigned long ICONES_DA_JANELA[];
extern const unsigned long TAMANHO_ICONES_DA_JANELA;
// The library's window driver: puts a part of its X image on the window (through
// _xwin_window_redrawer, which asks again for a part of the window that was
// exposed); and its own reading of the X events, which the game's reading wraps.
extern "C" void _xwin_redraw_window(int x, int y, int w, int h);
extern "C" void _xwin_private_handle_input(void);

namespace {

Geometria geometria;
BITMAP* mostrado = nullptr;    // what the window shows, at 800 x 600: compared with the next picture,
                               // and shown again when the window is resized
bool mostradoNaImagem = false; // the window shows mostrado, through the geometry in use
BITMAP* ultimo = nullptr;      // the last picture without the pointer, while mostrado is not that
                               // (kept from a picture with the pointer on; let go in play)
BITMAP* composto = nullptr;    // the picture with the pointer over it
bool imagemPropria = false;    // the pictures go through the game's own X image (imagemDaJanela)
void (*redesenhoDaBiblioteca)(int, int, int, int) = nullptr;   // the library's, while it is replaced
BITMAP* ampliado = nullptr;    // a window whose image the library converts: the enlarged picture
bool somenteInteira = false;   // --integer: a resized window too shows whole multiples only
int larguraDesktop = 0, alturaDesktop = 0;
Display* vigia = nullptr;      // a connection of the game's own that hears the window change size
bool pronta = false;           // the window is open and its geometry set

// The library's X lock, held while a picture goes to the window: the library's
// background thread, which follows the window's size and redraws what was
// exposed, draws there too.
struct TravaX {
    bool ativa;
    explicit TravaX(bool a) : ativa(a) {
        if (ativa) XLOCK();
    }
    ~TravaX() {
        if (ativa) XUNLOCK();
    }
    TravaX(const TravaX&) = delete;
    TravaX& operator=(const TravaX&) = delete;
};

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
    const std::string aviso = std::string("kessarin: ") + _("the display has closed: ending") + "\n";
    if (::write(STDERR_FILENO, aviso.data(), aviso.size()) < 0) {}
    salvarAntesDeSair();
    std::_Exit(1);
}

// The one line that says why the game ends from outside, said once whichever
// thread finds it; the game then ends through its loops, which save what was played.
void terminarPorFora(const std::string& linha) {
    static std::atomic<bool> dito{false};
    if (!dito.exchange(true))
        if (::write(STDERR_FILENO, linha.data(), linha.size()) < 0) {}
    pedirFim(1);
}

std::string janelaDestruida() {
    return std::string("kessarin: ") + _("the game's window was destroyed by another program: ending") + "\n";
}

// A request the server refused: in play that is the window destroyed by another
// program. Xlib would print its own page and end the process on the spot.
int aoErroDoX(Display* d, XErrorEvent* e) {
    if (e->error_code == BadWindow || e->error_code == BadDrawable) {
        terminarPorFora(janelaDestruida());
    } else {
        char texto[128] = "";
        XGetErrorText(d, e->error_code, texto, sizeof texto);
        terminarPorFora("kessarin: " + preencher(_("the display refused a request (%s): ending"), texto) + "\n");
    }
    return 0;
}

// The close button ends the game as ESC does, with status 0: the callback only asks
// for the end, which the loops and the waits read.
void aoFechar() { pedirFim(0); }

Window janelaX() { return _xwin.wm_window != None ? _xwin.wm_window : _xwin.window; }

// Asks the window manager to show the window over the whole screen, panels
// included, without touching the monitor's mode, or to take it back to a window.
// Without a window manager the desktop-sized window at the corner already covers
// the screen.
void pedirTelaCheia(bool sim) {
    XLOCK();
    Display* d = _xwin.display;
    const Window w = janelaX();
    if (d && w != None) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = XInternAtom(d, "_NET_WM_STATE", False);
        e.xclient.format = 32;
        e.xclient.data.l[0] = sim ? 1 : 0;   // add or remove
        e.xclient.data.l[1] = long(XInternAtom(d, "_NET_WM_STATE_FULLSCREEN", False));
        e.xclient.data.l[3] = 1;   // asked by an application
        XSendEvent(d, DefaultRootWindow(d), False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
        XFlush(d);
    }
    XUNLOCK();
}


// The part of the desktop left to windows, as the window manager tells it
// (_NET_WORKAREA, of the desktop in view); nothing without a window manager.
struct AreaDeTrabalho {
    long x = 0, y = 0, largura = 0, altura = 0;
};
AreaDeTrabalho lerAreaDeTrabalho() {
    AreaDeTrabalho a;
    TravaX trava(true);
    Display* d = _xwin.display;
    if (!d) return a;
    auto lerCardinais = [d](const char* nome, long quantos, std::vector<long>& valores) {
        Atom tipo = None;
        int formato = 0;
        unsigned long n = 0, resto = 0;
        unsigned char* dados = nullptr;
        valores.clear();
        if (XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, nome, False), 0, quantos, False, XA_CARDINAL,
                               &tipo, &formato, &n, &resto, &dados) == Success &&
            dados && formato == 32)
            valores.assign(reinterpret_cast<long*>(dados), reinterpret_cast<long*>(dados) + n);
        if (dados) XFree(dados);
    };
    std::vector<long> atual, areas;
    lerCardinais("_NET_CURRENT_DESKTOP", 1, atual);
    lerCardinais("_NET_WORKAREA", 4 * 64, areas);
    const size_t i = atual.empty() ? 0 : size_t(std::max(0L, atual[0]));
    if (areas.size() >= 4 * (i + 1) && areas[4 * i + 2] > 0 && areas[4 * i + 3] > 0) {
        a.x = areas[4 * i];
        a.y = areas[4 * i + 1];
        a.largura = areas[4 * i + 2];
        a.altura = areas[4 * i + 3];
    }
    return a;
}

bool haGerenteDeJanelas(Display* d) {
    Atom tipo = None;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char* dados = nullptr;
    const bool ha = XGetWindowProperty(d, DefaultRootWindow(d), XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False), 0,
                                       1, False, XA_WINDOW, &tipo, &formato, &n, &resto, &dados) == Success &&
                    n == 1;
    if (dados) XFree(dados);
    return ha;
}

// The icon of the window's hints, for window managers that read no _NET_WM_ICON:
// the 64 x 64 one in the screen's pixels, masked where it is transparent. Made
// here rather than by the library from a picture of named colours, which asks the
// X server for each colour in turn before the window appears (2 to 4 ms).
void darIconeNasDicas(Display* d, Window w) {
    constexpr unsigned long LADO = 64;
    const unsigned long *p = ICONES_DA_JANELA, *fim = ICONES_DA_JANELA + TAMANHO_ICONES_DA_JANELA;
    while (fim - p >= 2 && !(p[0] == LADO && p[1] == LADO)) p += 2 + p[0] * p[1];
    if (fim - p < long(2 + LADO * LADO)) return;
    p += 2;
    const int tela = DefaultScreen(d), profundidade = DefaultDepth(d, tela);
    Visual* v = DefaultVisual(d, tela);
    if (v->c_class != TrueColor) return;   // the game refuses the desktops that have no such pixels
    XImage* imagem = XCreateImage(d, v, unsigned(profundidade), ZPixmap, 0, nullptr, LADO, LADO, 32, 0);
    if (!imagem) return;
    imagem->data = static_cast<char*>(std::calloc(size_t(imagem->bytes_per_line), LADO));
    if (!imagem->data) {
        XDestroyImage(imagem);
        return;
    }
    // A channel of 0 to 255 in the bits of its mask.
    auto canal = [](unsigned long valor, unsigned long mascara) {
        if (!mascara) return 0UL;
        const unsigned long base = mascara & ~(mascara - 1), maior = mascara / base;
        return (valor * maior / 255) * base;
    };
    std::vector<unsigned char> mascara(LADO / 8 * LADO, 0);   // one bit a pixel, the first in the low bit
    for (unsigned long y = 0; y < LADO; ++y)
        for (unsigned long x = 0; x < LADO; ++x) {
            const unsigned long argb = p[y * LADO + x];
            XPutPixel(imagem, int(x), int(y),
                      canal(argb >> 16 & 0xFF, v->red_mask) | canal(argb >> 8 & 0xFF, v->green_mask) |
                          canal(argb & 0xFF, v->blue_mask));
            if (argb >> 24) mascara[y * LADO / 8 + x / 8] |= static_cast<unsigned char>(1u << (x % 8));
        }
    const Pixmap icone = XCreatePixmap(d, w, LADO, LADO, unsigned(profundidade));
    const GC gc = XCreateGC(d, icone, 0, nullptr);
    XPutImage(d, icone, gc, imagem, 0, 0, 0, 0, LADO, LADO);
    XFreeGC(d, gc);
    XDestroyImage(imagem);
    const Pixmap recorte = XCreateBitmapFromData(d, w, reinterpret_cast<const char*>(mascara.data()), LADO, LADO);
    XWMHints* dicas = XGetWMHints(d, w);
    if (!dicas) dicas = XAllocWMHints();
    if (!dicas) return;
    dicas->flags |= IconPixmapHint | IconMaskHint;
    dicas->icon_pixmap = icone;
    dicas->icon_mask = recorte;
    XSetWMHints(d, w, dicas);
    XFree(dicas);
}

// What the desktop's task list and window manager read of the window: its name
// in UTF-8, the process and machine it belongs to, and its icon at every size.
void nomearJanela(Display* d, Window w) {
    static const char nome[] = "Kessarin";
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False), 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(nome), int(sizeof nome - 1));
    const long pid = long(getpid());
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    char maquina[256] = "";
    if (gethostname(maquina, sizeof maquina - 1) == 0 && maquina[0]) {
        XChangeProperty(d, w, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(maquina), int(std::strlen(maquina)));
    }
    XChangeProperty(d, w, XInternAtom(d, "_NET_WM_ICON", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(ICONES_DA_JANELA), int(TAMANHO_ICONES_DA_JANELA));
    darIconeNasDicas(d, w);
}

// The size the library's window is opened at when the game sends its pictures
// itself: the library's image of that size is never shown.
constexpr int LARGURA_DA_BIBLIOTECA = 80, ALTURA_DA_BIBLIOTECA = 60;

// The smallest window the player may make: a quarter of the picture.
constexpr int LARGURA_MINIMA = LARGURA_TELA / 2, ALTURA_MINIMA = ALTURA_TELA / 2;

// The largest the window may be: the desktop (or the window asked for, when
// larger), and with the library's own image no more than that image holds.
int larguraMaxima(const Geometria& g) {
    const int maior = std::max(larguraDesktop, g.larguraJanela);
    return imagemPropria || !screen ? maior : screen->w;
}
int alturaMaxima(const Geometria& g) {
    const int maior = std::max(alturaDesktop, g.alturaJanela);
    return imagemPropria || !screen ? maior : screen->h;
}

// Lets the window be resized and maximised up to its largest, at the geometry's
// size; the first time, with a window manager that placed it at the size the
// library mapped it, in the middle of the work area.
void ajustarJanelaX(const Geometria& g, bool primeira, const AreaDeTrabalho& area) {
    TravaX trava(true);
    Display* d = _xwin.display;
    const Window w = janelaX();
    if (!d || w == None || !screen) return;
    if (XSizeHints* dicas = XAllocSizeHints()) {
        dicas->flags = PMinSize | PMaxSize;
        dicas->max_width = larguraMaxima(g);
        dicas->max_height = alturaMaxima(g);
        dicas->min_width = std::min(LARGURA_MINIMA, dicas->max_width);
        dicas->min_height = std::min(ALTURA_MINIMA, dicas->max_height);
        XSetWMNormalHints(d, w, dicas);
        XFree(dicas);
    }
    if (primeira) nomearJanela(d, w);
    if (!g.telaCheia) {
        if (!primeira) pedirTelaCheia(false);
        if (primeira && haGerenteDeJanelas(d)) {
            const long ax = area.largura > 0 ? area.x : 0, ay = area.largura > 0 ? area.y : 0;
            const long al = area.largura > 0 ? area.largura : larguraDesktop;
            const long aa = area.largura > 0 ? area.altura : alturaDesktop;
            XMoveResizeWindow(d, w, int(ax + std::max(0L, (al - g.larguraJanela) / 2)),
                              int(ay + std::max(0L, (aa - MOLDURA_VERTICAL / 2 - g.alturaJanela) / 2)),
                              unsigned(g.larguraJanela), unsigned(g.alturaJanela));
        } else {
            XResizeWindow(d, w, unsigned(g.larguraJanela), unsigned(g.alturaJanela));
        }
    } else if (!primeira || imagemPropria) {   // the library's window was opened smaller
        XMoveResizeWindow(d, w, 0, 0, unsigned(g.larguraJanela), unsigned(g.alturaJanela));
    }
    if (g.telaCheia) pedirTelaCheia(true);
    // The game's own connection hears the window's changes of size: the library's
    // reading of events would take them first and drop them.
    if (!vigia) vigia = XOpenDisplay(DisplayString(d));
    if (vigia && primeira) {
        XSelectInput(vigia, w, StructureNotifyMask);
        XFlush(vigia);
    }
    XFlush(d);
}

void mostrar(BITMAP* saida, BITMAP* quadro, bool tudo);

// The window shows the geometry in use anew: its own image made for the box, the
// bars black and the picture it showed (none yet: all black), or the library's
// image cleared and the picture in it. The library's X lock is held.
void refazerAJanela() {
    const Geometria& g = geometria;
    if (imagemPropria) {
        if (!prepararImagemDaJanela(_xwin.display, _xwin.window, formatoDoX(_xwin.display), g)) return;
        pintarMolduras({0, 0, g.larguraJanela - 1, g.alturaJanela - 1});
        if (!mostrado) pintarDePreto({g.x, g.y, g.x + g.largura - 1, g.y + g.altura - 1});
    } else {
        clear_to_color(screen, 0);
    }
    if (mostrado) mostrar(screen, mostrado, true);
    if (!imagemPropria) _xwin_redraw_window(0, 0, g.larguraJanela, g.alturaJanela);
}

// The window takes a new size: the picture's box is laid out again in it, on black,
// and what the window showed is shown again there at once (a menu waiting for a
// key draws nothing new). The library's X lock is held.
void refazerNoTamanho(int largura, int altura) {
    if (!screen) return;
    largura = std::clamp(largura, 1, larguraMaxima(geometria));
    altura = std::clamp(altura, 1, alturaMaxima(geometria));
    geometria = geometriaDaJanela(largura, altura, somenteInteira, geometria.telaCheia);
    refazerAJanela();
}

// The library asks again for a part of the window that was exposed: the bars
// there, and the picture's part under it from what the window shows, widened by a
// pixel for the blends of a size between whole multiples. The library's X lock is held.
void redesenhar(int x, int y, int w, int h) {
    if (!imagemDaJanelaPronta() || w < 1 || h < 1) return;
    const Geometria& g = geometria;
    pintarMolduras({x, y, x + w - 1, y + h - 1});
    if (!mostrado || !mostradoNaImagem) return;
    int x0, y0, x1, y1;
    paraOQuadro(g, x, y, x0, y0);
    paraOQuadro(g, x + w - 1, y + h - 1, x1, y1);
    enviarParte(mostrado, {x0 - 1, y0 - 1, x1 + 1, y1 + 1});
    concluirEnvio();
}

// The library's background thread reads the X events every few milliseconds; the
// game reads its own connection's after, for the window's size.
void aoLerEventos() {
    _xwin_private_handle_input();
    if (!vigia || !pronta) return;
    int largura = 0, altura = 0;
    const Window w = janelaX();
    bool destruida = false;
    while (XPending(vigia)) {
        XEvent e;
        XNextEvent(vigia, &e);
        if (e.type == ConfigureNotify && e.xconfigure.window == w) {
            largura = e.xconfigure.width;
            altura = e.xconfigure.height;
        }
        destruida = destruida || (e.type == DestroyNotify && e.xdestroywindow.window == w);
    }
    // Heard here at once, even on a still screen, which sends the window nothing
    // that could be refused.
    if (destruida) {
        pronta = false;
        terminarPorFora(janelaDestruida());
        return;
    }
    if (largura > 0 && (largura != geometria.larguraJanela || altura != geometria.alturaJanela))
        refazerNoTamanho(largura, altura);
}
}  // namespace

void fecharJanela() {
    TravaX trava(screen != nullptr);
    pronta = false;
    if (imagemPropria) {
        _xwin_window_redrawer = redesenhoDaBiblioteca;
        soltarImagemDaJanela();
        imagemPropria = false;
    }
}

void prepararJanela() {
    xwin_set_window_name("kessarin", "Kessarin");
}

void abrirJanela(const Opcoes& opcoes) {
    int w = 0, h = 0;
    if (get_desktop_resolution(&w, &h) != 0) w = h = 0;
    larguraDesktop = w;
    alturaDesktop = h;
    const AreaDeTrabalho area = lerAreaDeTrabalho();
    const Geometria g = escolherGeometria(opcoes, w, h, int(area.largura), int(area.altura));
    if (g.reduzida)
        std::fprintf(stderr, "kessarin: %s\n",
                     preencher(_("scale %d, a %d x %d window, is larger than the %d x %d desktop: the window is %d x %d"),
                               opcoes.escala, LARGURA_TELA * opcoes.escala, ALTURA_TELA * opcoes.escala,
                               area.largura > 0 ? int(area.largura) : w, area.largura > 0 ? int(area.altura) : h,
                               g.larguraJanela, g.alturaJanela)
                         .c_str());
    // The game's 16-bit pictures on a desktop of fewer colours would show false
    // colours: refused, naming why.
    const int profundidade = desktop_color_depth();
    if (profundidade > 0 && profundidade < 15)
        falhaFatal(preencher(_("the desktop shows %d-bit colour, and the game needs 15-bit colour or more"), profundidade));
    // The library's window has an X image of one fixed size, the size it is opened
    // at. Where the game writes the desktop's pixels itself, its pictures go through
    // an image of its own (imagemDaJanela), made for the window's size as it comes
    // and goes, so the library's is made as small as can be and never used. Else the
    // library converts the pictures in its own image, made the desktop's size so
    // that the window may grow to a maximised or fullscreen one in it, and opened
    // anew only when asked for more than that (a desktop that grew).
    const FormatoDoX formato = _xwin.display ? formatoDoX(_xwin.display) : FormatoDoX{};
    const bool primeira = !screen || (!imagemPropria && (screen->w < g.larguraJanela || screen->h < g.alturaJanela));
    if (primeira) {
        pronta = false;
        if (imagemPropria) {
            _xwin_window_redrawer = redesenhoDaBiblioteca;
            soltarImagemDaJanela();
            imagemPropria = false;
        }
        const bool propria = formato.bytes > 0;
        const int sala = propria ? LARGURA_DA_BIBLIOTECA : std::max(g.larguraJanela, w);
        const int salaAltura = propria ? ALTURA_DA_BIBLIOTECA : std::max(g.alturaJanela, h);
        // The window takes the desktop's own pixels where it has 24 or 32-bit ones,
        // and the game converts its picture on the way, in one vectorised pass (a
        // third of the cost of the library's window driver doing it through its
        // tables); else, or where the library cannot open that, a 16-bit window.
        // The game draws in 16-bit colour either way.
        bool aberta = false;
        if (profundidade >= 24) {
            set_color_depth(32);
            aberta = set_gfx_mode(GFX_AUTODETECT_WINDOWED, sala, salaAltura, 0, 0) == 0;
        }
        set_color_depth(16);
        if (!aberta && set_gfx_mode(GFX_AUTODETECT_WINDOWED, sala, salaAltura, 0, 0) != 0)
            falhaFatal(preencher(_("cannot open a %d x %d window in 16-bit colour: %s"), g.larguraJanela,
                                 g.alturaJanela, allegro_error));
        XSetIOErrorHandler(aoPerderODisplay);
        XSetErrorHandler(aoErroDoX);
        set_window_title("Kessarin");
        set_close_button_callback(aoFechar);
        if (propria && _xwin.window != None) {
            // The library draws in a window of its own inside the one the desktop
            // manages, of the size it was opened at: made as large as the window
            // may be (the outer one cuts it to its size).
            TravaX trava(true);
            imagemPropria = true;
            XResizeWindow(_xwin.display, _xwin.window, unsigned(larguraMaxima(g)), unsigned(alturaMaxima(g)));
            redesenhoDaBiblioteca = _xwin_window_redrawer;
            _xwin_window_redrawer = redesenhar;
        }
    }
    somenteInteira = opcoes.somenteInteira;
    ajustarJanelaX(g, primeira, area);
    {
        TravaX trava(true);
        usarGeometria(g);
        if (imagemPropria || !primeira) refazerAJanela();   // a new library image comes cleared by the library
        else if (mostrado) mostrar(screen, mostrado, true);
        pronta = true;
        _xwin_input_handler = aoLerEventos;
    }
}

void ajustarAlcanceDoPonteiro() {
    set_mouse_range(0, 0, larguraMaxima(geometria) - 1, alturaMaxima(geometria) - 1);
}

const Geometria& geometriaAtual() { return geometria; }

void usarGeometria(const Geometria& g) {
    geometria = g;
    mostradoNaImagem = false;
}

void soltarQuadrosDoMenu() {
    destroy_bitmap(ultimo);
    destroy_bitmap(composto);
    ultimo = composto = nullptr;
}

void apresentar(BITMAP* saida, BITMAP* quadro, bool opaco, bool comPonteiro) {
    if (!saida || !quadro) return;
    const bool naJanela = saida == screen;
    TravaX trava(naJanela);
    const Geometria& g = geometria;
    // A memory screen of the picture's size and pixels (the tests' and the tools'):
    // the picture is copied onto it, or with the mask colour laid over what it holds.
    if (!naJanela && !comPonteiro && bitmap_color_depth(saida) == 16 && g.largura == LARGURA_TELA &&
        g.altura == ALTURA_TELA) {
        const bool noCanto = g.x == 0 && g.y == 0;
        if (opaco && noCanto)
            copiarQuadro(saida, quadro);
        else if (opaco)
            blit(quadro, saida, 0, 0, g.x, g.y, LARGURA_TELA, ALTURA_TELA);
        else if (noCanto)
            copiarComMascara(saida, quadro);
        else
            draw_sprite(saida, quadro, g.x, g.y);
        return;
    }
    // Otherwise it is laid over the last picture presented: the window shows that
    // at 800 x 600 (mostrado) unless the pointer was drawn over it.
    if (!opaco || comPonteiro || !naJanela) {
        const bool guardado = ultimo != nullptr;
        if (!bitmapDoTamanho(ultimo, LARGURA_TELA, ALTURA_TELA)) return;
        if (opaco) {
            copiarQuadro(ultimo, quadro);
        } else {
            if (naJanela && !guardado && mostrado) copiarQuadro(ultimo, mostrado);
            copiarComMascara(ultimo, quadro);
        }
        quadro = ultimo;
    } else {
        soltarQuadrosDoMenu();   // mostrado is the last picture
    }
    if (comPonteiro && mouse_sprite) {
        if (!bitmapDoTamanho(composto, LARGURA_TELA, ALTURA_TELA)) return;
        copiarQuadro(composto, quadro);
        draw_sprite(composto, mouse_sprite, ponteiroX() - mouse_x_focus, ponteiroY() - mouse_y_focus);
        quadro = composto;
    }
    mostrar(saida, quadro, false);
}

namespace {

// The library's window driver sends the picture when its background thread next
// syncs (every 10 ms); syncing now puts each picture on the screen when it is
// presented, so the frames keep their even spacing. (The library's vsync would
// also spin until its simulated 70 Hz retrace.)
void sincronizar() {
    if (!_xwin.display) return;
    XLOCK();
    XSync(_xwin.display, False);
    XUNLOCK();
}

// The parts of the picture that changed, each band's alone or two bands together
// where their union is hardly larger than the two, enlarged and put on the window
// through its own image.
void enviarPartes(const Retangulo* partes, int quantas) {
    auto area = [](const Retangulo& r) { return long(r.largura()) * r.altura(); };
    Retangulo junto;
    for (int i = 0; i < quantas; ++i) {
        const Retangulo& r = partes[i];
        if (r.vazio()) continue;
        if (!junto.vazio()) {
            const Retangulo uniao{std::min(junto.x0, r.x0), std::min(junto.y0, r.y0), std::max(junto.x1, r.x1),
                                  std::max(junto.y1, r.y1)};
            if (r.y0 <= junto.y1 + 1 && 4 * area(uniao) <= 5 * (area(junto) + area(r))) {
                junto = uniao;
                continue;
            }
            enviarParte(mostrado, junto);
        }
        junto = r;
    }
    if (!junto.vazio()) enviarParte(mostrado, junto);
    concluirEnvio();   // on the screen when presented, so the frames keep their even spacing
}

// The picture (16-bit, 800 x 600, opaque) on saida through the geometry in use. On
// the window, only what differs from what it shows is enlarged and sent, band by
// band (all of it when tudo, or when the window does not show it); a still screen
// sends nothing.
void mostrar(BITMAP* saida, BITMAP* quadro, bool tudo) {
    const Geometria& g = geometria;
    if (saida != screen) {
        if (g.x == 0 && g.y == 0 && g.largura == saida->w && g.altura == saida->h) {
            ampliar(saida, quadro);
        } else if (BITMAP* caixa = create_sub_bitmap(saida, g.x, g.y, g.largura, g.altura)) {
            ampliar(caixa, quadro);
            destroy_bitmap(caixa);
        }
        return;
    }
    if (!bitmapDoTamanho(mostrado, LARGURA_TELA, ALTURA_TELA)) return;
    if (!imagemPropria || !imagemDaJanelaPronta()) {
        // A window whose pixels the game does not write: the library converts what
        // it is given, whole.
        if (quadro != mostrado) copiarQuadro(mostrado, quadro);
        mostradoNaImagem = false;
        BITMAP* b = bitmapDoTamanho(ampliado, g.largura, g.altura, bitmap_color_depth(saida));
        if (!b) return;
        ampliar(b, mostrado);
        blit(b, saida, 0, 0, g.x, g.y, g.largura, g.altura);
        sincronizar();
        return;
    }
    Retangulo partes[FAIXAS];
    int quantas = 1;
    if (tudo || !mostradoNaImagem) {
        if (quadro != mostrado) copiarQuadro(mostrado, quadro);
        partes[0] = {0, 0, LARGURA_TELA - 1, ALTURA_TELA - 1};
    } else {
        quantas = copiarMudancas(mostrado, quadro, partes);
    }
    mostradoNaImagem = true;
    if (quantas > 0) enviarPartes(partes, quantas);
}

}  // namespace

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
