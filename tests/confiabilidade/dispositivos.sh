#!/usr/bin/env bash
# Missing devices, with sound data intact:
#   - no display (DISPLAY unset, or naming a display nobody serves): one line, exit 1;
#   - no sound device: the game opens its window, says so on one line and plays on
#     silently to the menu and out with ESC (exit 0);
#   - a sound device but no MIDI patch set: one line saying the music is off, the
#     samples still reach the device, and the game runs to the menu and out.
# The sound device is the sound library's null device, or a file of raw samples,
# chosen through a private HOME (the library's and the player's settings are read
# from there, so the player's own configuration never gets in the way).
# Usage: dispositivos.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

trabalho="$(mktemp -d)"
jogoPid=
trap '[[ -n "$jogoPid" ]] && kill -9 "$jogoPid" 2>/dev/null; parar_xvfb; rm -rf "$trabalho"' EXIT

falhas=0
linhas=0
resultado() {   # name, then the problems found (none: ok)
    local nome="$1"; shift
    linhas=$(( linhas + 1 ))
    if (( $# == 0 )); then
        echo "ok   $nome: $(tr '\n' '|' <"$trabalho/erro")"
    else
        falhas=$(( falhas + 1 ))
        echo "FAIL $nome:"
        for p in "$@"; do echo "       $p"; done
        sed 's/^/       stderr: /' "$trabalho/erro" | head -n 20
    fi
}

# Exactly one line on stderr and it begins with $1.
uma_linha() {
    local n
    n="$(wc -l <"$trabalho/erro")"
    if [[ "$n" -ne 1 ]]; then
        echo "$n lines on standard error, expected 1"
    elif [[ "$(head -c ${#1} "$trabalho/erro")" != "$1" ]]; then
        echo "the line does not begin with: $1"
    fi
}

copiar_dados "$dados" "$trabalho/dados"
casa="$trabalho/casa"
mkdir -p "$casa"

# --- no display -------------------------------------------------------------
sem_tela() {   # name, how DISPLAY is set (an env argument), expected line start, a word it must name
    ( cd "$trabalho/dados" && exec env HOME="$casa" "$2" timeout -k 5 20 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null
    local estado=$? p=()
    (( estado == 1 )) || p+=("exit status $estado, expected 1")
    local l; l="$(uma_linha "$3")"; [[ -n "$l" ]] && p+=("$l")
    grep -qF -- "$4" "$trabalho/erro" || p+=("the line does not name $4")
    resultado "$1" "${p[@]}"
}
sem_tela "DISPLAY unset" --unset=DISPLAY "kessarin: no display: " "DISPLAY"
# A display number with no server and no socket behind it.
morto=
for n in $(seq 271 399); do
    [[ -e "/tmp/.X11-unix/X$n" || -e "/tmp/.X$n-lock" ]] || { morto=$n; break; }
done
sem_tela "DISPLAY of a dead display (:$morto)" "DISPLAY=:$morto" "kessarin: " ":$morto"

# --- runs in a window ---------------------------------------------------------
iniciar_xvfb || exit 1

segurar() {   # a key held long enough for the game's 45 ms frames to see it
    xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.4
}

# Starts the game with HOME=$casa in the data copy; waits for its window; then ESC
# skips the opening and a second, separate ESC leaves the menu. Sets $estado and
# $janela (empty when no window came).
rodar_ate_o_menu() {
    ( cd "$trabalho/dados" && exec env HOME="$casa" timeout -k 5 180 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
    janela="$(esperar_janela 60)"
    if [[ -n "$janela" ]]; then
        xdotool mousemove --window "$janela" 400 300
        # The opening has started, and its sound with it; then the menu is up.
        esperar_figura_na_janela "$janela" "$dados/Tela1.bmp" 60 "$jogoPid" || echo "(the opening was not seen)"
        segurar Escape
        esperar_figura_na_janela "$janela" "$dados/Menuinicial.bmp" 60 "$jogoPid" || echo "(the menu was not seen)"
        segurar Escape
    fi
    wait "$jogoPid"
    estado=$?
    jogoPid=
}

# No sound device: the private HOME has no sound settings and the machine no card.
# Whether or not the tunes have a patch set, the device is the one thing to say.
rm -f "$casa/.asoundrc"
rodar_ate_o_menu
p=()
[[ -n "$janela" ]] || p+=("no window opened")
(( estado == 0 )) || p+=("exit status $estado, expected 0 after ESC, ESC")
l="$(uma_linha "kessarin: no sound device found: playing silently")"; [[ -n "$l" ]] && p+=("$l")
[[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
resultado "no sound device" "${p[@]}"

# A sound device that records what it is given, and no patch set for the tunes:
# the game's patch index is taken out of the data copy.
amostras="$trabalho/som.raw"
cat >"$casa/.asoundrc" <<EOF
pcm.!default {
    type file
    slave.pcm null
    file "$amostras"
    format raw
}
EOF
rm -f "$trabalho/dados/instrumentos.cfg" "$amostras"
rodar_ate_o_menu
p=()
[[ -n "$janela" ]] || p+=("no window opened")
(( estado == 0 )) || p+=("exit status $estado, expected 0 after ESC, ESC")
l="$(uma_linha "kessarin: music off: ")"; [[ -n "$l" ]] && p+=("$l")
# The opening's sound plays at full volume while the first picture is up.
if [[ "$(tr -d '\000' <"$amostras" 2>/dev/null | head -c 1 | wc -c)" -ne 1 ]]; then
    p+=("no sound reached the device (samples did not play)")
fi
[[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
resultado "no MIDI patch set ($(stat -c %s "$amostras" 2>/dev/null || echo 0) bytes of sound played)" "${p[@]}"

echo "$linhas device rows, $falhas failed"
(( falhas == 0 ))
