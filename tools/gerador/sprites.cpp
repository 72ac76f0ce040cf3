// The sprites of play: heroes, zombies, the boss, rocks, spheres and effects are
// painted from the sources in content/sprites/; the heads-up display pictures
// are lettered in sprites_hud.cpp. Every picture is checked before it is written.
#include "sprites.h"

#include <map>

#include "gerador.h"
#include "manifesto.h"
#include "sprites_conferencia.h"
#include "sprites_desenho.h"
#include "sprites_hud.h"

namespace {

// The source files, in the order their pictures are made.
const char* const FONTES[] = {"tavo.txt", "voltrix.txt", "mundo.txt", "zuux.txt", "esferas.txt"};

// Where the sources are: set by lerArteDe before any picture is asked for.
std::string pastaFontes;

struct Arte {
    std::map<std::string, Imagem> figuras;
};

const Arte& arte() {
    static std::map<std::string, Arte> carregadas;
    const std::string& pasta = pastaFontes;
    if (pasta.empty()) falhaGerador("content/sprites", "a picture was asked for before the art folder was given");
    auto achada = carregadas.find(pasta);
    if (achada != carregadas.end()) return achada->second;
    Arte a;
    for (const char* nome : FONTES) {
        const std::string fonte = pasta + "/" + nome;
        auto folha = lerFolhaSprites(fonte);
        for (const auto& [f, linha] : figurasDaFolha(*folha)) {
            // The names a source draws are the manifest's, which the game loads.
            if (!estaNosGrupos(FIGURAS_DAS_FONTES, f.c_str()))
                falhaGerador(fonte + ":" + std::to_string(linha),
                             "picture " + f + " is not one of the game's sprite pictures (src/base/manifesto_arquivos.h)");
            if (a.figuras.count(f)) falhaGerador(fonte, "picture " + f + " is made twice");
            a.figuras.emplace(f, desenharFigura(*folha, f));
        }
    }
    for (const GrupoDeArquivos& g : FIGURAS_DAS_FONTES)
        for (size_t i = 0; i < g.quantos; ++i)
            if (!a.figuras.count(g.nomes[i]))
                falhaGerador(pasta, std::string("picture ") + g.nomes[i] + " of the game is drawn by no source");
    return carregadas.emplace(pasta, std::move(a)).first->second;
}

const Imagem& figura(const std::string& nome) {
    const Arte& a = arte();
    auto f = a.figuras.find(nome);
    if (f == a.figuras.end()) falhaGerador(pastaFontes.empty() ? "content/sprites" : pastaFontes, "no picture " + nome);
    return f->second;
}

}  // namespace

Imagem retratoHeroi(int tipo) { return figura(tipo == 0 ? TAVO_EM_PE : VOLTRIX_EM_PE); }
Imagem retratoZumbi() { return figura(FIGURA_DO_ZUMBI); }
Imagem retratoFantasma() { return figura(FIGURAS_DO_CHEFE[0]); }
Imagem retratoEsfera(int n) { return figura(FIGURAS_DAS_ESFERAS[n % 7]); }

void lerArteDe(const std::string& pastaSprites) { pastaFontes = pastaSprites; }

void gerarSprites(const Pastas& p) {
    lerArteDe(p.fonte("sprites"));
    std::map<std::string, Imagem> todas = arte().figuras;
    for (auto& [nome, img] : figurasHud(arte().figuras)) todas.emplace(nome, img);
    conferirSprites(todas, pastaFontes);
    for (const auto& [nome, img] : todas) gravarImagem(img, p, nome);
}
