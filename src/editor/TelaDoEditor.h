// The stage editor: the twelve screens of a pack, each shown as the game paints
// it, with a cursor (the mouse, the keys or a pad) that adds, moves, resizes and
// deletes what the screen is made of, undo and redo, a grid, the strip of screens,
// what the game fixes drawn where it will be, test play with either hero, and
// saving, with the level checker's verdict drawn on the picture.
#pragma once
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "descricaoEditavel.h"
#include "desenhoDoEditor.h"
#include "ensaio.h"
#include "gestosDoEditor.h"
#include "objetos.h"
#include "painelDoEditor.h"
#include "telaEditada.h"

struct BITMAP;

class TelaDoEditor {
public:
    // Reads the pack's twelve descriptions from its folder; nome is what the
    // player calls it. A screen that does not read is still opened, its fault shown.
    void SetarEditor(const std::string& pasta, const std::string& nome);
    void LiberarEditor();
    // Runs the editor on tela until it is left.
    void ExecutarEditor(BITMAP*& tela);
    // One pass: the devices as they are now, acted on, the picture brought up to
    // date and drawn into GetBuffer().
    void PassoEditor();
    // Does what a button or its key does.
    void agir(AcaoDoEditor a);
    // While the player does nothing: the checker's ways out of the screens of the
    // stage shown, then of the other (all that a verdict on one of their screens
    // takes from the screens before it), worked out in order from each stage's
    // first, a slice of about `ms` milliseconds a call, each screen first put into
    // the game's tables (one a call). False when they are all done.
    bool AquecerVeredito(double ms);
    // What an idle pass may spend on it: the rest of the pass's wait is slept.
    static constexpr double AQUECIMENTO_POR_PASSO = 6;

    // How long a message holds the status line over the thing chosen, in ms.
    static constexpr long DURACAO_DA_MENSAGEM = 6000;

    // The frame of play for test play; without it test play says it is not there.
    QuadroDoJogo quadro = nullptr;

    bool GetFim() const { return fim; }
    // The last pass had nothing to do: nothing came in, nothing to draw.
    bool GetOcioso() const { return ocioso; }
    int GetTelaAtual() const { return atual; }
    int GetSelecionada() const { return selecionada; }
    const std::string& GetMensagem() const { return mensagem; }
    const DescricaoEditavel& GetDescricao() const { return telas[size_t(atual)].descricao; }
    // Why screen column `coluna` does not read ("" when it does).
    const std::string& GetFalhaDaTela(int coluna) const { return telas[size_t(coluna)].falha; }
    BITMAP* GetBuffer() const { return buffer; }
    // The longest a change waited for its picture, and the last, in ms.
    double GetPiorDemora() const { return piorDemora; }
    double GetUltimaDemora() const { return ultimaDemora; }
    // The longest the checker took over a verdict, in ms.
    double GetPiorVeredito() const { return piorVeredito; }

private:
    // The text of the current screen changed (after an edit, an undo...).
    void mudou(bool registrar = true);
    // A line for the status line: what was just done, or why it was not.
    void avisar(const std::string& texto, bool falha);
    std::string palavraDoVeredito() const;
    void atualizarLeitura(TelaEditada& t, int coluna);
    void pintarSePreciso();
    void pintarMiniatura();
    void irParaTela(int coluna);
    void adicionar();
    void apagar();
    void comecarArrasto(int linha, Alca alca);
    void seguirArrasto();
    void largarArrasto(bool desfazer);
    void moverSelecionada(Alca alca, int dx, int dy);
    void definirTema();
    void mudarSemente(int passo);
    void mudarEstilo();
    void salvar();
    void verificar(int coluna);
    // The screen's map and zombies into the game's tables unless they are there:
    // "" or the fault in one line.
    std::string carregarNoJogo(int coluna);
    // The map of a screen that reads: painted with its picture, or made in `feito`.
    const cenarios::Mapa& mapaDaTela(int coluna, std::optional<cenarios::Mapa>& feito) const;
    void ensaiar(int heroi);
    void sair();
    int objetoNoCursor(Alca& alca) const;
    int passo() const;
    void pressionarNoCursor();
    bool pressionarNoPainel();
    int objetoParaPegar(Alca& alca) const;
    void tratarMouse(const GestosDoEditor& g);
    void tratarTecla(const TeclaDoEditor& t);
    void tratarPad(const GestosDoEditor& g);
    void moverCursor(int dx, int dy);
    bool telasPorSalvar(std::string& quais) const;
    VistaDoEditor vista() const;

    std::string pasta, nome;
    std::array<TelaEditada, 12> telas;
    int atual = 0;
    AcaoDoEditor ferramenta = SELECIONAR;
    int prop = 0;
    int selecionada = -1;               // the line of the object chosen, or -1
    bool grade = true, escondido = false;
    int cursorX = 400, cursorY = 300;
    // A drag: by the mouse, or carried by the keys or a pad until the next press.
    bool arrastando = false, carregando = false;
    int linhaArrastada = -1;
    Alca alcaArrastada = Alca::NENHUMA;
    DescricaoEditavel antesDoArrasto;
    int arrastoX = 0, arrastoY = 0;
    std::string mensagem;
    bool mensagemDeFalha = false;
    long mensagemEm = 0;
    bool mensagemVencida = false;
    bool avisouSaida = false;
    bool fim = false;
    bool ocioso = false;
    bool aquecido = false;              // every way out the stages' verdicts take is kept
    std::vector<BotaoDoEditor> botoes;
    int geracaoDosBotoes = -1;          // the language's generation they were laid out in
    BITMAP* buffer = nullptr;
    BITMAP* saida = nullptr;            // where the editor is shown, and test play
    // The time from a change to its picture on the screen.
    long mudancaEm = -1;                // when the change not yet shown was made, or -1
    double piorDemora = 0, ultimaDemora = 0, piorVeredito = 0;
    bool desenhoPendente = true;       // something changed since the picture was last drawn
    bool desenhou = false;              // the last pass drew it anew
    LeitorDeGestos gestos;
};
