#!/usr/bin/env bash
# leiame.sh SOURCE_DIR
# The README's first minutes, on a fresh copy of the tree (its files as they are,
# no build folder): every ./run-game.sh command that the README shows, in its order,
# typed in the copy's top folder on a 1920x1080 virtual desktop. Each must end with
# status 0: one that ends by itself (--help, a fast replay, --save-settings) is
# waited for; one that opens the window is quit with ESC (once for the opening,
# once for the menu) after the window has been checked; --record plays a moment
# first, so that the replays after it have a game to show. ./run-tests.sh is the
# suite that runs this test: it is not run from here.
set -euo pipefail
fonte="$(cd "$1" && pwd)"
tmp="$(mktemp -d)"
jogo=""
limpar() {
    [[ -n "$jogo" ]] && kill "$jogo" 2>/dev/null || true
    parar_tela_virtual 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpar EXIT
falha() { echo "FAIL: $*" >&2; [[ -s "$tmp/saida.txt" ]] && tail -n 20 "$tmp/saida.txt" >&2; exit 1; }

# The commands, from the README's code blocks and its inline code, in order.
mapfile -t comandos < <(grep -o '\./run-game\.sh[^`#]*' "$fonte/README.md" | sed 's/[[:space:]]*$//' | awk '!visto[$0]++')
((${#comandos[@]} >= 8)) || falha "the README shows only ${#comandos[@]} ./run-game.sh commands"

source "$fonte/tests/arvore.sh"
mkdir -p "$tmp/casa"
copiar_arvore "$fonte" "$tmp/arvore" || falha "the tree could not be copied"
[[ ! -e "$tmp/arvore/build" ]] || falha "the copy has a build folder"
export HOME="$tmp/casa" XDG_CONFIG_HOME="$tmp/casa/config" XDG_DATA_HOME="$tmp/casa/dados"

source "$fonte/tests/tela_virtual.sh"
iniciar_tela_virtual 1920x1080x24 || falha "Xvfb did not start"

segurar() { xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; }
# A point of the 800 x 600 picture in the default window: 1280 x 960 at the corner.
clicar() {
    xdotool mousemove $(($1 * 8 / 5 + 1)) $(($2 * 8 / 5 + 1))
    sleep 0.2
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}

janela_do_jogo() {   # seconds
    local i
    for i in $(seq $(($1 * 5))); do
        janela="$(xdotool search --name '^Kessarin$' 2>/dev/null | head -n 1 || true)"
        [[ -n "$janela" ]] && return 0
        kill -0 "$jogo" 2>/dev/null || return 1
        sleep 0.2
    done
    falha "$comando: no window within $1 s"
}

tamanho_da_janela() { xwininfo -id "$janela" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'; }
# The window is opened small and then set to the player's size: awaited.
exigir_tamanho() {   # size command
    local i
    for i in $(seq 300); do [[ "$(tamanho_da_janela)" == "$1" ]] && return 0; sleep 0.1; done
    falha "$2: the window is $(tamanho_da_janela), not $1"
}

esperar_fim() {   # seconds
    local i
    for i in $(seq $(($1 * 10))); do kill -0 "$jogo" 2>/dev/null || return 0; sleep 0.1; done
    return 1
}

for comando in "${comandos[@]}"; do
    echo "-- $comando"
    read -ra partes <<<"$comando"
    # The first command builds the game in the copy: minutes on two cores.
    (cd "$tmp/arvore" && exec "${partes[@]}") > "$tmp/saida.txt" 2>&1 &
    jogo=$!
    prazo=30
    [[ -e "$tmp/arvore/build/kessarin" ]] || prazo=800
    if janela_do_jogo "$prazo"; then
        sleep 1
        case "$comando" in
            *--fullscreen*) exigir_tamanho 1920x1080 "$comando" ;;
            *--replay*) ;;
            *) exigir_tamanho 1280x960 "$comando" ;;
        esac
        xdotool windowfocus "$janela" 2>/dev/null || true
        if [[ "$comando" == *--record* ]]; then
            segurar Escape          # the opening
            sleep 0.5
            clicar 400 280          # one player
            clicar 600 150          # the right hero
            xdotool keydown Right; sleep 1.5; xdotool keyup Right
        fi
        for _ in 1 2 3 4 5; do
            esperar_fim 1 && break
            segurar Escape
        done
    fi
    esperar_fim 300 || falha "$comando did not end"
    estado=0
    wait "$jogo" || estado=$?
    jogo=""
    [[ "$estado" == 0 ]] || falha "$comando ended with status $estado"
    case "$comando" in
        *--help*) grep -q -- '--replay FILE' "$tmp/saida.txt" || falha "$comando: no list of options" ;;
        *--record\ *) f=${comando##*--record }; f=${f%% *}
                      [[ -s "$tmp/arvore/$f" ]] || falha "$comando: no $f in the folder it was typed in" ;;
        *--fast*) grep -Eq '^(won|lost|quit): ' "$tmp/saida.txt" ||
                      falha "$comando: no outcome printed" ;;
    esac
done
echo "every ./run-game.sh command of the README runs from a fresh copy of the tree"
