#!/usr/bin/env bash
# One run of the real game under valgrind's memcheck, in its window on a private X
# server, driven like a player: ESC skips the opening, a click on the one-player
# button and one on the first hero start play, the hero walks, jumps and fires for
# a while, and ESC ends the game. Each step waits until the window shows the
# opening, the menu or the first screen, so that a slow start under memcheck is
# waited out and a run that never gets into play does not pass. There
# is no sound device (a private HOME keeps the player's sound settings out): under
# memcheck, which runs one thread at a time, the library's mixing thread would
# starve the game. Any invalid read or write, or use of an uninitialised value,
# that the suppressions in allegro.supp (each one explained there) do not cover
# fails the run; so does a crash or an exit status other than 0.
# Usage: memcheck.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

for programa in valgrind Xvfb xdotool import compare; do
    if ! command -v "$programa" >/dev/null; then
        echo "memcheck: $programa is needed" >&2
        exit 1
    fi
done

trabalho="$(mktemp -d)"
jogoPid=
trap '[[ -n "$jogoPid" ]] && kill -9 "$jogoPid" 2>/dev/null; parar_xvfb; rm -rf "$trabalho"' EXIT
iniciar_xvfb || exit 1
mkdir -p "$trabalho/casa"

relatorio="$trabalho/memcheck.log"
iniciar() {
    ( cd "$dados" && exec env HOME="$trabalho/casa" timeout -k 10 600 valgrind --tool=memcheck \
          --error-exitcode=42 --num-callers=40 --track-origins=yes --leak-check=no \
          --suppressions="$aqui/allegro.supp" --gen-suppressions=all --log-file="$relatorio" "$jogo" ) \
        >/dev/null 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
}

falhar() {
    echo "memcheck: FAIL: $*"
    [[ -f "$relatorio" ]] && grep -v '^==[0-9]*== *$' "$relatorio" | tail -n 80
    sed 's/^/memcheck: stderr: /' "$trabalho/erro"
    exit 1
}

# Under memcheck every frame is slow: keys are held well beyond one frame, and the
# script waits for the screens it expects rather than for fixed times.
segurar() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; sleep 0.5; }
clicar() {
    apontar_no_quadro "$janela" "$1" "$2"; sleep 1
    apontar_no_quadro "$janela" "$1" "$2"; sleep 1
    xdotool mousedown 1; sleep 1; xdotool mouseup 1; sleep 2
}

# The window that carries the game's title (the library may create and drop a
# first one while it sets the mode). Under memcheck the library's start-up now
# and then fails on a display that is there (its event thread races the creation
# of the window when every thread runs in turn); only that failure is retried.
janela=
for tentativa in 1 2 3 4 5; do
    iniciar
    for (( i = 0; i < 1200; i++ )); do
        janela="$(xdotool search --name '^Kessarin$' 2>/dev/null | head -n1)"
        [[ -n "$janela" ]] && break
        kill -0 "$jogoPid" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n "$janela" ]] && break
    wait "$jogoPid"
    jogoPid=
    case "$(cat "$trabalho/erro")" in
        "kessarin: cannot open the display "* | "kessarin: cannot start the game library"*) ;;
        # The same race can also end the connection to the X server while it is
        # being opened, which kills the process with SIGPIPE inside XOpenDisplay.
        *) grep -q "signal 13 (SIGPIPE)" "$relatorio" 2>/dev/null && grep -q "XOpenDisplay" "$relatorio" || break ;;
    esac
    echo "memcheck: the library did not start under valgrind (try $tentativa of 5)"
done
[[ -n "$janela" ]] || falhar "no game window within 120 s"
esperar_figura() {
    esperar_figura_na_janela "$janela" "$dados/$1" "$2" "$jogoPid" ||
        falhar "the window did not show $1 within $2 s ($(diferenca_da_janela "$janela" "$dados/$1") pixels differ)"
}

apontar_no_quadro "$janela" 400 300
esperar_figura Tela1.bmp 180     # the opening has started
segurar Escape 1.5
esperar_figura Menuinicial.bmp 120
clicar 400 278                   # one player
sleep 3
clicar 200 150                   # the first hero: play starts
esperar_figura Mapa11.bmp 180
segurar Right 3
segurar Up 1
segurar k 1
segurar Left 1.5
segurar Up 1
segurar Right 2
# ESC is looked at when a frame starts: hold it until the game is gone.
xdotool keydown Escape
for (( i = 0; i < 600; i++ )); do
    kill -0 "$jogoPid" 2>/dev/null || break
    sleep 0.1
done
xdotool keyup Escape
wait "$jogoPid"
estado=$?
jogoPid=

resumo="$(grep 'ERROR SUMMARY' "$relatorio" | tail -n1 | sed 's/^==[0-9]*== //')"
(( estado == 42 )) && falhar "memcheck found errors: $resumo"
(( estado == 0 )) || falhar "the game ended with status $estado (124/137: it did not end after ESC)"
[[ -n "$(janelas_do_jogo)" ]] && falhar "a game window is still open"
echo "memcheck: ok: $resumo"
