#!/bin/bash
# bench/processador.sh GAME DATA_DIR [CLASS] [SECONDS]
# What the real game costs the processor, phase by phase: the game in a 1920x1080
# virtual display, no sound; the opening, the menu, one player's play standing
# still on the first screen, and the pause, each measured for SECONDS (5) after
# it has settled. Prints, per phase, the share of one core the game took (all its
# threads, from /proc/PID/task/*/schedstat) and how much of it was the main
# thread, and the X server's share (its work putting the game's pictures on the
# screen), then the peak resident memory (VmHWM). CLASS is the window's class.
# KESSARIN_OPCOES: the game's options (bench/comum.sh; "--scale 1" by default).
# Example: KESSARIN_OPCOES="--scale 2" bench/processador.sh build/kessarin build/data
set -u
JOGO=$(realpath "$1"); DADOS=$2; CLASSE=${3:-kessarin}; SEGUNDOS=${4:-5}
. "$(dirname "$0")/comum.sh"
(cd "$DADOS" && HOME="$TEMP" XDG_CONFIG_HOME="$TEMP" XDG_DATA_HOME="$TEMP" exec "$JOGO" --no-sound "${OPCOES_DO_JOGO[@]}") >/dev/null 2>&1 &
PID_JOGO=$!
esperarJanela "$CLASSE"

# Nanoseconds on a processor: the whole process, its main thread, the X server.
tempos() {
    local total=0 servidor=0 t
    for t in /proc/$PID_JOGO/task/*/schedstat; do total=$((total + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0))); done
    for t in /proc/$PID_X/task/*/schedstat; do servidor=$((servidor + $(cut -d' ' -f1 "$t" 2>/dev/null || echo 0))); done
    echo "$total $(cut -d' ' -f1 /proc/$PID_JOGO/task/$PID_JOGO/schedstat) $servidor"
}
medir() {
    local antes depois inicio fim
    sleep 1.5
    read -r -a antes <<<"$(tempos)"; inicio=$(date +%s%N)
    sleep "$SEGUNDOS"
    read -r -a depois <<<"$(tempos)"; fim=$(date +%s%N)
    awk -v f="$1" -v t=$((depois[0] - antes[0])) -v p=$((depois[1] - antes[1])) -v s=$((depois[2] - antes[2])) \
        -v d=$((fim - inicio)) \
        'BEGIN { printf "%-8s %5.2f %% of a core (main thread %5.2f %%), the X server %5.2f %%\n", f, 100 * t / d, 100 * p / d, 100 * s / d }'
}
tecla() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }

medir opening
tecla Escape
medir menu
clicarNoQuadro 400 280; sleep 0.5
clicarNoQuadro 200 150
medir play
tecla p
medir pause
grep VmHWM /proc/$PID_JOGO/status
