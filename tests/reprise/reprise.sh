#!/bin/bash
# Replays through the real game: the pilot's three winning games, recorded by the
# pilot, replayed with --replay --fast to the ending at the same frame; the same
# replay refused against changed data; a recording killed with SIGKILL leaves no
# file under its name, one ended with ESC replays to its last frame; a replay
# watched at the game's pace pauses on P and ends on ESC from the keyboard.
source "$(dirname "$0")/comum.sh"
iniciar_x

etapa "the pilot's wins, replayed fast through the game"
declare -A vitorias   # frames of each win, by players-hero
for caso in "1 1" "1 2" "2 1"; do
    read -r jogadores heroi <<<"$caso"
    arquivo="$TEMP/piloto-$jogadores-$heroi.krp"
    quadros=$("$DEMONSTRADOR" "$DADOS" "$arquivo" "$jogadores" "$heroi" | sed -n 's/ frames$//p')
    [ -n "$quadros" ] || falhar "the pilot did not win with $jogadores player(s), hero $heroi"
    vitorias[$jogadores-$heroi]=$quadros
    inicio=$(date +%s.%N)
    (cd "$DADOS" && exec timeout -k 5 60 "$JOGO" --no-sound --replay "$arquivo" --fast) >"$TEMP/saida.txt" 2>"$TEMP/erros.txt"
    estado=$?
    fim=$(date +%s.%N)
    [ "$estado" -eq 0 ] || falhar "the fast replay ended with status $estado"
    grep -qvE '^kessarin: (no sound device found|music off): ' "$TEMP/erros.txt" && falhar "standard error: $(cat "$TEMP/erros.txt")"
    esperado="won: $quadros frames, "
    [[ "$(cat "$TEMP/saida.txt")" == "$esperado"* ]] ||
        falhar "$jogadores player(s), hero $heroi: the replay says \"$(cat "$TEMP/saida.txt")\", the pilot won in $quadros frames"
    [ "$(wc -l <"$TEMP/saida.txt")" -eq 1 ] || falhar "more than one line on standard output"
    etapa "$jogadores player(s), hero $heroi: $(cat "$TEMP/saida.txt") ($(stat -c %s "$arquivo") bytes, played in $(awk "BEGIN { printf \"%.2f\", $fim - $inicio }") s)"
done

etapa "a best run watched by its name with another run as its ghost, fast"
# The pilot's one-player win with the first hero kept as that best run; the win
# with the second hero races it, named as a game of another hero. The ghost
# changes nothing: the same frames, and the splits listed at the end.
mkdir -p "$XDG_DATA_HOME/kessarin"
cp "$TEMP/piloto-1-1.krp" "$XDG_DATA_HOME/kessarin/best-1p-tavo.krp"
quadros=${vitorias[1-1]}
(cd "$DADOS" && exec timeout -k 5 60 "$JOGO" --no-sound --replay best:1p-tavo --ghost "$TEMP/piloto-1-2.krp" --fast) \
    >"$TEMP/saida.txt" 2>"$TEMP/erros.txt"
estado=$?
[ "$estado" -eq 0 ] || falhar "the replay with a ghost ended with status $estado: $(cat "$TEMP/erros.txt")"
[ "$(grep -vE '^kessarin: (no sound device found|music off): ' "$TEMP/erros.txt")" = \
  "kessarin: $TEMP/piloto-1-2.krp: a game of 1p-voltrix, raced beside this game of 1p-tavo" ] ||
    falhar "standard error: $(cat "$TEMP/erros.txt")"
[[ "$(cat "$TEMP/saida.txt")" =~ ^won:\ $quadros\ frames,\ [0-9:.]+\;\ splits(\ [0-9:.]+){12}$ ]] ||
    falhar "the replay with a ghost says \"$(cat "$TEMP/saida.txt")\", the pilot won in $quadros frames"
[ -z "$(ls "$XDG_DATA_HOME/kessarin" | grep -v '^best-1p-tavo.krp$')" ] || falhar "a replay wrote beside the best runs"
etapa "with a ghost: $(cat "$TEMP/saida.txt")"

etapa "a replay against changed data is refused"
outros="$TEMP/outros-dados"
cp -al "$DADOS" "$outros" 2>/dev/null || cp -r "$DADOS" "$outros"
# One zombie a pixel further along: still a sound placement file.
awk 'NR == 1 { $1 = ($1 == 0 ? 1 : $1 - 1) } { print }' "$DADOS/InitInimigo.txt" >"$TEMP/InitInimigo.txt"
rm -f "$outros/InitInimigo.txt"
cp "$TEMP/InitInimigo.txt" "$outros/InitInimigo.txt"
exigir_recusa "$outros" "kessarin: $TEMP/piloto-1-1.krp: was recorded with other data files" \
    --replay "$TEMP/piloto-1-1.krp" --fast
