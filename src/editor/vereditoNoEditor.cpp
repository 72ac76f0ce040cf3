#include "vereditoNoEditor.h"

#include "falhaDoCenario.h"
#include "manifesto.h"
#include "preencher.h"
#include "traducao.h"
#include "veredito.h"
#include "verificacaoDoCenario.h"

VereditoNoEditor julgarTela(const std::vector<const cenarios::Cenario*>& estagio, const cenarios::Mapa& mapa,
                            const cenarios::Cenario* proxima, int coluna, const CarregarNoJogo& carregar) {
    VereditoNoEditor v;
    const cenarios::Cenario& c = *estagio.back();
    // The rules every screen of the game keeps (the way in and out, the pits, the
    // rocks, the zombies' ground): a rule is about the whole screen.
    try {
        cenarios::verificarTela(c, mapa, coluna, proxima);
    } catch (const cenarios::Falha& f) {
        v.faltas.push_back({0, 0, 0, 0, f.falha()});
    }
    // The level checker plays the stage from its first screen: each screen's map
    // and zombies into the game's tables.
    const int primeira = coluna / TELAS_POR_ESTAGIO * TELAS_POR_ESTAGIO;
    for (size_t i = 0; i + 1 < estagio.size(); ++i) {
        if (!estagio[i]) {
            // TRANSLATORS: %d-%d names a screen: its stage and its place in it, as 1-3. A fault of the checker's list.
            v.faltas.push_back({0, 0, 0, 0, preencher(_("screen %d-%d before it does not read: heroes come in from it"),
                                                      coluna / 6 + 1, int(i) + 1)});
            return v;
        }
        if (const std::string erro = carregar(primeira + int(i)); !erro.empty()) {
            v.faltas.push_back({0, 0, 0, 0, erro});
            return v;
        }
    }
    if (const std::string erro = carregar(coluna); !erro.empty()) {
        v.faltas.push_back({0, 0, 0, 0, erro});
        return v;
    }
    const Veredito julgado = verificarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO);
    for (const Falha& f : julgado.falhas) v.faltas.push_back({f.area.x, f.area.y, f.area.largura, f.area.altura, f.texto});
    for (int h = 0; h < 2; ++h)
        for (const Ponto& p : julgado.trilhas[h]) v.trilhas[h].push_back({p.x, p.y});
    return v;
}
