#!/bin/bash
# The level rule (comum.sh) on what a player hears: every tune through the software
# synthesizer and every sample through the mixer, started as the game starts it
# (the unit tests hold the game to these volumes, pans and speeds), is recorded
# whole, all side by side, each into its own file, and measured by kessarin-nivel;
# its loudness agrees with libebur128's (REFERENCIA) within 0.1 LU on each.
#   niveis.sh TOCADOR NIVEL DATA_DIR REFERENCIA
set -u
TOCADOR="$(realpath "$1")"
NIVEL="$(realpath "$2")"
DADOS="$(realpath "$3")"
REFERENCIA="$(realpath "$4")"
source "$(dirname "$0")/comum.sh"

preparar_pasta
iniciar_xvfb
cd "$DADOS" || falha "no data folder $DADOS"

# sound, milliseconds recorded (the whole tune or loop, or the effect and its tail),
# and for a sample the game's volume, pan, frequency and loop
LISTA="
Pellonia_-_Bonus.mid 29200
Dornapel.mid 64100
Vlq_Clear.mid 4000
aa.wav 16000 255 128 1000 1
Ossmuren.wav 15000 255 128 1000 1
Korvanta_3_Max_1116.wav 1000 120 0 900 0
pegandoKessarin.wav 2000 185 0 1000 0
GameOver.wav 4500 240 0 900 0
"
for arquivo in *.mid *.wav; do
    grep -q "^$arquivo " <<<"$LISTA" || falha "$arquivo is not measured: add it to the list with the game's arguments"
done

pids=()
nomes=()
trap 'kill "${pids[@]}" 2>/dev/null; limpar' EXIT
while read -r som tempo argumentos; do
    [[ -n "$som" ]] || continue
    nova_captura "$som"
    # shellcheck disable=SC2086  # the sample's arguments are separate words
    timeout 120 "$TOCADOR" "$som" "$tempo" $argumentos 2>"$PASTA/$som.txt" &
    pids+=($!)
    nomes+=("$som")
done <<<"$LISTA"
for i in "${!pids[@]}"; do
    wait "${pids[$i]}" || falha "${nomes[$i]}: the player failed: $(cat "$PASTA/${nomes[$i]}.txt")"
done

tabela="$PASTA/niveis.txt"
: >"$tabela"
for som in "${nomes[@]}"; do
    [[ "$som" != *.mid ]] || grep -q "through DIGMID" "$PASTA/$som.txt" ||
        falha "$som: not played by the software synthesizer: $(cat "$PASTA/$som.txt")"
    medida="$("$NIVEL" "$PASTA/$som.raw")" || falha "$som: the capture cannot be measured"
    referencia="$("$REFERENCIA" "$PASTA/$som.raw")" || falha "$som: libebur128 cannot measure the capture"
    awk -v som="$som" -v nossa="${medida#* }" -v ref="$referencia" 'BEGIN {
        d = nossa - ref; if (d < 0) d = -d
        if (nossa == "-inf" || ref == "-inf" || d > 0.1) {
            printf "FAIL: %s: loudness %s here, %s by libebur128: more than 0.1 LU apart\n", som, nossa, ref > "/dev/stderr"; exit 1 }
        printf "%-26s loudness %7s here, %7s by libebur128\n", som, nossa, ref }' || exit 1
    echo "$som $medida" >>"$tabela"
done
exigir_niveis "$tabela" || exit 1
echo "PASS"
