// The screen description's reader over any bytes: a text is either read or refused
// with one printable line "<file>:<line>: <fault>" (or "<file>: <fault>"), and the
// line it names is the first bad one, since the text cut after that line is
// refused with the same words. What it reads is within what the map and the
// painter take; the rule checks refuse in one line too, and a screen read is
// mapped and, for one input in 32, painted, without a read or a number out of
// bounds.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "descricao.h"
#include "falhaDoCenario.h"
#include "mapaDoCenario.h"
#include "telaPintada.h"
#include "verificacaoDoCenario.h"

namespace {

using namespace cenarios;

const std::string NOME = "tela11.txt";

bool umaLinhaQueSeLe(const std::string& m) {
    for (const char c : m)
        if (static_cast<unsigned char>(c) < 32 || c == 127) return false;
    return !m.empty();
}

void conferirRecusa(const Falha& f, std::string_view texto) {
    const std::string m = f.what();
    if (!umaLinhaQueSeLe(m) || f.arquivo() != NOME) std::abort();
    if (f.linha() == 0) {
        if (m.rfind(NOME + ": ", 0) != 0) std::abort();
        return;
    }
    if (m.rfind(NOME + ":" + std::to_string(f.linha()) + ": ", 0) != 0 || f.linha() > MAXIMO_DE_LINHAS + 1) std::abort();
    // The text up to the end of the line named is refused there, in the same words.
    size_t fim = 0;
    for (int l = 0; l < f.linha(); ++l) {
        const size_t nl = texto.find('\n', fim);
        if (nl == std::string_view::npos) {
            fim = texto.size();
            if (l + 1 != f.linha()) std::abort();   // the fault is on a line the text has
            break;
        }
        fim = nl + 1;
    }
    try {
        lerCenarioDeTexto(texto.substr(0, fim), NOME);
    } catch (const Falha& g) {
        if (std::string(g.what()) != m) std::abort();
        return;
    }
    std::abort();
}

void conferirLido(const Cenario& c) {
    for (const int t : c.topo)
        if (t != SEM_CHAO && (t < 100 || t >= ALTURA_TELA)) std::abort();
    if (c.plataformas.size() > size_t(MAXIMO_DE_PLATAFORMAS) || c.buracos.size() > size_t(MAXIMO_DE_BURACOS) ||
        c.enfeites.size() > size_t(MAXIMO_DE_ENFEITES))
        std::abort();
    for (const Plataforma& p : c.plataformas)
        if (p.x0 < 0 || p.x1 > LARGURA_TELA || p.x1 < p.x0 + 8 || p.y < 100 || p.y + ESPESSURA_PLATAFORMA >= ALTURA_TELA) std::abort();
    for (size_t k = 0; k < c.zumbiX.size(); ++k)
        if (c.zumbiPresente[k] && (c.zumbiX[k] < 0 || c.zumbiX[k] >= LARGURA_TELA)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string_view texto(reinterpret_cast<const char*>(dados), tamanho);
    Cenario c;
    try {
        c = lerCenarioDeTexto(texto, NOME);
    } catch (const Falha& f) {
        conferirRecusa(f, texto);
        return 0;
    }
    conferirLido(c);
    const Mapa m(c);
    const int coluna = int(tamanho % 13) - 1;   // the spare screen and the twelve, by the input's length
    try {
        if (coluna >= 0) verificarTela(c, m, coluna, coluna % 6 < 5 ? &c : nullptr);
        else verificarReserva(c, m);
    } catch (const Falha& f) {
        if (!umaLinhaQueSeLe(f.what()) || f.linha() != 0 || std::string(f.what()).rfind(NOME + ": ", 0) != 0) std::abort();
    }
    if (tamanho % 32 == 0) {
        try {
            const TelaPintada t = pintarTela(c, m, coluna);
            if (t.figura.largura() != LARGURA_TELA || t.figura.altura() != ALTURA_TELA ||
                t.mapa.size() != size_t(TAMANHO_MAPA) || t.figura.bmp().size() != 54 + size_t(LARGURA_TELA) * 3 * ALTURA_TELA)
                std::abort();
        } catch (const Falha& f) {
            if (f.falha() != "the picture has a pixel of the mask colour") std::abort();
        }
    }
    return 0;
}
