#!/usr/bin/env bash
# Who picks the language of what the game writes on the terminal, and when: the
# settings file's language, --language over it for one run, and the environment
# when either says auto; all of them before the help, the version and the command
# line's mistakes are written, wherever --language stands on the line, and from
# the catalogues beside the data folder --data names. A language
# with no catalogue is English, byte for byte. A catalogue the game cannot read is
# said only with --verbose.
# The catalogue is a small one made here (three sentences), in a folder laid out
# as the game looks for them beside its data folder.
# Usage: idioma.sh GAME
set -uo pipefail
jogo="$(realpath "$1")"
trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT

mkdir -p "$trabalho/dados" "$trabalho/locale/pt_BR/LC_MESSAGES" "$trabalho/locale/xx/LC_MESSAGES"
cat >"$trabalho/pt_BR.po" <<'PO'
msgid ""
msgstr "Content-Type: text/plain; charset=UTF-8\n"

msgid "  -h, --help           show this help and exit\n"
msgstr "  -h, --help           mostra esta ajuda e sai\n"

msgid "Try 'kessarin --help' for more information."
msgstr "Tente 'kessarin --help' para mais informações."

msgid "%s and %s cannot both be given"
msgstr "%s e %s não podem ser usadas juntas"
PO
msgfmt -o "$trabalho/locale/pt_BR/LC_MESSAGES/kessarin.mo" "$trabalho/pt_BR.po" || exit 1
# Another data folder with a language of its own beside it, for --data.
mkdir -p "$trabalho/longe/dados" "$trabalho/longe/locale/pt_PT/LC_MESSAGES"
cp "$trabalho/locale/pt_BR/LC_MESSAGES/kessarin.mo" "$trabalho/longe/locale/pt_PT/LC_MESSAGES/"
printf 'not a catalogue' >"$trabalho/locale/xx/LC_MESSAGES/kessarin.mo"

# The game run from the data folder with nothing of the caller's environment but
# the row's variables; the row's line in its settings file.
rodar() {   # settings-line, environment (words), arguments...
    local ajuste="$1" ambiente="$2"
    shift 2
    rm -rf "$trabalho/config"
    mkdir -p "$trabalho/config/kessarin"
    [[ "$ajuste" == - ]] || printf '%s\n' "$ajuste" >"$trabalho/config/kessarin/kessarin.cfg"
    # shellcheck disable=SC2086
    ( cd "$trabalho/dados" && exec env -i PATH="$PATH" HOME="$trabalho" XDG_CONFIG_HOME="$trabalho/config" \
        $ambiente timeout -k 5 30 "$jogo" "$@" ) </dev/null 2>&1
}

ingles="$(rodar - LANG=C --help)"
[[ "$ingles" == *"show this help and exit"* ]] || { echo "FAIL: the English help lacks its -h line"; exit 1; }

AJUDA_PT='  -h, --help           mostra esta ajuda e sai'
JUNTAS_PT='kessarin: --fullscreen e --windowed não podem ser usadas juntas'
TENTE_PT="Tente 'kessarin --help' para mais informações."
# name | settings line (- none) | environment | arguments | status | what the output holds:
#   =EN the English help byte for byte, !TEXT not TEXT anywhere, ~REGEX a line matching
#   REGEX, else TEXT as one of its lines
CASOS="
the environment                |-                  |LANG=pt_BR.UTF-8 |--help                         |0|$AJUDA_PT
LANGUAGE over the locale       |-                  |LANG=en_US.UTF-8 LANGUAGE=pt_BR|--help          |0|$AJUDA_PT
the settings file              |language = pt_BR   |LANG=C           |--help                         |0|$AJUDA_PT
the option                     |-                  |LANG=C           |--language pt_BR --help        |0|$AJUDA_PT
the option after --help        |-                  |LANG=C           |--help --language=pt_BR        |0|$AJUDA_PT
the option shortened           |-                  |LANG=C           |--lang pt_BR --help            |0|$AJUDA_PT
the option over the file       |language = pt_BR   |LANG=C           |--language en --help           |0|=EN
auto over the file             |language = pt_BR   |LANG=C           |--language auto --help         |0|=EN
the file over the environment  |language = en      |LANG=pt_BR.UTF-8 |--help                         |0|=EN
no catalogue for the language  |-                  |LANG=de_DE.UTF-8 |--help                         |0|=EN
a bad code in the file         |language = pt-BR   |LANG=C           |--help                         |0|=EN
beside the data folder --data names|-             |LANG=C           |--language pt_PT --data ../longe/dados --help|0|$AJUDA_PT
a mistake, the option after it |-                  |LANG=C           |--fullscreen --windowed --language pt_BR|2|$JUNTAS_PT
past --ghost and its file      |-                  |LANG=C           |--ghost best --language pt_BR --fullscreen --windowed|2|$JUNTAS_PT
a bad code                     |-                  |LANG=pt_BR.UTF-8 |--language pt-BR               |2|$TENTE_PT
a broken catalogue, quiet      |-                  |LANG=C           |--language xx --save-settings  |0|!kessarin.mo
a broken catalogue, verbose    |-                  |LANG=C           |--language xx --save-settings --verbose|0|~kessarin: \.\./locale/xx/LC_MESSAGES/kessarin\.mo: .+
"

apara() { local s="$1"; s="${s#"${s%%[![:space:]]*}"}"; echo "${s%"${s##*[![:space:]]}"}"; }

falhas=0
while IFS='|' read -r nome ajuste ambiente argumentos status espera; do
    nome="$(apara "$nome")"
    [[ -z "$nome" ]] && continue
    ajuste="$(apara "$ajuste")"; ambiente="$(apara "$ambiente")"; status="$(apara "$status")"
    read -r -a palavras <<<"$argumentos"
    saida="$(rodar "$ajuste" "$ambiente" "${palavras[@]}")"
    obtido=$?
    problema=
    (( obtido == status )) || problema="status $obtido, not $status"
    case "$espera" in
        =EN) [[ "$saida" == "$ingles" ]] || problema+="${problema:+; }not the English help" ;;
        '~'*) grep -qxE -- "${espera#\~}" <<<"$saida" || problema+="${problema:+; }no line like ${espera#\~}" ;;
        '!'*) [[ "$saida" != *"${espera#!}"* ]] || problema+="${problema:+; }says ${espera#!}" ;;
        *) grep -qxF -- "$espera" <<<"$saida" || problema+="${problema:+; }no line: $espera" ;;
    esac
    if [[ -n "$problema" ]]; then
        falhas=$(( falhas + 1 ))
        echo "FAIL $nome: $problema"
        sed 's/^/       /' <<<"$saida" | head -n 8
    else
        echo "ok   $nome"
    fi
done <<<"$CASOS"

(( falhas == 0 ))
