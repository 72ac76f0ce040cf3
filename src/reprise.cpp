// The recording and the replay of a run, and the outcome line with its run time.
#include "reprise.h"

#include <allegro.h>

#include "Menu.h"
#include "arquivoNovo.h"
#include "arquivos.h"
#include "arranque.h"
#include "partida.h"
#include "plataforma.h"
#include "tempos.h"
#include "versao.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

#include <sys/stat.h>

namespace {

std::string nomeDaGravacao;   // the file as the command line names it, as messages show it
// The recording is written by the game's thread, and saved by whichever thread
// finds the display gone; this keeps the two apart.
std::mutex travaDaGravacao;
bool gravando = false;
ArquivoNovo arquivoDaGravacao;
std::unique_ptr<CodificadorDeGravacao> codificador;
uint64_t somaDestesDados = 0;
bool emReprise = false;
bool reprisaRapida = false;
Gravacao reprise;
size_t trechoAtual = 0;
uint32_t quadroDoTrecho = 0;
bool repriseEsgotada = false;
int statusDaReprise = 0;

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

void fecharGravacao(Desfecho d) {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    if (!gravando || !codificador) return;
    codificador->concluir(fimGravado(d));
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador.reset();
    gravando = false;
    const std::string erro = arquivoDaGravacao.concluir();
    if (!erro.empty()) {
        std::fprintf(stderr, "kessarin: %s: %s\n", nomeDaGravacao.c_str(), erro.c_str());
        statusDaReprise = 1;
    }
}

// A replay must end where the recording did, the same way.
void conferirFim(Desfecho d) {
    const FimGravado fim = fimGravado(d);
    if (fim == reprise.fim && partida.quadrosJogados == reprise.quadros) return;
    std::fprintf(stderr, "kessarin: %s: the game went another way than recorded (%s after %ld frames, played: %s after %ld)\n",
                 nomeDaGravacao.c_str(), nomeDoFim(reprise.fim), reprise.quadros, nomeDoFim(fim), partida.quadrosJogados);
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
    if (!temPendente || !codificador) return;
    temPendente = false;
    codificador->anotar(comandoPendente);
    const int tela = Controle.GetNumeroEstagio() * 6 + Controle.GetFaseEstagio();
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
    codificador->concluir(FimGravado::Abandonada);
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador.reset();
    const std::string erro = arquivoDaGravacao.concluir();
    if (!erro.empty()) std::fprintf(stderr, "kessarin: %s: %s\n", nomeDaGravacao.c_str(), erro.c_str());
}

int heroiEscolhido() { return tela.GetPlayer1() == 2 ? 2 : 1; }
int jogadoresEscolhidos() { return doisJogadores() ? 2 : 1; }

}  // namespace

