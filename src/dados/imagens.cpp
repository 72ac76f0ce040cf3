#include "imagens.h"

#include <allegro.h>

#include "arquivos.h"
#include "formatos.h"
#include "manifesto.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include <unistd.h>

static uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// One row of blue, green, red bytes in 16-bit pixels: the library's makecol16, a
// call a pixel, done here for the whole row (the first picture shown sooner).
static void linha16(uint16_t* __restrict destino, const unsigned char* __restrict p, int w) {
    const int r = _rgb_r_shift_16, g = _rgb_g_shift_16, b = _rgb_b_shift_16;
    for (int x = 0; x < w; ++x, p += 3)
        destino[x] = uint16_t(((p[2] >> 3) << r) | ((p[1] >> 2) << g) | ((p[0] >> 3) << b));
}

// An uncompressed 24-bit BMP takes the fast road; the colours are made exactly as
// the library's own conversion makes them. `d` is the file's header.
static bool ehBmp24(const unsigned char* d) { return (d[28] | d[29] << 8) == 24 && le32(d + 30) == 0; }

// The pixels of a 24-bit BMP that has passed the picture check, a block of rows at
// a time: a full-screen picture's file is half as large again as the picture, and
// held whole beside the pictures already loaded it was the peak of play's memory.
static BITMAP* lerBmp24(const Fonte& f) {
    unsigned char d[54];
    if (!f.ler(0, sizeof d, d) || !ehBmp24(d)) return nullptr;
    const int32_t w = int32_t(le32(d + 18)), hBruto = int32_t(le32(d + 22));
    const uint32_t inicio = le32(d + 10);
    const int h = hBruto < 0 ? -hBruto : hBruto;
    const size_t linha = (size_t(w) * 3 + 3) & ~size_t(3);
    const bool em16 = get_color_depth() == 16;
    BITMAP* b = em16 ? create_bitmap_ex(16, w, h) : create_bitmap(w, h);
    if (!b) return nullptr;
    const int porBloco = int(std::max<size_t>(1, (64 << 10) / linha));
    std::vector<unsigned char> bloco(linha * size_t(std::min(porBloco, h)));
    for (int primeira = 0; primeira < h; primeira += porBloco) {   // the rows as the file has them
        const int n = std::min(porBloco, h - primeira);
        if (!f.ler(inicio + linha * size_t(primeira), linha * size_t(n), bloco.data())) {
            destroy_bitmap(b);
            return nullptr;
        }
        for (int k = 0; k < n; ++k) {
            const int y = hBruto < 0 ? primeira + k : h - 1 - (primeira + k);
            const unsigned char* p = bloco.data() + linha * size_t(k);
            if (em16) {
                linha16(reinterpret_cast<uint16_t*>(b->line[y]), p, w);
                continue;
            }
            for (int x = 0; x < w; ++x, p += 3) putpixel(b, x, y, makecol(p[2], p[1], p[0]));
        }
    }
    return b;
}

// The checked bytes handed to the library's loader as a file of its own.
namespace {
struct Bytes {
    const unsigned char* d;
    long n, p;
};
int bFechar(void* u) {
    delete static_cast<Bytes*>(u);
    return 0;
}
int bLer1(void* u) {
    auto* b = static_cast<Bytes*>(u);
    return b->p < b->n ? b->d[b->p++] : EOF;
}
int bDevolver(int c, void* u) {
    auto* b = static_cast<Bytes*>(u);
    if (b->p == 0) return EOF;
    --b->p;
    return c;
}
long bLer(void* destino, long n, void* u) {
    auto* b = static_cast<Bytes*>(u);
    const long k = std::max(0L, std::min(n, b->n - b->p));
    if (k) std::memcpy(destino, b->d + b->p, size_t(k));
    b->p += k;
    return k;
}
int bEscrever1(int, void*) { return EOF; }
long bEscrever(const void*, long, void*) { return 0; }
int bSaltar(void* u, int deslocamento) {
    auto* b = static_cast<Bytes*>(u);
    if (deslocamento < 0 || deslocamento > b->n - b->p) return -1;
    b->p += deslocamento;
    return 0;
}
int bFim(void* u) {
    auto* b = static_cast<Bytes*>(u);
    return b->p >= b->n;
}
int bErro(void*) { return 0; }
const PACKFILE_VTABLE BYTES = {bFechar, bLer1, bDevolver, bLer, bEscrever1, bEscrever, bSaltar, bFim, bErro};
}  // namespace

