#include "Menu.h"

#include <allegro.h>

#include <filesystem>

#include "carregamento.h"
#include "dicasDoMenu.h"
#include "escrita.h"
#include "instrucoes.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"
#include "TelaDeOpcoes.h"
#include "TelaDePacotes.h"
#include "construcao.h"
#include "opcoes.h"
#include "palavrasDoMenu.h"
#include "traducao.h"

void Menu::SetaTudo() {
    telaAtual = PRINCIPAL;
    Player1 = 0;
    FlagJogadores = 0;
    buffer2 = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    letras = carregarLetrasDoMenu();
    comporFiguras(false);
    musica = carregarMusica(MUSICA_DO_MENU);
}

// The menu's pictures with their words in the language in use: read from the data
// folder, or written again in the same bitmaps after the language changed.
void Menu::comporFiguras(bool deNovo) {
    const std::pair<BITMAP**, const char*> figuras[] = {
        {&MenuInicial, FIGURAS_DO_MENU[0]},       {&MenuInicial2, FIGURAS_DO_MENU[1]},
        {&MenuInicial3, FIGURAS_DO_MENU[2]},      {&MenuInicial4, FIGURAS_DO_MENU[3]},
        {&SelectPlayer1, FIGURAS_DA_ESCOLHA[0]},  {&SelectPlayer2, FIGURAS_DA_ESCOLHA[1]},
        {&SelectPlayer3, FIGURAS_DA_ESCOLHA[2]},  {&SelectPlayer4, FIGURAS_DA_ESCOLHA[3]},
        {&SelectPlayer5, FIGURAS_DA_ESCOLHA[4]},  {&SelectPlayer6, FIGURAS_DA_ESCOLHA[5]},
        {&SelectPlayer7, FIGURAS_DA_ESCOLHA[6]},  {&Instrucoes, FIGURAS_DAS_INSTRUCOES[0]},
        {&Instrucoes2, FIGURAS_DAS_INSTRUCOES[1]},
    };
    for (const auto& [figura, nome] : figuras)
        if (deNovo) recomporFiguraDoMenu(*figura, pastaDasFiguras, nome, letras);
        else *figura = carregarFiguraDoMenu(nome, letras);
    std::error_code erro;
    if (!deNovo) pastaDasFiguras = std::filesystem::current_path(erro).string();
    if (pastaDasFiguras.empty()) pastaDasFiguras = ".";
    geracaoDasFiguras = geracaoDoIdioma();
}

void Menu::LiberarMenu() {
    BITMAP** const figuras[] = {&buffer2,       &MenuInicial,   &MenuInicial2,  &MenuInicial3,  &MenuInicial4,
                                &SelectPlayer1, &SelectPlayer2, &SelectPlayer3, &SelectPlayer4, &SelectPlayer5,
                                &SelectPlayer6, &SelectPlayer7, &Instrucoes,    &Instrucoes2};
    for (BITMAP** f : figuras) {
        if (*f) destroy_bitmap(*f);
        *f = nullptr;
    }
    if (musica) destroy_midi(musica);
    musica = nullptr;
}

void Menu::TocarMusica() { tocarMidi(musica, 1); }

void Menu::PararMusica() { pararMidi(); }

