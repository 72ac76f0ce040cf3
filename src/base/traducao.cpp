#include "traducao.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <deque>
#include <memory>

#include "catalogo.h"
#include "idioma.h"

#ifndef KESSARIN_TRADUCOES
#define KESSARIN_TRADUCOES "/usr/share/locale"
#endif

namespace {

constexpr const char* DOMINIO = "kessarin";

struct Lido {
    std::string codigo, arquivo;
    struct stat qual;   // the file as it was read: one written anew is read anew
    Catalogo catalogo;
};
// Every catalogue ever read is kept, so that a translation handed out stays good
// after the player picks another language.
std::deque<std::unique_ptr<Lido>> lidos;
std::vector<const Lido*> emUso;
int geracao = 0;

std::string arquivoDoCatalogo(const std::string& pasta, const std::string& codigo) {
    return pasta + "/" + codigo + "/LC_MESSAGES/" + DOMINIO + ".mo";
}

bool mesmoArquivo(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

// The file's bytes, when it is a regular file no larger than a catalogue may be;
// `existe` false when there is no such file at all (no catalogue: not a fault).
// `st` tells which file it was; with `anterior` already that one, nothing is read.
bool lerArquivo(const std::string& nome, std::string& bytes, bool& existe, std::string& erro, struct stat& st,
                const Lido* anterior) {
    existe = false;
    const int fd = open(nome.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return false;
    existe = true;
    st = {};
    bool ok = fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok && anterior && mesmoArquivo(st, anterior->qual)) {
        close(fd);
        return true;
    }
    if (!ok) erro = nome + ": " + _("not a regular file");
    if (ok && size_t(st.st_size) > Catalogo::TAMANHO_MAXIMO) {
        erro = nome + ": " + _(Catalogo::GRANDE_DEMAIS);
        ok = false;
    }
    if (ok) {
        bytes.resize(size_t(st.st_size));
        size_t lido = 0;
        while (lido < bytes.size()) {
            const ssize_t n = read(fd, bytes.data() + lido, bytes.size() - lido);
            if (n <= 0) break;
            lido += size_t(n);
        }
        bytes.resize(lido);
    }
    close(fd);
    return ok;
}

// The catalogue of a language in the first folder that has one.
const Lido* catalogoDe(const std::string& codigo, const std::vector<std::string>& pastas,
                       std::vector<std::string>& faltas) {
    for (const auto& pasta : pastas) {
        const std::string nome = arquivoDoCatalogo(pasta, codigo);
        const Lido* jaLido = nullptr;
        for (const auto& l : lidos)
            if (l->arquivo == nome) jaLido = l.get();
        std::string bytes, erro;
        bool existe = false;
        struct stat st {};
        if (!lerArquivo(nome, bytes, existe, erro, st, jaLido)) {
            if (existe) faltas.push_back(erro);
            continue;
        }
        if (jaLido && mesmoArquivo(st, jaLido->qual)) return jaLido;
        const char* falha = "";
        auto c = Catalogo::ler(std::move(bytes), falha);
        if (!c) {
            faltas.push_back(nome + ": " + _(falha));
            continue;
        }
        if (c->descartadas() > 0) {
            char linha[200];
            std::snprintf(linha, sizeof linha,
                          _("%d translations left in English: their placeholders differ from the English ones"),
                          c->descartadas());
            faltas.push_back(nome + ": " + linha);
        }
        lidos.push_back(std::make_unique<Lido>(Lido{codigo, nome, st, std::move(*c)}));
        return lidos.back().get();
    }
    return nullptr;
}

const char* procurar(std::string_view chave, const char* ingles) {
    for (const Lido* l : emUso)
        if (const char* t = l->catalogo.procurar(chave)) return t;
    return ingles;
}

// The key of a language's own name in its catalogue; the same words as the C_()
// in nomeDoIdioma below, which is where the catalogue tools find them.
constexpr std::string_view CHAVE_DO_NOME = "the name of this language, in itself\x04" "English";

}  // namespace

const char* traduzir(const char* ingles) { return emUso.empty() || !*ingles ? ingles : procurar(ingles, ingles); }

const char* traduzirNoContexto(const char* contexto, const char* ingles) {
    if (emUso.empty()) return ingles;
    return procurar(std::string(contexto) + '\x04' + ingles, ingles);
}

std::vector<std::string> escolherIdioma(const std::string& ajuste, const std::vector<std::string>& pastas) {
    std::vector<std::string> faltas;
    emUso.clear();
    for (const auto& codigo : idiomasProcurados(ajuste, Ambiente::doProcesso()))
        if (const Lido* l = catalogoDe(codigo, pastas, faltas)) emUso.push_back(l);
    ++geracao;
    return faltas;
}

void voltarAoIngles() {
    emUso.clear();
    ++geracao;
}

int geracaoDoIdioma() { return geracao; }

std::string idiomaEmUso() { return emUso.empty() ? "en" : emUso.front()->codigo; }

std::string nomeDoIdioma() { return C_("the name of this language, in itself", "English"); }

std::vector<IdiomaDisponivel> idiomasDisponiveis(const std::vector<std::string>& pastas) {
    std::vector<IdiomaDisponivel> r{{"en", "English"}};
    std::vector<std::string> codigos;
    for (const auto& pasta : pastas) {
        // Only folders named as languages are; the pseudo-language of the checks is not offered.
        if (DIR* d = opendir(pasta.c_str())) {
            while (const dirent* e = readdir(d)) {
                const std::string c = e->d_name;
                if (c == "qps" || !codigoDeIdiomaValido(c)) continue;
                if (access(arquivoDoCatalogo(pasta, c).c_str(), R_OK) == 0) codigos.push_back(c);
            }
            closedir(d);
        }
    }
    std::sort(codigos.begin(), codigos.end());
    codigos.erase(std::unique(codigos.begin(), codigos.end()), codigos.end());
    std::vector<std::string> faltas;
    for (const auto& c : codigos) {
        const Lido* l = catalogoDe(c, pastas, faltas);
        if (!l) continue;
        const char* nome = l->catalogo.procurar(CHAVE_DO_NOME);
        r.push_back({c, nome ? nome : c});
    }
    return r;
}

// The game runs in its data folder: a build tree's catalogues are beside it, an
// installed game's (share/games/kessarin) two folders up, in share/locale, also
// when the whole install was moved since it was built.
std::vector<std::string> pastasDasTraducoes() { return {"../locale", "../../locale", KESSARIN_TRADUCOES}; }
