#!/bin/bash
# Each case breaks one screen description of a copy of the content with one sed
# command and expects the generator to stop with that file and the fault named,
# in one line.
# usage: descricoes_ruins.sh GENERATOR CONTENT_DIR
set -u
gerador=$1
conteudo=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# file | sed command | words the error line must hold
casos=(
  "tela12.txt|s/^plataforma 430 580 362 /plataforma 250 580 470 /|would walk through a platform"
  "tela13.txt|s/^chao 0 800 540/chao 0 800 540\nburaco 300 360/|not flat"
  "tela22.txt|s/^buraco 150 235/buraco 150 340/|rock 2 at x 300 falls to the bottom edge"
  "tela22.txt|s/^zumbi 2 629/zumbi 2 640/|in three minutes, off the screen"
  "tela14.txt|s/^zumbi 1 520/zumbi 1 540/|not flat there (x 700)"
  "tela15.txt|s/^chao 0 800 540/chao 0 800 540\nchao 290 340 520 muro/|inside the ground"
  "tela11.txt|s/^chao 0 800 540/chao 0 800 540\nchao 640 800 560/|lower than the ground"
  "tela21.txt|s/^plataforma 440 540 330 laje/plataforma 20 540 330 laje/|something solid above the ground"
  "tela26.txt|s/^chefe 110/chefe 400/|the boss leaves the screen"
  "tela21.txt|s/^chao 0 800 540/chao 0 800 540\nzumbi 4 300/|too near the heroes' way in"
  "tela16.txt|s/^buraco 365 495/buraco 400 495/|must hold the whole boulder"
  "tela25.txt|s/^buraco 280 410/buraco 280 470 560/|must hold the whole boulder"
  "tela16.txt|s/^buraco 365 495/buraco 365 495\nburaco 660 720/|where heroes leave the screen"
  "tela24.txt|s/^tema serra/tema serra\nzumbi 0 500/|zombie slot 0 is outside 1..4"
  "tela13.txt|s/^chao 0 800 540/chao 0 800 540\nmuralha 10/|line 6: unknown command muralha"
  "tela12.txt|s/^chao 0 800 540/chao 0 800 5x0/|top is not a number: 5x0"
  "tela21.txt|s/^chao 0 800 540/chao 0 800 540 vidro/|unknown style vidro"
  # Hostile bytes: one line naming the file and the line all the same.
  "tela11.txt|s/^semente 11/semente 11\x00/|line 3: a byte 0x00 that is not text"
  "tela11.txt|s/^semente 11/semente 99999999999999999999/|line 3: seed 99999999999999999999 is outside 0..1073741824"
  "tela11.txt|s/^semente 11/semente 11 # $(printf 'x%.0s' {1..500})/|line 3: the line is longer than 400 bytes"
  "tela11.txt|3e seq -f '# %g' 100000|line 1001: more than 1000 lines"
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
  if [ $codigo -ne 1 ] || [ "$(printf '%s\n' "$saida" | wc -l)" -ne 1 ] || [[ "$saida" != *"cenarios/$arquivo"* ]] ||
     [[ "$saida" != *"$esperado"* ]]; then
    echo "FAIL $arquivo ($comando): expected '$esperado', got (exit $codigo): $saida"
    falhas=$((falhas + 1))
  else
    echo "ok   $arquivo: $saida"
  fi
done
[ $falhas -eq 0 ]
