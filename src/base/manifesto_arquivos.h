// The game's data files by name, each name written once: the game loads them by
// these names, the start-up check lists them, the generator writes them and the
// sprite and effect sources must draw exactly these. Grouped as the game uses
// them; where a slot shows a picture again (a walk on one frame), it names the
// same constant. Included by manifesto.h.
#pragma once
#include <cstddef>

// What a data file is, for the start-up check: a sprite (any size), a full-screen
// picture (800 x 600), a sample, a tune, a collision map, the zombie placement.
enum class TipoArquivo { Imagem, ImagemTelaCheia, Amostra, Musica, Mapa, Posicionamento };

// --- Play: the heroes ------------------------------------------------------------
// The first hero walks on one frame and swings through three.
inline constexpr const char* TAVO_EM_PE = "Right1.bmp";
inline constexpr const char* TAVO_ANDANDO = "Right3.bmp";
inline constexpr const char* TAVO_PULO[3] = {"UP1.bmp", "UP2.bmp", "UP3.bmp"};
inline constexpr const char* TAVO_ABAIXADO[2] = {"Down1.bmp", "Down2.bmp"};
inline constexpr const char* TAVO_GOLPE[3] = {"tavoFrel1.bmp", "tavoFrel2.bmp", "tavoFrel3.bmp"};
inline constexpr const char* VOLTRIX_EM_PE = "VoltrixEmPe.bmp";
inline constexpr const char* VOLTRIX_ANDANDO[3] = {"VoltrixAndando1.bmp", "VoltrixAndando22.bmp", "VoltrixAndando3.bmp"};
inline constexpr const char* VOLTRIX_PULO[2] = {"VoltrixPulando1.bmp", "VoltrixPulando2.bmp"};
inline constexpr const char* VOLTRIX_ABAIXADO[2] = {"VoltrixAbaixado1.bmp", "VoltrixAbaixado2.bmp"};
inline constexpr const char* VOLTRIX_GOLPE[3] = {"VoltrixAtirando1.bmp", "VoltrixAtirando2.bmp", "VoltrixAtirando3.bmp"};
// The bolt, the same for both heroes (drawn with the world's things).
inline constexpr const char* FIGURA_DO_PODER = "VoltrixAtirando4.bmp";

// A hero's pictures in the slots of its row of the sprite bank.
struct PosesDoHeroi {
    const char* andando[4];    // standing, then the three walking frames
    const char* pulo[3];       // taking off, in the air, coming down
    const char* abaixado[2];   // crouching: loaded, never drawn
    const char* golpe[5];      // the blow's four frames, then the bolt
};
inline constexpr PosesDoHeroi POSES_DOS_HEROIS[2] = {
    {{TAVO_EM_PE, TAVO_ANDANDO, TAVO_ANDANDO, TAVO_ANDANDO},
     {TAVO_PULO[0], TAVO_PULO[1], TAVO_PULO[2]},
     {TAVO_ABAIXADO[0], TAVO_ABAIXADO[1]},
     {TAVO_GOLPE[0], TAVO_GOLPE[1], TAVO_GOLPE[2], TAVO_GOLPE[2], FIGURA_DO_PODER}},
    {{VOLTRIX_EM_PE, VOLTRIX_ANDANDO[0], VOLTRIX_ANDANDO[1], VOLTRIX_ANDANDO[2]},
     {VOLTRIX_PULO[0], VOLTRIX_PULO[0], VOLTRIX_PULO[1]},
     {VOLTRIX_ABAIXADO[0], VOLTRIX_ABAIXADO[1]},
     {VOLTRIX_GOLPE[0], VOLTRIX_GOLPE[1], VOLTRIX_GOLPE[1], VOLTRIX_GOLPE[2], FIGURA_DO_PODER}},
};

