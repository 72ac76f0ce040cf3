#include "pacotesDoJogo.h"

#include "arquivoNovo.h"   // nomeNaMensagem
#include "arranque.h"
#include "construcao.h"
#include "partilha.h"
#include "plataforma.h"

namespace {

// A name on the command line, read from the folder the game was started in.
std::string daOrigem(const std::string& nome, const std::string& origem) {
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
            escreverNaSaida("kessarin: the stage pack " + nomeNaMensagem(o.pacoteExportado) + " is written into " +
                            nomeNaMensagem(o.arquivoDaExportacao) + "\n");
    } else {
        Pacote p;
        erro = importarPacote(daOrigem(o.arquivoImportado, origem), p);
        if (erro.empty())
            escreverNaSaida("kessarin: the stage pack " + p.nome + " (" + textoMostravel(p.ficha.nome) +
                            ") is installed in " + nomeNaMensagem(p.pasta) + "\n");
    }
    if (erro.empty()) return 0;
    falhaFatal(erro);
}

void prepararPacote(const Opcoes& o, const std::string& origem) {
    if (o.pacote.empty()) return;
    const std::string pedido = o.pacote.find('/') == std::string::npos ? o.pacote : daOrigem(o.pacote, origem);
    if (const std::string erro = jogarPacote(pedido); !erro.empty()) falhaFatal(erro);
}

std::string jogarPacoteDoMenu(const std::string& pasta) {
    std::string erro = jogarPacote(pasta);
    if (erro.empty()) erro = carregarMundo();
    if (!erro.empty()) {
        jogarOficial();
        carregarMundo();
    }
    return erro;
}
