/*
 * Reads a pack's card from "key: value" text, writes one back, and prepares its values for
 * display. The reader checks the bytes of each line before trimming and splitting it, then finds
 * the key in a constant table that says which field to fill and how long it may be. Pieces of the
 * file quoted in errors are reduced to ASCII, while textoMostravel also keeps the accented letters
 * the font draws.
 */
#include "ficha.h"

#include <cstdint>

#include "frase.h"
#include "traducao.h"

using cenarios::frase;

namespace {

// The pointer to member lets one piece of code fill whichever field the key names; maximo counts
// bytes, not letters.
struct Chave {
    const char* nome;
    std::string FichaDoPacote::*campo;
    size_t maximo;
};
// A key's index here is also its index in lerFicha's vistas; that array and the search loop are
// written for three keys, so a new row means changing them too.
const Chave CHAVES[] = {
    {"name", &FichaDoPacote::nome, MAXIMO_DO_NOME},
    {"author", &FichaDoPacote::autor, MAXIMO_DO_AUTOR},
    {"description", &FichaDoPacote::descricao, MAXIMO_DA_DESCRICAO},
};

// A word as a message shows it: short, printable ASCII only.
std::string mostrar(std::string_view t) {
    constexpr size_t MAIS_LONGA = 24;
    std::string r;
    for (size_t i = 0; i < t.size() && i < MAIS_LONGA; ++i) {
        const unsigned char c = static_cast<unsigned char>(t[i]);
        r += c >= 32 && c < 127 ? char(c) : '?';
    }
    return t.size() > MAIS_LONGA ? r + "..." : r;
}

// The length of the UTF-8 sequence at t[i], or 0 when it is not one (overlong
// forms, surrogates and code points past U+10FFFF included).
size_t sequenciaUtf8(std::string_view t, size_t i) {
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c < 0x80) return 1;
    size_t n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    // Checking the length here keeps the reads of t[i + k] and t[i + 1] below inside the text.
    if (n == 0 || i + n > t.size()) return 0;
    for (size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(t[i + k]) & 0xC0) != 0x80) return 0;
    const unsigned char d = static_cast<unsigned char>(t[i + 1]);
    // Some lead bytes narrow the range of the second: ED A0 80 would be the surrogate U+D800, and
    // is refused because A0 is above 9F.
    if ((c == 0xE0 && d < 0xA0) || (c == 0xED && d > 0x9F) || (c == 0xF0 && d < 0x90) || (c == 0xF4 && d > 0x8F))
        return 0;
    return n;
}

// Returns a view into the same characters, so it lasts only as long as the text behind it.
std::string_view aparar(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

}  // namespace

// A faulty line returns at once with the fields of earlier lines still filled, so ficha is to be
// used only after an empty result.
std::string lerFicha(std::string_view texto, const std::string& arquivo, FichaDoPacote& ficha) {
    ficha = FichaDoPacote{};
    if (texto.size() > TAMANHO_MAXIMO_DA_FICHA)
        return frase(_("%s: is %zu bytes, a pack's card is at most %zu"), arquivo, texto.size(), TAMANHO_MAXIMO_DA_FICHA);
    // The byte order mark is valid UTF-8 and would pass the checks below, then stick to the first
    // key and make it unknown.
    if (texto.substr(0, 3) == "\xEF\xBB\xBF") texto.remove_prefix(3);
    bool vistas[3] = {};
    int numero = 0;
    while (!texto.empty()) {
        ++numero;
        const size_t fim = texto.find('\n');
        std::string_view linha = texto.substr(0, fim);
        texto.remove_prefix(fim == std::string_view::npos ? texto.size() : fim + 1);
        if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
        const std::string onde = arquivo + ":" + std::to_string(numero) + ": ";
        // Runs before comments are skipped, so a bad byte in a "#" line is a fault too.
        for (size_t i = 0; i < linha.size();) {
            const unsigned char c = static_cast<unsigned char>(linha[i]);
            if ((c < 32 && c != '\t') || c == 127) {
                return onde + frase(_("a byte 0x%02x that is not text"), c);
            }
            const size_t n = sequenciaUtf8(linha, i);
            if (n == 0) return onde + _("a byte that is not UTF-8 text");
            i += n;
        }
        linha = aparar(linha);
        if (linha.empty() || linha.front() == '#') continue;
        const size_t doisPontos = linha.find(':');
        if (doisPontos == std::string_view::npos)
            // TRANSLATORS: "key: value", name, author and description are what the card's file says: keep them.
            return onde + frase(_("\"%s\" is not \"key: value\" (name, author or description)"), mostrar(linha));
        // Only the first colon separates: "description: Act 2: night" gives the value "Act 2:
        // night".
        const std::string_view chave = aparar(linha.substr(0, doisPontos));
        const std::string_view valor = aparar(linha.substr(doisPontos + 1));
        size_t k = 0;
        while (k < 3 && chave != CHAVES[k].nome) ++k;
        if (k == 3)
            return onde + frase(_("\"%s\" is not a key of a pack's card (name, author, description)"), mostrar(chave));
        // TRANSLATORS: %s is a key of the card's file (name, author, description), as the file says it.
        if (vistas[k]) return onde + frase(_("%s is given twice"), CHAVES[k].nome);
        // Recorded apart from the field, since "author:" with an empty value still counts as
        // given.
        vistas[k] = true;
        if (valor.size() > CHAVES[k].maximo)
            return onde + frase(_("%s is %zu bytes long, at most %zu"), CHAVES[k].nome, valor.size(), CHAVES[k].maximo);
        ficha.*CHAVES[k].campo = std::string(valor);
    }
    // Catches both a missing name line and one with an empty value.
    if (ficha.nome.empty()) {
        ficha = FichaDoPacote{};
        return frase(_("%s: gives no name (a line \"name: ...\")"), arquivo);
    }
    return "";
}

std::string textoDaFicha(const FichaDoPacote& ficha) {
    return "# A Kessarin stage pack: the name the title menu shows, who made it, one line about it.\n"
           "name: " + ficha.nome + "\nauthor: " + ficha.autor + "\ndescription: " + ficha.descricao + "\n";
}

std::string textoMostravel(const std::string& valor) {
    std::string r;
    for (size_t i = 0; i < valor.size();) {
        const auto b = static_cast<unsigned char>(valor[i]);
        if (b < 0x80) {
            r += b >= 32 && b < 127 ? valor[i] : '?';
            ++i;
            continue;
        }
        // A letter of UTF-8: kept whole when it is one the font draws, else '?'
        // once for the whole letter (or for each stray byte).
        size_t n = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 1;
        // The mask drops the length bits of the lead byte: for C3 A7, C3 & 1F is 3, and the next
        // byte makes it (3 << 6) | 27 = E7, a letter that is kept.
        uint32_t ponto = n == 1 ? 0 : b & (0x7Fu >> n);
        for (size_t k = 1; k < n; ++k) {
            const auto c = i + k < valor.size() ? static_cast<unsigned char>(valor[i + k]) : 0;
            if ((c & 0xC0) != 0x80) {
                // Only the bytes before the mismatch are consumed, so C3 followed by "A" gives
                // "?A". Clearing ponto matters: E3 80 cut short leaves n at 2 and ponto at C0,
                // which would pass the test below as a letter.
                n = k;
                ponto = 0;
                break;
            }
            ponto = (ponto << 6) | (c & 0x3Fu);
        }
        if (n == 2 && ponto >= 0xA0 && ponto <= 0x17F) r.append(valor, i, n);
        else r += '?';
        i += n;
    }
    return r;
}
