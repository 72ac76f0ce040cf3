// The things of a screen as the editor shows them: each object line of the
// description with its box on the picture and the handles that move or resize it,
// and the edits a drag or a key makes, written as new numbers on that line. The
// reader of the screen language stays the judge of every number: the editor
// keeps an edit only when the description still reads.
#pragma once
#include <string>
#include <vector>

#include "descricao.h"
#include "descricaoEditavel.h"

// What the editor adds; the props are one kind, chosen among PROPS.
enum class Ferramenta { CHAO, BURACO, PLATAFORMA, ZUMBI, CHEFE, ENFEITE };
constexpr int NUMERO_DE_FERRAMENTAS = 6;
const char* nomeDaFerramenta(Ferramenta f);   // for the player, in English: "Ground", "Pit"... (translate with _())

// A prop of the screen language, how it stands at its x, and what its sizes are.
struct Prop {
    const char* comando;        // the word of the language
    const char* nome;           // for the player, in English (translate with _())
    int esquerda, largura;      // its box: from x + esquerda, this wide...
    int altura;                 // ...and this tall above the ground (when it has no size of its own)
    enum Medida { NENHUMA, ALTURA, LARGURA, RAIO, Y, LARGURA_E_ALTURA } medida;
    int padraoA, padraoB;       // the painter's sizes when the line gives none
};
extern const Prop PROPS[];
extern const int NUMERO_DE_PROPS;
const Prop* propDoComando(const std::string& comando);

// Where on an object's box the cursor grips it.
enum class Alca { NENHUMA, CORPO, ESQUERDA, DIREITA, TOPO, BASE };

struct ObjetoNaTela {
    int linha;              // its line in the description
    Ferramenta tipo;
    int x0, y0, x1, y1;     // its box, x1 and y1 excluded
    bool alcas[6];          // which handles it has, by Alca
};

// The objects of a description that reads as `cenario`, in the order of their
// lines (later lines are drawn over earlier ones, and picked first).
std::vector<ObjetoNaTela> objetosDaTela(const DescricaoEditavel& d, const cenarios::Cenario& cenario);
// The handle of the object at (x, y), NENHUMA when the point is off it. The
// edges grip within a few pixels.
Alca alcaNoPonto(const ObjetoNaTela& o, int x, int y);

// The line's numbers moved by a drag of (dx, dy) on a handle, from the line as it
// was when the drag began. False when the handle does not apply to the line.
bool arrastar(DescricaoEditavel& d, int linha, Alca alca, int dx, int dy, const cenarios::Cenario& cenario);

// The words of a new object of the tool at (x, y), or "" and why it cannot be
// added (fixed: the four zombie slots are taken; the boss only on the last screen).
struct NovoObjeto {
    std::string comando;
    std::vector<std::string> palavras;
    std::string recusa;
};
NovoObjeto novoObjeto(Ferramenta f, int prop, int x, int y, const cenarios::Cenario& cenario, bool ultimaTela);

// The styles of the ground and platforms, and the one after a line's (its
// theme's default when it gives none).
std::string proximoEstilo(const std::string& estilo);
