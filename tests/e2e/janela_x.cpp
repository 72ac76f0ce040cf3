// What a desktop sees of the game's window, and what a desktop does to it.
//
//   kessarin-janela-x icone WINDOW
//       the icon in the window's hints: prints "WIDTH HEIGHT DUSK" (DUSK: pixels
//       of the icon's dusk-blue disc), or exits 1 when the hints hold no icon
//   kessarin-janela-x fechar WINDOW
//       presses the close button as a window manager does (WM_DELETE_WINDOW)
//   kessarin-janela-x destruir WINDOW
//       destroys the window, as a misbehaving program on the desktop may
//   kessarin-janela-x cadencia SECONDS X Y W H
//       watches a box of the screen for SECONDS, reading it every half millisecond,
//       and prints the new pictures seen a second and the intervals between them
//       (shortest, mean, longest, in ms)
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int icone(Display* d, Window w) {
    XWMHints* dicas = XGetWMHints(d, w);
    if (!dicas || !(dicas->flags & IconPixmapHint)) return 1;
    const Pixmap p = dicas->icon_pixmap;
    XFree(dicas);
    Window raiz;
    int x, y;
    unsigned largura, altura, borda, profundidade;
    if (!XGetGeometry(d, p, &raiz, &x, &y, &largura, &altura, &borda, &profundidade)) return 1;
    XImage* img = XGetImage(d, p, 0, 0, largura, altura, AllPlanes, ZPixmap);
    if (!img) return 1;
    // A pixmap's image carries no colour masks: the screen's visual has them.
    const Visual* v = DefaultVisual(d, DefaultScreen(d));
    auto canal = [](unsigned long px, unsigned long mascara) {
        if (!mascara) return 0UL;
        const unsigned long base = mascara & ~(mascara - 1);
        return ((px & mascara) / base) * 255 / (mascara / base);
    };
    long crepusculo = 0;   // the disc's colour (48, 40, 88), within the screen's depth
    for (unsigned j = 0; j < altura; ++j)
        for (unsigned i = 0; i < largura; ++i) {
            const unsigned long px = XGetPixel(img, int(i), int(j));
            const unsigned long r = canal(px, v->red_mask), g = canal(px, v->green_mask), b = canal(px, v->blue_mask);
            crepusculo += std::labs(long(r) - 48) < 12 && std::labs(long(g) - 40) < 12 && std::labs(long(b) - 88) < 12;
        }
    XDestroyImage(img);
    std::printf("%u %u %ld\n", largura, altura, crepusculo);
    return 0;
}

int fechar(Display* d, Window w) {
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = long(XInternAtom(d, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(d, w, False, NoEventMask, &e);
    XSync(d, False);
    return 0;
}

int destruir(Display* d, Window w) {
    XDestroyWindow(d, w);
    XSync(d, False);
    return 0;
}

int cadencia(Display* d, double segundos, int x, int y, int w, int h) {
    using relogio = std::chrono::steady_clock;
    const auto inicio = relogio::now();
    std::vector<char> anterior;
    std::vector<double> mudancas;
    for (;;) {
        const double t = std::chrono::duration<double, std::milli>(relogio::now() - inicio).count();
        if (t > segundos * 1000) break;
        XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
        if (!img) return 1;
        const size_t n = size_t(img->bytes_per_line) * size_t(h);
        if (anterior.size() != n || std::memcmp(anterior.data(), img->data, n) != 0) {
            if (!anterior.empty()) mudancas.push_back(t);
            anterior.assign(img->data, img->data + n);
        }
        XDestroyImage(img);
        usleep(500);
    }
    std::vector<double> intervalos;
    for (size_t i = 1; i < mudancas.size(); ++i) intervalos.push_back(mudancas[i] - mudancas[i - 1]);
    if (intervalos.empty()) {
        std::printf("0 pictures\n");
        return 0;
    }
    double soma = 0;
    for (double v : intervalos) soma += v;
    std::printf("%.1f pictures/s, intervals %.1f / %.1f / %.1f ms (shortest / mean / longest)\n",
                double(mudancas.size()) / segundos, *std::min_element(intervalos.begin(), intervalos.end()),
                soma / double(intervalos.size()), *std::max_element(intervalos.begin(), intervalos.end()));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 && !(argc == 7 && std::string(argv[1]) == "cadencia")) {
        std::fprintf(stderr, "use: kessarin-janela-x icone|fechar|destruir WINDOW\n"
                             "     kessarin-janela-x cadencia SECONDS X Y W H\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    if (argc == 7) {
        const int r = cadencia(d, std::atof(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                               std::atoi(argv[6]));
        XCloseDisplay(d);
        return r;
    }
    const Window w = Window(std::strtoul(argv[2], nullptr, 0));
    const std::string comando = argv[1];
    const int r = comando == "icone" ? icone(d, w) : comando == "fechar" ? fechar(d, w) : comando == "destruir" ? destruir(d, w) : 2;
    XCloseDisplay(d);
    return r;
}