void Menu::ExecutarMenu(BITMAP* saida, bool escDaAbertura) {
    mostrar(MenuInicial);
    apresentar(saida, buffer2, !temMascara(buffer2), true);
    definirModoTexto(-1);   // text without a background from here to the end of the run
    bool escAntigo = escDaAbertura;
    auto escPressionado = [&escAntigo] {
        if (escAntigo) {
            if (!key[KEY_ESC]) escAntigo = false;
            return false;
        }
        return key[KEY_ESC] != 0;
    };
    bordas.ignorarOQueEstaSeguro();   // keys held on the way in (the opening's Enter) do not count
    int xAnterior = -1, yAnterior = -1;
    bool mudouAntes = false;
    std::string legendasAnteriores;
    editorPedido = false;
    while (FlagJogadores != MODO_UM_JOGADOR && FlagJogadores != MODO_DOIS_JOGADORES && !editorPedido &&
           !escPressionado() && !fimPedido()) {
        figurasMostradas = 0;
        legendasDoPasso.clear();
        PassoMenu();
        if (opcoesPedidas) {
            opcoesPedidas = false;
            abrirOpcoes(saida);
            escAntigo = true;   // the ESC that left the options does not end the game
            xAnterior = -1;     // the whole menu again
            continue;
        }
        if (pacotesPedidos) {
            pacotesPedidos = false;
            abrirPacotes(saida);
            escAntigo = true;   // the ESC that left the packs does not end the game
            xAnterior = -1;
            continue;
        }
        // The window is only redrawn when the pass changed something: a picture,
        // the captions or the pointer. Redrawing an unchanged picture a thousand
        // times a second would keep a whole core busy.
        const bool mudou = figurasMostradas || legendasDoPasso != legendasAnteriores || mouse_x != xAnterior ||
                           mouse_y != yAnterior;
        // The mouse moves in the background: it may have moved on between the
        // drawing of the pointer and the test, so the pass after a change draws once
        // more and the pointer is never left where it no longer is. The pointer is
        // drawn over the picture on its way to the window, at the window's scale.
        if (mudou || mudouAntes) {
            apresentar(saida, buffer2, !temMascara(buffer2), true);
            xAnterior = mouse_x;
            yAnterior = mouse_y;
        }
        mudouAntes = mudou;
        legendasAnteriores = legendasDoPasso;
        // The menu polls the mouse; a short sleep a pass keeps it off the processor.
        esperarUmPasso();
    }
}

// The options screen over the menu; the main menu again when it is left, its
// item lit if the keys had it. The window may have been opened again at another
// size meanwhile: the game's screen is then a new bitmap.
void Menu::abrirOpcoes(BITMAP*& saida) {
    const bool eraATela = saida == screen;
    TelaDeOpcoes opcoes;
    opcoes.opcoes = &opcoesDoJogo;
    opcoes.amostraDosEfeitos = amostraDosEfeitos;
    opcoes.SetarOpcoes();
    opcoes.ExecutarOpcoes(saida);
    opcoes.LiberarOpcoes();
    if (eraATela) saida = screen;
    mouseXVisto = mouse_x;   // a pointer moved by the options screen does not take the highlight
    mouseYVisto = mouse_y;
    mouseBVisto = mouse_b;
    bordas.ignorarOQueEstaSeguro();   // ESC or Start that left the options does not count here
    irPara(MenuInicial, PRINCIPAL);
}

// The row of the packs' screen that is being played: 0 the official stages, -1
// a pack from a folder of its own, which the screen does not list.
int Menu::linhaDoPacoteEmJogo() const {
    const PacoteEmJogo* p = pacoteEmJogo();
    if (!p) return 0;
    for (size_t i = 0; i < pacotes.size(); ++i)
        if (pacotes[i].pasta == p->origem) return int(i) + 1;
    return -1;
}

// The packs' screen over the menu; the main menu again when it is left, with
// the stages in play under its button.
void Menu::abrirPacotes(BITMAP* saida) {
    TelaDePacotes t;
    t.pacotes = pacotes;
    t.figuraDeFundo = MenuInicial;
    t.emJogo = linhaDoPacoteEmJogo();
    t.jogar = jogarPacote;
    t.SetarPacotes();
    t.ExecutarPacotes(saida);
    t.LiberarPacotes();
    mouseXVisto = mouse_x;
    mouseYVisto = mouse_y;
    mouseBVisto = mouse_b;
    bordas.ignorarOQueEstaSeguro();
    irPara(MenuInicial, PRINCIPAL);
}

