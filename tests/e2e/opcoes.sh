#!/bin/bash
# The options screen by the keyboard: O in the title menu opens it; the music's
# volume down, player one's jump moved to Space (P refused: both players share
# it), ESC back to the menu, which stays (ESC there does not end the game); the
# button in the menu's corner lit under the pointer and opening it on a click; the
# settings file then holds what changed and keeps the player's comment; the
# instruction page and play follow the new key; ESC in the menu ends the game.
source "$(dirname "$0")/comum.sh"

ARQUIVO="$XDG_CONFIG_HOME/kessarin/kessarin.cfg"
mkdir -p "$(dirname "$ARQUIVO")"
printf '# my own settings\n[general]\neffects_volume = 90\n' >"$ARQUIVO"

# The options screen is drawn by the game: recognised by its title, gold letters
# on the night sky, and by the row lit, a gold frame around it.
esperar_opcoes() {   # stage
    local fim=$((SECONDS + PRAZO)) dourados
    while :; do
        capturar "$TEMP/tela.png"
        dourados=$(cores "$TEMP/tela.png" 250 20 550 70 240,188,80 | cut -d' ' -f1)
        [ "$dourados" -ge 1500 ] && { guardar "$TEMP/tela.png" "$1"; return 0; }
        [ $SECONDS -ge $fim ] && break
        sleep 0.1
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: the options screen is not shown ($dourados gold pixels in its title)"
}

iniciar_jogo
esperar_abertura 1
tecla Escape
esperar_figura title-menu Menuinicial.bmp 400
etapa "options by the keyboard"
tecla o
esperar_opcoes options
tecla Left                       # music volume 100 -> 90
# A pause between presses of one key: a release shorter than the game's pass is
# never seen, and two presses would count as one.
for n in 1 2 3 4 5; do tecla Down; sleep 0.2; done   # player one's jump
tecla Return
sleep 0.3
tecla p                          # shared: refused, still waiting
sleep 0.3
tecla space
sleep 0.3
capturar "$TEMP/tela.png"
guardar "$TEMP/tela.png" jump-on-space
tecla Escape
esperar_figura back-in-the-menu Menuinicial.bmp 400
sleep 0.5
kill -0 "$PID_JOGO" 2>/dev/null || falhar "ESC that left the options ended the game"

etapa "options by the button in the corner"
# Its words name O and the pad's Start; under the pointer it lights, framed in
# gold, and a click opens the screen.
apontar 680 20
fim=$((SECONDS + PRAZO))
while :; do
    capturar "$TEMP/tela.png"
    [ "$(cores "$TEMP/tela.png" 560 6 790 36 255,214,90 | cut -d' ' -f1)" -ge 300 ] && break
    [ $SECONDS -ge $fim ] && { guardar "$TEMP/tela.png" options-button-lit-failed; falhar "the options button does not light under the pointer"; }
    sleep 0.1
done
guardar "$TEMP/tela.png" options-button-lit
clicar 680 20
esperar_opcoes options-by-click
tecla Escape
apontar 100 300
esperar_figura back-again Menuinicial.bmp 400

etapa "the settings file"
[ -f "$ARQUIVO" ] || falhar "no settings file written"
grep -q '^# my own settings$' "$ARQUIVO" || falhar "the player's comment was lost: $(cat "$ARQUIVO")"
grep -Eq '^music_volume *= *90$' "$ARQUIVO" || falhar "the music volume was not saved: $(cat "$ARQUIVO")"
grep -Eq '^effects_volume *= *90$' "$ARQUIVO" || falhar "the player's effects volume changed: $(cat "$ARQUIVO")"
grep -Eiq '^jump *= *SPACE$' "$ARQUIVO" || falhar "player one's jump was not saved: $(cat "$ARQUIVO")"
grep -Eiq '= *P$' "$ARQUIVO" && falhar "the refused key P was saved: $(cat "$ARQUIVO")"
ls "$(dirname "$ARQUIVO")" | grep -qv '^kessarin.cfg$' && falhar "something beside the settings: $(ls "$(dirname "$ARQUIVO")")"

etapa "play on the new key"
tecla Down
esperar_figura one-player-lit Menuinicial2.bmp 400
tecla Return
esperar_figura first-hero-lit SP2.bmp 900
tecla Return
esperar_parado play-start Right1.bmp 3 0 3 545
y=$ONDE_Y
xdotool keydown space
esperar_sumir jumped-on-space Right1.bmp 3 "$y"
xdotool keyup space
sair_com_esc
