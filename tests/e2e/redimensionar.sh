#!/bin/bash
# The window resized as a desktop does it, while the menu waits: the same window,
# never unmapped, shows the whole picture at each new size at once (the game makes
# its image anew for it), and the pointer reaches every part of the larger window
# (a click on the first item at the larger size leads to the hero selection).
# Run at scale 2: the window starts at 1600 x 1200, goes to 800 x 600 and back.
source "$(dirname "$0")/comum.sh"

# The window must be the same one and on the screen after each change.
mesma_janela() {   # stage
    local agora
    agora=$(xdotool search --class kessarin 2>/dev/null | head -n 1)
    [ "$agora" = "$JANELA" ] || falhar "$1: the window is $agora, not $JANELA"
    xwininfo -id "$JANELA" | grep -q 'Map State: IsViewable' || falhar "$1: the window is not on the screen"
}

# Resizes the window and waits until it has that size.
redimensionar() {   # width height
    local tamanho fim=$((SECONDS + PRAZO))
    xdotool windowsize "$JANELA" "$1" "$2"
    while :; do
        tamanho=$(xwininfo -id "$JANELA" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }')
        [ "$tamanho" = "$1x$2" ] && break
        [ $SECONDS -ge $fim ] && falhar "the window is $tamanho, not $1x$2"
        sleep 0.1
    done
    CAIXA_L=$1 CAIXA_A=$2
}

iniciar_jogo
etapa "opening"
esperar_abertura 1
tecla Escape

etapa "title menu at 1600 x 1200"
esperar_figura title-menu Menuinicial.bmp 400

etapa "the window made 800 x 600: the picture at that size, in the window's corner"
redimensionar 800 600
mesma_janela "smaller"
esperar_figura smaller Menuinicial.bmp 400 800x600+0+0

etapa "back to 1600 x 1200: the whole picture again, and the pointer everywhere in it"
redimensionar 1600 1200
mesma_janela "larger"
esperar_figura larger Menuinicial.bmp 400
apontar 400 280
esperar_figura one-player-lit Menuinicial2.bmp 400
clicar 400 280
esperar_figura hero-selection SP1.bmp 400
mesma_janela "after the click"

sair_com_esc
