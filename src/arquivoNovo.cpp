/*
 * Fills a temporary file and puts it in the target's place with one rename, using POSIX calls
 * beneath a stdio stream. The calls run abrir, then escrever as often as needed, then concluir.
 * The first failed write is remembered: later ones do nothing, and concluir then removes the
 * temporary file instead of renaming it.
 */
#include "arquivoNovo.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

static std::string falha(int erro) { return std::string("cannot be written (") + std::strerror(erro) + ")"; }

ArquivoNovo::~ArquivoNovo() { descartar(); }

std::string ArquivoNovo::abrir(const std::string& alvo) {
    descartar();
    destino = alvo;
    erroDeEscrita = 0;
    // A name beside the target, in the same folder, so that the rename stays on one
    // file system.
    std::vector<char> modelo(alvo.begin(), alvo.end());
    const char sufixo[] = ".XXXXXX";
    // sizeof counts the closing NUL, which mkstemp needs to read the array as a C string.
    modelo.insert(modelo.end(), sufixo, sufixo + sizeof sufixo);
    const int fd = mkstemp(modelo.data());
    if (fd < 0) return falha(errno);
    temporario = modelo.data();
    // mkstemp makes the file private; a finished file gets the usual permissions.
    const mode_t mascara = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mascara);
    fchmod(fd, 0666 & ~mascara);
    arquivo = fdopen(fd, "wb");
    if (!arquivo) {
        const int e = errno;
        close(fd);
        unlink(temporario.c_str());
        temporario.clear();
        return falha(e);
    }
    return "";
}

void ArquivoNovo::escrever(const std::string& bytes) {
    if (!arquivo || bytes.empty() || erroDeEscrita) return;
    if (std::fwrite(bytes.data(), 1, bytes.size(), arquivo) != bytes.size()) erroDeEscrita = errno ? errno : EIO;
}

std::string ArquivoNovo::concluir() {
    if (!arquivo) return falha(EBADF);
    int e = erroDeEscrita;
    if (!e && std::fflush(arquivo) != 0) e = errno;
    // Synced before the rename, so that the real name does not reach the disk ahead of its data.
    if (!e && fsync(fileno(arquivo)) != 0) e = errno;
    if (std::fclose(arquivo) != 0 && !e) e = errno;
    arquivo = nullptr;
    if (!e && std::rename(temporario.c_str(), destino.c_str()) != 0) e = errno;
    if (e) {
        unlink(temporario.c_str());
        temporario.clear();
        return falha(e);
    }
    temporario.clear();
    return "";
}

void ArquivoNovo::descartar() {
    if (arquivo) std::fclose(arquivo);
    arquivo = nullptr;
    if (!temporario.empty()) unlink(temporario.c_str());
    temporario.clear();
}
