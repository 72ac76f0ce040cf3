#include "arquivosDaTela.h"

#include <unistd.h>

#include "arquivoNovo.h"
#include "descricao.h"
#include "leitura.h"
#include "preencher.h"
#include "telaPintada.h"
#include "traducao.h"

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
    const Leitura l = lerDaPasta(fd, arquivo, cenarios::MAIOR_DESCRICAO, _("a screen description"), mostrado, texto, erro);
    close(fd);
    // TRANSLATORS: %s is the screen description's file, named as the player knows it.
    if (l == Leitura::Ausente) return preencher(_("%s: is missing"), mostrado.c_str());
    return l == Leitura::Lido ? "" : erro;
}

std::string salvarTextoDaTela(const std::string& pasta, int coluna, const std::string& texto) {
    const std::string caminho = caminhoDaTela(pasta, coluna);
    const std::string erro = escreverArquivoNovo(caminho, texto);
    // TRANSLATORS: the first %s is the screen description's file, the second why it could not be written.
    return erro.empty() ? "" : preencher(_("%s: not saved: %s"), nomeNaMensagem(caminho).c_str(), erro.c_str());
}
