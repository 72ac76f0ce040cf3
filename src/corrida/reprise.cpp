// The recording and the replay of a run, and the outcome line with its run time.
#include "reprise.h"

#include <allegro.h>

#include "Menu.h"
#include "arquivoNovo.h"
#include "fantasma.h"
#include "hud.h"
#include "opcoes.h"
#include "parciais.h"
#include "arquivos.h"
#include "construcao.h"
#include "partida.h"
#include "resumo.h"
#include "plataforma.h"
#include "tempos.h"
#include "versao.h"
#include "frase.h"
#include "traducao.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include <sys/stat.h>

using cenarios::frase;

namespace {

std::string nomeDaGravacao;   // the file as the command line names it, as messages show it
std::string caminhoDaGravacao;   // and where it is written
// The recording is written by the game's thread, and saved by whichever thread
// finds the display gone; this keeps the two apart.
std::mutex travaDaGravacao;
bool gravando = false;
ArquivoNovo arquivoDaGravacao;
std::unique_ptr<CodificadorDeGravacao> codificador;
CabecalhoDaGravacao cabecalhoGravado;   // as the recording began
bool atalhoNaGravacao = false;          // F1 skipped the first stage in the game recorded
uint64_t somaDestesDados = 0;
bool emReprise = false;
bool reprisaRapida = false;
Gravacao reprise;
LeitorDeTrechos leitorDaReprise;
bool repriseEsgotada = false;
int statusDaReprise = 0;
std::string origemDaPartida;    // the folder the game was started in
bool repriseDoMenu = false;     // --replay best: the menu chooses which
bool somaConhecida = false;
std::string telasDaSoma;        // the stage pack's screens it was taken of ("" the official ones)
// Every game played live is recorded in memory too, to be kept as the best run
// when it sets the best time; one that outgrows the limit is not kept.
std::unique_ptr<CodificadorDeGravacao> naMemoria;
Gravacao fantasmaLido;          // --ghost FILE, read before the window opens
bool temFantasmaLido = false;
std::string nomeDoFantasmaLido;

std::string absoluto(const std::string& nome, const std::string& origem) {
    return nome.empty() || nome[0] == '/' || origem.empty() ? nome : origem + "/" + nome;
}

// A replay named without a folder that is not where the game was started may be
// one of the data folder's (the demo).
std::string replayAchado(const std::string& nome, const std::string& origem) {
    const std::string caminho = absoluto(nome, origem);
    struct stat info;
    if (nome.find('/') == std::string::npos && stat(caminho.c_str(), &info) != 0 && stat(nome.c_str(), &info) == 0)
        return nome;
    return caminho;
}

FimGravado fimGravado(Desfecho d) {
    return d == Desfecho::Vencida ? FimGravado::Vencida : d == Desfecho::Perdida ? FimGravado::Perdida
                                                                               : FimGravado::Abandonada;
}

const char* nomeDoFim(FimGravado f) {
    return f == FimGravado::Vencida ? "won" : f == FimGravado::Perdida ? "lost" : "quit";
}

// The recording's end, under the lock: its trailer, and its name. A game in which
// F1 skipped the first stage says so in its header, which is known only now: the
// file is then written again whole. "" or the fault.
std::string concluirArquivoDaGravacao(FimGravado fim) {
    std::string erro;
    if (atalhoNaGravacao) {
        CabecalhoDaGravacao c = cabecalhoGravado;
        c.atalho = true;
        codificador->concluirCom(c, fim);
        erro = arquivoDaGravacao.abrir(caminhoDaGravacao);
    } else {
        codificador->concluir(fim);
    }
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador.reset();
    gravando = false;
    if (!erro.empty()) {
        arquivoDaGravacao.descartar();
        return erro;
    }
    return arquivoDaGravacao.concluir();
}

void fecharGravacao(Desfecho d) {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    if (!gravando || !codificador) return;
    const std::string erro = concluirArquivoDaGravacao(fimGravado(d));
    if (!erro.empty()) {
        std::fprintf(stderr, "kessarin: %s: %s\n", nomeDaGravacao.c_str(), erro.c_str());
        statusDaReprise = 1;
    }
}

// A replay must end where the recording did, the same way.
void conferirFim(Desfecho d) {
    const FimGravado fim = fimGravado(d);
    if (fim == reprise.fim && partida.quadrosJogados == reprise.quadros) return;
    // TRANSLATORS: the outcomes are the words of the game's line on the terminal ("won", "lost", "quit").
    const std::string dito = frase(_("%s: the game went another way than recorded (%s after %ld frames, played: %s after %ld)"),
                                   nomeDaGravacao, nomeDoDesfecho(nomeDoFim(reprise.fim)), reprise.quadros,
                                   nomeDoDesfecho(nomeDoFim(fim)), partida.quadrosJogados);
    std::fprintf(stderr, "kessarin: %s\n", dito.c_str());
    statusDaReprise = 1;
}

// A command is written once its frame has been played: the loop may still end
// before it (ESC, a signal, the window closed), and then it is no frame of play.
uint16_t comandoPendente = 0;
bool temPendente = false;

// The temporary file keeps up with play: at each new screen and at least every
// two seconds what was played is handed to the system, so that a game that is
// killed leaves it there (the recording itself gets its name only at the end).
constexpr long DESCARGA_MS = 2000;
int telaDescarregada = -1;
long ultimaDescarga = 0;

void anotarQuadroJogado() {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    if (temPendente && naMemoria) {
        naMemoria->anotar(comandoPendente);
        if (naMemoria->bytes.size() > GRAVACAO_NA_MEMORIA_MAXIMA) naMemoria.reset();
    }
    if (!temPendente || !codificador) {
        temPendente = false;
        return;
    }
    temPendente = false;
    codificador->anotar(comandoPendente);
    atalhoNaGravacao = partida.atalhoUsado;
    const int tela = Controle.GetColunaDaTela();
    const long agora = relogioMs();
    const bool descarregar = tela != telaDescarregada || agora - ultimaDescarga >= DESCARGA_MS;
    if (descarregar) codificador->descarregar();
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador->bytes.clear();
    if (descarregar) {
        arquivoDaGravacao.descarregar();
        telaDescarregada = tela;
        ultimaDescarga = agora;
    }
}

// An end that does not come back through the game's loop (a fatal fault, the
// display gone): what was played is saved as a quit game; before play there is
// nothing to keep, and the temporary file goes.
void salvarDeRepente() {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    if (!gravando) return;
    gravando = false;
    if (!codificador) {
        arquivoDaGravacao.descartar();
        return;
    }
    const std::string erro = concluirArquivoDaGravacao(FimGravado::Abandonada);
    if (!erro.empty()) std::fprintf(stderr, "kessarin: %s: %s\n", nomeDaGravacao.c_str(), erro.c_str());
}

int heroiEscolhido() { return tela.GetPlayer1() == 2 ? 2 : 1; }
int jogadoresEscolhidos() { return doisJogadores() ? 2 : 1; }

// The data check sum, summed once when first needed; a fault ends the run.
uint64_t somaDosDados() {
    // The menu may have chosen another stage pack since.
    if (!somaConhecida || telasDaSoma != pastaDasTelas()) {
        const std::string erro = somarDadosDoJogo(somaDestesDados);
        if (!erro.empty()) falhaFatal(erro);
        somaConhecida = true;
        telasDaSoma = pastaDasTelas();
    }
    return somaDestesDados;
}

// The assists of this game: the recording's in a replay (its rules), the
// options' otherwise. A replay may be watched at another speed.
CabecalhoDaGravacao cabecalhoDestaPartida() {
    CabecalhoDaGravacao c{KESSARIN_VERSAO, jogadoresEscolhidos(), heroiEscolhido(), 0};
    c.velocidade = opcoesDoJogo.velocidade;
    c.vidasInfinitas = opcoesDoJogo.vidasInfinitas;
    c.atalho = partida.atalhoUsado;
    c.pacote = pacoteDestaPartida(c.chaveDoPacote);
    return c;
}

std::string textoDasAjudas(const CabecalhoDaGravacao& c) {
    if (c.velocidade != 100 && c.vidasInfinitas) return frase(_("speed %d %%, infinite lives"), c.velocidade);
    if (c.velocidade != 100) return frase(_("speed %d %%"), c.velocidade);
    return c.vidasInfinitas ? _("infinite lives") : "";
}

// Why a game keeps no best time, in words for the terminal ("" when it may).
std::string semRecorde(const CabecalhoDaGravacao& c) {
    if (c.temAjudas() && c.atalho) return frase(_("assists were on (%s) and F1 skipped the first stage"), textoDasAjudas(c));
    if (c.temAjudas()) return frase(_("assists were on (%s)"), textoDasAjudas(c));
    return c.atalho ? _("F1 skipped the first stage") : "";
}

// The outcome line with the reason its game keeps no best time.
std::string comMotivo(const std::string& linha, const std::string& motivo) {
    if (motivo.empty()) return linha;
    // TRANSLATORS: the outcome line, then why its game keeps no best time.
    return frase(_("%s; no best time: %s"), linha.substr(0, linha.size() - (!linha.empty() && linha.back() == '\n' ? 1 : 0)),
                 motivo) +
           "\n";
}

// Why no best time is kept, or no best run can be found, when no folder is named.
const char* const SEM_PASTA_DOS_RECORDES = N_("neither XDG_DATA_HOME nor HOME is set");

// Why there is no best run of a mode and hero at `caminho` to watch or race, said
// alike for --replay and --ghost; "" when there is one.
std::string semMelhorPartida(const std::string& caminho, int jogadores, int heroi) {
    if (caminho.empty()) return _("neither XDG_DATA_HOME nor HOME is set, so no best run is kept");
    struct stat info;
    if (stat(caminho.c_str(), &info) != 0 && errno == ENOENT)
        return frase(_("no best run of %s is kept yet"), nomeDaMelhorPartida(jogadores, heroi));
    return "";
}

// A best run named on the command line ("best:1p-tavo"), or the menu's choice's;
// none there ends the run with one line.
std::string caminhoDaMelhor(const std::string& nome, int& jogadores, int& heroi) {
    if (!nome.empty()) melhorPartidaDoNome(nome, jogadores, heroi);
    const std::string caminho = caminhoDaMelhorPartida(caminhoDosRecordes(), jogadores, heroi);
    if (const std::string falta = semMelhorPartida(caminho, jogadores, heroi); !falta.empty())
        falhaFatal(frase(_("%s: nothing to replay"), falta));
    return caminho;
}

void lerReprise(const std::string& caminho) {
    std::string erro = lerArquivoDeGravacao(caminho, nomeDaGravacao, reprise);
    if (erro.empty()) erro = conferirGravacao(reprise, somaDosDados(), nomeDaGravacao);
    if (!erro.empty()) falhaFatal(erro);
}

// A ghost is judged as a replay is, in the same words: a game of another version
// or other data would not race the game it was.
std::string lerFantasma(const std::string& caminho, const std::string& nome, Gravacao& g) {
    std::string erro = lerArquivoDeGravacao(caminho, nome, g);
    if (erro.empty()) erro = conferirGravacao(g, somaDosDados(), nome);
    return erro;
}

}  // namespace

