#include "arquivoNovo.h"

#include <cerrno>
#include <cstring>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "preencher.h"
#include "traducao.h"

namespace {

std::string falha(int erro) { return preencher(_("cannot be written (%s)"), std::strerror(erro)); }

const char MARCA[] = ".kessarin-";   // between the target's name and mkstemp's six letters
constexpr size_t LETRAS = 6;

std::string pastaDe(const std::string& caminho) {
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos) return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// The name of the temporary files of a target, before mkstemp's letters.
std::string prefixoTemporario(const std::string& destino, long maximoDoNome) {
    const size_t barra = destino.rfind('/');
    std::string nome = barra == std::string::npos ? destino : destino.substr(barra + 1);
    const size_t sobra = 1 + (sizeof MARCA - 1) + LETRAS;
    const size_t cabe = maximoDoNome > long(sobra) ? size_t(maximoDoNome) - sobra : 1;
    if (nome.size() > cabe) nome.resize(cabe);
    return "." + nome + MARCA;
}

// A temporary file of this target left by a game that was killed: the game's own
// name for it, a regular file of this user, and no game holds its lock any more.
// Anything else in the folder is left alone.
void removerTemporariosVelhos(const std::string& pasta, const std::string& prefixo) {
    DIR* d = opendir(pasta.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const std::string nome = e->d_name;
        if (nome.size() != prefixo.size() + LETRAS || nome.compare(0, prefixo.size(), prefixo) != 0) continue;
        bool letras = true;
        for (size_t i = prefixo.size(); i < nome.size(); ++i) {
            const char c = nome[i];
            letras = letras && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'));
        }
        if (!letras) continue;
        const std::string caminho = pasta + "/" + nome;
        const int fd = open(caminho.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0)
            unlink(caminho.c_str());
        close(fd);
    }
    closedir(d);
}

}  // namespace

std::string modeloTemporario(const std::string& destino, long maximoDoNome) {
    const std::string pasta = pastaDe(destino);
    const std::string antes = destino.rfind('/') == std::string::npos ? "" : (pasta == "/" ? "/" : pasta + "/");
    return antes + prefixoTemporario(destino, maximoDoNome) + std::string(LETRAS, 'X');
}

