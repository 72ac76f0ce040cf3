// One screen of a pack as the editor holds it: its description and their
// history, what the file holds, what the text reads as, its picture, and the
// checker's last word on it.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "descricao.h"
#include "descricaoEditavel.h"
#include "historico.h"
#include "retrato.h"

struct BITMAP;

struct TelaEditada {
    DescricaoEditavel descricao;
    Historico historico;
    std::string salvo;              // the text as the file holds it
    cenarios::Cenario cenario;      // the last text that read
    bool le = false;                // the text now reads
    std::string falha;              // why it does not, in one line
    int linhaDaFalha = 0;
    Retrato retrato;                // painted from `cenario`
    bool pintada = false;           // the picture is of the text now
    BITMAP* miniatura = nullptr;    // for the strip
    bool noJogo = false;            // the game's tables hold its map and zombies as the text says
    std::string falhaNoJogo;        // why they cannot
    int veredito = 0;               // 0: not checked since the last change; 1 passed; -1 faults
    std::vector<std::string> falhas;   // the checker's lines
    struct Marca {
        int x, y, largura, altura;  // covers x..x+largura, y..y+altura; 0 by 0: the whole screen
    };
    std::vector<Marca> marcas;      // where each fault is, by its line
    std::vector<std::array<int, 2>> trilhas[2];   // each hero type's route
};
