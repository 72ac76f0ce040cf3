/*
 * Turns a stage pack's descriptions into a folder of pictures, collision maps and a placement
 * file, and makes that folder the one the loaders read. Control runs from finding the pack and
 * reading its descriptions to the cache lookup, and builds only when no complete entry is there.
 * Errors travel as strings, empty on success; exceptions raised while building are turned into
 * such a line in construirPacoteEm. The pack in play is kept in two file-level variables, changed
 * only once everything before has succeeded, so a failed attempt leaves the previous choice
 * standing.
 */
#include "construcao.h"

#include <cstdio>
#include <exception>
#include <vector>

#include <sys/stat.h>

#include "arquivoNovo.h"   // nomeNaMensagem
#include "arquivos.h"      // usarTelasDe
#include "descricao.h"
#include "falhaDoCenario.h"
#include "frase.h"
#include "manifesto.h"
#include "mapaDoCenario.h"
#include "pastaNova.h"
#include "telaPintada.h"
#include "traducao.h"
#include "verificacaoDoCenario.h"
#include "versao.h"

using namespace cenarios;

namespace {

constexpr uint64_t FNV_INICIAL = 14695981039346656037ull;

// Continues the sum it is given, so chained calls hash the plain concatenation of their bytes. The
// cast matters where char is signed: a byte from 0x80 up would otherwise extend its sign into the
// high bits.
uint64_t fnv(uint64_t soma, const std::string& bytes) {
    for (const char c : bytes) soma = (soma ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return soma;
}

// Each file's name, its size and its bytes: two packs that differ in any of them
// differ here.
uint64_t somarDescricoes(uint64_t soma, const DescricoesDoPacote& d) {
    auto somar = [&soma](const std::string& nome, const std::string& texto) {
        // Chained sums see one run of bytes, so the size and the NULs mark where each name and
        // text ends; bytes moved from one file to its neighbour change the sum.
        soma = fnv(soma, nome + '\0' + std::to_string(texto.size()) + '\0');
        soma = fnv(soma, texto);
    };
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) somar(nomeDaDescricao(j), d.telas[size_t(j)]);
    if (d.temReserva) somar(nomeDaDescricao(COLUNA_DA_RESERVA), d.reserva);
    return soma;
}

// Padded with zeros to a fixed 16 digits, plus the closing NUL: 255 gives 00000000000000ff.
std::string hexadecimal(uint64_t v) {
    char texto[17];
    std::snprintf(texto, sizeof texto, "%016llx", static_cast<unsigned long long>(v));
    return texto;
}

// The size of a 24-bit BMP of a whole screen, as the painter writes it.
constexpr long TAMANHO_DA_FIGURA = 54 + 3L * LARGURA_TELA * ALTURA_TELA;

// lstat does not follow links, so a symbolic link fails here even when its target has the right
// size.
bool arquivoDeTamanho(const std::string& caminho, long tamanho) {
    struct stat info {};
    return ::lstat(caminho.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size == tamanho;
}

// The screens of a pack read and checked, before anything is written.
struct TelasLidas {
    // mapas[j] belongs to telas[j]; reserva holds one screen or none, and its emptiness tells
    // pintarEEscrever that there is no spare.
    std::vector<Cenario> telas, reserva;
    std::vector<Mapa> mapas;
};
TelasLidas lerEVerificar(const DescricoesDoPacote& d) {
    TelasLidas l;
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        l.telas.push_back(lerCenarioDeTexto(d.telas[size_t(j)], d.nomes[size_t(j)]));
        l.mapas.emplace_back(l.telas.back());
    }
    // Waits for the whole loop because the check takes all the screens and their maps together.
    verificarCenarios(l.telas, l.mapas);
    if (d.temReserva) {
        l.reserva.push_back(lerCenarioDeTexto(d.reserva, d.nomeDaReserva));
        verificarReserva(l.reserva[0], Mapa(l.reserva[0]));
    }
    return l;
}

// The screens painted and written one at a time into the folder.
std::string pintarEEscrever(const TelasLidas& l, PastaNova& nova) {
    auto gravar = [&nova](const TelaPintada& t, int estagio, int fase) {
        std::string erro = nova.escrever(FIGURAS_DAS_TELAS[estagio][fase], t.figura.bmp());
        if (erro.empty()) erro = nova.escrever(NOMES_MAPAS[estagio][fase], t.mapa);
        return erro;
    };
    // Column j is split into stage j / 6 and phase j % 6: column 8 goes to stage 1, phase 2. The
    // first failed write ends the work.
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j)
        if (std::string erro = gravar(pintarTela(l.telas[size_t(j)], l.mapas[size_t(j)], j), j / 6, j % 6);
            !erro.empty())
            return erro;
    // The spare screen takes index 6 of the first row, just past the six phases 0..5 that the loop
    // fills.
    if (!l.reserva.empty())
        if (std::string erro = gravar(pintarTela(l.reserva[0], COLUNA_DA_RESERVA), 0, 6); !erro.empty()) return erro;
    return nova.escrever(POSICIONAMENTO, textoDoPosicionamento(l.telas));
}

// Meaningful only while comPacote is true.
PacoteEmJogo emJogo;
bool comPacote = false;

}  // namespace

