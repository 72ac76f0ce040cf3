// The start-up of a run: the library, the window and the opening's first picture
// on it, then the world, the input and the sound behind it; the sounds and
// pictures of play, the heroes of the mode chosen.
#include "arranque.h"

#include <allegro.h>

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <unistd.h>

#include "Controle.h"
#include "arquivos.h"
#include "biblioteca.h"
#include "carregamento.h"
#include "entrada.h"
#include "formatos.h"
#include "Menu.h"
#include "janela.h"
#include "manifesto.h"
#include "partida.h"
#include "plataforma.h"
#include "ponteiro.h"
#include "preencher.h"
#include "preferencias.h"
#include "sintetizador.h"
#include "traducao.h"


static int silenciarErros() {
    std::fflush(stderr);
    const int copia = dup(STDERR_FILENO);
    const int nulo = open("/dev/null", O_WRONLY);
    if (nulo >= 0) {
        dup2(nulo, STDERR_FILENO);
        close(nulo);
    }
    return copia;
}

static void restaurarErros(int copia) {
    if (copia < 0) return;
    std::fflush(stderr);
    dup2(copia, STDERR_FILENO);
    close(copia);
}

void init(const std::function<void()>& primeiraFigura) {
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        // TRANSLATORS: DISPLAY is the name of an environment variable, and stays.
        falhaFatal(_("no display: DISPLAY is not set, and the game needs an X display for its window"));
    // The library reads its settings file as it starts: a broken one is named first.
    const std::string configuracao = arquivoDeConfiguracao();
    if (const std::string erro = verificarConfiguracao(configuracao); !erro.empty()) falhaFatal(erro);
    // The library starts its X connection here: a display that does not answer
    // makes it fail, often without a word of its own.
    prepararJanela();   // the window is made inside allegro_init: its class and icon first
    const bool semComposicao = dispensarComposicao();
    if (iniciarBiblioteca() != 0)
        falhaFatal(preencher(_("cannot open the display %s: %s"), display,
                             allegro_error[0] ? allegro_error : _("no X server answers there")));
    instalarSinais();   // over the library's own, at once; again at the end, after its drivers
    abrirJanela(opcoesDoJogo);   // its class, scale or fullscreen, title and close button
    // The keys before anything is shown: a picture on the screen hears them, and a
    // press made while the rest starts behind it waits in the key buffer.
    install_timer();
    install_keyboard();
    restaurarComposicao(semComposicao);
    // The opening's first picture at once; the rest starts behind it: the mouse and
    // the pads, the world, and the sound last, since its device may take seconds to
    // answer. The collision maps (12 MB of text) are read here, not beside the
    // window's making, which they slowed, and a fault in them is named before the
    // sound starts (whose warnings would come first).
    if (primeiraFigura) primeiraFigura();
    install_mouse();
    tomarPonteiro();   // where the player's pointer is, not the library's guess
    instalarPads(opcoesDoJogo.detalhado);
    if (const std::string erro = carregarMundo(); !erro.empty()) falhaFatal(erro);
    std::string avisoDeSom;
    const std::string semPatches = configurarSintetizador(ajustesDeSomSeguros(configuracao, avisoDeSom));
    if (!avisoDeSom.empty()) std::fprintf(stderr, "kessarin: %s\n", avisoDeSom.c_str());
    // The sound drivers' own libraries print pages of diagnostics while they probe
    // for devices, and go on printing while a failing device plays; the player
    // gets one line from us instead.
    silenciarDiagnosticosDeSom();
    const int erroPadrao = silenciarErros();
    bool semMusica = false;
    // --no-sound opens no device at all, and reads no sound.
    lerSons = !opcoesDoJogo.semSom;
    const std::string silencio = opcoesDoJogo.semSom ? std::string() : instalarSom(semMusica);
    restaurarErros(erroPadrao);
    somDisponivel = !opcoesDoJogo.semSom && silencio.empty();
    if (opcoesDoJogo.semSom)
        ;   // silence was asked for: nothing to say
    else if (!somDisponivel)
        std::fprintf(stderr, "kessarin: %s\n", preencher(_("%s: playing silently"), silencio.c_str()).c_str());
    else if (!semPatches.empty())
        std::fprintf(stderr, "kessarin: %s\n", preencher(_("music off: %s"), semPatches.c_str()).c_str());
    else if (semMusica)
        std::fprintf(
            stderr, "kessarin: %s\n",
            preencher(_("music off: %s"), preencher(_("no MIDI device could be started (%s)"), allegro_error).c_str())
                .c_str());
    if (opcoesDoJogo.detalhado) {
        const std::string porQueSemMusica =
            !semPatches.empty() ? semPatches
                                : semMusica ? preencher(_("no MIDI device could be started (%s)"), allegro_error) : "";
        std::fputs(relatoDoSom(opcoesDoJogo.semSom, silencio, porQueSemMusica).c_str(), stderr);
    }
    aplicarVolumes(configuracaoDoJogo);
    instalarSinais();
}

