// What a hero can reach on the current screen: the states of its movement
// explored frame by frame through the game's own player control, for every key
// combination. The level checker proves the screens with it; the pilot finds
// its way with it.
#pragma once
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

class Heroi;

// Everything that decides a hero's next frames of movement.
struct EstadoDoHeroi {
    int x = 0, y = 0;
    int yInicial = 0, iMoveOnY = 0;   // the arc, while airborne
    bool noAr = false;
    uint64_t chave() const;
    bool operator==(const EstadoDoHeroi& o) const { return chave() == o.chave(); }
};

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

class Exploracao {
public:
    explicit Exploracao(const Heroi& modelo) : heroi(modelo) {}

    // Breadth first from the starting states; a state for which `fim` holds is
    // not explored further. Stops early when `parar` holds for a new state.
    void explorar(const std::vector<EstadoDoHeroi>& inicios, const std::function<bool(const EstadoDoHeroi&)>& fim,
                  const std::function<bool(const EstadoDoHeroi&)>& parar = nullptr);
    // The keys, frame by frame, from a starting state to state i.
    std::vector<Teclas> caminhoAte(int i) const;
    // Which states can reach one of the marked ones, walking the moves backwards.
    std::vector<char> alcancam(const std::vector<char>& marcados) const;
    int indiceDe(const EstadoDoHeroi& e) const;

    std::vector<EstadoDoHeroi> estados;
    std::vector<int> profundidade;
    std::vector<int> encontrado = {};   // states for which `parar` held

private:
    int visitar(const EstadoDoHeroi& e, int pai, Teclas t);
    Heroi heroiDeTrabalho() const;

    const Heroi& heroi;
    std::unordered_map<uint64_t, int> indice;
    std::vector<int> pai;
    std::vector<Teclas> teclaDoPai;
    std::vector<std::pair<int, int>> arestas;
};
