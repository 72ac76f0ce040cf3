#!/bin/bash
# bench/memoria.sh GAME DATA_DIR [CLASS]
# Where the real game's memory goes, phase by phase: the game in a 1920x1080
# virtual display, no sound, the same road as bench/processador.sh (the opening,
# the menu, one player's play on the first screen, the pause). Prints the resident
# memory (VmRSS) and its peak so far (VmHWM) as each phase has settled, then the
# resident memory of the last phase by kind of mapping (from /proc/PID/smaps): the
# heap, the anonymous maps, the X server's shared image, the game's own binary, the
# other libraries one by one, the stacks. Figures in KiB.
# SOM=1 plays the sound (into ALSA's null device) instead of --no-sound;
# FOTO=FILE takes a picture of the desktop at the end, SMAPS=FILE keeps the maps.
# KESSARIN_OPCOES: the game's options (bench/comum.sh; "--scale 1" by default).
# Example: bench/memoria.sh build/kessarin build/data
set -u
JOGO=$(realpath "$1"); DADOS=$2; CLASSE=${3:-kessarin}
. "$(dirname "$0")/comum.sh"
SEM_SOM=--no-sound
if [ -n "${SOM:-}" ]; then
    # The sound as a player has it, into a device that plays nothing.
    echo 'pcm.!default { type null }' >"$TEMP/.asoundrc"
    SEM_SOM=
fi
(cd "$DADOS" && HOME="$TEMP" XDG_CONFIG_HOME="$TEMP" XDG_DATA_HOME="$TEMP" exec "$JOGO" $SEM_SOM "${OPCOES_DO_JOGO[@]}") >/dev/null 2>&1 &
PID_JOGO=$!
esperarJanela "$CLASSE"

fase() {
    sleep 1.5
    awk -v f="$1" '/^VmRSS/ { r = $2 } /^VmHWM/ { h = $2 } END { printf "%-8s resident %6d KiB, peak so far %6d KiB\n", f, r, h }' \
        "/proc/$PID_JOGO/status"
}
tecla() { xdotool keydown "$1"; sleep 0.2; xdotool keyup "$1"; }

fase opening
tecla Escape
fase menu
clicarNoQuadro 400 280; sleep 0.5   # one player
clicarNoQuadro 200 150              # the first hero
fase play
tecla p
fase pause
[ -n "${FOTO:-}" ] && import -window root "$FOTO"   # to see that play was reached
[ -n "${SMAPS:-}" ] && cp "/proc/$PID_JOGO/smaps" "$SMAPS"

# One line per kind of mapping, largest first.
awk -v jogo="$JOGO" '
    /^[0-9a-f]+-[0-9a-f]+ / {
        nome = NF >= 6 ? $6 : ""
        if (nome == "[heap]") tipo = "heap"
        else if (nome ~ /^\[stack/) tipo = "stack"
        else if (nome ~ /^\[/) tipo = nome
        else if (nome ~ /^\/SYSV/ || nome ~ /SYSV[0-9a-f]+/) tipo = "X shared image (SYSV)"
        else if (nome == "") tipo = "anonymous"
        else if (nome == jogo) tipo = "the game binary"
        else { n = split(nome, partes, "/"); tipo = partes[n] }
        next
    }
    /^Rss:/ { rss[tipo] += $2; total += $2 }
    END {
        for (t in rss) if (rss[t] > 0) printf "%8d KiB  %s\n", rss[t], t | "sort -rn"
        close("sort -rn")
        printf "%8d KiB  in all\n", total
    }' "/proc/$PID_JOGO/smaps"
