/*
 * Turns a screen's text description into a Cenario, one command per line. Each line is stripped of
 * its comment and split into words, which a Leitor hands out in order while checking them. The
 * theme has to come first because it sets the default styles for ground and platforms, and later
 * ground and hole lines overwrite the columns of earlier ones. Any bad word ends the reading with
 * the file and line number.
 */
#include "cenarios_descricao.h"

#include <fstream>
#include <map>
#include <sstream>

#include "saida.h"

namespace {

// Props and how many numbers each takes after its x (the second is optional).
const std::map<std::string, int> ENFEITES = {
    {"arvore", 1}, {"cerca", 1},  {"lapide", 1},  {"cruz", 0},    {"casa", 1},
    {"espantalho", 0}, {"abobora", 0}, {"moinho", 0}, {"feno", 0}, {"placa", 0}, {"aviso", 0}, {"igreja", 0},
    {"pinheiro", 1}, {"rochedo", 1}, {"tocha", 0},  {"coluna", 1}, {"ossos", 0},
    {"ponte", 1}, {"corvo", 1}, {"caveira", 0}, {"penhasco", 2},
};

// One reader serves the whole file: linha keeps counting, while itens and pos start afresh on each
// line.
struct Leitor {
    std::string fonte;
    int linha = 0;
    std::vector<std::string> itens;  // the words of the current line
    size_t pos = 0;
    bool ler(std::string& t) {
        if (pos >= itens.size()) return false;
        t = itens[pos++];
        return true;
    }
    [[noreturn]] void falha(const std::string& o_que) const {
        falhaGerador(fonte, "line " + std::to_string(linha) + ": " + o_que);
    }
    // Both limits are inclusive. A number too large for int is reported as not a number, because
    // stoi throws for that too.
    int numero(const char* nome, int min, int max) {
        std::string t;
        if (!ler(t)) falha(std::string("missing ") + nome);
        size_t usado = 0;
        int v = 0;
        try {
            v = std::stoi(t, &usado);
        } catch (...) {
            falha(std::string(nome) + " is not a number: " + t);
        }
        // stoi stops quietly at the first odd character, so "12a" would pass as 12 without this
        // test.
        if (usado != t.size()) falha(std::string(nome) + " is not a number: " + t);
        if (v < min || v > max)
            falha(std::string(nome) + " " + t + " is outside " + std::to_string(min) + ".." +
                  std::to_string(max));
        return v;
    }
    // A missing word leaves v as the caller set it, but a word that is present must be a valid
    // number.
    bool opcional(const char* nome, int min, int max, int& v) {
        if (pos >= itens.size()) return false;
        v = numero(nome, min, max);
        return true;
    }
    Estilo estilo(Estilo padrao) {
        std::string t;
        if (!ler(t)) return padrao;
        static const std::map<std::string, Estilo> nomes = {
            {"terra", Estilo::terra}, {"muro", Estilo::muro},   {"madeira", Estilo::madeira},
            {"rocha", Estilo::rocha}, {"laje", Estilo::laje},   {"piso", Estilo::piso}};
        auto i = nomes.find(t);
        if (i == nomes.end()) falha("unknown style " + t);
        return i->second;
    }
    void fim() const {
        if (pos < itens.size()) falha("unexpected " + itens[pos]);
    }
};

}  // namespace

