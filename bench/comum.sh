# Sourced by the bench scripts that run the real game: a 1920x1080 24-bit virtual
# display of their own (DISPLAY set), a scratch folder TEMP, and an exit that
# closes the game (PID_JOGO, once set) and the display. esperarJanela CLASS sets
# JANELA to the game's window once it has appeared (and has stopped changing
# size); noQuadro X Y gives the point of the screen over the point (X, Y) of the
# 800x600 picture, wherever the window puts it; clicarNoQuadro X Y clicks there.
# KESSARIN_OPCOES holds the options the game is started with (by default
# "--scale 1"; for example "--scale 2" or "--fullscreen"), KESSARIN_DESKTOP the
# display's size and depth (1920x1080x24; scale 2 needs 2560x1440x24).
TEMP=$(mktemp -d)
source "$(dirname "${BASH_SOURCE[0]}")/../tests/tela_virtual.sh"
iniciar_tela_virtual "${KESSARIN_DESKTOP:-1920x1080x24}" || exit 1
PID_X=$TELA_PID
PID_JOGO=""
trap '[ -n "$PID_JOGO" ] && kill $PID_JOGO 2>/dev/null; kill $PID_X 2>/dev/null; wait 2>/dev/null; rm -rf "$TEMP"' EXIT

esperarJanela() {
    # Once it is mapped: the focus cannot go to a window not yet on the screen.
    for _ in $(seq 100); do JANELA=$(xdotool search --onlyvisible --class "$1" 2>/dev/null | head -n 1); [ -n "$JANELA" ] && break; sleep 0.1; done
    [ -n "$JANELA" ] || { echo "no window of class $1" >&2; exit 1; }
    xdotool windowfocus --sync "$JANELA"
    # The window is opened small and then set to the player's size.
    local antes="" agora
    for _ in $(seq 50); do
        agora=$(xwininfo -id "$JANELA" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        [ "$agora" = "$antes" ] && break
        antes=$agora
        sleep 0.1
    done
}

# The picture's box is the largest 4:3 one in the window, centred.
noQuadro() {   # x y
    xwininfo -id "$JANELA" | awk -v px="$1" -v py="$2" '
        /Absolute upper-left X/ { x = $4 } /Absolute upper-left Y/ { y = $4 }
        /Width:/ { w = $2 } /Height:/ { h = $2 }
        END {
            if (w * 3 >= h * 4) { bh = h; bw = int(h * 4 / 3) } else { bw = w; bh = int(w * 3 / 4) }
            bx = x + int((w - bw) / 2); by = y + int((h - bh) / 2)
            print bx + int((2 * px + 1) * bw / 1600), by + int((2 * py + 1) * bh / 1200)
        }'
}
clicarNoQuadro() {   # x y
    xdotool mousemove $(noQuadro "$1" "$2"); sleep 0.4; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1
}
read -r -a OPCOES_DO_JOGO <<<"${KESSARIN_OPCOES:---scale 1}"
