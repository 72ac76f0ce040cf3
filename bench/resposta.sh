#!/bin/bash
# bench/resposta.sh GAME DATA_DIR JANELA_X [CLASS] [PRESSES]
# How soon a key is answered, timed at the X connection: the game in a 1920x1080
# virtual display, no sound. In the title menu, Down and Up in turn move the
# highlight between "one player" and the instructions; in play, one player on the
# first screen, Right and Left in turn walk the hero. Each of the PRESSES (40) is
# made through XTest at a random moment once the screen has stood still, and held
# until the first picture that shows it is on the screen (JANELA_X, the window
# inspector kessarin-janela-x, reads a box across the highlight or the hero every
# quarter millisecond). Prints, for each, the median, the 95th percentile, the
# shortest and the longest time from the press to that picture, in ms. CLASS is
# the window's class (kessarin).
# KESSARIN_OPCOES: the game's options (bench/comum.sh; "--scale 1" by default).
# KESSARIN_PAR names another game's command to time the same way in the same
# display after ours: KESSARIN_PAR_CLASSE is its window's class (the command's
# name by default), KESSARIN_PAR_ANTES the keys that take it to play (none),
# KESSARIN_PAR_TECLAS the keys pressed in turn ("Right Left"), KESSARIN_PAR_CAIXA
# "X Y W H", the box of its window watched (the whole window by default).
# Example: bench/resposta.sh build/kessarin build/data build/tests/e2e/kessarin-janela-x
set -u
JOGO=$(realpath "$1"); DADOS=$2; JANELA_X=$(realpath "$3"); CLASSE=${4:-kessarin}; VEZES=${5:-40}
. "$(dirname "$0")/comum.sh"
tecla() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }

(cd "$DADOS" && HOME="$TEMP" XDG_CONFIG_HOME="$TEMP" XDG_DATA_HOME="$TEMP" exec "$JOGO" --no-sound "${OPCOES_DO_JOGO[@]}") >/dev/null 2>&1 &
PID_JOGO=$!
esperarJanela "$CLASSE"; sleep 1
tecla Escape; sleep 1

# A column through the three items of the main menu, a little right of their edge.
read -r x0 y0 <<<"$(noQuadro 330 262)"
read -r x1 y1 <<<"$(noQuadro 334 462)"
printf 'menu  '
"$JANELA_X" resposta "$VEZES" "$x0" "$y0" $((x1 - x0 + 1)) $((y1 - y0 + 1)) Down Up

clicarNoQuadro 400 280; sleep 0.5   # one player
clicarNoQuadro 200 150; sleep 2     # the first hero, landed
# Four rows across the hero's body, from the left edge of the picture.
read -r x0 y0 <<<"$(noQuadro 0 470)"
read -r x1 y1 <<<"$(noQuadro 250 473)"
printf 'play  '
"$JANELA_X" resposta "$VEZES" "$x0" "$y0" $((x1 - x0 + 1)) $((y1 - y0 + 1)) Right Left
kill "$PID_JOGO" 2>/dev/null; wait "$PID_JOGO" 2>/dev/null; PID_JOGO=""

if [ -n "${KESSARIN_PAR:-}" ]; then
    read -r -a PAR <<<"$KESSARIN_PAR"
    (cd "$TEMP" && HOME="$TEMP" exec "${PAR[@]}") >/dev/null 2>&1 &
    PID_JOGO=$!
    esperarJanela "${KESSARIN_PAR_CLASSE:-$(basename "${PAR[0]}")}"; sleep 2
    for t in ${KESSARIN_PAR_ANTES:-}; do tecla "$t"; sleep 1; done
    read -r jx jy jw jh <<<"$(xwininfo -id "$JANELA" | awk '/Absolute upper-left X/ { x = $4 }
        /Absolute upper-left Y/ { y = $4 } /Width:/ { w = $2 } /Height:/ { h = $2 } END { print x, y, w, h }')"
    read -r cx cy cw ch <<<"${KESSARIN_PAR_CAIXA:-0 0 $jw $jh}"
    read -r -a TECLAS <<<"${KESSARIN_PAR_TECLAS:-Right Left}"
    printf 'other '
    "$JANELA_X" resposta "$VEZES" $((jx + cx)) $((jy + cy)) "$cw" "$ch" "${TECLAS[@]}"
fi
