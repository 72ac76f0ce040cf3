/*
 * Gives each test a game it can play without a display: the library starts with memory bitmaps
 * alone, and maps and pictures are built here so that a pixel tells what was drawn.
 * JogoTeste::SetUp runs the game's loaders a single time, then before every test puts back the
 * globals, the keys, the maps and the clock. While a test runs, ensaio points at the fixture's own
 * recording, so calls to the platform are noted there until TearDown lets go of it. A test then
 * sets the scene with comecarPartida, colocar or a MapaTeste and plays it frame by frame with
 * quadro.
 */
#include "ambiente.h"

#include "fantasma.h"
#include "resumo.h"

#include <unistd.h>

#include <cstring>

#include "manifesto.h"
#include "partida.h"

// An ASSERT that fails here returns from this function alone and leaves iniciada false, so the
// next caller tries the whole start again.
void iniciarBibliotecaDeTeste() {
    static bool iniciada = false;
    if (iniciada) return;
    ASSERT_EQ(0, install_allegro(SYSTEM_NONE, &errno, atexit));
    set_color_depth(16);
    // Pictures of any depth become 16-bit as they load; the tests compare raw 5-6-5 values, so
    // this must be set before the first load.
    set_color_conversion(COLORCONV_TOTAL);
    ASSERT_EQ(0, chdir(KESSARIN_DADOS));
    iniciada = true;
}

// Clipped to the screen: a rectangle partly outside fills just the part inside, and one with x1 <
// x0 or y1 < y0 fills nothing.
MapaTeste& MapaTeste::retangulo(int x0, int y0, int x1, int y1, unsigned char valor) {
    for (int y = std::max(0, y0); y <= std::min(ALTURA_TELA - 1, y1); ++y)
        for (int x = std::max(0, x0); x <= std::min(LARGURA_TELA - 1, x1); ++x)
            celulas[size_t(y) * LARGURA_TELA + size_t(x)] = valor;
    return *this;
}

// With escala 50, a '0' in column 2 of row 1 fills x 100..149, y 50..99. A character that is not a
// digit leaves its block free.
MapaTeste MapaTeste::deTexto(const std::vector<std::string>& linhas, int escala) {
    MapaTeste m;
    for (size_t j = 0; j < linhas.size(); ++j)
        for (size_t i = 0; i < linhas[j].size(); ++i) {
            const char c = linhas[j][i];
            if (c < '0' || c > '9') continue;
            const int x = int(i) * escala, y = int(j) * escala;
            m.retangulo(x, y, x + escala - 1, y + escala - 1, static_cast<unsigned char>(c - '0'));
        }
    return m;
}

void MapaTeste::instalar(int estagio, int fase) const { Controle.definirMapa(estagio, fase, celulas.data()); }

// Two bytes a cell: the digit, then a space, or a line break after the last cell of a row. One
// digit holds a value from 0 to 9, no more.
std::string MapaTeste::comoArquivo() const {
    std::string s;
    s.reserve(TAMANHO_MAPA);
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) {
            s += char('0' + celulas[size_t(y) * LARGURA_TELA + size_t(x)]);
            s += x == LARGURA_TELA - 1 ? '\n' : ' ';
        }
    return s;
}

BITMAP* figuraDeTeste(int largura, int altura, int cor) {
    BITMAP* b = create_bitmap_ex(16, largura, altura);
    clear_to_color(b, cor);
    vline(b, 0, 0, altura - 1, COR_MARCA);
    return b;
}

// The size goes in first, so a 2x8 and a 4x4 picture of one colour differ. Each value is fed low
// byte first, which gives the same sum whatever the machine's byte order.
uint64_t somaDosPixels(BITMAP* b) {
    uint64_t s = 14695981039346656037ull;
    auto somar = [&s](uint32_t v) {
        for (int i = 0; i < 4; ++i) s = (s ^ ((v >> (8 * i)) & 0xFF)) * 1099511628211ull;
    };
    somar(uint32_t(b->w));
    somar(uint32_t(b->h));
    for (int y = 0; y < b->h; ++y)
        for (int x = 0; x < b->w; ++x) somar(uint32_t(getpixel(b, x, y)));
    return s;
}

