#!/bin/bash
# One player, as a person plays it: two pictures of the opening with Enter, ESC for
# the rest (the game must not end) with the pointer already resting where the first
# menu item comes (it lights as the menu appears), that item and the right hero, a
# few seconds of walking right, a pause and its end, then ESC.
source "$(dirname "$0")/comum.sh"

iniciar_jogo
etapa "opening"
esperar_abertura 1
tecla Return
esperar_abertura 2
tecla Return
esperar_abertura 3
apontar 400 280
tecla Escape

etapa "title menu: the first item lit by the pointer resting on it"
esperar_figura one-player-lit Menuinicial2.bmp 400
clicar 400 280
esperar_figura hero-selection SP1.bmp 400
apontar 600 150
esperar_figura right-hero-lit SP3.bmp 900
esperar_legenda player-one-over-right-hero SP3.bmp 575 260 654 267
clicar 600 150

etapa "play: player one plays the right hero"
esperar_parado play-start VoltrixEmPe.bmp 3 0 3 545
inicio_y=$ONDE_Y
exigir_inicio_da_fase "$ULTIMA_TELA"
exigir_vidas "$ULTIMA_TELA" Voltrix-Vida.bmp 87 7 6.bmp 98 60 "player one"
[ -z "$(onde "$ULTIMA_TELA" Tavo-Vida.bmp 700 0 700 0)" ] || falhar "play: a life icon for player two in a one-player game"

tecla Right 2
esperar_parado walked-right VoltrixEmPe.bmp 40 "$inicio_y" 700 "$inicio_y"
x=$ONDE_X
etapa "player one walked to x $x"
exigir_vidas "$ULTIMA_TELA" Voltrix-Vida.bmp 87 7 6.bmp 98 60 "player one"

etapa "pause"
tecla p 0.3
esperar_desenho paused pause.bmp 0 0 0 0
tecla p 0.3
esperar_sumir resumed pause.bmp 0 0
exigir_desenho "$ULTIMA_TELA" VoltrixEmPe.bmp "$x" "$inicio_y" "after the pause: player one where it stood"

sair_com_esc
