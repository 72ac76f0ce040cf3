// Drawing tools of the menu, opening and ending pictures: shapes, light, the
// dusk landscape pieces every scene is built from, and the checks that keep
// those pictures usable by the game (regions, readable text spots, no mask).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "letras.h"
#include "saida.h"
#include "rgb.h"

// A box of pixels, both corners included.
struct Retangulo {
    int x0 = 0, y0 = 0, x1 = -1, y1 = -1;
    bool vazio() const { return x1 < x0 || y1 < y0; }
    bool contem(const Retangulo& o) const { return o.x0 >= x0 && o.y0 >= y0 && o.x1 <= x1 && o.y1 <= y1; }
    bool contem(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
    std::string descrever() const;
};

struct Ponto {
    double x = 0, y = 0;
};

double luminancia(Cor c);
Cor escurecida(Cor c, double t);   // towards black
Cor clareada(Cor c, double t);     // towards white

// Blends the pixels of a box towards a colour (t = 1 covers them).
void velar(Imagem& img, const Retangulo& r, Cor c, double t);
void gradiente(Imagem& img, const Retangulo& r, Cor topo, Cor base);
void poligono(Imagem& img, const std::vector<Ponto>& pts, Cor c);
void linhaGrossa(Imagem& img, Ponto a, Ponto b, double espessura, Cor c);
// Soft round light: pixels within raio move towards c, most at the centre.
void brilho(Imagem& img, int cx, int cy, int raio, Cor c, double forca);
void brilhoElipse(Imagem& img, int cx, int cy, int rx, int ry, Cor c, double forca);

// Landscape pieces, painted back to front.
void estrelas(Imagem& img, int yMax, uint32_t semente, double densidade);
void lua(Imagem& img, int cx, int cy, int raio, Cor luz);
// A range of stone mountains whose peaks rise up to 'altura' above 'base'.
void cordilheira(Imagem& img, int base, int altura, Cor pedra, Cor luz, uint32_t semente, double largura);
// Rolling ground from 'base' down to the bottom of the picture.
void colinas(Imagem& img, int base, int amplitude, Cor cor, uint32_t semente, double largura);
// Height of the same rolling ground at x, to stand things on it.
int alturaColina(int x, int base, int amplitude, uint32_t semente, double largura);
void arvoreSeca(Imagem& img, int x, int y, int altura, Cor c, uint32_t semente);
void lapide(Imagem& img, int x, int yChao, int tamanho, Cor pedra, bool cruz);
void casa(Imagem& img, int x, int yChao, int w, int h, Cor parede, Cor telhado, Cor janela);

// Sprite helpers: the shape filled with one colour, or tinted towards one.
Imagem silhueta(const Imagem& s, Cor c);
Imagem tingida(const Imagem& s, Cor c, double t);
// The average colour of a sprite's drawn pixels, for the light around it.
Cor corMedia(const Imagem& s);
// Pastes a sprite with its feet (bottom centre) at (x, y).
void colarPes(Imagem& img, const Imagem& s, int x, int y);
// Thickens the drawn pixels of a layer (magenta elsewhere) with an outline.
using cenarios::contornar;
// The box around the drawn pixels of a layer; empty when there are none.
Retangulo limites(const Imagem& camada);

// Checks: each stops the generator naming the picture and what is wrong.
void exigirDentro(const Retangulo& desenho, const Retangulo& regiao, const std::string& nome, const std::string& oque);
void exigirLuminancia(const Imagem& img, const Retangulo& r, double minimo, double maximo, const std::string& nome,
                      const std::string& oque);
// The variant differs from the base, and only inside the boxes.
void exigirDiferencaEm(const Imagem& base, const Imagem& variante, const std::vector<Retangulo>& regioes,
                       const std::string& nome);
// Writes a full-screen picture after checking its size and that no pixel turns
// transparent in the game.
void gravarQuadro(const Imagem& img, const Pastas& p, const std::string& nome);
