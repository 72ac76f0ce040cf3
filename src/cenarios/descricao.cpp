#include "descricao.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "falhaDoCenario.h"
#include "frase.h"
#include "traducao.h"

namespace cenarios {

namespace {

// Props, how many sizes each may take after its x, and the largest of each: the
// painter's work on a prop grows with its size.
struct TipoDeEnfeite {
    const char* nome;
    int medidas;
    int maximoA, maximoB;
};
constexpr TipoDeEnfeite ENFEITES[] = {
    {"arvore", 1, 400, 0},    {"cerca", 1, 1000, 0},  {"lapide", 1, 1000, 0}, {"cruz", 0, 0, 0},
    {"casa", 1, 600, 0},      {"espantalho", 0, 0, 0}, {"abobora", 0, 0, 0},  {"moinho", 0, 0, 0},
    {"feno", 0, 0, 0},        {"placa", 0, 0, 0},     {"aviso", 0, 0, 0},     {"igreja", 0, 0, 0},
    {"pinheiro", 1, 500, 0},  {"rochedo", 1, 100, 0}, {"tocha", 0, 0, 0},     {"coluna", 1, 500, 0},
    {"ossos", 0, 0, 0},       {"ponte", 1, 1000, 0},  {"corvo", 1, ALTURA_TELA - 1, 0},
    {"caveira", 0, 0, 0},     {"penhasco", 2, 1000, ALTURA_TELA},
};

const TipoDeEnfeite* tipoDeEnfeite(std::string_view nome) {
    for (const TipoDeEnfeite& t : ENFEITES)
        if (nome == t.nome) return &t;
    return nullptr;
}

// A word as a message shows it: short, and only in printable ASCII.
std::string mostrar(std::string_view t) {
    constexpr size_t MAIS_LONGA = 24;
    std::string r;
    for (size_t i = 0; i < t.size() && i < MAIS_LONGA; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        r += c > 32 && c < 127 ? char(c) : '?';
    }
    if (t.size() > MAIS_LONGA) r += "...";
    return r;
}

bool espaco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

struct Leitor {
    std::string fonte;
    int linha = 0;
    std::vector<std::string_view> itens;  // the words of the current line
    size_t pos = 0;

    [[noreturn]] void falha(const std::string& o_que) const { throw Falha(fonte, linha, o_que); }

