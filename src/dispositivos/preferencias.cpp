/*
 * Finds, reads, merges and writes the player's settings. Both loading and saving go through
 * lerArquivoDaConfiguracao, so a file refused when read is also refused when written. At start-up
 * prepararConfiguracao lays the command line over the file and leaves the result in the options,
 * controlesDoJogo and configuracaoDoJogo; salvarConfiguracaoDoJogo therefore needs it to have run
 * first. Changes from the options screen take another path, guardarMudancas, which starts from the
 * file on disk and not from the merged settings.
 */
#include "preferencias.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "arquivoNovo.h"
#include "entrada.h"
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

// Includes what the command line changed, so saving this object writes those options to the file
// too.
Configuracao configuracaoDoJogo;

std::string caminhoDaConfiguracao() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kessarin/kessarin.cfg";
    const char* casa = std::getenv("HOME");
    if (casa && casa[0] == '/') return std::string(casa) + "/.config/kessarin/kessarin.cfg";   // a relative one is ignored too
    return "";
}

namespace {

// The file and its text (`texto`).
LeituraDaConfiguracao lerArquivoDaConfiguracao(const std::string& caminho, std::string& texto) {
    LeituraDaConfiguracao r;
    const std::string nome = nomeNaMensagem(caminho);
    // Builds the result for a refused file: motivo keeps only the name and reason, so that
    // salvarConfiguracao can put them in a sentence of its own, while avisos gets the full line.
    auto ignorar = [&](const std::string& porque) {
        r.ignorada = true;
        r.motivo = nome + ": " + porque;
        r.avisos.push_back(preencher(_("%s: the settings file is ignored"), r.motivo.c_str()));
        return r;
    };
    // Not blocking: a pipe or a device in the file's place must not hold up the game.
    const int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        // ENOTDIR means that a part of the path is not a folder, so no file can be there; it
        // counts as absent, without a warning. Other errors, such as a denied permission, are
        // reported.
        if (errno == ENOENT || errno == ENOTDIR) {
            r.encontrada = false;
            return r;
        }
        return ignorar(preencher(_("cannot be read (%s)"), std::strerror(errno)));
    }
    struct stat info {};
    std::string falha;
    // Checked on the open descriptor, not the path, so the answer is about the very file that is
    // read below.
    if (fstat(fd, &info) != 0) {
        falha = preencher(_("cannot be read (%s)"), std::strerror(errno));
    } else if (S_ISDIR(info.st_mode)) {
        falha = _("is a folder, not a file");
    } else if (!S_ISREG(info.st_mode)) {
        falha = _("is not a regular file");
    } else if (size_t(info.st_size) > TAMANHO_MAXIMO_CONFIGURACAO) {
        falha = preencher(_("is %s bytes, a settings file is at most %s"), std::to_string(info.st_size).c_str(),
                          std::to_string(TAMANHO_MAXIMO_CONFIGURACAO).c_str());
    } else {
        // Never more than the limit, even from a file that grows while it is read.
        char bloco[4096];
        for (;;) {
            const ssize_t n = read(fd, bloco, sizeof bloco);
            // A signal interrupted the read before any data came; it is simply tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                falha = preencher(_("cannot be read (%s)"), std::strerror(errno));
                break;
            }
            if (n == 0) break;
            texto.append(bloco, size_t(n));
            // Tested after each block, so texto may pass the limit by less than one block before
            // the file is refused; a file of exactly the limit is accepted.
            if (texto.size() > TAMANHO_MAXIMO_CONFIGURACAO) {
                falha = preencher(_("is more than %s bytes, the most a settings file may be"),
                                  std::to_string(TAMANHO_MAXIMO_CONFIGURACAO).c_str());
                break;
            }
        }
    }
    // Each branch above falls through to here instead of returning, so the descriptor is closed on
    // failure as well.
    close(fd);
    if (!falha.empty()) return ignorar(falha);
    return lerConfiguracao(texto, nome);
}

}  // namespace

LeituraDaConfiguracao carregarConfiguracao(const std::string& caminho) {
    std::string texto;
    return lerArquivoDaConfiguracao(caminho, texto);
}

// Only options actually given touch c; the rest keep the file's value. If both fullscreen and
// windowed are given, windowed is applied last and wins, whatever their order on the command line.
void aplicarOpcoes(const Opcoes& opcoes, Configuracao& c) {
    if (opcoes.foiDada("scale")) c.escala = opcoes.escala;
    if (opcoes.foiDada("fullscreen")) c.telaCheia = true;
    if (opcoes.foiDada("windowed")) c.telaCheia = false;
    if (opcoes.foiDada("ghost")) c.fantasma = true;
    if (opcoes.foiDada("speed")) c.velocidade = opcoes.velocidade;
    if (opcoes.foiDada("infinite-lives")) c.vidasInfinitas = true;
    if (opcoes.foiDada("language")) c.idioma = opcoes.idioma;
}

