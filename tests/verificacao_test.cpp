// The level checker's verdict on one screen, and one screen's map and zombies
// put into the game's tables from its cells and records: screens broken on purpose
// from an official one are named with the fault where it is, the official one
// passes with a route for each hero, and the state of play is left as it was.
#include "ambiente.h"
#include "consultas.h"
#include "formatos.h"
#include "pseudolingua.h"
#include "traducao.h"
#include "veredito.h"

#include <fstream>
#include <sstream>

namespace {

// Stage 2 screen 2: ground from row 540, a pit over columns 150..240, a platform
// at 410..530, zombie 2 patrolling from x 629 (rows 476..539), the sphere at (550, 510).
constexpr int ESTAGIO = 1, FASE = 1;
using Zumbis = std::array<RegistroDeZumbi, ZUMBIS_POR_TELA>;

std::string bytesDe(const char* nome) {
    std::ifstream f(nome, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// A map file's cells, row by row.
std::vector<unsigned char> celulasDe(const char* nome) {
    const std::string bytes = bytesDe(nome);
    std::vector<unsigned char> c(size_t(LARGURA_TELA) * ALTURA_TELA);
    EXPECT_EQ("", lerCelulasDoMapa(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nome, c.data()));
    return c;
}

// Cells with x0..x1, y0..y1 (corners included) set to a value.
std::vector<unsigned char> comCelulas(std::vector<unsigned char> c, int x0, int y0, int x1, int y1, unsigned char valor) {
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) c.at(size_t(y) * LARGURA_TELA + size_t(x)) = valor;
    return c;
}

class Verificacao : public JogoTeste {
protected:
    void SetUp() override {
        JogoTeste::SetUp();
        ASSERT_EQ("", carregarMundo());
        celulas = celulasDe(NOMES_MAPAS[ESTAGIO][FASE]);
        ASSERT_EQ("", lerPosicionamento(bytesDe(POSICIONAMENTO), POSICIONAMENTO, tabela));
    }
    // The placement file's records of a screen column.
    Zumbis zumbisDe(int coluna) const {
        Zumbis z;
        for (int k = 0; k < ZUMBIS_POR_TELA; ++k)
            z[size_t(k)] = {tabela.x[k][coluna], tabela.y[k][coluna], tabela.estado[k][coluna]};
        return z;
    }
    std::vector<unsigned char> celulas;
    TabelaInimigos tabela;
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
        Zumbis z = zumbisDe(colunaDaTela(ESTAGIO, FASE));
        if (c.semZumbi) z[2] = {};
        const std::vector<unsigned char> comBloco = comCelulas(celulas, b.x, b.y, b.x + b.largura, b.y + b.altura, PAREDE);
        ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE, comBloco.data(), z));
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

// A fault's line in the player's language: each sentence whole from the catalogue,
// the hero's or the zombie's name too, only the places filled in.
TEST_F(Verificacao, FalhaNoIdiomaDoJogadorVemInteiraDoCatalogo) {
    if (!emPseudolingua()) GTEST_SKIP() << "no pseudo-language catalogue in ../locale";
    const Regiao blocos[] = {{300, 150, 499, 389}, {300, 510, 5, 29}};   // a ledge out of reach; a wall in a sweep
    for (const Regiao& b : blocos) {
        Zumbis z = zumbisDe(colunaDaTela(ESTAGIO, FASE));
        if (b.y < 500) z[2] = {};
        const std::vector<unsigned char> comBloco = comCelulas(celulas, b.x, b.y, b.x + b.largura, b.y + b.altura, PAREDE);
        ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE, comBloco.data(), z));
        const Veredito v = verificarTela(ESTAGIO, FASE);
        ASSERT_FALSE(v.falhas.empty());
        for (const Falha& f : v.falhas) EXPECT_EQ("", palavrasForaDoCatalogo(f.texto)) << f.texto;
    }
    voltarAoIngles();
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
    const std::vector<unsigned char> anterior = celulasDe(NOMES_MAPAS[ESTAGIO][FASE - 1]);
    ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE - 1, comCelulas(anterior, 640, 380, 799, 391, PISO).data(),
                                        zumbisDe(colunaDaTela(ESTAGIO, FASE - 1))));
    const Veredito depois = verificarTela(ESTAGIO, FASE);
    esquecerSaidas();
    const Veredito doZero = verificarTela(ESTAGIO, FASE);
    for (int t = 0; t < 2; ++t) {
        EXPECT_NE(antes.herois[t].estados, depois.herois[t].estados) << t;
        EXPECT_EQ(doZero.herois[t].estados, depois.herois[t].estados) << t;
        EXPECT_EQ(doZero.herois[t].saidas.size(), depois.herois[t].saidas.size()) << t;
    }
}

