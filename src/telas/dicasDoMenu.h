// The words of the title menu and of the hero choice that name keys and buttons:
// the generator paints their panels bare, and the game writes them, in the menu's
// lettering (cenarios/letras.h, read back from the data folder), with the keys
// and buttons in force, in the player's language (the lettering has the accented
// capitals of Portuguese). Both take the layout from here; with the default keys
// and no pad the pictures come out as the generator used to paint them whole.
#pragma once
#include <string>
#include <vector>

#include "anotacao.h"
#include "controles.h"
#include "imagem.h"
#include "letras.h"
#include "traducao.h"

struct BITMAP;

constexpr cenarios::Cor PERGAMINHO{238, 228, 198}, LILAS{206, 190, 236}, TINTA_DO_MENU{14, 8, 26};
constexpr int ESCALA_DAS_DICAS = 2;

// The options button in the top right corner: its panel from y 6 to 36 with its
// right edge at 790, as wide as the words of the default keys at scale 2 and 16
// more (wider words widen it to the left); the words at y 12, ending 8 pixels
// before its right edge.
constexpr int DIREITA_DAS_OPCOES = 790, TOPO_DAS_OPCOES = 6, BASE_DAS_OPCOES = 36, Y_DAS_OPCOES = 12;
constexpr const char* OPCOES_PADRAO = "O OR START: OPTIONS";
// The hero choice's first hint, centred on x 450 at y 519 on its panel.
constexpr int X_DA_DICA_DA_ESCOLHA = 450, Y_DA_DICA_DA_ESCOLHA = 519;
constexpr cenarios::Cor BASE_DA_DICA_DA_ESCOLHA{226, 214, 190};
// TRANSLATORS: the hero choice's hint, in the menu's lettering: capitals, with the
// accented ones Á Â Ã À Ç É Ê Í Ó Ô Õ Ú
constexpr const char* ESCOLHA_PADRAO = N_("PICK A HERO: MOUSE, ARROWS AND ENTER, OR PAD.");

// A pad's button as a hint names it: "PAD A" where the button's name alone could
// be a key's, else its name ("START").
std::string botaoNaDica(int botao);
// The names of these buttons, each once, joined by " OR ".
std::string botoesNaDica(const std::vector<int>& botoes);
// The options button's words: O, or the pause button of pad one (that of pad two
// too when it is another). OPCOES_PADRAO, the English of the default keys, gives
// the width of the button painted in the picture.
std::string textoDasOpcoes(const Controles& controles);
// The hero choice's hint; with pads plugged in (`pads`), their choose buttons, in
// as few words as fit the hint's panel.
std::string textoDaEscolha(const Controles& controles, int pads, const cenarios::Letras& letras);
constexpr int LARGURA_DA_DICA_DA_ESCOLHA = 636;   // inside its panel, from x 132 to 767

// The options button's box (x0, y0, x1, y1) for its words.
struct LugarDoBotao {
    int x0, y0, x1, y1;
    bool contem(int x, int y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};
LugarDoBotao caixaDasOpcoes(const cenarios::Letras& letras, const std::string& texto);

// The menu's lettering from the data folder's picture (no letters when it cannot
// be read: the start-up check has read it before).
cenarios::Letras carregarLetrasDoMenu();
// Words in the menu's look centred on cx, their top at y: filled from topo to
// base, outlined in the menu's ink; noted in the box they must stay in (an empty
// one: the bitmap).
void escreverNoMenu(BITMAP* b, const cenarios::Letras& letras, const std::string& texto, int cx, int y,
                    cenarios::Cor topo, cenarios::Cor base, CaixaDoTexto caixa = {});
// The options button over the main menu's panel, lit or not.
void desenharBotaoDasOpcoes(BITMAP* b, const cenarios::Letras& letras, const std::string& texto, bool aceso);
// The words a picture of the menu gets: the options button on the main menu's,
// the first hint on the hero choice's, none on the others.
enum class PaginaDoMenu { PRINCIPAL, ESCOLHA, OUTRA };
void escreverDicasDoMenu(BITMAP* b, const cenarios::Letras& letras, PaginaDoMenu pagina, const Controles& controles,
                         int pads, bool opcoesAcesas);
