# One way for every test to get an X server of its own (sourced by the harnesses).
#
# Tests run side by side, each with its own Xvfb, and servers start and stop all the
# time. Two things made a fresh server refuse the game now and then:
#  - an X server resets itself when its last client leaves, and while it does it
#    answers nobody: the check that it answers (xdpyinfo) is such a last client, and
#    the game, started right after, met the reset. -noreset: it never resets.
#  - a server that comes up on a number whose last server is still going away can
#    lose its socket when the old one finally exits; the lowest free number (what
#    -displayfd picks) is the one most often just freed. So the number is drawn at
#    random from a wide range and must have neither lock nor socket.
# The server is waited for until a client is answered, and another number is drawn
# when it is not.
#
#   iniciar_tela_virtual [WxHxD]   starts the server; exports DISPLAY, sets TELA_PID;
#                                  returns 1 (after saying so) when none answers
#   parar_tela_virtual             stops it and waits until it has gone
#   derrubar_tela_virtual          kills it outright, as a server that crashes, and
#                                  clears the lock and socket it leaves behind

TELA_PID=""
TELA_NUMERO=""

iniciar_tela_virtual() {
    local geometria=${1:-1024x768x24} tentativa numero i
    command -v Xvfb >/dev/null || { echo "Xvfb is needed (Debian package xvfb)" >&2; return 1; }
    command -v xdpyinfo >/dev/null || { echo "xdpyinfo is needed (Debian package x11-utils)" >&2; return 1; }
    for tentativa in 1 2 3 4 5 6 7 8; do
        numero=$(( 1000 + (RANDOM * 32768 + RANDOM + $$) % 59000 ))
        [[ -e "/tmp/.X$numero-lock" || -e "/tmp/.X11-unix/X$numero" ]] && continue
        Xvfb ":$numero" -screen 0 "$geometria" -nolisten tcp -noreset >/dev/null 2>&1 &
        TELA_PID=$!
        for i in $(seq 200); do
            if DISPLAY=":$numero" xdpyinfo >/dev/null 2>&1; then
                export DISPLAY=":$numero"
                TELA_NUMERO=$numero
                return 0
            fi
            kill -0 "$TELA_PID" 2>/dev/null || break   # the number was taken meanwhile
            sleep 0.05
        done
        kill -KILL "$TELA_PID" 2>/dev/null
        wait "$TELA_PID" 2>/dev/null
        TELA_PID=""
    done
    echo "no X server answers on a display of our own (8 numbers tried)" >&2
    return 1
}

parar_tela_virtual() {
    if [[ -n "$TELA_PID" ]]; then
        kill "$TELA_PID" 2>/dev/null
        wait "$TELA_PID" 2>/dev/null
        TELA_PID=""
    fi
}

derrubar_tela_virtual() {
    if [[ -n "$TELA_PID" ]]; then
        kill -KILL "$TELA_PID" 2>/dev/null
        wait "$TELA_PID" 2>/dev/null
        rm -f "/tmp/.X$TELA_NUMERO-lock" "/tmp/.X11-unix/X$TELA_NUMERO"
        TELA_PID=""
    fi
}
