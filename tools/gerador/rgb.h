// Every picture of the generator is drawn on the scenery library's RGB canvas:
// its names, used here as the generator's own.
#pragma once
#include "imagem.h"

using cenarios::Cor;
using cenarios::Imagem;
using cenarios::MAGENTA;
using cenarios::misturar;
using cenarios::ruido;
using cenarios::viraMascara;
