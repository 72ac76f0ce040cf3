#include "cabecalhos.h"

#include <cstdio>

#include "consultas.h"
#include "imagens.h"
#include "janela.h"

#include <algorithm>
#include <cmath>
#include <vector>

const char* const NOMES_MAPAS[2][7] = {
    {"Mapa11.txt", "Mapa12.txt", "Mapa13.txt", "Mapa14.txt", "Mapa15.txt", "Mapa16.txt", "Mapa17.txt"},
    {"Mapa21.txt", "Mapa22.txt", "Mapa23.txt", "Mapa24.txt", "Mapa25.txt", "Mapa26.txt", "Mapa26.txt"},
};

// Boulder and sphere of each screen column (6 x stage + screen): present, x, y.
struct PosicaoFixa {
    int coluna;
    int pedra[3];
    int esfera[3];
};
static const PosicaoFixa POSICOES_FIXAS[] = {
    {1, {0, 0, 0}, {1, 487, 332}},      {4, {0, 0, 0}, {1, 311, 506}},
    {5, {1, 381, 553}, {1, 487, 512}},  {7, {0, 0, 0}, {1, 550, 510}},
    {8, {0, 0, 0}, {1, 485, 511}},      {10, {1, 296, 560}, {1, 647, 518}},
    {11, {1, 158, 540}, {1, 598, 509}},
};

ControleSistema::ControleSistema(EstadoDoControle& estadoDaPartida) : estado(estadoDaPartida) {
    // The maps and the hit sound need the library and the data folder: they are
    // loaded at start-up by carregarMapas and carregarSomDoGolpe.
    for (const PosicaoFixa& p : POSICOES_FIXAS)
        for (int i = 0; i < 3; ++i) {
            posPedraDoBuraco[i][p.coluna] = p.pedra[i];
            posKessarins[i][p.coluna] = p.esfera[i];
        }
}

std::string ControleSistema::carregarMapas() {
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 7; ++f) {
            std::string erro = carregarMapa(e, f, NOMES_MAPAS[e][f]);
            if (!erro.empty()) return erro;
        }
    return "";
}

std::string ControleSistema::carregarMapa(int estagio, int fase, const char* nome) {
    std::FILE* f = std::fopen(nome, "rb");
    if (!f) return std::string(nome) + ": cannot be opened (missing or unreadable)";
    std::vector<unsigned char> dados(TAMANHO_MAPA + 1);
    const size_t lidos = std::fread(dados.data(), 1, dados.size(), f);
    std::fclose(f);
    return lerCelulasDoMapa(dados.data(), lidos, nome, &mapasDeColisao[estagio][fase][0][0]);
}

void ControleSistema::definirMapa(int estagio, int fase, const unsigned char* celulas) {
    for (int y = 0; y < ALTURA_TELA; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x) mapasDeColisao[estagio][fase][y][x] = celulas[y * LARGURA_TELA + x];
}

void ControleSistema::carregarSomDoGolpe() {
    hit = load_sample("Korvanta_3_Max_1116.wav");
    if (!hit) falhaFatal("Korvanta_3_Max_1116.wav: cannot be loaded as a WAV sample");
}

// Outside the map: a column left or right reads as wall, which keeps heroes and
// projectiles on the screen; a row above reads as free, so a hero whose head is
// above the top edge can still steer; a row below reads as floor, which ends
// every fall at the bottom edge.
int ControleSistema::check_pixel(int x, int y) const {
    if (x < 0 || x >= LARGURA_TELA) return 3;
    if (y < 0) return 1;
    if (y >= ALTURA_TELA) return 0;
    const int estagio = estado.numeroEstagio, fase = estado.faseEstagio;
    if (estagio < 0 || estagio > 1 || fase < 0 || fase > 6) return 0;
    return mapasDeColisao[estagio][fase][y][x];
}

int ControleSistema::posicaoQueda(int widthChar, int heightChar, int x, int y) const {
    return quedaAteApoio([this](int cx, int cy) { return check_pixel(cx, cy); }, widthChar, heightChar, x, y);
}

int ControleSistema::posObstaculoLateral(int widthChar, int heightChar, int x, int y, bool faceRight,
                                         int passoPersonagem) const {
    return passoAteParede([this](int cx, int cy) { return check_pixel(cx, cy); }, widthChar, heightChar, x, y,
                          faceRight, passoPersonagem);
}

