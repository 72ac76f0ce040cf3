// A long session of random play through the real frame routine, on the real maps
// and placement of the data folder: every key of both players, P, R, F1, F6 and F7
// (never ESC), the heroes steered right more often than not and put past x 700
// when they are stuck, a new game whenever one ends. After every frame the whole
// state must be sane. Under the sanitizers this is also a hunt for undefined
// behaviour in every rule that random play reaches.
//
// KESSARIN_SOAK_QUADROS sets the number of frames, KESSARIN_SOAK_SEMENTE the seed;
// a failure names both, and the same two values replay it exactly.
#include "ambiente.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <map>
#include <sstream>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long QUADROS_PADRAO = 100000;   // the sanitizer run is the long one
#else
constexpr long QUADROS_PADRAO = 20000;
#endif

unsigned long long variavel(const char* nome, unsigned long long padrao) {
    const char* v = std::getenv(nome);
    if (!v || !*v) return padrao;
    return std::strtoull(v, nullptr, 10);
}

// Each key held in a frame with its own probability: walking right wins, the
// comeback keys come often enough that lives run out, P and F1 stay rare.
struct TeclaAleatoria {
    int tecla;
    double chance;
};
const TeclaAleatoria TECLAS[] = {
    {KEY_RIGHT, 0.65}, {KEY_LEFT, 0.15}, {KEY_UP, 0.12}, {KEY_K, 0.10}, {KEY_F6, 0.03},
    {KEY_D, 0.65},     {KEY_A, 0.15},    {KEY_W, 0.12},  {KEY_F, 0.10}, {KEY_F7, 0.03},
    {KEY_R, 0.02},     {KEY_P, 0.004},   {KEY_F1, 0.0003},
};

class Resistencia : public JogoTeste {
protected:
    std::mt19937_64 sorte;
    bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(sorte) < p; }
    int entre(int a, int b) { return std::uniform_int_distribution<int>(a, b)(sorte); }

    // The real maps and zombie placement instead of the harness's flat ground.
    void carregarMundoReal() { ASSERT_EQ("", carregarMundo()); }

    // Half the games take the F1 shortcut in their first frame, so that the second
    // stage, where lives run out fastest, is played as often as the first.
    bool atalho = false;
    void novaPartida() {
        reiniciarPartida();
        comecarPartida(chance(0.5) ? 3 : 4, chance(0.5) ? 1 : 2);
        atalho = chance(0.5);
    }

    void sortearTeclas() {
        std::memset(const_cast<char*>(key), 0, KEY_MAX);
        for (const TeclaAleatoria& t : TECLAS)
            if (chance(t.chance)) key[t.tecla] = 1;
        if (atalho) key[KEY_F1] = 1;
        atalho = false;
    }
};

