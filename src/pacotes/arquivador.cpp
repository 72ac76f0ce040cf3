#include "arquivador.h"

#include <dlfcn.h>

#include "frase.h"
#include "traducao.h"

using cenarios::frase;

// The soname above is libarchive 3's; a header of another major version would
// describe functions the loaded library may not have.
static_assert(ARCHIVE_VERSION_NUMBER / 1000000 == 3, "the game loads libarchive.so.13, libarchive 3");

namespace {

Arquivador funcoes;
std::string porQue;   // why it could not be loaded, once tried

// What the loader said, without the library's name or path in front: the line
// names the library once, as the game asks for it.
std::string semONome(const char* dito) {
    std::string s = dito ? dito : _("cannot be loaded");
    const std::string nome = BIBLIOTECA_DO_ARQUIVADOR;
    const size_t fim = s.find(": ");
    if (fim != std::string::npos && fim >= nome.size() && s.compare(fim - nome.size(), nome.size(), nome) == 0)
        s.erase(0, fim + 2);
    return s;
}

bool carregar() {
    // Kept for the rest of the run: the sharing is the run's last work.
    void* biblioteca = ::dlopen(BIBLIOTECA_DO_ARQUIVADOR, RTLD_NOW | RTLD_LOCAL);
    if (!biblioteca) {
        porQue = frase(_("cannot share packs: %s: %s"), BIBLIOTECA_DO_ARQUIVADOR, semONome(::dlerror()));
        return false;
    }
#define KESSARIN_ACHAR(f)                                                        \
    funcoes.f = reinterpret_cast<decltype(funcoes.f)>(::dlsym(biblioteca, #f)); \
    if (!funcoes.f) {                                                            \
        porQue = frase(_("cannot share packs: %s: it has no %s"), BIBLIOTECA_DO_ARQUIVADOR, #f); \
        ::dlclose(biblioteca);                                                   \
        return false;                                                            \
    }
    FUNCOES_DO_ARQUIVADOR(KESSARIN_ACHAR)
#undef KESSARIN_ACHAR
    return true;
}

}  // namespace

const Arquivador* arquivador(std::string& erro) {
    static const bool carregado = carregar();
    erro = carregado ? "" : porQue;
    return carregado ? &funcoes : nullptr;
}
