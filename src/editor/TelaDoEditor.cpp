#include "TelaDoEditor.h"

#include <allegro.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "arquivosDaTela.h"
#include "falhaDoCenario.h"
#include "janela.h"
#include "manifesto.h"
#include "plataforma.h"
#include "preencher.h"
#include "telaPintada.h"
#include "traducao.h"
#include "veredito.h"
#include "vereditoNoEditor.h"


namespace {

constexpr int PASSO_DA_GRADE = 10;               // what the grid snaps to; its lines every two
constexpr int PASSO_LIVRE = 2;          // a key's step without the grid

int arredondar(int v, int passo) { return v >= 0 ? (v + passo / 2) / passo * passo : -((-v + passo / 2) / passo * passo); }

std::string nomeDaColuna(int coluna) { return std::to_string(coluna / 6 + 1) + "-" + std::to_string(coluna % 6 + 1); }

// What a tool places, for the player: the prop's own name for the prop tool.
const char* nomeDoQueColoca(AcaoDoEditor ferramenta, int prop) {
    return ferramenta == ENFEITE ? _(PROPS[prop].nome) : _(nomeDaFerramenta(Ferramenta(int(ferramenta) - int(CHAO))));
}

}  // namespace

int TelaDoEditor::passo() const { return grade ? PASSO_DA_GRADE : PASSO_LIVRE; }

void TelaDoEditor::avisar(const std::string& texto, bool falha) {
    mensagem = texto;
    mensagemDeFalha = falha;
    mensagemEm = relogioMs();
    desenhoPendente = true;
}

void TelaDoEditor::SetarEditor(const std::string& pastaDoPacote, const std::string& nomeDoPacote) {
    pasta = pastaDoPacote;
    nome = nomeDoPacote;
    buffer = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        TelaEditada& t = telas[size_t(j)];
        std::string texto;
        const std::string erro = lerTextoDaTela(pasta, j, texto);
        t.descricao = DescricaoEditavel(texto);
        t.salvo = erro.empty() ? texto : std::string();
        t.historico.comecar(t.descricao.texto());
        atualizarLeitura(t, j);
        if (!erro.empty()) t.falha = erro;
    }
    atual = 0;
    fim = false;
    botoes = botoesDoPainel();
    geracaoDosBotoes = geracaoDoIdioma();
    // TRANSLATORS: the stage editor's first message; %s is the pack's name. At most 86 letters with it.
    avisar(preencher(_("Editing %s: choose a tool below, place with a click, F5 or F6 plays the screen"), nome.c_str()),
           false);
    gestos.ignorarOQueEstaSeguro();
    cursorX = std::clamp(ponteiroX(), 0, LARGURA_TELA - 1);
    cursorY = std::clamp(ponteiroY(), 0, ALTURA_TELA - 1);
    mudancaEm = relogioMs();
}

void TelaDoEditor::LiberarEditor() {
    for (TelaEditada& t : telas) {
        liberarRetrato(t.retrato);
        if (t.miniatura) destroy_bitmap(t.miniatura);
        t.miniatura = nullptr;
    }
    if (buffer) destroy_bitmap(buffer);
    buffer = nullptr;
    esquecerSaidas();   // a search half done holds megabytes, which play has no use for
}

// The text is read by the screen language's own reader: the objects, the
// picture and every check come from what it reads.
void TelaDoEditor::atualizarLeitura(TelaEditada& t, int coluna) {
    try {
        t.cenario = cenarios::lerCenarioDeTexto(t.descricao.texto(), cenarios::nomeDaDescricao(coluna));
        t.le = true;
        t.falha.clear();
        t.linhaDaFalha = 0;
    } catch (const cenarios::Falha& f) {
        t.le = false;
        t.falha = f.what();
        t.linhaDaFalha = f.linha();
    }
    t.pintada = false;
    t.noJogo = false;
    t.falhaNoJogo.clear();
    aquecido = false;
    t.veredito = 0;
    t.falhas.clear();
    t.marcas.clear();
    t.trilhas[0].clear();
    t.trilhas[1].clear();
}

void TelaDoEditor::mudou(bool registrar) {
    TelaEditada& t = telas[size_t(atual)];
    if (registrar) t.historico.registrar(t.descricao.texto());
    atualizarLeitura(t, atual);
    if (mudancaEm < 0) mudancaEm = relogioMs();
    desenhoPendente = true;
    avisouSaida = false;
}

