// The heads-up display pictures (life icons, digits, the stage labels' and the
// comeback prompts' plates) and the pause and game-over screens. Only the digits
// carry letters: the game writes the other words, in the player's language
// (src/regras/placas.h, src/regras/avisos.h).
#pragma once
#include <map>
#include <string>

#include "rgb.h"

// The display pictures by file name. The life icons are cut from the heroes'
// standing pictures, found in sprites by file name.
std::map<std::string, Imagem> figurasHud(const std::map<std::string, Imagem>& sprites);
