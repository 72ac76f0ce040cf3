// The title menu pictures: the main menu with its three items, the hero
// selection in its seven highlight combinations, and the instruction page. The
// mouse regions below are the ones the game's menu tests; every item is laid out
// from them and the generator refuses a picture whose item leaves its region.
// Their words, but for the game's name and the heroes', are the game's to write
// in the player's language (palavrasDoMenu.h): the pictures come out bare.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>

#include "apresentacao_partes.h"
#include "dicasDoMenu.h"
#include "instrucoes.h"
#include "manifesto.h"
#include "palavrasDoMenu.h"
#include "rotulos.h"
#include "sprites.h"
#include "texto.h"

namespace {

// A menu item: the region that lights it up and the larger one that keeps it lit.
struct Regiao {
    Retangulo acende, mantem;
};

struct ItemMenu {
    const char* nome;   // for the generator's messages
    Regiao regiao;
};

Retangulo placaDoItem(int i) {
    const PlacaDoItem& p = PLACAS_DOS_ITENS[i];
    return {p.x0, p.y0, p.x1, p.y1};
}
const ItemMenu itensMenu[3] = {
    {"one player", {placaDoItem(0), {314, 260, 522, 302}}},
    {"two players", {placaDoItem(1), {314, 346, 538, 389}}},
    {"instructions", {placaDoItem(2), {314, 431, 474, 465}}},
};

// Hero selection. 'acende' is the part common to every state that lights the
// hero up, 'mantem' the part common to every state that keeps it lit.
const Regiao heroiEsquerdo{{95, 34, 307, 257}, {89, 24, 320, 266}};
const Regiao heroiDireito{{506, 33, 718, 258}, {502, 24, 729, 271}};
// The back button lights up and stays lit in the same box on both pages.
const Retangulo placaDeVoltar{BOTAO_DE_VOLTAR.x0, BOTAO_DE_VOLTAR.y0, BOTAO_DE_VOLTAR.x1, BOTAO_DE_VOLTAR.y1};
const Regiao botaoVoltar{placaDeVoltar, placaDeVoltar};

// Where the game writes "Player One" / "Player Two" in black (8x8 font, ten
// letters centred on x), with a margin; these spots must stay light.
const Retangulo legendaEsquerda{205 - 40 - 2, 257 - 2, 205 + 39 + 2, 257 + 7 + 2};
const Retangulo legendaDireita{615 - 40 - 2, 260 - 2, 615 + 39 + 2, 260 + 7 + 2};

Imagem camadaVazia() { return Imagem(800, 600); }

// Draws a layer onto the picture after checking its drawing stays in a region.
void colarConferido(Imagem& img, const Imagem& camada, const Retangulo& regiao, const std::string& nome,
                    const std::string& oque) {
    exigirDentro(limites(camada), regiao, nome, oque);
    img.copiar(camada, 0, 0);
}

void moldura(Imagem& img, const Retangulo& r, Cor c, int espessura) {
    for (int i = 0; i < espessura; ++i) img.moldura(r.x0 + i, r.y0 + i, r.x1 - i, r.y1 - i, c);
}

// A dark panel with a bevelled stone edge, to put text on.
void painel(Imagem& img, const Retangulo& r, double opacidade) {
    velar(img, r, paleta::tinta, opacidade);
    img.moldura(r.x0, r.y0, r.x1, r.y1, paleta::pedraLuz);
    img.moldura(r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, escurecida(paleta::pedra, 0.4));
    for (auto [x, y] : {std::pair{r.x0, r.y0}, {r.x1, r.y0}, {r.x0, r.y1}, {r.x1, r.y1}})
        img.retangulo(x - 2, y - 2, x + 2, y + 2, paleta::ouro);
}

// A name in golden letters, centred on cx (the game writes its titles alike).
void titulo(Imagem& img, const Letreiro& l, const std::string& texto, int cx, int y, int escala) {
    const cenarios::Camada c = cenarios::camadaDoTitulo(l.letras(), texto, cx - l.largura(texto, escala) / 2, y, escala,
                                                        escala, paleta::tinta);
    img.copiar(c.imagem, c.x, c.y);
}

// ---- main menu ----

void desenharItem(Imagem& img, const ItemMenu& item, bool aceso, const std::string& nome) {
    const Retangulo& r = item.regiao.acende;
    if (aceso) {
        // The plate and its drop shadow; the shadow reaches into the keep-lit area.
        Imagem sombra = camadaVazia();
        const int d = 5;
        sombra.retangulo(r.x0 + d, r.y0 + d, r.x1 + d, r.y1 + d, paleta::noite);
        colarConferido(img, sombra, item.regiao.mantem, nome, std::string("the shadow of the item ") + item.nome);
        gradiente(img, r, {70, 40, 110}, {26, 110, 90});
        moldura(img, r, paleta::ouro, 1);
        img.moldura(r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, escurecida(paleta::ouro, 0.45));
    }
}

Imagem fundoMenu(const Letreiro& l) {
    Imagem img = cenario(3, 0.0, 700);
    // Zombies shamble along the far hills.
    Imagem zumbi = silhueta(retratoZumbi(), escurecida(paleta::colinaLonge, 0.3));
    for (int x : {250, 300, 540, 575, 610})
        colarPes(img, zumbi, x, alturaColina(x, 470, 50, 24, 90.0) + 4);
    colinas(img, 540, 40, paleta::colinaPerto, 34, 70.0);
    arvoreSeca(img, 40, alturaColina(40, 540, 40, 34, 70.0) + 2, 150, paleta::chao, 5);
    arvoreSeca(img, 770, alturaColina(770, 540, 40, 34, 70.0) + 2, 130, paleta::chao, 6);
    for (int x : {190, 232, 575})
        lapide(img, x, alturaColina(x, 540, 40, 34, 70.0) + 3, 22, escurecida(paleta::pedra, 0.2), x == 232);
    // The two heroes keep watch at the sides, facing the menu.
    Imagem tavo = retratoHeroi(0).ampliada(3), voltrix = retratoHeroi(1).ampliada(3).espelhada();
    brilhoElipse(img, 140, 470, 110, 150, paleta::fantasma, 0.18);
    brilhoElipse(img, 680, 500, 100, 110, paleta::fantasma, 0.18);
    colarPes(img, tavo, 140, 582);
    colarPes(img, voltrix, 680, 582);

    titulo(img, l, "KESSARIN", 400, 36, 10);
    // The game writes the line under the name before these glows light it: they
    // must be the ones it knows.
    for (int n = 0; n < 7; ++n) {
        int x = 400 + (n - 3) * 58;
        int y = 200 - (9 - (n - 3) * (n - 3)) * 3;
        const BrilhoDaEsfera& b = ESFERAS_DO_MENU[n];
        const Cor cor = clareada(corEsfera(n), 0.3);
        if (b.x != x || b.y != y || b.raio != retratoEsfera(n).largura() * 3 || b.cor != cor)
            falhaGerador(FIGURAS_DO_MENU[0], "the glow of sphere " + std::to_string(n + 1) + " is (" + std::to_string(x) +
                                                 ", " + std::to_string(y) + ") radius " +
                                                 std::to_string(retratoEsfera(n).largura() * 3) + " colour {" +
                                                 std::to_string(cor.r) + ", " + std::to_string(cor.g) + ", " +
                                                 std::to_string(cor.b) + "}, not as ESFERAS_DO_MENU says");
        esferaBrilhante(img, n, x, y, 2);
    }
    painel(img, {290, 240, 566, 486}, 0.55);
    // The way to the options screen, in the top right corner: its panel, on which
    // the game writes the keys in force (dicasDoMenu.h).
    const int largura = l.largura(OPCOES_PADRAO, ESCALA_DAS_DICAS);
    painel(img, {DIREITA_DAS_OPCOES - largura - 16, TOPO_DAS_OPCOES, DIREITA_DAS_OPCOES, BASE_DAS_OPCOES}, 0.6);
    return img;
}

void gerarMenuPrincipal(const Pastas& p, const Letreiro& l) {
    const Imagem fundo = fundoMenu(l);
    const char* const* const nomes = FIGURAS_DO_MENU;
    Imagem base = fundo;
    for (const ItemMenu& item : itensMenu) desenharItem(base, item, false, nomes[0]);
    gravarQuadro(base, p, nomes[0]);
    for (int aceso = 0; aceso < 3; ++aceso) {
        Imagem img = fundo;
        for (int i = 0; i < 3; ++i) desenharItem(img, itensMenu[i], i == aceso, nomes[aceso + 1]);
        exigirDiferencaEm(base, img, {itensMenu[aceso].regiao.mantem}, nomes[aceso + 1]);
        gravarQuadro(img, p, nomes[aceso + 1]);
    }
}

// ---- back button, shared by the hero selection and the instruction page ----

void desenharVoltar(Imagem& img, bool aceso, const std::string& nome) {
    const Retangulo& r = botaoVoltar.acende;
    Imagem camada = camadaVazia();
    Cor fundoTopo = aceso ? Cor{60, 150, 110} : Cor{70, 62, 90};
    Cor fundoBase = aceso ? Cor{20, 70, 60} : Cor{34, 28, 48};
    gradiente(camada, {r.x0 + 2, r.y0 + 2, r.x1 - 2, r.y1 - 2}, fundoTopo, fundoBase);
    Cor borda = aceso ? paleta::ouro : paleta::pedraLuz;
    camada.moldura(r.x0 + 1, r.y0, r.x1 - 1, r.y0, borda);
    camada.moldura(r.x0 + 1, r.y1, r.x1 - 1, r.y1, borda);
    camada.moldura(r.x0, r.y0 + 1, r.x0, r.y1 - 1, borda);
    camada.moldura(r.x1, r.y0 + 1, r.x1, r.y1 - 1, borda);
    camada.moldura(r.x0 + 1, r.y0 + 1, r.x1 - 1, r.y1 - 1, escurecida(borda, 0.5));
    // A left arrow over the word the game writes.
    Cor seta = aceso ? Cor{255, 245, 190} : paleta::lilas;
    int cx = (r.x0 + r.x1) / 2, cy = r.y0 + 15;
    poligono(camada, {{cx - 17.0, double(cy)}, {cx - 3.0, cy - 11.0}, {cx - 3.0, cy + 11.0}}, seta);
    camada.retangulo(cx - 4, cy - 4, cx + 16, cy + 4, seta);
    if (aceso) brilho(camada, cx, cy, 14, paleta::fantasma, 0.3);
    colarConferido(img, camada, r, nome, "the back button");
}

// ---- hero selection ----

struct Cartao {
    const Regiao& regiao;
    Retangulo placa;   // the light plate under the game's caption
    int tipo;
    const char* nomeHeroi;
};

// The ribbon the game writes "Player One" / "Player Two" on: a parchment band
// with its swallow-tailed ends folded back behind it, light all along the middle
// where the caption goes, so that it reads as a banner even while it is bare.
void faixa(Imagem& img, const Retangulo& pl) {
    const Cor dobra = escurecida(paleta::pergaminho, 0.3), vinco = escurecida(paleta::pergaminho, 0.55);
    const double y0 = pl.y0 + 4, y1 = pl.y1 + 4, meio = (y0 + y1) / 2;
    for (int lado : {-1, 1}) {
        const double x = lado < 0 ? pl.x0 : pl.x1, ponta = x + lado * 16, entalhe = x + lado * 10;
        poligono(img, {{x, y0 - 1}, {ponta + lado, y0 - 1}, {entalhe + lado, meio}, {ponta + lado, y1 + 1}, {x, y1 + 1}},
                 paleta::ouroEscuro);
        poligono(img, {{x, y0}, {ponta, y0}, {entalhe, meio}, {ponta, y1}, {x, y1}}, dobra);
        // where the band turns back into its tail
        poligono(img, {{x, double(pl.y1)}, {x + lado * 5, y1}, {x, y1}}, vinco);
    }
    img.retangulo(pl.x0, pl.y0, pl.x1, pl.y1, paleta::pergaminho);
    img.moldura(pl.x0, pl.y0, pl.x1, pl.y1, paleta::ouroEscuro);
    img.moldura(pl.x0 + 1, pl.y0 + 1, pl.x1 - 1, pl.y1 - 1, {250, 244, 226});
    img.moldura(pl.x0 + 2, pl.y1 - 2, pl.x1 - 2, pl.y1 - 2, escurecida(paleta::pergaminho, 0.12));
}

void desenharCartao(Imagem& img, const Cartao& c, bool aceso, const std::string& nome) {
    const Retangulo& r = c.regiao.acende;
    if (aceso) {
        // A golden halo in the keep-lit area around the card.
        const Retangulo& m = c.regiao.mantem;
        for (int y = m.y0; y <= m.y1; ++y)
            for (int x = m.x0; x <= m.x1; ++x) {
                if (r.contem(x, y)) continue;
                int dx = std::max({r.x0 - x, x - r.x1, 0}), dy = std::max({r.y0 - y, y - r.y1, 0});
                double d = std::sqrt(double(dx * dx + dy * dy));
                if (d < 7) img.ponto(x, y, misturar(img.pixel(x, y), paleta::ouro, 0.75 * (1 - d / 7)));
            }
    }
    Imagem camada = camadaVazia();
    Retangulo dentro{r.x0 + 4, r.y0 + 4, r.x1 - 4, r.y1 - 4};
    // A little landscape of its own inside the card, warmer when lit.
    const int w = dentro.x1 - dentro.x0 + 1, h = dentro.y1 - dentro.y0 + 1;
    Imagem paisagem(w, h);
    gradiente(paisagem, {0, 0, w - 1, h - 1}, aceso ? Cor{54, 34, 100} : Cor{26, 18, 50},
              aceso ? Cor{220, 130, 100} : Cor{120, 62, 92});
    estrelas(paisagem, h / 2, uint32_t(c.tipo + 60), 0.01);
    cordilheira(paisagem, h - 36, 110, aceso ? Cor{104, 86, 126} : Cor{62, 54, 80},
                aceso ? paleta::pedraLuz : Cor{120, 96, 130}, uint32_t(c.tipo + 62), 40.0);
    colinas(paisagem, h - 14, 10, aceso ? Cor{34, 70, 54} : Cor{22, 36, 34}, uint32_t(c.tipo + 64), 30.0);
    camada.copiar(paisagem, dentro.x0, dentro.y0);
    int meio = (r.x0 + r.x1) / 2;
    if (aceso) brilhoElipse(camada, meio, 180, 80, 60, paleta::fantasma, 0.45);
    Cor borda = aceso ? paleta::ouro : paleta::pedraLuz;
    moldura(camada, r, escurecida(borda, 0.35), 4);
    camada.moldura(r.x0, r.y0, r.x1, r.y1, borda);
    camada.moldura(r.x0 + 3, r.y0 + 3, r.x1 - 3, r.y1 - 3, borda);
    colarConferido(img, camada, r, nome, std::string("the card of ") + c.nomeHeroi);

    Imagem heroi = camadaVazia();
    Imagem retrato = retratoHeroi(c.tipo).ampliada(2);
    if (c.tipo == 1) retrato = retrato.espelhada();  // both heroes face the middle
    colarPes(heroi, retrato, meio, dentro.y1 - 8);
    colarConferido(img, heroi, dentro, nome, c.nomeHeroi);

    faixa(img, c.placa);
}

void gerarSelecao(const Pastas& p, const Letreiro& l) {
    Imagem fundo = cenario(7, 0.25, -1);
    Imagem zumbi = tingida(retratoZumbi(), paleta::colinaLonge, 0.55);
    for (int x : {300, 350, 395, 450, 500})
        colarPes(fundo, x % 2 ? zumbi.espelhada() : zumbi, x, alturaColina(x, 540, 40, 38, 70.0) + 6);
    colinas(fundo, 560, 30, paleta::colinaPerto, 38, 70.0);
    arvoreSeca(fundo, 760, alturaColina(760, 560, 30, 38, 70.0) + 2, 170, paleta::chao, 9);

    for (int n = 0; n < 7; ++n) esferaBrilhante(fundo, n, 410 + (n - 3) * 24, 200 + (n % 2) * 10, 1);

    const Cartao cartoes[2] = {
        {heroiEsquerdo, {157, 252, 253, 267}, 0, "TAVO"},
        {heroiDireito, {567, 255, 663, 271}, 1, "VOLTRIX"},
    };
    for (const Cartao& c : cartoes) {
        int meio = (c.regiao.acende.x0 + c.regiao.acende.x1) / 2;
        titulo(fundo, l, c.nomeHeroi, meio, 284, 3);
    }
    // The panel of the hints; the game writes them, the first with the keys in
    // force (dicasDoMenu.h).
    painel(fundo, {130, 508, 770, 572}, 0.6);
    l.largura(ESCOLHA_PADRAO, ESCALA_DAS_DICAS);   // the letters it needs are in the lettering

    // SP1..SP7: left hero, right hero, back button lit.
    const bool combinacoes[7][3] = {{false, false, false}, {true, false, false}, {false, true, false},
                                    {false, false, true},  {true, true, false},  {true, false, true},
                                    {false, true, true}};
    Imagem base = fundo;
    for (int i = 0; i < 7; ++i) {
        const std::string nome = FIGURAS_DA_ESCOLHA[i];
        Imagem img = fundo;
        for (int k = 0; k < 2; ++k) desenharCartao(img, cartoes[k], combinacoes[i][k], nome);
        desenharVoltar(img, combinacoes[i][2], nome);
        exigirLuminancia(img, legendaEsquerda, 150, 255, nome, "the caption spot of the left hero");
        exigirLuminancia(img, legendaDireita, 150, 255, nome, "the caption spot of the right hero");
        std::vector<Retangulo> acesos;
        if (combinacoes[i][0]) acesos.push_back(heroiEsquerdo.mantem);
        if (combinacoes[i][1]) acesos.push_back(heroiDireito.mantem);
        if (combinacoes[i][2]) acesos.push_back(botaoVoltar.mantem);
        if (i == 0) base = img;
        else exigirDiferencaEm(base, img, acesos, nome);
        gravarQuadro(img, p, nome);
    }
}

// ---- instruction page ----

std::map<std::string, std::vector<std::string>> lerSecoes(const std::string& arquivo) {
    std::ifstream f(arquivo);
    if (!f) falhaGerador(arquivo, "cannot be read");
    std::map<std::string, std::vector<std::string>> secoes;
    std::string linha, atual;
    while (std::getline(f, linha)) {
        if (linha.empty() || linha[0] == '#') continue;
        if (linha.front() == '[' && linha.back() == ']') {
            atual = linha.substr(1, linha.size() - 2);
            secoes[atual];
            continue;
        }
        if (atual.empty()) falhaGerador(arquivo, "text before the first [section]: " + linha);
        secoes[atual].push_back(linha);
    }
    return secoes;
}

// A key cap; returns its width.
int tecla(Imagem& img, const std::string& rotulo, int x, int y, int escala) {
    int alt = 8 * escala + 6;
    bool seta = rotulo == "<up>" || rotulo == "<left>" || rotulo == "<right>";
    int larg = seta ? alt + 4 : std::max(alt + 4, larguraTexto(rotulo, escala) + 10);
    img.retangulo(x, y, x + larg - 1, y + alt - 1, {58, 50, 70});
    img.retangulo(x + 1, y + 1, x + larg - 2, y + alt - 4, {214, 206, 222});
    img.retangulo(x + 1, y + alt - 3, x + larg - 2, y + alt - 2, {140, 130, 156});
    Cor tintaTecla{30, 20, 44};
    int cx = x + larg / 2, cy = y + (alt - 3) / 2;
    double s = 3.0 * escala;
    if (rotulo == "<up>") poligono(img, {{cx - s, cy + s * 0.8}, {cx + s, cy + s * 0.8}, {double(cx), cy - s}}, tintaTecla);
    else if (rotulo == "<left>") poligono(img, {{cx + s * 0.8, cy - s}, {cx + s * 0.8, cy + s}, {cx - s, double(cy)}}, tintaTecla);
    else if (rotulo == "<right>") poligono(img, {{cx - s * 0.8, cy - s}, {cx - s * 0.8, cy + s}, {cx + s, double(cy)}}, tintaTecla);
    else escreverTexto(img, rotulo, cx - larguraTexto(rotulo, escala) / 2, y + 3, tintaTecla, escala);
    return larg;
}

// One line of key caps, separated by spaces, from x; they must end before xAcao,
// where the game writes what they do.
void linhaTeclas(Imagem& img, const std::string& linha, int x, int xAcao, int y, const std::string& arquivo) {
    size_t i = 0;
    while (i < linha.size()) {
        size_t fim = linha.find(' ', i);
        if (fim == std::string::npos) fim = linha.size();
        if (fim > i) x += tecla(img, linha.substr(i, fim - i), x, y, 2) + 6;
        i = fim + 1;
    }
    if (x > xAcao) falhaGerador(arquivo, "the keys of \"" + linha + "\" run into their action");
}

void gerarInstrucoes(const Pastas& p) {
    const std::string arquivo = p.fonte("apresentacao/instrucoes.txt");
    auto secoes = lerSecoes(arquivo);
    if (secoes["both"].size() != 4) falhaGerador(arquivo, "section [both] must have a line of keys for each of its four actions");

    Imagem img = cenario(5, 0.45, -1);
    const Retangulo meta{30, 66, 770, 234};
    painel(img, meta, 0.7);
    for (int n = 0; n < 7; ++n) esferaBrilhante(img, n, meta.x1 - 170 + n * 24, meta.y0 + 18, 1);

    auto caixa = [](const CaixaDaPagina& c) { return Retangulo{c.x0, c.y0, c.x1, c.y1}; };
    // The keys and pad buttons are the game's to write, from the settings in force.
    for (int j = 0; j < 2; ++j) {
        const Retangulo c = caixa(COLUNAS_DAS_INSTRUCOES[j]);
        painel(img, c, 0.7);
        Imagem retrato = retratoHeroi(j);
        if (j == 1) retrato = retrato.espelhada();
        colarPes(img, retrato, c.x1 - 28, c.y0 + 96);
    }

    const Retangulo ambos = caixa(CAIXA_DE_AMBOS);
    painel(img, ambos, 0.7);
    const auto& gerais = secoes["both"];
    for (size_t i = 0; i < gerais.size(); ++i)
        linhaTeclas(img, gerais[i], ambos.x0 + 14, ambos.x0 + X_DA_ACAO_DE_AMBOS,
                    ambos.y0 + Y_DA_PRIMEIRA_DE_AMBOS + int(i) * ENTRE_AS_DE_AMBOS, arquivo);
    colarPes(img, retratoZumbi(), ambos.x1 - 40, ambos.y1 - 6);

    Imagem base = img;
    desenharVoltar(base, false, FIGURAS_DAS_INSTRUCOES[0]);
    gravarQuadro(base, p, FIGURAS_DAS_INSTRUCOES[0]);
    desenharVoltar(img, true, FIGURAS_DAS_INSTRUCOES[1]);
    exigirDiferencaEm(base, img, {botaoVoltar.mantem}, FIGURAS_DAS_INSTRUCOES[1]);
    gravarQuadro(img, p, FIGURAS_DAS_INSTRUCOES[1]);
}

}  // namespace

void gerarMenus(const Pastas& p, const Letreiro& letreiro) {
    gerarMenuPrincipal(p, letreiro);
    gerarSelecao(p, letreiro);
    gerarInstrucoes(p);
}
