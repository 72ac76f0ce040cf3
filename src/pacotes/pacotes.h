// Stage packs: a folder of screen descriptions in the language of
// content/cenarios (the twelve telaEN.txt, the spare tela17.txt if it likes) and
// a card, pack.txt (ficha.h). The players' packs are installed in
// $XDG_DATA_HOME/kessarin/packs/NAME/ (by default ~/.local/share/kessarin/packs);
// the official stages are the descriptions in the data folder's cenarios/.
// docs/pacotes.md tells the format and this interface.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ficha.h"
#include "manifesto.h"   // COLUNAS_DE_TELAS

// The file of the card, and of the official descriptions in the data folder.
inline constexpr const char* ARQUIVO_DA_FICHA = "pack.txt";
inline constexpr const char* PASTA_DAS_DESCRICOES_OFICIAIS = "cenarios";

struct Pacote {
    std::string nome;    // its folder's name: how --pack, the menu and the records know it
    std::string pasta;   // the folder, as it is opened
    FichaDoPacote ficha;
};

// What a pack's folder holds, read whole and checked as files (each a regular
// file within the size a description can have); whether each reads as a screen
// is the painter's question (construcao.h).
struct DescricoesDoPacote {
    std::array<std::string, COLUNAS_DE_TELAS> telas;   // by screen column: tela11.txt .. tela26.txt
    std::string reserva;                                // tela17.txt
    bool temReserva = false;
    // As messages name them: the pack's folder and the file.
    std::array<std::string, COLUNAS_DE_TELAS> nomes;
    std::string nomeDaReserva;
};

// A base folder of the XDG layout for this game: $VARIAVEL/kessarin when the
// variable holds an absolute path, otherwise $HOME/<naCasa>/kessarin; "" when
// neither tells a place.
std::string pastaXdg(const char* variavel, const char* naCasa);
// $XDG_DATA_HOME/kessarin/packs; "" and a line in erro when there is no home.
std::string pastaDosPacotes(std::string& erro);

// A pack's name: 1 to 40 letters, digits, '-' and '_' (ASCII), not beginning with '-'.
bool nomeDePacoteValido(const std::string& nome);
// Why a name is not one, in a line for "<nome>: ..." ("" when it is).
std::string faltaNoNome(const std::string& nome);

// The installed packs whose card can be read, by name; a line in avisos for each
// folder that is not a pack (and for a missing home).
std::vector<Pacote> pacotesInstalados(std::string& avisos);

// NAME (an installed pack) or DIR (a folder: any argument with a '/', as
// ./mine or /tmp/mine), with its card read. "" or one line naming what is wrong.
std::string acharPacote(const std::string& nomeOuPasta, Pacote& pacote);
// The pack's descriptions, every one read (a missing screen, a link, a FIFO, a
// huge file: one line naming it).
std::string lerDescricoes(const Pacote& pacote, DescricoesDoPacote& descricoes);
// The official stages as a pack's descriptions: the data folder's cenarios/
// (the working directory is the data folder).
std::string lerDescricoesOficiais(DescricoesDoPacote& descricoes);

// A new installed pack named `nome`, a copy of the official descriptions with a
// card of that name (the editor starts a pack so). Refused when the name is not
// one or a pack of that name is installed; made in a hidden folder and renamed,
// so that a pack is there whole or not at all. "" and the pack, or one line.
std::string criarPacote(const std::string& nome, Pacote& criado);
// Installs the pack `nome` with these files, whole or not at all; one already
// installed is never replaced (the line says so, then comoSeguir, what to do
// about it, if any).
std::string instalarPacote(const std::string& nome, const std::string& ficha, const DescricoesDoPacote& descricoes,
                           const std::string& comoSeguir);
