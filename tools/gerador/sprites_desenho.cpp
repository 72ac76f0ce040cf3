/*
 * Turns a text art source into pictures in two stages. Reading checks each line and fills a sheet
 * with ramps, grid colours, models and figures; painting resolves joints and models, gathers
 * shapes into groups and shades each group through a coverage mask. A sheet is complete before
 * anything is painted from it, and each picture gets its own painter, which only reads the sheet.
 * Errors found in either stage carry the source path and a line number, so shapes remember the
 * line they came from.
 */
#include "sprites_desenho.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "saida.h"

namespace {

// The four tones run from lit (0) to darkest (3), the order tom() returns them in.
struct Rampa {
    Cor tom[4];
    Cor contorno;
};

// With a joint named, x and y are an offset from it, resolved only when the figure is painted.
struct Ponto {
    std::string junta;  // empty: an absolute point
    double x = 0, y = 0;
};

struct Forma {
    std::string tipo;  // membro, elipse, poli, linha, ponto, grade, @modelo
    // Holds a ramp name for filled shapes, a colour for linha and ponto, a model name for @modelo,
    // and nothing for grade.
    std::string tinta;
    std::string etiqueta;
    bool unir = false;
    std::vector<Ponto> pontos;
    std::vector<double> numeros;
    std::set<std::string> opcoes;
    std::vector<std::string> grade;
    // Used in error messages and also as the seed of the texture, so it affects pixels.
    int linha = 0;
};

struct Figura {
    std::string nome;
    int w = 0, h = 0;
    bool espelhada = false;
    std::map<std::string, std::pair<double, double>> juntas;
    // Tags are tested only on shapes that come from a modelo; a shape written in the figura itself
    // is painted whatever its tag.
    std::set<std::string> escondidas;
    std::vector<Forma> formas;
    int linha = 0;
};

}  // namespace

struct FolhaSprites {
    std::string caminho;
    std::map<std::string, Rampa> rampas;
    std::map<char, Cor> cores;
    std::map<std::string, std::vector<Forma>> modelos;
    std::vector<Figura> figuras;

    [[noreturn]] void falha(int linha, const std::string& o_que) const {
        falhaGerador(caminho + ":" + std::to_string(linha), o_que);
    }
};

