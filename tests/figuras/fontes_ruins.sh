#!/bin/bash
# Each case changes one sprite source of a copy of the content with one sed
# command, so that a figure falls short of a side of its contact box, or the
# sources no longer draw exactly the game's pictures, and expects the generator to
# stop naming the sources (or the source and line), the picture and the fault.
# usage: fontes_ruins.sh GENERATOR CONTENT_DIR
set -u
gerador=$1 conteudo=$2 tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# file | sed command | words the error line must hold, after the sources' folder
casos=(
  # the sword pulled in: the standing warrior no longer reaches his box's right side
  "tavo.txt|/^figura Right1.bmp/,/^fim/s/^  junta ponta 51 57/  junta ponta 40 48/|: Right1.bmp: the figure stops 14 pixels short of the right side of its 55x75 box"
  # the hanging leg drawn up in the air: the jump leaves the bottom of the box
  "tavo.txt|/^figura UP2.bmp/,/^fim/{s/^  junta tornozeloT 18 65/  junta tornozeloT 17 58/;s/^  junta calcanharT 15.5 69/  junta calcanharT 15 61/;s/^  junta dedoT 20.5 70/  junta dedoT 19 62/}|: UP2.bmp: the figure stops"
  # the staff put away: one walk picture of the mage falls short ahead of him
  "voltrix.txt|/^figura VoltrixAndando3.bmp/,/^fim/s/^  base VoltrixEmPe.bmp/  base VoltrixEmPe.bmp\n  esconde cajado/|: VoltrixAndando3.bmp: the figure stops"
  # the zombie's head sunk into its shoulders
  "mundo.txt|s/^  junta cabeca 25 9.5/  junta cabeca 25 16/|: Pellozombie1.bmp: the figure stops 10 pixels short of the top side of its 44x63 box"
  # the zombie's back heel two pixels in: enough facing right, but a picture one
  # column narrower than its box leaves one more on the other side when mirrored
  "mundo.txt|s/^  junta calcanharT 5.5 59.5/  junta calcanharT 7.5 59.5/|: Pellozombie1.bmp: the figure stops 5 pixels short of the right side of its 44x63 box when drawn facing left"
  # the ghost's trailing wisps cut short
  "zuux.txt|s/ 30,137 26,112 21,131 / 30,128 26,112 21,126 /|: zuux0.bmp: the figure stops"
  "esferas.txt|s/^  elipse jade 8.5,8.5 7.6 7.6/  elipse jade 8.5,8.5 3 3/|: Esfera4.bmp: the figure stops"
  # a sphere drawn under a name the game does not load
  "esferas.txt|s/^figura Esfera7.bmp 17 17/figura Esfera8.bmp 17 17/|/esferas.txt:106: picture Esfera8.bmp is not one of the game's sprite pictures"
  # a pose of the boss left out of its source
  "zuux.txt|/^figura zuux3.bmp/,/^fim/d|: picture zuux3.bmp of the game is drawn by no source"
)

# One case: the sources copied, one changed; the generator must fail with the
# words expected and must not have written the picture it named.
falhas=0
conferir() {
  local arquivo=$1 comando=$2 esperado=$3 figura
  [[ $esperado =~ ([A-Za-z0-9_-]+\.bmp) ]] && figura=${BASH_REMATCH[1]}
  rm -rf "$tmp/c" "$tmp/d"
  cp -r "$conteudo" "$tmp/c"
  sed -i "$comando" "$tmp/c/sprites/$arquivo"
  cmp -s "$conteudo/sprites/$arquivo" "$tmp/c/sprites/$arquivo" && { echo "FAIL $arquivo: '$comando' changed nothing"; return 1; }
  local saida codigo
  saida=$("$gerador" "$tmp/c" "$tmp/d" 2>&1)
  codigo=$?
  [ $codigo -ne 0 ] && [[ "$saida" == *"$tmp/c/sprites$esperado"* ]] && [ ! -e "$tmp/d/$figura" ] && {
    echo "ok   $arquivo: $saida"; return 0; }
  echo "FAIL $arquivo ($comando): expected '$esperado' and no $figura written, got (exit $codigo): $saida"
  return 1
}
for caso in "${casos[@]}"; do
  IFS='|' read -r arquivo comando esperado <<<"$caso"
  conferir "$arquivo" "$comando" "$esperado" || falhas=$((falhas + 1))
done
[ $falhas -eq 0 ]
