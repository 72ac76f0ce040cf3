// Placeholder menu, opening and ending pictures. To be replaced by the drawn ones.
#include "gerador.h"

static void quadro(const Pastas& p, const std::string& nome, Cor fundo) {
    Imagem img(800, 600, fundo);
    img.moldura(10, 10, 789, 589, {255, 255, 255});
    gravarImagem(img, p, nome);
}

void gerarApresentacao(const Pastas& p) {
    for (const char* n : {"Menuinicial.bmp", "Menuinicial2.bmp", "Menuinicial3.bmp", "Menuinicial4.bmp"})
        quadro(p, n, {30, 30, 60});
    for (int i = 1; i <= 7; ++i) quadro(p, "SP" + std::to_string(i) + ".bmp", {200, 200, 220});
    quadro(p, "Instrucoes.bmp", {40, 60, 40});
    quadro(p, "Instrucoes2.bmp", {40, 80, 40});
    for (int i = 1; i <= 10; ++i) quadro(p, "Tela" + std::to_string(i) + ".bmp", {uint8_t(20 * i), 40, 80});
    quadro(p, "Caixadetexto.bmp", {10, 10, 40});
    quadro(p, "Zorvath.bmp", {40, 10, 10});
    quadro(p, "Zorvath2.bmp", {40, 10, 10});
}
