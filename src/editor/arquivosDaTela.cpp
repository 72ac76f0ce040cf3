#include "arquivosDaTela.h"

#include <unistd.h>

#include "arquivoNovo.h"
#include "descricao.h"
#include "leitura.h"
#include "telaPintada.h"

std::string caminhoDaTela(const std::string& pasta, int coluna) {
    return (pasta.empty() || pasta.back() == '/' ? pasta : pasta + "/") + cenarios::nomeDaDescricao(coluna);
}

// Read as every file of a pack is: only a regular file within a description's
// size, never through a link or a pipe.
std::string lerTextoDaTela(const std::string& pasta, int coluna, std::string& texto) {
    texto.clear();
    int fd = -1;
    if (std::string erro = abrirPasta(pasta, true, nomeNaMensagem(pasta), fd); !erro.empty()) return erro;
    const std::string arquivo = cenarios::nomeDaDescricao(coluna), mostrado = nomeNaPasta(pasta, arquivo);
    std::string erro;
    const Leitura l = lerDaPasta(fd, arquivo, cenarios::MAIOR_DESCRICAO, "a screen description", mostrado, texto, erro);
    close(fd);
    if (l == Leitura::Ausente) return mostrado + ": is missing";
    return l == Leitura::Lido ? "" : erro;
}

std::string salvarTextoDaTela(const std::string& pasta, int coluna, const std::string& texto) {
    const std::string caminho = caminhoDaTela(pasta, coluna);
    const std::string erro = escreverArquivoNovo(caminho, texto);
    return erro.empty() ? "" : nomeNaMensagem(caminho) + ": not saved: " + erro;
}
