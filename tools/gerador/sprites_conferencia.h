// The rules every sprite and display picture must keep before it is written:
// its size fits the box or the place it is drawn at, magenta is only ever the
// transparent background, standing figures touch the bottom row, and every
// figure that takes part in a contact reaches near each side of its box.
#pragma once
#include <map>
#include <string>

#include "rgb.h"

// Stops the generator (naming the source folder and the picture) at the first
// picture that breaks a rule, or when a picture of the game is missing.
void conferirSprites(const std::map<std::string, Imagem>& figuras, const std::string& fontes);
