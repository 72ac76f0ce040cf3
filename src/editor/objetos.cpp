/*
 * Turns the lines of a screen description into boxes that can be shown and gripped, and turns
 * drags and clicks back into numbers. objetosDaTela reads the numbers together with the floor
 * heights of the screen, alcaNoPonto finds the handle on such a box, and arrastar writes the moved
 * numbers into the line; the boxes must then be built again from the changed text. novoObjeto only
 * proposes the words of a line. No state is kept between calls, but these functions must agree on
 * what each word position means.
 */
#include "objetos.h"

#include <algorithm>

#include "manifesto.h"
#include "traducao.h"

using cenarios::Cenario;
using cenarios::SEM_CHAO;

namespace {

constexpr int PEGA = 4;   // how near an edge the cursor grips it, in pixels

// Indexed by Ferramenta, like COMANDOS below, so both must follow the order of that enum. The last
// command is empty because a prop takes its word from PROPS.
const char* const NOMES_DAS_FERRAMENTAS[NUMERO_DE_FERRAMENTAS] = {N_("Ground"), N_("Pit"),  N_("Platform"),
                                                                  N_("Zombie"), N_("Boss"), N_("Prop")};
const char* const COMANDOS[NUMERO_DE_FERRAMENTAS] = {"chao", "buraco", "plataforma", "zumbi", "chefe", ""};

// The floor's y at a column. Columns off the screen take the nearest edge's, and a column without
// floor gives the bottom of the screen, so what stands over a pit gets a box down there.
int chaoEm(const Cenario& c, int x) {
    const int t = c.topo[size_t(std::clamp(x, 0, LARGURA_TELA - 1))];
    return t == SEM_CHAO ? ALTURA_TELA : t;
}

// Relies on d.numero leaving v alone when the line has no such number, which makes padrao the
// answer.
int numero(const DescricaoEditavel& d, int n, size_t i, int padrao) {
    int v = padrao;
    d.numero(n, i, v);
    return v;
}

// A delta of 0 writes nothing, so a purely sideways drag does not turn an omitted number into a
// written one.
void somar(DescricaoEditavel& d, int n, size_t i, int delta, int padrao = 0) {
    if (delta != 0) d.definirNumero(n, i, numero(d, n, i, padrao) + delta);
}

// The handles an object has, one bit each.
constexpr unsigned bit(Alca a) { return 1u << int(a); }

ObjetoNaTela objeto(int linha, Ferramenta tipo, int x0, int y0, int x1, int y1, unsigned alcas) {
    ObjetoNaTela o{linha, tipo, x0, y0, x1, y1, {}};
    for (int a = 0; a < 6; ++a) o.alcas[a] = (alcas >> a) & 1u;
    return o;
}

}  // namespace

const char* nomeDaFerramenta(Ferramenta f) { return NOMES_DAS_FERRAMENTAS[int(f)]; }

