# The pieces of every run of the game in a window: an X server of its own, the
# game started from its data folder, keys and clicks held long enough for the game
# to read them, and screenshots compared with the game's own pictures.
#
# A run script sources this file with the arguments: the game binary, the data
# folder, the folder for the screenshots, the picture finder (kessarin-figuras),
# and the window's scale (1 when not given), or "entre": the default window of a
# 2560 x 1440 desktop, 1760 x 1320, between whole multiples (the picture enlarged
# twice block for block, then smoothed on the last step only: the pixel of each
# block's middle is still the picture's own). The screen is 16-bit, or of the depth
# in KESSARIN_PROFUNDIDADE (24: a 24-bit desktop, where the window takes 32-bit
# pixels and the game converts its picture itself). At scale N the screen is the
# window's size, the pointer is moved to the middle of the N x N block of a picture's pixel,
# and each screenshot is brought back to 800 x 600 one pixel a block, so every
# comparison below is made on the game's own picture. Between multiples, likewise
# through the window's box at the corner of the larger screen.

set -u
JOGO=$1
DADOS=$2
CAPTURAS=$3
FIGURAS=$4
ESCALA=${5:-1}
if [ "$ESCALA" = entre ]; then
    DESKTOP=2560x1440
    CAIXA_L=1760 CAIXA_A=1320
else
    DESKTOP=$((800 * ESCALA))x$((600 * ESCALA))
    CAIXA_L=$((800 * ESCALA)) CAIXA_A=$((600 * ESCALA))
fi
PROFUNDIDADE=${KESSARIN_PROFUNDIDADE:-16}
PRAZO=20          # seconds to wait for the window to show what it must (a wait
                  # that is met ends at once: on a busy machine a screenshot of
                  # the larger desktops takes seconds)
