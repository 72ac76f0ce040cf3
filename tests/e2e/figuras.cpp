// Looks for the game's own pictures in a screenshot of its window (both as BMP
// files, read with the game's library).
//
//   kessarin-figuras figura TELA.bmp FIGURA.bmp X0 Y0 X1 Y1
//       the first top-left corner within X0..X1, Y0..Y1 where the picture is drawn
//       as the game draws it (magenta transparent): prints "x y", or exits 1
//   kessarin-figuras cores TELA.bmp X0 Y0 X1 Y1 R,G,B...
//       pixels of each colour in the box, corners included, then of all others
//   kessarin-figuras texto TELA.bmp X0 Y0 X1 Y1 R,G,B TEXT
//       the first top-left corner within X0..X1, Y0..Y1 where TEXT is written in
//       the built-in font, every pixel of its letters of that colour: "x y", or exits 1
//
// Colours match within a tolerance that absorbs the window's 16-bit colour.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int TOLERANCIA = 14;

struct Cor {
    int r, g, b;
};

Cor corEm(BITMAP* b, int x, int y) {
    const int c = getpixel(b, x, y);
    return {getr32(c), getg32(c), getb32(c)};
}

bool perto(Cor a, Cor b) {
    return std::abs(a.r - b.r) <= TOLERANCIA && std::abs(a.g - b.g) <= TOLERANCIA && std::abs(a.b - b.b) <= TOLERANCIA;
}

BITMAP* ler(const char* nome) {
    BITMAP* b = load_bitmap(nome, nullptr);
    if (!b) {
        std::fprintf(stderr, "kessarin-figuras: cannot read %s\n", nome);
        std::exit(2);
    }
    return b;
}

int figura(BITMAP* tela, BITMAP* f, int x0, int y0, int x1, int y1) {
    struct Opaco {
        int x, y;
        Cor cor;
    };
    std::vector<Opaco> opacos;
    for (int y = 0; y < f->h; ++y)
        for (int x = 0; x < f->w; ++x)
            if (!perto(corEm(f, x, y), {255, 0, 255})) opacos.push_back({x, y, corEm(f, x, y)});
    if (opacos.empty()) return 1;
    const Opaco ancora = opacos[opacos.size() / 2];   // tried first, it rules most places out at once
    for (int y = y0 < 0 ? 0 : y0; y <= y1 && y + f->h <= tela->h; ++y)
        for (int x = x0 < 0 ? 0 : x0; x <= x1 && x + f->w <= tela->w; ++x) {
            if (!perto(corEm(tela, x + ancora.x, y + ancora.y), ancora.cor)) continue;
            bool todos = true;
            for (const Opaco& o : opacos)
                if (!perto(corEm(tela, x + o.x, y + o.y), o.cor)) {
                    todos = false;
                    break;
                }
            if (todos) {
                std::printf("%d %d\n", x, y);
                std::fflush(stdout);   // before any checker that runs at exit
                return 0;
            }
        }
    return 1;
}

int cores(BITMAP* tela, int x0, int y0, int x1, int y1, const std::vector<Cor>& procuradas) {
    std::vector<long> contagem(procuradas.size() + 1, 0);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            size_t i = 0;
            while (i < procuradas.size() && !perto(corEm(tela, x, y), procuradas[i])) ++i;
            ++contagem[i];
        }
    for (size_t i = 0; i < contagem.size(); ++i) std::printf(i ? " %ld" : "%ld", contagem[i]);
    std::printf("\n");
    std::fflush(stdout);
    return 0;
}

int texto(BITMAP* tela, int x0, int y0, int x1, int y1, Cor cor, const char* t) {
    BITMAP* letras = create_bitmap(text_length(font, t), text_height(font));
    clear_to_color(letras, makecol(0, 0, 0));
    textout_ex(letras, font, t, 0, 0, makecol(255, 255, 255), -1);
    std::vector<std::pair<int, int>> pontos;
    for (int y = 0; y < letras->h; ++y)
        for (int x = 0; x < letras->w; ++x)
            if (getpixel(letras, x, y) != makecol(0, 0, 0)) pontos.emplace_back(x, y);
    destroy_bitmap(letras);
    for (int y = y0 < 0 ? 0 : y0; y <= y1 && y + 8 <= tela->h; ++y)
        for (int x = x0 < 0 ? 0 : x0; x <= x1; ++x) {
            bool todos = !pontos.empty();
            for (size_t i = 0; todos && i < pontos.size(); ++i) {
                const int px = x + pontos[i].first, py = y + pontos[i].second;
                todos = px < tela->w && perto(corEm(tela, px, py), cor);
            }
            if (todos) {
                std::printf("%d %d\n", x, y);
                std::fflush(stdout);
                return 0;
            }
        }
    return 1;
}

int uso() {
    std::fprintf(stderr,
                 "use: kessarin-figuras figura TELA.bmp FIGURA.bmp X0 Y0 X1 Y1\n"
                 "     kessarin-figuras cores TELA.bmp X0 Y0 X1 Y1 R,G,B...\n"
                 "     kessarin-figuras texto TELA.bmp X0 Y0 X1 Y1 R,G,B TEXT\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return uso();
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return 2;
    set_color_depth(32);
    set_color_conversion(COLORCONV_TOTAL);
    const std::string comando = argv[1];
    if (comando == "figura" && argc == 8) {
        BITMAP* tela = ler(argv[2]);
        BITMAP* f = ler(argv[3]);
        const int r = figura(tela, f, std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7]));
        destroy_bitmap(f);
        destroy_bitmap(tela);
        return r;
    }
    if (comando == "cores" && argc >= 8) {
        std::vector<Cor> procuradas;
        for (int i = 7; i < argc; ++i) {
            Cor c{};
            if (std::sscanf(argv[i], "%d,%d,%d", &c.r, &c.g, &c.b) != 3) return uso();
            procuradas.push_back(c);
        }
        BITMAP* tela = ler(argv[2]);
        const int r = cores(tela, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]),
                            procuradas);
        destroy_bitmap(tela);
        return r;
    }
    if (comando == "texto" && argc == 9) {
        Cor c{};
        if (std::sscanf(argv[7], "%d,%d,%d", &c.r, &c.g, &c.b) != 3) return uso();
        BITMAP* tela = ler(argv[2]);
        const int r = texto(tela, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), c, argv[8]);
        destroy_bitmap(tela);
        return r;
    }
    return uso();
}