// The boxes follow the painter: a prop stands on the ground under its x (a house
// under its middle), the far chapel on the far layers, a crow in the air.
const Prop PROPS[] = {
    // TRANSLATORS: a prop the stage editor places, named in its messages and, in capitals, on a
    // button with its key (6 TREE): about 15 letters at most.
    {"arvore", N_("Tree"), -40, 80, 0, Prop::ALTURA, 150, 0},
    {"pinheiro", N_("Pine"), -30, 60, 0, Prop::ALTURA, 120, 0},
    {"cerca", N_("Fence"), 0, 0, 42, Prop::LARGURA, 120, 0},
    {"casa", N_("House"), 0, 0, 148, Prop::LARGURA, 170, 0},
    {"lapide", N_("Gravestone"), -18, 36, 36, Prop::NENHUMA, 0, 0},
    {"cruz", N_("Cross"), -10, 24, 40, Prop::NENHUMA, 0, 0},
    {"espantalho", N_("Scarecrow"), -26, 55, 78, Prop::NENHUMA, 0, 0},
    {"abobora", N_("Pumpkin"), -12, 25, 16, Prop::NENHUMA, 0, 0},
    {"feno", N_("Hay bale"), -34, 69, 44, Prop::NENHUMA, 0, 0},
    {"moinho", N_("Windmill"), -50, 100, 200, Prop::NENHUMA, 0, 0},
    {"igreja", N_("Far chapel"), 0, 60, 80, Prop::NENHUMA, 0, 0},
    {"placa", N_("Signpost"), -14, 44, 56, Prop::NENHUMA, 0, 0},
    {"aviso", N_("Rockfall sign"), -19, 42, 96, Prop::NENHUMA, 0, 0},
    {"rochedo", N_("Crag"), 0, 0, 0, Prop::RAIO, 30, 0},
    {"tocha", N_("Torch"), -4, 12, 84, Prop::NENHUMA, 0, 0},
    {"coluna", N_("Column"), -16, 33, 0, Prop::ALTURA, 200, 0},
    {"ossos", N_("Bones"), -14, 37, 12, Prop::NENHUMA, 0, 0},
    {"caveira", N_("Skull"), -6, 13, 12, Prop::NENHUMA, 0, 0},
    {"corvo", N_("Crow"), -7, 15, 8, Prop::Y, 0, 0},
    {"ponte", N_("Broken bridge"), 0, 0, 46, Prop::LARGURA, 200, 0},
    {"penhasco", N_("Cliff face"), 0, 0, 0, Prop::LARGURA_E_ALTURA, 200, 220},
};
const int NUMERO_DE_PROPS = int(sizeof PROPS / sizeof PROPS[0]);

// The pointer goes into the static table and needs no release. nullptr marks a word that is no
// prop, which is how objetosDaTela passes over lines that are no object.
const Prop* propDoComando(const std::string& comando) {
    for (const Prop& p : PROPS)
        if (comando == p.comando) return &p;
    return nullptr;
}

