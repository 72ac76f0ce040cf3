// The level checker's verdict on one screen, and one screen's map and placement
// put into the game's tables from their files' bytes: screens broken on purpose
// from an official one are named with the fault where it is, the official one
// passes with a route for each hero, and the state of play is left as it was.
#include "ambiente.h"
#include "consultas.h"
#include "veredito.h"

#include <fstream>
#include <sstream>

namespace {

// Stage 2 screen 2: ground from row 540, a pit over columns 150..240, a platform
// at 410..530, zombie 2 patrolling from x 629 (rows 476..539), the sphere at (550, 510).
constexpr int ESTAGIO = 1, FASE = 1;
constexpr int REGISTRO_DO_ZUMBI_2 = 5 * 7 + 2;   // its record in the placement file, from 0

std::string bytesDe(const char* nome) {
    std::ifstream f(nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A map file's text with the cells x0..x1, y0..y1 (corners included) set to a digit.
std::string comCelulas(std::string mapa, int x0, int y0, int x1, int y1, char digito) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) mapa.at(2 * (size_t(y) * LARGURA_TELA + size_t(x))) = digito;
    return mapa;
}

// A placement file's text with one record replaced.
std::string comRegistro(const std::string& posicionamento, int registro, const std::string& novo) {
    std::istringstream linhas(posicionamento);
    std::string linha, r;
    for (int n = 0; std::getline(linhas, linha); ++n) r += (n == registro ? novo : linha) + "\n";
    return r;
}

class Verificacao : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        ASSERT_EQ("", carregarMundo());
        mapa = bytesDe(NOMES_MAPAS[ESTAGIO][FASE]);
        posicionamento = bytesDe(POSICIONAMENTO);
        ASSERT_EQ(size_t(TAMANHO_MAPA), mapa.size());
    }
    std::string mapa, posicionamento;
};

bool dentro(const Ponto& p, const Regiao& r) {
    return p.x >= r.x && p.x <= r.x + r.largura && p.y >= r.y && p.y <= r.y + r.altura;
}

struct FalhaEsperada {
    TipoDeFalha tipo;
    int quem;        // the hero type, or the zombie slot
    Regiao onde;     // where the fault's point must be
};

struct TelaQuebrada {
    const char* nome;
    Regiao bloco;              // cells made wall
    bool semZumbi;             // zombie 2 taken out of the placement
    std::vector<FalhaEsperada> falhas;
};

TEST_F(Verificacao, TelaQuebradaTemAFalhaOndeEla) {
    const Regiao esfera{550, 510, 0, 0};
    const TelaQuebrada casos[] = {
        // The ground from x 300 to the exit raised by 390 rows, the sphere buried in
        // it: no jump gets onto it, nor a hero dropped in at the top left, which can
        // steer only so far (the zombie is taken away, whose patrol it would stop).
        {"a ledge out of reach", {300, 150, 499, 389}, true,
         {{TipoDeFalha::SEM_SAIDA, 0, {300, 150, 0, 0}}, {TipoDeFalha::ESFERA_INALCANCAVEL, 0, esfera},
          {TipoDeFalha::SEM_SAIDA, 1, {300, 150, 0, 0}}, {TipoDeFalha::ESFERA_INALCANCAVEL, 1, esfera}}},
        // A stump 30 rows high on the zombie's ground: a hero jumps it, the zombie
        // walks into it.
        {"a wall in a zombie's sweep", {300, 510, 5, 29}, false, {{TipoDeFalha::ZUMBI_NA_PAREDE, 2, {300, 510, 5, 29}}}},
        // The sphere inside a block of rock a hero can stand on (the zombie is
        // taken away, whose patrol the block would stop).
        {"a sphere walled off", {530, 480, 60, 59}, true,
         {{TipoDeFalha::ESFERA_INALCANCAVEL, 0, esfera}, {TipoDeFalha::ESFERA_INALCANCAVEL, 1, esfera}}},
    };
    for (const TelaQuebrada& c : casos) {
        const Regiao& b = c.bloco;
        const std::string p = c.semZumbi ? comRegistro(posicionamento, REGISTRO_DO_ZUMBI_2, "0 0 0") : posicionamento;
        ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE, comCelulas(mapa, b.x, b.y, b.x + b.largura, b.y + b.altura, '3'), p));
        const Veredito v = verificarTela(ESTAGIO, FASE);
        std::string achadas;
        for (const Falha& f : v.falhas) achadas += "\n  " + f.texto;
        ASSERT_EQ(c.falhas.size(), v.falhas.size()) << c.nome << achadas;
        for (size_t i = 0; i < c.falhas.size(); ++i) {
            const FalhaEsperada& e = c.falhas[i];
            const Falha& f = v.falhas[i];
            EXPECT_EQ(e.tipo, f.tipo) << c.nome << ": " << f.texto;
            EXPECT_EQ(e.quem, e.tipo == TipoDeFalha::ZUMBI_NA_PAREDE ? f.zumbi : f.heroi) << c.nome << ": " << f.texto;
            EXPECT_TRUE(dentro(f.lugar, e.onde)) << c.nome << ": " << f.texto << " at " << f.lugar.x << ", " << f.lugar.y;
            EXPECT_TRUE(dentro(f.lugar, f.area)) << c.nome << ": the marked box holds the point";
        }
    }
}

