// The ghost's game, played a frame at a time on its own state of play, and its
// heroes drawn over the player's frame.
#include "fantasma.h"

#include <allegro.h>

#include <algorithm>
#include <string>

#include "Menu.h"
#include "escrita.h"
#include "entrada.h"
#include "mundo.h"
#include "quadro.h"
#include "plataforma.h"
#include "traducao.h"

Fantasma fantasmaDaPartida;

namespace {

// Everything the ghost's frame borrows from the run, lent for that frame and given
// back whatever it did: the state of play (the player's is kept aside), the menu's
// choice, the drawing switch and the sound seam. A stand-in seam with a still
// clock swallows the ghost's sounds and waits (the still moment at the end of the
// first stage), and the player's seam, if a test set one, is left untouched.
class Emprestimo {
public:
    Emprestimo(const EstadoDaPartida& seu, int modo, int heroi, std::vector<FiguraDesenhada>* figuras)
        : doJogador(capturarPartida()), modoDoJogador(tela.GetFlagJogadores()),
          heroiDoJogador(tela.GetPlayer1()), desenho(Controle.GetDesenho()), ensaioDoJogador(ensaio) {
        silencio.relogioFalso = true;
        silencio.agora = doJogador.controle.tempo;
        ensaio = &silencio;
        tela.definirEscolha(modo, heroi);
        Controle.SetDesenho(false);
        Controle.SetAnotacao(figuras);
        restaurarPartida(seu);
    }
    ~Emprestimo() {
        restaurarPartida(doJogador);
        Controle.SetAnotacao(nullptr);
        Controle.SetDesenho(desenho);
        tela.definirEscolha(modoDoJogador, heroiDoJogador);
        ensaio = ensaioDoJogador;
    }
    Emprestimo(const Emprestimo&) = delete;
    Emprestimo& operator=(const Emprestimo&) = delete;

private:
    const EstadoDaPartida doJogador;
    const int modoDoJogador, heroiDoJogador;
    const bool desenho;
    Ensaio* const ensaioDoJogador;
    Ensaio silencio;
};

// A picture of a hero's pose: its row of the bank, neither its bolt nor its icon.
bool poseDeHeroi(const BITMAP* figura) {
    for (int tipo = 0; tipo < 2; ++tipo)
        for (int slot = 0; slot < 15; ++slot)
            if (slot != SLOT_PODER && slot != SLOT_ICONE && Controle.images[tipo][slot] == figura) return true;
    return false;
}

}  // namespace

void Fantasma::comecar(const Gravacao& g) {
    gravacao = g;
    leitor = LeitorDeTrechos();
    parado = false;
    figuras.clear();
    modo = g.cabecalho.jogadores == 2 ? MODO_DOIS_JOGADORES : MODO_UM_JOGADOR;
    heroi = g.cabecalho.heroi;
    // Its game begins as the player's does: a fresh state, the first screen
    // populated, the heroes of its mode brought to life.
    {
        Emprestimo e(EstadoDaPartida(), modo, heroi, nullptr);
        inicializarInimigos();
        prepararHerois();
        partida.vidasInfinitas = g.cabecalho.vidasInfinitas;
        seu = capturarPartida();
    }
    seuInicio = seu;
    temParciais = false;
    ligado = true;
}

const Parciais& Fantasma::parciais() {
    if (temParciais || !ligado) return suasParciais;
    {
        Emprestimo e(seuInicio, modo, heroi, nullptr);
        LeitorDeTrechos l;
        uint16_t gravado = 0;
        while (l.proximo(gravacao, gravado)) {
            regrasDoQuadro(decodificar(gravado), nullptr);
            if (desfechoDaPartida() != Desfecho::Continua) break;
        }
        std::copy(std::begin(partida.quadrosPorTela), std::end(partida.quadrosPorTela), suasParciais.begin());
    }
    temParciais = true;
    return suasParciais;
}

// The frame at which a game's state entered a screen: every frame it played on
// the screens before (it goes only forward).
static long entrada(const EstadoDaPartida& e, int coluna) {
    long q = 0;
    for (int t = 0; t < coluna; ++t) q += e.quadrosPorTela[t];
    return q;
}