std::vector<ObjetoNaTela> objetosDaTela(const DescricaoEditavel& d, const Cenario& c) {
    constexpr unsigned CORPO = bit(Alca::CORPO), ESQUERDA = bit(Alca::ESQUERDA), DIREITA = bit(Alca::DIREITA),
                       TOPO = bit(Alca::TOPO), BASE = bit(Alca::BASE);
    std::vector<ObjetoNaTela> r;
    for (int n = 0; n < d.linhas(); ++n) {
        const std::string& cmd = d.linha(n).comando;
        if (cmd == "chao") {
            const int x0 = numero(d, n, 0, 0), x1 = numero(d, n, 1, 0), topo = numero(d, n, 2, 0);
            r.push_back(objeto(n, Ferramenta::CHAO, x0, topo, x1, ALTURA_TELA, CORPO | ESQUERDA | DIREITA | TOPO));
        } else if (cmd == "buraco") {
            const int x0 = numero(d, n, 0, 0), x1 = numero(d, n, 1, 0), fundo = numero(d, n, 2, ALTURA_TELA);
            // The rims are the columns just outside the pit, and the smaller y is the higher one:
            // floors at 400 and 420 start the box at 400.
            const int borda = std::min(chaoEm(c, x0 - 1), chaoEm(c, x1));
            // A pit floor above the rim would turn the box upside down; fundo - 1 keeps it at
            // least one pixel tall.
            r.push_back(objeto(n, Ferramenta::BURACO, x0, std::min(borda, fundo - 1), x1, fundo,
                               CORPO | ESQUERDA | DIREITA | BASE));
        } else if (cmd == "plataforma") {
            const int x0 = numero(d, n, 0, 0), x1 = numero(d, n, 1, 0), y = numero(d, n, 2, 0);
            r.push_back(objeto(n, Ferramenta::PLATAFORMA, x0, y, x1, y + cenarios::ESPESSURA_PLATAFORMA,
                               CORPO | ESQUERDA | DIREITA));
        } else if (cmd == "zumbi") {
            // The x is the second word here, since the first is the zombie's slot.
            const int x = numero(d, n, 1, 0), base = chaoEm(c, x);
            r.push_back(objeto(n, Ferramenta::ZUMBI, x, base - CAIXA_ZUMBI.altura - 1, x + CAIXA_ZUMBI.largura + 1, base,
                               CORPO));
        } else if (cmd == "chefe") {
            // The ghost floats at the level of the floor where the heroes come in.
            const int x = numero(d, n, 0, 0), base = chaoEm(c, 0);
            r.push_back(objeto(n, Ferramenta::CHEFE, x, base - CAIXA_CHEFE.altura - 1, x + CAIXA_CHEFE.largura + 1, base,
                               CORPO));
        } else if (const Prop* p = propDoComando(cmd)) {
            // What a and b mean depends on medida: a is a height, a width, a radius or the y
            // itself.
            const int x = numero(d, n, 0, 0), a = numero(d, n, 1, p->padraoA), b = numero(d, n, 2, p->padraoB);
            int x0 = x + p->esquerda, x1 = x0 + p->largura, altura = p->altura;
            int base = chaoEm(c, x);
            unsigned alcas = CORPO;
            switch (p->medida) {
            case Prop::NENHUMA: break;
            case Prop::ALTURA: altura = a, alcas = CORPO | TOPO; break;
            case Prop::LARGURA:
                x1 = x + a, alcas = CORPO | DIREITA;
                if (p->comando == std::string("casa")) base = chaoEm(c, x + a / 2);
                break;
            // The radius reaches both ways with a margin: x 200 and radius 30 give a box from 160
            // up to 241, excluded.
            case Prop::RAIO: x0 = x - a - 10, x1 = x + a + 11, altura = a, alcas = CORPO | DIREITA; break;
            // Without a y the crow is 120 above the ground. With the ground at 400 that is y 280,
            // and the box runs from 276 to 284, centred on it.
            case Prop::Y: base = (a > 0 ? a : chaoEm(c, x) - 120) + 4; break;
            case Prop::LARGURA_E_ALTURA: {
                x1 = x + a;
                base = 0;   // its foot is the lowest ground along it
                // Columns without floor are skipped, as chaoEm would give them the bottom of the
                // screen and pull the foot down there.
                for (int i = x; i < x + a; ++i)
                    if (c.topo[size_t(std::clamp(i, 0, LARGURA_TELA - 1))] != SEM_CHAO) base = std::max(base, chaoEm(c, i));
                altura = b;
                alcas = CORPO | DIREITA | TOPO;
                break;
            }
            }
            if (p->comando == std::string("igreja")) base = 476;
            // Sizes are held to at least 1, so a line with a zero or negative size still has a box
            // to pick.
            r.push_back(objeto(n, Ferramenta::ENFEITE, x0, base - std::max(altura, 1), std::max(x1, x0 + 1), base, alcas));
        }
    }
    return r;
}

// Edges are tried before the body, sides before top and base, so a corner goes to the side. The
// margin outside the box counts only for a handle the object has; elsewhere there the answer is
// NENHUMA.
Alca alcaNoPonto(const ObjetoNaTela& o, int x, int y) {
    if (x < o.x0 - PEGA || x >= o.x1 + PEGA || y < o.y0 - PEGA || y >= o.y1 + PEGA) return Alca::NENHUMA;
    // Small boxes have no edge grips, or no room would be left to take the body. A box 13 wide
    // from x 100 grips left up to 104 and right from 108, leaving 105 to 107 for moving.
    const bool larga = o.x1 - o.x0 > 3 * PEGA, alta = o.y1 - o.y0 > 3 * PEGA;
    auto tem = [&](Alca a) { return o.alcas[int(a)]; };
    if (tem(Alca::ESQUERDA) && larga && std::abs(x - o.x0) <= PEGA) return Alca::ESQUERDA;
    if (tem(Alca::DIREITA) && larga && std::abs(x - (o.x1 - 1)) <= PEGA) return Alca::DIREITA;
    if (tem(Alca::TOPO) && alta && std::abs(y - o.y0) <= PEGA) return Alca::TOPO;
    if (tem(Alca::BASE) && alta && std::abs(y - (o.y1 - 1)) <= PEGA) return Alca::BASE;
    if (x < o.x0 || x >= o.x1 || y < o.y0 || y >= o.y1) return Alca::NENHUMA;
    return Alca::CORPO;
}