std::string seguirLigacoes(const std::string& caminho) {
    std::string p = caminho;
    for (int i = 0; i < 40; ++i) {
        struct stat info {};
        if (lstat(p.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return p;
        std::vector<char> alvo(size_t(info.st_size > 0 ? info.st_size : 255) + 1);
        const ssize_t n = readlink(p.c_str(), alvo.data(), alvo.size());
        if (n < 0 || size_t(n) >= alvo.size()) return "";
        const std::string t(alvo.data(), size_t(n));
        p = t[0] == '/' || p.find('/') == std::string::npos ? t : pastaDe(p) + "/" + t;
    }
    return "";
}

std::string nomeNaMensagem(const std::string& caminho) {
    bool limpo = true;
    for (const char c : caminho) limpo = limpo && static_cast<unsigned char>(c) >= 32 && c != 127;
    if (limpo) return caminho;
    std::string r = "\"";
    for (const char c : caminho) r += static_cast<unsigned char>(c) < 32 || c == 127 ? '?' : c;
    return r + "\"";
}

ArquivoNovo::~ArquivoNovo() { descartar(); }

std::string ArquivoNovo::abrir(const std::string& pedido) {
    descartar();
    erroDeEscrita = 0;
    destino = seguirLigacoes(pedido);
    if (destino.empty()) return falha(ELOOP);
    struct stat info {};
    const bool existe = lstat(destino.c_str(), &info) == 0;
    if (!existe && errno != ENOENT) return falha(errno);
    const std::string pasta = pastaDe(destino);
    if (existe) {
        if (S_ISDIR(info.st_mode)) return _("is a folder, not a file");
        if (!S_ISREG(info.st_mode)) return _("is not a regular file, and is left as it is");
        // In a shared folder (the sticky bit, as /tmp) only the owner of a file
        // may replace it: the rename at the end would fail after the whole game.
        struct stat daPasta {};
        if (geteuid() != 0 && stat(pasta.c_str(), &daPasta) == 0 && (daPasta.st_mode & S_ISVTX) &&
            info.st_uid != geteuid() && daPasta.st_uid != geteuid())
            return _("belongs to another user in a shared folder, and cannot be replaced");
    }
    long maximo = pathconf(pasta.c_str(), _PC_NAME_MAX);
    if (maximo <= 0) maximo = 255;
    const std::string modelo = modeloTemporario(destino, maximo);
    removerTemporariosVelhos(pasta, prefixoTemporario(destino, maximo));
    std::vector<char> nome(modelo.begin(), modelo.end());
    nome.push_back('\0');
    const int fd = mkstemp(nome.data());
    if (fd < 0) return falha(errno);
    temporario = nome.data();
    // Held while the file is being written: a later game knows it is not a leftover.
    flock(fd, LOCK_EX | LOCK_NB);
    if (existe) {
        // The new file takes the place of the old one as it was.
        fchmod(fd, info.st_mode & 07777);
        if (info.st_uid != geteuid() || info.st_gid != getegid())
            if (fchown(fd, info.st_uid, info.st_gid) != 0) {}
    } else {
        // mkstemp makes the file private; a new file gets the usual permissions.
        const mode_t mascara = umask(0);
        umask(mascara);
        fchmod(fd, 0666 & ~mascara);
    }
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

void ArquivoNovo::descarregar() {
    if (arquivo && !erroDeEscrita && std::fflush(arquivo) != 0) erroDeEscrita = errno ? errno : EIO;
}

std::string ArquivoNovo::preparar() {
    if (!arquivo) return falha(EBADF);
    if (preparado) return "";
    int e = erroDeEscrita;
    if (!e && std::fflush(arquivo) != 0) e = errno;
    if (!e && fsync(fileno(arquivo)) != 0) e = errno;
    if (e) {
        descartar();
        return falha(e);
    }
    preparado = true;
    return "";
}

// The rename of a prepared file, and the folder synced so that the new name
// outlives a power cut as the bytes do. The file is closed after the rename: its
// lock is held until it has its name.
std::string ArquivoNovo::renomear() {
    int e = std::rename(temporario.c_str(), destino.c_str()) != 0 ? errno : 0;
    if (std::fclose(arquivo) != 0 && !e) e = errno;
    arquivo = nullptr;
    preparado = false;
    if (e) {
        unlink(temporario.c_str());
        temporario.clear();
        return falha(e);
    }
    temporario.clear();
    const int pasta = open(pastaDe(destino).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (pasta >= 0) {
        fsync(pasta);
        close(pasta);
    }
    return "";
}

std::string ArquivoNovo::concluir() {
    const std::string erro = preparar();
    return erro.empty() ? renomear() : erro;
}

std::string escreverArquivoNovo(const std::string& destino, const std::string& bytes) {
    ArquivoNovo arquivo;
    if (std::string erro = arquivo.abrir(destino); !erro.empty()) return erro;
    arquivo.escrever(bytes);
    return arquivo.concluir();
}

std::string concluirJuntos(ArquivoNovo& primeiro, ArquivoNovo& segundo, int& qual) {
    qual = 1;
    std::string erro = primeiro.preparar();
    if (erro.empty()) {
        qual = 2;
        erro = segundo.preparar();
    }
    if (!erro.empty()) {
        primeiro.descartar();
        segundo.descartar();
        return erro;
    }
    // The old first file under a hidden name of its own beside it, in case it is
    // needed again; a game killed meanwhile leaves it to the next writer's sweep.
    qual = 1;
    const std::string destino = primeiro.destino;
    std::string guardado;
    struct stat info {};
    if (lstat(destino.c_str(), &info) == 0) {
        long maximo = pathconf(pastaDe(destino).c_str(), _PC_NAME_MAX);
        std::string modelo = modeloTemporario(destino, maximo > 0 ? maximo : 255);
        std::vector<char> nome(modelo.begin(), modelo.end());
        nome.push_back('\0');
        const int fd = mkstemp(nome.data());
        if (fd < 0 || std::rename(destino.c_str(), nome.data()) != 0) {
            const int e = errno;
            if (fd >= 0) {
                close(fd);
                unlink(nome.data());
            }
            primeiro.descartar();
            segundo.descartar();
            return falha(e);
        }
        close(fd);
        guardado = nome.data();
    }
    auto devolver = [&] {
        if (!guardado.empty())
            std::rename(guardado.c_str(), destino.c_str());
        else
            unlink(destino.c_str());
    };
    erro = primeiro.renomear();
    if (!erro.empty()) {
        devolver();
        segundo.descartar();
        return erro;
    }
    qual = 2;
    erro = segundo.renomear();
    if (!erro.empty()) {
        devolver();
        return erro;
    }
    if (!guardado.empty()) unlink(guardado.c_str());
    return "";
}

void ArquivoNovo::descartar() {
    if (arquivo) std::fclose(arquivo);
    arquivo = nullptr;
    preparado = false;
    if (!temporario.empty()) unlink(temporario.c_str());
    temporario.clear();
}