// Map and zombies are both checked before anything changes, as their files'
// readers check them, a fault in one line naming the file; a good pair lands in
// this screen's slots only (and the spare slot that names the same map file).
TEST_F(Verificacao, TelaCarregadaDeCelulasERegistros) {
    Controle.SetNumeroEstagio(ESTAGIO);
    Controle.SetFaseEstagio(FASE);
    const int coluna = colunaDaTela(ESTAGIO, FASE), outra = colunaDaTela(ESTAGIO, FASE + 1);
    const Zumbis zumbis = zumbisDe(coluna);
    const std::vector<unsigned char> comParede = comCelulas(celulas, 300, 300, 300, 300, PAREDE);
    Zumbis movido = zumbis, foraDaTela = zumbis, abaixo = zumbis;
    movido[2].x = 600, foraDaTela[2].x = 800, abaixo[4].y = 600;
    const int xDoZumbi = Controle.XInimigos[2][coluna], xDeOutra = Controle.XInimigos[3][outra];
    struct Ruim {
        const char* nome;
        std::vector<unsigned char> celulas;
        Zumbis zumbis;
        std::string erro;
    } ruins[] = {
        {"a cell no map file holds", comCelulas(comParede, 5, 5, 5, 5, 10), movido,
         "Mapa22.txt: cell (5, 5) is 10, not a digit"},
        {"a zombie off the screen", comParede, foraDaTela,
         "InitInimigo.txt: record 38: x 800 is off the screen (0 to 799)"},
        {"a zombie below it", comParede, abaixo, "InitInimigo.txt: record 40: y 600 is off the screen (0 to 599)"},
    };
    for (const Ruim& r : ruins) {
        EXPECT_EQ(r.erro, Controle.carregarTela(ESTAGIO, FASE, r.celulas.data(), r.zumbis)) << r.nome;
        EXPECT_EQ(LIVRE, Controle.check_pixel(300, 300)) << r.nome << ": the map is as it was";
        EXPECT_EQ(xDoZumbi, Controle.XInimigos[2][coluna]) << r.nome << ": the zombies are as they were";
    }
    EXPECT_NE("", Controle.carregarTela(2, 0, celulas.data(), zumbis));

    Zumbis novo = zumbis;
    novo[2] = {600, 462, 1};
    ASSERT_EQ("", Controle.carregarTela(ESTAGIO, FASE, comParede.data(), novo));
    EXPECT_EQ(PAREDE, Controle.check_pixel(300, 300));
    EXPECT_EQ(600, Controle.XInimigos[2][coluna]);
    EXPECT_EQ(462 + 14, Controle.YInimigos[2][coluna]);
    EXPECT_EQ(xDeOutra, Controle.XInimigos[3][outra]) << "another screen's zombies are left alone";

    ASSERT_EQ("", Controle.carregarTela(1, 5, comCelulas(celulas, 7, 7, 7, 7, PAREDE).data(), zumbisDe(11)));
    Controle.SetFaseEstagio(6);
    EXPECT_EQ(PAREDE, Controle.check_pixel(7, 7)) << "the spare slot shares the last screen's map";
}

}  // namespace