// The numbers are added to what the line holds, so dx and dy must be the whole drag and d the line
// as it was at its start; applying successive totals to the same line would add them up twice.
bool arrastar(DescricaoEditavel& d, int n, Alca alca, int dx, int dy, const Cenario& c) {
    const std::string& cmd = d.linha(n).comando;
    if (cmd == "chao" || cmd == "plataforma") {
        switch (alca) {
        case Alca::CORPO: somar(d, n, 0, dx), somar(d, n, 1, dx), somar(d, n, 2, dy); return true;
        case Alca::ESQUERDA: somar(d, n, 0, dx); return true;
        case Alca::DIREITA: somar(d, n, 1, dx); return true;
        case Alca::TOPO:
            if (cmd != "chao") return false;
            somar(d, n, 2, dy);
            return true;
        default: return false;
        }
    }
    if (cmd == "buraco") {
        switch (alca) {
        // A pit moves sideways only: its rim comes from the ground around it.
        case Alca::CORPO: somar(d, n, 0, dx), somar(d, n, 1, dx); return true;
        case Alca::ESQUERDA: somar(d, n, 0, dx); return true;
        case Alca::DIREITA: somar(d, n, 1, dx); return true;
        case Alca::BASE: {
            // Down to the bottom edge the pit has no floor.
            const int fundo = numero(d, n, 2, ALTURA_TELA) + dy;
            // A line without the third word reads back as a pit down to ALTURA_TELA, so the word
            // is cut instead of written.
            if (fundo >= ALTURA_TELA) d.cortarPalavras(n, 2);
            else d.definirNumero(n, 2, fundo);
            return true;
        }
        default: return false;
        }
    }
    if (cmd == "zumbi" || cmd == "chefe") {
        if (alca != Alca::CORPO) return false;
        // dy is ignored, because the height of both follows from the floor.
        somar(d, n, cmd == "zumbi" ? 1 : 0, dx);
        return true;
    }
    const Prop* p = propDoComando(cmd);
    if (!p) return false;
    switch (alca) {
    case Alca::CORPO:
        somar(d, n, 0, dx);
        // The x has already been moved, so dx is taken off again to find the ground under the old
        // place. A crow with no y over ground at 400, dragged 10 down, is written at 290.
        if (p->medida == Prop::Y) somar(d, n, 1, dy, chaoEm(c, numero(d, n, 0, 0) - dx) - 120);
        return true;
    case Alca::TOPO:
        if (p->medida == Prop::ALTURA) {
            // Dragging up is a negative dy and makes it taller: 80 with dy -15 becomes 95. It
            // stops at 1.
            d.definirNumero(n, 1, std::max(1, numero(d, n, 1, p->padraoA) - dy));
            return true;
        }
        if (p->medida == Prop::LARGURA_E_ALTURA) {
            d.definirNumero(n, 1, numero(d, n, 1, p->padraoA));   // the width must be written before the height
            d.definirNumero(n, 2, std::max(1, numero(d, n, 2, p->padraoB) - dy));
            return true;
        }
        return false;
    case Alca::DIREITA:
        if (p->medida != Prop::LARGURA && p->medida != Prop::RAIO && p->medida != Prop::LARGURA_E_ALTURA) return false;
        // For a radius the left edge moves out as well, so the box grows by two pixels for each
        // one dragged.
        d.definirNumero(n, 1, std::max(1, numero(d, n, 1, p->padraoA) + dx));
        return true;
    default: return false;
    }
}

