#include "piloto.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <functional>
#include <map>
#include <unordered_map>

#include "consultas.h"
#include "mundo.h"

namespace {

constexpr int RESPIRO = 70;     // frames a hero must be able to hold a place after a move: a rock's whole cycle
constexpr int PAUSA = 4;        // frames of one wait
constexpr int TETO_DO_TIRO = 120;
constexpr size_t MAXIMO_DE_PARADAS = 40;
constexpr int INALCANCAVEL = 1 << 30;
constexpr long QUADROS_POR_TELA = 6000;   // a screen not left by then will not be

Heroi& heroi(int j) { return j == 0 ? player1 : player2; }

bool tocaObjeto(const Heroi& h, const EstadoDoHeroi& e, const Inimigos& o) {
    return !o.GetMorto() && caixasSeTocam(e.x, e.y, h.GetWidth(), h.GetHeight(), o.GetX(), o.GetY(), o.GetWidth(), o.GetHeight());
}

uint32_t bitsDe(int jogador, Teclas t) {
    uint32_t r = 0;
    if (t.esquerda) r |= jogador == 0 ? T1_ESQUERDA : T2_ESQUERDA;
    if (t.direita) r |= jogador == 0 ? T1_DIREITA : T2_DIREITA;
    if (t.pulo) r |= jogador == 0 ? T1_PULO : T2_PULO;
    return r;
}
uint32_t bitEsquerda(int j) { return j == 0 ? T1_ESQUERDA : T2_ESQUERDA; }
uint32_t bitDireita(int j) { return j == 0 ? T1_DIREITA : T2_DIREITA; }
uint32_t bitPulo(int j) { return j == 0 ? T1_PULO : T2_PULO; }
uint32_t bitGolpe(int j) { return j == 0 ? T1_GOLPE : T2_GOLPE; }

bool emPe(const Heroi& h) { return !h.GetMorto() && !h.GetFlagMoveOnY() && !h.GetInicioGolpe(); }

}  // namespace

void aplicarTeclas(uint32_t t) {
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    key[KEY_ENTER] = (t & T_ENTER) != 0;
}

// ---- The moves of one hero on one screen ---------------------------------------------

class MapaDeMovimentos {
public:
    MapaDeMovimentos(const Heroi& heroi, std::vector<EstadoDoHeroi> inicios)
        : estagio(Controle.GetNumeroEstagio()), fase(Controle.GetFaseEstagio()), tipo(heroi.GetTipo()),
          modelo(heroi) {
        Heroi h = heroi;
        const bool ultima = telaDoChefe();
        // The exit and the boulder end a way: past 700 the screen changes, the
        // boulder costs a life.
        auto final = [&](const EstadoDoHeroi& e) { return (e.x > 700 && !ultima) || tocaObjeto(h, e, pedraDoBuraco); };
        for (const EstadoDoHeroi& e : inicios) visitar(e);
        for (size_t i = 0; i < estados.size(); ++i) {
            const EstadoDoHeroi e = estados[i];
            sucessor[i].fill(-1);
            if (final(e)) continue;
            const Teclas* opcoes = e.noAr ? TECLAS_NO_AR : TECLAS_NO_CHAO;
            const int n = e.noAr ? 3 : 5;
            for (int k = 0; k < n; ++k) sucessor[i][size_t(k)] = visitar(passoDoHeroi(h, e, opcoes[k]));
        }
        // The moves backwards, for the distances to a goal.
        inicioAntecessores.assign(estados.size() + 1, 0);
        for (const auto& s : sucessor)
            for (int j : s)
                if (j >= 0) ++inicioAntecessores[size_t(j) + 1];
        for (size_t i = 1; i < inicioAntecessores.size(); ++i) inicioAntecessores[i] += inicioAntecessores[i - 1];
        antecessores.resize(size_t(inicioAntecessores.back()));
        std::vector<int> cursor(inicioAntecessores.begin(), inicioAntecessores.end() - 1);
        for (size_t i = 0; i < sucessor.size(); ++i)
            for (int j : sucessor[i])
                if (j >= 0) antecessores[size_t(cursor[size_t(j)]++)] = int(i);
    }

