/*
 * Turns a stage pack into a gzip-compressed tar and back, calling libarchive through the table
 * that arquivador returns. exportarPacote finds and reads the pack, has arquivoDoPacote build the
 * archive in memory and writes it to a new file. importarPacote loads the whole file, lets
 * lerArquivoDoPacote judge it into a PacoteRecebido, and only then calls instalarPacote, so a
 * refused archive puts nothing in the packs folder. The name, kind and declared size of an entry
 * are judged before its data is read, and membros fixes which files may appear and in what order
 * they are indexed.
 */
#include "partilha.h"

#include <ctime>
#include <memory>
#include <vector>

#include <unistd.h>

#include "arquivador.h"
#include "arquivoNovo.h"
#include "descricao.h"     // the largest description
#include "frase.h"
#include "leitura.h"
#include "telaPintada.h"   // the descriptions' names
#include "traducao.h"

namespace {

using cenarios::frase;

// The deleter carries the table because archive_free is reached through it. The same call frees
// both reading and writing handles.
struct Fechar {
    const Arquivador* bib;
    void operator()(archive* a) const { bib->archive_free(a); }
};
using Arquivo = std::unique_ptr<archive, Fechar>;

// libarchive's write callback: saida is the string given to archive_write_open. Returning n says
// that the whole block was taken.
la_ssize_t juntar(archive*, void* saida, const void* bytes, size_t n) {
    static_cast<std::string*>(saida)->append(static_cast<const char*>(bytes), n);
    return la_ssize_t(n);
}

// The files of a pack in its archive, by name, with the most each may have.
struct Membro {
    std::string nome;
    size_t maximo;
};
// The order is relied on: lerArquivoDoPacote picks the destination by index, 0 for the card, 1 to
// COLUNAS_DE_TELAS for the screens and the last for the spare. A new member put in the middle
// would send contents to the wrong place.
std::vector<Membro> membros() {
    std::vector<Membro> m{{ARQUIVO_DA_FICHA, TAMANHO_MAXIMO_DA_FICHA}};
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) m.push_back({cenarios::nomeDaDescricao(j), cenarios::MAIOR_DESCRICAO});
    m.push_back({cenarios::nomeDaDescricao(cenarios::COLUNA_DA_RESERVA), cenarios::MAIOR_DESCRICAO});
    return m;
}

// An entry's name as a message shows it: short, no control bytes.
std::string mostrar(const std::string& nome) {
    // nomeNaMensagem may already have put quotes around the name, so they are added only when
    // lacking. No empty name comes here: partesDoNome refuses it first.
    std::string r = nomeNaMensagem(nome.size() > 60 ? nome.substr(0, 60) + "..." : nome);
    return r.front() == '"' ? r : "\"" + r + "\"";
}

// The parts of an entry's name, without a leading "./" or a trailing '/'; the
// refusal of the shared file `mostrado` for a fault of the name, or "".
std::string partesDoNome(const std::string& nome, const std::string& mostrado, std::vector<std::string>& partes) {
    partes.clear();
    if (nome.empty()) return frase(_("%s: holds an entry without a name: refused"), mostrado);
    if (nome[0] == '/') return frase(_("%s: holds %s, an absolute name: refused"), mostrado, mostrar(nome));
    size_t i = 0;
    // "./noite/tela11.txt" gives "noite" and "tela11.txt", and "noite//tela11.txt" gives the same
    // two, as empty and "." parts are dropped. A ".." is refused wherever it stands, even where
    // the path would come back to the same folder.
    while (i < nome.size()) {
        const size_t barra = nome.find('/', i);
        const std::string parte = nome.substr(i, barra == std::string::npos ? std::string::npos : barra - i);
        i = barra == std::string::npos ? nome.size() : barra + 1;
        if (parte == "..") return frase(_("%s: holds %s, a name with '..': refused"), mostrado, mostrar(nome));
        if (parte.empty() || parte == ".") continue;
        partes.push_back(parte);
    }
    // Names such as "." or "./" end here. An answer of "" therefore promises at least one part,
    // which the caller needs for partes[0].
    if (partes.empty()) return frase(_("%s: holds %s, which names no file: refused"), mostrado, mostrar(nome));
    return "";
}