TEMP=$(mktemp -d)
# The player's own settings, best times and library settings never reach a run,
# and runs side by side share nothing.
export HOME="$TEMP/casa" XDG_CONFIG_HOME="$TEMP/config" XDG_DATA_HOME="$TEMP/dados-do-jogador"
mkdir -p "$HOME"
mkdir -p "$CAPTURAS"
rm -f "$CAPTURAS"/*.png
PID_X=""
PID_JOGO=""
NUMERO=0

falhar() {
    echo "FAILED: $*" >&2
    [ -s "$TEMP/erros.txt" ] && { echo "the game's standard error:" >&2; cat "$TEMP/erros.txt" >&2; }
    exit 1
}

etapa() { echo "-- $*"; }

encerrar() {
    [ -n "$PID_JOGO" ] && kill "$PID_JOGO" 2>/dev/null
    [ -n "$PID_X" ] && kill "$PID_X" 2>/dev/null
    [ -n "$PID_JOGO" ] && wait "$PID_JOGO" 2>/dev/null
    [ -n "$PID_X" ] && wait "$PID_X" 2>/dev/null
    rm -rf "$TEMP"
}
trap encerrar EXIT

for programa in Xvfb xdotool import compare convert; do
    command -v "$programa" >/dev/null || falhar "$programa is needed for the runs in a window"
done

# An X server of its own at the window's size (tests/tela_virtual.sh).
source "$(dirname "${BASH_SOURCE[0]}")/../tela_virtual.sh"
iniciar_x() {
    iniciar_tela_virtual "${DESKTOP}x$PROFUNDIDADE" || falhar "no X server of our own"
    PID_X=$TELA_PID
}

iniciar_jogo() {
    iniciar_x
    abrir_jogo
}

# The game with these options on the X server already started. A game that could
# not reach a server that had just answered is started once more on a fresh one
# (saying so), so that a server's fault is not taken for the game's.
abrir_jogo() {   # option...
    local escala=() tentativa
    [ "$ESCALA" != entre ] && [ "$ESCALA" -gt 1 ] && escala=(--scale "$ESCALA")
    for tentativa in 1 2 3; do
        (cd "$DADOS" && exec "$JOGO" "${escala[@]}" "$@") >"$TEMP/saida.txt" 2>"$TEMP/erros.txt" &
        PID_JOGO=$!
        esperar_janela_do_jogo && break
        grep -q '^kessarin: cannot open the display ' "$TEMP/erros.txt" && [ "$tentativa" -lt 3 ] ||
            falhar "the game ended before its window opened"
        etapa "the game could not reach $DISPLAY ($(cat "$TEMP/erros.txt")): again on a fresh X server"
        wait "$PID_JOGO" 2>/dev/null
        PID_JOGO=""
        parar_tela_virtual
        iniciar_x
    done
    xdotool windowfocus "$JANELA" 2>/dev/null
    # The window is opened small and then set to the player's size: the
    # size is awaited, not read once.
    local tamanho fim=$((SECONDS + PRAZO))
    case " $* " in
        *" --fullscreen "*) ;;
        *)  while :; do
                tamanho=$(xwininfo -id "$JANELA" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
                [ "$tamanho" = "${CAIXA_L}x$CAIXA_A" ] && break
                [ $SECONDS -ge $fim ] && falhar "the window is $tamanho, not ${CAIXA_L}x$CAIXA_A"
                sleep 0.1
            done ;;
    esac
}

# Waits for the game's window (JANELA); fails when none comes in time, returns 1
# when the game ended first.
esperar_janela_do_jogo() {
    local i
    JANELA=""
    for i in $(seq $((PRAZO * 10))); do
        JANELA=$(xdotool search --class kessarin 2>/dev/null | head -n 1)
        [ -n "$JANELA" ] && return 0
        kill -0 "$PID_JOGO" 2>/dev/null || return 1
        sleep 0.1
    done
    falhar "no game window after $PRAZO s"
}

# The game reads keys as levels once a frame and the mouse once a pass: a press is
# held long enough to be seen.
tecla() {   # key [seconds held]
    xdotool keydown "$1"
    sleep "${2:-0.2}"
    xdotool keyup "$1"
}

# The pointer over the middle of a pixel of the 800 x 600 picture.
apontar() {   # x y
    xdotool mousemove $(((2 * $1 + 1) * CAIXA_L / 1600)) $(((2 * $2 + 1) * CAIXA_A / 1200))
}

clicar() {   # x y
    apontar "$1" "$2"
    sleep 0.1
    xdotool mousedown 1
    sleep 0.2
    xdotool mouseup 1
}

capturar() {
    import -window root "$1"
    [ "$CAIXA_L" -gt 800 ] && mogrify -crop "${CAIXA_L}x$CAIXA_A+0+0" +repage -sample 800x600 "$1"
    return 0
}

source "$(dirname "${BASH_SOURCE[0]}")/../palavras_das_figuras.sh"

# Pixels that differ (beyond the 16-bit colour of the window) between a screenshot
# and a picture of the data folder, over the whole screen or a box "WxH+X+Y",
# leaving out the boxes of the picture's words.
diferenca() {   # screenshot picture [box]
    local corte=() palavras=()
    [ -n "${3:-}" ] && corte=(-crop "$3" +repage)
    mapfile -t palavras < <(pintar_palavras "$2" black)
    convert "$1" "${palavras[@]}" "${corte[@]}" "$TEMP/a.png"
    convert "$DADOS/$2" "${palavras[@]}" "${corte[@]}" "$TEMP/b.png"
    compare -metric AE -fuzz 6% "$TEMP/a.png" "$TEMP/b.png" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

# The boxes of a picture's words left out are not left unchecked: with the picture
# drawn with its top-left at (x, y), words must be written in each, at least 40
# pixels there unlike the bare picture's (a plate, a picture or a band without its
# words fails).
exigir_palavras() {   # screenshot picture x y what
    local x0 y0 x1 y1 geometria n
    while IFS=', ' read -r x0 y0 x1 y1; do
        geometria="$((x1 - x0 + 1))x$((y1 - y0 + 1))"
        convert "$1" -crop "$geometria+$(($3 + x0))+$(($4 + y0))" +repage "$TEMP/palavras-a.png"
        convert "$DADOS/$2" -crop "$geometria+$x0+$y0" +repage "$TEMP/palavras-b.png"
        n=$(compare -metric AE -fuzz 6% "$TEMP/palavras-a.png" "$TEMP/palavras-b.png" null: 2>&1 | awk '{ printf "%d\n", $1 }')
        [ "$n" -ge 40 ] || falhar "$5: no words written in the box $x0,$y0 $x1,$y1 of $2 ($n pixels unlike the bare picture)"
    done < <(palavras "$2")
}

# Keeps the screenshot of a stage, numbered in the order of the run.
guardar() {   # screenshot name
    NUMERO=$((NUMERO + 1))
    ULTIMA_TELA="$CAPTURAS/$(printf '%02d' "$NUMERO")-$2.png"
    cp "$1" "$ULTIMA_TELA"
}

# Waits until the window shows a picture of the data folder (at most `limite`
# pixels differ: the mouse pointer, captions), then keeps that screenshot; the
# picture's words must be written in their boxes.
esperar_figura() {   # stage picture limit [box]
    local fim=$((SECONDS + PRAZO)) dif=""
    while :; do
        capturar "$TEMP/tela.png"
        dif=$(diferenca "$TEMP/tela.png" "$2" "${4:-}")
        if [ "$dif" -le "$3" ]; then
            guardar "$TEMP/tela.png" "$1"
            exigir_palavras "$ULTIMA_TELA" "$2" 0 0 "$1"
            return 0
        fi
        [ $SECONDS -ge $fim ] && break
        kill -0 "$PID_JOGO" 2>/dev/null || falhar "$1: the game ended while $2 was awaited"
        sleep 0.1
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: the window does not show $2 ($dif pixels differ, at most $3 may) after $PRAZO s"
}

# Where a picture of the data folder is drawn (magenta transparent) in the box of
# top-left corners x0..x1, y0..y1 of a screenshot: "x y", or nothing. The boxes
# of its words are made transparent too.
onde() {   # screenshot picture x0 y0 x1 y1
    local figura="$DADOS/$2" palavras=()
    mapfile -t palavras < <(pintar_palavras "$2" magenta)
    if [ ${#palavras[@]} -gt 2 ]; then
        figura="$TEMP/figura.bmp"
        convert "$DADOS/$2" "${palavras[@]}" "BMP3:$figura"
    fi
    convert "$1" "BMP3:$TEMP/onde.bmp"
    "$FIGURAS" figura "$TEMP/onde.bmp" "$figura" "$3" "$4" "$5" "$6"
}

# Waits until a picture is drawn somewhere in the box, keeps the screenshot and
# leaves its place in ONDE_X, ONDE_Y; the picture's words must be written on it.
esperar_desenho() {   # stage picture x0 y0 x1 y1
    local fim=$((SECONDS + PRAZO)) achado=""
    while :; do
        capturar "$TEMP/tela.png"
        achado=$(onde "$TEMP/tela.png" "$2" "$3" "$4" "$5" "$6")
        if [ -n "$achado" ]; then
            read -r ONDE_X ONDE_Y <<<"$achado"
            guardar "$TEMP/tela.png" "$1"
            exigir_palavras "$ULTIMA_TELA" "$2" "$ONDE_X" "$ONDE_Y" "$1"
            return 0
        fi
        [ $SECONDS -ge $fim ] && break
        kill -0 "$PID_JOGO" 2>/dev/null || falhar "$1: the game ended while $2 was awaited"
        sleep 0.2
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: $2 is not drawn with its corner in x $3..$5, y $4..$6 after $PRAZO s"
}

# Waits until a picture is drawn in the box at the same place in two screenshots
# in a row (a hero that has landed and stands), keeps the screenshot and leaves the
# place in ONDE_X, ONDE_Y.
esperar_parado() {   # stage picture x0 y0 x1 y1
    local fim=$((SECONDS + PRAZO)) antes="" achado="" tarde=""
    while :; do
        capturar "$TEMP/tela.png"
        achado=$(onde "$TEMP/tela.png" "$2" "$3" "$4" "$5" "$6")
        if [ -n "$achado" ] && [ "$achado" = "$antes" ]; then
            read -r ONDE_X ONDE_Y <<<"$achado"
            guardar "$TEMP/tela.png" "$1"
            exigir_palavras "$ULTIMA_TELA" "$2" "$ONDE_X" "$ONDE_Y" "$1"
            return 0
        fi
        # A hero seen once as the time runs out is given the one more look that
        # tells whether it stands.
        [ $SECONDS -ge $fim ] && { [ -z "$achado" ] || [ -n "$tarde" ]; } && break
        [ $SECONDS -ge $fim ] && tarde=1
        antes=$achado
        kill -0 "$PID_JOGO" 2>/dev/null || falhar "$1: the game ended while $2 was awaited"
        sleep 0.2
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: $2 does not stand still with its corner in x $3..$5, y $4..$6 after $PRAZO s (last seen: ${achado:-nowhere})"
}

# The picture must be drawn exactly at (x, y) of a screenshot, with its words.
exigir_desenho() {   # screenshot picture x y what
    [ -n "$(onde "$1" "$2" "$3" "$4" "$3" "$4")" ] || falhar "$5: $2 is not drawn at ($3, $4) in $(basename "$1")"
    exigir_palavras "$1" "$2" "$3" "$4" "$5"
}

# Pixels of each colour ("r,g,b") in a box x0 y0 x1 y1, then the others.
cores() {   # screenshot x0 y0 x1 y1 colour...
    local tela=$1
    shift
    convert "$tela" "BMP3:$TEMP/cores.bmp"
    "$FIGURAS" cores "$TEMP/cores.bmp" "$@"
}

# The opening: picture n with its captions, white on black, on the top line, and
# its story in the black band at its foot: the first line in parchment, the second
# (every picture but the last has two) in lilac, and nothing else there.
esperar_abertura() {   # n
    esperar_figura "opening-$1" "Tela$1.bmp" 40 800x592+0+8
    local brancos pretos outros pergaminho lilas
    read -r pergaminho lilas pretos outros <<<"$(cores "$ULTIMA_TELA" 0 497 799 599 238,228,198 206,190,236 0,0,0)"
    [ "$outros" -eq 0 ] && [ "$pergaminho" -gt 100 ] && { [ "$1" -eq 10 ] || [ "$lilas" -gt 100 ]; } ||
        falhar "opening $1: the story is not parchment and lilac on the black band ($pergaminho parchment, $lilas lilac, $outros other)"
    read -r brancos pretos outros <<<"$(cores "$ULTIMA_TELA" 0 0 247 7 255,255,255 0,0,0)"
    [ "$outros" -eq 0 ] && [ "$brancos" -gt 100 ] && [ "$pretos" -gt 100 ] ||
        falhar "opening $1: the caption at the top left is not white on black ($brancos white, $pretos black, $outros other)"
    read -r brancos pretos outros <<<"$(cores "$ULTIMA_TELA" 299 0 498 7 255,255,255 0,0,0)"
    [ "$outros" -eq 0 ] && [ "$brancos" -gt 100 ] ||
        falhar "opening $1: the caption \"(Press Enter to Continue)\" is not white on black"
}

# Waits until a black caption shows over a hero: black pixels that the picture
# has not got there.
esperar_legenda() {   # stage picture x0 y0 x1 y1
    local na_tela na_figura fim=$((SECONDS + PRAZO))
    na_figura=$(cores "$DADOS/$2" "$3" "$4" "$5" "$6" 0,0,0 | cut -d' ' -f1)
    while :; do
        capturar "$TEMP/tela.png"
        na_tela=$(cores "$TEMP/tela.png" "$3" "$4" "$5" "$6" 0,0,0 | cut -d' ' -f1)
        [ $((na_tela - na_figura)) -ge 60 ] && { guardar "$TEMP/tela.png" "$1"; return 0; }
        [ $SECONDS -ge $fim ] && break
        sleep 0.1
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: no black caption in x $3..$5, y $4..$6 ($na_tela black pixels, the picture has $na_figura)"
}

# Waits until a picture is no longer drawn at (x, y).
esperar_sumir() {   # stage picture x y
    local fim=$((SECONDS + PRAZO))
    while :; do
        capturar "$TEMP/tela.png"
        [ -z "$(onde "$TEMP/tela.png" "$2" "$3" "$4" "$3" "$4")" ] && { guardar "$TEMP/tela.png" "$1"; return 0; }
        [ $SECONDS -ge $fim ] && break
        sleep 0.2
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: $2 is still drawn at ($3, $4) after $PRAZO s"
}

# The heads-up display of a player in play: its hero's life icon and the digit of
# its lives.
exigir_vidas() {   # screenshot icon icon_x icon_y digit digit_x digit_y what
    exigir_desenho "$1" "$2" "$3" "$4" "$8: life icon"
    exigir_desenho "$1" "$5" "$6" "$7" "$8: lives"
}

# Stage 0, screen 1 as play shows it: the background below the heads-up display
# (room left for heroes and zombies), the stage label, the screen number and the
# sphere count.
exigir_inicio_da_fase() {   # screenshot
    local dif brancos
    dif=$(diferenca "$1" Mapa11.bmp 800x440+0+160)
    [ "$dif" -le 20000 ] || falhar "play: the background is not the first screen's ($dif pixels differ)"
    exigir_desenho "$1" level.bmp 320 0 "play: the stage label"
    exigir_desenho "$1" 1.bmp 460 5 "play: the screen number"
    brancos=$(cores "$1" 380 79 467 86 255,255,255 | cut -d' ' -f1)
    [ "$brancos" -ge 60 ] || falhar "play: no \"0 Kessarins\" in white at (380, 79) ($brancos white pixels)"
}

# Waits for the game to end by itself; leaves its status in ESTADO.
esperar_fim() {   # seconds [what it follows, for the failure]
    local fim=$((SECONDS + $1))
    while kill -0 "$PID_JOGO" 2>/dev/null; do
        [ $SECONDS -ge $fim ] && falhar "the game did not end within $1 s${2:+ $2}"
        sleep 0.1
    done
    wait "$PID_JOGO"
    ESTADO=$?
    PID_JOGO=""
}

# ESC, then the game must end by itself with status 0, having written nothing but
# what it says of a machine without sound: "no sound device found" and, from the
# music set-up, "music off", each once at most.
sair_com_esc() {
    tecla Escape 0.3
    esperar_fim "$PRAZO" "after ESC"
    [ "$ESTADO" -eq 0 ] || falhar "the game ended with status $ESTADO"
    [ -s "$TEMP/saida.txt" ] && falhar "the game wrote on its standard output: $(head -c 300 "$TEMP/saida.txt")"
    local outras repetidas
    outras=$(grep -cvE '^kessarin: (no sound device found|music off): ' "$TEMP/erros.txt")
    repetidas=$(cut -d: -f2 "$TEMP/erros.txt" | sort | uniq -d | wc -l)
    [ "$outras" -eq 0 ] && [ "$repetidas" -eq 0 ] || falhar "unexpected standard error: $(head -c 300 "$TEMP/erros.txt")"
    etapa "the game ended with status 0"
}
