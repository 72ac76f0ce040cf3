#include "Controle.h"

#include <allegro.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Inimigos.h"
#include "arquivos.h"
#include "carregamento.h"
#include "consultas.h"
#include "formatos.h"
#include "imagens.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"

ControleSistema::ControleSistema(EstadoDoControle& estadoDaPartida) : estado(estadoDaPartida) {
    // The maps and the hit sound need the library and the data folder: they are
    // loaded at start-up by carregarMapas and carregarSomDoGolpe.
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        const LugarFixo &pedra = LUGAR_DO_PEDREGULHO[j], &esfera = LUGAR_DA_ESFERA[j];
        posPedraDoBuraco[0][j] = pedra.presente;
        posPedraDoBuraco[1][j] = pedra.presente ? pedra.x : 0;
        posPedraDoBuraco[2][j] = pedra.presente ? pedra.y : 0;
        posKessarins[0][j] = esfera.presente;
        posKessarins[1][j] = esfera.presente ? esfera.x : 0;
        posKessarins[2][j] = esfera.presente ? esfera.y : 0;
    }
}

std::string ControleSistema::carregarMapas() {
    // One map's bytes and cells at a time, in the same memory for all thirteen: the
    // fresh pages of thirteen megabytes were most of the reading's cost.
    std::string dados;
    std::vector<unsigned char> celulas(size_t(LARGURA_TELA) * ALTURA_TELA);
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 7; ++f) {
            // A slot that names the file of the one before it holds the same map.
            if (f > 0 && mesmoNome(NOMES_MAPAS[e][f], NOMES_MAPAS[e][f - 1])) {
                mapasDeColisao[e][f] = mapasDeColisao[e][f - 1];
                continue;
            }
            std::string erro = carregarMapa(e, f, NOMES_MAPAS[e][f], dados, celulas);
            if (!erro.empty()) return erro;
        }
    return "";
}

std::string ControleSistema::carregarMapa(int estagio, int fase, const char* nome, std::string& dados,
                                          std::vector<unsigned char>& celulas) {
    registrarCarga(nome);
    const std::string erro = lerArquivoDeDados(nome, TipoArquivo::Mapa, dados);
    if (!erro.empty()) return erro;
    const std::string falha =
        lerCelulasDoMapa(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), nome, celulas.data());
    if (falha.empty()) mapasDeColisao[estagio][fase].definir(celulas.data());
    return falha;
}

void ControleSistema::definirMapa(int estagio, int fase, const unsigned char* celulas) {
    mapasDeColisao[estagio][fase].definir(celulas);
}

std::string ControleSistema::carregarTela(int estagio, int fase, const unsigned char* celulas,
                                          const std::array<RegistroDeZumbi, ZUMBIS_POR_TELA>& zumbis) {
    if (estagio < 0 || estagio > 1 || fase < 0 || fase >= TELAS_POR_ESTAGIO)
        return "stage " + std::to_string(estagio + 1) + " screen " + std::to_string(fase + 1) + ": no such screen";
    const char* const nome = NOMES_MAPAS[estagio][fase];
    const int coluna = colunaDaTela(estagio, fase);
    std::string erro = verificarCelulas(celulas, nome);
    TabelaInimigos tabela;
    for (int k = 0; k < ZUMBIS_POR_TELA && erro.empty(); ++k) {
        const RegistroDeZumbi& z = zumbis[size_t(k)];
        erro = faltaNoRegistro(z, ZUMBIS_POR_TELA * coluna + k + 1, POSICIONAMENTO);   // as the file numbers it
        tabela.x[k][coluna] = z.x, tabela.y[k][coluna] = z.y, tabela.estado[k][coluna] = z.estado;
    }
    if (!erro.empty()) return erro;
    mapasDeColisao[estagio][fase].definir(celulas);
    for (int f = fase + 1; f < 7 && mesmoNome(NOMES_MAPAS[estagio][f], nome); ++f)
        mapasDeColisao[estagio][f] = mapasDeColisao[estagio][fase];
    SetarPosicionamento(tabela, coluna);
    return "";
}

void ControleSistema::SetarPosicionamento(const TabelaInimigos& t, int coluna) {
    for (int k = 0; k < 5; ++k) {
        XInimigos[k][coluna] = t.x[k][coluna];
        YInimigos[k][coluna] = t.y[k][coluna] != 0 ? t.y[k][coluna] + 14 : 0;
        estadoInimigo[k][coluna] = t.estado[k][coluna];
    }
}

void ControleSistema::carregarSomDoGolpe() {
    hit = carregarAmostra(AMOSTRA_DO_GOLPE);
}