// One constant, because lerArquivoDoPacote compares the pointer and not the text; a second literal
// with the same words could have another address.
const char* const PASTA = N_("a folder");

// What an entry is, when it is no plain file (in English: translated where it is shown).
const char* tipoDaEntrada(const Arquivador* bib, archive_entry* e) {
    // Asked before the type, since a hard link in a tar can be given as a regular file. A nullptr
    // from this function means a plain file.
    if (bib->archive_entry_hardlink(e) || bib->archive_entry_symlink(e)) return N_("a link");
    switch (bib->archive_entry_filetype(e)) {
    case AE_IFREG: return nullptr;
    case AE_IFDIR: return PASTA;
    case AE_IFLNK: return N_("a link");
    case AE_IFCHR:
    case AE_IFBLK: return N_("a device");
    case AE_IFIFO: return N_("a FIFO");
    case AE_IFSOCK: return N_("a socket");
    default: return N_("neither a file nor a folder");
    }
}

}  // namespace

// Answers "" when the library is not there, without telling why; exportarPacote asks arquivador
// itself beforehand so as to have the message.
std::string arquivoDoPacote(const std::string& nome, const std::string& ficha, const DescricoesDoPacote& d) {
    std::string saida, erro;
    const Arquivador* bib = arquivador(erro);
    if (!bib) return saida;
    Arquivo a(bib->archive_write_new(), Fechar{bib});
    bib->archive_write_add_filter_gzip(a.get());
    bib->archive_write_set_format_pax_restricted(a.get());
    // 1 turns off the padding of the last block, which would otherwise leave zero bytes after the
    // gzip data.
    bib->archive_write_set_bytes_in_last_block(a.get(), 1);
    bib->archive_write_open(a.get(), &saida, nullptr, juntar, nullptr);
    const time_t agora = std::time(nullptr);
    // A null bytes makes a folder entry. The size has to be set before the header is written,
    // because tar stores it ahead of the data.
    auto entrada = [&](const std::string& caminho, const std::string* bytes) {
        archive_entry* e = bib->archive_entry_new();
        bib->archive_entry_set_pathname(e, caminho.c_str());
        bib->archive_entry_set_filetype(e, bytes ? AE_IFREG : AE_IFDIR);
        bib->archive_entry_set_perm(e, bytes ? 0644 : 0755);
        bib->archive_entry_set_size(e, bytes ? la_int64_t(bytes->size()) : 0);
        bib->archive_entry_set_mtime(e, agora, 0);
        bib->archive_write_header(a.get(), e);
        if (bytes) bib->archive_write_data(a.get(), bytes->data(), bytes->size());
        bib->archive_entry_free(e);
    };
    entrada(nome + "/", nullptr);
    entrada(nome + "/" + ARQUIVO_DA_FICHA, &ficha);
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) entrada(nome + "/" + cenarios::nomeDaDescricao(j), &d.telas[size_t(j)]);
    if (d.temReserva) entrada(nome + "/" + cenarios::nomeDaDescricao(cenarios::COLUNA_DA_RESERVA), &d.reserva);
    // Closing sends the end of the tar and of the gzip stream through juntar. Left to the deleter
    // of `a`, that could come after the return value had been taken from saida.
    bib->archive_write_close(a.get());
    return saida;
}

// pedido is a name or a folder, as acharPacote takes it. A folder given as "./" has the name ".",
// which could not be imported again, so its archive uses "pack".
std::string exportarPacote(const std::string& pedido, const std::string& arquivo) {
    std::string erro;
    if (!arquivador(erro)) return erro;
    Pacote p;
    erro = acharPacote(pedido, p);
    DescricoesDoPacote d;
    if (erro.empty()) erro = lerDescricoes(p, d);
    if (!erro.empty()) return erro;
    // The card as it is written, comments and all.
    int pasta = -1;
    if (erro = abrirPasta(p.pasta, true, nomeNaMensagem(p.pasta), pasta); !erro.empty()) return erro;
    std::string ficha;
    const Leitura l = lerDaPasta(pasta, ARQUIVO_DA_FICHA, TAMANHO_MAXIMO_DA_FICHA, _("a pack's card"),
                                 nomeNaPasta(p.pasta, ARQUIVO_DA_FICHA), ficha, erro);
    ::close(pasta);
    if (l != Leitura::Lido) return erro;
    // Imported again, the pack keeps its name only if it is one.
    const std::string nome = nomeDePacoteValido(p.nome) ? p.nome : "pack";
    erro = escreverArquivoNovo(arquivo, arquivoDoPacote(nome, ficha, d));
    return erro.empty() ? "" : nomeNaMensagem(arquivo) + ": " + erro;
}

