/*
 * Turns the bytes of a gettext catalogue into a table from English to translation, refusing a file
 * with a broken structure but only dropping a single unsound translation. Catalogo::ler checks
 * size, magic number, revision and table bounds before it walks the pairs. A translation enters
 * the table when utf8SemControles accepts it and marcadoresDoTexto gives the same result for it as
 * for its English. Keys and values point into the bytes the catalogue owns, so procurar hands out
 * text without copying it.
 */
#include "catalogo.h"

#include <cstdint>
#include <cstring>
#include <map>
#include <vector>

namespace {

constexpr uint32_t MAGICO = 0x950412de, MAGICO_TROCADO = 0xde120495;

bool utf8SemControles(std::string_view t) {
    for (size_t i = 0; i < t.size();) {
        const auto c = static_cast<unsigned char>(t[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\n' && c != '\t') || c == 0x7f) return false;
            ++i;
            continue;
        }
        // The bytes that follow a lead byte, and the smallest code point it may hold.
        const size_t n = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : 0;
        if (n == 0 || i + n >= t.size()) return false;
        // Cuts the length mark off the lead byte. For e2 82 ac, n is 2 and the mask 0x0f, so ponto
        // goes from 0x2 to 0x82 to 0x20ac.
        uint32_t ponto = c & (0x3fu >> n);
        for (size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(t[i + k]);
            if ((d & 0xc0) != 0x80) return false;
            ponto = (ponto << 6) | (d & 0x3fu);
        }
        if ((n == 2 && ponto < 0x800) || (n == 3 && (ponto < 0x10000 || ponto > 0x10ffff)) ||
            (ponto >= 0xd800 && ponto <= 0xdfff))
            return false;   // overlong forms, surrogates, past Unicode's end
        i += n + 1;
    }
    return true;
}

}  // namespace

// Files each type under its argument's place in an ordered map, so the result follows the
// arguments and not the order of writing. A length stays part of the type: %ld gives "ld", which
// differs from %d. Text without placeholders gives an empty string.
std::string marcadoresDoTexto(std::string_view t) {
    std::map<int, std::string> porLugar;
    int proximo = 1;
    bool invalido = false;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] != '%') continue;
        size_t j = i + 1;
        if (j < t.size() && t[j] == '%') {
            i = j;
            continue;
        }
        // %[position$][flags][width][.precision][length]conversion
        int lugar = 0;
        size_t k = j;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') ++k;
        if (k < t.size() && t[k] == '$' && k > j) {
            lugar = std::atoi(std::string(t.substr(j, k - j)).c_str());
            j = k + 1;
        }
        while (j < t.size() && std::strchr("-+ #0'", t[j])) ++j;
        while (j < t.size() && ((t[j] >= '0' && t[j] <= '9') || t[j] == '.')) ++j;
        std::string tipo;
        while (j < t.size() && std::strchr("hlLqjzt", t[j])) tipo += t[j++];
        if (j >= t.size() || !std::strchr("diouxXeEfFgGaAcsp", t[j])) {
            invalido = true;   // %n, a star, or a % with nothing after it
            break;
        }
        tipo += t[j];
        // Without a usable position a placeholder takes the place after the last one read; two on
        // the same place make the whole text "?".
        if (lugar <= 0 || lugar > 99) lugar = proximo;
        proximo = lugar + 1;
        if (porLugar.count(lugar)) invalido = true;
        porLugar[lugar] = tipo;
        i = j;
    }
    if (invalido) return "?";
    std::string r;
    int esperado = 1;
    for (const auto& [lugar, tipo] : porLugar) {
        if (lugar != esperado++) return "?";   // a gap: an argument no one takes
        if (!r.empty()) r += ' ';
        r += tipo;
    }
    return r;
}

// The faults' words are marked as the catalogue tools look for them; the file that
// has them is named, and the words translated, by the catalogue's reader.
#define N_(s) (s)

const char* const Catalogo::GRANDE_DEMAIS = N_("the catalogue is too large");