std::string salvarConfiguracao(const std::string& caminho, const Configuracao& c, const std::string& autor) {
    namespace fs = std::filesystem;
    const fs::path destino(caminho);
    std::error_code erro;
    // A folder that already exists is no error here, and the error_code form reports failure
    // without throwing.
    fs::create_directories(destino.parent_path(), erro);
    if (erro)
        return nomeNaMensagem(destino.parent_path().string()) + ": " +
               preencher(_("the folder cannot be made (%s)"), erro.message().c_str());
    // Read again as it is now: the player's own lines are kept, and a file that
    // cannot be read whole is never written over.
    std::string antigo, texto;
    const LeituraDaConfiguracao lida = lerArquivoDaConfiguracao(caminho, antigo);
    if (lida.ignorada)
        return preencher(_("%s: it was not read whole, so it is left as it is and the settings are not saved"),
                         lida.motivo.c_str());
    // autor matters only for a new file; an existing one is edited from the text just read into
    // antigo.
    if (!lida.encontrada)
        texto = textoDaConfiguracao(c, autor);
    else if (!atualizarTextoDaConfiguracao(antigo, c, texto))
        return nomeNaMensagem(caminho) + ": " + _("its settings cannot be changed in place, so it is left as it is");
    const std::string falha = escreverArquivoNovo(caminho, texto);
    return falha.empty() ? "" : nomeNaMensagem(caminho) + ": " + falha;
}

// Compares two states of the screen and carries only the differences to the file's own settings.
// With scale 2 in the file and 3 from the command line, both states hold 3, so the file keeps 2.
// Speed, ghost and infinite lives are not compared, and so stay as the file has them.
std::string guardarMudancas(const Configuracao& antes, const Configuracao& depois) {
    const std::string caminho = caminhoDaConfiguracao();
    // TRANSLATORS: XDG_CONFIG_HOME and HOME are the names of environment variables, and stay.
    const char* const semLugar = _("the settings cannot be saved: neither XDG_CONFIG_HOME nor HOME is set");
    if (caminho.empty()) return semLugar;
    // An unreadable file gives the defaults here, but they do not replace it: salvarConfiguracao
    // reads the file again and refuses.
    Configuracao c = carregarConfiguracao(caminho).configuracao;
    if (depois.escala != antes.escala) c.escala = depois.escala;
    if (depois.telaCheia != antes.telaCheia) c.telaCheia = depois.telaCheia;
    if (depois.volumeMusica != antes.volumeMusica) c.volumeMusica = depois.volumeMusica;
    if (depois.volumeEfeitos != antes.volumeEfeitos) c.volumeEfeitos = depois.volumeEfeitos;
    if (!(depois.controles == antes.controles)) c.controles = depois.controles;
    if (depois.idioma != antes.idioma) c.idioma = depois.idioma;
    return salvarConfiguracao(caminho, c, "the options screen");
}

// Drops the warnings of this early reading; prepararConfiguracao reads the file again and prints
// them.
std::string idiomaDaConfiguracao() {
    const std::string caminho = caminhoDaConfiguracao();
    return caminho.empty() ? "auto" : carregarConfiguracao(caminho).configuracao.idioma;
}

void prepararConfiguracao(Opcoes& opcoes) {
    const std::string caminho = caminhoDaConfiguracao();
    LeituraDaConfiguracao lida;
    // With no path there is nothing to open; marking the file as not found leaves lida with its
    // default settings.
    if (caminho.empty())
        lida.encontrada = false;
    else
        lida = carregarConfiguracao(caminho);
    // --save-settings names a file it cannot read when it refuses to write it.
    if (!(opcoes.salvarConfiguracao && lida.ignorada))
        for (const std::string& aviso : lida.avisos) std::fprintf(stderr, "kessarin: %s\n", aviso.c_str());
    if (opcoes.detalhado) {
        if (caminho.empty())
            std::fprintf(stderr, "kessarin: %s\n", _("settings: neither XDG_CONFIG_HOME nor HOME is set: the defaults"));
        else if (!lida.encontrada)
            std::fprintf(stderr, "kessarin: %s\n",
                         preencher(_("settings: no file %s: the defaults"), nomeNaMensagem(caminho).c_str()).c_str());
        else if (!lida.ignorada)
            std::fprintf(stderr, "kessarin: %s\n",
                         preencher(_("settings: read from %s"), nomeNaMensagem(caminho).c_str()).c_str());
    }
    Configuracao& c = lida.configuracao;
    aplicarOpcoes(opcoes, c);
    // The merged values go back into opcoes, so code that reads the options sees the file's
    // settings too. Language and volumes are not copied there; they are kept in
    // configuracaoDoJogo.
    opcoes.escala = c.escala;
    opcoes.telaCheia = c.telaCheia;
    opcoes.fantasma = c.fantasma;
    opcoes.velocidade = c.velocidade;
    opcoes.vidasInfinitas = c.vidasInfinitas;
    controlesDoJogo = c.controles;
    configuracaoDoJogo = c;
}

int salvarConfiguracaoDoJogo() {
    const std::string caminho = caminhoDaConfiguracao();
    // Counts on falhaFatal not returning; otherwise an empty path would go on to
    // salvarConfiguracao.
    if (caminho.empty()) falhaFatal(_("the settings cannot be saved: neither XDG_CONFIG_HOME nor HOME is set"));
    const std::string erro = salvarConfiguracao(caminho, configuracaoDoJogo);
    if (!erro.empty()) falhaFatal(erro);
    escreverNaSaida("kessarin: " + preencher(_("settings written to %s"), nomeNaMensagem(caminho).c_str()) + "\n");
    return 0;
}

// definirVolumes takes the effects first, then the music.
void aplicarVolumes(const Configuracao& c) { definirVolumes(c.volumeEfeitos, c.volumeMusica); }