void TelaDoEditor::pintarSePreciso() {
    TelaEditada& t = telas[size_t(atual)];
    if (t.le && !t.pintada) {
        const std::string erro = pintarRetrato(t.cenario, atual, t.retrato);
        t.pintada = true;
        if (!erro.empty()) {
            t.retrato.mapa.reset();   // it would be an older text's
            avisar(erro, true);
        }
        if (!t.miniatura) t.miniatura = create_bitmap(56, 42);
        if (t.miniatura && t.retrato.figura)
            stretch_blit(t.retrato.figura, t.miniatura, 0, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, 56, 42);
        desenhoPendente = true;
    }
}

// The strip fills in while the player works: one screen's picture a pass.
void TelaDoEditor::pintarMiniatura() {
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        TelaEditada& t = telas[size_t(j)];
        if (j == atual || t.miniatura || !t.le) continue;
        if (pintarRetrato(t.cenario, j, t.retrato).empty()) {
            t.pintada = true;
            t.miniatura = create_bitmap(56, 42);
            if (t.miniatura) stretch_blit(t.retrato.figura, t.miniatura, 0, 0, LARGURA_TELA, ALTURA_TELA, 0, 0, 56, 42);
        } else {
            t.pintada = true;
            t.retrato.mapa.reset();
            t.miniatura = create_bitmap(56, 42);
            if (t.miniatura) clear_to_color(t.miniatura, makecol(40, 20, 30));
        }
        desenhoPendente = true;
        return;
    }
}

void TelaDoEditor::irParaTela(int coluna) {
    if (coluna < 0 || coluna >= COLUNAS_DE_TELAS || coluna == atual) return;
    if (arrastando || carregando) largarArrasto(false);
    atual = coluna;
    selecionada = -1;
    const TelaEditada& t = telas[size_t(atual)];
    if (t.le) avisar(preencher(_("Stage %d, screen %d"), atual / 6 + 1, atual % 6 + 1), false);
    // TRANSLATORS: %s is why the screen's description does not read.
    else avisar(preencher(_("Stage %d, screen %d: %s"), atual / 6 + 1, atual % 6 + 1, t.falha.c_str()), true);
    if (!t.pintada) mudancaEm = relogioMs();
    desenhoPendente = true;
}

// The object under the cursor: the chosen one first, then the last line drawn
// over the others.
int TelaDoEditor::objetoNoCursor(Alca& alca) const {
    const TelaEditada& t = telas[size_t(atual)];
    const std::vector<ObjetoNaTela> objetos = objetosDaTela(t.descricao, t.cenario);
    for (const ObjetoNaTela& o : objetos)
        if (o.linha == selecionada && (alca = alcaNoPonto(o, cursorX, cursorY)) != Alca::NENHUMA) return o.linha;
    for (auto o = objetos.rbegin(); o != objetos.rend(); ++o)
        if ((alca = alcaNoPonto(*o, cursorX, cursorY)) != Alca::NENHUMA) return o->linha;
    alca = Alca::NENHUMA;
    return -1;
}

void TelaDoEditor::adicionar() {
    TelaEditada& t = telas[size_t(atual)];
    const int x = grade ? arredondar(cursorX, PASSO_DA_GRADE) : cursorX;
    const int y = grade ? arredondar(cursorY, PASSO_DA_GRADE) : cursorY;
    const NovoObjeto o =
        novoObjeto(Ferramenta(int(ferramenta) - int(CHAO)), prop, x, y, t.cenario, atual == COLUNAS_DE_TELAS - 1);
    if (!o.recusa.empty()) {
        avisar(o.recusa, true);
        return;
    }
    DescricaoEditavel nova = t.descricao;
    const int linha = nova.acrescentar(o.comando, o.palavras);
    try {
        cenarios::lerCenarioDeTexto(nova.texto(), cenarios::nomeDaDescricao(atual));
    } catch (const cenarios::Falha& f) {
        if (t.le) {   // a text that reads stays one that reads
            // TRANSLATORS: %s is the screen language reader's fault with the new thing.
            avisar(preencher(_("Not placed: %s"), f.falha().c_str()), true);
            return;
        }
    }
    t.descricao = nova;
    selecionada = linha;
    // TRANSLATORS: %s is what was placed: a tool's or a prop's name (Ground, Pit, Tree...).
    avisar(preencher(_("%s placed: drag it, or Shift and the arrows move it, Ctrl and the arrows size it"),
                     nomeDoQueColoca(ferramenta, prop)),
           false);
    mudou();
}

void TelaDoEditor::apagar() {
    if (selecionada < 0) {
        avisar(_("Choose something to delete first"), true);
        return;
    }
    TelaEditada& t = telas[size_t(atual)];
    // TRANSLATORS: %s is the deleted line of the screen's description, as the file has it.
    avisar(preencher(_("Deleted: %s (Ctrl+Z brings it back)"), t.descricao.linha(selecionada).texto.c_str()), false);
    t.descricao.remover(selecionada);
    selecionada = -1;
    mudou();
}

