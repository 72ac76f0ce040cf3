#include "dicasDoMenu.h"

#include <allegro.h>

#include "carregamento.h"
#include "letreiros.h"
#include "manifesto.h"
#include "preencher.h"
#include "traducao.h"

using cenarios::Cor;
using cenarios::Imagem;

std::string botaoNaDica(int botao) {
    const std::string nome = rotuloDoBotao(botao);
    // TRANSLATORS: a pad's button in the title menu's hints, in its lettering (capitals)
    return teclaDoNome(nome) >= 0 ? preencher(_("PAD %s"), nome.c_str()) : nome;
}

std::string botoesNaDica(const std::vector<int>& botoes) {
    std::string t;
    for (size_t i = 0; i < botoes.size(); ++i)
        if (i == 0 || botoes[i] != botoes[0])
            t = t.empty() ? botaoNaDica(botoes[i]) : preencher(_("%s OR %s"), t.c_str(), botaoNaDica(botoes[i]).c_str());
    return t;
}

std::string textoDasOpcoes(const Controles& c) {
    // TRANSLATORS: the title menu's options button, O being the key and %s the pad's button; in the menu's
    // lettering (capitals, accented ones too)
    return preencher(_("O OR %s: OPTIONS"), botoesNaDica({c.botoes[0].pausa, c.botoes[1].pausa}).c_str());
}

std::string textoDaEscolha(const Controles& c, int pads, const cenarios::Letras& letras) {
    if (pads <= 0) return _(ESCOLHA_PADRAO);
    // After "PAD:" a button's name alone is the pad's.
    std::string botoes = rotuloDoBotao(c.botoes[0].pulo);
    if (pads > 1 && c.botoes[1].pulo != c.botoes[0].pulo)
        botoes = preencher(_("%s OR %s"), botoes.c_str(), rotuloDoBotao(c.botoes[1].pulo).c_str());
    // TRANSLATORS: the hero choice's hint with a pad, %s its buttons; capitals (the menu's lettering)
    const std::string pad = preencher(_("MOUSE, ARROWS AND ENTER, OR PAD: STICK AND %s."), botoes.c_str());
    // TRANSLATORS: the same hint whole, when it fits; capitals (the menu's lettering)
    const std::string inteira = preencher(_("PICK A HERO: %s"), pad.c_str());
    return letras.largura(inteira, ESCALA_DAS_DICAS) <= LARGURA_DA_DICA_DA_ESCOLHA ? inteira : pad;
}

LugarDoBotao caixaDasOpcoes(const cenarios::Letras& letras, const std::string& texto) {
    const int largura = std::max(letras.largura(texto, ESCALA_DAS_DICAS), letras.largura(OPCOES_PADRAO, ESCALA_DAS_DICAS));
    return {DIREITA_DAS_OPCOES - largura - 16, TOPO_DAS_OPCOES, DIREITA_DAS_OPCOES, BASE_DAS_OPCOES};
}

cenarios::Letras carregarLetrasDoMenu() {
    BITMAP* folha = carregarImagem(FIGURA_DAS_LETRAS);
    if (!folha) return {};
    const cenarios::Letras letras = cenarios::letrasDaFolha(imagemDoBitmap(folha));
    destroy_bitmap(folha);
    return letras;
}

void escreverNoMenu(BITMAP* b, const cenarios::Letras& letras, const std::string& texto, int cx, int y, Cor topo, Cor base,
                    CaixaDoTexto caixa) {
    if (b && (caixa.x1 <= caixa.x0 || caixa.y1 <= caixa.y0)) caixa = {0, 0, b->w, b->h};
    const int e = ESCALA_DAS_DICAS;
    // Words longer than their box (a longer translation) take letters half as
    // wide, as tall as the others.
    const int ex = letras.largura(texto, e) > caixa.x1 - caixa.x0 ? 1 : e, largura = letras.largura(texto, ex);
    // A layer with a pixel of room all round for the outline, and rows above and
    // below for the accents and cedillas.
    const int acima = letras.acimaDe(texto, e), abaixo = letras.abaixoDe(texto, e);
    Imagem camada(largura + 2, cenarios::Letras::altura(e) + 2 + acima + abaixo);
    letras.escrever(camada, texto, 1, acima + 1, topo, base, ex, e);
    cenarios::contornar(camada, TINTA_DO_MENU, 1);
    desenharImagem(b, camada, cx - largura / 2 - 1, y - 1 - acima);
    anotarTexto(texto, {cx - largura / 2, y, cx - largura / 2 + largura, y + cenarios::Letras::altura(e)}, caixa);
}

void desenharBotaoDasOpcoes(BITMAP* b, const cenarios::Letras& letras, const std::string& texto, bool aceso) {
    const LugarDoBotao c = caixaDasOpcoes(letras, texto);
    const int largura = letras.largura(texto, ESCALA_DAS_DICAS);
    const bool maisLargo = largura > letras.largura(OPCOES_PADRAO, ESCALA_DAS_DICAS);
    // Lit, as the menu's items light: a plate from violet to green in a golden
    // frame. Unlit, the picture's own panel, or a plate of its night where the
    // words need more room than it has.
    if (aceso || maisLargo) {
        const Cor cima = aceso ? Cor{70, 40, 110} : Cor{40, 30, 58}, baixo = aceso ? Cor{26, 110, 90} : Cor{22, 18, 34};
        for (int y = c.y0; y <= c.y1; ++y) {
            const Cor l = cenarios::misturar(cima, baixo, double(y - c.y0) / (c.y1 - c.y0));
            hline(b, c.x0, y, c.x1, makecol(l.r, l.g, l.b));
        }
        rect(b, c.x0, c.y0, c.x1, c.y1, aceso ? makecol(255, 214, 90) : makecol(176, 138, 168));
        rect(b, c.x0 + 1, c.y0 + 1, c.x1 - 1, c.y1 - 1, aceso ? makecol(140, 118, 50) : makecol(47, 41, 59));
    }
    const int cx = c.x1 - 8 - largura / 2;
    // Accents stand above the letters: words that have them sit two pixels lower,
    // clear of the button's rim (the English has none and keeps its place).
    const int y = Y_DAS_OPCOES + (letras.acimaDe(texto, ESCALA_DAS_DICAS) > 0 ? 2 : 0);
    escreverNoMenu(b, letras, texto, cx, y, aceso ? Cor{255, 250, 210} : PERGAMINHO,
                   aceso ? Cor{255, 214, 90} : LILAS, {c.x0, c.y0, c.x1 + 1, c.y1 + 1});
}

void escreverDicasDoMenu(BITMAP* b, const cenarios::Letras& letras, PaginaDoMenu pagina, const Controles& c, int pads,
                         bool opcoesAcesas) {
    if (pagina == PaginaDoMenu::PRINCIPAL) desenharBotaoDasOpcoes(b, letras, textoDasOpcoes(c), opcoesAcesas);
    if (pagina == PaginaDoMenu::ESCOLHA)
        escreverNoMenu(b, letras, textoDaEscolha(c, pads, letras), X_DA_DICA_DA_ESCOLHA, Y_DA_DICA_DA_ESCOLHA,
                       PERGAMINHO, BASE_DA_DICA_DA_ESCOLHA,
                       {X_DA_DICA_DA_ESCOLHA - LARGURA_DA_DICA_DA_ESCOLHA / 2, Y_DA_DICA_DA_ESCOLHA - 4,
                        X_DA_DICA_DA_ESCOLHA + LARGURA_DA_DICA_DA_ESCOLHA / 2, Y_DA_DICA_DA_ESCOLHA + 18});
}
