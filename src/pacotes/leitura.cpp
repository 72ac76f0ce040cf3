#include "leitura.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivoNovo.h"   // nomeNaMensagem
#include "frase.h"
#include "traducao.h"

using cenarios::frase;

namespace {

std::string tipoRecusado(mode_t modo) {
    if (S_ISLNK(modo)) return _("is a link: a pack holds plain files only");
    if (S_ISDIR(modo)) return _("is a folder, not a regular file");
    return _("is not a regular file");
}

// What is left once the file is open: whether it is still a regular file, its
// size, and its bytes, never more than maximo of them.
Leitura lerAberto(int fd, size_t maximo, const char* oQue, const std::string& mostrado, std::string& conteudo,
                  std::string& erro) {
    struct stat info {};
    // The name may have changed hands between the look and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        erro = frase(_("%s: is not a regular file"), mostrado);
        return Leitura::Recusado;
    }
    if (uint64_t(info.st_size) > maximo) {
        ::close(fd);
        // TRANSLATORS: the second %s is what the file is meant to be ("a pack's card", "a screen description").
        erro = frase(_("%s: is %lld bytes, %s is at most %zu"), mostrado, static_cast<long long>(info.st_size), oQue,
                     maximo);
        return Leitura::Recusado;
    }
    // Never more than the size allowed, even of a file that grows meanwhile.
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            erro = frase(_("%s: cannot be read (%s)"), mostrado, std::strerror(errno));
            break;
        }
        if (n == 0) break;
        if (conteudo.size() + size_t(n) > maximo) {
            erro = frase(_("%s: grew past %zu bytes while it was read, %s is at most that"), mostrado, maximo, oQue);
            break;
        }
        conteudo.append(bloco, size_t(n));
    }
    ::close(fd);
    if (!erro.empty()) {
        conteudo.clear();
        return Leitura::Recusado;
    }
    return Leitura::Lido;
}

}  // namespace

std::string nomeNaPasta(const std::string& pasta, const std::string& nome) {
    return nomeNaMensagem(pasta.empty() || pasta.back() == '/' ? pasta + nome : pasta + "/" + nome);
}

std::string abrirPasta(const std::string& caminho, bool seguirLigacao, const std::string& mostrado, int& fd) {
    const int bandeiras = O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK | (seguirLigacao ? 0 : O_NOFOLLOW);
    fd = ::open(caminho.c_str(), bandeiras);
    if (fd >= 0) return "";
    const int e = errno;
    struct stat info {};
    if (e == ENOENT) return frase(_("%s: is missing"), mostrado);
    if (::lstat(caminho.c_str(), &info) == 0 && (S_ISLNK(info.st_mode) ? !seguirLigacao : !S_ISDIR(info.st_mode)))
        return frase(S_ISLNK(info.st_mode) ? _("%s: is a link, not the pack's own folder") : _("%s: is not a folder"),
                     mostrado);
    return frase(_("%s: cannot be opened (%s)"), mostrado, std::strerror(e));
}

namespace {

// The file `nome` in the folder `pasta` (AT_FDCWD: nome is a path), its links
// followed only when seguir is true.
Leitura lerEm(int pasta, const std::string& nome, bool seguir, size_t maximo, const char* oQue,
              const std::string& mostrado, std::string& conteudo, std::string& erro) {
    conteudo.clear();
    erro.clear();
    struct stat info {};
    if (::fstatat(pasta, nome.c_str(), &info, seguir ? 0 : AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return Leitura::Ausente;
        erro = frase(_("%s: cannot be read (%s)"), mostrado, std::strerror(errno));
        return Leitura::Recusado;
    }
    // Judged before it is opened: opening a FIFO or a device may wait or act.
    if (!S_ISREG(info.st_mode)) {
        erro = mostrado + ": " + tipoRecusado(info.st_mode);
        return Leitura::Recusado;
    }
    const int fd = ::openat(pasta, nome.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | (seguir ? 0 : O_NOFOLLOW));
    if (fd < 0) {
        const int e = errno;
        erro = e == ELOOP ? mostrado + ": " + tipoRecusado(S_IFLNK) : frase(_("%s: cannot be read (%s)"), mostrado, std::strerror(e));
        return Leitura::Recusado;
    }
    return lerAberto(fd, maximo, oQue, mostrado, conteudo, erro);
}

}  // namespace

Leitura lerDaPasta(int pasta, const std::string& nome, size_t maximo, const char* oQue, const std::string& mostrado,
                   std::string& conteudo, std::string& erro) {
    return lerEm(pasta, nome, false, maximo, oQue, mostrado, conteudo, erro);
}

Leitura lerArquivo(const std::string& caminho, size_t maximo, const char* oQue, const std::string& mostrado,
                   std::string& conteudo, std::string& erro) {
    return lerEm(AT_FDCWD, caminho, true, maximo, oQue, mostrado, conteudo, erro);
}