// What must hold after any frame; "" when it does.
std::string estadoInsano() {
    std::ostringstream erro;
    const int estagio = Controle.GetNumeroEstagio(), fase = Controle.GetFaseEstagio();
    if (estagio < 0 || estagio > 1 || fase < 0 || fase > 5) {
        erro << "screen (" << estagio << ", " << fase << ")";
        return erro.str();
    }
    if (NumeroEsferasCapturadas < 0 || NumeroEsferasCapturadas > 7) erro << "spheres " << NumeroEsferasCapturadas << "; ";
    if (!buffer || !pausar) erro << "no back buffer or pause picture; ";
    if (!Controle.background[estagio][fase]) erro << "no background for the screen; ";
    if (!Controle.kessarins[fase + estagio]) erro << "no picture for the sphere; ";
    for (int slot = 0; slot <= 3; ++slot)
        if (!Controle.images[2][slot]) erro << "no picture in slot (2, " << slot << "); ";
    if (!Controle.images[3][0] || !Controle.images[3][1]) erro << "no game-over or boss picture; ";
    for (int slot = 0; slot <= 10; ++slot)
        if (!Controle.images[4][slot]) erro << "no picture in slot (4, " << slot << "); ";

    if (doisJogadores() && player1.GetTipo() == player2.GetTipo()) erro << "both heroes of type " << player1.GetTipo() << "; ";
    const Heroi* herois[2] = {&player1, &player2};
    for (int j = 0; j < 2; ++j) {
        const Heroi& h = *herois[j];
        std::ostringstream quem;
        quem << "player " << j + 1 << " ";
        const int w = h.GetWidth(), a = h.GetHeight();
        if (h.GetVidas() < 0 || h.GetVidas() > 6) erro << quem.str() << "lives " << h.GetVidas() << "; ";
        if (h.GetTipo() != 0 && h.GetTipo() != 1) {
            erro << quem.str() << "type " << h.GetTipo() << "; ";
            continue;
        }
        if (h.GetMorto()) continue;
        if (j == 1 && !doisJogadores()) erro << "player 2 alive in a one-player game; ";
        if (h.GetVidas() < 1) erro << quem.str() << "alive with " << h.GetVidas() << " lives; ";
        // Columns left and right of the map are walls; a jump may take the head up
        // to 200 above the highest standing place (feet on row 0); row 600 is floor.
        if (h.GetX() < 0 || h.GetX() + w > LARGURA_TELA - 1)
            erro << quem.str() << "x " << h.GetX() << " (width " << w << ") off the screen; ";
        if (h.GetY() < -(a + 1) - 200 || h.GetY() + a > ALTURA_TELA - 1)
            erro << quem.str() << "y " << h.GetY() << " (height " << a << ") out of reach; ";
        if (h.GetiMoveOnX() < 0 || h.GetiMoveOnX() > 12) erro << quem.str() << "walk frame " << h.GetiMoveOnX() << "; ";
        if (h.GetiGolpe() < 0 || h.GetiGolpe() > 4) erro << quem.str() << "attack frame " << h.GetiGolpe() << "; ";
        if (h.GetFlagMoveOnY() && (h.GetiMoveOnY() < 1 || h.GetiMoveOnY() > 200))
            erro << quem.str() << "arc step " << h.GetiMoveOnY() << "; ";
        for (int slot = 0; slot < 15; ++slot)
            if (!Controle.images[h.GetTipo()][slot] && slot != 11)   // slot 11 is loaded and never shown
                erro << quem.str() << "no picture in slot (" << h.GetTipo() << ", " << slot << "); ";
        if (Controle.GetPoder(h.GetTipo()) &&
            (h.GetXGolpeatual() < 0 || h.GetXGolpeatual() + 58 > LARGURA_TELA - 1))
            erro << quem.str() << "projectile at x " << h.GetXGolpeatual() << "; ";
    }

    Inimigos* const zumbis[5] = {&boneco1, &boneco2, &boneco3, &boneco4, &boneco5};
    const bool chefe = estagio == 1 && fase == 5 && ChefaoInicializado;
    for (int k = 0; k < 5; ++k) {
        const Inimigos& z = *zumbis[k];
        if (z.GetMorto()) continue;
        const bool ehChefe = k == 0 && chefe;
        const int vidaMaxima = ehChefe ? 40 : 2;
        // A patrol drifts two steps left per cycle and ignores the map: bound it loosely.
        if (z.GetX() < -20000 || z.GetX() > 20000) erro << "zombie " << k + 1 << " at x " << z.GetX() << "; ";
        if (z.GetHealth() < 1 || z.GetHealth() > vidaMaxima) erro << "zombie " << k + 1 << " health " << z.GetHealth() << "; ";
        if (z.GetI() < 0 || z.GetI() > 127 * (ehChefe ? 3 : 1) + 1) erro << "zombie " << k + 1 << " patrol step " << z.GetI() << "; ";
        if (ehChefe != (z.GetTipo() == TIPO_CHEFE)) erro << "zombie " << k + 1 << " of type " << z.GetTipo() << "; ";
    }
    for (const Inimigos* p : {&pedra1, &pedra2, &pedra3, &pedra4})
        if (estagio == 1 && (p->GetY() < 0 || p->GetY() > ALTURA_TELA || p->iParabola < 41 || p->iParabola > 400))
            erro << "rock at y " << p->GetY() << " step " << p->iParabola << "; ";
    if (!pedraDoBuraco.GetMorto() && (pedraDoBuraco.GetHealth() < 1 || pedraDoBuraco.GetHealth() > 999))
        erro << "boulder health " << pedraDoBuraco.GetHealth() << "; ";
    // A sphere picked up keeps health 0 into the next screen, where shots take it
    // below 0 without ending it: only the upper bound holds.
    if (!kessarin.GetMorto() && kessarin.GetHealth() > 999) erro << "sphere health " << kessarin.GetHealth() << "; ";
    return erro.str();
}