std::string somarDadosDoJogo(uint64_t& soma) {
    soma = SOMA_INICIAL;
    auto somar = [&soma](const char* nome) -> std::string {
        std::string conteudo;
        if (!lerArquivoInteiro(nome, conteudo)) return frase(_("%s: cannot be read"), nome);
        const uint64_t tamanho = conteudo.size();
        unsigned char bytes[8];
        for (int i = 0; i < 8; ++i) bytes[i] = (unsigned char)(tamanho >> (8 * i));
        soma = somaFnv(soma, reinterpret_cast<const unsigned char*>(nome), std::strlen(nome) + 1);
        soma = somaFnv(soma, bytes, sizeof bytes);
        soma = somaFnv(soma, reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size());
        return "";
    };
    for (const auto& estagio : NOMES_MAPAS)
        for (const char* nome : estagio) {
            const std::string erro = somar(nome);
            if (!erro.empty()) return erro;
        }
    return somar(POSICIONAMENTO);
}

std::string pacoteDestaPartida(uint64_t& chave) {
    chave = 0;
    const PacoteEmJogo* p = pacoteEmJogo();
    if (!p) return "";
    chave = std::strtoull(p->chave.c_str(), nullptr, 16);
    std::string r;
    for (const char c : p->nome.substr(0, NOME_DO_PACOTE_MAXIMO)) r += c >= ' ' && c < 127 ? c : '?';
    return r.empty() ? "?" : r;
}