// Leaves the game's version out, so unchanged descriptions keep their key from one version to the
// next.
std::string chaveDoPacote(const DescricoesDoPacote& d) { return hexadecimal(somarDescricoes(FNV_INICIAL, d)); }

std::string entradaDoCache(const DescricoesDoPacote& d) {
    // The version is hashed ahead of the descriptions, so a new version looks for a different
    // entry instead of reusing pictures painted by an older one.
    return hexadecimal(somarDescricoes(fnv(FNV_INICIAL, std::string("Kessarin ") + KESSARIN_VERSAO + '\0'), d));
}

std::string pastaDoCache(std::string& erro) {
    const std::string base = pastaXdg("XDG_CACHE_HOME", ".cache");
    erro = base.empty() ? _("neither XDG_CACHE_HOME nor HOME tells where the game may build stage packs") : "";
    return base;
}

// Compares sizes, not contents: enough to notice a missing or shortened picture or map. The
// placement file has no fixed size to compare, so it need only be a regular file.
bool estaConstruido(const std::string& pasta, bool comReserva) {
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j)
        if (!arquivoDeTamanho(pasta + "/" + FIGURAS_DAS_TELAS[j / 6][j % 6], TAMANHO_DA_FIGURA) ||
            !arquivoDeTamanho(pasta + "/" + NOMES_MAPAS[j / 6][j % 6], TAMANHO_MAPA))
            return false;
    if (comReserva && (!arquivoDeTamanho(pasta + "/" + FIGURAS_DAS_TELAS[0][6], TAMANHO_DA_FIGURA) ||
                       !arquivoDeTamanho(pasta + "/" + NOMES_MAPAS[0][6], TAMANHO_MAPA)))
        return false;
    struct stat info {};
    return ::lstat((pasta + "/" + POSICIONAMENTO).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string construirPacoteEm(const DescricoesDoPacote& d, const std::string& destino) {
    // A fault in a description is found before anything is written.
    PastaNova nova;
    try {
        const TelasLidas l = lerEVerificar(d);
        if (std::string erro = nova.abrir(destino); !erro.empty()) return nomeNaMensagem(destino) + ": " + erro;
        if (std::string erro = pintarEEscrever(l, nova); !erro.empty()) return nomeNaMensagem(destino) + ": " + erro;
    } catch (const Falha& f) {
        // A Falha passes unchanged because its text already names the file and line; other
        // exceptions know no file, so the destination is put in front.
        return f.what();
    } catch (const std::exception& e) {
        return frase(_("%s: the pack cannot be built (%s)"), nomeNaMensagem(destino), e.what());
    }
    std::string erro;
    switch (nova.concluir(erro)) {
    case PastaNova::Fim::Feita: return "";
    // Another game built the same pack meanwhile: the same bytes.
    case PastaNova::Fim::JaExiste: return "";
    case PastaNova::Fim::Falhou: break;
    }
    return nomeNaMensagem(destino) + ": " + erro;
}

std::string construirPacote(const DescricoesDoPacote& d, std::string& pasta, bool& jaEstava) {
    jaEstava = false;
    std::string erro;
    const std::string cache = pastaDoCache(erro);
    if (cache.empty()) return erro;
    pasta = cache + "/" + entradaDoCache(d);
    if (estaConstruido(pasta, d.temReserva)) {
        jaEstava = true;
        return "";
    }
    // An entry with a file missing or cut short is nothing this game left whole:
    // it is built again.
    struct stat info {};
    // lstat comes first so that an absent entry skips the removal, which is needed only when
    // something occupies the name.
    if (::lstat(pasta.c_str(), &info) == 0 && !removerPastaDeArquivos(pasta))
        return frase(_("%s: is not a stage pack built by this game, and cannot be removed"), nomeNaMensagem(pasta));
    erro = construirPacoteEm(d, pasta);
    // Looks again because construirPacoteEm also reports success when the folder already existed,
    // without examining what it holds.
    if (erro.empty() && !estaConstruido(pasta, d.temReserva))
        erro = frase(_("%s: the pack was built, but its files are not all there"), nomeNaMensagem(pasta));
    return erro;
}

// Points at the one shared record: a later jogarPacote or jogarOficial changes what an earlier
// caller sees through it.
const PacoteEmJogo* pacoteEmJogo() { return comPacote ? &emJogo : nullptr; }

std::string jogarPacote(const Pacote& pacote) {
    DescricoesDoPacote d;
    std::string erro = lerDescricoes(pacote, d);
    std::string pasta;
    bool jaEstava = false;
    if (erro.empty()) erro = construirPacote(d, pasta, jaEstava);
    if (!erro.empty()) return erro;
    emJogo = PacoteEmJogo{pacote.nome, pacote.ficha.nome, chaveDoPacote(d), pasta, pacote.pasta};
    comPacote = true;
    usarTelasDe(pasta);
    return "";
}

std::string jogarPacote(const std::string& nomeOuPasta) {
    Pacote p;
    const std::string erro = acharPacote(nomeOuPasta, p);
    return erro.empty() ? jogarPacote(p) : erro;
}

// The flag, the record and the loaders' folder change together, as in jogarPacote; otherwise
// pacoteEmJogo would describe a pack whose screens are not the ones being read.
void jogarOficial() {
    comPacote = false;
    emJogo = PacoteEmJogo{};
    usarTelasDe("");
}
