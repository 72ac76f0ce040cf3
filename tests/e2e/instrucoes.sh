#!/bin/bash
# The instruction page: three pictures of the opening with Enter, ESC; the third
# menu item; a click off the back button keeps the page; the back button returns
# to the main menu; ESC there ends the game without play.
source "$(dirname "$0")/comum.sh"
# The page is compared on its left strip, back button included: the game writes
# the keys in force over the rest.
PAGINA=110x600+0+0

iniciar_jogo
etapa "opening"
for n in 1 2 3; do
    esperar_abertura $n
    tecla Return
done
esperar_abertura 4
tecla Escape

etapa "title menu"
esperar_figura title-menu Menuinicial.bmp 400
apontar 400 445
esperar_figura instructions-lit Menuinicial4.bmp 400
clicar 400 445
esperar_figura instructions Instrucoes.bmp 300 $PAGINA
clicar 400 300
sleep 0.5
esperar_figura instructions-after-a-click-elsewhere Instrucoes.bmp 300 $PAGINA
apontar 60 530
esperar_figura back-lit Instrucoes2.bmp 300 $PAGINA
clicar 60 530
esperar_figura back-in-the-menu Menuinicial.bmp 400

sair_com_esc