rm -f "$outros/Mapa22.txt"
# One cell of a collision map another digit.
sed '5{s/^0/9/;t;s/^./0/}' "$DADOS/Mapa22.txt" >"$outros/Mapa22.txt"
cmp -s "$DADOS/Mapa22.txt" "$outros/Mapa22.txt" && falhar "the map was not changed"
cp "$DADOS/InitInimigo.txt" "$outros/InitInimigo.txt.novo" && mv -f "$outros/InitInimigo.txt.novo" "$outros/InitInimigo.txt"
exigir_recusa "$outros" "kessarin: $TEMP/piloto-1-1.krp: was recorded with other data files" \
    --replay "$TEMP/piloto-1-1.krp" --fast

etapa "a recording that cannot be written is refused before play"
exigir_recusa "$DADOS" "kessarin: $TEMP/no-folder/game.krp: cannot be written (No such file or directory)" \
    --record "$TEMP/no-folder/game.krp"

# Through the opening and the menu to play with one player and the right hero.
ate_jogar() {
    esperar_abertura 1
    tecla Escape
    esperar_figura title-menu Menuinicial.bmp 400
    xdotool mousemove 400 280
    esperar_figura one-player-lit Menuinicial2.bmp 400
    clicar 400 280
    esperar_figura hero-selection SP1.bmp 400
    xdotool mousemove 600 150
    esperar_figura right-hero-lit SP3.bmp 900
    clicar 600 150
    esperar_parado play-start VoltrixEmPe.bmp 3 0 3 545
}

# The temporary file of a recording: hidden beside it, marked as the game's.
temporarios() { ls "$(dirname "$1")/.$(basename "$1")".kessarin-?????? 2>/dev/null; }

etapa "a recording killed with SIGKILL leaves nothing under its name"
gravada="$TEMP/gravada.krp"
abrir_jogo --no-sound --record "$gravada"
ate_jogar
tecla Right 1
kill -KILL "$PID_JOGO"
wait "$PID_JOGO" 2>/dev/null
PID_JOGO=""
[ -e "$gravada" ] && falhar "a killed recording left $gravada"
[ -n "$(temporarios "$gravada")" ] || falhar "no temporary file beside the target while recording"
[ -s "$(temporarios "$gravada")" ] || falhar "the temporary file holds nothing of the second of play"

etapa "a recording ended with ESC replays to its last frame, and the killed one's leftover is gone"
abrir_jogo --no-sound --record "$gravada"
ate_jogar
tecla Right 1.5
tecla Up 0.3
sleep 1
sair_com_esc
[ -s "$gravada" ] || falhar "no recording after ESC"
[ -z "$(temporarios "$gravada")" ] || falhar "a temporary file is left beside the recording: $(temporarios "$gravada")"
(cd "$DADOS" && exec timeout -k 5 60 "$JOGO" --no-sound --replay "$gravada" --fast) >"$TEMP/saida.txt" 2>/dev/null ||
    falhar "the replay of the recording failed"
[[ "$(cat "$TEMP/saida.txt")" =~ ^quit:\ ([0-9]+)\ frames ]] || falhar "the replay says: $(cat "$TEMP/saida.txt")"
gravados=${BASH_REMATCH[1]}
[ "$gravados" -ge 80 ] || falhar "only $gravados frames recorded in over 2 s of play"
etapa "recorded and replayed: $(cat "$TEMP/saida.txt") in $(stat -c %s "$gravada") bytes"

etapa "a replay at the game's pace: P pauses it, ESC ends it, from the keyboard"
inicio=$SECONDS
abrir_jogo --no-sound --replay demo.krp
esperar_desenho replay-plays VoltrixEmPe.bmp 3 0 700 545
sleep 2
tecla p 0.3
esperar_desenho replay-paused pause.bmp 0 0 0 0
sleep 1.5
capturar "$TEMP/pausada.png"
parada=$(compare -metric AE "$ULTIMA_TELA" "$TEMP/pausada.png" null: 2>&1 | awk '{ printf "%d\n", $1 }')
[ "$parada" -eq 0 ] || falhar "the paused replay moved on ($parada pixels changed in 1.5 s)"
tecla p 0.3
esperar_sumir replay-resumed pause.bmp 0 0
sleep 1
tecla Escape 0.3
esperar_fim 10
[ "$ESTADO" -eq 0 ] || falhar "the replay ended with status $ESTADO"
[[ "$(cat "$TEMP/saida.txt")" =~ ^quit:\ ([0-9]+)\ frames,\ ([0-9:.]+)$ ]] || falhar "the replay says: $(cat "$TEMP/saida.txt")"
vistos=${BASH_REMATCH[1]}
decorridos=$((SECONDS - inicio))
# At the game's pace a frame is 22.5 ms: the frames seen fit the time watched,
# less the pause.
[ "$vistos" -lt 3597 ] || falhar "the replay ran to its end: ESC was not seen"
[ "$vistos" -le $((decorridos * 45 + 45)) ] || falhar "$vistos frames in $decorridos s: faster than the game's pace"
[ "$vistos" -ge 100 ] || falhar "only $vistos frames in $decorridos s"
etapa "watched: $(cat "$TEMP/saida.txt") in about $decorridos s"
