#include "leitura.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivoNovo.h"   // nomeNaMensagem

namespace {

std::string tipoRecusado(mode_t modo) {
    if (S_ISLNK(modo)) return "is a link: a pack holds plain files only";
    if (S_ISDIR(modo)) return "is a folder, not a regular file";
    return "is not a regular file";
}

// What is left once the file is open: whether it is still a regular file, its
// size, and its bytes, never more than maximo of them.
Leitura lerAberto(int fd, size_t maximo, const char* oQue, const std::string& mostrado, std::string& conteudo,
                  std::string& erro) {
    struct stat info {};
    // The name may have changed hands between the look and the open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        erro = mostrado + ": is not a regular file";
        return Leitura::Recusado;
    }
    if (uint64_t(info.st_size) > maximo) {
        ::close(fd);
        erro = mostrado + ": is " + std::to_string(info.st_size) + " bytes, " + oQue + " is at most " +
               std::to_string(maximo);
        return Leitura::Recusado;
    }
    // Never more than the size allowed, even of a file that grows meanwhile.
    char bloco[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bloco, sizeof bloco);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            erro = mostrado + ": cannot be read (" + std::strerror(errno) + ")";
            break;
        }
        if (n == 0) break;
        if (conteudo.size() + size_t(n) > maximo) {
            erro = mostrado + ": grew past " + std::to_string(maximo) + " bytes while it was read, " + oQue +
                   " is at most that";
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
    if (e == ENOENT) return mostrado + ": is missing";
    if (::lstat(caminho.c_str(), &info) == 0 && (S_ISLNK(info.st_mode) ? !seguirLigacao : !S_ISDIR(info.st_mode)))
        return mostrado + (S_ISLNK(info.st_mode) ? ": is a link, not the pack's own folder" : ": is not a folder");
    return mostrado + ": cannot be opened (" + std::strerror(e) + ")";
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
        erro = mostrado + ": cannot be read (" + std::strerror(errno) + ")";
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
        erro = mostrado + ": " + (e == ELOOP ? tipoRecusado(S_IFLNK) : "cannot be read (" + std::string(std::strerror(e)) + ")");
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
