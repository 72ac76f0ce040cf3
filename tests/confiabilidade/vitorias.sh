#!/usr/bin/env bash
# Every win kept whole: a game won live (kessarin-vitoria holds the demo's keys on
# the keyboard frame by frame, through the game's own end of play) with one thing
# going wrong between its last frame and its files. For each row: a home of its
# own made in the row's way, the win, and then
#   - the exit status;
#   - standard error holds exactly the row's line (standard output the outcome);
#   - the row's check of what is kept: the recording replays through the real
#     game as the win it was; the best time and the best run are the old pair.
# Usage: vitorias.sh KESSARIN KESSARIN-VITORIA DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
vitoria="$(realpath "$2")"
dados="$(realpath "$3")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

trabalho="$(mktemp -d)"
segurando=
trap '[[ -n "$segurando" ]] && kill "$segurando" 2>/dev/null; parar_xvfb; rm -rf "$trabalho"' EXIT
iniciar_xvfb || exit 1   # for the replays that check what was recorded

# The demo's win as the game plays it back: its frames.
( cd "$dados" && exec env HOME="$trabalho" timeout -k 5 120 "$jogo" --no-sound --replay demo.krp --fast ) \
    >"$trabalho/demo" 2>/dev/null </dev/null
[[ "$(cat "$trabalho/demo")" =~ ^won:\ ([0-9]+)\ frames ]] || { echo "FAIL the demo does not replay as a win"; exit 1; }
quadros=${BASH_REMATCH[1]}

# The ways of making the home ($1 its best times' folder). The old pair: a slower
# time of the demo's mode and hero (one player, Voltrix) and a run of its own.
par_antigo() {
    mkdir -p "$1"
    printf '1 2 9999\n' >"$1/tempos.txt"
    printf 'the old run\n' >"$1/best-1p-voltrix.krp"
    cp "$1/tempos.txt" "$trabalho/tempos.antes"
    cp "$1/best-1p-voltrix.krp" "$trabalho/partida.antes"
}
pasta_no_lugar() { par_antigo "$1"; rm "$1/best-1p-voltrix.krp"; mkdir "$1/best-1p-voltrix.krp"; }
# Another game holds the best times' lock for longer than the game waits for it.
trava_tomada() {
    mkdir -p "$1"
    ( flock 9 && : >"$trabalho/travada" && exec sleep 30 ) 9>"$1/tempos.txt.lock" &
    segurando=$!
    while [[ ! -e "$trabalho/travada" ]]; do sleep 0.05; done
}

# The ways of running the win ($@ the command).
como_sempre() { "$@"; }
sem_casa() { env -u HOME -u XDG_DATA_HOME "$@"; }
# A disk with room for the best time but not for the best run: no file may grow
# to the demo's size (the run's), which the time's file never reaches.
sem_lugar_para_a_partida() { ( trap '' XFSZ; exec prlimit --fsize=$(( $(stat -c %s "$dados/demo.krp") - 1 )) "$@" ); }

# The checks of what is kept ($1 the best times' folder).
ganha_gravada() {
    local dito estado
    dito="$( cd "$dados" && env HOME="$trabalho" timeout -k 5 120 "$jogo" --no-sound --replay "$trabalho/jogo.krp" --fast 2>&1 )"
    estado=$?
    [[ $estado == 0 && "$dito" == "won: $quadros frames, "* && "$dito" != *$'\n'* ]] ||
        echo "the recording does not replay as the win (status $estado): $(tr '\n' '|' <<<"$dito")"
    [[ -z "$(ls -A "$trabalho" | grep kessarin-)" ]] || echo "a temporary file is left beside the recording"
}
par_intacto() {
    cmp -s "$1/tempos.txt" "$trabalho/tempos.antes" || echo "the best time is not the old one: $(tr '\n' '|' <"$1/tempos.txt")"
    if [[ -f "$trabalho/partida.antes" && ! -d "$1/best-1p-voltrix.krp" ]]; then
        cmp -s "$1/best-1p-voltrix.krp" "$trabalho/partida.antes" || echo "the best run is not the old one"
    fi
    [[ -z "$(ls -A "$1" | grep kessarin-)" ]] || echo "a temporary file is left beside the best times"
}
nada() { :; }

