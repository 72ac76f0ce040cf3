/*
 * Plays a zombie's sideways movement frame by frame and finds the earliest place where its box
 * does not fit the current screen. provarPatrulha first records the earliest frame at which each x
 * is reached in any given phase, then tests each x at most once, so long runs need few map scans.
 * The map is read from the shared Controle, so the wanted screen must be selected before the call.
 */
#include "patrulha.h"

#include <algorithm>

#include "Inimigos.h"
#include "consultas.h"
#include "frase.h"
#include "manifesto.h"
#include "partida.h"
#include "traducao.h"

namespace {

using cenarios::frase;

// Why the zombie's box at x is no place for it, with the cell that shows it.
struct LugarRuim {
    FaltaDaPatrulha falta = FaltaDaPatrulha::NENHUMA;
    int celulaX = 0, celulaY = 0;
};

LugarRuim lugarRuim(const Inimigos& z, int x, bool flutua) {
    const int y = z.GetY(), w = z.GetWidth(), h = z.GetHeight();
    // The box includes its column x + w, so that column may be at most LARGURA_TELA - 1. Testing
    // this first keeps the scans below from asking for columns off the screen.
    if (x < 0 || x + w > LARGURA_TELA - 1) return {FaltaDaPatrulha::FORA_DA_TELA, x < 0 ? 0 : LARGURA_TELA - 1, y};
    for (int cy = y; cy <= y + h; ++cy)
        for (int cx = x; cx <= x + w; ++cx)
            if (Controle.check_pixel(cx, cy) != LIVRE)
                return {Controle.check_pixel(cx, cy) == PAREDE ? FaltaDaPatrulha::PAREDE : FaltaDaPatrulha::PLATAFORMA,
                        cx, cy};
    if (!flutua)
        for (int cx = x; cx <= x + w; ++cx)
            if (!celulaApoia(Controle.check_pixel(cx, y + h + 1))) return {FaltaDaPatrulha::NO_AR, cx, y + h + 1};
    return {};
}

// The whole sentence, so that a translation may order it as its language wants.
std::string descricao(const LugarRuim& l, int x, int quadro) {
    switch (l.falta) {
    case FaltaDaPatrulha::FORA_DA_TELA: return frase(_("at x %d after %d frames it leaves the screen"), x, quadro);
    case FaltaDaPatrulha::PAREDE:
        return frase(_("at x %d after %d frames it walks into a wall at (%d, %d)"), x, quadro, l.celulaX, l.celulaY);
    case FaltaDaPatrulha::PLATAFORMA:
        return frase(_("at x %d after %d frames it walks into a platform at (%d, %d)"), x, quadro, l.celulaX, l.celulaY);
    case FaltaDaPatrulha::NO_AR: return frase(_("at x %d after %d frames it walks on air at x %d"), x, quadro, l.celulaX);
    case FaltaDaPatrulha::NENHUMA: break;
    }
    return "";
}

}  // namespace

ProvaDaPatrulha provarPatrulha(const Inimigos& zumbi, const std::vector<int>& fases, int quadros) {
    const int passo = std::max(1, zumbi.GetPasso()), x0 = zumbi.GetX();
    // Steps from the start, offset so that the index is never negative.
    const int alcance = quadros + 1;
    // Slot k + alcance holds the first frame at k steps from x0, or -1 if never reached. With 2
    // frames alcance is 3, so k from -3 to 3 maps to slots 0 to 6; this relies on MoveOnX moving
    // at most one step a frame.
    std::vector<int> primeiroQuadro(size_t(2 * alcance + 1), -1);
    int kMenor = 0, kMaior = 0;
    primeiroQuadro[size_t(alcance)] = 0;
    for (int fase : fases) {
        // Each phase gets its own zombie at x0, so phases do not affect each other and the
        // caller's zombie stays put.
        Inimigos z(zumbi.GetTipo(), x0, zumbi.GetY(), zumbi.GetWidth(), zumbi.GetHeight(), passo, false, fase, 2, 0, 0);
        for (int q = 1; q <= quadros; ++q) {
            z.MoveOnX();
            const int k = (z.GetX() - x0) / passo;
            int& primeiro = primeiroQuadro[size_t(k + alcance)];
            if (primeiro < 0 || q < primeiro) primeiro = q;
            kMenor = std::min(kMenor, k);
            kMaior = std::max(kMaior, k);
        }
    }
    ProvaDaPatrulha p;
    p.menor = x0 + kMenor * passo;
    p.maior = x0 + kMaior * passo;
    // The place it reaches first among the bad ones is the one to name.
    int pior = -1;
    for (int k = kMenor; k <= kMaior; ++k) {
        const int q = primeiroQuadro[size_t(k + alcance)];
        // Skips places never reached and those reached no earlier than the worst so far; on a tie
        // the leftmost is kept.
        if (q < 0 || (pior >= 0 && q >= pior)) continue;
        const int x = x0 + k * passo;
        const LugarRuim ruim = lugarRuim(zumbi, x, zumbi.GetTipo() == TIPO_CHEFE);
        if (ruim.falta == FaltaDaPatrulha::NENHUMA) continue;
        pior = q;
        p.falta = ruim.falta;
        p.x = x, p.quadro = q, p.celulaX = ruim.celulaX, p.celulaY = ruim.celulaY;
        p.falha = descricao(ruim, x, q);
    }
    return p;
}

Inimigos comoChefe(const Inimigos& b) {
    return Inimigos(TIPO_CHEFE, b.GetX(), b.GetY(), CAIXA_CHEFE.largura, CAIXA_CHEFE.altura, 3, false, b.GetI(), 40, 0,
                    0);
}