std::string conferirPacote(const CabecalhoDaGravacao& g, const std::string& pacote, uint64_t chave,
                           const std::string& nome) {
    const std::string& de = g.pacote;
    if (de == pacote && g.chaveDoPacote == chave) return "";
    // TRANSLATORS: --pack is the command line's option: keep it as it is.
    if (pacote.empty()) return frase(_("%s: was played on the stage pack %s: watch it with --pack %s"), nome, de, de);
    if (de.empty()) return frase(_("%s: was played on the official stages, not on the stage pack %s"), nome, pacote);
    if (de == pacote) return frase(_("%s: was played on another version of the stage pack %s"), nome, de);
    return frase(_("%s: was played on the stage pack %s, not on %s"), nome, de, pacote);
}

std::string conferirGravacao(const Gravacao& g, uint64_t soma, const std::string& nome) {
    if (g.cabecalho.versao != KESSARIN_VERSAO)
        return frase(_("%s: was recorded by Kessarin %s, this is Kessarin %s"), nome, g.cabecalho.versao, KESSARIN_VERSAO);
    uint64_t chave = 0;
    const std::string pacote = pacoteDestaPartida(chave);
    if (std::string erro = conferirPacote(g.cabecalho, pacote, chave, nome); !erro.empty()) return erro;
    if (g.cabecalho.somaDosDados != soma)
        return frase(_("%s: was recorded with other data files (collision maps or zombie placement)"), nome);
    return "";
}