    bool serve(const Heroi& h) const {
        return estagio == Controle.GetNumeroEstagio() && fase == Controle.GetFaseEstagio() && tipo == h.GetTipo();
    }
    int indiceDe(const EstadoDoHeroi& e) const {
        auto it = indice.find(e.chave());
        return it == indice.end() ? -1 : it->second;
    }

    // Left to fall without a key from state i, the hero lands clear of the boulder.
    bool pousoSeguro(int i) const {
        while (i >= 0 && estados[size_t(i)].noAr) i = sucessor[size_t(i)][0];
        return i >= 0 && !tocaObjeto(modelo, estados[size_t(i)], pedraDoBuraco);
    }

    // Frames from every state to the nearest goal state.
    std::vector<int> distancias(const std::function<bool(int)>& meta) const {
        std::vector<int> d(estados.size(), INALCANCAVEL), fila;
        for (size_t i = 0; i < estados.size(); ++i)
            if (meta(int(i))) d[i] = 0, fila.push_back(int(i));
        for (size_t q = 0; q < fila.size(); ++q) {
            const int j = fila[q];
            for (int k = inicioAntecessores[size_t(j)]; k < inicioAntecessores[size_t(j) + 1]; ++k) {
                const int p = antecessores[size_t(k)];
                if (d[size_t(p)] == INALCANCAVEL) d[size_t(p)] = d[size_t(j)] + 1, fila.push_back(p);
            }
        }
        return d;
    }

    // The keys of a shortest way from state i to a goal, empty when there is none.
    std::vector<Teclas> caminho(int i, const std::vector<int>& d) const {
        std::vector<Teclas> r;
        if (i < 0 || d[size_t(i)] == INALCANCAVEL) return r;
        while (d[size_t(i)] > 0) {
            const Teclas* opcoes = estados[size_t(i)].noAr ? TECLAS_NO_AR : TECLAS_NO_CHAO;
            const int n = estados[size_t(i)].noAr ? 3 : 5;
            for (int k = 0; k < n; ++k) {
                const int j = sucessor[size_t(i)][size_t(k)];
                if (j >= 0 && d[size_t(j)] == d[size_t(i)] - 1) {
                    r.push_back(opcoes[k]);
                    i = j;
                    break;
                }
            }
        }
        return r;
    }

    // Places to stand that are nearer the goal than state i, the nearest to the
    // goal first, one per 32 pixels of each floor, at most n.
    std::vector<int> paradasRumoA(int i, const std::vector<int>& d, size_t n) const {
        std::vector<int> r;
        if (i < 0) return r;
        alcancarDe(i);
        std::unordered_map<long long, int> melhor;
        for (size_t k = 0; k < estados.size(); ++k) {
            const EstadoDoHeroi& e = estados[k];
            if (e.noAr || paiDaBusca[k] == -2 || int(k) == i || d[k] >= d[size_t(i)]) continue;
            const long long grupo = (long long)(e.y) * 1000 + e.x / 32;
            auto [it, novo] = melhor.emplace(grupo, int(k));
            if (!novo && passosDaBusca[k] < passosDaBusca[size_t(it->second)]) it->second = int(k);
        }
        for (const auto& g : melhor) r.push_back(g.second);
        std::sort(r.begin(), r.end(), [&](int a, int b) {
            return d[size_t(a)] != d[size_t(b)] ? d[size_t(a)] < d[size_t(b)] : a < b;
        });
        if (r.size() > n) r.resize(n);
        return r;
    }
    // The ways from state i to those places (the same every time the hero waits there).
    const std::vector<std::vector<Teclas>>& rumosDe(int i, int meta, const std::vector<int>& d, size_t n) const {
        auto [it, novo] = rumos.try_emplace({i, meta});
        if (novo)
            for (int k : paradasRumoA(i, d, n)) it->second.push_back(caminhoDe(i, k));
        return it->second;
    }
    // The keys of a shortest way from state i to state k (after paradasRumoA(i)).
    std::vector<Teclas> caminhoDe(int i, int k) const {
        std::vector<Teclas> r;
        for (int j = k; j != i && j >= 0; j = paiDaBusca[size_t(j)]) r.push_back(teclaDaBusca[size_t(j)]);
        return {r.rbegin(), r.rend()};
    }