void deinit() {
    clear_keybuf();
    fecharJanela();
    allegro_exit();
}

void carregarSonsDaPartida() {
    midiJogando = carregarMusica(MUSICA_DA_PARTIDA);
    pegouKessarin = carregarAmostra(AMOSTRA_DA_ESFERA);
    somGameOver = carregarAmostra(AMOSTRA_DO_FIM_DE_JOGO);
    stageCleared = carregarMusica(MUSICA_DO_ESTAGIO_VENCIDO);
}

std::string carregarMundo() {
    std::string erro = Controle.carregarMapas();
    if (!erro.empty()) return erro;
    const char* const nome = POSICIONAMENTO;
    registrarCarga(nome);
    std::string texto;
    erro = lerArquivoDeDados(nome, TipoArquivo::Posicionamento, texto);
    TabelaInimigos posicionamento;
    if (erro.empty()) erro = lerPosicionamento(texto, nome, posicionamento);
    if (erro.empty()) aplicarPosicionamento(posicionamento);
    return erro;
}

void aplicarPosicionamento(const TabelaInimigos& t) {
    for (int coluna = 0; coluna < COLUNAS_DE_TELAS; ++coluna) Controle.SetarPosicionamento(t, coluna);
}

void Setup(BITMAP* saida) {
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    Controle.SetQuadro(buffer);
    pausar = carregarImagem(FIGURA_DA_PAUSA, true);
    background = carregarImagem(FIGURA_DO_PANORAMA, true);
    for (int tipo = 0; tipo < 2; ++tipo) {
        const PosesDoHeroi& p = POSES_DOS_HEROIS[tipo];
        Controle.SetImagesRight(tipo, p.andando[0], p.andando[1], p.andando[2], p.andando[3]);
        Controle.SetImagesUp(tipo, p.pulo[0], p.pulo[1], p.pulo[2]);
        Controle.SetImagesDown(tipo, p.abaixado[0], p.abaixado[1]);
        Controle.SetImagesGolpe(tipo, p.golpe[0], p.golpe[1], p.golpe[2], p.golpe[3], p.golpe[4]);
    }
    Controle.SetImagesInimigo(LINHA_OBJETOS, FIGURAS_DOS_OBJETOS);
    Controle.SetImagesInimigo(LINHA_FIXAS, FIGURAS_FIXAS);
    Controle.SetImagesEstagio(0, FIGURAS_DAS_TELAS[0]);
    Controle.SetImagesEstagio(1, FIGURAS_DAS_TELAS[1]);
    Controle.SetImagesKessarins(FIGURAS_DAS_ESFERAS);
    Controle.SetImagesCabecinha(0, FIGURAS_DE_VIDA[0]);
    Controle.SetImagesCabecinha(1, FIGURAS_DE_VIDA[1]);
    Controle.SetImagesLevel();

    Controle.EraseOldSprite(buffer);
    Controle.Show(player1.GetTipo(), buffer, player1.GetX(), player1.GetY(), player1.faceRight);
    Controle.imprimirNaTela(saida, buffer);
    Controle.SetTempo(relogioMs());
}

void liberarFigurasDaPartida() {
    auto liberar = [](BITMAP*& b) {
        if (b) destroy_bitmap(b);
        b = nullptr;
    };
    Controle.SetQuadro(nullptr);
    liberar(buffer);
    liberar(pausar);
    liberar(background);
    for (auto& linha : Controle.images)
        for (BITMAP*& b : linha) liberar(b);
    for (BITMAP*& b : Controle.kessarins) liberar(b);
    for (auto& estagio : Controle.background)
        for (BITMAP*& b : estagio) liberar(b);
}
