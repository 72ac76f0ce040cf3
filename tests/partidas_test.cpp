// Whole games won on the real screens: the test pilot plays from the first frame of
// play to the ending, one player with each hero and two players, through the real
// frame routine; then the keys it pressed are played again on a fresh game as a
// plain script, which must win the same way.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <ostream>

#include <unistd.h>

#include "ambiente.h"
#include "fantasma.h"
#include "piloto.h"
#include "reprise.h"
#include "tempos.h"
#include "versao.h"

namespace {

constexpr long LIMITE_DE_QUADROS = 20000;   // 15 minutes of play; the pilot wins in about 4000 to 6500 frames

struct CasoPartida {
    const char* nome;
    int modo;      // 3 one player, 4 two players
    int escolha;   // player one's hero
};
void PrintTo(const CasoPartida& c, std::ostream* saida) { *saida << c.nome; }

class Vitoria : public JogoTeste, public ::testing::WithParamInterface<CasoPartida> {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        ASSERT_EQ("", carregarMundo());
        // The boulder and sphere tables as the game builds them, whatever other
        // tests did to them.
        static EstadoDoControle estado;
        static const std::unique_ptr<ControleSistema> novo = std::make_unique<ControleSistema>(estado);
        std::memcpy(Controle.posKessarins, novo->posKessarins, sizeof Controle.posKessarins);
        std::memcpy(Controle.posPedraDoBuraco, novo->posPedraDoBuraco, sizeof Controle.posPedraDoBuraco);
        // The ending waits for Enter; a script that never holds it would wait for
        // ever, so a long wait lets it go and is reported.
        gravacao.aoDescansar = [this](int ms) {
            esperasSeguidas = ms == INTERVALO_DE_ESPERA ? esperasSeguidas + 1 : 0;
            if (esperasSeguidas > 100000) {
                enterForcado = true;
                key[KEY_ENTER] = 1;
            }
        };
    }

    void comecar() {
        gravacao.chamadas.clear();
        reiniciarPartida();
        Controle.SetTempo(gravacao.agora);
        comecarPartida(GetParam().modo, GetParam().escolha);
    }

    void verificarVitoria(const char* quem) {
        SCOPED_TRACE(quem);
        EXPECT_TRUE(GameOver);
        EXPECT_FALSE(enterForcado) << "the ending waited for an Enter the keys never held";
        EXPECT_TRUE(boneco1.GetMorto()) << "the boss still stands";
        EXPECT_EQ(7, NumeroEsferasCapturadas);
        EXPECT_EQ(1, Controle.GetNumeroEstagio());
        EXPECT_EQ(5, Controle.GetFaseEstagio());
        EXPECT_TRUE(!player1.GetMorto() || !player2.GetMorto());
        // The ending stops its tune once its last page is left.
        EXPECT_FALSE(gravacao.de("stop_sample").empty()) << "the ending did not run to its end";
    }

    int esperasSeguidas = 0;
    bool enterForcado = false;
};