// The words are filled in even when the object is refused, so the caller has to look at recusa
// before using them.
NovoObjeto novoObjeto(Ferramenta f, int prop, int x, int y, const Cenario& c, bool ultimaTela) {
    NovoObjeto o;
    auto palavras = [&o](std::initializer_list<int> numeros) {
        for (int v : numeros) o.palavras.push_back(std::to_string(v));
    };
    o.comando = f == Ferramenta::ENFEITE ? PROPS[std::clamp(prop, 0, NUMERO_DE_PROPS - 1)].comando : COMANDOS[int(f)];
    switch (f) {
    case Ferramenta::CHAO: {
        const int x0 = std::clamp(x - 40, 0, LARGURA_TELA - 1);
        // Each end is clamped by itself, so near an edge the piece gets shorter: a click at x 10
        // gives 0 to 50. The end is at least one past the start.
        palavras({x0, std::clamp(x + 40, x0 + 1, LARGURA_TELA), std::clamp(y, 100, ALTURA_TELA - 1)});
        break;
    }
    case Ferramenta::BURACO: {
        const int x0 = std::clamp(x - 36, 1, LARGURA_TELA - 2);
        // One column stays free on each side of the screen, so the rim columns x0 - 1 and x1
        // exist.
        palavras({x0, std::clamp(x + 36, x0 + 1, LARGURA_TELA - 1)});
        break;
    }
    case Ferramenta::PLATAFORMA: {
        const int x0 = std::clamp(x - 50, 0, LARGURA_TELA - 8);
        palavras({x0, std::clamp(x + 50, x0 + 8, LARGURA_TELA),
                  std::clamp(y, 100, ALTURA_TELA - 1 - cenarios::ESPESSURA_PLATAFORMA)});
        break;
    }
    case Ferramenta::ZUMBI: {
        // Takes the lowest free slot from 1 to 4; k is 5 when none is free.
        int k = 1;
        while (k <= 4 && c.zumbiPresente[size_t(k)]) ++k;
        if (k > 4) o.recusa = _("All four zombies are placed: move or delete one");
        palavras({k, std::clamp(x - CAIXA_ZUMBI.largura / 2, 0, LARGURA_TELA - 1)});
        break;
    }
    case Ferramenta::CHEFE:
        if (!ultimaTela) o.recusa = _("The boss fights on the last screen only");
        else if (c.temChefe) o.recusa = _("The boss is already placed: drag it");
        palavras({std::clamp(x - CAIXA_CHEFE.largura / 2, 0, LARGURA_TELA - 1)});
        break;
    case Ferramenta::ENFEITE:
        // A prop may stand up to 200 pixels off either side, so that a wide one can show only in
        // part.
        palavras({std::clamp(x, -200, LARGURA_TELA + 200)});
        // The lookup cannot give nullptr, as the command was taken from PROPS. Other props get no
        // y, since their height comes from the ground or is fixed.
        if (propDoComando(o.comando)->medida == Prop::Y) palavras({std::clamp(y, 0, ALTURA_TELA - 1)});
        break;
    }
    return o;
}

// Goes round in a ring: the last style is followed by the empty one, which matches no name and so
// leads back to the first. An unknown style also gives the first.
std::string proximoEstilo(const std::string& estilo) {
    using cenarios::NOMES_DOS_ESTILOS, cenarios::NUMERO_DE_ESTILOS;
    for (int i = 0; i < NUMERO_DE_ESTILOS; ++i)
        if (estilo == NOMES_DOS_ESTILOS[i]) return i + 1 < NUMERO_DE_ESTILOS ? NOMES_DOS_ESTILOS[i + 1] : "";
    return NOMES_DOS_ESTILOS[0];
}