Cenario lerCenario(const std::string& caminho) {
    std::ifstream f(caminho);
    if (!f) falhaGerador(caminho, "cannot be read");
    Cenario c;
    c.fonte = caminho;
    // Columns that no ground line covers stay without ground.
    c.topo.fill(SEM_CHAO);
    Leitor l;
    l.fonte = caminho;
    bool temTema = false;
    Estilo chaoPadrao = Estilo::terra, plataformaPadrao = Estilo::madeira;
    std::string texto;
    while (std::getline(f, texto)) {
        ++l.linha;
        if (auto h = texto.find('#'); h != std::string::npos) texto.erase(h);
        std::istringstream s(texto);
        l.itens.clear();
        l.pos = 0;
        for (std::string t; s >> t;) l.itens.push_back(t);
        std::string cmd;
        if (!l.ler(cmd)) continue;
        if (cmd == "tema") {
            std::string t;
            l.ler(t);
            if (t == "campo") c.tema = Tema::campo;
            else if (t == "serra") c.tema = Tema::serra;
            else if (t == "arena") c.tema = Tema::arena;
            else l.falha("unknown theme " + t);
            // These defaults apply to the lines that follow; columns and platforms already stored
            // keep their style.
            chaoPadrao = c.tema == Tema::campo ? Estilo::terra : c.tema == Tema::serra ? Estilo::rocha : Estilo::piso;
            plataformaPadrao = c.tema == Tema::campo ? Estilo::madeira : Estilo::laje;
            temTema = true;
        } else if (!temTema) {
            l.falha("the first line must be 'tema campo|serra|arena'");
        } else if (cmd == "semente") {
            c.semente = unsigned(l.numero("seed", 0, 1 << 30));
        } else if (cmd == "chao") {
            int x0 = l.numero("x0", 0, LARGURA_TELA - 1);
            // x1 is exclusive, hence the limit of LARGURA_TELA: "chao 10 50" fills columns 10 to
            // 49.
            int x1 = l.numero("x1", x0 + 1, LARGURA_TELA);
            int topo = l.numero("top", 100, ALTURA_TELA - 1);
            Estilo e = l.estilo(chaoPadrao);
            for (int x = x0; x < x1; ++x) c.topo[size_t(x)] = topo, c.estilo[size_t(x)] = e;
        } else if (cmd == "buraco") {
            // The limits keep the first and last columns out of any hole.
            int x0 = l.numero("x0", 1, LARGURA_TELA - 2);
            int x1 = l.numero("x1", x0 + 1, LARGURA_TELA - 1);
            int fundo = SEM_CHAO;
            l.opcional("floor", 100, ALTURA_TELA - 1, fundo);
            // Only the height changes, so a hole's floor keeps the style of the ground it was cut
            // from. A later ground line over it would fill these columns again, yet the hole would
            // stay in buracos.
            for (int x = x0; x < x1; ++x) c.topo[size_t(x)] = fundo;
            c.buracos.push_back({x0, x1, fundo});
        } else if (cmd == "plataforma") {
            int x0 = l.numero("x0", 0, LARGURA_TELA - 1);
            int x1 = l.numero("x1", x0 + 8, LARGURA_TELA);
            // The limit leaves room for the platform's thickness below its top. Platforms are kept
            // apart from topo, so ground can run beneath them.
            int y = l.numero("top", 100, ALTURA_TELA - 1 - ESPESSURA_PLATAFORMA);
            c.plataformas.push_back({x0, x1, y, l.estilo(plataformaPadrao)});
        } else if (cmd == "zumbi") {
            int k = l.numero("zombie slot", 1, 4);  // slot 0 is kept for the boss
            if (c.zumbiPresente[size_t(k)]) l.falha("zombie slot " + std::to_string(k) + " placed twice");
            c.zumbiPresente[size_t(k)] = true;
            c.zumbiX[size_t(k)] = l.numero("x", 0, LARGURA_TELA - 1);
        } else if (cmd == "chefe") {
            if (c.temChefe) l.falha("the boss is placed twice");
            c.temChefe = true;
            // The boss also counts as the zombie of slot 0, since the placement file is written
            // from zumbiPresente.
            c.zumbiPresente[0] = true;
            c.zumbiX[0] = l.numero("x", 0, LARGURA_TELA - 1);
        } else if (auto e = ENFEITES.find(cmd); e != ENFEITES.end()) {
            Enfeite en;
            en.tipo = cmd;
            en.x = l.numero("x", -200, LARGURA_TELA + 200);
            // The count in ENFEITES decides how many sizes are read: "penhasco 50 5 7" sets a to 5
            // and b to 7, while in "arvore 50 5 7" the 7 is left over and rejected by fim.
            if (e->second >= 1) l.opcional("size", -2000, 2000, en.a);
            if (e->second >= 2) l.opcional("size", -2000, 2000, en.b);
            c.enfeites.push_back(en);
        } else {
            l.falha("unknown command " + cmd);
        }
        l.fim();
    }
    // Reached without a theme only when the file holds nothing but blank lines and comments, as
    // any other command would have failed earlier.
    if (!temTema) falhaGerador(caminho, "empty description");
    return c;
}
