/*
 * Keeps a picture as one row-major array of colours, draws shapes on it and turns it into BMP
 * bytes. Shapes may run past the canvas: most end in ponto, which drops what falls outside, while
 * retangulo trims its own bounds. salvarBmp writes exactly the bytes that bmp builds. The colour
 * mixing and the noise depend on their arguments alone.
 */
#include "imagem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace cenarios {

bool viraMascara(Cor c) {
    // Only 5, 6 and 5 bits survive the conversion, so near misses count too: (250, 3, 249) is not
    // MAGENTA but still becomes the mask.
    return (c.r >> 3) == 31 && (c.g >> 2) == 0 && (c.b >> 3) == 31;
}

Cor misturar(Cor a, Cor b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    // q - p is worked out as an int, so it may be negative; rounding makes t = 1 land exactly on
    // b.
    auto m = [t](uint8_t p, uint8_t q) { return uint8_t(std::lround(p + (q - p) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// The arithmetic is unsigned, so it wraps for any input, negative coordinates included. The result
// can be exactly 1, which callers that scale it to an index must allow for.
double ruido(int x, int y, uint32_t semente) {
    uint32_t v = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + semente * 2246822519u;
    v = (v ^ (v >> 13)) * 1274126177u;
    v ^= v >> 16;
    return (v & 0xFFFFFF) / double(0xFFFFFF);
}

Imagem::Imagem(int largura, int altura, Cor fundo)
    : w(largura), h(altura), px(size_t(largura) * size_t(altura), fundo) {}

void Imagem::ponto(int x, int y, Cor c) {
    if (x >= 0 && y >= 0 && x < w && y < h) px[size_t(y) * w + x] = c;
}

Cor Imagem::pixel(int x, int y) const {
    if (x >= 0 && y >= 0 && x < w && y < h) return px[size_t(y) * w + x];
    return MAGENTA;
}

void Imagem::retangulo(int x0, int y0, int x1, int y1, Cor c) {
    // The corners may come in any order; trimming the loops then allows the unchecked writes.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    for (int y = std::max(0, y0); y <= std::min(h - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(w - 1, x1); ++x) px[size_t(y) * w + x] = c;
}

void Imagem::moldura(int x0, int y0, int x1, int y1, Cor c) {
    linha(x0, y0, x1, y0, c);
    linha(x0, y1, x1, y1, c);
    linha(x0, y0, x0, y1, c);
    linha(x1, y0, x1, y1, c);
}

void Imagem::linha(int x0, int y0, int x1, int y1, Cor c) {
    int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
    int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
    // Bresenham's line with dy kept negative: err tells which axis steps next, and both may step
    // at once on a diagonal. Pixels off the canvas are still walked, only not painted.
    int err = dx + dy;
    for (;;) {
        ponto(x0, y0, c);
        if (x0 == x1 && y0 == y1) break;
        int e2 = 2 * err;
        if (e2 >= dy) { err += dy; x0 += sx; }
        if (e2 <= dx) { err += dx; y0 += sy; }
    }
}

void Imagem::disco(int cx, int cy, int raio, Cor c) { elipse(cx, cy, raio, raio, c); }

void Imagem::elipse(int cx, int cy, int rx, int ry, Cor c) {
    if (rx < 0 || ry < 0) return;
    for (int y = -ry; y <= ry; ++y)
        for (int x = -rx; x <= rx; ++x) {
            // The half added to the radius keeps the end pixels; a radius of 0 leaves a single
            // pixel or a straight line.
            double nx = rx ? double(x) / (rx + 0.5) : 0, ny = ry ? double(y) / (ry + 0.5) : 0;
            if (nx * nx + ny * ny <= 1.0) ponto(cx + x, cy + y, c);
        }
}

void Imagem::copiar(const Imagem& o, int x, int y, bool comMascara) {
    for (int j = 0; j < o.h; ++j)
        for (int i = 0; i < o.w; ++i) {
            Cor c = o.px[size_t(j) * o.w + i];
            // Only exact MAGENTA is skipped; a near miss that viraMascara accepts is copied.
            if (comMascara && c == MAGENTA) continue;
            ponto(x + i, y + j, c);
        }
}

Imagem Imagem::espelhada() const {
    Imagem r(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) r.px[size_t(j) * w + (w - 1 - i)] = px[size_t(j) * w + i];
    return r;
}

Imagem Imagem::ampliada(int f) const {
    Imagem r(w * f, h * f);
    for (int j = 0; j < r.h; ++j)
        for (int i = 0; i < r.w; ++i) r.px[size_t(j) * r.w + i] = px[size_t(j / f) * w + i / f];
    return r;
}

bool Imagem::temMascara() const {
    return std::any_of(px.begin(), px.end(), viraMascara);
}

namespace {

// Writes the low byte first by shifting, so the result does not depend on the machine's byte
// order.
void escreverLE(std::string& b, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
}

}  // namespace

std::string Imagem::bmp() const {
    // BMP rows are padded to a multiple of 4 bytes: 5 pixels need 15 and take 16.
    const uint32_t linhaBytes = (uint32_t(w) * 3 + 3) & ~3u;
    const uint32_t dados = linhaBytes * uint32_t(h);
    std::string b;
    b.reserve(54 + size_t(dados));
    b += "BM";
    escreverLE(b, 54 + dados, 4);
    escreverLE(b, 0, 4);
    // The pixels start after the 14-byte file header and the 40-byte picture header.
    escreverLE(b, 54, 4);
    escreverLE(b, 40, 4);
    escreverLE(b, uint32_t(w), 4);
    escreverLE(b, uint32_t(h), 4);
    escreverLE(b, 1, 2);
    escreverLE(b, 24, 2);
    escreverLE(b, 0, 4);
    escreverLE(b, dados, 4);
    escreverLE(b, 2835, 4);
    escreverLE(b, 2835, 4);
    escreverLE(b, 0, 4);
    escreverLE(b, 0, 4);
    for (int y = h - 1; y >= 0; --y) {
        const size_t inicio = b.size();
        // Growing by the whole padded row fills it with zeros, so the padding needs no step of its
        // own.
        b.resize(inicio + linhaBytes, '\0');
        for (int x = 0; x < w; ++x) {
            const Cor& c = px[size_t(y) * w + x];
            b[inicio + size_t(x) * 3 + 0] = char(c.b);
            b[inicio + size_t(x) * 3 + 1] = char(c.g);
            b[inicio + size_t(x) * 3 + 2] = char(c.r);
        }
    }
    return b;
}

bool Imagem::salvarBmp(const std::string& caminho) const {
    std::FILE* f = std::fopen(caminho.c_str(), "wb");
    if (!f) return false;
    const std::string b = bmp();
    const bool escrito = std::fwrite(b.data(), 1, b.size(), f) == b.size();
    // fclose comes first so that the file is closed even after a short write; its result counts
    // because buffered bytes may fail only then.
    return std::fclose(f) == 0 && escrito;
}

}  // namespace cenarios
