// The replay reader against its own coder: any bytes are either refused with one
// line naming the file, or read into a recording that the coder writes back and the
// reader reads again the same, with its frames adding up. Each input is also tried
// with its last four bytes made the right CRC, so that the fuzzer gets past the
// check sum to the fields behind it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include <zlib.h>

#include "gravacao.h"

namespace {

void conferir(const std::string& bytes) {
    Gravacao g;
    const std::string erro = lerGravacao(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "r.krp", g);
    if (!erro.empty()) {
        if (erro.rfind("r.krp: ", 0) != 0 || erro.find('\n') != std::string::npos) std::abort();
        return;
    }
    long soma = 0;
    for (size_t i = 0; i < g.trechos.size(); ++i) {
        if (g.trechos[i].quadros == 0 || g.trechos[i].comando > 0x3FFF) std::abort();
        if (i > 0 && g.trechos[i].comando == g.trechos[i - 1].comando) std::abort();
        soma += long(g.trechos[i].quadros);
    }
    if (soma != g.quadros) std::abort();
    const std::string denovo = bytesDaGravacao(g);
    if (denovo.size() > bytes.size()) std::abort();   // the coder writes no more than any reader accepts
    Gravacao g2;
    if (!lerGravacao(reinterpret_cast<const unsigned char*>(denovo.data()), denovo.size(), "r.krp", g2).empty() ||
        !(g2 == g))
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t n) {
    std::string bytes(reinterpret_cast<const char*>(dados), n);
    conferir(bytes);
    if (n >= 4) {
        const uint32_t crc = uint32_t(crc32_z(0, dados, n - 4));
        for (int i = 0; i < 4; ++i) bytes[n - 4 + size_t(i)] = char(crc >> (8 * i) & 0xFF);
        conferir(bytes);
    }
    return 0;
}
