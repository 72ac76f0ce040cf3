/*
 * Splits a description into lines and edits them one at a time. Each line is held twice: as
 * written, which is what texto() joins again, and as the command, words and comment taken from it.
 * Edits to the words go through recompor, which rewrites the written form; comentar changes the
 * written form and calls separar to take it apart again. The two must be kept in step, or a save
 * would differ from what the editor shows. Line numbers are not checked here, and they shift when
 * a line is added or removed.
 */
#include "descricaoEditavel.h"

#include <charconv>

namespace {

// A carriage return counts as a blank, so one left at the end of an unended last line does not
// stick to its last word.
bool espaco(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The group a command belongs to, for where a new line goes: 0 the ground, 1 the
// actors, 2 the props (and anything else).
int grupo(const std::string& comando) {
    if (comando == "chao" || comando == "buraco" || comando == "plataforma") return 0;
    if (comando == "zumbi" || comando == "chefe") return 1;
    return 2;
}

// The comment is cut off first, so a '#' ends the words even in the middle of one: "zumbi 100#a"
// has the single word "100".
void separar(DescricaoEditavel::Linha& l) {
    l.comando.clear();
    l.palavras.clear();
    l.comentario.clear();
    std::string_view t = l.texto;
    if (const size_t h = t.find('#'); h != std::string_view::npos) {
        l.comentario = std::string(t.substr(h));
        t = t.substr(0, h);
    }
    size_t i = 0;
    while (i < t.size()) {
        while (i < t.size() && espaco(t[i])) ++i;
        const size_t inicio = i;
        while (i < t.size() && !espaco(t[i])) ++i;
        // Blanks at the end of the line leave an empty word, which is not kept.
        if (i == inicio) continue;
        const std::string palavra(t.substr(inicio, i - inicio));
        if (l.comando.empty()) l.comando = palavra;
        else l.palavras.push_back(palavra);
    }
}

}  // namespace

DescricaoEditavel::DescricaoEditavel(std::string_view t) {
    if (t.substr(0, 3) == "\xEF\xBB\xBF") {
        marca = std::string(t.substr(0, 3));
        t.remove_prefix(3);
    }
    while (!t.empty()) {
        Linha l;
        const size_t nl = t.find('\n');
        l.texto = std::string(t.substr(0, nl));
        if (nl == std::string_view::npos) {
            t = {};
        } else {
            l.fim = "\n";
            t.remove_prefix(nl + 1);
            // The carriage return moves into the line's end, so a file with mixed ends gets each
            // one back as it was.
            if (!l.texto.empty() && l.texto.back() == '\r') {
                l.texto.pop_back();
                l.fim = "\r\n";
            }
        }
        separar(l);
        linhas_.push_back(std::move(l));
    }
    if (!linhas_.empty() && !linhas_[0].fim.empty()) fimDeLinha = linhas_[0].fim;
}

std::string DescricaoEditavel::texto() const {
    std::string t = marca;
    for (const Linha& l : linhas_) t += l.texto + l.fim;
    return t;
}

bool DescricaoEditavel::numero(int n, size_t i, int& valor) const {
    const Linha& l = linhas_[size_t(n)];
    if (i >= l.palavras.size()) return false;
    const std::string& p = l.palavras[i];
    const char* inicio = p.data();
    const char* fim = p.data() + p.size();
    if (inicio != fim && *inicio == '+') ++inicio;
    int v = 0;
    // from_chars takes no plus sign, hence the skip above. A number too large or with anything
    // after it, as "12x", is refused and valor stays as it was.
    const auto [resto, erro] = std::from_chars(inicio, fim, v);
    if (erro != std::errc() || resto != fim) return false;
    valor = v;
    return true;
}

void DescricaoEditavel::definirPalavra(int n, size_t i, const std::string& palavra) {
    Linha& l = linhas_[size_t(n)];
    if (l.palavras.size() <= i) l.palavras.resize(i + 1, "0");
    l.palavras[i] = palavra;
    recompor(l);
}

void DescricaoEditavel::definirNumero(int n, size_t i, int valor) { definirPalavra(n, i, std::to_string(valor)); }

void DescricaoEditavel::cortarPalavras(int n, size_t i) {
    Linha& l = linhas_[size_t(n)];
    // With nothing to drop the line is not recomposed, so its spacing survives.
    if (l.palavras.size() <= i) return;
    l.palavras.resize(i);
    recompor(l);
}

// A changed line keeps its indentation, and its comment where it stood (the
// comments of a block are often aligned); the words are one space apart.
void DescricaoEditavel::recompor(Linha& l) {
    // A new line has no written text yet, so it gets no indentation.
    const size_t recuo = l.texto.find_first_not_of(" \t");
    std::string t = l.texto.substr(0, recuo == std::string::npos ? 0 : recuo) + l.comando;
    for (const std::string& p : l.palavras) t += " " + p;
    if (!l.comentario.empty()) {
        const size_t coluna = l.texto.find('#');
        // In "zumbi 100  # a" the '#' is at column 11; with 1000 for 100 the words take 10 columns
        // and one space keeps it there. Words that reach the column push the comment right, one
        // space after them.
        t += coluna != std::string::npos && coluna > t.size() ? std::string(coluna - t.size(), ' ') : " ";
        t += l.comentario;
    }
    l.texto = t;
}

int DescricaoEditavel::primeira(const std::string& comando) const {
    for (int n = 0; n < linhas(); ++n)
        if (linhas_[size_t(n)].comando == comando) return n;
    return -1;
}

int DescricaoEditavel::acrescentar(const std::string& comando, const std::vector<std::string>& palavras) {
    int depois = -1;   // the line the new one follows; -1 at the end
    bool primeiraLinha = false;
    if (comando == "tema") {
        primeiraLinha = true;
    } else if (comando == "semente") {
        depois = primeira("tema");
    } else {
        int mesmoGrupo = -1;
        for (int n = 0; n < linhas(); ++n) {
            const std::string& c = linhas_[size_t(n)].comando;
            if (c == comando) depois = n;
            // The theme and the seed would fall into the props' group by default, so they are left
            // out, or a prop could land among the heading lines.
            if (!c.empty() && c != "tema" && c != "semente" && grupo(c) == grupo(comando)) mesmoGrupo = n;
        }
        if (depois < 0) depois = mesmoGrupo;
    }
    Linha l;
    l.comando = comando;
    l.palavras = palavras;
    l.fim = fimDeLinha;
    recompor(l);
    size_t onde = linhas_.size();
    if (primeiraLinha) {
        // Before the first command: the comments that head the file stay on top.
        onde = 0;
        while (onde < linhas_.size() && linhas_[onde].comando.empty()) ++onde;
    } else if (depois >= 0) {
        onde = size_t(depois) + 1;
    }
    // A last line without an end must get one first, or the new line would run on from it.
    if (onde == linhas_.size() && !linhas_.empty() && linhas_.back().fim.empty()) linhas_.back().fim = fimDeLinha;
    linhas_.insert(linhas_.begin() + std::ptrdiff_t(onde), std::move(l));
    return int(onde);
}

void DescricaoEditavel::remover(int n) { linhas_.erase(linhas_.begin() + n); }

// With '#' in front, separar finds no command and the whole line becomes its comment.
void DescricaoEditavel::comentar(int n) {
    Linha& l = linhas_[size_t(n)];
    l.texto = "# " + l.texto;
    separar(l);
}
