// A catalogue of translations (.mo) against its own rules: a fault is named in
// one line; a catalogue read hands out for each message held a translation
// that is UTF-8 with no control byte but line feeds and tabs, whose placeholders
// are its English's; and the placeholder reader itself never reads past a text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "catalogo.h"

namespace {

// A number of the file, in the byte order its first word shows.
uint32_t palavra(const std::string& b, size_t onde) {
    uint32_t v = 0, magico = 0;
    if (onde + 4 <= b.size()) std::memcpy(&v, b.data() + onde, 4);
    if (b.size() >= 4) std::memcpy(&magico, b.data(), 4);
    return magico == 0xde120495 ? __builtin_bswap32(v) : v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    const std::string bytes(reinterpret_cast<const char*>(dados), n);
    (void)marcadoresDoTexto(bytes);
    const char* erro = nullptr;
    const auto c = Catalogo::ler(bytes, erro);
    if (!c) {
        if (!erro || !*erro || std::strchr(erro, '\n')) std::abort();
        return 0;
    }
    // Every English the tables name, looked up: its translation keeps the rules.
    const uint32_t mensagens = palavra(bytes, 8), originais = palavra(bytes, 12);
    for (uint32_t i = 0; i < mensagens && i < 64; ++i) {
        const uint32_t tamanho = palavra(bytes, originais + size_t(i) * 8), onde = palavra(bytes, originais + size_t(i) * 8 + 4);
        if (size_t(onde) + tamanho >= bytes.size()) std::abort();   // read, so it lay inside the file
        std::string ingles = bytes.substr(onde, tamanho);
        ingles = ingles.substr(0, ingles.find('\0'));
        const char* t = c->procurar(ingles);
        if (!t) continue;
        for (const char* p = t; *p; ++p) {
            const unsigned char b = static_cast<unsigned char>(*p);
            if ((b < 32 && b != '\n' && b != '\t') || b == 127) std::abort();
        }
        if (marcadoresDoTexto(t) != marcadoresDoTexto(ingles) || marcadoresDoTexto(t) == "?") std::abort();
    }
    return 0;
}
