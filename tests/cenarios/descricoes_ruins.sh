#!/bin/bash
# Each case breaks one screen description of a copy of the content with one sed
# command and expects the generator to stop with that file and the fault named.
# usage: descricoes_ruins.sh GENERATOR CONTENT_DIR
set -u
gerador=$1
conteudo=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# file | sed command | words the error line must hold
casos=(
  "tela12.txt|s/^plataforma 430 560 420 /plataforma 250 560 470 /|would walk through a platform"
  "tela13.txt|s/^chao 160 250 468 muro/chao 160 250 468 muro\nburaco 300 360/|not flat"
  "tela22.txt|s/^buraco 180 260/buraco 180 340/|rock 2 at x 300 falls to the bottom edge"
  "tela15.txt|s/^chao 0 800 540/chao 0 800 540\nchao 290 340 520 muro/|inside the ground"
  "tela11.txt|s/^chao 0 800 540/chao 0 800 540\nchao 640 800 560/|lower than the ground"
  "tela21.txt|s/^plataforma 250 350 400/plataforma 20 350 400/|something solid above the ground"
  "tela26.txt|s/^chefe 110/chefe 400/|the boss leaves the screen"
  "tela21.txt|s/^chao 520 600 490/chao 520 600 490\nzumbi 4 300/|too near the heroes' way in"
  "tela16.txt|s/^buraco 365 495/buraco 400 495/|must hold the whole boulder"
  "tela25.txt|s/^buraco 280 410/buraco 280 470 560/|must hold the whole boulder"
  "tela16.txt|s/^buraco 365 495/buraco 365 495\nburaco 660 720/|where heroes leave the screen"
  "tela24.txt|s/^tema serra/tema serra\nzumbi 0 500/|zombie slot 0 is outside 1..4"
  "tela13.txt|s/^chao 0 800 540/chao 0 800 540\nmuralha 10/|line 5: unknown command muralha"
  "tela12.txt|s/^chao 0 800 540/chao 0 800 5x0/|top is not a number: 5x0"
  "tela21.txt|s/^chao 0 800 540/chao 0 800 540 vidro/|unknown style vidro"
)

falhas=0
for caso in "${casos[@]}"; do
  IFS='|' read -r arquivo comando esperado <<<"$caso"
  rm -rf "$tmp/c" "$tmp/d"
  cp -r "$conteudo" "$tmp/c"
  sed -i "$comando" "$tmp/c/cenarios/$arquivo"
  if cmp -s "$conteudo/cenarios/$arquivo" "$tmp/c/cenarios/$arquivo"; then
    echo "FAIL $arquivo: the command '$comando' changed nothing"; falhas=$((falhas + 1)); continue
  fi
  saida=$("$gerador" "$tmp/c" "$tmp/d" 2>&1)
  codigo=$?
  if [ $codigo -eq 0 ] || [[ "$saida" != *"cenarios/$arquivo"* ]] || [[ "$saida" != *"$esperado"* ]]; then
    echo "FAIL $arquivo ($comando): expected '$esperado', got (exit $codigo): $saida"
    falhas=$((falhas + 1))
  else
    echo "ok   $arquivo: $saida"
  fi
done
[ $falhas -eq 0 ]