// --- Play: the world -------------------------------------------------------------
inline constexpr const char* FIGURA_DO_ZUMBI = "Pellozombie1.bmp";
inline constexpr const char* FIGURA_DA_PEDRA = "pedra.bmp";
inline constexpr const char* FIGURA_DO_PEDREGULHO = "pedregulho.bmp";
inline constexpr const char* FIGURA_DO_CLARAO = "efeito1.bmp";   // the flash of a hit
inline constexpr const char* FIGURAS_DO_CHEFE[3] = {"zuux0.bmp", "zuux2.bmp", "zuux3.bmp"};
inline constexpr const char* FIGURAS_DAS_ESFERAS[7] = {"Esfera1.bmp", "Esfera2.bmp", "Esfera3.bmp", "Esfera4.bmp",
                                                "Esfera5.bmp", "Esfera6.bmp", "Esfera7.bmp"};
// The world objects' row of the sprite bank, slot by slot.
inline constexpr const char* FIGURAS_DOS_OBJETOS[4] = {FIGURA_DO_ZUMBI, FIGURA_DA_PEDRA, FIGURA_DO_PEDREGULHO,
                                                FIGURA_DO_CLARAO};

// --- Play: the heads-up display, the pause, the game over -----------------------
inline constexpr const char* FIGURAS_DE_VIDA[2] = {"Tavo-Vida.bmp", "Voltrix-Vida.bmp"};   // by hero type
inline constexpr const char* DIGITOS_DO_PAINEL[6] = {"1.bmp", "2.bmp", "3.bmp", "4.bmp", "5.bmp", "6.bmp"};
inline constexpr const char* ROTULOS_DOS_ESTAGIOS[3] = {"level.bmp", "level2.bmp", "FinalLevel.bmp"};
inline constexpr const char* AVISOS_DE_VOLTA[2] = {"Pressf6.bmp", "Pressf7.bmp"};   // by player
// The display's row of the sprite bank, slot by slot.
inline constexpr const char* FIGURAS_DO_PAINEL[11] = {
    DIGITOS_DO_PAINEL[0],    DIGITOS_DO_PAINEL[1],    DIGITOS_DO_PAINEL[2],    DIGITOS_DO_PAINEL[3],
    DIGITOS_DO_PAINEL[4],    DIGITOS_DO_PAINEL[5],    ROTULOS_DOS_ESTAGIOS[0], ROTULOS_DOS_ESTAGIOS[1],
    ROTULOS_DOS_ESTAGIOS[2], AVISOS_DE_VOLTA[0],      AVISOS_DE_VOLTA[1]};
inline constexpr const char* FIGURA_DA_PAUSA = "pause.bmp";
inline constexpr const char* FIGURA_DO_FIM_DE_JOGO = "GameOver.bmp";
// The full pictures' row of the sprite bank: the game over, then the boss.
inline constexpr const char* FIGURAS_FIXAS[4] = {FIGURA_DO_FIM_DE_JOGO, FIGURAS_DO_CHEFE[0], FIGURAS_DO_CHEFE[1],
                                          FIGURAS_DO_CHEFE[2]};

// --- Play: the screens -----------------------------------------------------------
// [stage][screen]. The first stage's seventh is a spare field play never reaches;
// the second stage has six screens, and its seventh slot holds the sixth again.
inline constexpr const char* FIGURA_DA_TELA_26 = "Mapa26.bmp";
inline constexpr const char* MAPA_DA_TELA_26 = "Mapa26.txt";
inline constexpr const char* FIGURAS_DAS_TELAS[2][7] = {
    {"Mapa11.bmp", "Mapa12.bmp", "Mapa13.bmp", "Mapa14.bmp", "Mapa15.bmp", "Mapa16.bmp", "Mapa17.bmp"},
    {"Mapa21.bmp", "Mapa22.bmp", "Mapa23.bmp", "Mapa24.bmp", "Mapa25.bmp", FIGURA_DA_TELA_26, FIGURA_DA_TELA_26}};
inline constexpr const char* NOMES_MAPAS[2][7] = {
    {"Mapa11.txt", "Mapa12.txt", "Mapa13.txt", "Mapa14.txt", "Mapa15.txt", "Mapa16.txt", "Mapa17.txt"},
    {"Mapa21.txt", "Mapa22.txt", "Mapa23.txt", "Mapa24.txt", "Mapa25.txt", MAPA_DA_TELA_26, MAPA_DA_TELA_26}};
