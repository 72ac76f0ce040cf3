// A catalogue of one language's words, read from the file msgfmt makes (.mo): the
// English of each message and its translation. The file is outside input (a player
// may point the game at any language folder), so everything in it is checked: the
// tables must lie inside the file, every text must end where it says, be UTF-8 and
// hold no control bytes but line feeds and tabs; a translation whose placeholders
// (%s, %d, %2$s...) differ from its English is dropped, since the game fills it in
// as it would the English and a stray %s would read memory that is not there.
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

class Catalogo {
public:
    // The catalogue in a file's bytes; with a fault that spoils the whole file,
    // nothing, and `falha` names the fault in English (marked for translation:
    // whoever names the file translates it).
    static std::optional<Catalogo> ler(std::string bytes, const char*& falha);
    // The translation of a message ("context\x04English" for one in a context), or
    // null when the catalogue has none. The text lives as long as the catalogue.
    const char* procurar(std::string_view ingles) const;
    size_t tamanho() const { return traducoes.size(); }
    // Translations dropped for placeholders unlike their English's.
    int descartadas() const { return descartadas_; }

    // The largest file read: a catalogue of every word of the game is some 100 kB.
    static constexpr size_t TAMANHO_MAXIMO = 4u << 20;
    static const char* const GRANDE_DEMAIS;   // the fault of a larger file

    Catalogo(const Catalogo&) = delete;
    Catalogo& operator=(const Catalogo&) = delete;
    Catalogo(Catalogo&&) = default;
    Catalogo& operator=(Catalogo&&) = default;

private:
    Catalogo() = default;
    std::unique_ptr<const std::string> bytes;   // the file, which the table below points into
    std::unordered_map<std::string_view, const char*> traducoes;
    int descartadas_ = 0;
};

// The placeholders of a message, in the order they are filled ("%s %d" and
// "%2$d %1$s" both give "s d"), with their width and flags set aside; "?" for one the
// game never writes (%n, a star width, a stray % at the end).
std::string marcadoresDoTexto(std::string_view texto);