    const int estagio, fase, tipo;
    const Heroi modelo;
    std::vector<EstadoDoHeroi> estados;
    std::unordered_map<int, std::vector<int>> distanciasPorMeta;

private:
    // Breadth first over the moves from state i: parent, key and frames of every state.
    void alcancarDe(int i) const {
        paiDaBusca.assign(estados.size(), -2);
        teclaDaBusca.assign(estados.size(), Teclas{});
        passosDaBusca.assign(estados.size(), 0);
        std::vector<int> fila{i};
        paiDaBusca[size_t(i)] = -1;
        for (size_t q = 0; q < fila.size(); ++q) {
            const int a = fila[q];
            const Teclas* opcoes = estados[size_t(a)].noAr ? TECLAS_NO_AR : TECLAS_NO_CHAO;
            const int n = estados[size_t(a)].noAr ? 3 : 5;
            for (int k = 0; k < n; ++k) {
                const int b = sucessor[size_t(a)][size_t(k)];
                if (b < 0 || paiDaBusca[size_t(b)] != -2) continue;
                paiDaBusca[size_t(b)] = a;
                teclaDaBusca[size_t(b)] = opcoes[k];
                passosDaBusca[size_t(b)] = passosDaBusca[size_t(a)] + 1;
                fila.push_back(b);
            }
        }
    }
    mutable std::vector<int> paiDaBusca, passosDaBusca;
    mutable std::map<std::pair<int, int>, std::vector<std::vector<Teclas>>> rumos;
    mutable std::vector<Teclas> teclaDaBusca;

    int visitar(const EstadoDoHeroi& e) {
        auto [it, novo] = indice.emplace(e.chave(), int(estados.size()));
        if (novo) {
            estados.push_back(e);
            sucessor.emplace_back();
            sucessor.back().fill(-1);
        }
        return it->second;
    }

    std::unordered_map<uint64_t, int> indice;
    std::vector<std::array<int, 5>> sucessor;
    std::vector<int> inicioAntecessores, antecessores;
};

// ---- Playing ahead ------------------------------------------------------------------

namespace {

// A zombie (or the boss) in the band the bolt flies through, on side `direita`.
bool alvoNaLinha(const Heroi& h, bool direita) {
    for (Inimigos* z : ZUMBIS) {
        if (z->GetMorto()) continue;
        const bool aDireita = z->GetX() + z->GetWidth() / 2 > h.GetX() + h.GetWidth() / 2;
        if (aDireita != direita) continue;
        if (caixasSeTocam(0, h.GetY() + 3, 1, 32, 0, z->GetY(), 1, z->GetHeight())) return true;
    }
    return false;
}

int saudeDosAlvos() {
    int s = 0;
    for (Inimigos* z : ZUMBIS) s += z->GetMorto() ? 0 : z->GetHealth();
    return s;
}

// Plays frames on the real game from the state of now and puts everything back at
// the end. Nothing is drawn, nothing is recorded, and the frame that would win is
// only noted: the ending is the shell's, never a frame's.
class Ensaiando {
public:
    explicit Ensaiando(BITMAP* miniatura) : mini(miniatura), bufferReal(buffer), ensaioReal(ensaio) {
        buffer = mini;
        Controle.SetQuadro(mini);
        // The clock stands at the frame's time stamp: no frame of a look-ahead waits.
        silencio.relogioFalso = true;
        silencio.agora = Controle.GetTempo();
        silencio.aoDescansar = [this](int) { silencio.agora = Controle.GetTempo(); };
        ensaio = &silencio;
        for (int j = 0; j < 2; ++j) vidas[j] = heroi(j).GetVidas(), morto[j] = heroi(j).GetMorto();
    }
    ~Ensaiando() {
        restaurarPartida(inicio);
        buffer = bufferReal;
        Controle.SetQuadro(bufferReal);
        ensaio = ensaioReal;
    }
    Ensaiando(const Ensaiando&) = delete;
    Ensaiando& operator=(const Ensaiando&) = delete;

