// A stage pack's card, pack.txt: what the title menu shows of a pack before it is
// played. A few lines "key: value" (docs/pacotes.md):
//
//   # comments and blank lines are left out
//   name: Night Fields
//   author: Ana
//   description: Twelve screens under a full moon.
//
// name is needed, author and description may be left out or empty; each key at
// most once, no other key. UTF-8 text (a byte-order mark and CR LF line ends are
// taken), no control bytes, at most TAMANHO_MAXIMO_DA_FICHA bytes. The reader is a
// pure function over bytes (the fuzz target builds on it).
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

struct FichaDoPacote {
    std::string nome;        // as the player reads it: any text, not the pack's folder
    std::string autor;
    std::string descricao;   // one line
    bool operator==(const FichaDoPacote& o) const {
        return nome == o.nome && autor == o.autor && descricao == o.descricao;
    }
};

constexpr size_t TAMANHO_MAXIMO_DA_FICHA = 4096;
// In bytes: the pack screen shows each on one line of the built-in font.
constexpr size_t MAXIMO_DO_NOME = 40, MAXIMO_DO_AUTOR = 40, MAXIMO_DA_DESCRICAO = 90;

// "" and the card, or one line "<arquivo>:<line>: <fault>" ("<arquivo>: <fault>"
// for a fault of the whole file).
std::string lerFicha(std::string_view texto, const std::string& arquivo, FichaDoPacote& ficha);
// The text of a card, read back by lerFicha as it is; the values must be valid
// (one line each, within their sizes).
std::string textoDaFicha(const FichaDoPacote& ficha);

// A value as the built-in font can show it: printable ASCII and the letters of
// Latin-1 and Latin Extended-A (the accents of Portuguese, French, German, ...)
// as they are, any other letter of UTF-8, control byte or stray byte as '?'.
std::string textoMostravel(const std::string& valor);
