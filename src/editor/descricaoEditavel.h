// A screen description as the editor holds it: its lines in their order, each an
// object (a command and its words), a comment or a blank. A line the editor did
// not change is written back byte for byte, so that saving keeps the designer's
// comments, spacing and order, and a save diffs as the few lines that changed.
#pragma once
#include <string>
#include <string_view>
#include <vector>

class DescricaoEditavel {
public:
    struct Linha {
        std::string comando;                 // "" for a blank or comment-only line
        std::vector<std::string> palavras;   // the words after the command
        std::string comentario;              // from '#' to the end, or ""
        std::string texto;                   // the line as it is written, without its end
        std::string fim;                     // its end: "\n", "\r\n", or "" for a last line without one
    };

    DescricaoEditavel() = default;
    explicit DescricaoEditavel(std::string_view texto);

    // The whole text: the lines in order, each ending as the file's lines end.
    std::string texto() const;
    int linhas() const { return int(linhas_.size()); }
    const Linha& linha(int n) const { return linhas_[size_t(n)]; }

    // Word i of line n as a whole number; false when it is not there or not one.
    bool numero(int n, size_t i, int& valor) const;
    // Sets word i of line n (words missing before it become 0).
    void definirNumero(int n, size_t i, int valor);
    void definirPalavra(int n, size_t i, const std::string& palavra);
    // Drops the words of line n from word i on.
    void cortarPalavras(int n, size_t i);
    // A new object line, placed after the last line with the same command, else
    // after the last of its group (the ground, the actors, the props), else at the
    // end; "tema" goes first and "semente" after it. Returns its line.
    int acrescentar(const std::string& comando, const std::vector<std::string>& palavras);
    void remover(int n);
    // Turns line n into a comment (a line that does not read is kept, out of play).
    void comentar(int n);
    // The first line with this command, or -1.
    int primeira(const std::string& comando) const;

private:
    void recompor(Linha& l);
    std::vector<Linha> linhas_;
    std::string fimDeLinha = "\n";   // what a new line ends with: as the file's first line
    std::string marca;               // a byte-order mark the file began with
};
