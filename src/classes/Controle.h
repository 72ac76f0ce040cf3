// The system-control object: the collision maps of every screen, the sprite banks
// and all play-time drawing with the frame pacing, the stage counters and placement
// tables, the projectile flags, and the box test between heroes and world objects.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "manifesto.h"
#include "mapaDeColisao.h"

struct BITMAP;
struct SAMPLE;
struct TabelaInimigos;
class Inimigos;

// The sprite bank `images[row][slot]`: rows 0 and 1 are the two hero types, then
// the world objects, the full pictures and the heads-up display.
enum LinhaDoBanco { LINHA_OBJETOS = 2, LINHA_FIXAS = 3, LINHA_PAINEL = 4 };
enum SlotDoBanco {
    // A hero's row.
    SLOT_EM_PE = 0, SLOT_ANDANDO_1 = 1, SLOT_ANDANDO_2 = 2, SLOT_PULO_1 = 3, SLOT_NO_AR = 4, SLOT_PULO_3 = 5,
    SLOT_ABAIXADO_1 = 6, SLOT_ABAIXADO_2 = 7, SLOT_GOLPE_1 = 8, SLOT_GOLPE_2 = 9, SLOT_GOLPE_3 = 10,
    SLOT_GOLPE_4 = 11, SLOT_PODER = 12, SLOT_ANDANDO_3 = 13, SLOT_ICONE = 14,
    // The world objects' row.
    SLOT_ZUMBI = 0, SLOT_PEDRA = 1, SLOT_PEDREGULHO = 2, SLOT_CLARAO = 3,
    // The full pictures' row.
    SLOT_FIM_DE_JOGO = 0, SLOT_CHEFE = 1, SLOT_CHEFE_2 = 2, SLOT_CHEFE_3 = 3,
    // The display's row: the digits 1 to 6, the stage labels, the comeback prompts.
    SLOT_DIGITO_1 = 0, SLOT_ROTULO_DO_ESTAGIO = 6, SLOT_ROTULO_FINAL = 8, SLOT_AVISO_F6 = 9, SLOT_AVISO_F7 = 10,
};


// The part of the state of play that Controle looks after: the screen shown, the
// bolts in flight and the stamp of the latest presentation. It lives with the rest
// of the state of play (the game module's inventory); Controle works on it.
struct EstadoDoControle {
    int faseEstagio = 0;
    int numeroEstagio = 0;
    bool poderExecutando[2] = {};
    int xTela = 0;    // the left edge of the background shown: always 0
    long tempo = 0;     // when the latest presentation went out (its pause over)
    double prazo = 0;   // when it was due: the running deadline of the pacing
    bool operator==(const EstadoDoControle& o) const {
        return faseEstagio == o.faseEstagio && numeroEstagio == o.numeroEstagio &&
               poderExecutando[0] == o.poderExecutando[0] && poderExecutando[1] == o.poderExecutando[1] &&
               xTela == o.xTela && tempo == o.tempo && prazo == o.prazo;
    }
};

// One picture a drawing call was asked to draw: which, where, which way.
struct FiguraDesenhada {
    BITMAP* figura;
    int x, y;
    bool faceRight;
};

class ControleSistema {
public:
    explicit ControleSistema(EstadoDoControle& estadoDaPartida);

    // Start-up: the fourteen collision maps and the hit sound. They return an empty
    // string, or one line naming the file and the fault.
    std::string carregarMapas();
    // dados and celulas: room for one map, kept from one map to the next.
    std::string carregarMapa(int estagio, int fase, const char* nome, std::string& dados,
                             std::vector<unsigned char>& celulas);
    void carregarSomDoGolpe();
    // Puts a map in a slot straight from 800 x 600 cell values (tests and tools).
    void definirMapa(int estagio, int fase, const unsigned char* celulas);
    // One screen made anew (the stage editor's): its collision map from 800 x 600
    // cell values, row by row, and its zombies from the five records the placement
    // file holds for its column. Both are checked as their files' readers check
    // them before anything changes, so a fault leaves the tables as they were; the
    // later slots that name the same map file get the map too. estagio 0 or 1, fase
    // 0 to 5. An empty string, or one line naming the file and the fault.
    std::string carregarTela(int estagio, int fase, const unsigned char* celulas,
                             const std::array<RegistroDeZumbi, ZUMBIS_POR_TELA>& zumbis);
    // The zombies' rows of one screen column from a placement read whole; a
    // zombie's y is kept 14 pixels lower, except 0.
    void SetarPosicionamento(const TabelaInimigos& tabela, int coluna);

    // The fingerprint of a slot's map (MapaDeColisao::impressao).
    uint64_t impressaoDoMapa(int estagio, int fase) const { return mapasDeColisao[estagio][fase].impressao(); }

    // Collision queries on the current screen's map.
    int check_pixel(int x, int y) const;
    int posicaoQueda(int widthChar, int heightChar, int x, int y) const;
    int posObstaculoLateral(int widthChar, int heightChar, int x, int y, bool faceRight, int passoPersonagem) const;