void TelaDoEditor::comecarArrasto(int linha, Alca alca) {
    const TelaEditada& t = telas[size_t(atual)];
    selecionada = linha;
    linhaArrastada = linha;
    alcaArrastada = alca;
    antesDoArrasto = t.descricao;
    arrastoX = cursorX;
    arrastoY = cursorY;
    arrastando = true;
}

// The line as it was when the drag began, moved by where the cursor is now; a
// move the reader refuses is tried along each axis alone, so the object slides
// along a limit instead of sticking at it.
void TelaDoEditor::seguirArrasto() {
    TelaEditada& t = telas[size_t(atual)];
    int dx = cursorX - arrastoX, dy = cursorY - arrastoY;
    if (grade) dx = arredondar(dx, PASSO_DA_GRADE), dy = arredondar(dy, PASSO_DA_GRADE);
    const int tentativas[3][2] = {{dx, dy}, {dx, 0}, {0, dy}};
    for (const auto& d : tentativas) {
        DescricaoEditavel nova = antesDoArrasto;
        if (!arrastar(nova, linhaArrastada, alcaArrastada, d[0], d[1], t.cenario)) return;
        const std::string texto = nova.texto();
        if (texto == t.descricao.texto()) return;
        try {
            cenarios::lerCenarioDeTexto(texto, cenarios::nomeDaDescricao(atual));
        } catch (const cenarios::Falha&) {
            continue;
        }
        t.descricao = nova;
        mudou(false);
        return;
    }
}

void TelaDoEditor::largarArrasto(bool desfazer) {
    TelaEditada& t = telas[size_t(atual)];
    if (desfazer) {
        t.descricao = antesDoArrasto;
        mudou(false);
    } else if (t.descricao.texto() != t.historico.agora()) {
        t.historico.registrar(t.descricao.texto());
    }
    if (carregando && !desfazer) avisar(_("Put down"), false);
    arrastando = carregando = false;
    linhaArrastada = -1;
    desenhoPendente = true;
}

// Shift or Ctrl with an arrow: the chosen object moved or sized by one step.
void TelaDoEditor::moverSelecionada(Alca alca, int dx, int dy) {
    if (selecionada < 0) return;
    TelaEditada& t = telas[size_t(atual)];
    DescricaoEditavel nova = t.descricao;
    if (!arrastar(nova, selecionada, alca, dx, dy, t.cenario)) {
        avisar(_("This cannot be sized that way"), true);
        return;
    }
    try {
        cenarios::lerCenarioDeTexto(nova.texto(), cenarios::nomeDaDescricao(atual));
    } catch (const cenarios::Falha& f) {
        // TRANSLATORS: %s is the screen language reader's fault with the move.
        avisar(preencher(_("No further: %s"), f.falha().c_str()), true);
        return;
    }
    t.descricao = nova;
    mudou();
}

void TelaDoEditor::definirTema() {
    TelaEditada& t = telas[size_t(atual)];
    const int n = t.descricao.primeira("tema");
    using cenarios::NOMES_DOS_TEMAS, cenarios::NUMERO_DE_TEMAS;
    std::string tema = NOMES_DOS_TEMAS[0];
    if (n < 0) {
        t.descricao.acrescentar("tema", {tema});
    } else {
        const std::string agora = t.descricao.linha(n).palavras.empty() ? "" : t.descricao.linha(n).palavras[0];
        for (int i = 0; i < NUMERO_DE_TEMAS; ++i)
            if (agora == NOMES_DOS_TEMAS[i]) tema = NOMES_DOS_TEMAS[(i + 1) % NUMERO_DE_TEMAS];
        t.descricao.definirPalavra(n, 0, tema);
    }
    // TRANSLATORS: %s is the theme's word in the screen language (campo, serra, arena), as the file has it.
    avisar(preencher(_("Theme: %s"), tema.c_str()), false);
    mudou();
}

void TelaDoEditor::mudarSemente(int sentido) {
    TelaEditada& t = telas[size_t(atual)];
    int n = t.descricao.primeira("semente");
    if (n < 0) {
        if (t.descricao.primeira("tema") < 0) return definirTema();
        n = t.descricao.acrescentar("semente", {std::to_string(t.cenario.semente)});
    }
    int v = 1;
    t.descricao.numero(n, 0, v);
    t.descricao.definirNumero(n, 0, std::clamp(v + sentido, 0, 1 << 30));
    avisar(preencher(_("Seed %s: the texture and the far hills change"), t.descricao.linha(n).palavras[0].c_str()), false);
    mudou();
}

