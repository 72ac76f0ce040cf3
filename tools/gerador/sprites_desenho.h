// The little drawing language of the sprite sources in content/sprites/.
//
// A source is a list of lines; '#' starts a comment. Pictures are built from
// shapes, each filled with a four-tone colour ramp, shaded for a light from the
// upper left and given a 1-pixel dark outline, painted back to front:
//
//   rampa NOME luz base sombra escuro contorno   five RRGGBB colours
//   cor L RRGGBB                                 a letter for pixel grids
//   modelo NOME ... fim                          shapes placed on named joints
//   figura ARQUIVO L A [espelhada] ... fim       one picture of L x A pixels
//
// Inside a figura: "base OUTRA" copies the joints and shapes of an earlier
// figura, "junta NOME x y" places a joint, "desloca dx dy" moves every joint
// placed so far, "modelo NOME" paints a model at this point, "esconde ETIQUETA"
// leaves out the model's shapes of that tag and "mostra ETIQUETA" brings them back.
// "espelhada" stores the picture mirrored, for things the game always draws
// mirrored, so that the light stays on the upper left on screen.
//
// Shapes (a point is "x,y", "junta" or "junta+dx,dy"):
//   membro RAMPA P Q r [r2]      a limb: a capsule from P to Q, radius r to r2
//   elipse RAMPA P rx ry         a filled ellipse centred on P
//   poli RAMPA P P P ...         a filled polygon
//   linha COR P Q / ponto COR P  details, no shading or outline
//   grade P ... fimgrade         hand-drawn pixels, top-left at P; '.' is clear
// A shape written "+membro" (etc.) joins the shape before it, so that both are
// shaded and outlined as one, each in its own ramp. "[tag]" before a shape
// names it for "esconde".
// Flags after the numbers: plano (one tone), nucleo (glowing: bright centre),
// textura (speckled stone), semcontorno, espelho (grids only: mirrored).
// COR is a grid letter or RAMPA.N (0 light .. 3 dark, 4 outline).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "rgb.h"

struct FolhaSprites;

// Reads a source file; a fault stops the generator naming the file and line.
std::shared_ptr<const FolhaSprites> lerFolhaSprites(const std::string& caminho);
// The names (output files) of the figuras of a source and the lines they start
// on, in source order.
struct NomeDeFigura {
    std::string nome;
    int linha;
};
std::vector<NomeDeFigura> figurasDaFolha(const FolhaSprites& folha);
// Paints one figura; stops the generator when the name is unknown.
Imagem desenharFigura(const FolhaSprites& folha, const std::string& nome);
