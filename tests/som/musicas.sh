#!/bin/bash
# The tunes through the library's software synthesizer, set up as the game sets it
# up, recorded: each must be heard, and the stage-clear tune must have died away,
# tail included, before the game moves on 3.9 s after starting it.
#   musicas.sh TOCADOR DATA_DIR
set -u
TOCADOR="$(realpath "$1")"
DADOS="$(realpath "$2")"
source "$(dirname "$0")/comum.sh"

preparar_pasta
iniciar_xvfb
cd "$DADOS" || falha "no data folder $DADOS"

# tune, milliseconds played, longest audible time in seconds (0: no limit)
while read -r musica tempo limite; do
    nova_captura "${musica%.mid}"
    inicio=$(date +%s.%N)
    timeout 60 "$TOCADOR" "$musica" "$tempo" 2>"$PASTA/tocador.txt" ||
        falha "$musica: the player failed: $(cat "$PASTA/tocador.txt")"
    fim=$(date +%s.%N)
    grep -q "through DIGMID" "$PASTA/tocador.txt" ||
        falha "$musica: not played by the software synthesizer: $(cat "$PASTA/tocador.txt")"
    quadros=$(quadros_gravados)
    exigir_som 0 "$quadros" "RMS     amplitude" 0.02 "$musica"
    if [[ "$limite" != 0 ]]; then
        # The mixer's pace, in frames per second of real time, turns frames into time.
        ritmo=$(awk -v q="$quadros" -v i="$inicio" -v f="$fim" 'BEGIN { print q / (f - i) }')
        audivel=$(awk -v a="$(quadros_audiveis)" -v r="$ritmo" 'BEGIN { printf "%.2f", a / r }')
        awk -v a="$audivel" -v l="$limite" 'BEGIN { exit !(a > 0.5 && a < l) }' ||
            falha "$musica: sounds for $audivel s, needs under $limite s"
        echo "$musica sounds for $audivel s"
    fi
done <<'LISTA'
Pellonia_-_Bonus.mid 6000 0
Dornapel.mid 6000 0
Vlq_Clear.mid 5500 3.9
LISTA
echo "PASS"