BITMAP* carregarImagem(const char* nome, bool telaCheia) {
    BITMAP* b = lerImagem(nome);
    if (!b) falhaFatal(std::string(nome) + ": cannot be loaded as a BMP picture");
    if (telaCheia && (b->w < LARGURA_TELA || b->h < ALTURA_TELA))
        falhaFatal(std::string(nome) + ": is " + std::to_string(b->w) + " x " + std::to_string(b->h) +
                   ", a full-screen picture must be 800 x 600");
    return b;
}

void ControleSistema::SetImagesRight(int IdChar, const char* image1, const char* image2, const char* image3,
                                     const char* image4) {
    images[IdChar][0] = carregarImagem(image1);
    images[IdChar][1] = carregarImagem(image2);
    images[IdChar][2] = carregarImagem(image3);
    images[IdChar][13] = carregarImagem(image4);
    rightDone = true;
}

void ControleSistema::SetImagesUp(int IdChar, const char* image1, const char* image2, const char* image3) {
    images[IdChar][3] = carregarImagem(image1);
    images[IdChar][4] = carregarImagem(image2);
    images[IdChar][5] = carregarImagem(image3);
    upDone = true;
}

void ControleSistema::SetImagesDown(int IdChar, const char* image1, const char* image2, const char*) {
    images[IdChar][6] = carregarImagem(image1);
    images[IdChar][7] = carregarImagem(image2);
    downDone = true;
}

void ControleSistema::SetImagesGolpe(int IdChar, const char* golpe1, const char* golpe2, const char* golpe3,
                                     const char* golpe4, const char* golpe5) {
    const char* nomes[5] = {golpe1, golpe2, golpe3, golpe4, golpe5};
    for (int i = 0; i < 5; ++i) images[IdChar][8 + i] = carregarImagem(nomes[i]);
    golpeDone = true;
}

void ControleSistema::SetImagesInimigo(int IdChar, const char* image1, const char* image2, const char* image3,
                                       const char* image4) {
    const char* nomes[4] = {image1, image2, image3, image4};
    for (int i = 0; i < 4; ++i) images[IdChar][i] = carregarImagem(nomes[i]);
    inimigosDone = true;
}

void ControleSistema::SetImagesEstagio(int numEstagio, const char* image1, const char* image2, const char* image3,
                                       const char* image4, const char* image5, const char* image6,
                                       const char* image7) {
    const char* nomes[7] = {image1, image2, image3, image4, image5, image6, image7};
    for (int i = 0; i < 7; ++i) background[numEstagio][i] = carregarImagem(nomes[i], true);
}

void ControleSistema::SetImagesKessarins(const char* esfera1, const char* esfera2, const char* esfera3,
                                         const char* esfera4, const char* esfera5, const char* esfera6,
                                         const char* esfera7) {
    const char* nomes[7] = {esfera1, esfera2, esfera3, esfera4, esfera5, esfera6, esfera7};
    for (int i = 0; i < 7; ++i) kessarins[i] = carregarImagem(nomes[i]);
    kessarinDone = true;
}

void ControleSistema::SetImagesCabecinha(int IdChar, const char* image1) {
    images[IdChar][14] = carregarImagem(image1);
    cabecinhaDone = true;
}

void ControleSistema::SetImagesLevel() {
    static const char* const nomes[11] = {"1.bmp",     "2.bmp",      "3.bmp",          "4.bmp",
                                          "5.bmp",     "6.bmp",      "level.bmp",      "level2.bmp",
                                          "FinalLevel.bmp", "Pressf6.bmp", "Pressf7.bmp"};
    for (int i = 0; i < 11; ++i) images[4][i] = carregarImagem(nomes[i]);
    levelDone = true;
}

// Reports that the loaders have run (leftDone has no loader and is not asked).
bool ControleSistema::CheckImages() const {
    return rightDone && upDone && downDone && golpeDone && inimigosDone && cabecinhaDone && levelDone &&
           kessarinDone;
}

void ControleSistema::DrawOnBuffer(BITMAP* tempBitmap, BITMAP* spriteToDraw, int XHero, int YHero,
                                   bool faceRight) const {
    if (!desenhoLigado || !tempBitmap || !spriteToDraw) return;
    if (faceRight)
        draw_sprite(tempBitmap, spriteToDraw, XHero, YHero);
    else
        draw_sprite_h_flip(tempBitmap, spriteToDraw, XHero, YHero);
}