    // One frame; false once a hero has lost (or is about to lose) a life.
    bool quadro(uint32_t t) {
        silencio.chamadas.clear();
        const Desfecho d = quadroDeJogo(mini, comandoDe(t), DesenhoDoQuadro::Nenhum);
        venceria = venceria || d == Desfecho::Vencida;
        fim = d != Desfecho::Continua;
        ++quadros;
        return !perdeu();
    }
    bool perdeu() const {
        for (int j = 0; j < 2; ++j) {
            if (j == 1 && !doisJogadores()) continue;
            if (heroi(j).GetVidas() < vidas[j] || (heroi(j).GetMorto() && !morto[j])) return true;
        }
        for (int n = 0; n < 10; ++n)
            if (p1colidiu[n] || p2colidiu[n]) return true;
        return false;
    }
    // Standing for n frames costs no life; hero `atirador`, if any, shoots at
    // what comes in line ahead of it.
    bool aguenta(int n, int atirador = -1) {
        for (int i = 0; i < n && !fim; ++i) {
            uint32_t t = 0;
            if (atirador >= 0) {
                const Heroi& h = heroi(atirador);
                if (emPe(h) && !Controle.GetPoder(h.GetTipo()) && alvoNaLinha(h, h.GetFaceRight() != 0))
                    t = bitGolpe(atirador);
            }
            if (!quadro(t)) return false;
        }
        return true;
    }

    const EstadoDaPartida inicio = capturarPartida();
    bool venceria = false, fim = false;
    int quadros = 0;

private:
    BITMAP* mini;
    BITMAP* bufferReal;
    Ensaio* ensaioReal;
    Ensaio silencio;
    int vidas[2];
    bool morto[2];
};

enum Meta { ESFERA, SAIDA, ESTACIONAR, CHEFE };

// Who moves and towards what. Alone, a hero takes the sphere and leaves. Two
// heroes: player one takes the sphere, player two waits at the exit, then player
// one leaves (both must be there). The boss first, then the last sphere.
void escolherMeta(int& ativo, Meta& meta) {
    const bool vivo1 = !player1.GetMorto(), vivo2 = doisJogadores() && !player2.GetMorto();
    ativo = vivo1 ? 0 : 1;
    if (telaDoChefe()) {
        meta = boneco1.GetMorto() ? ESFERA : CHEFE;
    } else if (!kessarin.GetMorto()) {
        meta = ESFERA;
    } else if (vivo1 && vivo2 && !(emPe(player2) && player2.GetX() >= 700)) {
        ativo = 1;
        meta = ESTACIONAR;
    } else {
        meta = SAIDA;
    }
}

// The goal states. A sphere counts where the hero, left to fall from there, lands
// clear of the boulder (the spheres over the pits).
std::function<bool(int)> predicadoDa(Meta meta, const MapaDeMovimentos& m) {
    switch (meta) {
    case ESFERA:
        return [&m](int i) {
            const EstadoDoHeroi& e = m.estados[size_t(i)];
            return tocaObjeto(m.modelo, e, kessarin) && !tocaObjeto(m.modelo, e, pedraDoBuraco) && m.pousoSeguro(i);
        };
    case ESTACIONAR: return [&m](int i) { return !m.estados[size_t(i)].noAr && m.estados[size_t(i)].x >= 700; };
    default: return [&m](int i) { return m.estados[size_t(i)].x > 700; };
    }
}

}  // namespace

// ---- The pilot ------------------------------------------------------------------------

Piloto::Piloto(BITMAP* t) : tela(t), miniatura(create_bitmap_ex(16, 1, 1)) {}
Piloto::~Piloto() { destroy_bitmap(miniatura); }

