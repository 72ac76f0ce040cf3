// The pilot: plays a whole game through the real frame routine, deciding the
// keys of each frame from the state of the game, and records them. It finds its
// way with the exploration of the hero's moves (geometry only) and times every
// move by playing it ahead on a copy of the whole game state, so that no zombie,
// rock, boulder or boss is touched; it shoots the zombies and the boss that stand
// in line. The recorded keys are a plain script: played again on a fresh game
// they give the same game.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "cabecalhos.h"
#include "exploracao.h"
#include "fases.h"
#include "gravacao.h"
#include "jogo.h"
#include "mundo.h"
#include "partida.h"
#include "plataforma.h"

// The input of one frame: the bits of the frame's command (as `codificar` writes
// them), and Enter held on the keyboard, which the ending waits for.
enum : uint32_t {
    T1_ESQUERDA = 1u << 0, T1_DIREITA = 1u << 1, T1_PULO = 1u << 2, T1_GOLPE = 1u << 3, T1_VOLTA = 1u << 4,
    T2_ESQUERDA = 1u << 5, T2_DIREITA = 1u << 6, T2_PULO = 1u << 7, T2_GOLPE = 1u << 8, T2_VOLTA = 1u << 9,
    T_ENTER = 1u << 15,
};
// The frame's command.
inline Comando comandoDe(uint32_t teclas) { return decodificar(uint16_t(teclas & 0x3FFFu)); }
// Holds Enter on the keyboard, or nothing.
void aplicarTeclas(uint32_t teclas);

// Every state a hero can reach on the current screen from where it stands and from
// the comeback place, with the moves between them (piloto.cpp).
class MapaDeMovimentos;

struct ResultadoDaPartida {
    bool terminou = false;          // the game loop ended
    long quadros = 0;
    int vidasPerdidas[2] = {0, 0};
    std::vector<uint32_t> roteiro;  // the keys of every frame
    int desacordos = 0;             // plans whose play ended elsewhere than their look-ahead
    std::string diario;             // per screen: when it was reached, its frames by what they were
                                    // for; every touch that cost a life; a screen given up
};

class Piloto {
public:
    // tela: the bitmap that stands for the screen. The game must be started
    // (heroes prepared, first screen populated).
    explicit Piloto(BITMAP* tela);
    ~Piloto();
    ResultadoDaPartida jogar(long limiteDeQuadros);

private:
    enum Acao { CAMINHO, TIRO, ESPERA, FUGA };   // what the frames of a plan are for
    uint32_t proximoQuadro();
    void contarAcoes();   // the frames of the screen just left, by what they were for
    // The next frames, tried in this order and each played ahead first: a comeback
    // (F6, F7), a shot that hits, the way to the goal as far as it is safe, a wait
    // where the hero stands, a dodge.
    std::vector<uint32_t> planejar();
    MapaDeMovimentos& mapaDe(int jogador);   // built once per screen and hero

    BITMAP* tela;
    BITMAP* miniatura;   // stands for both the buffer and the screen while playing ahead
    std::deque<uint32_t> plano;
    std::vector<int> previsto;   // the state the current plan should end in
    Acao acao = ESPERA;
    long quadrosPorAcao[4] = {};
    std::unique_ptr<MapaDeMovimentos> mapas[2];
    ResultadoDaPartida resultado;
};

// Plays a script on the game as it is now; returns the frames played until the
// game loop ended (or the whole script).
long reproduzir(const std::vector<uint32_t>& roteiro, BITMAP* tela);

// A script as a replay file: the commands of its frames (Enter, which only the
// ending reads, is not part of them).
std::string gravacaoDoRoteiro(const std::vector<uint32_t>& roteiro, const CabecalhoDaGravacao& cabecalho, FimGravado fim);