void TelaDoEditor::mudarEstilo() {
    TelaEditada& t = telas[size_t(atual)];
    if (selecionada < 0 || (t.descricao.linha(selecionada).comando != "chao" &&
                            t.descricao.linha(selecionada).comando != "plataforma")) {
        avisar(_("Choose a ground or a platform to change its look"), true);
        return;
    }
    const DescricaoEditavel::Linha& l = t.descricao.linha(selecionada);
    const std::string novo = proximoEstilo(l.palavras.size() > 3 ? l.palavras[3] : "");
    if (novo.empty()) t.descricao.cortarPalavras(selecionada, 3);
    else t.descricao.definirPalavra(selecionada, 3, novo);
    // TRANSLATORS: %s is the surface style's word in the screen language, as the file has it.
    avisar(novo.empty() ? std::string(_("Look: the theme's own")) : preencher(_("Look: %s"), novo.c_str()), false);
    mudou();
}

bool TelaDoEditor::telasPorSalvar(std::string& quais) const {
    quais.clear();
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j)
        if (telas[size_t(j)].descricao.texto() != telas[size_t(j)].salvo) quais += (quais.empty() ? "" : ", ") + nomeDaColuna(j);
    return !quais.empty();
}

// Every screen changed is written (a draft that does not read as well: it is the
// player's to go on with), each under a temporary name first; then the checker
// judges the screen shown.
void TelaDoEditor::salvar() {
    int salvas = 0;
    std::string erro;
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        TelaEditada& t = telas[size_t(j)];
        const std::string texto = t.descricao.texto();
        if (texto == t.salvo) continue;
        const std::string e = salvarTextoDaTela(pasta, j, texto);
        if (e.empty()) {
            t.salvo = texto;
            ++salvas;
        } else if (erro.empty()) {
            erro = e;
        }
    }
    if (!erro.empty()) {
        std::fprintf(stderr, "kessarin: %s\n", erro.c_str());
        avisar(erro, true);
        desenhoPendente = true;
        return;
    }
    verificar(atual);
    // TRANSLATORS: %s is the checker's word on the screen shown (a sentence of its own).
    const std::string salvo = salvas == 0   ? preencher(_("Nothing new to save. %s"), palavraDoVeredito().c_str())
                              : salvas == 1 ? preencher(_("Saved 1 screen. %s"), palavraDoVeredito().c_str())
                                            : preencher(_("Saved %d screens. %s"), salvas, palavraDoVeredito().c_str());
    avisar(salvo, telas[size_t(atual)].veredito <= 0);
    desenhoPendente = true;
}

// The checker's word on the screen shown, in a line.
std::string TelaDoEditor::palavraDoVeredito() const {
    const TelaEditada& t = telas[size_t(atual)];
    // TRANSLATORS: %s is why the screen's description does not read.
    if (!t.le) return preencher(_("A draft: %s"), t.falha.c_str());
    const std::string tela = nomeDaColuna(atual);
    if (t.veredito > 0)
        return LUGAR_DA_ESFERA[atual].presente
                   // TRANSLATORS: %s names the screen: its stage and its place in it, as 1-3.
                   ? preencher(_("Screen %s passes: both heroes cross it and reach its sphere"), tela.c_str())
                   : preencher(_("Screen %s passes: both heroes cross it"), tela.c_str());
    if (t.falhas.size() == 1) return preencher(_("Screen %s: 1 fault, boxed in red where it is"), tela.c_str());
    return preencher(_("Screen %s: %d faults, boxed in red where it is"), tela.c_str(), int(t.falhas.size()));
}

void TelaDoEditor::verificar(int coluna) {
    TelaEditada& t = telas[size_t(coluna)];
    t.falhas.clear();
    t.marcas.clear();
    t.trilhas[0].clear();
    t.trilhas[1].clear();
    if (!t.le) {
        t.veredito = -1;
        t.falhas.push_back(t.falha);
        return;
    }
    // The screens of the stage up to this one: a hero comes in where the one
    // before lets it out.
    std::vector<const cenarios::Cenario*> estagio;
    for (int j = coluna / 6 * 6; j <= coluna; ++j) {
        const TelaEditada& e = telas[size_t(j)];
        estagio.push_back(e.le ? &e.cenario : nullptr);
    }
    const TelaEditada* proxima = coluna % 6 < 5 ? &telas[size_t(coluna + 1)] : nullptr;
    const auto inicio = std::chrono::steady_clock::now();
    std::optional<cenarios::Mapa> feito;
    const VereditoNoEditor v = julgarTela(estagio, mapaDaTela(coluna, feito),
                                          proxima && proxima->le ? &proxima->cenario : nullptr, coluna,
                                          [this](int j) { return carregarNoJogo(j); });
    piorVeredito = std::max(piorVeredito, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - inicio).count());
    for (const FaltaNaTela& f : v.faltas) {
        t.falhas.push_back(f.texto);
        t.marcas.push_back({f.x, f.y, f.largura, f.altura});
    }
    for (int h = 0; h < 2; ++h) t.trilhas[h] = v.trilhas[h];
    t.veredito = t.falhas.empty() ? 1 : -1;
    desenhoPendente = true;
}

