/*
 * Finds stage packs by name or path, reads them and installs new ones. A request goes to
 * acharPacote, which fills a Pacote with its folder and card; lerDescricoes then takes that Pacote
 * and reads the screens. Reading opens the folder once and takes the files through that
 * descriptor. Installing runs the other way: criarPacote loads the official screens,
 * instalarPacote writes them through a PastaNova, and acharPacote reads the result back. The packs
 * folder is worked out anew from the environment at each call, and faults travel as a line of
 * text, "" meaning none.
 */
#include "pacotes.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include "arquivoNovo.h"   // nomeNaMensagem
#include "descricao.h"     // the largest description
#include "frase.h"
#include "leitura.h"
#include "pastaNova.h"
#include "telaPintada.h"   // the descriptions' names
#include "traducao.h"

using cenarios::frase;

namespace {

// Closes a folder opened by abrirPasta when it goes.
struct Pasta {
    // A failed open leaves this negative, so the destructor has nothing to close on the early
    // returns.
    int fd = -1;
    ~Pasta() {
        if (fd >= 0) ::close(fd);
    }
};

// Reads through the open fd; pasta serves only the messages. lerDaPasta leaves erro empty for
// Ausente, so the line for a missing card has to be made here.
std::string lerFichaDaPasta(int fd, const std::string& pasta, FichaDoPacote& ficha) {
    const std::string mostrado = nomeNaPasta(pasta, ARQUIVO_DA_FICHA);
    std::string texto, erro;
    switch (lerDaPasta(fd, ARQUIVO_DA_FICHA, TAMANHO_MAXIMO_DA_FICHA, _("a pack's card"), mostrado, texto, erro)) {
    case Leitura::Ausente: return frase(_("%s: is missing (a pack's card: its name, author and description)"), mostrado);
    case Leitura::Recusado: return erro;
    case Leitura::Lido: break;
    }
    return lerFicha(texto, mostrado, ficha);
}

// Leaves pacote.nome to the callers. The folder is stored before the card is read, so after a
// fault pacote is partly filled and the returned line is what counts.
std::string lerPacoteDaPasta(const std::string& pasta, bool seguirLigacao, Pacote& pacote) {
    Pasta p;
    if (std::string erro = abrirPasta(pasta, seguirLigacao, nomeNaMensagem(pasta), p.fd); !erro.empty()) return erro;
    pacote.pasta = pasta;
    return lerFichaDaPasta(p.fd, pasta, pacote.ficha);
}

// The descriptions of a folder, each checked as a file.
std::string lerDescricoesDe(const std::string& pasta, bool seguirLigacao, DescricoesDoPacote& d) {
    // Starts from nothing, so that a spare screen from an earlier read does not leave temReserva
    // set. After a fault d may still hold the screens read so far.
    d = DescricoesDoPacote{};
    Pasta p;
    if (std::string erro = abrirPasta(pasta, seguirLigacao, nomeNaMensagem(pasta), p.fd); !erro.empty()) return erro;
    std::string erro;
    for (int j = 0; j < COLUNAS_DE_TELAS; ++j) {
        const std::string arquivo = cenarios::nomeDaDescricao(j);
        // nomes[j] and telas[j] share the column j. The name is set before the read because the
        // messages of that read use it.
        std::string& nome = d.nomes[size_t(j)];
        nome = nomeNaPasta(pasta, arquivo);
        switch (lerDaPasta(p.fd, arquivo, cenarios::MAIOR_DESCRICAO, _("a screen description"), nome,
                           d.telas[size_t(j)], erro)) {
        case Leitura::Ausente:
            return frase(_("%s: is missing (a pack holds the twelve screens, tela11.txt to tela16.txt and tela21.txt "
                           "to tela26.txt)"),
                         nome);
        case Leitura::Recusado: return erro;
        case Leitura::Lido: break;
        }
    }
    // The spare has its own fields because it may be missing: its name is filled in either way,
    // and temReserva alone tells whether reserva holds a file.
    const std::string reserva = cenarios::nomeDaDescricao(cenarios::COLUNA_DA_RESERVA);
    d.nomeDaReserva = nomeNaPasta(pasta, reserva);
    switch (lerDaPasta(p.fd, reserva, cenarios::MAIOR_DESCRICAO, _("a screen description"), d.nomeDaReserva, d.reserva,
                       erro)) {
    case Leitura::Ausente: break;   // the spare screen is the official one
    case Leitura::Recusado: return erro;
    case Leitura::Lido: d.temReserva = true; break;
    }
    return "";
}

// The ranges are spelt out, so the answer does not depend on the locale. Neither '.' nor '/'
// passes, which keeps a valid name a single folder directly under the packs folder when it is
// joined to a path.
bool letraDoNome(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

}  // namespace

std::string pastaXdg(const char* variavel, const char* naCasa) {
    // A base folder must be absolute; a relative one is to be ignored.
    const char* xdg = std::getenv(variavel);
    // With XDG_DATA_HOME=/srv/d this gives /srv/d/kessarin, and naCasa is not used. An empty
    // variable fails the '/' test like a relative one and falls through to HOME.
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/kessarin";
    const char* casa = std::getenv("HOME");
    if (casa && casa[0] == '/') return std::string(casa) + "/" + naCasa + "/kessarin";
    return "";
}

std::string pastaDosPacotes(std::string& erro) {
    const std::string base = pastaXdg("XDG_DATA_HOME", ".local/share");
    if (base.empty()) {
        erro = _("neither XDG_DATA_HOME nor HOME tells where stage packs are installed");
        return "";
    }
    // Callers pass a string they use again, so an older message must not outlive a success.
    erro.clear();
    return base + "/packs";
}

std::string faltaNoNome(const std::string& nome) {
    if (nome.empty()) return _("a pack's name cannot be empty");
    // The size is in bytes, which here equals letters, since a byte outside ASCII fails
    // letraDoNome anyway. all_of is true for an empty string, hence the separate test above.
    if (nome.size() > 40 || nome[0] == '-' || !std::all_of(nome.begin(), nome.end(), letraDoNome))
        return _("is not a pack's name (1 to 40 letters, digits, '-' and '_', not beginning with '-')");
    return "";
}

bool nomeDePacoteValido(const std::string& nome) { return faltaNoNome(nome).empty(); }

std::vector<Pacote> pacotesInstalados(std::string& avisos) {
    std::vector<Pacote> pacotes;
    std::string erro;
    const std::string pasta = pastaDosPacotes(erro);
    if (pasta.empty()) {
        avisos += erro + "\n";
        return pacotes;
    }
    DIR* d = opendir(pasta.c_str());
    if (!d) return pacotes;   // none installed yet
    std::vector<std::string> nomes;
    while (const dirent* e = readdir(d))
        if (nomeDePacoteValido(e->d_name)) nomes.push_back(e->d_name);   // hidden folders are ours, half made
    closedir(d);
    // readdir promises no order. The sort goes by byte value, so "Zeta" comes before "alpha".
    std::sort(nomes.begin(), nomes.end());
    for (const std::string& nome : nomes) {
        Pacote p;
        p.nome = nome;
        // A link or a plain file with a valid name ends as a line in avisos; one faulty folder
        // does not hide the others.
        erro = lerPacoteDaPasta(pasta + "/" + nome, false, p);
        if (erro.empty()) pacotes.push_back(p);
        else avisos += erro + "\n";
    }
    return pacotes;
}

std::string acharPacote(const std::string& pedido, Pacote& pacote) {
    pacote = Pacote{};
    if (pedido.find('/') != std::string::npos) {
        // A folder the player points at: followed where it leads.
        std::string semBarra = pedido;
        while (semBarra.size() > 1 && semBarra.back() == '/') semBarra.pop_back();
        // "./mine/" has become "./mine" here and gives "mine". "mine/" has lost its one '/', which
        // is the npos case. "./" gives ".", so a name found this way need not pass
        // nomeDePacoteValido.
        const size_t barra = semBarra.rfind('/');
        pacote.nome = barra == std::string::npos ? semBarra : semBarra.substr(barra + 1);
        return lerPacoteDaPasta(pedido, true, pacote);
    }
    if (const std::string falta = faltaNoNome(pedido); !falta.empty())
        // TRANSLATORS: the second %s is what is wrong with the name; ./DIR stays as it is.
        return frase(_("%s: %s; a pack's folder is given with a '/', as ./DIR"), nomeNaMensagem(pedido), falta);
    std::string erro;
    const std::string pasta = pastaDosPacotes(erro);
    if (pasta.empty()) return pedido + ": " + erro;
    pacote.nome = pedido;
    // lstat looks at the name itself, so a link that leads nowhere counts as present and
    // lerPacoteDaPasta reports it as a link. Errors other than ENOENT also go on to be reported
    // there.
    struct stat info {};
    if (::lstat((pasta + "/" + pedido).c_str(), &info) != 0 && errno == ENOENT)
        return frase(_("%s: no stage pack of that name is installed (in %s); a pack's folder is given with a '/', as ./%s"),
                     pedido, nomeNaMensagem(pasta), pedido);
    return lerPacoteDaPasta(pasta + "/" + pedido, false, pacote);
}

std::string lerDescricoes(const Pacote& pacote, DescricoesDoPacote& descricoes) {
    // An installed pack is its own folder; one the player points at may be a link.
    std::string erro;
    // The comparison is of text: a path spelt differently from the one built here counts as
    // pointed at. With no home, instalados is empty and so is the match, and erro is left unused.
    const std::string instalados = pastaDosPacotes(erro);
    const bool instalado = !instalados.empty() && pacote.pasta == instalados + "/" + pacote.nome;
    return lerDescricoesDe(pacote.pasta, !instalado, descricoes);
}

// lerDescricoesDe asks for no card, so this folder needs no pack.txt.
std::string lerDescricoesOficiais(DescricoesDoPacote& descricoes) {
    return lerDescricoesDe(PASTA_DAS_DESCRICOES_OFICIAIS, true, descricoes);
}

// nome is joined to the path as it comes, so the caller must have checked it: criarPacote does so
// with faltaNoNome, lerArquivoDoPacote with nomeDePacoteValido. The card and the screens are
// written without being parsed.
std::string instalarPacote(const std::string& nome, const std::string& ficha, const DescricoesDoPacote& d,
                           const std::string& comoSeguir) {
    std::string erro;
    const std::string pasta = pastaDosPacotes(erro);
    if (pasta.empty()) return nome + ": " + erro;
    const std::string destino = pasta + "/" + nome;
    // TRANSLATORS: the last %s is what to do about it ("remove that folder, or rename ...").
    const std::string jaHa = comoSeguir.empty()
                                 ? frase(_("%s: a stage pack of that name is already installed (%s)"), nome,
                                         nomeNaMensagem(destino))
                                 : frase(_("%s: a stage pack of that name is already installed (%s): %s"), nome,
                                         nomeNaMensagem(destino), comoSeguir);
    // This early look saves writing files for a name already taken, even by a dangling link. The
    // name can still be taken while they are written, which is why concluir may answer JaExiste
    // too.
    struct stat info {};
    if (::lstat(destino.c_str(), &info) == 0) return jaHa;
    PastaNova nova;
    if (erro = nova.abrir(destino); !erro.empty()) return nomeNaMensagem(destino) + ": " + erro;
    // erro carries the first failure through the next steps: the loop stops on it and the spare is
    // skipped, so concluir is not reached with a file lacking.
    erro = nova.escrever(ARQUIVO_DA_FICHA, ficha);
    for (int j = 0; j < COLUNAS_DE_TELAS && erro.empty(); ++j)
        erro = nova.escrever(cenarios::nomeDaDescricao(j), d.telas[size_t(j)]);
    if (erro.empty() && d.temReserva)
        erro = nova.escrever(cenarios::nomeDaDescricao(cenarios::COLUNA_DA_RESERVA), d.reserva);
    if (!erro.empty()) return nomeNaMensagem(destino) + ": " + erro;
    switch (nova.concluir(erro)) {
    case PastaNova::Fim::JaExiste: return jaHa;
    case PastaNova::Fim::Falhou: return nomeNaMensagem(destino) + ": " + erro;
    case PastaNova::Fim::Feita: break;
    }
    return "";
}

std::string criarPacote(const std::string& nome, Pacote& criado) {
    criado = Pacote{};
    if (const std::string falta = faltaNoNome(nome); !falta.empty()) return nomeNaMensagem(nome) + ": " + falta;
    DescricoesDoPacote oficiais;
    if (std::string erro = lerDescricoesOficiais(oficiais); !erro.empty()) return erro;
    // TRANSLATORS: the description a new pack's card is given, which the packs screen shows.
    FichaDoPacote ficha{nome, "", _("A copy of the official stages.")};
    // USER becomes the author only if it would pass as a pack's name. That keeps it to one line of
    // at most 40 bytes, within MAXIMO_DO_AUTOR, as textoDaFicha requires of its values.
    if (const char* quem = std::getenv("USER"); quem && nomeDePacoteValido(quem)) ficha.autor = quem;
    if (std::string erro = instalarPacote(nome, textoDaFicha(ficha), oficiais, ""); !erro.empty()) return erro;
    // Reads the pack back from its folder, so criado holds the installed path and the card as
    // lerFicha understands it.
    return acharPacote(nome, criado);
}