// Works on bytes in memory and installs nothing. It stops at the first fault, when r may be partly
// filled, so r counts only if the answer is "".
std::string lerArquivoDoPacote(const std::string& bytes, const std::string& mostrado, PacoteRecebido& r) {
    r = PacoteRecebido{};
    std::string erro;
    const Arquivador* bib = arquivador(erro);
    if (!bib) return erro;
    Arquivo a(bib->archive_read_new(), Fechar{bib});
    // Just gzip and tar are switched on, so the other formats libarchive knows are not tried on
    // the file.
    bib->archive_read_support_filter_gzip(a.get());
    bib->archive_read_support_format_tar(a.get());
    if (bib->archive_read_open_memory(a.get(), bytes.data(), bytes.size()) != ARCHIVE_OK)
        return frase(_("%s: is not a stage pack (a .tar.gz file): %s"), mostrado, bib->archive_error_string(a.get()));
    const std::vector<Membro> permitidos = membros();
    // Runs parallel to permitidos: vistos[m] tells whether member m has come.
    std::vector<bool> vistos(permitidos.size());
    int entradas = 0;
    for (;;) {
        archive_entry* e = nullptr;
        const int estado = bib->archive_read_next_header(a.get(), &e);
        if (estado == ARCHIVE_EOF) break;
        // A warning from the library also counts as a refusal, not only an outright error.
        if (estado != ARCHIVE_OK) {
            const char* porque = bib->archive_error_string(a.get());
            return frase(_("%s: is not a stage pack (a .tar.gz file): %s"), mostrado, porque ? porque : _("cannot be read"));
        }
        // The pack's own folder entry may be repeated without leaving a mark in vistos, so this
        // count is what bounds such repeats.
        if (++entradas > ENTRADAS_MAXIMAS_DA_PARTILHA)
            return frase(_("%s: holds more than %d entries, more than a stage pack has"), mostrado,
                         ENTRADAS_MAXIMAS_DA_PARTILHA);
        // The name can come back null, which becomes "" and is refused by partesDoNome.
        const char* caminho = bib->archive_entry_pathname(e);
        const std::string nome = caminho ? caminho : "";
        std::vector<std::string> partes;
        if (std::string falta = partesDoNome(nome, mostrado, partes); !falta.empty()) return falta;
        const char* const tipo = tipoDaEntrada(bib, e);
        if (!nomeDePacoteValido(partes[0]))
            return frase(_("%s: holds %s, whose folder is not a pack's name: refused"), mostrado, mostrar(nome));
        // The first entry sets r.nome and the later ones must match it, so one archive holds one
        // pack.
        if (!r.nome.empty() && partes[0] != r.nome)
            return frase(_("%s: holds %s, outside the pack's folder %s: refused"), mostrado, mostrar(nome), r.nome);
        r.nome = partes[0];
        // Only the top folder passes: "noite/sub" as a folder is refused just below. A plain file
        // with a single part falls through to the search, which wants two parts and so does not
        // find it.
        if (partes.size() == 1 && tipo == PASTA) continue;   // the pack's own folder
        // TRANSLATORS: the last %s is what the entry is: "a link", "a folder", "a device".
        if (tipo) return frase(_("%s: holds %s, %s: refused"), mostrado, mostrar(nome), _(tipo));
        // m ends as the index in permitidos: "noite/pack.txt" gives 0, "noite/tela11.txt" 1,
        // "noite/tela26.txt" 12 and the spare 13, while 14 means not found. Names are compared
        // byte for byte, so "Tela11.txt" is not a member.
        size_t m = 0;
        while (m < permitidos.size() && !(partes.size() == 2 && partes[1] == permitidos[m].nome)) ++m;
        if (m == permitidos.size())
            return frase(_("%s: holds %s, which is no file of a stage pack: refused"), mostrado, mostrar(nome));
        // The parts were compared, not the whole name, so "noite/pack.txt" and "./noite/pack.txt"
        // count as the same file.
        if (vistos[m]) return frase(_("%s: holds %s twice: refused"), mostrado, mostrar(nome));
        vistos[m] = true;
        // This is the size the header declares, judged before any data is unpacked. The loop below
        // counts again what really comes out.
        const la_int64_t tamanho = bib->archive_entry_size(e);
        if (tamanho < 0 || uint64_t(tamanho) > permitidos[m].maximo)
            return frase(_("%s: holds %s of %lld bytes, more than the %llu it may have: refused"), mostrado, mostrar(nome),
                         static_cast<long long>(tamanho), static_cast<unsigned long long>(permitidos[m].maximo));
        std::string conteudo;
        char bloco[65536];
        for (;;) {
            const la_ssize_t n = bib->archive_read_data(a.get(), bloco, sizeof bloco);
            if (n < 0) return frase(_("%s: cannot be read (%s)"), mostrado, bib->archive_error_string(a.get()));
            if (n == 0) break;
            // Tested before the append, so conteudo does not pass the member's maximum even for a
            // moment.
            if (conteudo.size() + size_t(n) > permitidos[m].maximo)
                return frase(_("%s: holds %s, larger than it says: refused"), mostrado, mostrar(nome));
            conteudo.append(bloco, size_t(n));
        }
        // Index 0 is the card, so screen column 0 sits at m = 1, hence m - 1.
        if (m == 0) r.ficha = conteudo;
        else if (m <= size_t(COLUNAS_DE_TELAS)) r.descricoes.telas[m - 1] = conteudo;
        else r.descricoes.reserva = conteudo, r.descricoes.temReserva = true;
    }
    // An archive that ends before its first entry leaves the name empty.
    if (r.nome.empty()) return frase(_("%s: holds no stage pack"), mostrado);
    // Runs from 0 to COLUNAS_DE_TELAS inclusive, the card and the twelve screens; the spare lies
    // just past that and may be absent.
    for (size_t m = 0; m <= size_t(COLUNAS_DE_TELAS); ++m)
        if (!vistos[m])
            return frase(_("%s: holds no %s/%s (a stage pack has its card and the twelve screens)"), mostrado, r.nome,
                         permitidos[m].nome);
    // Parsed only to check the card: the values are dropped, and r.ficha keeps the bytes as they
    // came, so comments survive the installation. The screens are not parsed here.
    FichaDoPacote ficha;
    return lerFicha(r.ficha, mostrado + ": " + r.nome + "/" + ARQUIVO_DA_FICHA, ficha);
}

std::string importarPacote(const std::string& arquivo, Pacote& instalado) {
    instalado = Pacote{};
    const std::string mostrado = nomeNaMensagem(arquivo);
    std::string bytes, erro;
    // Asked before the file is read, so that a missing library is reported without loading a large
    // archive first.
    if (!arquivador(erro)) return erro;
    switch (lerArquivo(arquivo, TAMANHO_MAXIMO_DA_PARTILHA, _("a shared stage pack"), mostrado, bytes, erro)) {
    case Leitura::Ausente: return frase(_("%s: is missing"), mostrado);
    case Leitura::Recusado: return erro;
    case Leitura::Lido: break;
    }
    PacoteRecebido r;
    if (erro = lerArquivoDoPacote(bytes, mostrado, r); !erro.empty()) return erro;
    // r.nome has passed nomeDePacoteValido by now, as instalarPacote needs. The hint speaks of
    // renaming the folder inside the archive because the installed name comes from there, not from
    // the file's name.
    erro = instalarPacote(r.nome, r.ficha, r.descricoes,
                          frase(_("remove that folder, or rename the pack's folder in %s, to install this one"), mostrado));
    if (!erro.empty()) return erro;
    return acharPacote(r.nome, instalado);
}