MapaDeMovimentos& Piloto::mapaDe(int j) {
    Heroi& h = heroi(j);
    const EstadoDoHeroi agora = estadoDe(h);
    if (!mapas[j] || !mapas[j]->serve(h) || mapas[j]->indiceDe(agora) < 0) {
        const EstadoDoHeroi volta{10, 10, 210, 21, true};   // where F6 and F7 bring a hero back
        mapas[j] = std::make_unique<MapaDeMovimentos>(h, std::vector<EstadoDoHeroi>{agora, volta});
    }
    return *mapas[j];
}

// What a plan's outcome is compared by: the screen, the spheres, both heroes and
// every world object.
static std::vector<int> assinatura() {
    std::vector<int> r = {Controle.GetNumeroEstagio(), Controle.GetFaseEstagio(), NumeroEsferasCapturadas};
    for (int j = 0; j < 2; ++j) {
        const Heroi& h = heroi(j);
        r.insert(r.end(), {h.GetX(), h.GetY(), h.GetVidas(), h.GetMorto(), h.GetFlagMoveOnY(), h.GetiMoveOnY()});
    }
    for (const ObjetoDoMundo& o : OBJETOS_DO_MUNDO)
        r.insert(r.end(), {o.objeto->GetX(), o.objeto->GetY(), o.objeto->GetMorto(), o.objeto->GetHealth()});
    return r;
}

uint32_t Piloto::proximoQuadro() {
    if (plano.empty()) {
        const std::vector<uint32_t> p = planejar();
        plano.assign(p.begin(), p.end());
        // Where the look-ahead says the plan ends, to be checked once it is played.
        Ensaiando e(miniatura);
        for (size_t i = 0; i < p.size() && !e.fim; ++i) e.quadro(p[i]);
        previsto = e.fim ? std::vector<int>{} : assinatura();
    }
    const uint32_t t = plano.front();
    plano.pop_front();
    ++quadrosPorAcao[acao];
    return t;
}