const cenarios::Mapa& TelaDoEditor::mapaDaTela(int coluna, std::optional<cenarios::Mapa>& feito) const {
    const TelaEditada& t = telas[size_t(coluna)];
    return t.pintada && t.retrato.mapa ? *t.retrato.mapa : feito.emplace(t.cenario);
}

std::string TelaDoEditor::carregarNoJogo(int coluna) {
    TelaEditada& t = telas[size_t(coluna)];
    if (t.noJogo || !t.falhaNoJogo.empty()) return t.falhaNoJogo;
    std::optional<cenarios::Mapa> feito;
    t.falhaNoJogo = carregarTelaNoJogo(t.cenario, mapaDaTela(coluna, feito), coluna);
    t.noJogo = t.falhaNoJogo.empty();
    return t.falhaNoJogo;
}

bool TelaDoEditor::AquecerVeredito(double ms) {
    if (aquecido) return false;
    for (const int estagio : {atual / TELAS_POR_ESTAGIO, 1 - atual / TELAS_POR_ESTAGIO}) {
        const int primeira = estagio * TELAS_POR_ESTAGIO;
        // Heroes come onto the last screen through the five before it, as far as
        // they read and can be put into the game.
        int ate = 0;
        while (ate < TELAS_POR_ESTAGIO - 1 && telas[size_t(primeira + ate)].le) {
            TelaEditada& t = telas[size_t(primeira + ate)];
            if (!t.noJogo && t.falhaNoJogo.empty()) {
                carregarNoJogo(primeira + ate);
                return true;
            }
            if (!t.noJogo) break;
            ++ate;
        }
        if (!prepararSaidas(estagio, ate, ms)) return true;
    }
    aquecido = true;
    return false;
}

void TelaDoEditor::ensaiar(int heroi) {
    TelaEditada& t = telas[size_t(atual)];
    if (arrastando || carregando) largarArrasto(false);
    if (!t.le) {
        // TRANSLATORS: %s is why the screen's description does not read.
        avisar(preencher(_("The screen does not read: %s"), t.falha.c_str()), true);
        return;
    }
    pintarSePreciso();
    if (!quadro || !t.retrato.figura || !t.retrato.mapa) {
        avisar(_("Test play is not available here"), true);
        return;
    }
    if (const std::string erro = carregarNoJogo(atual); !erro.empty()) return avisar(erro, true);
    const ResultadoDoEnsaio r = ensaiarTela(saida ? saida : screen, t.retrato.figura, atual, heroi, quadro);
    // The seconds with the language's decimal mark.
    std::string segundos = preencher("%.1f", double(r.ms) / 1000);
    if (const size_t ponto = segundos.find('.'); ponto != std::string::npos)
        // TRANSLATORS: the decimal mark of a number of seconds, as 12.5 s.
        segundos.replace(ponto, 1, C_("decimal mark", "."));
    if (r.fim == ResultadoDoEnsaio::ATRAVESSOU)
        // TRANSLATORS: %s is a number of seconds, as 12.5.
        avisar(preencher(heroi == 0 ? _("The first hero crossed the screen in %s s") : _("The second hero crossed the screen in %s s"),
                         segundos.c_str()),
               false);
    else if (r.fim == ResultadoDoEnsaio::PERDEU)
        avisar(heroi == 0 ? _("The first hero lost every life") : _("The second hero lost every life"), true);
    else avisar(_("Back from test play"), false);
    gestos.ignorarOQueEstaSeguro();   // the keys that ended the play do not act here
    desenhoPendente = true;
}

void TelaDoEditor::sair() {
    std::string quais;
    if (telasPorSalvar(quais) && !avisouSaida) {
        // TRANSLATORS: %s lists the screens not saved, as 1-2, 2-6.
        avisar(preencher(_("Not saved: %s. Ctrl+S saves, ESC again leaves without saving"), quais.c_str()), true);
        avisouSaida = true;
        return;
    }
    fim = true;
}

