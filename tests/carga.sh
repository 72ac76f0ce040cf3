#!/usr/bin/env bash
# tests/carga.sh [PASSES] [BUILD_DIR]
# The runs in a window and the reliability tables on a busy machine: the window
# and reliability lanes PASSES times (3 by default) in BUILD_DIR (build/ by
# default, as scripts/preparar.sh --testes leaves it), side by side as the suite
# runs them, while stress-ng keeps every core busy. Each pass is reported as it
# ends (its tests, the ones that failed, its minutes; its whole output stays in
# BUILD_DIR/carga/); exits non-zero when a test failed in any pass.
set -uo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
passos="${1:-3}"
build="$(realpath "${2:-$raiz/build}")"
[[ "$passos" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [PASSES] [BUILD_DIR]" >&2; exit 2; }
[[ -f "$build/CTestTestfile.cmake" ]] || { echo "carga: $build is not a build with its tests (scripts/preparar.sh --testes)" >&2; exit 2; }
command -v stress-ng > /dev/null || { echo "carga: stress-ng is missing: scripts/preparar.sh --testes installs it" >&2; exit 1; }

nucleos="$(nproc)"
juntos=$(( nucleos * 2 < 4 ? 4 : nucleos * 2 ))   # as scripts/testar.sh runs the lanes
registro="$build/carga"
mkdir -p "$registro"

# One busy worker a core, at the tests' own priority, for as long as the passes last.
stress-ng --cpu 0 --quiet > /dev/null 2>&1 &
carga=$!
trap 'kill "$carga" 2>/dev/null; wait "$carga" 2>/dev/null' EXIT
sleep 1
kill -0 "$carga" 2>/dev/null || { echo "carga: stress-ng did not start" >&2; exit 1; }
echo "carga: $passos passes of the window and reliability lanes, $juntos at a time, beside stress-ng on $nucleos cores"

ruins=0
for (( i = 1; i <= passos; i++ )); do
    inicio=$SECONDS
    saida="$registro/passo-$i.log"
    ctest --test-dir "$build" -L 'window|reliability' -j"$juntos" --output-on-failure > "$saida" 2>&1
    estado=$?
    s=$(( SECONDS - inicio ))
    resumo="$(grep -E '^[0-9]+% tests passed' "$saida" | tail -n 1)"
    falharam="$(awk '/tests FAILED:$/ { f = 1; next } f && $2 == "-" { printf "%s ", $3 }' "$saida")"
    printf 'pass %d of %d: %s (%d min %02d s)%s\n' "$i" "$passos" "${resumo:-no test ran}" $(( s / 60 )) $(( s % 60 )) \
        "${falharam:+; failed: $falharam}"
    (( estado == 0 )) || ruins=$(( ruins + 1 ))
done
printf '%d passed, %d failed\n' $(( passos - ruins )) "$ruins"
(( ruins == 0 ))
