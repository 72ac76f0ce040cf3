# The pieces of the replay runs, over those of the runs in a window (tests/e2e):
# its end awaited and a refused replay.
# Arguments: the game, the data folder, the screenshot folder, the picture finder,
# the recorder of the pilot's games (kessarin-demonstracao).
source "$(dirname "${BASH_SOURCE[0]}")/../e2e/comum.sh" "$1" "$2" "$3" "$4"
DEMONSTRADOR=$5

# A run that must be refused before any window opens, with one line.
exigir_recusa() {   # folder line-beginning option...
    local estado linhas pasta=$1 linha=$2
    shift 2
    (cd "$pasta" && exec timeout -k 5 30 "$JOGO" --no-sound "$@") >"$TEMP/saida.txt" 2>"$TEMP/erros.txt"
    estado=$?
    [ "$estado" -eq 1 ] || falhar "a run that should be refused ended with status $estado"
    linhas=$(wc -l <"$TEMP/erros.txt")
    [ "$linhas" -eq 1 ] || falhar "a refused run wrote $linhas lines on standard error: $(cat "$TEMP/erros.txt")"
    [[ "$(cat "$TEMP/erros.txt")" == "$linha"* ]] || falhar "the refusal says: $(cat "$TEMP/erros.txt"), expected: $linha..."
    [ -z "$(xdotool search --class kessarin 2>/dev/null)" ] || falhar "a game window opened for a refused run"
    etapa "refused: $(cat "$TEMP/erros.txt")"
}
