#!/bin/bash
# The real game in a window in Brazilian Portuguese, as a player whose desktop
# speaks it would start it (LANGUAGE=pt_BR), beside the same run in English: the
# opening, the title menu, the options screen and a moment of play. Where each
# picture has words (the opening's captions and story, the menu's corner, the
# options' title, play's stage name) the two runs differ; the game runs through
# all of it and ends on ESC with status 0.
# Arguments as every window run (tests/e2e/comum.sh). Skipped (77) while the build
# has no Brazilian Portuguese catalogue.
source "$(dirname "$0")/../e2e/comum.sh"

[ -f "$DADOS/../locale/pt_BR/LC_MESSAGES/kessarin.mo" ] || {
    echo "no Brazilian Portuguese catalogue in $DADOS/../locale: skipped"
    exit 77
}

# Waits until two screenshots a moment apart are the same and not of one colour
# (a picture drawn and standing still), and keeps it as $TEMP/$1.png.
esperar_parada() {   # name
    local fim=$((SECONDS + PRAZO)) dif cores_na_tela
    capturar "$TEMP/antes.png"
    while :; do
        sleep 0.3
        capturar "$TEMP/agora.png"
        dif=$(compare -metric AE "$TEMP/antes.png" "$TEMP/agora.png" null: 2>&1 | awk '{ printf "%d\n", $1 }')
        cores_na_tela=$(convert "$TEMP/agora.png" -format %k info:)
        if [ "$dif" -eq 0 ] && [ "$cores_na_tela" -gt 1 ]; then
            cp "$TEMP/agora.png" "$TEMP/$1.png"
            guardar "$TEMP/agora.png" "$1"
            return 0
        fi
        [ $SECONDS -ge $fim ] && break
        kill -0 "$PID_JOGO" 2>/dev/null || falhar "$1: the game ended"
        mv "$TEMP/agora.png" "$TEMP/antes.png"
    done
    guardar "$TEMP/agora.png" "$1-failed"
    falhar "$1: the window never stood still"
}

# One run in the language of the environment given: the pictures kept as
# $TEMP/<code>-<picture>.png.
percorrer() {   # code LANGUAGE LANG
    etapa "a run in $1"
    unset LC_ALL LC_MESSAGES
    export LANGUAGE="$2" LANG="$3"
    abrir_jogo
    esperar_parada "$1-opening"
    tecla Escape
    esperar_parada "$1-menu"
    tecla o
    esperar_parada "$1-options"
    tecla Escape
    esperar_parada "$1-menu-again"
    tecla Down
    sleep 0.3
    tecla Return
    sleep 0.5
    tecla Return
    # Play moves all the time: a moment into it, the stage's name at the top.
    sleep 2
    capturar "$TEMP/$1-play.png"
    guardar "$TEMP/$1-play.png" "$1-play"
    tecla Escape 0.3
    esperar_fim "$PRAZO" "after ESC in play"
    [ "$ESTADO" -eq 0 ] || falhar "$1: the game ended with status $ESTADO"
    [ -s "$TEMP/saida.txt" ] && falhar "$1: the game wrote on its standard output: $(head -c 300 "$TEMP/saida.txt")"
    grep -qv '^kessarin: ' "$TEMP/erros.txt" && falhar "$1: a line on standard error not from the game: $(head -c 300 "$TEMP/erros.txt")"
    PID_JOGO=""
    unset LANGUAGE
}

# The pixels of a box that differ between the two runs' pictures.
diferentes() {   # picture WxH+X+Y
    compare -metric AE -crop "$2" "$TEMP/en-$1.png" "$TEMP/pt_BR-$1.png" null: 2>&1 | awk '{ printf "%d\n", $1 }'
}

iniciar_x
percorrer en "" C
percorrer pt_BR pt_BR C.UTF-8

etapa "the words differ where they are"
# picture | box | what is written there
while IFS='|' read -r figura caixa oque; do
    [ -z "$figura" ] && continue
    n=$(diferentes "$figura" "$caixa")
    [ "$n" -ge 40 ] || falhar "$figura: $oque ($caixa) is the same in Portuguese as in English ($n pixels differ)"
done <<'CAIXAS'
opening|800x8+0+0|the captions on the top line
opening|800x100+0+500|the story's lines
menu|240x34+552+4|the options button's words
options|400x56+200+18|the title
play|140x30+310+0|the stage's name
CAIXAS
etapa "the game ran in Portuguese"
