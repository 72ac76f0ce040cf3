#!/bin/bash
# Each case breaks one sound source of a copy of the content with one sed command
# and expects the generator to stop with one line naming that file and the fault.
# The cases run side by side, each with its own copy.
#   partituras_ruins.sh GENERATOR CONTENT_DIR
set -u
gerador="$(realpath "$1")"
conteudo="$(realpath "$2")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# file @ sed command @ words the error line must hold
casos=(
  "pellonia.txt@s/^| d5\/2 b4\/2 g4\/2 b4\/2 d5\/4 g5\/4 | e5/| d5\/2 b4\/2 g4\/2 b4\/2 d5\/4 g5\/2 | e5/@line 12: bar line at sixteenth 14 of a bar"
  "dornapel.txt@s/^| e5\/16 | r\/16 | b4\/8 g4\/8 | e4\/16 |/| e5\/16 | r\/16 | b4\/8 g4\/8 |/@dornapel.txt: part 'melodia' lasts 496 sixteenths, the tune 512"
  "abertura.txt@s/som harpa/som cravo/@line 10: unknown voice 'cravo'"
  "ossmuren.txt@s/bb3+eb4+g4\/16 | a3/bb3+eb4+x4\/16 | a3/@bad note 'x4'"
  "vlq_clear.txt@s/^tocar rufo final/tocar rufo fim/@line 27: unknown pattern 'fim'"
  "vlq_clear.txt@s/^faixa baixo canal 3/faixa baixo canal 1/@two parts on channel 1"
  "efeitos.txt@s/freq=g#6/freq=h6/@bad value 'h6' for freq"
  "efeitos.txt@s/GameOver.wav pico 0.35/GameOver.wav pico 1.5/@line 38: pico 1.5 is outside 0..1"
  # the effects made are the samples the game loads, no other and none missing
  "efeitos.txt@s/^efeito pegandoKessarin.wav/efeito pegandoEsfera.wav/@line 28: effect pegandoEsfera.wav is not one of the game's samples"
  "efeitos.txt@/^efeito GameOver.wav/,\$d@sample GameOver.wav of the game is made by no effect"
)

for n in "${!casos[@]}"; do
  (
    IFS='@' read -r arquivo comando esperado <<<"${casos[$n]}"
    cp -r "$conteudo" "$tmp/c$n"
    sed -i "$comando" "$tmp/c$n/sons/$arquivo"
    if cmp -s "$conteudo/sons/$arquivo" "$tmp/c$n/sons/$arquivo"; then
      echo "FAIL $arquivo: the command '$comando' changed nothing"; exit 1
    fi
    saida=$("$gerador" "$tmp/c$n" "$tmp/d$n" 2>&1 >/dev/null)
    codigo=$?
    linhas=$(printf '%s\n' "$saida" | wc -l)
    if [ $codigo -eq 0 ] || [ "$linhas" -ne 1 ] || [[ "$saida" != *"sons/$arquivo: "* ]] || [[ "$saida" != *"$esperado"* ]]; then
      echo "FAIL $arquivo ($comando): expected one line with '$esperado', got (exit $codigo): $saida"; exit 1
    fi
    echo "ok   $arquivo: $saida"
  ) >"$tmp/resultado$n" &
done
wait
cat "$tmp"/resultado*
! grep -q '^FAIL' "$tmp"/resultado*
