#!/bin/bash
# Each case moves one zombie of the placement file to a place where its patrol
# meets a wall, an edge or a pit within three minutes, and expects the level
# checker to fail naming the screen, the zombie and the fault.
# usage: patrulhas_ruins.sh CHECKER DATA_DIR
set -u
verificador=$1
dados=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp "$dados"/Mapa*.txt "$tmp"/

# record line | new record | words the failing row must hold
casos=(
  "7|350 462 1|leaves the screen  <-- FAILS (stage 1 screen 2, zombie 1)"
  "17|560 462 1|walks into a wall at (700, 476)  <-- FAILS (stage 1 screen 4, zombie 1)"
  "23|420 462 1|walks on air at x 204  <-- FAILS (stage 1 screen 5, zombie 2)"
)

falhas=0
for caso in "${casos[@]}"; do
  IFS='|' read -r linha registro esperado <<<"$caso"
  sed "${linha}s/.*/$registro/" "$dados/InitInimigo.txt" > "$tmp/InitInimigo.txt"
  saida=$(cd "$tmp" && "$verificador" --patrols 2>&1)
  codigo=$?
  if [ $codigo -ne 1 ] || [[ "$saida" != *"$esperado"* ]]; then
    echo "FAIL record $linha = $registro: expected exit 1 and '$esperado', got exit $codigo:"
    echo "$saida" | tail -14
    falhas=$((falhas + 1))
  else
    echo "ok   record $linha = $registro: $(echo "$saida" | grep -F -- "$esperado")"
  fi
done
[ $falhas -eq 0 ]