// The marker and the colour beside it show the picture is there unmirrored; the pixels above and
// to the left, which must not have the colour, show that this is its corner. At the bitmap's edge
// getpixel gives -1 for those, which also passes.
bool figuraEm(BITMAP* b, int cor, int x, int y) {
    return getpixel(b, x, y) == COR_MARCA && getpixel(b, x + 1, y) == cor && getpixel(b, x + 1, y - 1) != cor &&
           getpixel(b, x - 1, y) != cor;
}

// Draws the text on a bitmap of its own and compares where the white falls, so the background may
// have any colour but white. The width counts 8 pixels a byte, which fits single-byte characters.
bool textoEm(BITMAP* b, int x, int y, const char* texto) {
    const int w = int(std::strlen(texto)) * 8;
    BITMAP* ref = create_bitmap_ex(16, w, 8);
    clear_to_color(ref, 0);
    textout_ex(ref, font, texto, 0, 0, 0xFFFF, -1);
    bool igual = true;
    for (int j = 0; j < 8 && igual; ++j)
        for (int i = 0; i < w && igual; ++i)
            igual = (getpixel(ref, i, j) == 0xFFFF) == (getpixel(b, x + i, y + j) == 0xFFFF);
    destroy_bitmap(ref);
    return igual;
}

// Distinct, never the mask colour, never the marker or the background.
int corDeTeste(int linha, int slot) { return 0x1000 + linha * 0x400 + slot * 0x21 + 0x42; }
// Spheres 0 to 6 get 0x0100 to 0x0166, below the backgrounds (0x0841 to 0x0867) and the bank's
// colours (from 0x1042).
int corDaEsfera(int n) { return 0x0100 + n * 0x11; }

// The sizes of the things drawn, so that what a test sees matches the boxes.
static void instalarBancoDeTeste() {
    // The usual box of each bank row; the conditions below replace it for slots of another size,
    // and the last one that matches wins.
    const Caixa tamanhos[5] = {CAIXA_HEROI[0], CAIXA_HEROI[1], CAIXA_ZUMBI, {40, 40}, {30, 20}};
    for (int linha = 0; linha < 5; ++linha)
        for (int slot = 0; slot < 15; ++slot) {
            Caixa c = tamanhos[linha];
            if (linha < 2 && slot == SLOT_PODER) c = CAIXA_PODER;
            if (linha < 2 && slot == SLOT_ICONE) c = {30, 30};
            if (linha == LINHA_OBJETOS && slot == SLOT_PEDRA) c = CAIXA_PEDRA;
            if (linha == LINHA_OBJETOS && slot == SLOT_PEDREGULHO) c = CAIXA_PEDREGULHO;
            if (linha == LINHA_FIXAS && slot == SLOT_FIM_DE_JOGO) c = {LARGURA_TELA, ALTURA_TELA};
            if (linha == LINHA_FIXAS && slot >= SLOT_CHEFE) c = CAIXA_CHEFE;
            Controle.images[linha][slot] = figuraDeTeste(c.largura, c.altura, corDeTeste(linha, slot));
        }
    for (int n = 0; n < 7; ++n)
        Controle.kessarins[n] = figuraDeTeste(CAIXA_ESFERA.largura, CAIXA_ESFERA.altura, corDaEsfera(n));
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 7; ++f) {
            Controle.background[e][f] = create_bitmap_ex(16, LARGURA_TELA, ALTURA_TELA);
            // A shade for each stage and screen: stage 1, screen 3 gives 0x0841 + 0x20 + 3 =
            // 0x0864.
            clear_to_color(Controle.background[e][f], COR_FUNDO + e * 0x20 + f);
        }
    // Mask colour everywhere but a grey panel, so a masked draw leaves the rest of the scene in
    // view.
    clear_to_color(pausar, MASK_COLOR_16);
    rectfill(pausar, 300, 250, 500, 350, 0x7BEF);
}