std::string lerArquivoDeGravacao(const std::string& caminho, const std::string& nome, Gravacao& g) {
    // A FIFO or a device is refused before it is opened: opening one may wait for
    // ever, and reading one may never end.
    struct stat info;
    if (stat(caminho.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return frase(_("%s: is not a regular file"), nome);
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return frase(_("%s: cannot be opened (%s)"), nome, std::strerror(errno));
    std::string erro;
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode))
        erro = frase(_("%s: is not a regular file"), nome);
    else if (size_t(info.st_size) > TAMANHO_MAXIMO_DA_GRAVACAO)
        erro = frase(_("%s: is %lld bytes, a replay is at most %zu"), nome, static_cast<long long>(info.st_size),
                     TAMANHO_MAXIMO_DA_GRAVACAO);
    std::string dados;
    if (erro.empty()) {
        dados.resize(TAMANHO_MAXIMO_DA_GRAVACAO + 1);
        dados.resize(std::fread(&dados[0], 1, dados.size(), f));
        if (std::ferror(f)) erro = frase(_("%s: cannot be read (%s)"), nome, std::strerror(errno));
    }
    std::fclose(f);
    if (!erro.empty()) return erro;
    return lerGravacao(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), nome, g);
}

void prepararReprise(const Opcoes& opcoes, const std::string& origem) {
    origemDaPartida = origem;
    std::string melhor;
    // --ghost FILE is read now, so that a fault in it is said before the window opens.
    if (opcoes.fantasma && !opcoes.arquivoDoFantasma.empty() && !pedeMelhorPartida(opcoes.arquivoDoFantasma, melhor)) {
        const std::string nome = nomeNaMensagem(opcoes.arquivoDoFantasma);
        if (opcoes.arquivoDoFantasma[0] != '/' && origem.empty())
            falhaFatal(frase(_("%s: the folder the game was started in is gone, so a name relative to it cannot be "
                               "found: give the whole path"),
                             nome));
        const std::string erro =
            lerFantasma(replayAchado(opcoes.arquivoDoFantasma, origem), nome, fantasmaLido);
        if (!erro.empty()) falhaFatal(erro);
        temFantasmaLido = true;
        nomeDoFantasmaLido = nome;
    }
    if (opcoes.reproduzir.empty() && opcoes.gravar.empty()) return;
    const std::string& pedido = opcoes.reproduzir.empty() ? opcoes.gravar : opcoes.reproduzir;
    nomeDaGravacao = nomeNaMensagem(pedido);
    if (!opcoes.reproduzir.empty() && pedeMelhorPartida(opcoes.reproduzir, melhor)) {
        emReprise = true;
        reprisaRapida = opcoes.rapido;
        esperasDesligadas = reprisaRapida;
        if (melhor.empty()) {
            repriseDoMenu = true;   // read once the menu has chosen
        } else {
            int jogadores = 1, heroi = 1;
            const std::string caminho = caminhoDaMelhor(melhor, jogadores, heroi);
            nomeDaGravacao = nomeNaMensagem(caminho);
            lerReprise(caminho);
        }
        return;
    }
    // Without the folder the game was started in, a relative name would be read in
    // the data folder instead.
    if (pedido[0] != '/' && origem.empty())
        falhaFatal(frase(_("%s: the folder the game was started in is gone, so a name relative to it cannot be "
                           "found: give the whole path"),
                         nomeDaGravacao));
    somaDosDados();
    if (!opcoes.reproduzir.empty()) {
        lerReprise(replayAchado(opcoes.reproduzir, origem));
        emReprise = true;
        reprisaRapida = opcoes.rapido;
        esperasDesligadas = reprisaRapida;
    } else {
        // The target is judged now, before the window opens: a folder, a device or a
        // file that cannot be replaced is said at once, not after the game.
        caminhoDaGravacao = absoluto(opcoes.gravar, origem);
        const std::string erro = arquivoDaGravacao.abrir(caminhoDaGravacao);
        if (!erro.empty()) falhaFatal(nomeDaGravacao + ": " + erro);
        gravando = true;
        aoTerminarDeRepente(salvarDeRepente);
        instalarSinais();   // from here a signal ends the run through the game, which saves
    }
}

