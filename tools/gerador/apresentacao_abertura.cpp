#include "apresentacao_partes.h"
void gerarAbertura(const Pastas& p) { for (int i = 1; i <= 10; ++i) gravarQuadro(cenario(uint32_t(i), 0.0, 600), p, "Tela" + std::to_string(i) + ".bmp"); }
