// The ghost's game, played a frame at a time on its own state of play, and its
// heroes drawn over the player's frame.
#include "fantasma.h"

#include <allegro.h>

#include "Menu.h"
#include "entrada.h"
#include "mundo.h"
#include "quadro.h"
#include "plataforma.h"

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
    ligado = true;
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
    if (!ligado || !destino || figuras.empty()) return;
    if (seu.controle.numeroEstagio != Controle.GetNumeroEstagio() || seu.controle.faseEstagio != Controle.GetFaseEstagio())
        return;
    set_trans_blender(0, 0, 0, OPACIDADE_DO_FANTASMA);
    for (const FiguraDesenhada& f : figuras) {
        BITMAP* figura = f.faceRight ? f.figura : espelhada(f.figura);
        if (figura && bitmap_color_depth(figura) == bitmap_color_depth(destino)) draw_trans_sprite(destino, figura, f.x, f.y);
    }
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