std::vector<uint32_t> Piloto::planejar() {
    uint32_t volta = 0;
    if (player1.GetMorto() && player1.GetVidas() > 0) volta |= T1_VOLTA;
    if (doisJogadores() && player2.GetMorto() && player2.GetVidas() > 0) volta |= T2_VOLTA;
    if (volta) {
        acao = ESPERA;
        return {volta};
    }

    int j = 0;
    Meta meta = SAIDA;
    escolherMeta(j, meta);
    Heroi& h = heroi(j);
    if (!emPe(h)) {   // falling in, or no life left
        acao = ESPERA;
        return {0};
    }

    // 1. A shot at a zombie or the boss in line, from where the hero stands or
    //    after one step to turn round.
    if (!Controle.GetPoder(h.GetTipo()) && saudeDosAlvos() > 0) {
        for (int lado = 0; lado < 2; ++lado) {
            const bool direita = lado == 0 ? h.GetFaceRight() != 0 : h.GetFaceRight() == 0;
            if (!alvoNaLinha(h, direita)) continue;
            Ensaiando e(miniatura);
            const int saude = saudeDosAlvos();
            std::vector<uint32_t> p;
            if (direita != (h.GetFaceRight() != 0)) p.push_back(direita ? bitDireita(j) : bitEsquerda(j));
            p.push_back(bitGolpe(j));
            bool ok = true;
            for (uint32_t t : p) ok = ok && e.quadro(t);
            while (ok && !e.fim && (heroi(j).GetInicioGolpe() || Controle.GetPoder(h.GetTipo())) &&
                   int(p.size()) < TETO_DO_TIRO) {
                p.push_back(0);
                ok = e.quadro(0);
            }
            if (ok && saudeDosAlvos() < saude) {
                acao = TIRO;
                return p;
            }
        }
    }

    // 2. The way to the goal, as far as it is safe: all of it, or up to the last
    //    place on it that the hero can hold long enough.
    if (meta != CHEFE) {
        MapaDeMovimentos& mapa = mapaDe(j);
        std::vector<int>& d = mapa.distanciasPorMeta[meta];
        if (d.empty()) d = mapa.distancias(predicadoDa(meta, mapa));
        const std::vector<Teclas> caminho = mapa.caminho(mapa.indiceDe(estadoDe(h)), d);
        if (!caminho.empty()) {
            std::vector<uint32_t> p;
            for (const Teclas& t : caminho) p.push_back(bitsDe(j, t));
            std::vector<std::pair<size_t, EstadoDaPartida>> paradas;
            {
                Ensaiando e(miniatura);
                bool ok = true;
                size_t i = 0;
                for (; i < p.size() && ok && !e.fim; ++i) {
                    ok = e.quadro(p[i]);
                    if (ok && emPe(heroi(j))) paradas.emplace_back(i + 1, capturarPartida());
                }
                // Where the goal is in the air, the landing that follows must be safe too.
                for (int queda = 0; ok && !e.fim && heroi(j).GetFlagMoveOnY() && queda < 100; ++queda) ok = e.quadro(0);
                if (ok) {
                    p.resize(i);
                    acao = CAMINHO;
                    return p;
                }
            }
            for (size_t k = paradas.size(); k-- > 0;) {
                Ensaiando e(miniatura);
                restaurarPartida(paradas[k].second);
                if (e.aguenta(RESPIRO, j)) {
                    p.resize(paradas[k].first);
                    acao = CAMINHO;
                    return p;
                }
            }
        }
        // Nowhere on that way: another place nearer the goal where it can stand,
        // the nearest first (from there a zombie in the way may be in line).
        const int aqui = mapa.indiceDe(estadoDe(h));
        for (const std::vector<Teclas>& rumo : mapa.rumosDe(aqui, meta, d, MAXIMO_DE_PARADAS)) {
            std::vector<uint32_t> p;
            for (const Teclas& t : rumo) p.push_back(bitsDe(j, t));
            Ensaiando e(miniatura);
            bool ok = true;
            for (size_t i = 0; i < p.size() && ok; ++i) ok = e.quadro(p[i]);
            if (ok && emPe(heroi(j)) && e.aguenta(RESPIRO, j)) {
                acao = CAMINHO;
                return p;
            }
        }
    }

    // 3. Wait where it stands, if that is safe.
    {
        Ensaiando e(miniatura);
        if (e.aguenta(PAUSA) && e.aguenta(RESPIRO, j)) {
            acao = ESPERA;
            return std::vector<uint32_t>(PAUSA, 0);
        }
    }

    // 4. Get out of the way: a few steps or a jump, after which it can wait.
    const uint32_t esquerda = bitEsquerda(j), direita = bitDireita(j), pulo = bitPulo(j);
    const std::vector<std::pair<uint32_t, int>> fugas = {
        {esquerda, 8},  {direita, 8},  {esquerda, 16}, {direita, 16}, {esquerda, 32}, {direita, 32},
        {pulo, 1},      {pulo | esquerda, 42}, {pulo | direita, 42}, {esquerda, 60}, {direita, 60},
    };
    for (const auto& [teclas, n] : fugas) {
        Ensaiando e(miniatura);
        std::vector<uint32_t> p(size_t(n), teclas);
        bool ok = true;
        for (uint32_t t : p) ok = ok && e.quadro(t);
        while (ok && !emPe(heroi(j)) && p.size() < 100) {
            p.push_back(0);
            ok = e.quadro(0);
        }
        if (ok && e.aguenta(RESPIRO, j)) {
            acao = FUGA;
            return p;
        }
    }
    resultado.diario += "no safe move at frame " + std::to_string(resultado.quadros) + "\n";
    acao = ESPERA;
    return std::vector<uint32_t>(PAUSA, 0);
}

