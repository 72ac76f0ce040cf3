#!/bin/bash
# bench/cadencia.sh GAME DATA_DIR JANELA_X [CLASS]
# What the eye gets in play: the game in a 1920x1080 virtual display, one player,
# the hero walking right from the start of the first screen; the box the hero
# walks through (four rows across its body, small so that reading it does not
# slow the X server) is read every half millisecond for 1.2 s, and the new pictures a
# second and the intervals between them are printed. CLASS is the window's class
# (kessarin; Allegro for a build from before the game named its window).
# KESSARIN_OPCOES: the game's options (bench/comum.sh; "--scale 1" by default).
# Example: KESSARIN_OPCOES=--fullscreen bench/cadencia.sh build/kessarin build/data build/tests/e2e/kessarin-janela-x
set -u
JOGO=$(realpath "$1"); DADOS=$2; JANELA_X=$(realpath "$3"); CLASSE=${4:-kessarin}
. "$(dirname "$0")/comum.sh"
(cd "$DADOS" && HOME="$TEMP" XDG_CONFIG_HOME="$TEMP" XDG_DATA_HOME="$TEMP" exec "$JOGO" --no-sound "${OPCOES_DO_JOGO[@]}") >/dev/null 2>&1 &
PID_JOGO=$!
esperarJanela "$CLASSE"; sleep 1
xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.8
clicarNoQuadro 400 280; sleep 0.5
clicarNoQuadro 200 150; sleep 1.5
xdotool keydown Right
# Four rows across the hero's body, from the left edge of the picture to its middle.
read -r x0 y0 <<<"$(noQuadro 0 500)"
read -r x1 y1 <<<"$(noQuadro 400 504)"
"$JANELA_X" cadencia 1.2 "$x0" "$y0" $((x1 - x0)) $((y1 - y0))
xdotool keyup Right