bool reprisaDoMenu() { return repriseDoMenu; }

void carregarReprisaDaEscolha() {
    int jogadores = jogadoresEscolhidos(), heroi = heroiEscolhido();
    const std::string caminho = caminhoDaMelhor("", jogadores, heroi);
    nomeDaGravacao = nomeNaMensagem(caminho);
    lerReprise(caminho);
}

static void comecarFantasma();

void prepararCorrida() {
    resumoDaPartida = ResumoDaPartida{};
    // The assists: a replay's are its own rules.
    const CabecalhoDaGravacao ajudas = emReprise ? reprise.cabecalho : cabecalhoDestaPartida();
    partida.vidasInfinitas = ajudas.vidasInfinitas;
    velocidadeDasAjudas = ajudas.velocidade;
    Controle.SetVelocidade(emReprise && opcoesDoJogo.foiDada("speed") ? opcoesDoJogo.velocidade : ajudas.velocidade);
    if (emReprise && ajudas.temAjudas()) escreverNaSaida(frase(_("replay with assists: %s\n"), textoDasAjudas(ajudas)));
    if (emReprise && ajudas.atalho) escreverNaSaida(_("replay of a game in which F1 skipped the first stage\n"));

    comecarFantasma();
    // The splits are against the ghost raced, else against the best run.
    Parciais doRecorde{};
    recordeDe(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), doRecorde);
    const bool comFantasma = fantasmaDaPartida.ativo();
    comecarParciais(comFantasma ? fantasmaDaPartida.parciais() : doRecorde, comFantasma);
}

