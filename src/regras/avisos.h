// The comeback banners with the keys in force: the generated picture is the bare
// plate, and the game writes on it "PLAYER n", the player's comeback key and,
// while a pad drives that player, the pad's comeback button, in the lettering of
// the display. With the default keys and no pad the banner is the picture the
// generator used to paint whole, pixel for pixel.
#pragma once
#include <string>
#include <vector>

#include "anotacao.h"
#include "controles.h"

struct BITMAP;

// The lines of player n's banner (0 or 1): its name, its key and, for each of
// `botoesDosPads` (the comeback buttons of the pads that drive it), "OR PAD ...".
std::vector<std::string> linhasDoAviso(int jogador, const Controles& controles, const std::vector<int>& botoesDosPads);
// The comeback buttons of the pads that drive player n now, each once.
std::vector<int> botoesDeVoltaDoJogador(int jogador, bool doisJogadores, const Controles& controles);

// Player n's banner over the plate `placa`, made again only when the plate or
// its words change; null without a plate.
BITMAP* avisoDeVolta(int jogador, BITMAP* placa);
// The plate with these words on it, a new bitmap (the plate grows to fit them).
BITMAP* comporAviso(int jogador, BITMAP* placa, const std::vector<std::string>& linhas);
// Where each line's letters are on a banner `largura` wide.
std::vector<CaixaDoTexto> letrasDoAviso(const std::vector<std::string>& linhas, int largura);
// Notes the words of player n's banner last made, drawn with its top-left at (x, y).
void anotarAvisoDeVolta(int jogador, int x, int y);