void ControleSistema::Show(int IdChar, BITMAP* tempBitmap, int XHero, int YHero, bool faceRight) const {
    if (CheckImages()) DrawOnBuffer(tempBitmap, images[IdChar][0], XHero, YHero, faceRight);
}

// The whole buffer becomes the current screen's background: one full copy erases
// everything the previous frame drew.
void ControleSistema::EraseOldSprite(BITMAP* tempBitmap) const {
    const int fase = estado.faseEstagio;
    BITMAP* fundo = background[estado.numeroEstagio & 1][fase >= 0 && fase < 7 ? fase : 0];
    if (!desenhoLigado || !tempBitmap || !fundo) return;
    if (tempBitmap->w == LARGURA_TELA && tempBitmap->h == ALTURA_TELA)
        blit(fundo, tempBitmap, estado.xTela, 0, 0, 0, LARGURA_TELA, ALTURA_TELA);   // one to one: a plain copy
    else
        stretch_blit(fundo, tempBitmap, estado.xTela, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, tempBitmap->w, tempBitmap->h);
}

long ControleSistema::tempoPassado(long inicio) const { return relogioMs() - inicio; }

// The target of the first cadence: a frame every 45 ms, of which it made two.
constexpr int PERIODO_ANTIGO = 45;

// Frames are presented at an even period against a running deadline. The rules
// and the levels are tuned to the rate of the first cadence, two frames per 45 ms
// plus their work, so the period is that mean: 22.5 ms plus half the frame's own
// work (the time since the previous pause ended). A frame late by more than a
// period starts the deadline afresh rather than hurrying the next ones. Laid on
// the back buffer (the pause picture), tempBitmap is copied with its mask;
// presented, it goes through the window's one road to the screen.
void ControleSistema::imprimirNaTela(BITMAP* mainBitmap, BITMAP* tempBitmap) {
    const long agora = relogioMs();
    const double trabalho = double(std::clamp(agora - estado.tempo, 0L, long(PERIODO_ANTIGO)));
    const double periodo = PERIODO_ANTIGO / 2.0 + trabalho / 2.0;
    estado.prazo += periodo;
    if (double(agora) - estado.prazo > periodo)
        estado.prazo = double(agora);
    else if (estado.prazo > double(agora))
        descansar(int(std::lround(estado.prazo - double(agora))));
    estado.tempo = relogioMs();
    if (!mainBitmap || !tempBitmap) return;
    if (mainBitmap == buffer)
        copiarComMascara(mainBitmap, tempBitmap);
    else
        apresentar(mainBitmap, tempBitmap, tempBitmap == buffer && fundoOpaco());
}

bool ControleSistema::fundoOpaco() const {
    const int e = GetNumeroEstagio() & 1, f = std::clamp(GetFaseEstagio(), 0, 6);
    BITMAP* fundo = background[e][f];
    if (!fundo || bitmap_color_depth(fundo) != 16) return false;
    if (fundoVerificado[e][f] != fundo) {
        opaco[e][f] = !temMascara(fundo);
        fundoVerificado[e][f] = fundo;
    }
    return opaco[e][f];
}

// Boxes include both edges, so boxes that only touch overlap.
static bool separados(int ax, int ay, int aw, int ah, int bx, int by, int bw, int bh) {
    return ax + aw < bx || ax > bx + bw || ay > by + bh || ay + ah < by;
}

bool ControleSistema::colisao_dinamica(BITMAP* tempBitmap, int heroi, int widthChar, int heightChar, int x0,
                                       int y0, bool, int, Inimigos* boneco, int novohealth, int x0golpe,
                                       int y0golpe, int widthgolpe, int heightgolpe) {
    if (GetPoder(heroi) && !boneco->GetMorto() &&
        !separados(boneco->GetX(), boneco->GetY(), boneco->GetWidth(), boneco->GetHeight(), x0golpe, y0golpe,
                   widthgolpe, heightgolpe)) {
        SetPoder(heroi, false);
        DrawOnBuffer(tempBitmap, images[2][3], boneco->GetX(), boneco->GetY() - 12, true);
        tocarAmostra(hit, 120, 0, 900, 0);
        boneco->SetHealth(boneco->GetHealth() - 1);
        if (boneco->GetHealth() == 0) {
            boneco->SetMorto(true);
            boneco->SetHealth(novohealth);
        }
    }
    if (boneco->GetMorto()) return false;
    return !separados(boneco->GetX(), boneco->GetY(), boneco->GetWidth(), boneco->GetHeight(), x0, y0, widthChar,
                      heightChar);
}
