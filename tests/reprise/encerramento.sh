#!/bin/bash
# The demo replay watched at the game's pace in the window, as a player would,
# racing the pilot's win with the other hero as its ghost: it plays to the ending
# by itself, the ending is stepped with Enter, its last page shows the result
# (the replay's time, the best time kept for its mode and hero, the splits against
# the ghost), and the game ends with the outcome line of the recorded win.
source "$(dirname "$0")/comum.sh"
quadros=$("$DEMONSTRADOR" "$DADOS" "$TEMP/de-novo.krp" 1 2 | sed -n 's/ frames$//p')
cmp -s "$TEMP/de-novo.krp" "$DADOS/demo.krp" || falhar "the pilot's game recorded again differs from the demo"
"$DEMONSTRADOR" "$DADOS" "$TEMP/fantasma.krp" 1 1 >/dev/null || falhar "the pilot did not win with the first hero"
# A best time for the demo's mode and hero, 45 frames slower than it.
tempo() { awk -v q="$1" 'BEGIN { c = int(q * 2.25 + 0.5); printf "%02d:%02d.%02d", int(c / 6000), int(c / 100) % 60, c % 100 }'; }
mkdir -p "$XDG_DATA_HOME/kessarin"
echo "1 2 $((quadros + 45))" >"$XDG_DATA_HOME/kessarin/tempos.txt"

iniciar_x
abrir_jogo --no-sound --replay demo.krp --timer --ghost "$TEMP/fantasma.krp"
# Play has begun when the hero's life icon shows (the hero himself may have the
# ghost, translucent, over him).
esperar_desenho replay-start Voltrix-Vida.bmp 87 7 87 7
sleep 30
capturar "$TEMP/tela.png"
guardar "$TEMP/tela.png" replay-midway
PRAZO=90 esperar_figura ending Caixadetexto.bmp 4000 800x500+0+0

# The result's words, in the built-in font: where the plate's first line begins.
escrito() {   # screenshot x y r,g,b text
    convert "$1" "BMP3:$TEMP/escrito.bmp"
    "$FIGURAS" texto "$TEMP/escrito.bmp" $(($2 - 4)) $(($3 - 4)) $(($2 + 4)) $(($3 + 4)) "$4" "$5" >/dev/null
}
# Enter through the dialogue up to its "..." (which moves on by itself), then the
# last page awaited without a key, so that no press held as it appears skips it.
resultado=""
reticencias=""
while kill -0 "$PID_JOGO" 2>/dev/null; do
    capturar "$TEMP/tela.png"
    if [ -z "$resultado" ] && escrito "$TEMP/tela.png" 30 30 240,236,248 "REPLAY TIME $(tempo "$quadros")"; then
        resultado=1
        guardar "$TEMP/tela.png" ending-result
        escrito "$ULTIMA_TELA" 30 41 255,240,160 "BEST TIME   $(tempo $((quadros + 45)))" ||
            falhar "the ending's last page does not show the best time kept"
        escrito "$ULTIMA_TELA" 566 30 255,240,160 "SPLITS  VS THE GHOST" ||
            falhar "the ending's last page does not show the splits against the ghost"
        dif=$(diferenca "$ULTIMA_TELA" Caixadetexto.bmp 800x240+0+300)
        [ "$dif" -le 1000 ] || falhar "the result covers the ending's picture ($dif pixels differ below its sky)"
        etapa "the last page shows the result"
    fi
    [ -z "$reticencias" ] && escrito "$TEMP/tela.png" 390 548 255,255,255 "..." && reticencias=$SECONDS
    if [ -z "$reticencias" ] || [ -n "$resultado" ]; then
        tecla Return 0.2
    elif [ $((SECONDS - reticencias)) -gt 15 ]; then
        guardar "$TEMP/tela.png" ending-result-failed
        falhar "the ending's last page never showed the result"
    fi
    sleep 0.4
    [ $SECONDS -gt 280 ] && falhar "the ending does not end"
done
[ -n "$resultado" ] || falhar "the ending's last page never showed the result"
esperar_fim 10
[ "$ESTADO" -eq 0 ] || falhar "the game ended with status $ESTADO"
[[ "$(cat "$TEMP/saida.txt")" == "won: $quadros frames, "* ]] || falhar "the replay says: $(cat "$TEMP/saida.txt")"
etapa "$(cat "$TEMP/saida.txt")"