    // Splits one line (without its line feed) into words; a comment ends it. A
    // binary file is named as such before its length is.
    void separar(std::string_view texto) {
        itens.clear();
        pos = 0;
        for (const char c : texto) {
            const unsigned char b = static_cast<unsigned char>(c);
            if ((b < 32 && !espaco(c)) || b == 127) {
                falha(frase(_("a byte 0x%02x that is not text"), b));
            }
        }
        if (texto.size() > MAXIMO_POR_LINHA)
            falha(frase(_("the line is longer than %zu bytes"), MAXIMO_POR_LINHA));
        if (const size_t h = texto.find('#'); h != std::string_view::npos) texto = texto.substr(0, h);
        size_t i = 0;
        while (i < texto.size()) {
            while (i < texto.size() && espaco(texto[i])) ++i;
            const size_t inicio = i;
            while (i < texto.size() && !espaco(texto[i])) ++i;
            if (i > inicio) itens.push_back(texto.substr(inicio, i - inicio));
        }
    }
    bool ler(std::string_view& t) {
        if (pos >= itens.size()) return false;
        t = itens[pos++];
        return true;
    }
    std::string_view palavra(const char* nome) {
        std::string_view t;
        if (!ler(t)) falha(frase(_("missing %s"), _(nome)));
        return t;
    }
    // A whole decimal integer in min..max, with a sign if need be.
    int numero(const char* nome, int min, int max) {
        const std::string_view t = palavra(nome);
        const char* inicio = t.data();
        const char* fim = t.data() + t.size();
        if (inicio != fim && *inicio == '+' && fim - inicio > 1 && inicio[1] != '-') ++inicio;
        long long v = 0;
        const auto [resto, erro] = std::from_chars(inicio, fim, v);
        if (erro == std::errc::invalid_argument || resto != fim) falha(frase(_("%s is not a number: %s"), _(nome), mostrar(t)));
        if (erro == std::errc::result_out_of_range || v < min || v > max)
            falha(frase(_("%s %s is outside %d..%d"), _(nome), mostrar(t), min, max));
        return int(v);
    }
    bool opcional(const char* nome, int min, int max, int& v) {
        if (pos >= itens.size()) return false;
        v = numero(nome, min, max);
        return true;
    }
    Estilo estilo(Estilo padrao) {
        std::string_view t;
        if (!ler(t)) return padrao;
        for (int e = 0; e < NUMERO_DE_ESTILOS; ++e)
            if (t == NOMES_DOS_ESTILOS[e]) return Estilo(e);
        falha(frase(_("unknown style %s"), mostrar(t)));
    }
    void fim() const {
        if (pos < itens.size()) falha(frase(_("unexpected %s"), mostrar(itens[pos])));
    }
};

}  // namespace

Cenario lerCenarioDeTexto(std::string_view texto, const std::string& nome) {
    Cenario c;
    c.fonte = nome;
    c.topo.fill(SEM_CHAO);
    Leitor l;
    l.fonte = nome;
    bool temTema = false;
    Estilo chaoPadrao = Estilo::terra, plataformaPadrao = Estilo::madeira;
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);  // a byte-order mark some editors write
    // Every fault is found at or before byte MAIOR_DESCRICAO: a longer text is never read whole.
    while (!texto.empty()) {
        if (++l.linha > MAXIMO_DE_LINHAS) l.falha(frase(_("more than %d lines"), MAXIMO_DE_LINHAS));
        // A line is looked at no further than one byte past the longest there may be.
        const std::string_view janela = texto.substr(0, MAXIMO_POR_LINHA + 1);
        const size_t nl = janela.find('\n');
        l.separar(janela.substr(0, nl));   // throws on a line longer than janela's last byte
        texto.remove_prefix(nl == std::string_view::npos ? texto.size() : nl + 1);
        std::string_view cmd;
        if (!l.ler(cmd)) continue;
        if (cmd == "tema") {
            // TRANSLATORS: theme, seed, top, floor, zombie slot and size name the values of a line of a
            // screen's description in its faults: "missing top", "top 50 is outside 100..599".
            const std::string_view t = l.palavra(N_("theme"));
            int tema = 0;
            while (tema < NUMERO_DE_TEMAS && t != NOMES_DOS_TEMAS[tema]) ++tema;
            if (tema == NUMERO_DE_TEMAS) l.falha(frase(_("unknown theme %s"), mostrar(t)));
            c.tema = Tema(tema);
            chaoPadrao = c.tema == Tema::campo ? Estilo::terra : c.tema == Tema::serra ? Estilo::rocha : Estilo::piso;
            plataformaPadrao = c.tema == Tema::campo ? Estilo::madeira : Estilo::laje;
            temTema = true;
        } else if (!temTema) {
            // TRANSLATORS: 'tema campo|serra|arena' is what the file must say: keep it as it is.
            l.falha(_("the first line must be 'tema campo|serra|arena'"));
        } else if (cmd == "semente") {
            c.semente = unsigned(l.numero(N_("seed"), 0, 1 << 30));
        } else if (cmd == "chao") {
            int x0 = l.numero("x0", 0, LARGURA_TELA - 1);
            int x1 = l.numero("x1", x0 + 1, LARGURA_TELA);
            int topo = l.numero(N_("top"), 100, ALTURA_TELA - 1);
            Estilo e = l.estilo(chaoPadrao);
            for (int x = x0; x < x1; ++x) c.topo[size_t(x)] = topo, c.estilo[size_t(x)] = e;
        } else if (cmd == "buraco") {
            if (int(c.buracos.size()) >= MAXIMO_DE_BURACOS) l.falha(frase(_("more than %d pits"), MAXIMO_DE_BURACOS));
            int x0 = l.numero("x0", 1, LARGURA_TELA - 2);
            int x1 = l.numero("x1", x0 + 1, LARGURA_TELA - 1);
            int fundo = SEM_CHAO;
            l.opcional(N_("floor"), 100, ALTURA_TELA - 1, fundo);
            for (int x = x0; x < x1; ++x) c.topo[size_t(x)] = fundo;
            c.buracos.push_back({x0, x1, fundo, l.linha});
        } else if (cmd == "plataforma") {
            if (int(c.plataformas.size()) >= MAXIMO_DE_PLATAFORMAS)
                l.falha(frase(_("more than %d platforms"), MAXIMO_DE_PLATAFORMAS));
            int x0 = l.numero("x0", 0, LARGURA_TELA - 1);
            int x1 = l.numero("x1", x0 + 8, LARGURA_TELA);
            int y = l.numero(N_("top"), 100, ALTURA_TELA - 1 - ESPESSURA_PLATAFORMA);
            c.plataformas.push_back({x0, x1, y, l.estilo(plataformaPadrao), l.linha});
        } else if (cmd == "zumbi") {
            int k = l.numero(N_("zombie slot"), 1, 4);  // slot 0 is kept for the boss
            if (c.zumbiPresente[size_t(k)]) l.falha(frase(_("zombie slot %d placed twice"), k));
            c.zumbiPresente[size_t(k)] = true;
            c.zumbiX[size_t(k)] = l.numero("x", 0, LARGURA_TELA - 1);
        } else if (cmd == "chefe") {
            if (c.temChefe) l.falha(_("the boss is placed twice"));
            c.temChefe = true;
            c.zumbiPresente[0] = true;
            c.zumbiX[0] = l.numero("x", 0, LARGURA_TELA - 1);
        } else if (const TipoDeEnfeite* t = tipoDeEnfeite(cmd)) {
            if (int(c.enfeites.size()) >= MAXIMO_DE_ENFEITES) l.falha(frase(_("more than %d props"), MAXIMO_DE_ENFEITES));
            Enfeite en;
            en.tipo = t->nome;
            en.linha = l.linha;
            en.x = l.numero("x", -200, LARGURA_TELA + 200);
            if (t->medidas >= 1) l.opcional(N_("size"), 0, t->maximoA, en.a);
            if (t->medidas >= 2) l.opcional(N_("size"), 0, t->maximoB, en.b);
            c.enfeites.push_back(en);
        } else {
            l.falha(frase(_("unknown command %s"), mostrar(cmd)));
        }
        l.fim();
    }
    if (!temTema) throw Falha(nome, _("empty description"));
    return c;
}

Cenario lerCenario(const std::string& caminho) {
    // Only a regular file: a folder or a device is refused before it is opened, a
    // pipe before it can block.
    std::error_code erro;
    if (!std::filesystem::is_regular_file(caminho, erro)) throw Falha(caminho, _("cannot be read"));
    std::ifstream f(caminho, std::ios::binary);
    if (!f) throw Falha(caminho, _("cannot be read"));
    std::string texto(MAIOR_DESCRICAO, '\0');
    f.read(texto.data(), std::streamsize(texto.size()));
    if (f.bad()) throw Falha(caminho, _("cannot be read"));
    texto.resize(size_t(f.gcount()));
    return lerCenarioDeTexto(texto, caminho);
}

}  // namespace cenarios
