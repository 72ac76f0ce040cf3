// The content generator: turns the sources under content/ into the game's data
// folder. Each module writes the files of one area of the game.
#pragma once
#include <string>

#include "audio.h"
#include "imagem.h"
#include "midi.h"

// Where the generator reads its sources and writes the data folder.
struct Pastas {
    std::string conteudo;   // content/ of the repository
    std::string saida;      // the data folder being made
    std::string arquivo(const std::string& nome) const { return saida + "/" + nome; }
    std::string fonte(const std::string& nome) const { return conteudo + "/" + nome; }
};

// Stops the generator with one line naming the file and what is wrong.
[[noreturn]] void falhaGerador(const std::string& arquivo, const std::string& falha);

// Writers that stop the generator when the file cannot be written.
void gravarImagem(const Imagem& img, const Pastas& p, const std::string& nome);
void gravarAmostra(const Amostra& a, const Pastas& p, const std::string& nome);
void gravarMidi(const ArquivoMidi& m, const Pastas& p, const std::string& nome);
void gravarTexto(const std::string& texto, const Pastas& p, const std::string& nome);

// The modules, one per area of content.
void gerarCenarios(const Pastas& p);      // backgrounds, collision maps, zombie placement
void gerarSprites(const Pastas& p);       // heroes, enemies, sphere, heads-up display pictures
void gerarApresentacao(const Pastas& p);  // menu, opening and ending pictures
void gerarSons(const Pastas& p);          // samples and tunes
void gerarIcones(const Pastas& p);
void gerarIconeDaJanela(const std::string& arquivo);   // the window's icon, an XPM in C++ source        // the desktop icon (outside the data folder)