void TelaDoEditor::agir(AcaoDoEditor a) {
    if (a != SAIR) avisouSaida = false;
    TelaEditada& t = telas[size_t(atual)];
    switch (a) {
    case SELECIONAR:
    case CHAO:
    case BURACO:
    case PLATAFORMA:
    case ZUMBI:
    case CHEFE:
    case ENFEITE:
        ferramenta = a;
        // TRANSLATORS: cut after 86 letters in the status line: keep it shorter.
        avisar(a == SELECIONAR ? _("Click or press Enter on a thing to choose it; drag it to move it or its edges to size it")
                               // TRANSLATORS: %s is what the tool places: a tool's or a prop's name (Ground, Pit, Tree...).
                               : preencher(_("Click or press Enter to place: %s"), nomeDoQueColoca(a, prop)),
               false);
        break;
    case PROP_ANTERIOR:
    case PROP_SEGUINTE:
        prop = (prop + (a == PROP_SEGUINTE ? 1 : NUMERO_DE_PROPS - 1)) % NUMERO_DE_PROPS;
        ferramenta = ENFEITE;
        avisar(preencher(_("Click or press Enter to place: %s"), nomeDoQueColoca(ENFEITE, prop)), false);
        break;
    case TEMA: definirTema(); break;
    case SEMENTE_MENOS: mudarSemente(-1); break;
    case SEMENTE_MAIS: mudarSemente(1); break;
    case ESTILO: mudarEstilo(); break;
    case APAGAR: apagar(); break;
    case DESFAZER:
    case REFAZER: {
        if (a == DESFAZER ? !t.historico.podeDesfazer() : !t.historico.podeRefazer()) {
            avisar(a == DESFAZER ? _("Nothing to undo") : _("Nothing to redo"), true);
            break;
        }
        t.descricao = DescricaoEditavel(a == DESFAZER ? t.historico.desfazer() : t.historico.refazer());
        selecionada = -1;
        avisar(a == DESFAZER ? _("Undone") : _("Redone"), false);
        mudou(false);
        break;
    }
    case GRADE:
        grade = !grade;
        avisar(grade ? _("Grid on: things snap to 10 pixels") : _("Grid off: things move a pixel at a time"), false);
        break;
    case ESCONDER: escondido = !escondido; break;
    case SALVAR: salvar(); break;
    case VERIFICAR:
        verificar(atual);
        avisar(palavraDoVeredito(), t.veredito <= 0);
        break;
    case JOGAR_1: ensaiar(0); break;
    case JOGAR_2: ensaiar(1); break;
    case COMENTAR:
        if (t.le || t.linhaDaFalha <= 0 || t.linhaDaFalha > t.descricao.linhas()) {
            avisar(_("Only a line that does not read is put aside"), true);
            break;
        }
        t.descricao.comentar(t.linhaDaFalha - 1);
        avisar(preencher(_("Line %d is now a comment"), t.linhaDaFalha), false);
        mudou();
        break;
    case SAIR: sair(); break;
    }
    desenhoPendente = true;
}

// The keys of the panel's buttons; the arrows, Enter, Tab and ESC are the cursor's.
namespace {
struct TeclaDoPainel {
    int codigo;
    AcaoDoEditor acao;
    bool comCtrl;
};
constexpr TeclaDoPainel TECLAS_DO_PAINEL[] = {
    {KEY_0, SELECIONAR, false},     {KEY_1, CHAO, false},          {KEY_2, BURACO, false},
    {KEY_3, PLATAFORMA, false},     {KEY_4, ZUMBI, false},         {KEY_5, CHEFE, false},
    {KEY_6, ENFEITE, false},        {KEY_COMMA, PROP_ANTERIOR, false}, {KEY_STOP, PROP_SEGUINTE, false},
    {KEY_T, TEMA, false},           {KEY_OPENBRACE, SEMENTE_MENOS, false}, {KEY_CLOSEBRACE, SEMENTE_MAIS, false},
    {KEY_S, ESTILO, false},         {KEY_DEL, APAGAR, false},      {KEY_BACKSPACE, APAGAR, false},
    {KEY_Z, DESFAZER, true},        {KEY_Y, REFAZER, true},        {KEY_G, GRADE, false},
    {KEY_H, ESCONDER, false},       {KEY_S, SALVAR, true},         {KEY_V, VERIFICAR, false},
    {KEY_F5, JOGAR_1, false},       {KEY_F6, JOGAR_2, false},      {KEY_C, COMENTAR, false},
};
}  // namespace

