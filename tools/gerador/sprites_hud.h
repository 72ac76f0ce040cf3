// The heads-up display pictures (life icons, digits, stage labels, comeback
// prompts) and the pause and game-over screens, lettered with the built-in font.
#pragma once
#include <map>
#include <string>

#include "rgb.h"

// The display pictures by file name. The life icons are cut from the heroes'
// standing pictures, found in sprites by file name.
std::map<std::string, Imagem> figurasHud(const std::map<std::string, Imagem>& sprites);
