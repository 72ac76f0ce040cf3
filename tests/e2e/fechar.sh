#!/bin/bash
# The window as a desktop sees it (its class, the game's icon) and its close
# button: pressed in the opening, the menu, play and the pause, the game ends at
# once with status 0, as with ESC.
source "$(dirname "$0")/comum.sh"
JANELA_X=$6

# Presses the close button, then the game must end by itself within two seconds
# with status 0 and nothing unexpected on its standard error.
fechar_e_esperar() {   # where
    "$JANELA_X" fechar "$JANELA"
    local fim=$((SECONDS + 3)) estado
    while kill -0 "$PID_JOGO" 2>/dev/null; do
        [ $SECONDS -ge $fim ] && falhar "$1: the game did not end after its close button"
        sleep 0.1
    done
    wait "$PID_JOGO"
    estado=$?
    PID_JOGO=""
    [ "$estado" -eq 0 ] || falhar "$1: the close button ended the game with status $estado"
    kill "$PID_X" 2>/dev/null
    wait "$PID_X" 2>/dev/null
    PID_X=""
    etapa "$1: the close button ended the game with status 0"
}

# A new game, through the opening and the menu into play with the left hero.
ate_a_partida() {
    iniciar_jogo
    esperar_abertura 1
    tecla Escape
    esperar_figura title-menu Menuinicial.bmp 400
    apontar 400 280
    esperar_figura one-player-lit Menuinicial2.bmp 400
    clicar 400 280
    esperar_figura hero-selection SP1.bmp 400
    apontar 200 150
    esperar_figura left-hero-lit SP2.bmp 900
    clicar 200 150
    esperar_parado play-start Right1.bmp 3 0 3 545
}

iniciar_jogo
etapa "the window's class and icon"
classe=$(xprop -id "$JANELA" WM_CLASS)
[[ "$classe" == *'"kessarin", "Kessarin"'* ]] || falhar "the window's class is not kessarin/Kessarin: $classe"
read -r largura altura crepusculo <<<"$("$JANELA_X" icone "$JANELA")" || falhar "the window's hints hold no icon"
[ "$largura" -eq 64 ] && [ "$altura" -eq 64 ] && [ "$crepusculo" -gt 500 ] ||
    falhar "the window's icon is not the game's (${largura}x${altura}, $crepusculo pixels of its dusk blue)"
esperar_abertura 1
fechar_e_esperar "opening"

iniciar_jogo
esperar_abertura 1
tecla Escape
esperar_figura title-menu Menuinicial.bmp 400
fechar_e_esperar "menu"

ate_a_partida
fechar_e_esperar "play"

ate_a_partida
tecla p 0.3
esperar_desenho paused pause.bmp 0 0 0 0
fechar_e_esperar "pause"