TEST_P(Vitoria, DoPrimeiroQuadroAoEncerramento) {
    comecar();
    Piloto piloto(telaFalsa);
    const ResultadoDaPartida r = piloto.jogar(LIMITE_DE_QUADROS);
    std::printf("%s", r.diario.c_str());
    std::printf("%s: %ld frames, lives lost %d (player one) %d (player two)\n", GetParam().nome, r.quadros,
                r.vidasPerdidas[0], r.vidasPerdidas[1]);
    ASSERT_TRUE(r.terminou) << "the game did not end within " << LIMITE_DE_QUADROS << " frames";
    // A look-ahead that misses part of the state of play would show here.
    EXPECT_EQ(0, r.desacordos) << "plans that did not play as foreseen";
    EXPECT_TRUE(Encerramento.GetFim());
    verificarVitoria("the pilot's game");
    ASSERT_EQ(size_t(r.quadros), r.roteiro.size());

    // The same keys on a fresh game: a script, nothing decided while it plays.
    comecar();
    const long quadros = reproduzir(r.roteiro, telaFalsa);
    EXPECT_EQ(r.quadros, quadros);
    verificarVitoria("the script played again");
    EXPECT_EQ(6 - r.vidasPerdidas[0], player1.GetVidas());
    if (GetParam().modo == 4) {
        EXPECT_EQ(6 - r.vidasPerdidas[1], player2.GetVidas());
    }
    EXPECT_EQ(r.quadros, partida.quadrosJogados);

    // The game as a replay file: read back, the same command every frame.
    const CabecalhoDaGravacao cabecalho{KESSARIN_VERSAO, GetParam().modo == 4 ? 2 : 1, GetParam().escolha, 1};
    const std::string bytes = gravacaoDoRoteiro(r.roteiro, cabecalho, FimGravado::Vencida);
    Gravacao lida;
    ASSERT_EQ("", lerGravacao(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "partida", lida));
    EXPECT_EQ(cabecalho, lida.cabecalho);
    ASSERT_EQ(r.quadros, lida.quadros);
    size_t quadro = 0;
    for (const TrechoGravado& t : lida.trechos)
        for (uint32_t i = 0; i < t.quadros; ++i, ++quadro)
            ASSERT_EQ(codificar(comandoDe(r.roteiro[quadro])), t.comando) << "frame " << quadro;
    std::printf("%s: a replay file of %zu bytes, %.0f bytes a minute of play\n", GetParam().nome, bytes.size(),
                double(bytes.size()) * 60.0 * QUADROS_POR_SEGUNDO / double(r.quadros));

    // The pilot again, with its own win as a ghost. It decides every key from the
    // state of play, so any touch of the ghost on the player's game would change
    // its keys: the recording must be the same to the byte. The ghost played the
    // same game on its own copy and stands where it won.
    comecar();
    fantasmaDaPartida.comecar(lida);
    Piloto comFantasma(telaFalsa);
    const ResultadoDaPartida f = comFantasma.jogar(LIMITE_DE_QUADROS);
    EXPECT_EQ(bytes, gravacaoDoRoteiro(f.roteiro, cabecalho, FimGravado::Vencida)) << "the ghost changed the game";
    EXPECT_TRUE(fantasmaDaPartida.terminou());
    EstadoDaPartida::compararPartes(fantasmaDaPartida.estado(), partida, [](const char* parte, bool igual) {
        if (std::strcmp(parte, "screen, bolts or frame stamp") != 0) {
            EXPECT_TRUE(igual) << "the ghost's " << parte;
        }
    });
    EXPECT_EQ(Controle.GetFaseEstagio(), fantasmaDaPartida.estado().controle.faseEstagio);
    fantasmaDaPartida.desligar();

    // What the game says when it is won, and the best time it keeps.
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("kessarin-partida-" + std::to_string(getpid()));
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const std::string xdgAntes = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", pasta.c_str(), 1);
    ::testing::internal::CaptureStdout();
    EXPECT_TRUE(aoFimDaPartida(Desfecho::Vencida)) << "the ending follows";
    const std::string linha = ::testing::internal::GetCapturedStdout();
    const std::string tempo = tempoDeJogo(r.quadros);
    EXPECT_EQ("won: " + std::to_string(r.quadros) + " frames, " + tempo + "; best: " + tempo + " (new best)\n", linha);
    std::string texto;
    ASSERT_TRUE(lerArquivoInteiro((pasta / "kessarin" / "tempos.txt").c_str(), texto));
    const LeituraDosRecordes recordes = lerRecordes(texto, "tempos.txt");
    EXPECT_EQ("", recordes.falta);
    EXPECT_EQ(r.quadros, recordes.recordes.de(GetParam().modo == 4 ? 2 : 1, GetParam().escolha));
    if (xdg) setenv("XDG_DATA_HOME", xdgAntes.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    std::filesystem::remove_all(pasta);
}

const CasoPartida PARTIDAS[] = {
    {"UmJogadorHeroi0", 3, 1},
    {"UmJogadorHeroi1", 3, 2},
    {"DoisJogadores", 4, 1},
};

INSTANTIATE_TEST_SUITE_P(Partida, Vitoria, ::testing::ValuesIn(PARTIDAS),
                         [](const ::testing::TestParamInfo<CasoPartida>& i) { return std::string(i.param.nome); });

}  // namespace