void JogoTeste::SetUp() {
    iniciarBibliotecaDeTeste();
    static BITMAP* telaDoProcesso = nullptr;
    if (!telaDoProcesso) {
        // The real loaders run once, so the flags they set are the game's own; then
        // every slot is swapped for a picture a test can recognise.
        telaDoProcesso = create_bitmap_ex(16, LARGURA_TELA, ALTURA_TELA);
        // What the loaders do is noted in a throwaway recording. ensaio must be cleared before
        // this block ends, or it would point at a dead local.
        Ensaio silencio;
        silencio.relogioFalso = true;
        ensaio = &silencio;
        ::Setup(telaDoProcesso);
        ensaio = nullptr;
        instalarBancoDeTeste();
    }
    telaFalsa = telaDoProcesso;
    fantasmaDaPartida.desligar();
    resumoDaPartida = ResumoDaPartida{};   // no earlier game's result on a picture
    velocidadeDasAjudas = 100;
    clear_to_color(telaFalsa, 0);
    gravacao = Ensaio{};
    gravacao.relogioFalso = true;
    // Controle's time is set to this same reading below, so the two clocks start level.
    gravacao.agora = 1000000;
    ensaio = &gravacao;
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    mouse_x = mouse_y = mouse_b = 0;
    reiniciarPartida();
    tela.definirEscolha(MODO_UM_JOGADOR, 1);
    Controle.SetTempo(gravacao.agora);
    MapaTeste plano;
    plano.chao(500);
    // All fourteen maps are laid again, since a test may have installed its own and Controle
    // outlives it.
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 7; ++f) plano.instalar(e, f);
    for (int k = 0; k < 5; ++k)
        for (int j = 0; j < 12; ++j) Controle.XInimigos[k][j] = Controle.YInimigos[k][j] = Controle.estadoInimigo[k][j] = 0;
}

// gravacao dies with the fixture, so the global pointer must not keep its address.
void JogoTeste::TearDown() {
    ensaio = nullptr;
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
}

void JogoTeste::segurar(std::initializer_list<int> teclas) {
    std::memset(const_cast<char*>(key), 0, KEY_MAX);
    for (int t : teclas) key[t] = 1;
}

// Fills a keyboard of its own and leaves the global key array alone; the game's own function turns
// it into a command.
Comando comandoDe(std::initializer_list<int> teclas) {
    char teclado[KEY_MAX] = {};
    for (int t : teclas) teclado[t] = 1;
    return comandoDoTeclado(teclado);
}

// The keys go in twice: in the command the frame plays, and in the global array for the waits that
// read it directly. concluirPartida runs after each frame, whatever the outcome.
bool JogoTeste::quadro(std::initializer_list<int> teclas) {
    segurar(teclas);
    const Desfecho d = quadroDeJogo(telaFalsa, comandoDe(teclas));
    concluirPartida(telaFalsa, d);
    return d != Desfecho::Continua;
}

// Chooses no stage or screen itself: it counts on the fresh state SetUp left.
void JogoTeste::comecarPartida(int modo, int escolha) {
    tela.definirEscolha(modo, escolha);
    inicializarInimigos();
    ChefaoInicializado = false;
    prepararHerois();
    NumeroEsferasCapturadas = 0;
}

// Ends a jump or a blow in progress too, so the hero does not carry it on from the new place. The
// map is not consulted: the caller must pick a y where the ground really holds the hero.
void JogoTeste::colocar(Heroi& h, int x, int y) {
    h.SetMorto(false);
    h.SetX(x);
    h.SetY(y);
    h.SetFlagMoveOnY(0);
    h.SetInicioGolpe(false);
    h.SetColisaoChao(true);
}
