# Sourced by the bench scripts that run the real game: a 1920x1080 24-bit virtual
# display of their own (DISPLAY set), a scratch folder TEMP, and an exit that
# closes the game (PID_JOGO, once set) and the display. esperarJanela CLASS sets
# JANELA to the game's window once it has appeared.
TEMP=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/tela_virtual.sh"
iniciar_tela_virtual 1920x1080x24 || exit 1
PID_X=$TELA_PID
PID_JOGO=""
trap '[ -n "$PID_JOGO" ] && kill $PID_JOGO 2>/dev/null; kill $PID_X 2>/dev/null; wait 2>/dev/null; rm -rf "$TEMP"' EXIT

esperarJanela() {
    # Once it is mapped: the focus cannot go to a window not yet on the screen.
    for _ in $(seq 100); do JANELA=$(xdotool search --onlyvisible --class "$1" 2>/dev/null | head -n 1); [ -n "$JANELA" ] && break; sleep 0.1; done
    [ -n "$JANELA" ] || { echo "no window of class $1" >&2; exit 1; }
    xdotool windowfocus --sync "$JANELA"
}
