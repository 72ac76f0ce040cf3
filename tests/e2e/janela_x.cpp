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
//   kessarin-janela-x resposta PRESSES X Y W H KEY...
//       how soon a key is answered: PRESSES times, once the box of the screen has
//       stood still, at a random moment after, presses the next of the KEYs
//       (X key names: Right, Down...) through XTest, holds it until the box
//       changes, and times that from the press to the first picture read there
//       that differs, reading it every quarter millisecond; prints the median, the
//       95th percentile, the shortest and the longest in ms, and how many presses
//       were answered within half a second (the seed of the moments is printed)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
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

// The box as the screen shows it now; false when it cannot be read.
bool lerCaixa(Display* d, int x, int y, int w, int h, std::vector<char>& caixa) {
    XImage* img = XGetImage(d, DefaultRootWindow(d), x, y, unsigned(w), unsigned(h), AllPlanes, ZPixmap);
    if (!img) return false;
    caixa.assign(img->data, img->data + size_t(img->bytes_per_line) * size_t(h));
    XDestroyImage(img);
    return true;
}

double percentil(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    const double i = p * double(v.size() - 1);
    const size_t a = size_t(i), b = std::min(a + 1, v.size() - 1);
    return v[a] + (v[b] - v[a]) * (i - double(a));
}

int resposta(Display* d, int vezes, int x, int y, int w, int h, const std::vector<std::string>& teclas) {
    int evento, erro, maior, menor;
    if (!XTestQueryExtension(d, &evento, &erro, &maior, &menor)) {
        std::fprintf(stderr, "the X server has no XTest\n");
        return 2;
    }
    std::vector<KeyCode> codigos;
    for (const std::string& t : teclas) {
        const KeySym s = XStringToKeysym(t.c_str());
        const KeyCode c = s == NoSymbol ? 0 : XKeysymToKeycode(d, s);
        if (!c) {
            std::fprintf(stderr, "no key %s\n", t.c_str());
            return 2;
        }
        codigos.push_back(c);
    }
    using relogio = std::chrono::steady_clock;
    auto ms = [](relogio::time_point a, relogio::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    };
    const unsigned semente = std::random_device{}();
    std::mt19937 sorteio(semente);
    std::uniform_real_distribution<double> atraso(0, 60);   // more than two frames of play
    constexpr double PARADA = 150, LIMITE = 500;
    std::vector<double> tempos;
    int semResposta = 0;
    std::vector<char> antes, agora;
    for (int i = 0; i < vezes; ++i) {
        // The box stands still for PARADA ms, then a moment drawn at random passes.
        const auto inicio = relogio::now();
        auto quieta = relogio::now();
        if (!lerCaixa(d, x, y, w, h, antes)) return 1;
        const double espera = atraso(sorteio);
        for (;;) {
            usleep(250);
            if (!lerCaixa(d, x, y, w, h, agora)) return 1;
            const auto t = relogio::now();
            if (agora != antes) {
                antes.swap(agora);
                quieta = t;
            } else if (ms(quieta, t) >= PARADA + espera) {
                break;
            }
            if (ms(inicio, t) > 10000) {
                std::fprintf(stderr, "the box never stood still\n");
                return 1;
            }
        }
        const KeyCode c = codigos[size_t(i) % codigos.size()];
        const auto pressionada = relogio::now();
        XTestFakeKeyEvent(d, c, True, CurrentTime);
        XSync(d, False);
        bool respondida = false;
        for (;;) {
            const auto t = relogio::now();
            if (!lerCaixa(d, x, y, w, h, agora)) return 1;
            if (agora != antes) {
                tempos.push_back(ms(pressionada, t));
                respondida = true;
                break;
            }
            if (ms(pressionada, t) > LIMITE) break;
            usleep(250);
        }
        semResposta += !respondida;
        XTestFakeKeyEvent(d, c, False, CurrentTime);
        XSync(d, False);
    }
    std::printf("seed %u: %d presses, %zu answered within %.0f ms", semente, vezes, tempos.size(), LIMITE);
    if (!tempos.empty())
        std::printf(": median %.1f ms, 95th percentile %.1f ms, shortest %.1f, longest %.1f", percentil(tempos, 0.5),
                    percentil(tempos, 0.95), *std::min_element(tempos.begin(), tempos.end()),
                    *std::max_element(tempos.begin(), tempos.end()));
    std::printf("\n");
    return semResposta == vezes ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    const bool medirResposta = argc >= 8 && std::string(argv[1]) == "resposta";
    if (argc != 3 && !(argc == 7 && std::string(argv[1]) == "cadencia") && !medirResposta) {
        std::fprintf(stderr, "use: kessarin-janela-x icone|fechar|destruir WINDOW\n"
                             "     kessarin-janela-x cadencia SECONDS X Y W H\n"
                             "     kessarin-janela-x resposta PRESSES X Y W H KEY...\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) return 2;
    if (medirResposta) {
        const int r = resposta(d, std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]),
                               std::atoi(argv[6]), std::vector<std::string>(argv + 7, argv + argc));
        XCloseDisplay(d);
        return r;
    }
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
