#!/usr/bin/env bash
# Sets Kessarin up on a Debian 12 machine (installing what is missing, building the
# game and generating its data) and starts it in its window, with the options given
# (./run-game.sh --replay demo.krp, --timer, --fullscreen, ...: see --help).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
# What the set-up says goes to standard error: standard output is the game's own
# (./run-game.sh --version | head -n1 is the version).
"$raiz/scripts/preparar.sh" >&2
# The game runs in its data folder. A file named for --record or --replay is the
# caller's, relative to the caller's folder; one that is not there but is in the
# data folder (the demo, demo.krp) is the data folder's.
dados="$raiz/build/data"
argumentos=()
arquivo=""
absoluto() {   # name
    case "$1" in
        /*) printf '%s' "$1" ;;
        *) if [[ "$arquivo" == replay && ! -e "$1" && -e "$dados/$1" ]]; then printf '%s' "$1"; else printf '%s' "$PWD/$1"; fi ;;
    esac
}
for a in "$@"; do
    if [[ -n "$arquivo" ]]; then
        argumentos+=("$(absoluto "$a")")
        arquivo=""
        continue
    fi
    case "$a" in
        --record|--replay) arquivo=${a#--}; argumentos+=("$a") ;;
        --record=*|--replay=*) arquivo=${a%%=*}; arquivo=${arquivo#--}; argumentos+=("${a%%=*}=$(absoluto "${a#*=}")"); arquivo="" ;;
        *) argumentos+=("$a") ;;
    esac
done
cd "$dados"
exec ../kessarin ${argumentos[@]+"${argumentos[@]}"}