// The ghost of this game, if one was asked for and there is one to race.
static void comecarFantasma() {
    fantasmaDaPartida.desligar();
    if (!opcoesDoJogo.fantasma) return;
    if (temFantasmaLido) {
        // A game of another mode or hero races as it was played: said, since its
        // times are not this game's to beat.
        const std::string seu = nomeDaMelhorPartida(fantasmaLido.cabecalho.jogadores, fantasmaLido.cabecalho.heroi);
        const std::string deste = nomeDaMelhorPartida(jogadoresEscolhidos(), heroiEscolhido());
        if (seu != deste) {
            // TRANSLATORS: the games' modes and heroes, as the best runs' names say them ("1p-tavo").
            const std::string dito = frase(_("%s: a game of %s, raced beside this game of %s"), nomeDoFantasmaLido, seu, deste);
            std::fprintf(stderr, "kessarin: %s\n", dito.c_str());
        }
        fantasmaDaPartida.comecar(fantasmaLido);
        return;
    }
    std::string nome;
    pedeMelhorPartida(opcoesDoJogo.arquivoDoFantasma.empty() ? "best" : opcoesDoJogo.arquivoDoFantasma, nome);
    int jogadores = jogadoresEscolhidos(), heroi = heroiEscolhido();
    if (!nome.empty()) melhorPartidaDoNome(nome, jogadores, heroi);
    const std::string caminho = caminhoDaMelhorPartida(caminhoDosRecordes(), jogadores, heroi);
    // No best run yet is no fault: the game is played without a ghost, said only
    // when the ghost was asked for on the command line.
    if (const std::string falta = semMelhorPartida(caminho, jogadores, heroi); !falta.empty()) {
        if (opcoesDoJogo.foiDada("ghost") || opcoesDoJogo.detalhado)
            std::fprintf(stderr, "kessarin: %s\n", frase(_("%s: no ghost this game"), falta).c_str());
        return;
    }
    Gravacao g;
    const std::string erro = lerFantasma(caminho, nomeNaMensagem(caminho), g);
    if (!erro.empty()) {
        std::fprintf(stderr, "kessarin: %s\n", frase(_("%s: no ghost this game"), erro).c_str());
        return;
    }
    fantasmaDaPartida.comecar(g);
}

bool assistindoReprise() { return emReprise; }

void escolherComoNaGravacao() {
    tela.definirEscolha(reprise.cabecalho.jogadores == 2 ? MODO_DOIS_JOGADORES : MODO_UM_JOGADOR, reprise.cabecalho.heroi);
    definirModoTexto(-1);   // as the menu leaves it for play
}

void comecarGravacao() {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    // The one in memory gets its data check sum only if it is kept.
    if (!emReprise) naMemoria = std::make_unique<CodificadorDeGravacao>(cabecalhoDestaPartida());
    if (!gravando) return;
    CabecalhoDaGravacao cabecalho = cabecalhoDestaPartida();
    cabecalho.somaDosDados = somaDosDados();
    cabecalhoGravado = cabecalho;
    atalhoNaGravacao = false;
    codificador = std::make_unique<CodificadorDeGravacao>(cabecalho);
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador->bytes.clear();
}

FonteDeComandos fonteDaPartida() {
    if (emReprise)
        return [](Comando& c) {
            uint16_t gravado = 0;
            if (!leitorDaReprise.proximo(reprise, gravado)) {
                repriseEsgotada = true;
                return false;
            }
            const Comando teclado = lerDispositivos(doisJogadores());
            c = decodificar(gravado);
            c.pausa = teclado.pausa;
            c.sair = teclado.sair;
            return true;
        };
    if (gravando || naMemoria)
        return [](Comando& c) {
            anotarQuadroJogado();
            c = lerDispositivos(doisJogadores());
            comandoPendente = codificar(c);
            temPendente = true;
            return true;
        };
    return nullptr;
}