TEST_F(Resistencia, JogoAleatorioLongoMantemOEstadoSao) {
    const unsigned long long quadros = variavel("KESSARIN_SOAK_QUADROS", QUADROS_PADRAO);
    const unsigned long long semente = variavel("KESSARIN_SOAK_SEMENTE", std::random_device{}());
    std::printf("soak: seed %llu, %llu frames (KESSARIN_SOAK_SEMENTE=%llu KESSARIN_SOAK_QUADROS=%llu replays it)\n",
                semente, quadros, semente, quadros);
    std::fflush(stdout);
    RecordProperty("semente", std::to_string(semente));
    sorte.seed(semente);

    carregarMundoReal();
    if (HasFatalFailure()) return;
    novaPartida();

    // Inside a frame the game may sleep: in the pause (where the script lets P go
    // and presses it again after a few rests, rattling other keys meanwhile), at
    // the end of the first stage, on the game-over picture and in the ending, which
    // waits for Enter.
    bool emPausa = false;
    int passosDaPausa = 0, soltarEm = 0, apertarEm = 0;
    gravacao.aoDescansar = [&](int) {
        if (!emPausa) {
            key[KEY_ENTER] = 1;
            return;
        }
        ++passosDaPausa;
        if (passosDaPausa == soltarEm) key[KEY_P] = 0;
        if (passosDaPausa > soltarEm && passosDaPausa < apertarEm)
            for (const TeclaAleatoria& t : TECLAS)
                if (t.tecla != KEY_P) key[t.tecla] = chance(0.3);
        if (passosDaPausa == apertarEm) {
            key[KEY_P] = 1;
            emPausa = false;
        }
    };

    std::map<int, unsigned long long> telasVistas;   // frames played on each screen column
    unsigned long long partidas = 1, pausas = 0, vitorias = 0, semMudar = 0;
    int telaAnterior = -1;
    for (unsigned long long n = 0; n < quadros; ++n) {
        sortearTeclas();
        if (key[KEY_P] && flagPause == 1) {
            emPausa = true;
            passosDaPausa = 0;
            soltarEm = entre(1, 4);
            apertarEm = soltarEm + entre(1, 6);
            ++pausas;
        }
        gravacao.chamadas.clear();   // the record of one frame is all a frame needs
        // The keyboard is the device here: the frame gets what it says, and the
        // pause reads it while it waits.
        const Desfecho desfecho = quadroDeJogo(telaFalsa, comandoDoTeclado(key));
        concluirPartida(telaFalsa, desfecho);
        const bool fim = desfecho != Desfecho::Continua;
        ASSERT_FALSE(emPausa) << "seed " << semente << ", frame " << n << ": the pause did not end";

        const std::string insano = estadoInsano();
        ASSERT_EQ("", insano) << "seed " << semente << ", frame " << n << " (replay with KESSARIN_SOAK_SEMENTE="
                              << semente << " KESSARIN_SOAK_QUADROS=" << n + 1 << ")";

        const int telaAtual = Controle.GetColunaDaTela();
        ++telasVistas[telaAtual];
        semMudar = telaAtual == telaAnterior ? semMudar + 1 : 0;
        telaAnterior = telaAtual;

        if (fim) {
            if (boneco1.GetMorto() && NumeroEsferasCapturadas == 7) ++vitorias;
            novaPartida();
            ++partidas;
            telaAnterior = -1;
        } else if (semMudar > 80) {
            // Stuck (a wall, a pit, a long wait to come back): the living heroes are
            // put past the exit, which the next frame takes. On the boss screen there
            // is no exit: a long stay there ends in a new game.
            if (telaAtual == 11) {
                novaPartida();
                ++partidas;
                telaAnterior = -1;
            } else {
                player1.SetX(LARGURA_TELA - 1 - player1.GetWidth() - 40);
                player2.SetX(LARGURA_TELA - 1 - player2.GetWidth() - 40);
            }
            semMudar = 0;
        }
    }
    std::printf("soak: %llu frames, %llu games, %llu pauses, %llu endings, %zu of 12 screens seen\n", quadros,
                partidas, pausas, vitorias, telasVistas.size());
    std::printf("soak: frames per screen:");
    for (const auto& [coluna, vezes] : telasVistas) std::printf(" %d:%llu", coluna, vezes);
    std::printf("\n");
    if (quadros >= 10000) {
        EXPECT_EQ(12u, telasVistas.size()) << "seed " << semente;
    }
}

}   // namespace
