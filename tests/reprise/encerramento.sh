#!/bin/bash
# The demo replay watched at the game's pace in the window, as a player would: it
# plays to the ending by itself, the ending is stepped with Enter, and the game
# ends with the outcome line of the recorded win.
source "$(dirname "$0")/comum.sh"
iniciar_x
abrir_jogo --no-sound --replay demo.krp --timer
# Standing anywhere in the screen's width: the demo's hero drops in at the first
# column and walks off it as he lands, sooner than a busy machine may take its
# next screenshot.
esperar_desenho replay-start VoltrixEmPe.bmp 3 0 700 545
sleep 30
capturar "$TEMP/tela.png"
guardar "$TEMP/tela.png" replay-midway
PRAZO=90 esperar_figura ending Caixadetexto.bmp 4000 800x500+0+0
while kill -0 "$PID_JOGO" 2>/dev/null; do
    tecla Return 0.2
    sleep 0.4
    [ $SECONDS -gt 280 ] && falhar "the ending does not end"
done
esperar_fim 10
[ "$ESTADO" -eq 0 ] || falhar "the game ended with status $ESTADO"
quadros=$("$DEMONSTRADOR" "$DADOS" "$TEMP/de-novo.krp" 1 2 | sed -n 's/ frames$//p')
[[ "$(cat "$TEMP/saida.txt")" == "won: $quadros frames, "* ]] || falhar "the replay says: $(cat "$TEMP/saida.txt")"
cmp -s "$TEMP/de-novo.krp" "$DADOS/demo.krp" || falhar "the pilot's game recorded again differs from the demo"
etapa "$(cat "$TEMP/saida.txt")"