    // Sprite loaders of the start of play.
    void SetImagesRight(int IdChar, const char* image1, const char* image2, const char* image3, const char* image4);
    void SetImagesUp(int IdChar, const char* image1, const char* image2, const char* image3);
    void SetImagesDown(int IdChar, const char* image1, const char* image2);
    void SetImagesGolpe(int IdChar, const char* golpe1, const char* golpe2, const char* golpe3, const char* golpe4,
                        const char* golpe5);
    void SetImagesInimigo(int IdChar, const char* const (&nomes)[4]);
    void SetImagesEstagio(int numEstagio, const char* const (&nomes)[7]);
    void SetImagesKessarins(const char* const (&nomes)[7]);
    void SetImagesCabecinha(int IdChar, const char* image1);
    void SetImagesLevel();
    bool CheckImages() const;

    // Drawing.
    void DrawOnBuffer(BITMAP* tempBitmap, BITMAP* spriteToDraw, int XHero, int YHero, bool faceRight) const;
    void Show(int IdChar, BITMAP* tempBitmap, int XHero, int YHero, bool faceRight) const;
    void EraseOldSprite(BITMAP* tempBitmap) const;
    void imprimirNaTela(BITMAP* mainBitmap, BITMAP* tempBitmap);
    // The back buffer of play, given by Setup: what imprimirNaTela lays a picture
    // on rather than presents, and whose frames are drawn over the background.
    void SetQuadro(BITMAP* novoQuadro) { quadro = novoQuadro; }
    // With drawing off every drawing call above does nothing: frames played only
    // for their outcome (look-aheads, the level checker) draw nothing.
    void SetDesenho(bool ligado) { desenhoLigado = ligado; }
    bool GetDesenho() const { return desenhoLigado; }
    // While a list is set, DrawOnBuffer notes there every picture it is asked to
    // draw, drawing on or off: how the ghost's heroes are known without drawing.
    void SetAnotacao(std::vector<FiguraDesenhada>* lista) { anotacao = lista; }
    // The assist --speed: the game at this share of its speed (50..100 per cent),
    // the frame period stretched; the frames themselves are the same.
    void SetVelocidade(int porCento) { velocidade = porCento; }
    int GetVelocidade() const { return velocidade; }

    // Frame time stamps, in milliseconds of real time. SetTempo starts the pacing
    // afresh: the next frame is due one period after time.
    long GetTempo() const { return estado.tempo; }
    void SetTempo(long time) { estado.tempo = time, estado.prazo = double(time); }
    // True when the current screen's background has no pixel of the mask colour,
    // so a frame drawn over it is opaque (checked once for each picture).
    bool fundoOpaco() const;
    long tempoPassado(long inicio) const;

    // Stage state.
    int GetFaseEstagio() const { return estado.faseEstagio; }
    void SetFaseEstagio(int novaFase) { estado.faseEstagio = novaFase; }
    int GetNumeroEstagio() const { return estado.numeroEstagio; }
    // The screen column of the screen in play (the placement tables' index).
    int GetColunaDaTela() const { return colunaDaTela(estado.numeroEstagio, estado.faseEstagio); }
    void SetNumeroEstagio(int novoEstagio) { estado.numeroEstagio = novoEstagio; }
    bool GetPoder(int IdChar) const { return estado.poderExecutando[IdChar & 1]; }
    void SetPoder(int IdChar, bool NovoStatusPoder) { estado.poderExecutando[IdChar & 1] = NovoStatusPoder; }

    // The box test of one hero against one world object (projectile hit first, then
    // body contact); true when the object is alive and touches the hero.
    bool colisao_dinamica(BITMAP* tempBitmap, int heroi, int widthChar, int heightChar, int x0, int y0,
                          bool faceRight, int passoPersonagem, Inimigos* boneco, int novohealth, int x0golpe,
                          int y0golpe, int widthgolpe, int heightgolpe);

    BITMAP* images[5][15] = {};
    BITMAP* kessarins[7] = {};
    BITMAP* background[2][7] = {};
    int XInimigos[5][12] = {};
    int YInimigos[5][12] = {};
    int estadoInimigo[5][12] = {};
    int posPedraDoBuraco[3][12] = {};
    int posKessarins[3][12] = {};
    SAMPLE* hit = nullptr;

private:
    // The fourteen maps, kept in memory: [stage][screen].
    MapaDeColisao mapasDeColisao[2][7];
    EstadoDoControle& estado;
    BITMAP* quadro = nullptr;
    bool desenhoLigado = true;
    std::vector<FiguraDesenhada>* anotacao = nullptr;
    int velocidade = 100;
    // The map of the screen the counters select; none when they select no screen.
    const MapaDeColisao* mapaAtual() const;
    mutable const BITMAP* fundoVerificado[2][7] = {};
    mutable bool opaco[2][7] = {};
    // The load flags; leftDone has no loader and nothing reads it.
    bool leftDone = false, rightDone = false, upDone = false, cabecinhaDone = false, levelDone = false,
         kessarinDone = false, downDone = false, golpeDone = false, inimigosDone = false;
};
