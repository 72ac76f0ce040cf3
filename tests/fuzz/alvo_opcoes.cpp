// The command line over any words: the input's bytes split at NUL into at most 64
// words after the program's name. Whatever it is given, the reader ends in one of
// its three ways (play, leave with 0 and the help or the version, leave with 2 and
// one line "kessarin: ..." and the hint), gives what it accepts in range, and reads
// the same words again to the same result: nothing of one reading leaks into the
// next (getopt's state among it). The language and the data folder read ahead of
// it, for the help's language, are the ones it takes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "configuracao.h"
#include "opcoes.h"

namespace {

ResultadoDasOpcoes ler(const std::vector<std::string>& palavras) {
    std::vector<std::string> copia = palavras;   // getopt may permute the words it is given
    std::vector<char*> argv;
    for (std::string& p : copia) argv.push_back(p.data());
    argv.push_back(nullptr);
    return lerOpcoes(static_cast<int>(argv.size() - 1), argv.data());
}

bool iguais(const ResultadoDasOpcoes& a, const ResultadoDasOpcoes& b) {
    const Opcoes &x = a.opcoes, &y = b.opcoes;
    return a.sair == b.sair && a.status == b.status && a.saida == b.saida && x.escala == y.escala &&
           x.telaCheia == y.telaCheia && x.janela == y.janela && x.somenteInteira == y.somenteInteira &&
           x.semSom == y.semSom && x.pastaDeDados == y.pastaDeDados && x.gravar == y.gravar &&
           x.reproduzir == y.reproduzir && x.arquivoDoFantasma == y.arquivoDoFantasma &&
           x.velocidade == y.velocidade && x.vidasInfinitas == y.vidasInfinitas && x.pacote == y.pacote &&
           x.pacoteExportado == y.pacoteExportado && x.arquivoDaExportacao == y.arquivoDaExportacao &&
           x.arquivoImportado == y.arquivoImportado && x.editar == y.editar && x.pacoteEditado == y.pacoteEditado &&
           x.idioma == y.idioma && x.dadas == y.dadas;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    std::vector<std::string> palavras = {"kessarin"};
    std::string palavra;
    for (size_t i = 0; i < tamanho && palavras.size() <= 64; ++i) {
        if (dados[i] == 0) {
            palavras.push_back(palavra);
            palavra.clear();
        } else {
            palavra += static_cast<char>(dados[i]);
        }
    }
    if (palavras.size() <= 64) palavras.push_back(palavra);

    const ResultadoDasOpcoes r = ler(palavras);
    if (r.sair) {
        if (r.status == 2) {
            // One line of the fault, then the hint.
            const std::string dica = "\nTry 'kessarin --help' for more information.\n";
            if (r.saida.rfind("kessarin: ", 0) != 0 || r.saida.size() < dica.size() ||
                r.saida.compare(r.saida.size() - dica.size(), dica.size(), dica) != 0 ||
                r.saida.find('\n') != r.saida.size() - dica.size())
                std::abort();
        } else if (r.status != 0 || r.saida.empty()) {
            std::abort();
        }
    } else {
        const Opcoes& o = r.opcoes;
        if (r.status != 0 || o.escala < 0 || o.escala > 8 || o.velocidade < 50 || o.velocidade > 100 ||
            o.velocidade % 10 != 0 || (!o.idioma.empty() && !idiomaValido(o.idioma)))
            std::abort();
        // What is read ahead for the language agrees with the whole reading.
        std::vector<std::string> copia = palavras;
        std::vector<char*> argv;
        for (std::string& p : copia) argv.push_back(p.data());
        argv.push_back(nullptr);
        const IdiomaDaLinhaDeComando antes = idiomaDaLinhaDeComando(static_cast<int>(argv.size() - 1), argv.data());
        if (antes.idioma != o.idioma || antes.pastaDeDados != o.pastaDeDados) std::abort();
    }
    if (!iguais(r, ler(palavras))) std::abort();
    return 0;
}