std::string somarDadosDoJogo(uint64_t& soma) {
    soma = SOMA_INICIAL;
    auto somar = [&soma](const char* nome) -> std::string {
        std::string conteudo;
        if (!lerArquivoInteiro(nome, conteudo)) return std::string(nome) + ": cannot be read";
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

std::string conferirGravacao(const Gravacao& g, uint64_t soma, const std::string& nome) {
    if (g.cabecalho.versao != KESSARIN_VERSAO)
        return nome + ": was recorded by Kessarin " + g.cabecalho.versao + ", this is Kessarin " + KESSARIN_VERSAO;
    if (g.cabecalho.somaDosDados != soma)
        return nome + ": was recorded with other data files (collision maps or zombie placement)";
    return "";
}

std::string lerArquivoDeGravacao(const std::string& caminho, const std::string& nome, Gravacao& g) {
    // A FIFO or a device is refused before it is opened: opening one may wait for
    // ever, and reading one may never end.
    struct stat info;
    if (stat(caminho.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return nome + ": is not a regular file";
    std::FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f) return nome + ": cannot be opened (" + std::strerror(errno) + ")";
    std::string erro;
    if (fstat(fileno(f), &info) != 0 || !S_ISREG(info.st_mode))
        erro = nome + ": is not a regular file";
    else if (size_t(info.st_size) > TAMANHO_MAXIMO_DA_GRAVACAO)
        erro = nome + ": is " + std::to_string(info.st_size) + " bytes, a replay is at most " +
               std::to_string(TAMANHO_MAXIMO_DA_GRAVACAO);
    std::string dados;
    if (erro.empty()) {
        dados.resize(TAMANHO_MAXIMO_DA_GRAVACAO + 1);
        dados.resize(std::fread(&dados[0], 1, dados.size(), f));
        if (std::ferror(f)) erro = nome + ": cannot be read (" + std::strerror(errno) + ")";
    }
    std::fclose(f);
    if (!erro.empty()) return erro;
    return lerGravacao(reinterpret_cast<const unsigned char*>(dados.data()), dados.size(), nome, g);
}

void prepararReprise(const Opcoes& opcoes, const std::string& origem) {
    if (opcoes.reproduzir.empty() && opcoes.gravar.empty()) return;
    const std::string& pedido = opcoes.reproduzir.empty() ? opcoes.gravar : opcoes.reproduzir;
    nomeDaGravacao = nomeNaMensagem(pedido);
    // Without the folder the game was started in, a relative name would be read in
    // the data folder instead.
    if (pedido[0] != '/' && origem.empty())
        falhaFatal(nomeDaGravacao + ": the folder the game was started in is gone, so a name relative to it " +
                   "cannot be found: give the whole path");
    std::string erro = somarDadosDoJogo(somaDestesDados);
    if (!erro.empty()) falhaFatal(erro);
    if (!opcoes.reproduzir.empty()) {
        erro = lerArquivoDeGravacao(replayAchado(opcoes.reproduzir, origem), nomeDaGravacao, reprise);
        if (erro.empty()) erro = conferirGravacao(reprise, somaDestesDados, nomeDaGravacao);
        if (!erro.empty()) falhaFatal(erro);
        emReprise = true;
        reprisaRapida = opcoes.rapido;
        esperasDesligadas = reprisaRapida;
    } else {
        // The target is judged now, before the window opens: a folder, a device or a
        // file that cannot be replaced is said at once, not after the game.
        erro = arquivoDaGravacao.abrir(absoluto(opcoes.gravar, origem));
        if (!erro.empty()) falhaFatal(nomeDaGravacao + ": " + erro);
        gravando = true;
        aoTerminarDeRepente(salvarDeRepente);
        instalarSinais();   // from here a signal ends the run through the game, which saves
    }
}

bool assistindoReprise() { return emReprise; }

void escolherComoNaGravacao() {
    tela.definirEscolha(reprise.cabecalho.jogadores == 2 ? MODO_DOIS_JOGADORES : MODO_UM_JOGADOR, reprise.cabecalho.heroi);
    definirModoTexto(-1);   // as the menu leaves it for play
}

void comecarGravacao() {
    std::lock_guard<std::mutex> trava(travaDaGravacao);
    if (!gravando) return;
    codificador = std::make_unique<CodificadorDeGravacao>(
        CabecalhoDaGravacao{KESSARIN_VERSAO, jogadoresEscolhidos(), heroiEscolhido(), somaDestesDados});
    arquivoDaGravacao.escrever(codificador->bytes);
    codificador->bytes.clear();
}

FonteDeComandos fonteDaPartida() {
    if (emReprise)
        return [](Comando& c) {
            while (trechoAtual < reprise.trechos.size() && quadroDoTrecho == reprise.trechos[trechoAtual].quadros) {
                ++trechoAtual;
                quadroDoTrecho = 0;
            }
            if (trechoAtual == reprise.trechos.size()) {
                repriseEsgotada = true;
                return false;
            }
            ++quadroDoTrecho;
            const Comando teclado = lerDispositivos(doisJogadores());
            c = decodificar(reprise.trechos[trechoAtual].comando);
            c.pausa = teclado.pausa;
            c.sair = teclado.sair;
            return true;
        };
    if (gravando)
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
    std::string linha, avisos;
    if (emReprise) {
        linha = linhaDoDesfecho(nomeDoFim(fimGravado(d)), quadros, 0, false);
    } else if (d == Desfecho::Vencida) {
        linha = registrarVitoria(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), quadros, avisos);
    } else {
        linha = registrarDerrota(caminhoDosRecordes(), jogadoresEscolhidos(), heroiEscolhido(), quadros, avisos);
    }
    std::fputs(avisos.c_str(), stderr);
    escreverNaSaida(linha);
    anotarQuadroJogado();   // the frame that ended the game
    fecharGravacao(d);
    if (emReprise) conferirFim(d);
    return !reprisaRapida;
}

int encerrarReprise(Desfecho d) {
    if (d == Desfecho::Abandonada) {
        fecharGravacao(d);
        if (emReprise) {
            escreverNaSaida(linhaDoDesfecho("quit", partida.quadrosJogados, 0, false));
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

void desenharCronometro(BITMAP* destino) {
    if (!opcoesDoJogo.cronometro || !destino) return;
    const std::string t = tempoDeJogo(partida.quadrosJogados);
    const int largura = text_length(font, t.c_str());
    textout_ex(destino, font, t.c_str(), LARGURA_TELA - largura - 4, ALTURA_TELA - text_height(font) - 4,
               makecol(255, 255, 255), makecol(0, 0, 0));
}
