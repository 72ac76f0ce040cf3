/*
 * Replaces the presentation screens' pictures with plain colours, so that a test can tell from one
 * pixel which picture is showing. A picture's colour comes from its place in a single list of
 * names, used both to write the files and to look the colours up. The loaders run with the folder
 * of these files as the current one, and desenhoEsperado paints the screen a test should then see,
 * for the pixel comparisons. RoteiroDoPad plays a list of gestures on a made-up gamepad, step by
 * step.
 */
#include "apresentacao.h"

#include "dicasDoMenu.h"
#include "palavrasDoMenu.h"
#include "manifesto.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Every picture the three presentation screens load, in the manifest's order.
const std::vector<std::string>& nomesDasFiguras() {
    // The order matters: a name's index here sets its colour, so adding or moving a file in the
    // manifest shifts the colours of those after it.
    static const std::vector<std::string> nomes = [] {
        std::vector<std::string> n;
        for (const GrupoDeArquivos& g :
             {grupoDeArquivos(FIGURAS_DO_MENU, TipoArquivo::ImagemTelaCheia),
              grupoDeArquivos(FIGURAS_DA_ESCOLHA, TipoArquivo::ImagemTelaCheia),
              grupoDeArquivos(FIGURAS_DAS_INSTRUCOES, TipoArquivo::ImagemTelaCheia),
              grupoDeArquivos(TELAS_DA_ABERTURA, TipoArquivo::ImagemTelaCheia),
              grupoDeArquivos(FIGURA_DA_CAIXA_DE_TEXTO, TipoArquivo::ImagemTelaCheia),
              grupoDeArquivos(FIGURAS_DO_DRAGAO, TipoArquivo::ImagemTelaCheia)})
            n.insert(n.end(), g.nomes, g.nomes + g.quantos);
        return n;
    }();
    return nomes;
}

// Mid tones, none black, white or magenta, so that black captions and white lines
// both show over them; the components survive 16-bit colour unchanged.
void rgbDaFigura(size_t i, int& r, int& g, int& b) {
    // Picture 17 gets red 48 + 8 * 1 = 56 and green 96 + 40 * 1 = 136. Colours are distinct and in
    // range for up to 64 names; index 64 would need green 256.
    r = 48 + 8 * int(i % 16);
    g = 96 + 40 * int(i / 16);
    b = 128;
}

}  // namespace

namespace {

// The sounds they play and the menu's lettering, linked from the data folder.
const char* const SONS[] = {AMOSTRA_DA_ABERTURA, AMOSTRA_DO_ENCERRAMENTO, MUSICA_DO_MENU, FIGURA_DAS_LETRAS};

// Removes the known names and then the folder, which rmdir does only when it is empty. For the
// sounds, unlink takes away the link and not the file in the data folder.
void apagarPasta(const std::string& pasta) {
    for (const std::string& n : nomesDasFiguras()) unlink((pasta + "/" + n).c_str());
    for (const char* som : SONS) unlink((pasta + "/" + som).c_str());
    rmdir(pasta.c_str());
}

}  // namespace

// The folder lies in the build folder beside the data, and is made once for every
// test process of the build: filled under a name of its own, then renamed into
// place, so that processes started together never see it half made.
const std::string& pastaDeApresentacao() {
    static std::string pasta;
    if (!pasta.empty()) return pasta;
    const std::string dados = KESSARIN_DADOS;
    const std::string destino = dados + "/../figuras-de-teste-apresentacao-2";
    struct stat st;
    // A folder already there is used as it is: after a change to the list or the colours, it must
    // be deleted or given another name, or its files no longer match corDaFigura.
    if (stat(destino.c_str(), &st) != 0) {
        std::string modelo = destino + ".XXXXXX";
        // mkdtemp writes the real name over the X's, so modelo names the new folder from here on.
        // It has the same parent as destino, so the rename stays within one file system.
        if (!mkdtemp(modelo.data())) ADD_FAILURE() << "cannot make a folder for the test pictures";
        const auto& nomes = nomesDasFiguras();
        for (size_t i = 0; i < nomes.size(); ++i) {
            int r, g, b;
            rgbDaFigura(i, r, g, b);
            BITMAP* f = create_bitmap_ex(24, LARGURA_TELA, ALTURA_TELA);
            clear_to_color(f, makecol24(r, g, b));
            if (save_bitmap((modelo + "/" + nomes[i]).c_str(), f, nullptr) != 0)
                ADD_FAILURE() << "cannot save " << nomes[i];
            destroy_bitmap(f);
        }
        // A link's target is resolved from the link's own folder, so KESSARIN_DADOS has to be an
        // absolute path.
        for (const char* som : SONS)
            if (symlink((dados + "/" + som).c_str(), (modelo + "/" + som).c_str()) != 0)
                ADD_FAILURE() << "cannot link " << som;
        // rename fails on a folder that already has files in it, so the first process wins and
        // this one clears up its own copy.
        if (rename(modelo.c_str(), destino.c_str()) != 0) apagarPasta(modelo);   // another process was first
    }
    pasta = destino;
    return pasta;
}