void TelaDoEditor::moverCursor(int dx, int dy) {
    cursorX = std::clamp(cursorX + dx, 0, LARGURA_TELA - 1);
    cursorY = std::clamp(cursorY + dy, 0, ALTURA_TELA - 1);
    if (carregando) seguirArrasto();
    desenhoPendente = true;
}

// Enter, Space or a pad's jump button at the cursor: a button or a screen of the
// strip; on the picture, the chosen thing picked up (and put down with the next
// press), another thing chosen, or the tool's thing placed. With a tool to place,
// a press places unless it is on the thing chosen (the one just placed, to size it).
void TelaDoEditor::pressionarNoCursor() {
    desenhoPendente = true;
    if (carregando) return largarArrasto(false);
    if (pressionarNoPainel()) return;
    Alca alca = Alca::NENHUMA;
    const int linha = objetoParaPegar(alca);
    if (linha >= 0 && linha == selecionada) {
        comecarArrasto(linha, alca);   // carried until the next press
        carregando = true;
        avisar(_("Carrying it: move the cursor, Enter puts it down, ESC puts it back"), false);
    } else if (linha >= 0) {
        selecionada = linha;
        avisar(_("Chosen: Enter again picks it up (by an edge: sizes it); Delete removes it"), false);
    } else if (ferramenta != SELECIONAR) {
        adicionar();
    } else {
        selecionada = -1;
    }
}

// A press on a button of the panel or a screen of the strip; false elsewhere.
bool TelaDoEditor::pressionarNoPainel() {
    if (escondido) return false;
    if (const int b = botaoNoPonto(botoes, cursorX, cursorY); b >= 0) {
        agir(botoes[size_t(b)].acao);
        return true;
    }
    if (const int j = colunaNaFaixa(cursorX, cursorY); j >= 0) {
        irParaTela(j);
        return true;
    }
    return false;
}

// The thing a press at the cursor takes: with a tool to place, only the thing
// chosen (the one just placed, to size it); else whatever is there.
int TelaDoEditor::objetoParaPegar(Alca& alca) const {
    const int linha = objetoNoCursor(alca);
    return ferramenta != SELECIONAR && linha != selecionada ? -1 : linha;
}

// The mouse: a press grips what is under it (or places the tool's thing and grips
// that), a drag moves or sizes it, the release puts it down; the right button
// lets go of the tool and the thing chosen.
void TelaDoEditor::tratarMouse(const GestosDoEditor& g) {
    if (g.moveu) {
        cursorX = std::clamp(g.x, 0, LARGURA_TELA - 1);
        cursorY = std::clamp(g.y, 0, ALTURA_TELA - 1);
        desenhoPendente = true;
        if (carregando) seguirArrasto();
    }
    if (g.direito) {
        if (arrastando) largarArrasto(true);
        selecionada = -1;
        ferramenta = SELECIONAR;
        desenhoPendente = true;
    }
    if (g.desceu) {
        desenhoPendente = true;
        if (carregando) return largarArrasto(false);
        if (pressionarNoPainel()) return;
        Alca alca = Alca::NENHUMA;
        const int linha = objetoParaPegar(alca);
        if (linha >= 0) {
            comecarArrasto(linha, alca);
        } else if (ferramenta != SELECIONAR) {
            adicionar();
            if (selecionada >= 0) comecarArrasto(selecionada, Alca::CORPO);
        } else {
            selecionada = -1;
        }
    }
    if (g.subiu && arrastando && !carregando) largarArrasto(false);
}

// A key: the arrows move the cursor, or with Shift the thing chosen, with Ctrl
// size it; Tab and Page Up and Down go through the screens; the panel's keys.
void TelaDoEditor::tratarTecla(const TeclaDoEditor& t) {
    const int k = t.codigo;
    if (k == KEY_LEFT || k == KEY_RIGHT || k == KEY_UP || k == KEY_DOWN) {
        const int dx = k == KEY_LEFT ? -passo() : k == KEY_RIGHT ? passo() : 0;
        const int dy = k == KEY_UP ? -passo() : k == KEY_DOWN ? passo() : 0;
        if (selecionada >= 0 && !carregando && t.ctrl) moverSelecionada(dx != 0 ? Alca::DIREITA : Alca::TOPO, dx, dy);
        else if (selecionada >= 0 && !carregando && t.shift) moverSelecionada(Alca::CORPO, dx, dy);
        else moverCursor(dx, dy);
        return;
    }
    if (k == KEY_ENTER || k == KEY_SPACE || k == KEY_ENTER_PAD) return pressionarNoCursor();
    if (k == KEY_TAB) return irParaTela((atual + (t.shift ? 11 : 1)) % 12);
    if (k == KEY_PGDN) return irParaTela(std::min(atual + 1, 11));
    if (k == KEY_PGUP) return irParaTela(std::max(atual - 1, 0));
    if (k == KEY_ESC) {
        if (carregando || arrastando) largarArrasto(true);
        else if (selecionada >= 0) selecionada = -1;
        else if (ferramenta != SELECIONAR) ferramenta = SELECIONAR;
        else agir(SAIR);
        desenhoPendente = true;
        return;
    }
    for (const TeclaDoPainel& p : TECLAS_DO_PAINEL)
        if (k == p.codigo && t.ctrl == p.comCtrl) return agir(p.acao);
}

