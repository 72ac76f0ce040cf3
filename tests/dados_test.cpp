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
#include <utility>
#include <vector>

#include "ambiente.h"
#include "imagens.h"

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

// The game's own reader of 24-bit pictures gives the library's loader's pixels,
// from a file's bytes and from the file itself (read a block of rows at a time):
// every value of each channel, rows stored bottom up and padded to four bytes,
// the same rows stored top down (which only the game's reader reads), and the
// first picture of the opening as the generator makes it (600 rows, many blocks).
std::string bmp24(int largura, int altura, const std::vector<unsigned char>& bgr, bool deCimaParaBaixo = false) {
    const int linha = (largura * 3 + 3) & ~3;
    std::string f(54 + size_t(linha) * altura, '\0');
    auto p32 = [&f](size_t em, uint32_t v) {
        for (int i = 0; i < 4; ++i) f[em + i] = char(v >> (8 * i));
    };
    f[0] = 'B';
    f[1] = 'M';
    p32(2, uint32_t(f.size()));
    p32(10, 54);
    p32(14, 40);
    p32(18, uint32_t(largura));
    p32(22, deCimaParaBaixo ? uint32_t(-altura) : uint32_t(altura));
    f[26] = 1;
    f[28] = 24;
    p32(34, uint32_t(linha) * altura);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura * 3; ++x)
            f[54 + size_t(deCimaParaBaixo ? y : altura - 1 - y) * linha + x] = char(bgr[(size_t(y) * largura) * 3 + x]);
    return f;
}

TEST(DadosDoJogo, OLeitorDasFigurasDaOsPixelsDoCarregadorDaBiblioteca) {
    iniciarBibliotecaDeTeste();
    const int largura = 257, altura = 4;   // 257 x 3 bytes: one byte of padding a row
    std::vector<unsigned char> bgr(size_t(largura) * altura * 3);
    for (int y = 0; y < altura; ++y)
        for (int x = 0; x < largura; ++x) {
            unsigned char* p = &bgr[(size_t(y) * largura + x) * 3];
            const unsigned char v = static_cast<unsigned char>(x), w = static_cast<unsigned char>(255 - x);
            const unsigned char rgb[4][3] = {{v, 0, 0}, {0, v, 0}, {0, 0, v}, {v, w, static_cast<unsigned char>(x * 7)}};
            p[0] = rgb[y][2];
            p[1] = rgb[y][1];
            p[2] = rgb[y][0];
        }
    std::string tela1;
    ASSERT_TRUE(lerArquivoInteiro(TELAS_DA_ABERTURA[0], tela1));
    const std::string deBaixoParaCima = bmp24(largura, altura, bgr);
    // Each picture, and the file the library reads for it.
    const std::pair<std::string, std::string> casos[] = {
        {deBaixoParaCima, deBaixoParaCima}, {bmp24(largura, altura, bgr, true), deBaixoParaCima}, {tela1, tela1}};
    const std::string arquivo = ::testing::TempDir() + "figura_" + std::to_string(getpid()) + ".bmp";
    for (const auto& [figura, daBiblioteca] : casos) {
        PACKFILE* f = abrirBytes(reinterpret_cast<const unsigned char*>(daBiblioteca.data()), daBiblioteca.size());
        ASSERT_TRUE(f);
        PALETTE paleta = {};
        BITMAP* dela = load_bmp_pf(f, paleta);
        pack_fclose(f);
        ASSERT_TRUE(dela);
        std::ofstream(arquivo, std::ios::binary) << figura;
        for (const bool doArquivo : {false, true}) {
            BITMAP* nossa = doArquivo ? lerImagem(arquivo.c_str())
                                      : imagemDosBytes(reinterpret_cast<const unsigned char*>(figura.data()), figura.size());
            ASSERT_TRUE(nossa) << (doArquivo ? "from the file" : "from the bytes");
            ASSERT_EQ(dela->w, nossa->w);
            ASSERT_EQ(dela->h, nossa->h);
            int diferentes = 0, primeiroX = -1, primeiroY = -1;
            for (int y = 0; y < dela->h; ++y)
                for (int x = 0; x < dela->w; ++x)
                    if (getpixel(nossa, x, y) != getpixel(dela, x, y) && diferentes++ == 0) {
                        primeiroX = x;
                        primeiroY = y;
                    }
            EXPECT_EQ(0, diferentes) << "a " << dela->w << " x " << dela->h << " picture "
                                     << (doArquivo ? "from the file" : "from the bytes") << ", first at (" << primeiroX
                                     << ", " << primeiroY << ")";
            destroy_bitmap(nossa);
        }
        destroy_bitmap(dela);
    }
    std::remove(arquivo.c_str());
}

}  // namespace
