#!/usr/bin/env bash
# What the game writes on the terminal in the pseudo-language of the checks (every
# message bracketed, "[Ûságé: ...]"): the help, the version, a mistake in the
# options, a missing data file and a bad line of the settings file, each line of
# them from the catalogue. And a language with no catalogue is English: the help
# byte for byte as with no language set.
# Usage: terminal.sh GAME DATA_FOLDER
set -uo pipefail
jogo="$1"
dados="$2"
trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT

if [[ ! -f "$dados/../locale/qps/LC_MESSAGES/kessarin.mo" ]]; then
    echo "no pseudo-language catalogue in $dados/../locale: build the catalogues first"
    exit 1
fi

falhas=0
falhar() { echo "FAIL: $*"; falhas=$(( falhas + 1 )); }

# The game run from its data folder as a player's terminal would run it: nothing
# of the caller's environment but these variables (LC_ALL and LC_MESSAGES unset,
# so that LANG is the locale and LANGUAGE the list of languages over it).
rodar() {   # VARIABLE=value... -- arguments...
    local ambiente=()
    while [[ "$1" != "--" ]]; do ambiente+=("$1"); shift; done
    shift
    ( cd "$dados" && exec env -i PATH="$PATH" HOME="$trabalho/casa" XDG_CONFIG_HOME="$trabalho/config" \
        XDG_DATA_HOME="$trabalho/dados-do-jogador" XDG_CACHE_HOME="$trabalho/cache" "${ambiente[@]}" \
        timeout -k 5 60 "$jogo" "$@" ) </dev/null
}

# The English words left in each line of a file: every run of three letters or
# more outside the brackets, once the program's name, options, file names and
# paths, settings keys and web addresses are set aside (they stay as they are in
# every language). A bracket left open holds the rest of the line; one closed that
# was not opened held what came before it.
palavras_em_ingles() {   # file
    python3 - "$1" <<'PYTHON'
import re
import sys

for numero, linha in enumerate(open(sys.argv[1], encoding="utf-8", errors="replace"), 1):
    fora, pendente, nivel = [], "", 0
    for c in linha.rstrip("\n"):
        if c == "[":
            if nivel == 0:
                fora.append(pendente)
            pendente = ""
            nivel += 1
        elif c == "]":
            nivel = max(0, nivel - 1)
            pendente = ""
        elif nivel == 0:
            pendente += c
    fora.append(pendente)
    resto = []
    for pedaco in " ".join(fora).split():
        if pedaco in ("kessarin:", "kessarin") or pedaco[0] in "-$~<'\"" or "/" in pedaco or "_" in pedaco:
            continue
        if re.search(r"\w\.(txt|cfg|krp|bmp|wav|mid|mo|tar\.gz|gz)\b", pedaco):
            continue
        resto += [p for p in re.findall(r"[^\W\d_]+", pedaco) if len(p) >= 3]
    if resto:
        print(f"line {numero}: {' '.join(resto)}: {linha.rstrip()}")
PYTHON
}

conferir() {   # what, file
    local sobra
    if [[ ! -s "$2" ]]; then
        falhar "$1: nothing written"
        return
    fi
    sobra="$(palavras_em_ingles "$2")"
    [[ -z "$sobra" ]] || falhar "$1: English left outside the catalogue:"$'\n'"$sobra"
}

qps=(LANGUAGE=qps LANG=C.UTF-8)

rodar "${qps[@]}" -- --help >"$trabalho/ajuda" 2>&1
conferir "--help" "$trabalho/ajuda"
rodar "${qps[@]}" -- --version >"$trabalho/versao" 2>&1
conferir "--version" "$trabalho/versao"

rodar "${qps[@]}" -- --no-such-option >"$trabalho/opcao" 2>&1
status=$?
[[ $status -eq 2 ]] || falhar "a bad option: status $status, not 2"
conferir "a bad option" "$trabalho/opcao"

# A copy of the data folder missing a picture, and a settings file with a volume
# out of range: the warning, then the fault, both before any window opens.
cp -al "$dados" "$trabalho/dados" 2>/dev/null || cp -r "$dados" "$trabalho/dados"
rm -f "$trabalho/dados/Mapa13.bmp"
mkdir -p "$trabalho/config/kessarin"
printf '[general]\nmusic_volume = 150\n' >"$trabalho/config/kessarin/kessarin.cfg"
rodar "${qps[@]}" -- --data "$trabalho/dados" >"$trabalho/falta" 2>&1
status=$?
[[ $status -eq 1 ]] || falhar "a missing data file: status $status, not 1"
[[ $(wc -l <"$trabalho/falta") -ge 2 ]] || falhar "a missing data file and a bad setting: fewer than two lines"
conferir "a missing data file and a bad setting" "$trabalho/falta"
rm -f "$trabalho/config/kessarin/kessarin.cfg"

# A language the game has no catalogue for: English, as with none set.
rodar LANG=C -- --help >"$trabalho/ajuda-en" 2>&1
rodar LANGUAGE=xx_YY LANG=C.UTF-8 -- --help >"$trabalho/ajuda-xx" 2>&1
if ! cmp -s "$trabalho/ajuda-en" "$trabalho/ajuda-xx"; then
    falhar "--help with a language of no catalogue differs from the English one:"
    diff "$trabalho/ajuda-en" "$trabalho/ajuda-xx" | head -n 20
fi
# The locale C is English whatever LANGUAGE says, and LC_ALL wins over LANG.
rodar LANGUAGE=qps LANG=C -- --help >"$trabalho/ajuda-c" 2>&1
cmp -s "$trabalho/ajuda-en" "$trabalho/ajuda-c" || falhar "--help under LANG=C with LANGUAGE=qps is not the English one"
rodar LC_ALL=C LANGUAGE=qps LANG=C.UTF-8 -- --help >"$trabalho/ajuda-lc-all" 2>&1
cmp -s "$trabalho/ajuda-en" "$trabalho/ajuda-lc-all" || falhar "--help under LC_ALL=C with LANGUAGE=qps is not the English one"
# LANG alone names the language, and --language wins over it.
rodar LANG=qps.UTF-8 -- --help >"$trabalho/ajuda-lang" 2>&1
conferir "--help under LANG=qps.UTF-8" "$trabalho/ajuda-lang"
rodar LANGUAGE=qps LANG=C.UTF-8 -- --language en --help >"$trabalho/ajuda-opcao" 2>&1
cmp -s "$trabalho/ajuda-en" "$trabalho/ajuda-opcao" || falhar "--language en under LANGUAGE=qps is not the English help"

if (( falhas > 0 )); then
    echo "$falhas faults"
    exit 1
fi
echo "the terminal's words come from the catalogue"