void TelaDoEditor::tratarPad(const GestosDoEditor& g) {
    if (g.padX || g.padY) moverCursor(g.padX * passo(), g.padY * passo());
    if (g.padEscolher) pressionarNoCursor();
    if (g.padApagar) agir(APAGAR);
    if (g.padDesfazer) agir(DESFAZER);
    if (g.padSair) agir(SAIR);
}

void TelaDoEditor::PassoEditor() {
    // The panel laid out again by the words of a language chosen since.
    if (geracaoDosBotoes != geracaoDoIdioma()) {
        botoes = botoesDoPainel();
        geracaoDosBotoes = geracaoDoIdioma();
        desenhoPendente = true;
    }
    const GestosDoEditor g = gestos.ler();
    tratarMouse(g);
    for (const TeclaDoEditor& t : g.teclas) tratarTecla(t);
    tratarPad(g);
    if (arrastando) seguirArrasto();
    pintarSePreciso();
    if (!arrastando && !desenhoPendente) pintarMiniatura();
    // A message gives the status line back to the thing chosen after a while.
    const bool vencida = relogioMs() - mensagemEm >= DURACAO_DA_MENSAGEM;
    if (vencida && !mensagemVencida && selecionada >= 0) desenhoPendente = true;
    mensagemVencida = vencida;
    ocioso = g.nenhum() && !arrastando && !carregando && !desenhoPendente;
    desenhou = desenhoPendente;
    if (desenhoPendente) desenharEditor(buffer, vista());
    desenhoPendente = false;
}

VistaDoEditor TelaDoEditor::vista() const {
    VistaDoEditor v;
    v.telas = &telas;
    v.atual = atual;
    v.ferramenta = ferramenta;
    v.prop = prop;
    v.selecionada = selecionada;
    Alca alca = Alca::NENHUMA;
    v.sob = arrastando ? -1 : objetoNoCursor(alca);
    v.arrastando = arrastando;
    v.alca = alcaArrastada;
    v.grade = grade;
    v.escondido = escondido;
    v.cursorX = cursorX;
    v.cursorY = cursorY;
    v.botoes = &botoes;
    // The status line: what was just done or went wrong; after a while, the line
    // of the thing chosen.
    const TelaEditada& t = telas[size_t(atual)];
    v.estado = mensagem;
    v.estadoDeFalha = mensagemDeFalha;
    if (selecionada >= 0 && (mensagem.empty() || mensagemVencida)) {
        // TRANSLATORS: the status line over the thing chosen: its line's number and its text, as the file has it.
        v.estado = preencher(_("Line %d: %s"), selecionada + 1, t.descricao.linha(selecionada).texto.c_str());
        v.estadoDeFalha = false;
    } else if (!t.le && (mensagem.empty() || mensagemVencida)) {
        // TRANSLATORS: %s is why the screen's description does not read; C is the key.
        v.estado = preencher(_("%s (C puts the line aside)"), t.falha.c_str());
        v.estadoDeFalha = true;
    }
    return v;
}

void TelaDoEditor::ExecutarEditor(BITMAP*& tela) {
    desenhoPendente = true;
    while (!fim && !fimPedido()) {
        saida = tela;
        PassoEditor();
        if (desenhou) {
            apresentar(tela, buffer, true, false);
            if (mudancaEm >= 0 && telas[size_t(atual)].pintada) {
                ultimaDemora = double(relogioMs() - mudancaEm);
                piorDemora = std::max(piorDemora, ultimaDemora);
                mudancaEm = -1;
            }
        }
        // An idle pass works for the checker instead of sleeping all its wait, so
        // that the devices are looked at as often as ever.
        const long antes = relogioMs();
        if (ocioso) AquecerVeredito(AQUECIMENTO_POR_PASSO);
        descansar(int(std::max(0L, INTERVALO_DE_ESPERA - (relogioMs() - antes))));
        recolherEventos();
    }
}