// The way back matters as much as the way in: later loads by bare name expect the data folder. If
// the folder cannot be entered, the ASSERT returns before carregar runs.
void carregarDaPastaDeApresentacao(const std::function<void()>& carregar) {
    char dados[4096];
    ASSERT_NE(nullptr, getcwd(dados, sizeof dados));
    ASSERT_EQ(0, chdir(pastaDeApresentacao().c_str()));
    carregar();
    ASSERT_EQ(0, chdir(dados));
}

// Gives the 16-bit form of the colour written to the file, or -1 for a name not in the list.
int corDaFigura(const std::string& nome) {
    const auto& nomes = nomesDasFiguras();
    for (size_t i = 0; i < nomes.size(); ++i)
        if (nomes[i] == nome) {
            int r, g, b;
            rgbDaFigura(i, r, g, b);
            return makecol16(r, g, b);
        }
    return -1;
}

// Reads the plain colour, so a pixel covered by lettering gives "", as does one outside the
// surface.
std::string figuraNoPixel(BITMAP* superficie, int x, int y) {
    const int cor = getpixel(superficie, x, y);
    for (const std::string& n : nomesDasFiguras())
        if (corDaFigura(n) == cor) return n;
    return "";
}

BITMAP* desenhoEsperado(const std::string& figura, const std::vector<Texto>& textos) {
    BITMAP* d = create_bitmap_ex(16, LARGURA_TELA, ALTURA_TELA);
    clear_to_color(d, corDaFigura(figura));
    // The words the game writes on the main menu's and the hero choice's pictures.
    static const cenarios::Letras letras = carregarLetrasDoMenu();
    // rfind from position 0 is a test of the name's beginning.
    const PaginaDoMenu pagina = figura.rfind("Menuinicial", 0) == 0 ? PaginaDoMenu::PRINCIPAL
                                : figura.rfind("SP", 0) == 0        ? PaginaDoMenu::ESCOLHA
                                                                    : PaginaDoMenu::OUTRA;
    // Same layers as on the screen: words, then hints, then the test's own texts over both. The
    // caller destroys the bitmap.
    escreverPalavrasDoMenu(d, figura, letras);
    escreverDicasDoMenu(d, letras, pagina, controlesDoJogo, 0, false);
    for (const Texto& t : textos) {
        if (t.centrado)
            textout_centre_ex(d, font, t.texto.c_str(), t.x, t.y, t.cor, t.fundo);
        else
            textout_ex(d, font, t.texto.c_str(), t.x, t.y, t.cor, t.fundo);
    }
    return d;
}

// A negative y1 means down to the last row. _getpixel16 checks no bounds or depth, so both must be
// 16-bit bitmaps of at least the screen's size.
long pixelsDiferentes(BITMAP* a, BITMAP* b, int y0, int y1) {
    if (y1 < 0) y1 = ALTURA_TELA - 1;
    long n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = 0; x < LARGURA_TELA; ++x)
            if (_getpixel16(a, x, y) != _getpixel16(b, x, y)) ++n;
    return n;
}

// Compares whole rows at two bytes a pixel, so both must be 16-bit too.
bool mesmosPixels(BITMAP* a, BITMAP* b) {
    for (int y = 0; y < ALTURA_TELA; ++y)
        if (std::memcmp(a->line[y], b->line[y], size_t(LARGURA_TELA) * 2) != 0) return false;
    return true;
}

// Corners included: x 0..247, y 0..7 covers 248 * 8 = 1984 pixels.
long pixelsDaCor(BITMAP* superficie, int cor, int x0, int y0, int x1, int y1) {
    long n = 0;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (getpixel(superficie, x, y) == cor) ++n;
    return n;
}

void RoteiroDoPad::ligar() {
    std::memset(&pad, 0, sizeof pad);
    pad.num_sticks = 2;
    pad.stick[0].num_axis = pad.stick[1].num_axis = 2;
    pad.num_buttons = 11;
    usarPadsDeTeste(&pad, 1);
}

// Holds each gesture for the first half of its period and lets go for the second, so that two
// equal gestures in a row are two presses. With periodo 10, steps 0 to 4 hold the first, 5 to 9
// release it and 10 starts the second; false once the list is over. A periodo of 1 would never
// press anything.
bool RoteiroDoPad::passo(int n) {
    std::memset(&pad.stick[1], 0, sizeof pad.stick[1]);
    // The memset above also wiped the number of axes.
    pad.stick[1].num_axis = 2;
    for (auto& b : pad.button) b.b = 0;
    const size_t i = size_t(n / periodo);
    if (i >= gestos.size()) return false;
    if (n % periodo >= periodo / 2) return true;
    // A gesture that is not a direction is the index of the button to press.
    switch (gestos[i]) {
    case BAIXO: pad.stick[1].axis[1].d2 = 1; break;
    case ESQUERDA: pad.stick[1].axis[0].d1 = 1; break;
    case DIREITA: pad.stick[1].axis[0].d2 = 1; break;
    default: pad.button[gestos[i]].b = 1; break;
    }
    return true;
}
