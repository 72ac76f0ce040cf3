#!/bin/bash
# The stage editor as a player uses it, in a real window: `--edit mine` makes the
# pack as a copy of the official stages and opens its first screen; a platform is
# placed with the mouse (its picture painted in at once), the screen is played
# with the first hero and ESC comes back to the editor; Ctrl+S writes the screen
# with only the new line added; the stone wall raised past any jump is boxed in
# red where it stands once V asks the checker; leaving without saving keeps the
# saved screen, and the editor opened again shows the platform, and a screen
# broken meanwhile with its fault, not a crash.
source "$(dirname "$0")/../e2e/comum.sh"

PACOTE="$XDG_DATA_HOME/kessarin/packs/mine"
OURO=240,188,80      # the editor's gold in the 16-bit window
VERMELHO=240,68,56   # the checker's red

# Takes screenshots until `condicao` holds of the last one ($TEMP/tela.png), and
# keeps it; fails saying `porque` when it does not in time.
esperar_que() {   # stage condition why
    local fim=$((SECONDS + PRAZO))
    while :; do
        capturar "$TEMP/tela.png"
        "$2" && { guardar "$TEMP/tela.png" "$1"; return 0; }
        [ $SECONDS -ge $fim ] && break
        kill -0 "$PID_JOGO" 2>/dev/null || falhar "$1: the game ended meanwhile"
        sleep 0.2
    done
    guardar "$TEMP/tela.png" "$1-failed"
    falhar "$1: $3"
}
# The editor is on the screen: the strip's first screen framed in gold.
editor_na_tela() { [ "$(cores "$TEMP/tela.png" 16 0 79 49 "$OURO" | cut -d' ' -f1)" -ge 200 ]; }
esperar_editor() { esperar_que "$1" editor_na_tela "the editor is not shown (no gold frame round the strip's first screen)"; }
# Pixels that differ in a box of two screenshots.
diferentes() {   # screenshot screenshot box
    convert "$1" -crop "$3" +repage "$TEMP/c1.png"
    convert "$2" -crop "$3" +repage "$TEMP/c2.png"
    compare -metric AE "$TEMP/c1.png" "$TEMP/c2.png" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

ctrl() { xdotool keydown ctrl; sleep 0.1; tecla "$1"; xdotool keyup ctrl; }

iniciar_x
abrir_jogo --edit mine
esperar_editor editor
[ -f "$PACOTE/pack.txt" ] || falhar "--edit mine made no pack in $PACOTE"
for t in 11 12 13 14 15 16 21 22 23 24 25 26; do
    cmp -s "$DADOS/cenarios/tela$t.txt" "$PACOTE/tela$t.txt" || falhar "tela$t.txt is not a copy of the official one"
done
cp "$ULTIMA_TELA" "$TEMP/antes.png"

etapa "a platform placed with the mouse"
tecla 3
clicar 200 400
plataforma_nova() { [ "$(diferentes "$TEMP/tela.png" "$TEMP/antes.png" 100x12+150+400)" -ge 200 ]; }
esperar_que platform-placed plataforma_nova "no platform painted in at (150..249, 400..411)"
apontar 600 300                   # the cursor off the platform
sleep 0.5
capturar "$TEMP/com-plataforma.png"

etapa "test play with the first hero, and back"
tecla F5
esperar_parado test-play Right1.bmp 3 0 700 545
tecla Escape 0.3
esperar_editor back-from-test-play

etapa "saved: only the new line"
ctrl s
fim=$((SECONDS + PRAZO))
until grep -q '^plataforma 150 250 400$' "$PACOTE/tela11.txt" 2>/dev/null; do
    [ $SECONDS -ge $fim ] && falhar "tela11.txt was not saved with the platform: $(cat "$PACOTE/tela11.txt")"
    sleep 0.2
done
diff "$DADOS/cenarios/tela11.txt" "$PACOTE/tela11.txt" >"$TEMP/diff.txt"
[ "$(grep -c '^[<>]' "$TEMP/diff.txt")" -eq 1 ] || falhar "more than the new line changed: $(cat "$TEMP/diff.txt")"
ls -A "$PACOTE" | grep -qv '^\(pack\.txt\|tela[12][1-7]\.txt\)$' && falhar "something beside the pack's files: $(ls -A "$PACOTE")"

etapa "the wall raised past any jump: the fault boxed where the wall is"
tecla 0
arrastar() {   # x0 y0 x1 y1
    apontar "$1" "$2"; sleep 0.1; xdotool mousedown 1; sleep 0.15
    local i
    for i in 1 2 3 4 5 6 7 8; do apontar $(($1 + ($3 - $1) * i / 8)) $(($2 + ($4 - $2) * i / 8)); sleep 0.05; done
    sleep 0.2; xdotool mouseup 1; sleep 0.2
}
arrastar 335 495 335 130          # the stone wall's top edge, from row 494 to 130
tecla v
falha_no_muro() { [ "$(cores "$TEMP/tela.png" 294 118 378 140 "$VERMELHO" | cut -d' ' -f1)" -ge 100 ]; }
esperar_que fault-on-the-wall falha_no_muro "no red box over the wall's top"
fora=$(cores "$ULTIMA_TELA" 450 150 690 400 "$VERMELHO" | cut -d' ' -f1)
[ "$fora" -lt 20 ] || falhar "red drawn away from the wall ($fora pixels)"

etapa "leaving without saving keeps the saved screen"
tecla Escape 0.3                  # lets go of the wall
tecla Escape 0.3                  # warns that the wall is not saved
sleep 0.5
kill -0 "$PID_JOGO" 2>/dev/null || falhar "the first ESC left the editor with a change not saved"
tecla Escape 0.3
esperar_fim "$PRAZO" "after leaving the editor"
[ "$ESTADO" -eq 0 ] || falhar "the editor ended with status $ESTADO"
grep -q '^chao 300 372 494 muro' "$PACOTE/tela11.txt" || falhar "the wall not saved was written: $(cat "$PACOTE/tela11.txt")"

etapa "opened again: the platform is there, a broken screen says its fault"
printf 'voar 100 200\n' >>"$PACOTE/tela12.txt"
abrir_jogo --edit mine
esperar_editor reopened
dif=$(diferentes "$ULTIMA_TELA" "$TEMP/com-plataforma.png" 96x8+152+402)   # inside the frame it had as chosen
[ "$dif" -le 40 ] || falhar "the platform is not drawn as it was saved ($dif pixels differ)"
cruz=$(cores "$ULTIMA_TELA" 80 4 135 45 "$VERMELHO" | cut -d' ' -f1)
[ "$cruz" -ge 40 ] || falhar "the broken screen 1-2 is not crossed out in the strip ($cruz red pixels)"
tecla Tab
sleep 1
capturar "$TEMP/tela.png"
guardar "$TEMP/tela.png" broken-screen
kill -0 "$PID_JOGO" 2>/dev/null || falhar "the broken screen ended the game"
tecla Escape 0.3
esperar_fim "$PRAZO" "after leaving the editor"
[ "$ESTADO" -eq 0 ] || falhar "the editor ended with status $ESTADO"
etapa "the editor's main path holds"
