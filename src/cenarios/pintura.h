// The background picture of a screen, painted from the same description as its
// collision map: solid cells get the ground and platform shaders, free cells the
// sky, the far layers and the props, so what looks solid is solid.
#pragma once
#include "descricao.h"
#include "imagem.h"
#include "mapaDoCenario.h"

namespace cenarios {

// coluna: screen column 6 * stage + screen (for the sphere's glow), -1 for none.
Imagem pintarCenario(const Cenario& c, const Mapa& m, int coluna);
// The dark panorama of the mountains, loaded by the game but never shown.
Imagem pintarPanorama();

}  // namespace cenarios