namespace {

std::vector<std::string> palavras(const std::string& linha) {
    // A '#' starts a comment anywhere on a line, so it can be neither a grid letter nor the prefix
    // of a colour. Blank and comment lines give an empty list.
    std::istringstream in(linha.substr(0, linha.find('#')));
    std::vector<std::string> r;
    for (std::string p; in >> p;) r.push_back(p);
    return r;
}

bool lerNumero(const std::string& s, double& v) {
    if (s.empty()) return false;
    char* fim = nullptr;
    v = std::strtod(s.c_str(), &fim);
    // The whole word must be consumed: "12a" is refused, not read as 12.
    return fim && *fim == '\0';
}

bool lerCorHex(const std::string& s, Cor& c) {
    // Checking length and digits first means stoul below cannot throw. The casts keep the low
    // byte: ff8000 gives ff, then ff80 cut to 80, then 00.
    if (s.size() != 6 || s.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
    unsigned long v = std::stoul(s, nullptr, 16);
    c = {uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return true;
}

// "x,y", "junta" or "junta+dx,dy" / "junta-dx,dy".
bool lerPonto(const std::string& s, Ponto& p) {
    // Takes the leading name, in which a digit may not come first, so "12,8" has no joint.
    // "mao+3,-2" splits into "mao" and "+3,-2", while "mao-3,2" keeps its minus as the sign of x.
    size_t corte = 0;
    while (corte < s.size() && (std::isalpha(static_cast<unsigned char>(s[corte])) || s[corte] == '_' ||
                                (corte > 0 && std::isdigit(static_cast<unsigned char>(s[corte])))))
        ++corte;
    p.junta = s.substr(0, corte);
    std::string resto = s.substr(corte);
    if (!p.junta.empty() && resto.empty()) return true;
    if (!p.junta.empty() && resto[0] == '+') resto = resto.substr(1);
    size_t virgula = resto.find(',');
    if (virgula == std::string::npos) return false;
    return lerNumero(resto.substr(0, virgula), p.x) && lerNumero(resto.substr(virgula + 1), p.y);
}

// These words are matched before points, so a joint with one of these names cannot be given bare.
const std::set<std::string> OPCOES{"plano", "nucleo", "textura", "semcontorno", "espelho"};

// How many points and numbers each shape takes (-1: any number of points).
struct Aridade {
    int pontos, minNumeros, maxNumeros;
    // True when the colour must be a ramp already defined as the line is read. The colours of
    // linha and ponto are resolved by cor() at painting time instead.
    bool rampa;
};
const std::map<std::string, Aridade> FORMAS{
    {"membro", {2, 1, 2, true}}, {"elipse", {1, 2, 2, true}}, {"poli", {-1, 0, 0, true}},
    {"linha", {2, 0, 0, false}}, {"ponto", {1, 0, 0, false}},  {"grade", {1, 0, 0, false}},
};

// Reads a shape line; grade rows are read by the caller.
Forma lerForma(const FolhaSprites& f, std::vector<std::string> w, int linha) {
    // The word order is [tag], shape, colour, then points, numbers and options. The caller must
    // pass at least one word.
    Forma forma;
    forma.linha = linha;
    size_t i = 0;
    if (w[i].size() > 2 && w[i].front() == '[' && w[i].back() == ']') {
        forma.etiqueta = w[i].substr(1, w[i].size() - 2);
        if (++i == w.size()) f.falha(linha, "a tag without a shape");
    }
    forma.tipo = w[i++];
    if (!forma.tipo.empty() && forma.tipo[0] == '+') {
        forma.unir = true;
        forma.tipo = forma.tipo.substr(1);
    }
    auto a = FORMAS.find(forma.tipo);
    if (a == FORMAS.end()) f.falha(linha, "unknown shape '" + forma.tipo + "'");
    if (forma.tipo != "grade") {
        if (i == w.size()) f.falha(linha, "missing colour");
        forma.tinta = w[i++];
        // This check lets pintarGrupo look ramps up with at() without testing again; it also means
        // a ramp has to stand above its first use.
        if (a->second.rampa && !f.rampas.count(forma.tinta)) f.falha(linha, "unknown ramp '" + forma.tinta + "'");
    }
    for (; i < w.size(); ++i) {
        Ponto p;
        double v;
        // Options may stand anywhere after the colour, but points must come before the first
        // number: in "membro pele ombro mao 4 3" the joints give two points and 4 and 3 the radii.
        // A joint after the 4 is refused.
        if (OPCOES.count(w[i]))
            forma.opcoes.insert(w[i]);
        else if (w[i].find(',') == std::string::npos && lerNumero(w[i], v))
            forma.numeros.push_back(v);
        else if (forma.numeros.empty() && lerPonto(w[i], p))
            forma.pontos.push_back(p);
        else
            f.falha(linha, "cannot read '" + w[i] + "'");
    }
    const Aridade& ar = a->second;
    int np = int(forma.pontos.size()), nn = int(forma.numeros.size());
    // A poli needs three points or more; marcarForma relies on this when it starts from the last
    // vertex.
    if ((ar.pontos >= 0 && np != ar.pontos) || (ar.pontos < 0 && np < 3))
        f.falha(linha, "wrong number of points for " + forma.tipo);
    if (nn < ar.minNumeros || nn > ar.maxNumeros) f.falha(linha, "wrong number of values for " + forma.tipo);
    return forma;
}

}  // namespace

std::shared_ptr<const FolhaSprites> lerFolhaSprites(const std::string& caminho) {
    auto f = std::make_shared<FolhaSprites>();
    f->caminho = caminho;
    std::ifstream in(caminho);
    if (!in) falhaGerador(caminho, "cannot be read");
    // Points into a map entry or into the newest figura. It stays valid because figuras grows only
    // while no block is open, and map entries do not move.
    std::vector<Forma>* destino = nullptr;  // the model or figura being read
    Figura* figura = nullptr;
    // Points at the last shape of the open block. Until fimgrade every line goes to the grid, so
    // no shape is added that could move it.
    Forma* grade = nullptr;
    int n = 0;
    for (std::string linha; std::getline(in, linha);) {
        ++n;
        if (!linha.empty() && linha.back() == '\r') linha.pop_back();
        // Grid rows are taken before any keyword, so a row spelling "fim" is pixels. A blank or
        // comment line inside a grid is an error, since a row must be exactly one word.
        if (grade) {
            std::vector<std::string> w = palavras(linha);
            if (w.size() == 1 && w[0] == "fimgrade") {
                grade = nullptr;
                continue;
            }
            if (w.size() != 1) f->falha(n, "a grid row is one word of letters");
            // Painting looks letters up with at(), so each must have its cor line above the grid.
            for (char c : w[0])
                if (c != '.' && !f->cores.count(c)) f->falha(n, std::string("unknown grid letter '") + c + "'");
            grade->grade.push_back(w[0]);
            continue;
        }
        std::vector<std::string> w = palavras(linha);
        if (w.empty()) continue;
        const std::string& k = w[0];
        if (k == "fim") {
            if (!destino) f->falha(n, "'fim' outside a modelo or figura");
            destino = nullptr;
            figura = nullptr;
        } else if (!destino && k == "rampa") {
            Rampa r;
            Cor c[5];
            if (w.size() != 7) f->falha(n, "a ramp is a name and five colours");
            for (int i = 0; i < 5; ++i)
                if (!lerCorHex(w[size_t(i) + 2], c[i])) f->falha(n, "bad colour '" + w[size_t(i) + 2] + "'");
            for (int i = 0; i < 4; ++i) r.tom[i] = c[i];
            r.contorno = c[4];
            // A repeated name replaces the earlier ramp. As painting starts after the whole file
            // is read, the last definition holds for every shape that uses the name.
            f->rampas[w[1]] = r;
        } else if (!destino && k == "cor") {
            Cor c;
            // The dot is reserved for cells a grid leaves unpainted.
            if (w.size() != 3 || w[1].size() != 1 || w[1][0] == '.' || !lerCorHex(w[2], c))
                f->falha(n, "a grid colour is one letter and RRGGBB");
            f->cores[w[1][0]] = c;
        } else if (!destino && k == "modelo") {
            if (w.size() != 2) f->falha(n, "modelo NAME");
            // Opening the same modelo again appends to its shapes, whereas a repeated figura is
            // refused.
            destino = &f->modelos[w[1]];
        } else if (!destino && k == "figura") {
            if (w.size() < 4 || w.size() > 5) f->falha(n, "figura FILE WIDTH HEIGHT [espelhada]");
            Figura fig;
            fig.nome = w[1];
            fig.linha = n;
            double l, a;
            // Both sides must lie in 1..800 by 1..600; a fraction is accepted and cut, so 32.5
            // becomes 32.
            if (!lerNumero(w[2], l) || !lerNumero(w[3], a) || l < 1 || a < 1 || l > 800 || a > 600)
                f->falha(n, "bad picture size");
            fig.w = int(l);
            fig.h = int(a);
            if (w.size() == 5) {
                if (w[4] != "espelhada") f->falha(n, "unknown option '" + w[4] + "'");
                fig.espelhada = true;
            }
            for (const Figura& o : f->figuras)
                if (o.nome == fig.nome) f->falha(n, "figura '" + fig.nome + "' given twice");
            f->figuras.push_back(fig);
            // Taken after push_back, which may move the whole list.
            figura = &f->figuras.back();
            destino = &figura->formas;
        } else if (figura && k == "base") {
            auto o = std::find_if(f->figuras.begin(), f->figuras.end(),
                                  [&](const Figura& g) { return w.size() == 2 && g.nome == w[1]; });
            // The open figura is already in the list, so it has to be ruled out as its own base.
            if (o == f->figuras.end() || &*o == figura) f->falha(n, "base needs an earlier figura");
            // The copy replaces everything gathered so far, so base belongs before the figura's
            // own lines. Size and mirroring are not copied. The copied shapes keep their source
            // lines, and with them their texture seeds.
            figura->juntas = o->juntas;
            figura->escondidas = o->escondidas;
            figura->formas = o->formas;
        } else if (figura && k == "junta") {
            double x, y;
            if (w.size() != 4 || !lerNumero(w[2], x) || !lerNumero(w[3], y)) f->falha(n, "junta NAME X Y");
            // Shapes look joints up when painted, so placing a joint again moves every shape tied
            // to it, inherited ones and those written above included.
            figura->juntas[w[1]] = {x, y};
        } else if (figura && k == "desloca") {
            double dx, dy;
            if (w.size() != 3 || !lerNumero(w[1], dx) || !lerNumero(w[2], dy)) f->falha(n, "desloca DX DY");
            // Shifts the joints placed so far: one at 10,20 goes to 12,19 after "desloca 2 -1".
            // Joints placed later and absolute points stay where they are.
            for (auto& j : figura->juntas) {
                j.second.first += dx;
                j.second.second += dy;
            }
        } else if (figura && k == "esconde") {
            if (w.size() != 2) f->falha(n, "esconde TAG");
            figura->escondidas.insert(w[1]);
        } else if (figura && k == "mostra") {
            if (w.size() != 2) f->falha(n, "mostra TAG");
            // Mainly of use after base, to bring back a tag the earlier figura hid. A tag that is
            // not hidden is no error.
            figura->escondidas.erase(w[1]);
        } else if (figura && k == "modelo") {
            if (w.size() != 2 || !f->modelos.count(w[1])) f->falha(n, "unknown modelo");
            Forma m;
            // Kept as a reference by name and expanded in pintar(), so hiding a tag after this
            // line still takes effect. The '@' name is not in FORMAS, so a source cannot write it
            // as a shape.
            m.tipo = "@modelo";
            m.tinta = w[1];
            m.linha = n;
            figura->formas.push_back(m);
        } else if (destino) {
            destino->push_back(lerForma(*f, w, n));
            if (destino->back().tipo == "grade") grade = &destino->back();
        } else {
            f->falha(n, "unknown line '" + k + "'");
        }
    }
    // Catches a missing fim or fimgrade, which would otherwise pass as a shorter picture.
    if (destino || grade) f->falha(n, "the file ends inside a modelo, figura or grade");
    return f;
}

std::vector<NomeDeFigura> figurasDaFolha(const FolhaSprites& folha) {
    std::vector<NomeDeFigura> r;
    for (const Figura& f : folha.figuras) r.push_back({f.nome, f.linha});
    return r;
}

namespace {

// A coverage mask with a margin around the picture, so that shading and
// outlines near the edges see the true shape.
constexpr int MARGEM = 24;

struct Mascara {
    int w, h;
    std::vector<uint8_t> m;  // 0: outside; n: inside, painted with the ramp of shape n of the group
    // A 10x10 picture gets 58x58 cells; valid coordinates run from -MARGEM to the size plus
    // MARGEM, less one.
    Mascara(int largura, int altura) : w(largura), h(altura), m(size_t(largura + 2 * MARGEM) * size_t(altura + 2 * MARGEM), 0) {}
    int qual(int x, int y) const {
        if (x < -MARGEM || y < -MARGEM || x >= w + MARGEM || y >= h + MARGEM) return 0;
        return m[size_t(y + MARGEM) * size_t(w + 2 * MARGEM) + size_t(x + MARGEM)];
    }
    bool dentro(int x, int y) const {
        if (x < -MARGEM || y < -MARGEM || x >= w + MARGEM || y >= h + MARGEM) return false;
        return m[size_t(y + MARGEM) * size_t(w + 2 * MARGEM) + size_t(x + MARGEM)] != 0;
    }
    // A later shape overwrites the number of an earlier one, so where joined shapes overlap the
    // last one gives the ramp.
    void marcar(int x, int y, uint8_t n) {
        if (x < -MARGEM || y < -MARGEM || x >= w + MARGEM || y >= h + MARGEM) return;
        m[size_t(y + MARGEM) * size_t(w + 2 * MARGEM) + size_t(x + MARGEM)] = n;
    }
};

// Keeps references to the sheet and the figura, so both must outlive it.
class Pintor {
public:
    Pintor(const FolhaSprites& folha, const Figura& figura)
        : f(folha), fig(figura), img(figura.w, figura.h) {}

    Imagem pintar() {
        std::vector<const Forma*> lista;
        for (const Forma& forma : fig.formas) {
            if (forma.tipo != "@modelo") {
                lista.push_back(&forma);
                continue;
            }
            // One level is enough, as a modelo line inside a modelo is refused by the reader.
            for (const Forma& m : f.modelos.at(forma.tinta))
                if (m.etiqueta.empty() || !fig.escondidas.count(m.etiqueta)) lista.push_back(&m);
        }
        // A group is one shape and the '+' shapes right after it. Grouping comes after hiding: in
        // A, [t]B, +C with t hidden, C joins A. The first shape of the list starts a group even
        // with a '+'.
        for (size_t i = 0; i < lista.size();) {
            size_t j = i + 1;
            while (j < lista.size() && lista[j]->unir) ++j;
            pintarGrupo(std::vector<const Forma*>(lista.begin() + long(i), lista.begin() + long(j)));
            i = j;
        }
        // Mirroring is applied to the finished picture, so source coordinates and shading are both
        // worked out for the unmirrored one.
        return fig.espelhada ? img.espelhada() : img;
    }

private:
    const FolhaSprites& f;
    const Figura& fig;
    Imagem img;

    std::pair<double, double> onde(const Ponto& p, int linha) const {
        if (p.junta.empty()) return {p.x, p.y};
        auto j = fig.juntas.find(p.junta);
        // Joints are checked here rather than on reading, because a model's joints are placed by
        // each figura that uses it.
        if (j == fig.juntas.end())
            f.falha(linha, "joint '" + p.junta + "' not placed in figura " + fig.nome);
        return {j->second.first + p.x, j->second.second + p.y};
    }

    Cor cor(const std::string& s, int linha) const {
        if (s.size() == 1 && f.cores.count(s[0])) return f.cores.at(s[0]);
        size_t ponto = s.find('.');
        // Accepts a ramp name, a dot and one digit from 0 to 4: "pele.2" is the third tone of pele
        // and "pele.4" its outline.
        if (ponto != std::string::npos && f.rampas.count(s.substr(0, ponto)) && ponto + 2 == s.size() &&
            s[ponto + 1] >= '0' && s[ponto + 1] <= '4') {
            const Rampa& r = f.rampas.at(s.substr(0, ponto));
            int t = s[ponto + 1] - '0';
            return t == 4 ? r.contorno : r.tom[t];
        }
        f.falha(linha, "unknown colour '" + s + "'");
    }

    void marcarForma(const Forma& forma, Mascara& m, uint8_t n) const {
        std::vector<std::pair<double, double>> p;
        for (const Ponto& q : forma.pontos) p.push_back(onde(q, forma.linha));
        for (int y = -MARGEM; y < fig.h + MARGEM; ++y)
            for (int x = -MARGEM; x < fig.w + MARGEM; ++x) {
                // Pixels are tested at their centres, which keeps shapes symmetric: an elipse at
                // 5,5 with radii 2,2 covers columns 3 to 6 in its middle rows.
                const double cx = x + 0.5, cy = y + 0.5;
                bool sim = false;
                if (forma.tipo == "membro") {
                    const double r0 = forma.numeros[0], r1 = forma.numeros.size() > 1 ? forma.numeros[1] : r0;
                    const double dx = p[1].first - p[0].first, dy = p[1].second - p[0].second;
                    const double l2 = dx * dx + dy * dy;
                    // Position along the limb, 0 at the first point and 1 at the second. When both
                    // points coincide the length is zero, and t = 0 leaves a disc of the first
                    // radius.
                    double t = l2 > 0 ? ((cx - p[0].first) * dx + (cy - p[0].second) * dy) / l2 : 0;
                    // Clamping rounds the ends; without it the limb would run on past its joints.
                    t = std::clamp(t, 0.0, 1.0);
                    const double ex = cx - (p[0].first + t * dx), ey = cy - (p[0].second + t * dy);
                    // The radius tapers evenly: from 4 to 2 it is 3 halfway.
                    const double r = r0 + (r1 - r0) * t;
                    sim = ex * ex + ey * ey <= r * r;
                } else if (forma.tipo == "elipse") {
                    const double nx = (cx - p[0].first) / forma.numeros[0];
                    const double ny = (cy - p[0].second) / forma.numeros[1];
                    sim = nx * nx + ny * ny <= 1.0;
                } else if (forma.tipo == "poli") {
                    for (size_t a = 0, b = p.size() - 1; a < p.size(); b = a++) {
                        // Even-odd test against each edge, b being the vertex before a. The strict
                        // comparison on both ends counts a shared vertex once and skips level
                        // edges, so the division never meets zero. Areas a polygon covers twice
                        // come out as holes.
                        if ((p[a].second > cy) != (p[b].second > cy) &&
                            cx < (p[b].first - p[a].first) * (cy - p[a].second) / (p[b].second - p[a].second) + p[a].first)
                            sim = !sim;
                    }
                }
                if (sim) m.marcar(x, y, n);
            }
    }

    // How deep a pixel lies inside the shape: the nearest way out along the
    // eight directions, diagonal steps counted as 1.41, so glows come out round.
    static double profundidade(const Mascara& m, int x, int y) {
        // Caps the depth. An edge pixel gives 1, since the step that leaves the shape is counted;
        // the middle of a long bar five pixels wide gives 3.
        double d = 64;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                if (!dx && !dy) continue;
                int a = 1;
                while (a < 64 && m.dentro(x + a * dx, y + a * dy)) ++a;
                d = std::min(d, a * (dx && dy ? 1.41 : 1.0));
            }
        return d;
    }

    // Tone 0 (lit) .. 3 (darkest) of a pixel of the shape.
    static int tom(const Mascara& m, int x, int y, const std::set<std::string>& op, double maior) {
        auto passos = [&](int dx, int dy) {
            int a = 1;
            while (a < 64 && m.dentro(x + a * dx, y + a * dy)) ++a;
            return a;
        };
        if (op.count("plano")) return 1;
        if (op.count("nucleo")) {
            // Glow: the deeper inside the shape, the brighter.
            const double d = profundidade(m, x, y);
            // The rim gives 0 and the deepest pixel 1. With a greatest depth of 5, depth 3 gives
            // 0.5 and tone 1. A shape no deeper than 1 takes the darkest tone and avoids a
            // division by zero.
            const double fr = maior > 1 ? (d - 1) / (maior - 1) : 0;
            return fr > 0.62 ? 0 : fr > 0.36 ? 1 : fr > 0.14 ? 2 : 3;
        }
        // Light from the upper left: measure across the shape along the diagonal.
        const int luz = passos(-1, -1), sombra = passos(1, 1);
        // Number of shape pixels on this diagonal; the pixel itself is counted from both sides,
        // hence the -1.
        const int t = luz + sombra - 1;
        int r;
        // One or two pixels are too few for a gradient: a lone pixel gets tone 1, a pair gets 1
        // and then 2.
        if (t <= 2)
            r = sombra == 1 && t == 2 ? 2 : 1;
        else {
            // Uses the pixel's middle along the diagonal. Three pixels give tones 0, 1, 2 and four
            // give 0, 1, 2, 3; in ten, the sixth lies at 0.55 and gets tone 1.
            const double fr = (luz - 0.5) / t;
            r = fr < 0.2 ? 0 : fr < 0.6 ? 1 : fr < 0.84 ? 2 : 3;
            if (luz == 1) r = 0;
            if (sombra == 1 && t >= 4) r = 3;
        }
        return r;
    }

    void pintarGrupo(const std::vector<const Forma*>& grupo) {
        // The first shape sets the kind of group, its options, outline colour and texture seed;
        // joined shapes add only their area and their own ramp.
        const Forma& primeira = *grupo[0];
        if (primeira.tipo == "linha" || primeira.tipo == "ponto") {
            const Cor c = cor(primeira.tinta, primeira.linha);
            auto a = onde(primeira.pontos[0], primeira.linha);
            auto b = primeira.tipo == "linha" ? onde(primeira.pontos[1], primeira.linha) : a;
            // floor rounds negative places the same way as positive ones: -0.5 goes to -1, where a
            // plain cast would give 0.
            img.linha(int(std::floor(a.first)), int(std::floor(a.second)), int(std::floor(b.first)),
                      int(std::floor(b.second)), c);
            return;
        }
        if (primeira.tipo == "grade") {
            auto a = onde(primeira.pontos[0], primeira.linha);
            const int x0 = int(std::floor(a.first)), y0 = int(std::floor(a.second));
            const bool esp = primeira.opcoes.count("espelho") > 0;
            for (size_t j = 0; j < primeira.grade.size(); ++j) {
                const std::string& l = primeira.grade[j];
                for (size_t i = 0; i < l.size(); ++i) {
                    if (l[i] == '.') continue;
                    // Each row is flipped within its own length and keeps its left end at x0:
                    // "ab." at 5 puts a at 7 and b at 6. Rows of unequal length therefore stay
                    // aligned on the left.
                    const int x = esp ? x0 + int(l.size()) - 1 - int(i) : x0 + int(i);
                    img.ponto(x, y0 + int(j), f.cores.at(l[i]));
                }
            }
            return;
        }
        Mascara m(fig.w, fig.h);
        // Shape numbers are stored in one byte with 0 meaning outside, so a group has to stay
        // below 256.
        if (grupo.size() > 200) f.falha(primeira.linha, "too many shapes joined");
        for (size_t i = 0; i < grupo.size(); ++i) {
            if (grupo[i]->tipo == "linha" || grupo[i]->tipo == "ponto" || grupo[i]->tipo == "grade")
                f.falha(grupo[i]->linha, "only filled shapes can be joined with '+'");
            marcarForma(*grupo[i], m, uint8_t(i + 1));
        }
        const Rampa& r = f.rampas.at(primeira.tinta);
        if (!primeira.opcoes.count("semcontorno"))
            for (int y = 0; y < fig.h; ++y)
                for (int x = 0; x < fig.w; ++x)
                    if (!m.dentro(x, y) &&
                        (m.dentro(x - 1, y) || m.dentro(x + 1, y) || m.dentro(x, y - 1) || m.dentro(x, y + 1)))
                        img.ponto(x, y, r.contorno);
        double maior = 1;
        // The greatest depth is taken over the margin too, so a glow cut by the picture's edge is
        // scaled by its full shape.
        if (primeira.opcoes.count("nucleo"))
            for (int y = -MARGEM; y < fig.h + MARGEM; ++y)
                for (int x = -MARGEM; x < fig.w + MARGEM; ++x)
                    if (m.dentro(x, y)) maior = std::max(maior, profundidade(m, x, y));
        // Moving a shape to another line of the source changes this seed.
        const uint32_t semente = uint32_t(primeira.linha) * 7919u;
        for (int y = 0; y < fig.h; ++y)
            for (int x = 0; x < fig.w; ++x) {
                if (!m.dentro(x, y)) continue;
                int t = tom(m, x, y, primeira.opcoes, maior);
                if (primeira.opcoes.count("textura")) {
                    // Speckles in clumps of two by two, a pixel of grain on their edge.
                    const double v = ruido(x / 2, y / 2, semente), g = ruido(x, y, semente + 1);
                    // Darkens or lightens by one tone, held within 0..3 because t indexes the
                    // ramp. This comes after tom(), so textura also works on plano and nucleo.
                    if (v > 0.86 || g > 0.97) t = std::min(3, t + 1);
                    else if (v < 0.08) t = std::max(0, t - 1);
                }
                // The mask counts shapes from 1, and the dentro test above rules out 0, so the
                // index is valid.
                img.ponto(x, y, f.rampas.at(grupo[size_t(m.qual(x, y) - 1)]->tinta).tom[t]);
            }
    }
};

}  // namespace

Imagem desenharFigura(const FolhaSprites& folha, const std::string& nome) {
    // The reader refuses repeated names, so the first match is the only one.
    for (const Figura& fig : folha.figuras)
        if (fig.nome == nome) return Pintor(folha, fig).pintar();
    falhaGerador(folha.caminho, "no figura named '" + nome + "'");
}