PACKFILE* abrirBytes(const unsigned char* dados, size_t n) {
    auto* bytes = new Bytes{dados, long(n), 0};
    PACKFILE* f = pack_fopen_vtable(&BYTES, bytes);
    if (!f) delete bytes;
    return f;
}

BITMAP* imagemDosBytes(const unsigned char* d, size_t n) {
    // The same judgement as the start-up check: what it refuses is never loaded.
    if (!verificarBmp(d, n, "", false).empty()) return nullptr;
    Fonte bytes;
    bytes.dados = d;
    bytes.tamanho = n;
    if (BITMAP* b = lerBmp24(bytes)) return b;
    PACKFILE* f = abrirBytes(d, n);
    if (!f) return nullptr;
    PALETTE paleta = {};   // colours past the file's palette are black
    BITMAP* b = load_bmp_pf(f, paleta);
    pack_fclose(f);
    return b;
}

BITMAP* lerImagem(const char* nome) {
    // The game's own pictures are read from the file a block at a time; any other
    // picture the check accepts is read whole for the library's loader.
    Fonte f;
    if (!abrirArquivoDeDados(nome, TipoArquivo::Imagem, f.fd, f.tamanho).empty()) return nullptr;
    const bool aceita = verificarBmp(f, "", false).empty();
    BITMAP* b = aceita ? lerBmp24(f) : nullptr;
    ::close(f.fd);
    if (b || !aceita) return b;
    std::string dados;
    if (!lerArquivoDeDados(nome, TipoArquivo::Imagem, dados).empty()) return nullptr;
    return imagemDosBytes(reinterpret_cast<const unsigned char*>(dados.data()), dados.size());
}

// One row: a select the compiler turns into vector code.
__attribute__((optimize("tree-vectorize"))) static void linhaComMascara(uint16_t* __restrict t,
                                                                        const uint16_t* __restrict s, int w) {
    for (int x = 0; x < w; ++x) {
        const uint16_t p = s[x];
        t[x] = p == MASK_COLOR_16 ? t[x] : p;
    }
}

void copiarQuadro(BITMAP* destino, BITMAP* origem, int x) {
    const bool memoria16 = is_memory_bitmap(destino) && is_memory_bitmap(origem) &&
                           bitmap_color_depth(destino) == 16 && bitmap_color_depth(origem) == 16 &&
                           destino->w >= LARGURA_TELA && destino->h >= ALTURA_TELA && x >= 0 &&
                           origem->w >= x + LARGURA_TELA && origem->h >= ALTURA_TELA;
    if (!memoria16) {
        blit(origem, destino, x, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);
        return;
    }
    for (int y = 0; y < ALTURA_TELA; ++y)
        std::memcpy(reinterpret_cast<uint16_t*>(destino->line[y]), reinterpret_cast<const uint16_t*>(origem->line[y]) + x,
                    LARGURA_TELA * sizeof(uint16_t));
}

void copiarComMascara(BITMAP* destino, BITMAP* origem) {
    const bool memoria16 = is_memory_bitmap(destino) && is_memory_bitmap(origem) &&
                           bitmap_color_depth(destino) == 16 && bitmap_color_depth(origem) == 16;
    if (!memoria16) {
        draw_sprite(destino, origem, 0, 0);
        return;
    }
    const int w = std::min(destino->w, origem->w), h = std::min(destino->h, origem->h);
    for (int y = 0; y < h; ++y)
        linhaComMascara(reinterpret_cast<uint16_t*>(destino->line[y]),
                        reinterpret_cast<const uint16_t*>(origem->line[y]), w);
}
