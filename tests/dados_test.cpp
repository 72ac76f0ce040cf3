// The game's data files are one set: the files the generator writes into the data
// folder, the files the start-up check lists, and the files the game's loaders
// load are the same names, so no file is made that nothing reads, checked that
// nothing loads, or loaded without being checked first.
#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include "ambiente.h"

namespace {

using Nomes = std::set<std::string>;

// Files of the data folder that are not the game's own data: the build's stamp,
// the synthesizer's patch index, which the library reads (and which exists only
// where the patch set is installed), and the demo replay, read only when named
// with --replay.
const Nomes FORA_DOS_DADOS = {".gerado", "instrumentos.cfg", "demo.krp"};

Nomes escritosPeloGerador() {
    Nomes r;
    DIR* pasta = opendir(KESSARIN_DADOS);
    if (!pasta) return r;
    while (const dirent* e = readdir(pasta)) {
        const std::string nome = e->d_name;
        struct stat st {};
        if (stat((std::string(KESSARIN_DADOS) + "/" + nome).c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
            !FORA_DOS_DADOS.count(nome))
            r.insert(nome);
    }
    closedir(pasta);
    return r;
}

Nomes listadosNaVerificacao() {
    Nomes r;
    for (size_t i = 0; i < NUMERO_DE_ARQUIVOS; ++i) r.insert(ARQUIVOS_DE_DADOS[i].nome);
    return r;
}

// Every loader of the game, as a run calls them, in a child process (they fill the
// game's globals) that writes down what it loaded.
Nomes carregadosPeloJogo() {
    char modelo[] = "/tmp/kessarin-cargas-XXXXXX";
    const int fd = mkstemp(modelo);
    if (fd < 0) return {};
    close(fd);
    const pid_t filho = fork();
    if (filho == 0) {
        Ensaio e;
        e.relogioFalso = true;
        ensaio = &e;
        const bool ok = carregarMundo().empty();
        Controle.carregarSomDoGolpe();
        Abertura abertura;
        abertura.SetarAbertura();
        abertura.carregarDemaisTelas();
        carregarSonsDaPartida();
        Menu menu;
        menu.SetaTudo();
        BITMAP* tela = create_bitmap(LARGURA_TELA, ALTURA_TELA);
        Setup(tela);
        Zorvath fim;
        fim.SetarEncerramento();
        std::ofstream saida(modelo);
        for (const std::string& n : e.cargas) saida << n << '\n';
        saida.close();
        _exit(ok && saida ? 0 : 1);
    }
    int status = 0;
    waitpid(filho, &status, 0);
    Nomes r;
    std::ifstream entrada(modelo);
    for (std::string n; std::getline(entrada, n);) r.insert(n);
    std::remove(modelo);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the loaders did not run to their end";
    return r;
}

std::string diferenca(const Nomes& a, const Nomes& b) {
    std::string r;
    for (const std::string& n : a)
        if (!b.count(n)) r += (r.empty() ? "" : " ") + n;
    return r.empty() ? "none" : r;
}

TEST(DadosDoJogo, OGeradorAVerificacaoEOsCarregadoresFalamDosMesmosArquivos) {
    iniciarBibliotecaDeTeste();
    const Nomes gerados = escritosPeloGerador(), listados = listadosNaVerificacao(), carregados = carregadosPeloJogo();
    ASSERT_FALSE(gerados.empty());
    EXPECT_EQ("none", diferenca(gerados, listados)) << "written by the generator, never checked";
    EXPECT_EQ("none", diferenca(listados, gerados)) << "checked, never written by the generator";
    EXPECT_EQ("none", diferenca(listados, carregados)) << "checked, never loaded by the game";
    EXPECT_EQ("none", diferenca(carregados, listados)) << "loaded by the game, never checked first";
}

}  // namespace