int Fantasma::lado(long& distancia) const {
    distancia = 0;
    if (!ligado) return 0;
    const int dele = colunaDaTela(seu.controle.numeroEstagio, seu.controle.faseEstagio);
    const int minha = Controle.GetColunaDaTela();
    if (dele == minha) return 0;
    // How long ago the one ahead left the screen the other is on.
    const EstadoDaPartida& frente = dele > minha ? seu : partida;
    distancia = partida.quadrosJogados - entrada(frente, std::min(dele, minha) + 1);
    return dele > minha ? 1 : -1;
}

void Fantasma::comecarDe(const Gravacao& g, const EstadoDaPartida& inicio) {
    comecar(g);
    seu = inicio;
}

void Fantasma::avancar() {
    if (!ligado || parado) return;
    uint16_t gravado = 0;
    if (!leitor.proximo(gravacao, gravado)) {
        parado = true;
        return;
    }
    const Comando comando = decodificar(gravado);
    std::vector<FiguraDesenhada> novas;
    Emprestimo e(seu, modo, heroi, &novas);
    regrasDoQuadro(comando, nullptr);
    parado = desfechoDaPartida() != Desfecho::Continua;
    if (parado) GameOver = true;
    seu = capturarPartida();
    figuras.clear();
    for (const FiguraDesenhada& f : novas)
        if (poseDeHeroi(f.figura)) figuras.push_back(f);
}

void Fantasma::desenhar(BITMAP* destino) {
    if (!ligado || !destino) return;
    if (seu.controle.numeroEstagio != Controle.GetNumeroEstagio() || seu.controle.faseEstagio != Controle.GetFaseEstagio()) {
        desenharMarcador(destino);
        return;
    }
    if (figuras.empty()) return;
    set_trans_blender(0, 0, 0, OPACIDADE_DO_FANTASMA);
    for (const FiguraDesenhada& f : figuras) {
        BITMAP* figura = f.faceRight ? f.figura : espelhada(f.figura);
        if (figura && bitmap_color_depth(figura) == bitmap_color_depth(destino)) draw_trans_sprite(destino, figura, f.x, f.y);
    }
}

// "GHOST >" at the right edge, "< GHOST" at the left, at the height of its first
// hero, and under it the gap as the splits say it: "+" when the player is behind.
void Fantasma::desenharMarcador(BITMAP* destino) {
    long distancia = 0;
    const int l = lado(distancia);
    if (l == 0) return;
    const Heroi& h = seu.player1.GetMorto() && !seu.player2.GetMorto() ? seu.player2 : seu.player1;
    const int y = std::clamp(h.GetY() + 20, 100, ALTURA_TELA - 60);
    // TRANSLATORS: the ghost's mark at the right edge of play (it is ahead) or the left (behind); 12 letters at most
    const std::string rotulo = l > 0 ? _("GHOST >") : _("< GHOST");
    const std::string lacuna = (l > 0 ? "+" : "-") + segundosDeJogo(distancia);
    const int w = std::min(std::max(larguraDoTexto(rotulo), larguraDoTexto(lacuna)), 96) + 8;
    const int x = l > 0 ? LARGURA_TELA - w : 0;
    const int cor = l > 0 ? makecol(248, 72, 64) : makecol(72, 232, 96);
    set_trans_blender(0, 0, 0, 160);
    drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
    rectfill(destino, x, y - 4, x + w - 1, y + 21, makecol(16, 10, 28));
    solid_mode();
    const CaixaDoTexto placa{x + 4, y - 4, x + w - 4, y + 22};
    const Alinhamento a = l > 0 ? Alinhamento::direita : Alinhamento::esquerda;
    const int xTexto = l > 0 ? x + w - 4 : x + 4;
    escreverTexto(destino, rotulo, xTexto, y, makecol(220, 226, 255), -1, a, placa);
    escreverTexto(destino, lacuna, xTexto, y + 10, cor, -1, a, placa);
}

// The blend has no mirrored form: a left-facing pose is blended from a mirrored
// copy, made once.
BITMAP* Fantasma::espelhada(BITMAP* figura) {
    BITMAP*& copia = espelhos[figura];
    if (!copia) {
        copia = create_bitmap_ex(bitmap_color_depth(figura), figura->w, figura->h);
        if (!copia) return nullptr;
        clear_to_color(copia, bitmap_mask_color(copia));
        draw_sprite_h_flip(copia, figura, 0, 0);
    }
    return copia;
}
