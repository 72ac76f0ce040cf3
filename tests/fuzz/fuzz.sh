#!/usr/bin/env bash
# Fuzzing of the data-file readers with libFuzzer under AddressSanitizer and
# UndefinedBehaviorSanitizer: the collision-map reader, the placement-file reader,
# the BMP/WAV/MIDI checks, the loaders and the library's tune player behind them,
# the settings reader, the replay reader, the best times' reader and the screen
# description's reader with the map, the checks and the painter behind it, a stage
# pack's card, the stage editor's text model, the command line, a catalogue of
# translations, each against
# a reference or invariants of its own (alvo_*.cpp). Builds the targets with clang, then runs each for SECONDS
# from the seed corpus committed in corpus/<target>. Fails on any crash, leak,
# time-out, sanitizer report or broken invariant; the input that did it is left in
# the build folder and named in the output.
#
# Usage: tests/fuzz/fuzz.sh SECONDS          (about 30 in the test command; a longer
#                                            hunt is the same with a bigger number)
#   KESSARIN_FUZZ_PASTA  build folder (default: build-fuzz at the top of the tree)
set -uo pipefail

if [[ $# -ne 1 || ! "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS" >&2
    exit 2
fi
segundos="$1"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
raiz="$(cd "$aqui/../.." && pwd)"
pasta="${KESSARIN_FUZZ_PASTA:-$raiz/build-fuzz}"
mkdir -p "$pasta"

cxx="$(command -v clang++ || command -v clang++-14 || true)"
if [[ -z "$cxx" ]]; then
    echo "fuzz: clang++ is needed (Debian package clang, with libclang-rt-dev)" >&2
    exit 1
fi
bandeiras=(-std=c++17 -g -O2 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all
           -fno-omit-frame-pointer -Wall -Wextra -I"$raiz/src/base" -I"$raiz/src/dados" -I"$raiz/src/corrida" -I"$raiz/src/cenarios" -I"$raiz/src/pacotes" -I"$raiz/src/editor" $(pkg-config --cflags allegro))

# The readers are pure functions over bytes: formatos.cpp alone, without the library
# (its row copy asks gcc for vector code, an attribute clang does not know).
"$cxx" "${bandeiras[@]}" -Wno-unknown-attributes -fsanitize=fuzzer-no-link -c "$raiz/src/dados/formatos.cpp" -o "$pasta/formatos.o" || exit 1
# The loaders' target reads its files through the data folder's safe opening too.
"$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/dados/arquivos.cpp" -o "$pasta/arquivos.o" || exit 1
# The settings reader likewise: its text and the key names, without the library.
for fonte in dados/configuracao base/controles; do
    "$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/$fonte.cpp" -o "$pasta/${fonte#*/}.o" || exit 1
done
"$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/corrida/gravacao.cpp" -o "$pasta/gravacao.o" || exit 1
# The best times' reader, with the file helper it writes through.
for fonte in corrida/tempos dados/arquivoNovo; do
    "$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/$fonte.cpp" -o "$pasta/${fonte#*/}.o" || exit 1
done
# A stage pack's card.
"$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/pacotes/ficha.cpp" -o "$pasta/ficha.o" || exit 1
# The stage editor's text model.
"$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/editor/descricaoEditavel.cpp" -o "$pasta/descricaoEditavel.o" || exit 1
# The command line's reader, with the version the build would give it.
versao="$(sed -n 's/^project(Kessarin VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
sed "s/@PROJECT_VERSION@/$versao/" "$raiz/src/base/versao.h.in" >"$pasta/versao.h"
"$cxx" "${bandeiras[@]}" -I"$pasta" -fsanitize=fuzzer-no-link -c "$raiz/src/dados/opcoes.cpp" -o "$pasta/opcoes.o" || exit 1
# The screens' library, whole: the description's reader, the map, the checks, the painter.
cenarios=()
for fonte in "$raiz"/src/cenarios/*.cpp; do
    objeto="$pasta/cenarios_$(basename "$fonte" .cpp).o"
    "$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$fonte" -o "$objeto" || exit 1
    cenarios+=("$objeto")
done

# The catalogue of the player's language, which every reader's messages go through,
# and the filling in of its sentences.
palavras=()
for fonte in traducao catalogo idioma preencher; do
    "$cxx" "${bandeiras[@]}" -fsanitize=fuzzer-no-link -c "$raiz/src/base/$fonte.cpp" -o "$pasta/$fonte.o" || exit 1
    palavras+=("$pasta/$fonte.o")
done

export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"

# The loaders' target also has the picture reader and the library itself: what the
# checks accept is loaded, and tunes are played, by the library's own code.
"$cxx" "${bandeiras[@]}" -Wno-unknown-attributes -fsanitize=fuzzer-no-link -c "$raiz/src/dados/imagens.cpp" -o "$pasta/imagens.o" || exit 1

# The loaders' target runs on a virtual display of its own.
source "$aqui/../confiabilidade/comum.sh"
trap parar_xvfb EXIT
iniciar_xvfb || exit 1

# Each target hunts for SECONDS on a core of its own: as many side by side as there
# are cores, so every target gets the whole of one core for the whole time.
nucleos="$(nproc)"
rodar_alvo() {   # target binary
    local alvo=$1 binario=$2 trabalho="$pasta/corpus_$1" maximo=4096 estado execucoes
    # New inputs go to a working corpus in the build folder; the committed seeds
    # are read only.
    mkdir -p "$trabalho" "$pasta/achados_$alvo"
    [[ "$alvo" == mapa ]] && maximo=8192
    "$binario" "$trabalho" "$aqui/corpus/$alvo" -max_total_time="$segundos" -timeout=20 -rss_limit_mb=2048 \
        -max_len="$maximo" -print_final_stats=1 -artifact_prefix="$pasta/achados_$alvo/" \
        >"$pasta/fuzz_$alvo.log" 2>&1
    estado=$?
    execucoes="$(sed -n 's/^stat::number_of_executed_units: *//p' "$pasta/fuzz_$alvo.log" | tail -n1)"
    {
        if (( estado != 0 )); then
            echo "fuzz: $alvo FAILED (status $estado); the last lines of $pasta/fuzz_$alvo.log:"
            grep -v '^#' "$pasta/fuzz_$alvo.log" | tail -n 40
            ls "$pasta/achados_$alvo/" 2>/dev/null | sed "s|^|fuzz: input kept: $pasta/achados_$alvo/|"
        fi
        echo "fuzz: $alvo: ${execucoes:-0} runs in ${segundos} s, status $estado"
    } >"$pasta/resumo_$alvo.txt"
    return "$estado"
}

falhas=0
rodando=()
pids=()
for alvo in mapa posicionamento cabecalhos carregadores configuracao gravacao tempos cenario ficha edicao opcoes catalogo; do
    binario="$pasta/fuzz_$alvo"
    objetos=("$pasta/formatos.o")
    [[ "$alvo" == carregadores ]] && objetos+=("$pasta/arquivos.o" "$pasta/imagens.o" $(pkg-config --libs allegro))
    [[ "$alvo" == configuracao ]] && objetos=("$pasta/configuracao.o" "$pasta/controles.o")
    [[ "$alvo" == gravacao ]] && objetos=("$pasta/gravacao.o" -lz)
    [[ "$alvo" == tempos ]] && objetos=("$pasta/tempos.o" "$pasta/arquivoNovo.o")
    [[ "$alvo" == cenario ]] && objetos=("${cenarios[@]}")
    [[ "$alvo" == ficha ]] && objetos=("$pasta/ficha.o")
    [[ "$alvo" == edicao ]] && objetos=("$pasta/descricaoEditavel.o" "${cenarios[@]}")
    [[ "$alvo" == opcoes ]] && objetos=("$pasta/opcoes.o" "$pasta/configuracao.o" "$pasta/controles.o")
    [[ "$alvo" == catalogo ]] && objetos=()
    objetos+=("${palavras[@]}")
    "$cxx" "${bandeiras[@]}" "$aqui/alvo_$alvo.cpp" "${objetos[@]}" -o "$binario" || { falhas=1; continue; }
    while (( ${#pids[@]} >= nucleos )); do
        wait -n "${pids[@]}"
        vivos=()
        for p in "${pids[@]}"; do kill -0 "$p" 2>/dev/null && vivos+=("$p"); done
        pids=("${vivos[@]}")
    done
    rm -f "$pasta/resumo_$alvo.txt"
    rodar_alvo "$alvo" "$binario" &
    pids+=($!)
    rodando+=("$alvo")
done
(( ${#pids[@]} )) && wait "${pids[@]}"
for alvo in "${rodando[@]}"; do
    [[ -s "$pasta/resumo_$alvo.txt" ]] || { echo "fuzz: $alvo left no summary"; falhas=1; continue; }
    cat "$pasta/resumo_$alvo.txt"
    grep -q ', status 0$' "$pasta/resumo_$alvo.txt" || falhas=1
done
exit "$falhas"
