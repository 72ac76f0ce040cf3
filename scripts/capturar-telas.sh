#!/usr/bin/env bash
# capturar-telas.sh [OUT_DIR]
# Plays the real game in a virtual display as a person would (opening, menu, a
# few seconds of play) and takes pictures of its window: OUT_DIR/menu.png and
# OUT_DIR/jogo.png, small enough for the README. The test suite runs it into the
# build folder; `scripts/capturar-telas.sh docs` refreshes the README's pictures.
# KESSARIN_BUILD names another build folder than build/.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${KESSARIN_BUILD:-$raiz/build}"
saida="$(realpath -m "${1:-$build/capturas}")"
mkdir -p "$saida"
tmp="$(mktemp -d)"
xvfb="" ; jogo=""
limpar() {
    [[ -n "$jogo" ]] && kill "$jogo" 2>/dev/null || true
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpar EXIT
falha() { echo "capturar-telas: $*" >&2; exit 1; }

source "$raiz/tests/tela_virtual.sh"
iniciar_tela_virtual 800x600x24 || falha "no X server of our own"
xvfb=$TELA_PID

(cd "$build/data" && exec env HOME="$tmp" XDG_CONFIG_HOME="$tmp/config" XDG_DATA_HOME="$tmp/dados" ../kessarin) > "$tmp/saida.txt" 2>&1 &
jogo=$!
for _ in $(seq 100); do xdotool search --class kessarin > /dev/null 2>&1 && break; sleep 0.1; done
xdotool search --class kessarin > /dev/null 2>&1 || { cat "$tmp/saida.txt" >&2; falha "no window"; }

segurar() { xdotool keydown "$1"; sleep "${2:-0.3}"; xdotool keyup "$1"; }
clicar() { xdotool mousemove "$1" "$2"; sleep 0.2; xdotool mousemove "$(($1 + 1))" "$2"; sleep 0.2;
           xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.3; }
foto() { import -window root -crop 800x600+0+0 "$tmp/$1.png"; convert "$tmp/$1.png" -resize 50% "$saida/$1.png"; }

sleep 1
segurar Escape                 # skip the opening
sleep 0.5
xdotool mousemove 400 278; sleep 0.2; xdotool mousemove 401 279; sleep 0.4
foto menu
clicar 401 279                 # one player
clicar 200 150                 # the first hero
sleep 1
xdotool keydown Right; sleep 2.2
xdotool keydown k; sleep 0.25; xdotool keyup k; sleep 0.15
xdotool keyup Right
foto jogo
segurar Escape
for _ in $(seq 50); do kill -0 "$jogo" 2>/dev/null || break; sleep 0.1; done
wait "$jogo" || falha "the game ended with status $?"
jogo=""
echo "pictures of the menu and of play in $saida"
