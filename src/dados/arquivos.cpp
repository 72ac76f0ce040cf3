// The data folder: the table of its files, opening one safely, and the start-up
// check of them all.
#include "arquivos.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "formatos.h"
#include "preencher.h"
#include "traducao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using T = TipoArquivo;

namespace {

// A name already met in an earlier group, or earlier in its own.
constexpr bool jaListado(size_t grupo, size_t i) {
    for (size_t g = 0; g <= grupo; ++g) {
        const GrupoDeArquivos& a = grupoDoJogo(g);
        for (size_t j = 0; j < (g == grupo ? i : a.quantos); ++j)
            if (mesmoNome(a.nomes[j], grupoDoJogo(grupo).nomes[i])) return true;
    }
    return false;
}

constexpr size_t contarArquivos() {
    size_t n = 0;
    for (size_t g = 0; g < GRUPOS_DO_JOGO; ++g)
        for (size_t i = 0; i < grupoDoJogo(g).quantos; ++i) n += !jaListado(g, i);
    return n;
}

// The manifest's groups made one list, each file once, where it is first named.
constexpr std::array<ArquivoDeDados, contarArquivos()> listarArquivos() {
    std::array<ArquivoDeDados, contarArquivos()> r{};
    size_t n = 0;
    for (size_t g = 0; g < GRUPOS_DO_JOGO; ++g) {
        const GrupoDeArquivos& a = grupoDoJogo(g);
        for (size_t i = 0; i < a.quantos; ++i)
            if (!jaListado(g, i)) r[n++] = {a.nomes[i], a.tipo};
    }
    return r;
}

constexpr std::array<ArquivoDeDados, contarArquivos()> TABELA = listarArquivos();

}  // namespace

const ArquivoDeDados* const ARQUIVOS_DE_DADOS = TABELA.data();
const size_t NUMERO_DE_ARQUIVOS = TABELA.size();

namespace {
std::string telasDoPacote;   // "" : the official screens
}  // namespace

void usarTelasDe(const std::string& pasta) { telasDoPacote = pasta; }
const std::string& pastaDasTelas() { return telasDoPacote; }

bool ehArquivoDeTela(const char* nome) {
    for (const auto& estagio : FIGURAS_DAS_TELAS)
        for (const char* n : estagio)
            if (mesmoNome(n, nome)) return true;
    for (const auto& estagio : NOMES_MAPAS)
        for (const char* n : estagio)
            if (mesmoNome(n, nome)) return true;
    return mesmoNome(POSICIONAMENTO, nome);
}

std::string caminhoDoArquivo(const char* nome) {
    if (telasDoPacote.empty() || !ehArquivoDeTela(nome)) return nome;
    std::string caminho = telasDoPacote + "/" + nome;
    struct stat info {};
    return ::lstat(caminho.c_str(), &info) == 0 ? caminho : std::string(nome);
}

// Opens nome for reading. Anything but a regular file is refused before it is
// opened (a FIFO would block the open for ever, a device never ends, a folder has
// no bytes), and so is a file larger than maximo. The open itself cannot block,
// and what was opened is looked at again, in case the name was changed between.
static std::string abrir(const char* nomeDoArquivo, uint64_t maximo, int& fd, uint64_t& tamanho, TipoArquivo tipo) {
    fd = -1;
    // A pack's screen is named by where it is, so that a fault points at it.
    const std::string caminho = caminhoDoArquivo(nomeDoArquivo);
    const char* const nome = caminho.c_str();
    struct stat info {};
    if (::stat(nome, &info) != 0) return std::string(nome) + ": " + _("is missing or unreadable");
    if (S_ISDIR(info.st_mode)) return std::string(nome) + ": " + _("is a folder, not a regular file");
    if (!S_ISREG(info.st_mode)) return std::string(nome) + ": " + _("is not a regular file");
    fd = ::open(nome, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::string(nome) + ": " + _("is missing or unreadable");
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        fd = -1;
        return std::string(nome) + ": " + _("is not a regular file");
    }
    tamanho = uint64_t(info.st_size);
    if (tamanho > maximo) {
        ::close(fd);
        fd = -1;
        if (tipo == T::Mapa)
            return std::string(nome) + ": " +
                   preencher(_("is %s bytes, a collision map is %s (800 x 600 cells of a digit and a separator)"),
                             std::to_string(tamanho).c_str(), std::to_string(TAMANHO_MAPA).c_str());
        // TRANSLATORS: a size such as "64 MiB", then the file's size in bytes.
        return std::string(nome) + ": " +
               preencher(_("is larger than %s (%s bytes), the largest file of its kind the game reads"),
                         tamanhoLegivel(maximo).c_str(), std::to_string(tamanho).c_str());
    }
    return "";
}