// Outside the map: a column left or right reads as wall, which keeps heroes and
// projectiles on the screen; a row above reads as free, so a hero whose head is
// above the top edge can still steer; a row below reads as floor, which ends
// every fall at the bottom edge.
int ControleSistema::check_pixel(int x, int y) const {
    if (x < 0 || x >= LARGURA_TELA) return PAREDE;
    if (y < 0) return LIVRE;
    if (y >= ALTURA_TELA) return PISO;
    const MapaDeColisao* mapa = mapaAtual();
    return mapa ? int(mapa->celula(x, y)) : int(PISO);
}

const MapaDeColisao* ControleSistema::mapaAtual() const {
    const int estagio = estado.numeroEstagio, fase = estado.faseEstagio;
    if (estagio < 0 || estagio > 1 || fase < 0 || fase > 6) return nullptr;
    return &mapasDeColisao[estagio][fase];
}

// The fall of quedaAteApoio over check_pixel, each corner's landing found in the
// map's runs of support at once rather than a cell a row: a fall is asked for
// every hero every frame, and the pilot asks for thousands.
int ControleSistema::posicaoQueda(int widthChar, int heightChar, int x, int y) const {
    const MapaDeColisao* mapa = mapaAtual();
    if (!mapa) return y;   // no map: floor everywhere
    auto pouso = [&](int coluna) {
        const int linha = y + heightChar + 1;   // the first row probed under the corner
        // Beside the map is wall and below it floor: both hold at once. Above it
        // is free, so the search starts at the top row.
        if (coluna < 0 || coluna >= LARGURA_TELA || linha >= ALTURA_TELA) return y;
        return mapa->primeiroApoio(coluna, std::max(linha, 0)) - heightChar - 1;
    };
    return std::min(pouso(x), pouso(x + widthChar));
}

int ControleSistema::posObstaculoLateral(int widthChar, int heightChar, int x, int y, bool faceRight,
                                         int passoPersonagem) const {
    return passoAteParede([this](int cx, int cy) { return check_pixel(cx, cy); }, widthChar, heightChar, x, y,
                          faceRight, passoPersonagem);
}

void ControleSistema::SetImagesRight(int IdChar, const char* image1, const char* image2, const char* image3,
                                     const char* image4) {
    images[IdChar][SLOT_EM_PE] = carregarImagem(image1);
    images[IdChar][SLOT_ANDANDO_1] = carregarImagem(image2);
    images[IdChar][SLOT_ANDANDO_2] = carregarImagem(image3);
    images[IdChar][SLOT_ANDANDO_3] = carregarImagem(image4);
    rightDone = true;
}

void ControleSistema::SetImagesUp(int IdChar, const char* image1, const char* image2, const char* image3) {
    images[IdChar][SLOT_PULO_1] = carregarImagem(image1);
    images[IdChar][SLOT_NO_AR] = carregarImagem(image2);
    images[IdChar][SLOT_PULO_3] = carregarImagem(image3);
    upDone = true;
}

void ControleSistema::SetImagesDown(int IdChar, const char* image1, const char* image2) {
    images[IdChar][SLOT_ABAIXADO_1] = carregarImagem(image1);
    images[IdChar][SLOT_ABAIXADO_2] = carregarImagem(image2);
    downDone = true;
}

void ControleSistema::SetImagesGolpe(int IdChar, const char* golpe1, const char* golpe2, const char* golpe3,
                                     const char* golpe4, const char* golpe5) {
    const char* nomes[5] = {golpe1, golpe2, golpe3, golpe4, golpe5};
    for (int i = 0; i < 5; ++i) images[IdChar][SLOT_GOLPE_1 + i] = carregarImagem(nomes[i]);
    golpeDone = true;
}

void ControleSistema::SetImagesInimigo(int IdChar, const char* const (&nomes)[4]) {
    for (int i = 0; i < 4; ++i) images[IdChar][i] = carregarImagem(nomes[i]);
    inimigosDone = true;
}

void ControleSistema::SetImagesEstagio(int numEstagio, const char* const (&nomes)[7]) {
    for (int i = 0; i < 7; ++i) background[numEstagio][i] = carregarImagem(nomes[i], true);
}

void ControleSistema::SetImagesKessarins(const char* const (&nomes)[7]) {
    for (int i = 0; i < 7; ++i) kessarins[i] = carregarImagem(nomes[i]);
    kessarinDone = true;
}

void ControleSistema::SetImagesCabecinha(int IdChar, const char* image1) {
    images[IdChar][SLOT_ICONE] = carregarImagem(image1);
    cabecinhaDone = true;
}

