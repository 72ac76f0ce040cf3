#!/usr/bin/env bash
# A bad settings file never stops the game, and the example file says nothing.
# For each row of the table below: a settings folder of its own
# (XDG_CONFIG_HOME) with kessarin/kessarin.cfg made in the row's way, the real
# game started on a private X server, and then
#   - its window opens and the opening shows: the game started;
#   - ESC on the opening and ESC in the menu end it with status 0;
#   - standard error holds exactly the row's line (or nothing), besides what the
#     start-up says of a machine without sound.
# Usage: configuracoes_ruins.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

trabalho="$(mktemp -d)"
jogoPid=
trap '[[ -n "$jogoPid" ]] && kill -9 "$jogoPid" 2>/dev/null; parar_xvfb; rm -rf "$trabalho"' EXIT
iniciar_xvfb || exit 1

# The ways of making the file ($1 the file).
nada()       { :; }
pasta()      { mkdir -p "$1"; }
vazio()      { : >"$1"; }
lixo()       { printf '\177ELF\002\001\001\000\000\000\003\000' >"$1"; }
sem_igual()  { printf 'scale = 2\nfullscreen\n' >"$1"; }
enorme()     { head -c 2097152 /dev/zero | tr '\0' '#' >"$1"; }
fifo()       { mkfifo "$1"; }
laco()       { ln -s kessarin.cfg "$1"; }
tecla_ruim() { printf '[player1]\njump = SPAC\n' >"$1"; }
conflito()   { printf '[player2]\n\njump = F\n' >"$1"; }
volume()     { printf 'music_volume = 150\neffects_volume = 40\n' >"$1"; }
velocidade() { printf 'speed = 55\nghost = yes\n' >"$1"; }
fantasma()   { printf 'ghost = maybe\ninfinite_lives = yes\n' >"$1"; }
idioma()     { printf 'language = Portuguese\nghost = yes\n' >"$1"; }
secao()      { printf '[player1\njump = SPACE\n' >"$1"; }
sem_pasta()  { rmdir "$(dirname "$1")"; : >"$(dirname "$1")"; }   # "kessarin" is a file, not a folder
exemplo()    { cp "$aqui/../../packaging/kessarin.cfg" "$1"; }    # the example installed with the game

# name | how | the line after "kessarin: <file>", or - for none
LINHAS='
missing file            |nada      |-
a folder in its place   |pasta     |: is a folder, not a file: the settings file is ignored
empty file              |vazio     |-
binary junk             |lixo      |:1: a NUL byte: this is not text: the settings file is ignored
a line without =        |sem_igual |:2: not a setting: no '"'='"': the settings file is ignored
a 2 MB file             |enorme    |: is 2097152 bytes, a settings file is at most 65536: the settings file is ignored
a pipe in its place     |fifo      |: is not a regular file: the settings file is ignored
unreadable (a link loop)|laco      |: cannot be read (Too many levels of symbolic links): the settings file is ignored
an unknown key name     |tecla_ruim|:2: [player1] jump: "SPAC" is not a key name: jump stays UP
one key two jobs        |conflito  |:3: [player2] jump: F is already attack (by default): jump stays W
a volume out of range   |volume    |:1: [general] music_volume: "150" is not a whole number from 0 to 100: the volume stays 100
a speed not in tens     |velocidade|:1: [general] speed: "55" is not 50, 60, 70, 80, 90 or 100: the speed stays 100
a ghost neither yes nor no|fantasma|:1: [general] ghost: "maybe" is not yes or no: ghost stays no
a language not a code    |idioma   |:1: [general] language: "Portuguese" is not auto or a language code such as en or pt_BR: the language stays auto
a section left open     |secao     |:1: a section name without its '"']'"': the settings file is ignored
no settings folder      |sem_pasta |-
the example file        |exemplo   |-
'

apara() { local s="$1"; s="${s#"${s%%[![:space:]]*}"}"; echo "${s%"${s##*[![:space:]]}"}"; }

linhas=0
falhas=0
while IFS='|' read -r nome como espera; do
    nome="$(apara "$nome")"
    [[ -z "$nome" ]] && continue
    como="$(apara "$como")"; espera="$(apara "$espera")"
    linhas=$(( linhas + 1 ))

    config="$trabalho/config-$linhas"
    mkdir -p "$config/kessarin"
    arquivo="$config/kessarin/kessarin.cfg"
    "$como" "$arquivo"

    ( cd "$dados" && XDG_CONFIG_HOME="$config" exec timeout -k 5 40 "$jogo" ) >"$trabalho/saida" 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
    problemas=()
    if janela="$(esperar_janela 20)" && esperar_figura_na_janela "$janela" "$dados/Tela1.bmp" 20 "$jogoPid"; then
        xdotool windowfocus "$janela" 2>/dev/null
        # A busy machine may lose a press: each ESC is tried again a few times.
        no_menu=
        for tentativa in 1 2 3; do
            xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
            esperar_figura_na_janela "$janela" "$dados/Menuinicial.bmp" 5 "$jogoPid" && { no_menu=1; break; }
        done
        [[ -n "$no_menu" ]] || problemas+=("ESC on the opening did not reach the menu")
        for tentativa in 1 2 3; do
            xdotool keydown Escape; sleep 0.3; xdotool keyup Escape
            for i in $(seq 1 50); do kill -0 "$jogoPid" 2>/dev/null || break 2; sleep 0.1; done
        done
    else
        problemas+=("the game did not start: no window showing the opening")
    fi
    wait "$jogoPid"
    estado=$?
    jogoPid=
    (( estado == 0 )) || problemas+=("exit status $estado, expected 0")

    grep -vE '^kessarin: (no sound device found|music off): ' "$trabalho/erro" >"$trabalho/nossas"
    if [[ "$espera" == - ]]; then
        [[ -s "$trabalho/nossas" ]] && problemas+=("standard error should say nothing of the settings")
    else
        esperado="kessarin: $arquivo$espera"
        [[ "$(wc -l <"$trabalho/nossas")" -eq 1 && "$(cat "$trabalho/nossas")" == "$esperado" ]] ||
            problemas+=("standard error is not the one line: $esperado")
    fi

    if (( ${#problemas[@]} == 0 )); then
        echo "ok   $nome: $(tr '\n' '|' <"$trabalho/nossas")"
    else
        falhas=$(( falhas + 1 ))
        echo "FAIL $nome ($como):"
        for p in "${problemas[@]}"; do echo "       $p"; done
        sed 's/^/       stderr: /' "$trabalho/erro" | head -n 20
    fi
    rm -rf "$config"
done <<<"$LINHAS"

echo "$linhas rows of bad settings files, $falhas failed"
(( falhas == 0 && linhas > 0 ))
