// kessarin-gerador CONTENT_DIR DATA_DIR
// Makes every data file of the game from the sources in CONTENT_DIR. The same
// sources always give byte-identical files.
#include "gerador.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--icone-janela") {
        gerarIconeDaJanela(Pastas{argv[2], ""}, argv[3]);
        return 0;
    }
    if (argc != 3 && !(argc == 4 && std::string(argv[1]) == "--icones")) {
        std::fprintf(stderr, "usage: kessarin-gerador CONTENT_DIR DATA_DIR\n"
                             "       kessarin-gerador --icones CONTENT_DIR ICON_DIR\n"
                             "       kessarin-gerador --icone-janela CONTENT_DIR SOURCE_FILE\n");
        return 2;
    }
    if (argc == 4) {
        Pastas icones{argv[2], argv[3]};
        gerarIcones(icones);
        return 0;
    }
    Pastas p{argv[1], argv[2]};
    std::error_code erro;
    std::filesystem::create_directories(p.saida, erro);
    if (erro) falhaGerador(p.saida, "cannot be created");
    gerarCenarios(p);
    gerarSprites(p);
    gerarApresentacao(p);
    gerarSons(p);
    return 0;
}
