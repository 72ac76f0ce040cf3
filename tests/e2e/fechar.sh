#!/bin/bash
# The window as a desktop sees it (its class, the game's icon) and its close
# button: pressed in the opening, the menu, play and the pause, the game ends at
# once with status 0, as with ESC. And when the display itself goes away (last,
# so that no X server is started after one was taken away), the game ends too,
# and says why.
source "$(dirname "$0")/comum.sh"
JANELA_X=$6

# Presses the close button, then the game must end by itself within three seconds
# with status 0 and nothing unexpected on its standard error.
fechar_e_esperar() {   # where
    "$JANELA_X" fechar "$JANELA"
    esperar_fim 3 "after its close button, in the $1"
    [ "$ESTADO" -eq 0 ] || falhar "$1: the close button ended the game with status $ESTADO"
    parar_tela_virtual
    PID_X=""
    etapa "$1: the close button ended the game with status 0"
}

# The X server goes away under the game (it ended, or the session did): the game
# must end by itself within three seconds with status 1, its last line saying so.
perder_display_e_esperar() {   # where
    # Killed outright, as a server that crashes: one that shuts down cleanly would
    # unlink its socket late, and could take the name of a server just started by
    # another test on the same display number.
    derrubar_tela_virtual
    PID_X=""
    esperar_fim 3 "after its display went away, in the $1"
    [ "$ESTADO" -eq 1 ] || falhar "$1: the game ended with status $ESTADO when its display went away"
    [ "$(tail -n 1 "$TEMP/erros.txt")" = "kessarin: the display has closed: ending" ] ||
        falhar "$1: the game's last words when its display went away: $(tail -n 1 "$TEMP/erros.txt")"
    etapa "$1: the display went away and the game ended with status 1, saying so"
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

ate_a_partida
tecla p 0.3
esperar_desenho paused pause.bmp 0 0 0 0
perder_display_e_esperar "pause"
