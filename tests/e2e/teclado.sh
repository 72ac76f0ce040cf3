#!/bin/bash
# The keyboard alone, no mouse: a one-player game with the right hero; then, with a
# settings file that moves player one's "right" to L, the instruction page and
# back, a two-player game, each hero walking on its own keys (the old key does
# nothing now), then ESC.
source "$(dirname "$0")/comum.sh"

etapa "one player, by the keyboard"
iniciar_jogo
esperar_abertura 1
tecla Escape
esperar_figura title-menu Menuinicial.bmp 400
tecla Down
esperar_figura one-player-lit Menuinicial2.bmp 400
tecla Return
esperar_figura hero-selection-first-hero-lit SP2.bmp 900
tecla Right
esperar_figura right-hero-lit SP3.bmp 900
esperar_legenda player-one-over-right-hero SP3.bmp 575 260 654 267
tecla Return
esperar_parado play-start VoltrixEmPe.bmp 3 0 3 545
y=$ONDE_Y
exigir_inicio_da_fase "$ULTIMA_TELA"
tecla Right 1
esperar_parado walked-right VoltrixEmPe.bmp 20 "$y" 700 "$y"
etapa "player one walked to x $ONDE_X"
sair_com_esc
kill "$PID_X" 2>/dev/null
wait "$PID_X" 2>/dev/null
PID_X=""

etapa "two players, by the keyboard, player one's right on L"
mkdir -p "$XDG_CONFIG_HOME/kessarin"
printf '# a key of my own\n[player1]\nright = L\n' >"$XDG_CONFIG_HOME/kessarin/kessarin.cfg"
iniciar_jogo
esperar_abertura 1
tecla Escape
esperar_figura title-menu Menuinicial.bmp 400
tecla Up
esperar_figura instructions-lit Menuinicial4.bmp 400
tecla Return
esperar_figura instructions-back-lit Instrucoes2.bmp 300 110x600+0+0
tecla Return
esperar_figura back-in-the-menu-first-item-lit Menuinicial2.bmp 400
tecla Down
esperar_figura two-players-lit Menuinicial3.bmp 400
tecla space
esperar_figura hero-selection-2-first-hero-lit SP2.bmp 900
tecla Return
esperar_legenda player-one-over-left-hero SP2.bmp 165 257 244 264
tecla Right
esperar_figura both-heroes-lit SP5.bmp 1200
esperar_legenda player-two-over-right-hero SP5.bmp 575 260 654 267
tecla Return

# Player two is drawn over player one at the start: it walks off first.
esperar_parado play-start-2 VoltrixEmPe.bmp 3 0 3 545
y2=$ONDE_Y
tecla d 2
esperar_parado player-two-walked-on-d VoltrixEmPe.bmp 40 "$y2" 700 "$y2"
x2=$ONDE_X
esperar_parado player-one-start Right1.bmp 3 0 3 545
y1=$ONDE_Y
tecla Right 0.6
sleep 0.5
capturar "$TEMP/tela.png"
guardar "$TEMP/tela.png" right-arrow-does-nothing
exigir_desenho "$ULTIMA_TELA" Right1.bmp 3 "$y1" "the right arrow is no longer player one's"
tecla l 0.6
esperar_parado player-one-walked-on-l Right1.bmp 10 "$y1" $((x2 - 56)) "$y1"
etapa "player one at x $ONDE_X (L), player two at x $x2 (D)"
sair_com_esc