std::string lerArquivoDeDados(const char* nome, TipoArquivo tipo, std::string& conteudo) {
    int fd;
    uint64_t tamanho = 0;
    std::string erro = abrir(nome, maiorTamanho(tipo), fd, tamanho, tipo);
    if (!erro.empty()) return erro;
    // Never more than the size checked: a file that grows meanwhile is read as it was.
    conteudo.assign(size_t(tamanho), '\0');
    size_t lidos = 0;
    const bool ok = tamanho == 0 ||
                    lerTrecho(fd, 0, size_t(tamanho), reinterpret_cast<unsigned char*>(&conteudo[0]), lidos);
    ::close(fd);
    if (!ok) return caminhoDoArquivo(nome) + ": " + preencher(_("cannot be read (%s)"), std::strerror(errno));
    conteudo.resize(lidos);
    return "";
}

std::string abrirArquivoDeDados(const char* nome, TipoArquivo tipo, int& fd, uint64_t& tamanho) {
    return abrir(nome, maiorTamanho(tipo), fd, tamanho, tipo);
}

bool lerArquivoInteiro(const char* nome, std::string& conteudo) {
    return lerArquivoDeDados(nome, T::Imagem, conteudo).empty();
}

// The start-up check: what can be known without reading a picture or a sound in
// full. Sounds and collision maps are read whole when they are loaded, and pictures
// in full (the game's own a block of rows at a time), by the same checks.
std::string verificarArquivo(const ArquivoDeDados& a) {
    int fd;
    Fonte f;
    std::string erro = abrir(a.nome, maiorTamanho(a.tipo), fd, f.tamanho, a.tipo);
    if (!erro.empty()) return erro;
    const std::string caminho = caminhoDoArquivo(a.nome);   // as abrir names it
    const char* const nome = caminho.c_str();
    f.fd = fd;
    switch (a.tipo) {
    case T::Imagem:
    case T::ImagemTelaCheia: erro = verificarBmp(f, nome, a.tipo == T::ImagemTelaCheia); break;
    case T::Amostra: erro = verificarWav(f, nome); break;
    case T::Mapa:
        // A map of the right size is read whole when it is loaded; one of another
        // size is read whole now, so that the fault named is the reader's own (a
        // carriage return, a short row), not just the size.
        if (f.tamanho != uint64_t(TAMANHO_MAPA)) {
            std::string conteudo(size_t(f.tamanho), '\0');
            if (!f.ler(0, conteudo.size(), reinterpret_cast<unsigned char*>(&conteudo[0])))
                erro = std::string(nome) + ": " + _("cannot be read");
            else
                erro = lerCelulasDoMapa(reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size(),
                                        nome, nullptr);
        }
        break;
    case T::Musica:   // small: walked whole
    case T::Posicionamento: {
        std::string conteudo(size_t(f.tamanho), '\0');
        if (!f.ler(0, conteudo.size(), reinterpret_cast<unsigned char*>(&conteudo[0]))) {
            erro = std::string(nome) + ": " + _("cannot be read");
            break;
        }
        TabelaInimigos t;
        erro = a.tipo == T::Musica
                   ? verificarMidi(reinterpret_cast<const unsigned char*>(conteudo.data()), conteudo.size(), nome)
                   : lerPosicionamento(conteudo, nome, t);
        break;
    }
    }
    ::close(fd);
    return erro;
}

std::string verificarArquivos() {
    // Started from the wrong folder, every file is missing: say that, not the first.
    size_t presentes = 0;
    struct stat info {};
    for (size_t i = 0; i < NUMERO_DE_ARQUIVOS; ++i) presentes += ::lstat(ARQUIVOS_DE_DADOS[i].nome, &info) == 0;
    if (presentes == 0) {
        char pasta[4096];
        const char* aqui = ::getcwd(pasta, sizeof pasta) ? pasta : ".";
        // TRANSLATORS: after a folder's name; kessarin and run-game.sh are commands, and stay.
        return std::string(aqui) + ": " +
               _("holds none of the game's data files (the game runs in its data folder: start it with the "
                 "kessarin command, or run-game.sh in the source tree)");
    }
    for (size_t i = 0; i < NUMERO_DE_ARQUIVOS; ++i) {
        std::string erro = verificarArquivo(ARQUIVOS_DE_DADOS[i]);
        if (!erro.empty()) return erro;
    }
    return "";
}
