#!/bin/bash
# Two players: ESC on the first picture of the opening (the game must not end), the
# second menu item, player one takes the left hero and player two the right one;
# each walks right with its own keys; a pause and its end, then ESC.
source "$(dirname "$0")/comum.sh"

iniciar_jogo
etapa "opening"
esperar_abertura 1
tecla Escape

etapa "title menu"
esperar_figura title-menu Menuinicial.bmp 400
apontar 400 365
esperar_figura two-players-lit Menuinicial3.bmp 400
clicar 400 365
esperar_figura hero-selection SP1.bmp 400
apontar 200 150
esperar_figura left-hero-lit SP2.bmp 900
clicar 200 150
esperar_legenda player-one-over-left-hero SP2.bmp 165 257 244 264
apontar 600 150
esperar_figura both-heroes-lit SP5.bmp 1200
esperar_legenda player-two-over-right-hero SP5.bmp 575 260 654 267
esperar_legenda player-one-stays-left SP5.bmp 165 257 244 264
clicar 600 150

etapa "play: player one the left hero, player two the right one"
# Player two is drawn over player one: it shows whole at the start.
esperar_parado play-start VoltrixEmPe.bmp 3 0 3 545
y2=$ONDE_Y
exigir_inicio_da_fase "$ULTIMA_TELA"
exigir_vidas "$ULTIMA_TELA" Tavo-Vida.bmp 87 7 6.bmp 98 60 "player one"
exigir_vidas "$ULTIMA_TELA" Voltrix-Vida.bmp 700 7 6.bmp 711 60 "player two"

tecla d 2
esperar_parado player-two-walked VoltrixEmPe.bmp 40 "$y2" 700 "$y2"
x2=$ONDE_X
esperar_parado player-one-still Right1.bmp 3 0 3 545
y1=$ONDE_Y
tecla Right 0.6
esperar_parado player-one-walked Right1.bmp 10 "$y1" $((x2 - 56)) "$y1"
x1=$ONDE_X
exigir_desenho "$ULTIMA_TELA" VoltrixEmPe.bmp "$x2" "$y2" "player two where it stopped"
etapa "player one at x $x1, player two at x $x2"

etapa "pause"
tecla p 0.3
esperar_desenho paused pause.bmp 0 0 0 0
tecla p 0.3
esperar_sumir resumed pause.bmp 0 0
exigir_vidas "$ULTIMA_TELA" Voltrix-Vida.bmp 700 7 6.bmp 711 60 "after the pause, player two"

sair_com_esc
