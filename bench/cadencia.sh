#!/bin/bash
# bench/cadencia.sh GAME DATA_DIR JANELA_X [CLASS]
# What the eye gets in play: the game in a 1920x1080 virtual display, one player,
# the hero walking right from the start of the first screen; the box the hero
# walks through (four rows across its body, small so that reading it does not
# slow the X server) is read every half millisecond for 1.2 s, and the new pictures a
# second and the intervals between them are printed. CLASS is the window's class
# (kessarin; Allegro for a build from before the game named its window).
# Example: bench/cadencia.sh build/kessarin build/data build/tests/e2e/kessarin-janela-x
set -u
JOGO=$(realpath "$1"); DADOS=$2; JANELA_X=$(realpath "$3"); CLASSE=${4:-kessarin}
. "$(dirname "$0")/comum.sh"
(cd "$DADOS" && exec "$JOGO" --no-sound) >/dev/null 2>&1 &
PID_JOGO=$!
esperarJanela "$CLASSE"; sleep 1
xdotool keydown Escape; sleep 0.3; xdotool keyup Escape; sleep 0.8
xdotool mousemove 400 280; sleep 0.4; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.5
xdotool mousemove 200 150; sleep 0.4; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 1.5
xdotool keydown Right
"$JANELA_X" cadencia 1.2 0 500 400 4
xdotool keyup Right