void ControleSistema::SetImagesLevel() {
    for (int i = 0; i < 11; ++i) images[LINHA_PAINEL][SLOT_DIGITO_1 + i] = carregarImagem(FIGURAS_DO_PAINEL[i]);
    levelDone = true;
}

// Reports that the loaders have run (leftDone has no loader and is not asked).
bool ControleSistema::CheckImages() const {
    return rightDone && upDone && downDone && golpeDone && inimigosDone && cabecinhaDone && levelDone &&
           kessarinDone;
}

void ControleSistema::DrawOnBuffer(BITMAP* tempBitmap, BITMAP* spriteToDraw, int XHero, int YHero,
                                   bool faceRight) const {
    if (anotacao && spriteToDraw) anotacao->push_back({spriteToDraw, XHero, YHero, faceRight});
    if (!desenhoLigado || !tempBitmap || !spriteToDraw) return;
    if (faceRight)
        draw_sprite(tempBitmap, spriteToDraw, XHero, YHero);
    else
        draw_sprite_h_flip(tempBitmap, spriteToDraw, XHero, YHero);
}

void ControleSistema::Show(int IdChar, BITMAP* tempBitmap, int XHero, int YHero, bool faceRight) const {
    if (CheckImages()) DrawOnBuffer(tempBitmap, images[IdChar][SLOT_EM_PE], XHero, YHero, faceRight);
}

// The whole buffer becomes the current screen's background: one full copy erases
// everything the previous frame drew.
void ControleSistema::EraseOldSprite(BITMAP* tempBitmap) const {
    const int fase = estado.faseEstagio;
    BITMAP* fundo = background[estado.numeroEstagio & 1][fase >= 0 && fase < 7 ? fase : 0];
    if (!desenhoLigado || !tempBitmap || !fundo) return;
    if (tempBitmap->w == LARGURA_TELA && tempBitmap->h == ALTURA_TELA)
        copiarQuadro(tempBitmap, fundo, estado.xTela);   // one to one: a plain copy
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
// period starts the deadline afresh rather than hurrying the next ones.
// The picture goes out as soon as it is drawn and the frame's pause comes after
// it, so that a key pressed during the pause is read by the next frame and shown
// by its picture: the same frames at the same cadence, each picture a period
// sooner. The work measured is still the keys read, the frame and its picture.
// Laid on the back buffer (the pause picture), tempBitmap is copied with its mask
// and nothing waits: the picture it makes is presented next, and waits then.
void ControleSistema::imprimirNaTela(BITMAP* mainBitmap, BITMAP* tempBitmap) {
    if (mainBitmap && mainBitmap == quadro) {
        if (tempBitmap) copiarComMascara(mainBitmap, tempBitmap);
        return;
    }
    if (mainBitmap && tempBitmap) apresentar(mainBitmap, tempBitmap, tempBitmap == quadro && fundoOpaco());
    const long agora = relogioMs();
    const double trabalho = double(std::clamp(agora - estado.tempo, 0L, long(PERIODO_ANTIGO)));
    double periodo = PERIODO_ANTIGO / 2.0 + trabalho / 2.0;
    if (velocidade != 100) periodo = periodo * 100.0 / velocidade;
    estado.prazo += periodo;
    if (double(agora) - estado.prazo > periodo)
        estado.prazo = double(agora);
    else if (estado.prazo > double(agora))
        descansar(int(std::lround(estado.prazo - double(agora))));
    estado.tempo = relogioMs();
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

bool ControleSistema::colisao_dinamica(BITMAP* tempBitmap, int heroi, int widthChar, int heightChar, int x0,
                                       int y0, bool, int, Inimigos* boneco, int novohealth, int x0golpe,
                                       int y0golpe, int widthgolpe, int heightgolpe) {
    if (GetPoder(heroi) && !boneco->GetMorto() &&
        caixasSeTocam(boneco->GetX(), boneco->GetY(), boneco->GetWidth(), boneco->GetHeight(), x0golpe, y0golpe,
                      widthgolpe, heightgolpe)) {
        SetPoder(heroi, false);
        DrawOnBuffer(tempBitmap, images[LINHA_OBJETOS][SLOT_CLARAO], boneco->GetX(), boneco->GetY() - 12, true);
        tocarAmostra(hit, 120, 0, 900, 0);
        boneco->SetHealth(boneco->GetHealth() - 1);
        if (boneco->GetHealth() == 0) {
            boneco->SetMorto(true);
            boneco->SetHealth(novohealth);
        }
    }
    if (boneco->GetMorto()) return false;
    return caixasSeTocam(boneco->GetX(), boneco->GetY(), boneco->GetWidth(), boneco->GetHeight(), x0, y0, widthChar,
                         heightChar);
}
