#include "painelDoEditor.h"

#include <algorithm>

#include "escrita.h"
#include "manifesto.h"
#include "objetos.h"
#include "preencher.h"
#include "traducao.h"

namespace {

// The themes as the panel names them, in the order of cenarios::Tema.
const char* const TEMAS_MOSTRADOS[] = {N_("FIELDS"), N_("PASS"), N_("ARENA")};

constexpr int MARGEM = 8;                 // the rows' left and right margin
constexpr int LETRA = 8, VAO_JUSTO = 6;   // a letter's width at full size; the narrowest gap between buttons

struct Item {
    AcaoDoEditor acao;
    const char* rotulo;   // nullptr: the prop, the theme or the seed, whose words change
};

// The letters a button needs: the prop's and the theme's buttons hold their
// longest word, so that the layout stays as the player changes them.
int letrasDoItem(const Item& i) {
    int n = i.rotulo ? letrasDoTexto(_(i.rotulo)) : 0;
    if (i.acao == ENFEITE)
        for (int p = 0; p < NUMERO_DE_PROPS; ++p) n = std::max(n, letrasDoTexto(rotuloDoEnfeite(p)));
    if (i.acao == TEMA)
        for (int t = 0; t < cenarios::NUMERO_DE_TEMAS; ++t) n = std::max(n, letrasDoTexto(rotuloDoTema(cenarios::Tema(t))));
    return n;
}

// The room between [ and ]: the seed with five digits and a letter each side.
int letrasDaSemente() { return letrasDoTexto(rotuloDaSemente(99999)) + 2; }

// One row from x = 8, with `vao` pixels between buttons (the seed's room after
// [): at full size when it fits, else with each letter `passo` pixels wide.
void disporLinha(std::vector<BotaoDoEditor>& botoes, const Item* itens, size_t n, int y, int vao) {
    auto larguraDaLinha = [&](int passo, int v) {
        int x = MARGEM;
        for (size_t i = 0; i < n; ++i)
            x += letrasDoItem(itens[i]) * passo + (i + 1 == n ? 0 : itens[i].acao == SEMENTE_MENOS ? letrasDaSemente() * passo : v);
        return x;
    };
    int passo = LETRA;
    if (larguraDaLinha(LETRA, vao) > LARGURA_TELA - MARGEM) {
        vao = VAO_JUSTO;
        passo = 7;
        if (larguraDaLinha(passo, vao) > LARGURA_TELA - MARGEM) passo = 6;
    }
    int x = MARGEM;
    for (size_t i = 0; i < n; ++i) {
        const Item& item = itens[i];
        const int w = letrasDoItem(item) * passo;
        botoes.push_back({item.acao, item.rotulo ? _(item.rotulo) : "", x, y, w});
        x += w + (item.acao == SEMENTE_MENOS ? letrasDaSemente() * passo : vao);
    }
}

}  // namespace

std::string rotuloDoEnfeite(int prop) {
    // TRANSLATORS: the prop tool's button: its key, 6, and the prop's name in capitals.
    return preencher(_("6 %s"), maiusculas(_(PROPS[prop].nome)).c_str());
}

std::string rotuloDoTema(cenarios::Tema tema) {
    // TRANSLATORS: the theme's button: its key, T, and the theme's name (FIELDS, PASS, ARENA).
    return preencher(_("T THEME %s"), _(TEMAS_MOSTRADOS[int(tema)]));
}

std::string rotuloDaSemente(int semente) {
    // TRANSLATORS: between the seed's buttons [ and ]: the number that shapes the ground's texture and the far hills.
    return preencher(_("SEED %d"), semente);
}

std::vector<BotaoDoEditor> botoesDoPainel() {
    const Item linha1[] = {
        // TRANSLATORS: each button of the stage editor's panel: its key, then its word in
        // capitals. Each row of buttons shares the 800 pixels of the screen's width.
        {SELECIONAR, N_("0 SELECT")}, {CHAO, N_("1 GROUND")}, {BURACO, N_("2 PIT")}, {PLATAFORMA, N_("3 PLATFORM")},
        {ZUMBI, N_("4 ZOMBIE")},      {CHEFE, N_("5 BOSS")},  {PROP_ANTERIOR, "<"},  {ENFEITE, nullptr},
        {PROP_SEGUINTE, ">"},         {GRADE, N_("G GRID")},  {ESCONDER, N_("H HIDE")},
    };
    const Item linha2[] = {
        {TEMA, nullptr},             {SEMENTE_MENOS, "["},          {SEMENTE_MAIS, "]"},          {ESTILO, N_("S LOOK")},
        {APAGAR, N_("DEL")},         {DESFAZER, N_("^Z UNDO")},     {REFAZER, N_("^Y REDO")},     {SALVAR, N_("^S SAVE")},
        {VERIFICAR, N_("V CHECK")},  {JOGAR_1, N_("F5 PLAY 1")},    {JOGAR_2, N_("F6 PLAY 2")},
    };
    std::vector<BotaoDoEditor> botoes;
    disporLinha(botoes, linha1, std::size(linha1), Y_DAS_LINHAS_DO_PAINEL[0], 10);
    disporLinha(botoes, linha2, std::size(linha2), Y_DAS_LINHAS_DO_PAINEL[1], 9);
    return botoes;
}

int botaoNoPonto(const std::vector<BotaoDoEditor>& botoes, int x, int y) {
    for (size_t i = 0; i < botoes.size(); ++i) {
        const BotaoDoEditor& b = botoes[i];
        if (x >= b.x - 3 && x < b.x + b.largura + 3 && y >= b.y - 3 && y < b.y - 3 + ALTURA_DO_BOTAO) return int(i);
    }
    return -1;
}

int colunaNaFaixa(int x, int y) {
    if (y < 0 || y >= ALTURA_DA_FAIXA) return -1;
    const int estagio = x < X_DO_ESTAGIO[1] - 10 ? 0 : 1;
    const int n = (x - X_DO_ESTAGIO[estagio]) / PASSO_DA_FAIXA;
    return estagio * 6 + (n < 0 ? 0 : n > 5 ? 5 : n);
}
