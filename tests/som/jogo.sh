#!/bin/bash
# The real game recorded: its audio goes to a file through ALSA's file output, and
# the run is driven with xdotool through the opening (Enter on each picture), the
# menu (one player, the first hero) and some seconds of play on the first screens,
# walking, jumping and shooting. The capture's size is noted at each step, so that each stretch of it
# can be told apart: the opening's music, the menu tune, the hits of play.
#   jogo.sh GAME NIVEL DATA_DIR
set -u
JOGO="$(realpath "$1")"
NIVEL="$(realpath "$2")"
DADOS="$(realpath "$3")"
source "$(dirname "$0")/comum.sh"

preparar_pasta
iniciar_xvfb
nova_captura jogo
cd "$DADOS" || falha "no data folder $DADOS"

configuracao="$(cat "$ALLEGRO/allegro.cfg")"
# At scale 1: the pictures compared and the points clicked below are the 800 x 600
# picture's own, and the desktop would otherwise get a larger window.
"$JOGO" --scale 1 --verbose 2>"$PASTA/erros.txt" &
PROCESSO=$!

# Bounded waits that poll for what they expect.
esperar() {  # seconds, description, command...
    local limite=$(( $1 * 10 )) i
    local oque="$2"
    shift 2
    for (( i = 0; i < limite; i++ )); do
        "$@" && return 0
        kill -0 "$PROCESSO" 2>/dev/null || falha "the game ended while waiting for $oque: $(cat "$PASTA/erros.txt")"
        sleep 0.1
    done
    falha "timed out waiting for $oque"
}
janela() { JANELA="$(xdotool search --class kessarin 2>/dev/null | head -n1)"; [[ -n "$JANELA" ]]; }
gravando() { (( $(quadros_gravados) > 44100 )); }
# The game reads keys and buttons as levels, once a frame: a press is held long enough.
segurar() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }
tecla() { segurar "$1" 0.2; }
clicar() { xdotool mousemove "$1" "$2"; sleep 0.3; xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; }

source "$(dirname "$0")/../palavras_das_figuras.sh"
# The screen shows a picture of the data folder, the boxes where the game writes
# its words left out of both (menu states differ from each other by far more than
# the 2% allowed here for the mouse pointer).
mostra() {
    local diferentes palavras=()
    import -window "$JANELA" -crop 800x600+0+0 +repage "$PASTA/tela.png" 2>/dev/null || return 1
    mapfile -t palavras < <(pintar_palavras "$1" black)
    convert "$PASTA/tela.png" "${palavras[@]}" "$PASTA/tela-sem-palavras.png"
    convert "$DADOS/$1" "${palavras[@]}" "$PASTA/figura-sem-palavras.png"
    diferentes=$(compare -metric AE -fuzz 6% "$PASTA/tela-sem-palavras.png" "$PASTA/figura-sem-palavras.png" null: 2>&1 |
                 awk '{ printf "%d", $1 }')
    [[ -n "$diferentes" ]] && (( diferentes < 9600 ))
}

esperar 30 "the game's window" janela
xdotool windowfocus "$JANELA" 2>/dev/null
esperar 20 "the audio device to be opened" gravando

# The opening: its music loops under the pictures. Six seconds of it: the loop's
# parts differ by more than a decibel, and a shorter stretch measures one of them.
abertura0=$(quadros_gravados)
sleep 6
abertura1=$(quadros_gravados)
# Enter on each picture, until the menu is up.
for i in $(seq 1 30); do
    tecla Return
    sleep 1.2
    mostra Menuinicial.bmp && break
done
mostra Menuinicial.bmp || falha "the menu did not come after the opening"

# The menu: its tune plays from the moment its picture is up.
sleep 0.5
menu0=$(quadros_gravados)
sleep 4
menu1=$(quadros_gravados)
# A busy machine can lose the pointer's first move: the click is tried again.
for tentativa in 1 2 3; do
    xdotool mousemove 390 270
    sleep 0.2
    clicar 400 278
    for i in $(seq 1 50); do
        mostra SP1.bmp && break 2
        sleep 0.1
    done
done
esperar 10 "the hero selection" mostra SP1.bmp
clicar 200 150

# Play: the first stage has no music, so whatever is heard is a hit or a pickup.
# Walk right, jumping the obstacles, and shoot, coming back (F6) after any touch,
# until something is heard or the rounds run out.
sleep 3
jogo0=$(quadros_gravados)
ouvido() { estatistica "$jogo0" "$(quadros_gravados)" "Maximum amplitude" | awk '{ exit !($1 > 0.05) }'; }
for rodada in $(seq 1 15); do
    xdotool keydown Right
    for i in 1 2; do tecla Up; sleep 0.5; done
    xdotool keyup Right
    for i in 1 2 3 4; do tecla k; sleep 0.3; done
    tecla F6
    sleep 0.5
    ouvido && break
done
jogo1=$(quadros_gravados)
tecla Escape
for i in $(seq 1 200); do
    kill -0 "$PROCESSO" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$PROCESSO" 2>/dev/null && falha "the game did not end on ESC"
wait "$PROCESSO"
PROCESSO=""

# The game's own settings go on top of the player's configuration, never into it.
[[ "$(cat "$ALLEGRO/allegro.cfg")" == "$configuracao" ]] || falha "the game rewrote the player's allegro.cfg"
if grep -q "music off\|no sound" "$PASTA/erros.txt"; then
    falha "the game reported: $(cat "$PASTA/erros.txt")"
fi
# --verbose names the device that played, the mixer's rate and the patches' source.
grep -qE '^kessarin: sound: ALSA on device .+, mixing at [0-9]+ Hz' "$PASTA/erros.txt" ||
    falha "--verbose does not name the sound device: $(cat "$PASTA/erros.txt")"
grep -qF "kessarin: music: DIGMID, patches from $DADOS/instrumentos.cfg" "$PASTA/erros.txt" ||
    falha "--verbose does not name the music's patches: $(cat "$PASTA/erros.txt")"
exigir_som "$abertura0" "$abertura1" "RMS     amplitude" 0.02 "the opening's music"
exigir_som "$menu0" "$menu1" "RMS     amplitude" 0.02 "the menu tune"
exigir_som "$jogo0" "$jogo1" "Maximum amplitude" 0.05 "a hit or a pickup in play"
# The level rule on what the player heard: the opening's music, the menu tune and
# the hits of play as loud as one another, and nothing in the whole run over the peak.
niveis="$PASTA/niveis.txt"
for trecho in "opening $abertura0 $abertura1" "menu $menu0 $menu1" "play $jogo0 $jogo1"; do
    read -r nome de ate <<<"$trecho"
    echo "$nome $("$NIVEL" "$CAPTURA" "$de" "$ate")" >>"$niveis"
done
exigir_niveis "$niveis" || exit 1
read -r pico _ < <("$NIVEL" "$CAPTURA")
awk -v p="$pico" -v m="$PICO_MAXIMO" 'BEGIN { exit !(p <= m) }' || falha "the run peaks at $pico dB, over $PICO_MAXIMO dB"
echo "the whole run peaks at $pico dB"
echo "PASS"