inline constexpr const char* FIGURA_DO_PANORAMA = "mapa2final.bmp";   // loaded, never shown
inline constexpr const char* POSICIONAMENTO = "InitInimigo.txt";      // the zombies of every screen

// --- Sounds ----------------------------------------------------------------------
inline constexpr const char* AMOSTRA_DO_GOLPE = "Korvanta_3_Max_1116.wav";
inline constexpr const char* AMOSTRA_DA_ESFERA = "pegandoKessarin.wav";
inline constexpr const char* AMOSTRA_DO_FIM_DE_JOGO = "GameOver.wav";
inline constexpr const char* AMOSTRA_DA_ABERTURA = "aa.wav";          // a looping piece
inline constexpr const char* AMOSTRA_DO_ENCERRAMENTO = "Ossmuren.wav";
inline constexpr const char* MUSICA_DA_PARTIDA = "Dornapel.mid";
inline constexpr const char* MUSICA_DO_ESTAGIO_VENCIDO = "Vlq_Clear.mid";
inline constexpr const char* MUSICA_DO_MENU = "Pellonia_-_Bonus.mid";
// The effects, made from content/sons/efeitos.txt.
inline constexpr const char* EFEITOS_SONOROS[3] = {AMOSTRA_DO_GOLPE, AMOSTRA_DA_ESFERA, AMOSTRA_DO_FIM_DE_JOGO};

// --- The menu, the opening, the ending -------------------------------------------
// The title menu: no item lit, then each of the three lit.
inline constexpr const char* FIGURAS_DO_MENU[4] = {"Menuinicial.bmp", "Menuinicial2.bmp", "Menuinicial3.bmp",
                                            "Menuinicial4.bmp"};
// The hero choice: left hero, right hero, back button lit, in seven combinations.
inline constexpr const char* FIGURAS_DA_ESCOLHA[7] = {"SP1.bmp", "SP2.bmp", "SP3.bmp", "SP4.bmp",
                                               "SP5.bmp", "SP6.bmp", "SP7.bmp"};
inline constexpr const char* FIGURAS_DAS_INSTRUCOES[2] = {"Instrucoes.bmp", "Instrucoes2.bmp"};   // back button off, lit
// The menu's lettering, for the words the game writes with the keys in force.
inline constexpr const char* FIGURA_DAS_LETRAS = "Letras.bmp";
inline constexpr const char* TELAS_DA_ABERTURA[10] = {"Tela1.bmp", "Tela2.bmp", "Tela3.bmp", "Tela4.bmp", "Tela5.bmp",
                                               "Tela6.bmp", "Tela7.bmp", "Tela8.bmp", "Tela9.bmp", "Tela10.bmp"};
inline constexpr const char* FIGURA_DA_CAIXA_DE_TEXTO = "Caixadetexto.bmp";
inline constexpr const char* FIGURAS_DO_DRAGAO[2] = {"Zorvath.bmp", "Zorvath2.bmp"};   // eyes open, blinking

// --- Every file, by group ----------------------------------------------------------
// A group of names of one kind; a name may stand in several groups (or twice in one)
// and is still one file.
struct GrupoDeArquivos {
    const char* const* nomes;
    size_t quantos;
    TipoArquivo tipo;
};
template <size_t N>
constexpr GrupoDeArquivos grupoDeArquivos(const char* const (&nomes)[N], TipoArquivo tipo) {
    return {nomes, N, tipo};
}
constexpr GrupoDeArquivos grupoDeArquivos(const char* const& nome, TipoArquivo tipo) { return {&nome, 1, tipo}; }