# name | home | run | options | status | the line on standard error ($pasta: the best
# times' folder), or on standard output after "won: <frames> frames, <time>" (+) | check
LINHAS='
the display lost while another game holds the lock|trava_tomada|como_sempre|--record $trabalho/jogo.krp|500|1|kessarin: the display has closed: ending|ganha_gravada
room for the best time, not for the best run|par_antigo|sem_lugar_para_a_partida||-1|0|kessarin: $pasta/best-1p-voltrix.krp: cannot be written (File too large); the new best time and its run are not kept, the old best (03:44.98) stays as it was|par_intacto
a folder in the best run'"'"'s place|pasta_no_lugar|como_sempre||-1|0|kessarin: $pasta/best-1p-voltrix.krp: is a folder, not a file; the new best time and its run are not kept, the old best (03:44.98) stays as it was|par_intacto
no home|nada|sem_casa||-1|0|+; no best time: neither XDG_DATA_HOME nor HOME is set|nada
'

linhas=0
falhas=0
while IFS='|' read -r nome casa como opcoes perda espera linha confere; do
    [[ -z "$nome" ]] && continue
    linhas=$(( linhas + 1 ))
    rm -rf "$trabalho/casa" "$trabalho/travada" "$trabalho/jogo.krp" "$trabalho"/*.antes
    pasta="$trabalho/casa/.local/share/kessarin"
    mkdir -p "$trabalho/casa"
    "$casa" "$pasta"
    eval "opcoes=($opcoes)"
    linha="$(eval "echo \"$linha\"")"
    ( cd "$trabalho" && export HOME="$trabalho/casa" && unset XDG_DATA_HOME XDG_CONFIG_HOME &&
      "$como" timeout -k 5 120 "$vitoria" "$dados/demo.krp" "$perda" --data "$dados" "${opcoes[@]}" ) \
        >"$trabalho/saida" 2>"$trabalho/erro" </dev/null
    estado=$?
    [[ -n "$segurando" ]] && { kill "$segurando" 2>/dev/null; wait "$segurando" 2>/dev/null; segurando=; }
    problemas=()
    (( estado == espera )) || problemas+=("exit status $estado, expected $espera")
    if [[ "$linha" == +* ]]; then
        [[ "$(cat "$trabalho/saida")" =~ ^won:\ $quadros\ frames,\ [0-9:.]+(.*)$ && "${BASH_REMATCH[1]}" == "${linha#+}" ]] ||
            problemas+=("standard output is not the outcome with: ${linha#+}")
        [[ -s "$trabalho/erro" ]] && problemas+=("something was said on standard error")
    else
        [[ "$(cat "$trabalho/erro")" == "$linha" ]] || problemas+=("standard error is not the one line: $linha")
    fi
    while IFS= read -r p; do [[ -n "$p" ]] && problemas+=("$p"); done < <("$confere" "$pasta")
    if (( ${#problemas[@]} == 0 )); then
        echo "ok   $nome: $(tr '\n' '|' <"$trabalho/saida")$(tr '\n' '|' <"$trabalho/erro")"
    else
        falhas=$(( falhas + 1 ))
        echo "FAIL $nome:"
        for p in "${problemas[@]}"; do echo "       $p"; done
        sed 's/^/       stdout: /' "$trabalho/saida" | head -n 5
        sed 's/^/       stderr: /' "$trabalho/erro" | head -n 10
    fi
done <<<"$LINHAS"

echo "$linhas rows of wins, $falhas failed"
(( falhas == 0 && linhas > 0 ))