ResultadoDaPartida Piloto::jogar(long limite) {
    resultado = ResultadoDaPartida{};
    const int vidas[2] = {player1.GetVidas(), player2.GetVidas()};
    int telaAnterior = -1;
    long chegada = 0;
    while (resultado.quadros < limite) {
        const int telaAgora = Controle.GetColunaDaTela();
        if (telaAgora == telaAnterior && resultado.quadros - chegada > QUADROS_POR_TELA) {
            resultado.diario += "stuck on this screen: given up at frame " + std::to_string(resultado.quadros) + "\n";
            break;
        }
        if (telaAgora != telaAnterior) {
            chegada = resultado.quadros;
            contarAcoes();
            resultado.diario += "frame " + std::to_string(resultado.quadros) + ": stage " +
                                std::to_string(Controle.GetNumeroEstagio() + 1) + " screen " +
                                std::to_string(Controle.GetFaseEstagio() + 1) + ", " +
                                std::to_string(NumeroEsferasCapturadas) + " spheres\n";
            telaAnterior = telaAgora;
        }
        uint32_t t = proximoQuadro();
        if (telaDoChefe() && boneco1.GetMorto()) {
            // The ending waits for Enter: held from the frame that wins.
            Ensaiando e(miniatura);
            e.quadro(t);
            if (e.venceria) t |= T_ENTER;
        }
        resultado.roteiro.push_back(t);
        if (ensaio && ensaio->chamadas.size() > 4096) ensaio->chamadas.clear();   // the last frame's calls stay
        aplicarTeclas(t);
        const Desfecho desfecho = quadroDeJogo(tela, comandoDe(t));
        concluirPartida(tela, desfecho);
        const bool fim = desfecho != Desfecho::Continua;
        ++resultado.quadros;
        for (int n = 0; n < 10; ++n)
            for (int jogador = 0; jogador < 2; ++jogador)
                if ((jogador == 0 ? p1colidiu : p2colidiu)[n]) {
                    const Inimigos& o = *OBJETOS_DO_MUNDO[n].objeto;
                    char linha[160];
                    std::snprintf(linha, sizeof linha, "frame %ld: player %d at (%d,%d) touched object %d at (%d,%d)\n",
                                  resultado.quadros, jogador + 1, heroi(jogador).GetX(), heroi(jogador).GetY(), n,
                                  o.GetX(), o.GetY());
                    resultado.diario += linha;
                }
        if (fim) {
            resultado.terminou = true;
            break;
        }
        if (plano.empty() && !previsto.empty()) {
            if (assinatura() != previsto) {
                ++resultado.desacordos;
                resultado.diario += "frame " + std::to_string(resultado.quadros) + ": the play left the look-ahead\n";
            }
            previsto.clear();
        }
    }
    contarAcoes();
    for (int j = 0; j < 2; ++j) resultado.vidasPerdidas[j] = vidas[j] - heroi(j).GetVidas();
    aplicarTeclas(0);
    return resultado;
}

void Piloto::contarAcoes() {
    long total = 0;
    for (long q : quadrosPorAcao) total += q;
    if (total > 0) {
        char linha[160];
        std::snprintf(linha, sizeof linha, "  %ld frames: %ld on the way, %ld shooting, %ld waiting, %ld dodging\n", total,
                      quadrosPorAcao[CAMINHO], quadrosPorAcao[TIRO], quadrosPorAcao[ESPERA], quadrosPorAcao[FUGA]);
        resultado.diario += linha;
    }
    for (long& q : quadrosPorAcao) q = 0;
}

long reproduzir(const std::vector<uint32_t>& roteiro, BITMAP* t) {
    long n = 0;
    for (uint32_t teclas : roteiro) {
        if (ensaio && ensaio->chamadas.size() > 4096) ensaio->chamadas.clear();
        aplicarTeclas(teclas);
        ++n;
        const Desfecho desfecho = quadroDeJogo(t, comandoDe(teclas));
        concluirPartida(t, desfecho);
        if (desfecho != Desfecho::Continua) break;
    }
    aplicarTeclas(0);
    return n;
}

std::string gravacaoDoRoteiro(const std::vector<uint32_t>& roteiro, const CabecalhoDaGravacao& cabecalho, FimGravado fim) {
    CodificadorDeGravacao c(cabecalho);
    for (uint32_t teclas : roteiro) c.anotar(codificar(comandoDe(teclas)));
    c.concluir(fim);
    return c.bytes;
}