// The pictures painted from the sprite sources in content/sprites/ (the heroes,
// the world's things, the boss, the spheres): every one of them is drawn by
// exactly one source, and no source draws any other.
inline constexpr GrupoDeArquivos FIGURAS_DAS_FONTES[] = {
    grupoDeArquivos(POSES_DOS_HEROIS[0].andando, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[0].pulo, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[0].abaixado, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[0].golpe, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[1].andando, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[1].pulo, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[1].abaixado, TipoArquivo::Imagem),
    grupoDeArquivos(POSES_DOS_HEROIS[1].golpe, TipoArquivo::Imagem),
    grupoDeArquivos(FIGURAS_DOS_OBJETOS, TipoArquivo::Imagem),
    grupoDeArquivos(FIGURAS_DO_CHEFE, TipoArquivo::Imagem),
    grupoDeArquivos(FIGURAS_DAS_ESFERAS, TipoArquivo::Imagem),
};

// Every other file the game reads: what the generator letters, paints or plays
// from the other sources.
inline constexpr GrupoDeArquivos DEMAIS_ARQUIVOS[] = {
    // play: heads-up display, pause and game over
    grupoDeArquivos(FIGURAS_DE_VIDA, TipoArquivo::Imagem),
    grupoDeArquivos(FIGURAS_DO_PAINEL, TipoArquivo::Imagem),
    grupoDeArquivos(FIGURA_DA_PAUSA, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURA_DO_FIM_DE_JOGO, TipoArquivo::Imagem),
    // play: the screens
    grupoDeArquivos(FIGURAS_DAS_TELAS[0], TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURAS_DAS_TELAS[1], TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURA_DO_PANORAMA, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(NOMES_MAPAS[0], TipoArquivo::Mapa),
    grupoDeArquivos(NOMES_MAPAS[1], TipoArquivo::Mapa),
    grupoDeArquivos(POSICIONAMENTO, TipoArquivo::Posicionamento),
    // sounds
    grupoDeArquivos(EFEITOS_SONOROS, TipoArquivo::Amostra),
    grupoDeArquivos(AMOSTRA_DA_ABERTURA, TipoArquivo::Amostra),
    grupoDeArquivos(AMOSTRA_DO_ENCERRAMENTO, TipoArquivo::Amostra),
    grupoDeArquivos(MUSICA_DA_PARTIDA, TipoArquivo::Musica),
    grupoDeArquivos(MUSICA_DO_ESTAGIO_VENCIDO, TipoArquivo::Musica),
    grupoDeArquivos(MUSICA_DO_MENU, TipoArquivo::Musica),
    // the menu
    grupoDeArquivos(FIGURAS_DO_MENU, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURAS_DA_ESCOLHA, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURAS_DAS_INSTRUCOES, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURA_DAS_LETRAS, TipoArquivo::Imagem),
    // the opening and the ending
    grupoDeArquivos(TELAS_DA_ABERTURA, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURA_DA_CAIXA_DE_TEXTO, TipoArquivo::ImagemTelaCheia),
    grupoDeArquivos(FIGURAS_DO_DRAGAO, TipoArquivo::ImagemTelaCheia),
};

// Every file the game reads, in the order the start-up check goes through them:
// the sprite pictures, then the rest.
inline constexpr size_t GRUPOS_DO_JOGO = sizeof FIGURAS_DAS_FONTES / sizeof FIGURAS_DAS_FONTES[0] +
                                  sizeof DEMAIS_ARQUIVOS / sizeof DEMAIS_ARQUIVOS[0];
constexpr const GrupoDeArquivos& grupoDoJogo(size_t g) {
    constexpr size_t fontes = sizeof FIGURAS_DAS_FONTES / sizeof FIGURAS_DAS_FONTES[0];
    return g < fontes ? FIGURAS_DAS_FONTES[g] : DEMAIS_ARQUIVOS[g - fontes];
}

// Two names the same, letter by letter.
constexpr bool mesmoNome(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
// Whether nome stands in one of the groups.
template <size_t N>
constexpr bool estaNosGrupos(const GrupoDeArquivos (&grupos)[N], const char* nome) {
    for (const GrupoDeArquivos& g : grupos)
        for (size_t i = 0; i < g.quantos; ++i)
            if (mesmoNome(g.nomes[i], nome)) return true;
    return false;
}
