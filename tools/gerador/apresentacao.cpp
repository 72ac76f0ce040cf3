// The menu, opening and ending pictures, painted from the sources in
// content/apresentacao/ (lettering, story and instruction texts).
#include "gerador.h"

#include "apresentacao_partes.h"
#include "manifesto.h"
#include "sprites.h"

Cor corEsfera(int n) { return corMedia(retratoEsfera(n)); }

// The halo is painted before the sprite so that it stays behind it. Its radius is one and a half
// times the enlarged width: a sprite 20 pixels wide after scaling gets a radius of 30.
void esferaBrilhante(Imagem& img, int n, int cx, int cy, int fator) {
    Imagem s = retratoEsfera(n).ampliada(fator);
    brilho(img, cx, cy, s.largura() * 3 / 2, clareada(corEsfera(n), 0.3), 0.6);
    img.copiar(s, cx - s.largura() / 2, cy - s.altura() / 2);
}

// Layers go from far to near, and the order matters because each covers what lies behind it. A
// negative xLua leaves the moon out. The seed offsets give each layer its own noise, while the
// same semente repeats the scene.
Imagem cenario(uint32_t semente, double escuro, int xLua, int yLua) {
    Imagem img(800, 600, paleta::ceuAlto);
    gradiente(img, {0, 0, 799, 240}, paleta::ceuAlto, paleta::ceuMeio);
    gradiente(img, {0, 240, 799, 420}, paleta::ceuMeio, paleta::ceuBaixo);
    estrelas(img, 260, semente, 0.004);
    if (xLua >= 0) lua(img, xLua, yLua, 26, {244, 236, 208});
    cordilheira(img, 430, 190, paleta::pedra, paleta::pedraLuz, semente + 11, 150.0);
    colinas(img, 470, 50, paleta::colinaLonge, semente + 21, 90.0);
    colinas(img, 540, 40, paleta::colinaPerto, semente + 31, 70.0);
    if (escuro > 0) velar(img, {0, 0, 799, 599}, paleta::noite, escuro);
    return img;
}

void gerarApresentacao(const Pastas& p) {
    Letreiro letreiro = Letreiro::carregar(p.fonte("apresentacao/letras.txt"));
    gravarImagem(cenarios::folhaDasLetras(letreiro.letras()), p, FIGURA_DAS_LETRAS);
    gerarMenus(p, letreiro);
    gerarAbertura(p);
    gerarEncerramento(p);
}