// The official screen passes: each hero's route starts where a hero comes back,
// touches the sphere on the way and leaves past 700; and the game goes on as if
// nothing had been asked.
TEST_F(Verificacao, TelaOficialPassaComUmaRotaParaCadaHeroi) {
    comecarPartida(MODO_DOIS_JOGADORES, 2);
    colocar(player1, 333, 400);
    const EstadoDaPartida antes = capturarPartida();
    const Veredito v = verificarTela(ESTAGIO, FASE);
    EXPECT_TRUE(antes == capturarPartida()) << "the state of play is put back";
    EXPECT_TRUE(v.passou()) << (v.falhas.empty() ? "" : v.falhas.front().texto);
    for (int t = 0; t < 2; ++t) {
        const ProvaDaTravessia& r = v.herois[t];
        const Caixa caixa = CAIXA_HEROI[t];
        ASSERT_FALSE(r.rota.empty());
        EXPECT_EQ(r.rota.size(), v.trilhas[t].size());
        EXPECT_TRUE(r.rota.front() == VOLTA_DO_HEROI);
        EXPECT_GT(r.rota.back().x, X_DA_SAIDA);
        ASSERT_GE(r.quadroDaEsfera, 0);
        const EstadoDoHeroi& e = r.rota[size_t(r.quadroDaEsfera)];
        EXPECT_TRUE(caixasSeTocam(e.x, e.y, caixa.largura, caixa.altura, 550, 510, CAIXA_ESFERA.largura, CAIXA_ESFERA.altura));
        EXPECT_EQ(e.x + caixa.largura / 2, v.trilhas[t][size_t(r.quadroDaEsfera)].x);
        EXPECT_GE(int(r.rota.size()) - 1, r.quadrosAteSaida) << "the way past the sphere is no shorter than the shortest";
    }
}

// The ways out of the screens before are kept from one verdict to the next only
// while those screens stay the same: a platform added by the exit of the screen
// before brings heroes in at new heights, as a verdict from nothing finds too.
TEST_F(Verificacao, TelaAnteriorMudadaMudaAsChegadas) {
    const Veredito antes = verificarTela(ESTAGIO, FASE);
    const std::string anterior = bytesDe(NOMES_MAPAS[ESTAGIO][FASE - 1]);
    ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE - 1, comCelulas(anterior, 640, 380, 799, 391, '0'), posicionamento));
    const Veredito depois = verificarTela(ESTAGIO, FASE);
    esquecerSaidas();
    const Veredito doZero = verificarTela(ESTAGIO, FASE);
    for (int t = 0; t < 2; ++t) {
        EXPECT_NE(antes.herois[t].estados, depois.herois[t].estados) << t;
        EXPECT_EQ(doZero.herois[t].estados, depois.herois[t].estados) << t;
        EXPECT_EQ(doZero.herois[t].saidas.size(), depois.herois[t].saidas.size()) << t;
    }
}

// Map and placement are both read before anything changes; a good pair lands in
// this screen's slots only (and the spare slot that names the same map file).
TEST_F(Verificacao, TelaCarregadaDosBytesDeSeusArquivos) {
    Controle.SetNumeroEstagio(ESTAGIO);
    Controle.SetFaseEstagio(FASE);
    struct Ruim {
        const char* nome;
        std::string mapa, posicionamento, comeco;
    } ruins[] = {
        {"a map cut short", comCelulas(mapa, 300, 300, 300, 300, '3').substr(0, 1000), posicionamento, "Mapa22.txt: "},
        {"a map with a letter", comCelulas(comCelulas(mapa, 300, 300, 300, 300, '3'), 5, 5, 5, 5, 'x'), posicionamento,
         "Mapa22.txt: "},
        {"a placement cut short", comCelulas(mapa, 300, 300, 300, 300, '3'), posicionamento.substr(0, 40),
         "InitInimigo.txt: "},
    };
    for (const Ruim& r : ruins) {
        const std::string erro = Controle.carregarTela(ESTAGIO, FASE, r.mapa, r.posicionamento);
        EXPECT_EQ(0u, erro.rfind(r.comeco, 0)) << r.nome << ": " << erro;
        EXPECT_EQ(std::string::npos, erro.find('\n')) << r.nome;
        EXPECT_EQ(LIVRE, Controle.check_pixel(300, 300)) << r.nome << ": the map is as it was";
    }
    EXPECT_NE("", Controle.carregarTela(2, 0, mapa, posicionamento));

    const int colunaDoZumbi = colunaDaTela(ESTAGIO, FASE), outra = colunaDaTela(ESTAGIO, FASE + 1);
    const int xDeOutra = Controle.XInimigos[3][outra];
    std::string todos = comRegistro(posicionamento, REGISTRO_DO_ZUMBI_2, "600 462 1");
    todos = comRegistro(todos, 5 * outra + 3, "111 462 1");
    ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE, comCelulas(mapa, 300, 300, 300, 300, '3'), todos));
    EXPECT_EQ(PAREDE, Controle.check_pixel(300, 300));
    EXPECT_EQ(600, Controle.XInimigos[2][colunaDoZumbi]);
    EXPECT_EQ(462 + 14, Controle.YInimigos[2][colunaDoZumbi]);
    EXPECT_EQ(xDeOutra, Controle.XInimigos[3][outra]) << "another screen's row is not this screen's";

    ASSERT_EQ("", Controle.carregarTela(1, 5, comCelulas(mapa, 7, 7, 7, 7, '3'), posicionamento));
    Controle.SetFaseEstagio(6);
    EXPECT_EQ(PAREDE, Controle.check_pixel(7, 7)) << "the spare slot shares the last screen's map";
}

}  // namespace
