// The checks and the loaders are one judgement: whatever the picture, sample or
// tune check accepts, the game's loaders load, with the pixels and samples the file
// holds (against a plain reference decoder), and a tune the check accepts is loaded
// and played through to its end by the library's own player on its silent driver.
// Run over the seed corpus this is the "checked implies loads" test of every seed.
// Needs an X display (the library's timers run on its X system).
#include <allegro.h>

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formatos.h"
#include "imagens.h"

namespace {

[[noreturn]] void falhar(const char* porque) {
    std::fprintf(stderr, "fuzz_carregadores: %s\n", porque);
    std::abort();
}

uint32_t le32(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint32_t le16(const uint8_t* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }

// Bytes as a library file.
struct Bytes {
    const uint8_t* d;
    long n, p;
};
int fechar(void*) { return 0; }
int ler1(void* u) { auto* b = static_cast<Bytes*>(u); return b->p < b->n ? b->d[b->p++] : EOF; }
int devolver(int c, void* u) { auto* b = static_cast<Bytes*>(u); if (b->p == 0) return EOF; --b->p; return c; }
long ler(void* o, long n, void* u) {
    auto* b = static_cast<Bytes*>(u);
    long k = n < b->n - b->p ? n : b->n - b->p;
    if (k < 0) k = 0;
    if (k) std::memcpy(o, b->d + b->p, size_t(k));
    b->p += k;
    return k;
}
int escrever1(int, void*) { return EOF; }
long escrever(const void*, long, void*) { return 0; }
int saltar(void* u, int o) { auto* b = static_cast<Bytes*>(u); if (o < 0 || o > b->n - b->p) return -1; b->p += o; return 0; }
int fim(void* u) { auto* b = static_cast<Bytes*>(u); return b->p >= b->n; }
int erro(void*) { return 0; }
const PACKFILE_VTABLE VTABELA = {fechar, ler1, devolver, ler, escrever1, escrever, saltar, fim, erro};

// The colour of pixel (x, y) as the file means it, 8 bits a channel.
void referencia(const uint8_t* d, int x, int y, int& r, int& g, int& b) {
    const int32_t w = int32_t(le32(d + 18)), hb = int32_t(le32(d + 22));
    const int h = hb < 0 ? -hb : hb;
    const uint32_t bits = le16(d + 28), compressao = le32(d + 30), inicio = le32(d + 10);
    const size_t linha = (size_t(w) * bits + 31) / 32 * 4;
    const uint8_t* l = d + inicio + linha * size_t(hb < 0 ? y : h - 1 - y);
    if (bits <= 8) {
        const uint32_t cores = (inicio - 54) / 4;
        const size_t bit = size_t(x) * bits;
        const uint32_t i = (l[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        if (i >= cores) { r = g = b = 0; return; }
        const uint8_t* c = d + 54 + 4 * i;
        r = c[2]; g = c[1]; b = c[0];
    } else if (bits == 16) {
        const uint32_t v = le16(l + 2 * x);
        const bool m565 = compressao == 3 && le32(d + 54) == 0xF800;
        if (m565) { r = int((v >> 11) * 255 / 31); g = int(((v >> 5) & 63) * 255 / 63); }
        else { r = int(((v >> 10) & 31) * 255 / 31); g = int(((v >> 5) & 31) * 255 / 31); }
        b = int((v & 31) * 255 / 31);
    } else {
        const uint8_t* p = l + size_t(x) * (bits / 8);
        r = p[2]; g = p[1]; b = p[0];
    }
}

void imagem(const uint8_t* d, size_t n) {
    if (!verificarBmp(d, n, "f.bmp", false).empty()) return;
    BITMAP* bm = imagemDosBytes(d, n);
    if (!bm) falhar("a picture the check accepts is not loaded");
    const int w = int(le32(d + 18)), hb = int32_t(le32(d + 22)), h = hb < 0 ? -hb : hb;
    if (bm->w != w || bm->h != h || bitmap_color_depth(bm) != 16) falhar("a picture is loaded at another size");
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int r, g, b;
            referencia(d, x, y, r, g, b);
            const int p = getpixel(bm, x, y);
            // A palette goes through the library's 6-bit colours: a step of rounding.
            if (std::abs(getr16(p) - r) > 12 || std::abs(getg16(p) - g) > 12 || std::abs(getb16(p) - b) > 12)
            {
                std::fprintf(stderr, "(%d, %d): %d %d %d, file %d %d %d\n", x, y, getr16(p), getg16(p), getb16(p), r, g, b);
                falhar("a picture is loaded with other colours");
            }
        }
    destroy_bitmap(bm);
}

void amostra(const uint8_t* d, size_t n) {
    if (!verificarWav(d, n, "f.wav").empty()) return;
    Bytes bytes{d, long(n), 0};
    PACKFILE* f = pack_fopen_vtable(&VTABELA, &bytes);
    SAMPLE* s = load_wav_pf(f);
    pack_fclose(f);
    if (!s) falhar("a sample the check accepts is not loaded");
    // The format and data chunks again, plainly.
    size_t p = 12, dados = 0;
    uint32_t canais = 0, bits = 0, freq = 0, tamanho = 0;
    while (p + 8 <= n) {
        const uint32_t t = le32(d + p + 4);
        if (std::memcmp(d + p, "fmt ", 4) == 0) { canais = le16(d + p + 10); freq = le32(d + p + 12); bits = le16(d + p + 22); }
        if (std::memcmp(d + p, "data", 4) == 0) { dados = p + 8; tamanho = t; }
        p += 8 + t;
    }
    const uint32_t quadros = tamanho / canais / (bits / 8);
    if (s->bits != int(bits) || (s->stereo != 0) != (canais == 2) || s->freq != int(freq) || s->len != quadros)
        falhar("a sample is loaded in another format or length");
    for (uint32_t i = 0; i < quadros * canais; ++i) {
        const uint32_t v = bits == 8 ? d[dados + i] : (le16(d + dados + 2 * i) ^ 0x8000);
        const uint32_t w = bits == 8 ? static_cast<uint8_t*>(s->data)[i] : static_cast<uint16_t*>(s->data)[i];
        if (v != w) falhar("a sample is loaded with other values");
    }
    destroy_sample(s);
}

void musica(const uint8_t* d, size_t n) {
    if (!verificarMidi(d, n, "f.mid").empty()) return;
    Bytes bytes{d, long(n), 0};
    PACKFILE* f = pack_fopen_vtable(&VTABELA, &bytes);
    MIDI* m = load_midi_pf(f);
    pack_fclose(f);
    if (!m) falhar("a tune the check accepts is not loaded");
    // The player, looping, run through the whole tune and past its end; then the
    // length the library measures by playing it.
    if (play_midi(m, TRUE) != 0) falhar("a tune the check accepts is not played");
    midi_seek(1 << 20);
    stop_midi();
    get_midi_length(m);
    destroy_midi(m);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The library's timers, which the tune player runs on, need its X system: the
    // target runs on a virtual display (fuzz.sh starts one). No window is opened.
    // The library catches the fatal signals to shut itself down: the fuzzer's and
    // the sanitizers' own handlers are put back, so that a crash is reported.
    const int sinais[] = {SIGABRT, SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGINT, SIGTERM, SIGQUIT};
    struct sigaction antes[8];
    for (int i = 0; i < 8; ++i) sigaction(sinais[i], nullptr, &antes[i]);
    if (allegro_init() != 0) falhar("the library cannot start (is DISPLAY set?)");
    for (int i = 0; i < 8; ++i) sigaction(sinais[i], &antes[i], nullptr);
    set_color_depth(16);
    install_timer();
    if (install_sound(DIGI_NONE, MIDI_NONE, nullptr) != 0) std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    std::vector<uint8_t> copia(dados, dados + n);
    const uint8_t* d = copia.empty() ? nullptr : copia.data();
    imagem(d, n);
    amostra(d, n);
    musica(d, n);
    // As in the header target, the first byte may stand in for a format's magic.
    if (n >= 14) {
        static const char* const magicas[3] = {"BM", "RIFF", "MThd"};
        const char* mg = magicas[copia[0] % 3];
        std::vector<uint8_t> outra(copia);
        std::memcpy(outra.data(), mg, std::strlen(mg));
        if (mg[0] == 'R') std::memcpy(outra.data() + 8, "WAVE", 4);
        if (mg[0] == 'M') { outra[4] = outra[5] = outra[6] = 0; outra[7] = 6; }
        imagem(outra.data(), n);
        amostra(outra.data(), n);
        musica(outra.data(), n);
    }
    return 0;
}
