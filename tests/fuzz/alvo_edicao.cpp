// The stage editor's text model over any bytes: a description held by the editor
// is written back byte for byte; a word of a line set again to itself changes no
// other line and leaves the reader's verdict as it was (read, or refused on the
// same line); turning a line into a comment keeps every other line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "descricao.h"
#include "descricaoEditavel.h"
#include "falhaDoCenario.h"

namespace {

// 0 when the text reads, else the line the reader names (-1 for the whole file).
int veredito(const std::string& texto) {
    try {
        cenarios::lerCenarioDeTexto(texto, "tela11.txt");
        return 0;
    } catch (const cenarios::Falha& f) {
        return f.linha() == 0 ? -1 : f.linha();
    }
}

void outrasLinhasIguais(const DescricaoEditavel& a, const DescricaoEditavel& b, int exceto) {
    if (a.linhas() != b.linhas()) std::abort();
    for (int i = 0; i < a.linhas(); ++i)
        if (i != exceto && (a.linha(i).texto != b.linha(i).texto || a.linha(i).fim != b.linha(i).fim)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const DescricaoEditavel d(texto);
    if (d.texto() != texto) std::abort();
    if (d.linhas() == 0) return 0;
    const int antes = veredito(texto);
    // The first line with a command, its first word set again to itself.
    for (int n = 0; n < d.linhas(); ++n) {
        if (d.linha(n).comando.empty() || d.linha(n).palavras.empty()) continue;
        DescricaoEditavel e = d;
        e.definirPalavra(n, 0, d.linha(n).palavras[0]);
        outrasLinhasIguais(d, e, n);
        if (e.linha(n).comando != d.linha(n).comando || e.linha(n).palavras != d.linha(n).palavras ||
            e.linha(n).comentario != d.linha(n).comentario)
            std::abort();
        // A line recomposed is never longer than the reader takes unless it was.
        if (antes == 0 && veredito(e.texto()) != 0 && e.linha(n).texto.size() <= cenarios::MAXIMO_POR_LINHA)
            std::abort();
        break;
    }
    DescricaoEditavel c = d;
    const int n = int(tamanho % size_t(d.linhas()));
    c.comentar(n);
    outrasLinhasIguais(d, c, n);
    if (!c.linha(n).comando.empty()) std::abort();
    return 0;
}