bool aoFimDaPartida(Desfecho d) {
    const long quadros = partida.quadrosJogados;
    anotarQuadroJogado();   // the frame that ended the game
    // How the game ended is a fact once its last frame is played: the recording
    // has it, whole on disk, before anything that may wait or fail (the best
    // times' lock, a full disk) and so before the display may go or a signal come.
    fecharGravacao(d);
    std::string linha, avisos;
    const CabecalhoDaGravacao cabecalho = cabecalhoDestaPartida();
    ResumoDaPartida& r = resumoDaPartida;
    r = ResumoDaPartida{};
    if (emReprise) {
        linha = linhaDoDesfecho(nomeDoFim(fimGravado(d)), quadros, 0, false);
        Parciais semUso;   // the screen shows the best time to beat beside a replay's
        r.recorde.recorde = recordeDe(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), semUso);
    } else if (d == Desfecho::Vencida && !cabecalho.valeRecorde()) {
        // A game won with an assist, or by skipping a stage, keeps no best time.
        linha = comMotivo(registrarDerrota(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), quadros,
                                           avisos, "won", &r.recorde),
                          semRecorde(cabecalho));
        if (cabecalho.temAjudas()) r.semRecorde.push_back(frase(_("assists: %s"), textoDasAjudas(cabecalho)));
        if (cabecalho.atalho) r.semRecorde.push_back(_("F1 skipped the first stage"));
    } else if (d == Desfecho::Vencida && caminhoDosRecordes().empty()) {
        linha = comMotivo(linhaDoDesfecho("won", quadros, 0, false), _(SEM_PASTA_DOS_RECORDES));
        r.semRecorde.push_back(_(SEM_PASTA_DOS_RECORDES));
    } else if (d == Desfecho::Vencida) {
        MelhorPartida melhor;
        std::copy(std::begin(partida.quadrosPorTela), std::end(partida.quadrosPorTela), melhor.parciais.begin());
        melhor.nomeDaGravacao = arquivoDaMelhorPartida(jogadoresEscolhidos(), heroiEscolhido());
        if (naMemoria) {
            std::lock_guard<std::mutex> trava(travaDaGravacao);
            naMemoria->concluir(FimGravado::Vencida);
            Gravacao g;
            const std::string& b = naMemoria->bytes;
            if (lerGravacao(reinterpret_cast<const unsigned char*>(b.data()), b.size(), "", g).empty()) {
                g.cabecalho.somaDosDados = somaDosDados();
                melhor.gravacao = bytesDaGravacao(g);
            }
            naMemoria.reset();
        }
        linha = registrarVitoria(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), quadros, avisos, &melhor,
                                 &r.recorde);
        if (!r.recorde.naoGuardado.empty()) r.semRecorde.push_back(r.recorde.naoGuardado);
    } else {
        linha = registrarDerrota(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), quadros, avisos, "lost",
                                 &r.recorde);
    }
    Parciais parciais;
    std::copy(std::begin(partida.quadrosPorTela), std::end(partida.quadrosPorTela), parciais.begin());
    if (d == Desfecho::Vencida && mostraParciais()) linha = comParciais(linha, parciais);
    // The same on the last picture of the game.
    r.pronto = true;
    r.reprise = emReprise;
    r.quadros = quadros;
    r.comParciais = mostraParciais();
    r.parciais = parciais;
    r.contra = parciaisDeComparacao();
    r.contraFantasma = comparaComFantasma();
    std::fputs(avisos.c_str(), stderr);
    escreverNaSaida(linha);
    if (emReprise) conferirFim(d);
    return !reprisaRapida;
}

int encerrarReprise(Desfecho d) {
    if (d == Desfecho::Abandonada) {
        fecharGravacao(d);
        if (emReprise) {
            escreverNaSaida(linhaDoDesfecho(nomeDoFim(FimGravado::Abandonada), partida.quadrosJogados, 0, false));
            if (repriseEsgotada) conferirFim(d);
        }
    }
    return statusDaReprise;
}

void descartarReprise() {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    arquivoDaGravacao.descartar();
    gravando = false;
}
