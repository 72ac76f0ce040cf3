/*
 * Puts a stage pack in play, from the command line or the menu, and exports or imports one as a
 * file. Either way the loaders are pointed at the pack, the world is read and the level checker
 * proves the screens, with the records switched to match. On the command line jogo.cpp spreads
 * these steps around init and a fault ends the run; from the menu one call does them all, and a
 * fault goes back to what was in play.
 */
#include "pacotesDoJogo.h"

#include <sys/stat.h>

#include <cstdio>

#include "arquivoNovo.h"   // nomeNaMensagem
#include "arranque.h"
#include "construcao.h"
#include "partilha.h"
#include "plataforma.h"
#include "preencher.h"
#include "telaPintada.h"   // nomeDaDescricao
#include "tempos.h"
#include "traducao.h"
#include "veredito.h"

namespace {

// The best times, runs and ghosts of the stages in play.
void usarRecordesDoQueSeJoga() {
    const PacoteEmJogo* p = pacoteEmJogo();
    usarRecordesDoPacote(p ? p->chave : "");
}

// A name on the command line, read from the folder the game was started in.
std::string daOrigem(const std::string& nome, const std::string& origem) {
    // By the time a pack is prepared the run may have moved into the data folder, where a relative
    // name would point elsewhere: fases/a from /home/ana becomes /home/ana/fases/a. An absolute or
    // empty name, or an unknown origem, leaves it as given.
    return nome.empty() || nome[0] == '/' || origem.empty() ? nome : origem + "/" + nome;
}

}  // namespace

bool partilhaPedida(const Opcoes& o) { return !o.pacoteExportado.empty() || !o.arquivoImportado.empty(); }

int partilharPacote(const Opcoes& o, const std::string& origem) {
    std::string erro;
    if (!o.pacoteExportado.empty()) {
        const std::string pedido =
            o.pacoteExportado.find('/') == std::string::npos ? o.pacoteExportado : daOrigem(o.pacoteExportado, origem);
        erro = exportarPacote(pedido, daOrigem(o.arquivoDaExportacao, origem));
        if (erro.empty())
            escreverNaSaida(preencher(_("The stage pack %s is written into %s"), nomeNaMensagem(o.pacoteExportado).c_str(),
                                      nomeNaMensagem(o.arquivoDaExportacao).c_str()) +
                            "\n");
    } else {
        Pacote p;
        erro = importarPacote(daOrigem(o.arquivoImportado, origem), p);
        if (erro.empty())
            // TRANSLATORS: the pack's name in its folder, its name on its card, and the folder it went into.
            escreverNaSaida(preencher(_("The stage pack %s (%s) is installed in %s"), p.nome.c_str(),
                                      textoMostravel(p.ficha.nome).c_str(), nomeNaMensagem(p.pasta).c_str()) +
                            "\n");
    }
    if (erro.empty()) return 0;
    falhaFatal(erro);
}

void prepararPacote(const Opcoes& o, const std::string& origem) {
    if (o.pacote.empty()) return;
    const std::string pedido = o.pacote.find('/') == std::string::npos ? o.pacote : daOrigem(o.pacote, origem);
    if (const std::string erro = jogarPacote(pedido); !erro.empty()) falhaFatal(erro);
    usarRecordesDoQueSeJoga();
}

std::string provarPacoteEmJogo() {
    const PacoteEmJogo* p = pacoteEmJogo();
    if (!p) return "";
    const std::string marca = p->pasta + "/provado";
    struct stat info;
    // The mark's presence is enough, its words are not read. It is written only after the loop
    // below has passed every screen, so a failure leaves none.
    if (stat(marca.c_str(), &info) == 0 && S_ISREG(info.st_mode)) return "";
    for (int coluna = 0; coluna < COLUNAS_DE_TELAS; ++coluna) {
        // Columns run through the stages in turn: with 10 screens to a stage, column 13 would be
        // screen 3 of stage 1, both counted from 0.
        const Veredito v = verificarTela(coluna / TELAS_POR_ESTAGIO, coluna % TELAS_POR_ESTAGIO);
        if (!v.passou())
            return nomeNaMensagem(p->origem + "/" + cenarios::nomeDaDescricao(coluna)) + ": " +
                   preencher(_("%s (the level checker; kessarin --edit shows where)"), v.falhas.front().texto.c_str());
    }
    // Not kept is no fault: the pack is proved again the next time.
    escreverArquivoNovo(marca, "every screen passes the level checker\n");
    return "";
}

std::vector<Pacote> pacotesDoMenu(bool detalhado) {
    std::string avisos;
    std::vector<Pacote> p = pacotesInstalados(avisos);
    if (detalhado && !avisos.empty()) {
        for (size_t i = 0, f; i < avisos.size(); i = f + 1) {
            f = avisos.find('\n', i);
            std::fprintf(stderr, "kessarin: %s\n",
                         preencher(_("%s: not offered"), avisos.substr(i, f - i).c_str()).c_str());
        }
    }
    return p;
}

std::string jogarPacoteDoMenu(const Pacote* pacote) {
    const PacoteEmJogo* antes = pacoteEmJogo();
    // A copy, since the switch below may change what antes points to.
    const std::string origemAntes = antes ? antes->origem : "";
    std::string erro;
    if (pacote) erro = jogarPacote(*pacote);
    else jogarOficial();
    if (erro.empty()) erro = carregarMundo();
    if (erro.empty()) erro = provarPacoteEmJogo();
    if (!erro.empty()) {
        // Back to what was in play, which was read whole before.
        if (origemAntes.empty() || !jogarPacote(origemAntes).empty()) jogarOficial();
        // The failed attempt may have left its own maps or zombies in Controle.
        carregarMundo();
    }
    // Done after the way back too, so the records belong to what is in play in the end, not to the
    // pack that failed.
    usarRecordesDoQueSeJoga();
    return erro;
}