std::optional<Catalogo> Catalogo::ler(std::string bytesDoArquivo, const char*& qual) {
    auto falha = [&](const char* oQue) {
        qual = oQue;
        return std::nullopt;
    };
    if (bytesDoArquivo.size() > TAMANHO_MAXIMO) return falha(GRANDE_DEMAIS);
    if (bytesDoArquivo.size() < 28) return falha(N_("not a catalogue of translations (too short)"));
    Catalogo c;
    // Held behind a pointer so that the bytes keep their address when the catalogue is moved.
    c.bytes = std::make_unique<const std::string>(std::move(bytesDoArquivo));
    const std::string& b = *c.bytes;
    auto palavra = [&](size_t onde, bool trocado) {
        uint32_t v;
        std::memcpy(&v, b.data() + onde, 4);
        return trocado ? __builtin_bswap32(v) : v;
    };
    // Read as it lies: a swapped magic number shows that the file was written in the other byte
    // order, and each later word is then swapped too.
    const uint32_t magico = palavra(0, false);
    if (magico != MAGICO && magico != MAGICO_TROCADO) return falha(N_("not a catalogue of translations"));
    const bool trocado = magico == MAGICO_TROCADO;
    if ((palavra(4, trocado) >> 16) > 1) return falha(N_("a catalogue of a format this game does not know"));
    // Widened to 64 bits so that sums of the file's 32-bit values cannot wrap round and slip past
    // the checks.
    const uint64_t n = palavra(8, trocado), originais = palavra(12, trocado), traducoes = palavra(16, trocado);
    if (n * 8 > b.size() || originais + n * 8 > b.size() || traducoes + n * 8 > b.size() || originais % 4 ||
        traducoes % 4)
        return falha(N_("its tables run past the end of the file"));
    // A text of a table: inside the file, ending in its NUL.
    auto texto = [&](uint64_t tabela, uint64_t i, std::string_view& t) {
        const uint64_t tamanho = palavra(size_t(tabela + i * 8), trocado);
        const uint64_t onde = palavra(size_t(tabela + i * 8 + 4), trocado);
        // The sum is the index of the closing NUL: in a 100-byte file a text at 90 may be 9 long
        // (NUL at 99) but not 10.
        if (onde + tamanho >= b.size() || b[size_t(onde + tamanho)] != '\0') return false;
        t = std::string_view(b.data() + onde, size_t(tamanho));
        return true;
    };
    for (uint64_t i = 0; i < n; ++i) {
        std::string_view ingles, traducao;
        if (!texto(originais, i, ingles) || !texto(traducoes, i, traducao))
            return falha(N_("a message runs past the end of the file"));
        // The plural forms of a message follow its first after a NUL: the game
        // uses the first alone.
        ingles = ingles.substr(0, ingles.find('\0'));
        traducao = traducao.substr(0, traducao.find('\0'));
        if (ingles.empty()) {
            // The header: the words must be UTF-8, the game's own text format.
            std::string cabecalho(traducao);
            for (char& ch : cabecalho) ch = char(std::tolower(static_cast<unsigned char>(ch)));
            const auto tipo = cabecalho.find("charset=");
            if (tipo != std::string::npos && cabecalho.compare(tipo + 8, 5, "utf-8") != 0)
                return falha(N_("its words are not in UTF-8"));
            continue;
        }
        if (traducao.empty()) continue;
        // Two texts with unreadable placeholders would both give "?" and compare equal, so the
        // English is tested for that as well.
        if (!utf8SemControles(traducao) || marcadoresDoTexto(traducao) != marcadoresDoTexto(ingles) ||
            marcadoresDoTexto(ingles) == "?") {
            ++c.descartadas_;
            continue;
        }
        // A bare pointer is enough because a NUL ends the translation; when an English text
        // repeats, the later pair wins.
        c.traducoes[ingles] = traducao.data();
    }
    return c;
}

const char* Catalogo::procurar(std::string_view ingles) const {
    const auto i = traducoes.find(ingles);
    return i == traducoes.end() ? nullptr : i->second;
}
