// The painter of one screen: its sky, far layers, props and solid ground, drawn
// from the screen's description and collision map. The props live in
// enfeites.cpp, the rest in pintura.cpp.
#pragma once
#include <algorithm>
#include <cstdint>

#include "descricao.h"
#include "imagem.h"
#include "mapaDoCenario.h"
#include "tinta.h"

namespace cenarios {

class Pintor {
public:
    Pintor(const Cenario& cen, const Mapa& mapa, int col)
        : c(cen), m(mapa), coluna(col), img(LARGURA_TELA, ALTURA_TELA, {0, 0, 0}),
          pal(cen.tema == Tema::campo ? paletaCampo() : cen.tema == Tema::serra ? paletaSerra() : paletaArena()) {}

    Imagem pintar();

private:
    const Cenario& c;
    const Mapa& m;
    int coluna;
    Imagem img;
    Paleta pal;

    uint32_t sem(uint32_t k) const { return c.semente * 97u + k; }
    int chaoEm(int x) const { return c.topo[size_t(std::clamp(x, 0, LARGURA_TELA - 1))]; }
    // Scenery paints only free cells of the screen: nothing drawn behind the play looks solid.
    bool livre(int x, int y) const { return x >= 0 && y >= 0 && x < LARGURA_TELA && y < ALTURA_TELA && !m.solida(x, y); }
    void px(int x, int y, Cor cor) { if (livre(x, y)) img.ponto(x, y, cor); }
    void ceu();
    void silhueta(int base, double amplitude, double escala, uint32_t s, Cor corpo, Cor borda);
    void montanhas(int base, int amplitude, int espaco, uint32_t s, Cor sombraCor, Cor luz, Cor neve);
    void longe();
    void sulcos(int base, double amplitude, double escala, uint32_t s);
    void arvoredo(int base, uint32_t s);
    void pinhal(int base, uint32_t s);
    void nevoa();
    void buracos();
    void capim();

    // --- props: scenery behind the play, painted in the muted colours of the far layers
    Cor sombra(double t) const { return misturar(pal.silhueta, pal.silhuetaBorda, t); }

    void galho(double x, double y, double ang, double comp, double esp, int nivel, uint32_t s);
    void arvore(int x, int altura);
    void cerca(int x0, int largura);
    void lapide(int x);
    void cruz(int x);
    void casa(int x, int largura);
    void espantalho(int x);
    void abobora(int x);
    void feno(int x);
    void moinho(int x);
    void placa(int x);
    void igreja(int x);
    void aviso(int x);
    void pinheiro(int x, int altura);
    void rochedo(int x, int raio);
    void tocha(int x);
    void colunaArena(int x, int altura);
    void ossos(int x);
    void caveira(int x, int base);
    void corvo(int x, int y);
    void ponte(int x, int largura);
    void penhasco(int x0, int largura, int altura);
    void correntes(const Plataforma& p);
    void pingentes(const Plataforma& p);
    void esteios();
    void enfeite(const Enfeite& e);
    int livreA(int x, int y, int s) const;
    void solidos();
    void marcasDasPedras();
    Cor terra(int x, int y, int d) const;
    Cor muro(int x, int y, int d) const;
    Cor madeira(int x, int y, int d) const;
    Cor rocha(int x, int y, int d, int dl) const;
    Cor laje(int x, int y, int d) const;
    Cor piso(int x, int y, int d) const;
};

}  // namespace cenarios
