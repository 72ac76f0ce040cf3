// What a hero can reach on the current screen: the states of its movement
// explored frame by frame through the game's own player control, for every key
// combination. The level checker proves the screens with it; the pilot finds
// its way with it.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "Heroi.h"

// Everything that decides a hero's next frames of movement.
struct EstadoDoHeroi {
    int x = 0, y = 0;
    int yInicial = 0, iMoveOnY = 0;   // the arc, while airborne
    bool noAr = false;
    // The state in 41 bits, x lowest. It holds x from -512 to 1535, y and yInicial
    // from -1024 to 1023 and the arc's step below 128: the screen's walls and floor
    // keep a hero far inside that (a fall lasts at most 70 frames).
    uint64_t chave() const {
        const int yi = noAr ? yInicial : 0, n = noAr ? iMoveOnY : 0;
        return uint64_t((x + 512) & 0x7FF) | uint64_t((y + 1024) & 0x7FF) << 11 | uint64_t((yi + 1024) & 0x7FF) << 22 |
               uint64_t(n & 0x7F) << 33 | uint64_t(noAr) << 40;
    }
    bool cabeNaChave() const;
    bool operator==(const EstadoDoHeroi& o) const { return chave() == o.chave(); }
};
constexpr int BITS_DA_CHAVE = 41;

// The keys of one frame. Standing: walk either way or jump, straight or steering;
// in the air only steering counts.
struct Teclas {
    bool esquerda = false, direita = false, pulo = false;
};
extern const Teclas TECLAS_NO_CHAO[5];
extern const Teclas TECLAS_NO_AR[3];

EstadoDoHeroi estadoDe(const Heroi& h);
// One frame of player control of the hero (alive, not attacking) from a state.
// Only the hero and the keys change; the projectile flags are kept as they were.
EstadoDoHeroi passoDoHeroi(Heroi& h, const EstadoDoHeroi& e, Teclas t);

// Every state reachable from the starts, and the moves between them. A screen has
// up to a million states, and looking their keys up was most of the time: the
// table from keys to numbers holds both in one word, laid out so that states a
// frame apart sit in the same cache line, and a state is kept as its key.
class Exploracao {
public:
    using Condicao = std::function<bool(const EstadoDoHeroi&)>;
    // At most this many states are explored (a screen made to have more would take
    // minutes and gigabytes); the official screens have up to 650,000.
    static constexpr size_t LIMITE_DE_ESTADOS = size_t(1) << 22;

    // Breadth first from the starts with the hero `modelo` (its type and box); a
    // state for which `fim` holds (the exit, a deadly touch) is reached but not left.
    Exploracao(const Heroi& modelo, const std::vector<EstadoDoHeroi>& inicios, const Condicao& fim);
    // Only which states are reached, not the moves between them (what the ways out
    // of a screen need: no way through it is asked for, and the moves are most of
    // the memory written), and only as far as `avancar` takes it, so that it can
    // be done a slice at a time. The screen and the objects `fim` looks at must be
    // the same at each slice.
    struct SoAlcance {};
    Exploracao(SoAlcance, const Heroi& modelo, const std::vector<EstadoDoHeroi>& inicios, Condicao fim);
    // Leaves up to `estados` more states; true when none is left to leave.
    bool avancar(size_t estados);
    bool concluida() const { return interrompida || proximo >= chaves.size(); }

    // False when the exploration stopped at the limit, or at a state the keys
    // cannot hold: then nothing it says is a proof.
    bool completa() const { return !interrompida; }
    size_t tamanho() const { return chaves.size(); }
    // State i, in the order they were reached.
    EstadoDoHeroi estado(size_t i) const { return estadoDaChave(chaves[i]); }
    bool final(size_t i) const { return finais[i] != 0; }
    // The final states, in the order they were reached: far fewer than all.
    const std::vector<int>& estadosFinais() const { return indicesFinais; }
    int indiceDe(const EstadoDoHeroi& e) const;   // -1 when not reached
    // The ways through it, only when the moves were kept: the fewest frames from
    // every state to a marked one (0 for a marked one), never passing through a
    // state of `evitar` (when given); NENHUM where none can be reached.
    static constexpr int NENHUM = -1;
    std::vector<int> distancias(const std::vector<char>& marcados, const std::vector<char>& evitar = {}) const;
    // Following `distancias`, a shortest way from state `de` to a marked state:
    // the states, both ends included, one a frame; empty when there is none.
    std::vector<int> caminhoPor(int de, const std::vector<int>& distancia) const;
    // A shortest way from state `de` to the nearest marked state, found forwards.
    std::vector<int> caminho(int de, const std::vector<char>& marcados) const;

    static EstadoDoHeroi estadoDaChave(uint64_t chave);

private:
    void comecar(const std::vector<EstadoDoHeroi>& inicios);
    int visitar(const EstadoDoHeroi& e);
    size_t casaDe(uint64_t chave) const;
    void crescer();

    Heroi heroi;                  // the model's copy that plays the moves
    Condicao fim;
    bool comMovimentos;
    size_t proximo = 0;           // the next state to leave
    std::vector<uint64_t> chaves;
    std::vector<char> finais;
    std::vector<int> indicesFinais;
    std::vector<std::array<int, 5>> sucessores;   // by the keys of TECLAS_NO_CHAO or TECLAS_NO_AR; -1 for none
    // Open addressing, 2 to the power `bits` words: a key above its state's number.
    std::vector<uint64_t> casas;
    int bits = 0;
    bool interrompida = false;
    // The moves backwards, made when first asked for.
    void fazerAntecessores() const;
    mutable std::vector<int> inicioDosAntecessores, antecessores;
};
