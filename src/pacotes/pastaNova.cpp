/*
 * Builds a folder out of sight and gives it its real name in one rename. abrir makes the parent
 * folders, clears what dead runs left and creates a locked hidden folder beside the target;
 * escrever adds files to it, and concluir renames it. descartar, which the destructor also calls,
 * removes a folder that was not renamed. The calls share temporaria and trava: escrever and
 * concluir refuse with EBADF while trava is -1. The lock is how removerVelhas tells a folder still
 * being filled from an abandoned one.
 */
#include "pastaNova.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "frase.h"
#include "traducao.h"

using cenarios::frase;

namespace {

// A target packs/gelo is filled as packs/.gelo.kessarin- plus six letters; removerVelhas looks for
// this same shape, so a changed mark would leave folders with the old one behind.
const char MARCA[] = ".kessarin-";   // between the target's name and mkdtemp's six letters

std::string falha(int erro) { return frase(_("cannot be written (%s)"), std::strerror(erro)); }

// "a/gelo" gives "a" and "gelo" gives "."; "/gelo" needs its own case, or its parent would come
// out empty.
std::string pastaDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

std::string nomeDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The hidden folders of a target left by a game that was killed: the game's own
// name for them, a folder of this user that no game holds locked any more.
void removerVelhas(const std::string& pasta, const std::string& prefixo) {
    DIR* d = opendir(pasta.c_str());
    if (!d) return;
    std::vector<std::string> velhas;
    while (const dirent* e = readdir(d)) {
        const std::string nome = e->d_name;
        // The exact length counts too: for the prefix .gelo.kessarin-, 15 characters, a name must
        // have 21.
        if (nome.size() != prefixo.size() + 6 || nome.compare(0, prefixo.size(), prefixo) != 0) continue;
        const std::string caminho = pasta + "/" + nome;
        const int fd = open(caminho.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        // The kernel drops a flock when its holder dies, so getting it without waiting means that
        // no one is filling the folder.
        if (fstat(fd, &info) == 0 && info.st_uid == geteuid() && flock(fd, LOCK_EX | LOCK_NB) == 0)
            velhas.push_back(caminho);
        close(fd);
    }
    closedir(d);
    for (const std::string& v : velhas) removerPastaDeArquivos(v);
}

}  // namespace

bool criarPastas(const std::string& caminho) {
    for (size_t i = 1; i <= caminho.size(); ++i) {
        if (i < caminho.size() && caminho[i] != '/') continue;
        const std::string parte = caminho.substr(0, i);
        // a/b/c is made as a, a/b, a/b/c. EEXIST may also mean a plain file, which the stat after
        // the loop finds out.
        if (mkdir(parte.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    struct stat info {};
    if (stat(caminho.c_str(), &info) != 0) return false;
    if (!S_ISDIR(info.st_mode)) {
        errno = ENOTDIR;
        return false;
    }
    return true;
}

bool removerPastaDeArquivos(const std::string& pasta) {
    const int fd = open(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) return false;
    // On success the DIR owns fd, and closedir closes it; only a failed fdopendir leaves the close
    // to us.
    DIR* d = fdopendir(fd);
    if (!d) {
        close(fd);
        return false;
    }
    // One failure does not stop the loop: the other files still go, but the folder stays and the
    // result is false.
    bool tudo = true;
    std::vector<std::string> nomes;
    while (const dirent* e = readdir(d)) {
        const std::string nome = e->d_name;
        if (nome != "." && nome != "..") nomes.push_back(nome);
    }
    for (const std::string& nome : nomes) {
        struct stat info {};
        // A file or a link goes; a folder inside is no folder this game made.
        if (fstatat(fd, nome.c_str(), &info, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(info.st_mode) ||
            unlinkat(fd, nome.c_str(), 0) != 0)
            tudo = false;
    }
    closedir(d);
    return tudo && rmdir(pasta.c_str()) == 0;
}

PastaNova::~PastaNova() { descartar(); }

std::string PastaNova::abrir(const std::string& pedido) {
    descartar();
    destino = pedido;
    const std::string pasta = pastaDe(destino);
    if (!criarPastas(pasta)) return falha(errno);
    const std::string prefixo = "." + nomeDe(destino) + MARCA;
    removerVelhas(pasta, prefixo);
    std::string modelo = (pasta == "/" ? "/" : pasta + "/") + prefixo + "XXXXXX";
    if (!mkdtemp(&modelo[0])) return falha(errno);
    temporaria = modelo;
    trava = open(temporaria.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (trava < 0 || flock(trava, LOCK_EX | LOCK_NB) != 0) {
        // Kept before descartar, whose own system calls may change errno.
        const int e = errno;
        descartar();
        return falha(e);
    }
    return "";
}

std::string PastaNova::escrever(const std::string& nome, const std::string& bytes) {
    if (trava < 0) return falha(EBADF);
    // Opened relative to the locked folder; O_EXCL makes a second file of the same name a fault
    // instead of an overwrite.
    const int fd = openat(trava, nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return falha(errno);
    size_t feitos = 0;
    while (feitos < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + feitos, bytes.size() - feitos);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int e = errno;
            close(fd);
            return falha(e);
        }
        feitos += size_t(n);
    }
    const bool ok = fsync(fd) == 0;
    const int e = errno;
    // close runs even after a failed fsync, whose error, saved in e, is the one then reported.
    if (close(fd) != 0 || !ok) return falha(ok ? errno : e);
    return "";
}

PastaNova::Fim PastaNova::concluir(std::string& erro) {
    erro.clear();
    if (trava < 0) {
        erro = falha(EBADF);
        return Fim::Falhou;
    }
    fsync(trava);
    // Never over what is there: a folder of that name may have come meanwhile, and
    // a plain rename would put this one over it when it is empty.
    if (renameat2(AT_FDCWD, temporaria.c_str(), AT_FDCWD, destino.c_str(), RENAME_NOREPLACE) != 0) {
        // The lstat below may overwrite errno. On JaExiste or Falhou the hidden folder and its
        // lock stay until descartar.
        const int e = errno;
        struct stat info {};
        if (e == EEXIST || lstat(destino.c_str(), &info) == 0) return Fim::JaExiste;
        // EINVAL: a file system that cannot rename so; nothing has the name now.
        if (e != EINVAL || rename(temporaria.c_str(), destino.c_str()) != 0) {
            erro = falha(e != EINVAL ? e : errno);
            return Fim::Falhou;
        }
    }
    // Syncing the parent puts the new name itself on disk; a failure here does not undo the
    // rename.
    if (const int fd = open(pastaDe(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        fsync(fd);
        close(fd);
    }
    close(trava);
    trava = -1;
    temporaria.clear();
    return Fim::Feita;
}

void PastaNova::descartar() {
    // Removed while still locked, so another game's removerVelhas does not take it for an
    // abandoned one meanwhile.
    if (!temporaria.empty()) removerPastaDeArquivos(temporaria);
    if (trava >= 0) close(trava);
    trava = -1;
    temporaria.clear();
}