bool Menu::em(int x0, int x1, int y0, int y1) const {
    // The keyboard's item, or the pointer on the 800 x 600 picture.
    const int x = tecladoNoComando ? xDoItem : ponteiroX(), y = tecladoNoComando ? yDoItem : ponteiroY();
    return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

bool Menu::clique() const { return tecladoNoComando ? escolhaNoPasso : (mouse_b & 1) != 0; }

void Menu::mostrar(BITMAP* figura) {
    ++figurasMostradas;
    if (geracaoDasFiguras != geracaoDoIdioma()) comporFiguras(true);
    if (figura && buffer2) draw_sprite(buffer2, figura, 0, 0);
    const bool principal = figura == MenuInicial || figura == MenuInicial2 || figura == MenuInicial3 ||
                           figura == MenuInicial4;
    if (figura && buffer2 && principal) {
        if (!pacotes.empty()) desenharBotaoDosPacotes(buffer2, false);
        if (const PacoteEmJogo* p = pacoteEmJogo()) desenharEstagiosEmJogo(buffer2, p->titulo);
    }
    if (figura && buffer2 && principal) desenharDicaDoEditor(buffer2);
    if (figura && buffer2) escreverDicas(figura);
    // The instruction page names the keys and pad buttons in force.
    if (figura && (figura == Instrucoes || figura == Instrucoes2)) desenharTeclasDasInstrucoes(buffer2, controlesDoJogo);
}

// The way to the stage editor, a short line of the built-in font under the way to
// the options in the top right corner (the dark sky needs no shadow under it).
namespace {
// TRANSLATORS: the title menu's way to the stage editor, E being the key; 20 letters at most
const char* dicaDoEditor() { return _("E: EDITOR"); }
constexpr int X_DA_DICA = 782, Y_DA_DICA = 42;   // its right end and its top
// Under the options button, from the middle of the sky to the screen's edge.
constexpr CaixaDoTexto CAIXA_DA_DICA{X_DA_DICA - 160, Y_DA_DICA - 2, X_DA_DICA + 8, Y_DA_DICA + 10};
}  // namespace

bool Menu::noDicaDoEditor(int x, int y) {
    const int largura = larguraDoTexto(dicaDoEditor(), CAIXA_DA_DICA.x1 - CAIXA_DA_DICA.x0);
    return x >= X_DA_DICA - largura - 4 && x <= X_DA_DICA + 4 && y >= Y_DA_DICA - 4 && y <= Y_DA_DICA + 12;
}

void desenharDicaDoEditor(BITMAP* b) {
    escreverTexto(b, dicaDoEditor(), X_DA_DICA, Y_DA_DICA, makecol(226, 214, 190), -1, Alinhamento::direita,
                  CAIXA_DA_DICA);
}

// The words that name keys and buttons, with those in force: the options button
// on the main menu's pictures, the first hint on the hero choice's.
void Menu::escreverDicas(BITMAP* figura) {
    padsVistos = padsEmUso();
    PaginaDoMenu pagina = PaginaDoMenu::OUTRA;
    if (figura == MenuInicial || figura == MenuInicial2 || figura == MenuInicial3 || figura == MenuInicial4)
        pagina = PaginaDoMenu::PRINCIPAL;
    for (BITMAP* escolha : {SelectPlayer1, SelectPlayer2, SelectPlayer3, SelectPlayer4, SelectPlayer5, SelectPlayer6,
                            SelectPlayer7})
        if (figura == escolha) pagina = PaginaDoMenu::ESCOLHA;
    escreverDicasDoMenu(buffer2, letras, pagina, controlesDoJogo, padsVistos, opcoesAcesas);
}

BITMAP* Menu::figuraDaTela() const {
    switch (telaAtual) {
    case ITEM_UM_JOGADOR: return MenuInicial2;
    case ITEM_DOIS_JOGADORES: return MenuInicial3;
    case ITEM_INSTRUCOES: return MenuInicial4;
    case INSTRUCOES: return Instrucoes;
    case INSTRUCOES_VOLTAR: return Instrucoes2;
    case ESCOLHA: return SelectPlayer1;
    case HEROI_ESQUERDO: return SelectPlayer2;
    case HEROI_DIREITO: return SelectPlayer3;
    case ESCOLHA_VOLTAR: return SelectPlayer4;
    case SEGUNDO_HEROI: return SelectPlayer5;
    case ESQUERDO_TOMADO_VOLTAR: return SelectPlayer6;
    case DIREITO_TOMADO_VOLTAR: return SelectPlayer7;
    default: return MenuInicial;
    }
}

void Menu::irPara(BITMAP* figura, int estado) {
    mostrar(figura);
    telaAtual = estado;
}

// "Player One" or "Player Two" in black over the left hero (205, 257) or the
// right one (615, 260), on the hero's ribbon.
void Menu::legenda(const char* ingles, bool esquerda) {
    const char* texto = _(ingles);
    legendasDoPasso += texto;
    legendasDoPasso += esquerda ? "<" : ">";
    // The ribbon's light plate, 94 pixels wide: a longer name is drawn closer.
    const int cx = esquerda ? 205 : 615, y = esquerda ? 257 : 260;
    escreverTexto(buffer2, texto, cx, y, makecol(0, 0, 0), modoTexto(), Alinhamento::centro,
                  {cx - 46, y - 3, cx + 46, y + 11});
}

// The region that keeps an item lit is mostly a little larger than the one that
// lights it, so the highlight does not flicker at its edge.
void Menu::PassoMenu() {
    lerTecladoEPads();
    switch (telaAtual) {
    case PRINCIPAL:   // main menu
        Player1 = 0;
        FlagJogadores = 0;
        if (em(314, 500, 260, 296)) irPara(MenuInicial2, ITEM_UM_JOGADOR);
        else if (em(314, 515, 346, 384)) irPara(MenuInicial3, ITEM_DOIS_JOGADORES);
        else if (em(314, 459, 431, 460)) irPara(MenuInicial4, ITEM_INSTRUCOES);
        break;
    case ITEM_UM_JOGADOR:   // one player lit
        if (em(314, 522, 260, 302)) {
            if (clique()) {
                FlagJogadores = 1;
                irPara(SelectPlayer1, ESCOLHA);
            }
        } else {
            irPara(MenuInicial, PRINCIPAL);
        }
        break;
    case ITEM_DOIS_JOGADORES:   // two players lit
        if (em(314, 538, 346, 389)) {
            if (clique()) {
                mostrar(SelectPlayer1);
                FlagJogadores = 2;
                telaAtual = ESCOLHA;
            }
        } else {
            irPara(MenuInicial, PRINCIPAL);
        }
        break;
    case ITEM_INSTRUCOES:  // instructions lit
        if (em(314, 474, 431, 465)) {
            if (clique()) irPara(Instrucoes, INSTRUCOES);
        } else {
            irPara(MenuInicial, PRINCIPAL);
        }
        break;
    case INSTRUCOES:   // instruction page
        if (em(35, 95, 506, 560)) irPara(Instrucoes2, INSTRUCOES_VOLTAR);
        break;
    case INSTRUCOES_VOLTAR:   // instruction page, back lit
        if (em(31, 95, 500, 560)) {
            if (clique()) irPara(MenuInicial, PRINCIPAL);
        } else {
            irPara(Instrucoes, INSTRUCOES);
        }
        break;
    case ESCOLHA:   // hero selection
        if (em(35, 95, 506, 560)) irPara(SelectPlayer4, ESCOLHA_VOLTAR);
        else if (em(93, 309, 30, 259)) irPara(SelectPlayer2, HEROI_ESQUERDO);
        else if (em(506, 718, 33, 259)) irPara(SelectPlayer3, HEROI_DIREITO);
        break;
    case ESCOLHA_VOLTAR:   // hero selection, back lit
        if (em(30, 95, 502, 566)) {
            if (clique()) irPara(MenuInicial, PRINCIPAL);
        } else {
            irPara(SelectPlayer1, ESCOLHA);
        }
        break;
    case HEROI_ESQUERDO: passoHeroi(0); break;   // left hero lit
    case HEROI_DIREITO: passoHeroi(1); break;   // right hero lit
    case SEGUNDO_HEROI:  // the second player's hero lit
        if (Player1 == 1) {
            if (em(498, 731, 21, 273)) {
                legenda(N_("Player One"), true);
                legenda(N_("Player Two"), false);
                if (clique()) FlagJogadores = MODO_DOIS_JOGADORES;
            } else {
                irPara(SelectPlayer2, HEROI_ESQUERDO);
            }
        } else {
            if (em(87, 320, 22, 269)) {
                legenda(N_("Player One"), false);
                legenda(N_("Player Two"), true);
                if (clique()) FlagJogadores = MODO_DOIS_JOGADORES;
            } else {
                irPara(SelectPlayer3, HEROI_DIREITO);
            }
        }
        break;
    case ESQUERDO_TOMADO_VOLTAR:  // left hero taken, back lit
        if (em(29, 96, 499, 567)) {
            legenda(N_("Player One"), true);
            if (clique()) irPara(MenuInicial, PRINCIPAL);
        } else {
            irPara(SelectPlayer2, HEROI_ESQUERDO);
        }
        break;
    default:  // 13: right hero taken, back lit
        if (em(29, 97, 499, 568)) {
            legenda(N_("Player One"), false);
            if (clique()) irPara(MenuInicial, PRINCIPAL);
        } else {
            irPara(SelectPlayer3, HEROI_DIREITO);
        }
        break;
    }
}

// States 4 and 5, a hero lit: the same rules for the left hero (player one's
// choice 1) and the right one (choice 2), with the regions of each side.
struct LadoDoHeroi {
    int escolha;
    bool esquerda;
    int heroi[4];    // keeps the hero lit, and takes it with a click
    int outro[4];    // the other hero, once this one is taken in a two-player game
    int voltar[4];   // the back button, likewise
    int estadoVoltar;
};
static const LadoDoHeroi LADOS[2] = {
    {1, true, {89, 320, 24, 266}, {506, 718, 31, 258}, {35, 96, 509, 557}, Menu::ESQUERDO_TOMADO_VOLTAR},
    {2, false, {502, 729, 24, 271}, {95, 307, 34, 257}, {37, 94, 509, 556}, Menu::DIREITO_TOMADO_VOLTAR},
};

void Menu::passoHeroi(int lado) {
    const LadoDoHeroi& l = LADOS[lado];
    auto dentro = [this](const int (&r)[4]) { return em(r[0], r[1], r[2], r[3]); };
    if (FlagJogadores == 1 || Player1 == 0) {   // nothing taken yet
        if (dentro(l.heroi)) {
            legenda(N_("Player One"), l.esquerda);
            if (clique()) {
                Player1 = l.escolha;
                if (FlagJogadores == 1) FlagJogadores = MODO_UM_JOGADOR;   // a one-player game is ready
            }
        } else {
            irPara(SelectPlayer1, ESCOLHA);
        }
    } else if (Player1 == l.escolha) {          // player one took this hero
        legenda(N_("Player One"), l.esquerda);
        if (dentro(l.outro)) irPara(SelectPlayer5, SEGUNDO_HEROI);
        else if (dentro(l.voltar)) irPara(l.esquerda ? SelectPlayer6 : SelectPlayer7, l.estadoVoltar);
    }
}

// The items the mouse can light, and a point inside each that every region
// lighting it or keeping it lit contains: the arrows and the pads move this point,
// so what they light is what the mouse would light there.
namespace item {
enum Item { NADA, UM, DOIS, LER, ESQ, DIR, VOLTAR };
}  // namespace item
namespace {
using namespace item;
constexpr int PONTO_DO_ITEM[][2] = {
    {-1, -1}, {400, 280}, {400, 365}, {400, 445}, {200, 150}, {600, 150}, {60, 530},
};
enum Direcao { CIMA, BAIXO, ESQUERDA, DIREITA };
// Where an arrow leads from each item of a screen; the first column is from
// nothing lit. The main menu is a column that wraps around; on the hero
// selection the heroes sit side by side over the back button.
constexpr Item PRINCIPAL_SEGUINTE[4][4] = {
    // from: nothing, one player, two players, instructions
    {LER, LER, UM, DOIS},   // up
    {UM, DOIS, LER, UM},    // down
    {UM, UM, DOIS, LER},    // left: stays
    {UM, UM, DOIS, LER},    // right: stays
};
constexpr Item HEROIS_SEGUINTE[4][4] = {
    // from: nothing, left hero, right hero, back
    {ESQ, ESQ, DIR, ESQ},               // up
    {VOLTAR, VOLTAR, VOLTAR, VOLTAR},   // down
    {ESQ, ESQ, ESQ, VOLTAR},            // left
    {DIR, DIR, DIR, DIR},               // right
};
}  // namespace

int Menu::itemAceso() const {
    switch (telaAtual) {
    case ITEM_UM_JOGADOR: return item::UM;
    case ITEM_DOIS_JOGADORES: return item::DOIS;
    case ITEM_INSTRUCOES: return item::LER;
    case HEROI_ESQUERDO: return item::ESQ;
    case HEROI_DIREITO: return item::DIR;
    case SEGUNDO_HEROI: return Player1 == 1 ? item::DIR : item::ESQ;
    case INSTRUCOES_VOLTAR:
    case ESCOLHA_VOLTAR:
    case ESQUERDO_TOMADO_VOLTAR:
    case DIREITO_TOMADO_VOLTAR: return item::VOLTAR;
    default: return item::NADA;
    }
}

void Menu::apontar(int item) {
    tecladoNoComando = true;
    grupoDoPonto = grupoDaTela();
    xDoItem = PONTO_DO_ITEM[item][0];
    yDoItem = PONTO_DO_ITEM[item][1];
}

// One thing a pass: an arrow moves the highlight; a choose press chooses the
// item lit. While the keys or a pad have the highlight, a screen never stands
// with nothing lit: its first item lights in the pass it appears. The mouse takes
// the highlight back as soon as it moves or its button goes down.
void Menu::lerTecladoEPads() {
    escolhaNoPasso = false;
    const bool botaoDesceu = (mouse_b & 1) && !(mouseBVisto & 1);
    if (mouse_x != mouseXVisto || mouse_y != mouseYVisto || botaoDesceu) tecladoNoComando = false;
    mouseXVisto = mouse_x;
    mouseYVisto = mouse_y;
    mouseBVisto = mouse_b;

    bordas.ler();
    const EntradaDoMenu& e = bordas.nova;
    const bool escolher = e.escolher || escolhaPendente;
    int direcao = -1;
    if (e.cima) direcao = CIMA;
    else if (e.baixo) direcao = BAIXO;
    else if (e.esquerda) direcao = ESQUERDA;
    else if (e.direita) direcao = DIREITA;

    const int aceso = itemAceso();
    const bool principal = naTelaPrincipal();
    const bool instrucoes = telaAtual == INSTRUCOES || telaAtual == INSTRUCOES_VOLTAR;
    const int primeiro = instrucoes ? item::VOLTAR : principal ? item::UM : item::ESQ;
    // The options button lights under the pointer and opens on a click, as O and
    // a pad's Start open it; a pad plugged in or pulled out rewrites the hints.
    const bool sobOpcoes = principal && !tecladoNoComando &&
                           caixaDasOpcoes(letras, textoDasOpcoes(controlesDoJogo)).contem(ponteiroX(), ponteiroY());
    if (sobOpcoes != opcoesAcesas || padsEmUso() != padsVistos) {
        opcoesAcesas = sobOpcoes;
        mostrar(figuraDaTela());
    }
    opcoesPedidas = principal && (e.opcoes || (botaoDesceu && sobOpcoes));
    pacotesPedidos = principal && !pacotes.empty() &&
                     (e.pacotes || (botaoDesceu && BOTAO_DOS_PACOTES.contem(ponteiroX(), ponteiroY())));
    editorPedido = principal && (e.editor || (botaoDesceu && noDicaDoEditor(ponteiroX(), ponteiroY())));
    if (direcao >= 0) {
        escolhaPendente = escolher;
        if (instrucoes) {
            apontar(item::VOLTAR);
        } else if (principal) {
            apontar(PRINCIPAL_SEGUINTE[direcao][aceso == item::NADA ? 0 : aceso - item::UM + 1]);
        } else {
            apontar(HEROIS_SEGUINTE[direcao][aceso == item::NADA ? 0 : aceso - item::ESQ + 1]);
        }
    } else if (escolher) {
        escolhaPendente = false;
        apontar(aceso != item::NADA ? aceso : primeiro);
        escolhaNoPasso = aceso != item::NADA;
    } else if (tecladoNoComando && grupoDaTela() != grupoDoPonto) {
        apontar(primeiro);   // a new screen, reached by a key
    }
}

int Menu::grupoDaTela() const {
    if (naTelaPrincipal()) return 0;
    if (telaAtual == INSTRUCOES || telaAtual == INSTRUCOES_VOLTAR) return 1;
    return 2;
}

bool Menu::naTelaPrincipal() const {
    return telaAtual == PRINCIPAL || telaAtual == ITEM_UM_JOGADOR || telaAtual == ITEM_DOIS_JOGADORES ||
           telaAtual == ITEM_INSTRUCOES;
}
