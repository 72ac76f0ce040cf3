#!/usr/bin/env bash
# The test suite on an already prepared build (see run-tests.sh).
#   scripts/testar.sh            everything: sanitizers, fuzzing, benchmark, every lane,
#                                the package; each phase's minutes printed as it ends
#   scripts/testar.sh --rapido   the quick lane while working: rebuilds, then the unit
#                                and behaviour tests (ctest -L unit), under a minute
#
# Every run in a window or of sound has an X server and a capture of its own, so
# ctest runs them side by side; most of them wait on the game's pace rather than on
# the processor, so more of them run at once than there are cores.
set -uo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nucleos="$(nproc)"
juntos=$(( nucleos * 2 < 4 ? 4 : nucleos * 2 ))
falhas=0

if [[ "${1:-}" == "--rapido" ]]; then
    cmake --build "$raiz/build" -j"$nucleos" || exit 1
    exec ctest --test-dir "$raiz/build" --output-on-failure -j"$nucleos" -L unit
fi

# Each phase's name as it begins; its minutes and outcome as it ends, and all of
# them again at the end.
resumo=()
if [[ -n "${KESSARIN_TEMPO_DA_PREPARACAO:-}" ]]; then   # run-tests.sh's own phase
    s=$KESSARIN_TEMPO_DA_PREPARACAO
    resumo+=("$(printf '%-44s %2d min %02d s  %s' "Set-up (packages, the build)" $(( s / 60 )) $(( s % 60 )) ok)")
fi
etapa_nome="" etapa_inicio=0
etapa() {
    etapa_nome=$1
    etapa_inicio=$SECONDS
    printf '\n=== %s ===\n' "$1"
}
fim_da_etapa() {   # status
    local s=$(( SECONDS - etapa_inicio )) como=ok
    (( $1 == 0 )) || { como=FAILED; falhas=1; }
    resumo+=("$(printf '%-44s %2d min %02d s  %s' "$etapa_nome" $(( s / 60 )) $(( s % 60 )) "$como")")
    printf '=== %s: %d min %02d s, %s ===\n' "$etapa_nome" $(( s / 60 )) $(( s % 60 )) "$como"
}

etapa "Sanitizers (AddressSanitizer and UndefinedBehaviorSanitizer)"
"$raiz/tests/confiabilidade/sanitizadores.sh" "$raiz/build-sanitizadores"
fim_da_etapa $?

etapa "Fuzzing"
"$raiz/tests/fuzz/fuzz.sh" 30
fim_da_etapa $?

etapa "Benchmark (a short run, figures not judged)"
# Built here if the build was configured without it (it is built only when asked for).
if cmake -S "$raiz" -B "$raiz/build" -DKESSARIN_BENCHMARK=ON > /dev/null &&
    cmake --build "$raiz/build" -j"$nucleos" --target kessarin-bench; then
    (cd "$raiz/build/data" && ../kessarin-bench --benchmark_min_time=0.01 > /dev/null)
    fim_da_etapa $?
else
    fim_da_etapa 1
fi

etapa "The test suite"
ctest --test-dir "$raiz/build" --output-on-failure -j"$juntos" --timeout 900 -E '^pacote\.'
fim_da_etapa $?

# Last and alone: it builds the whole game again, with Debian's own flags.
etapa "The Debian packages"
ctest --test-dir "$raiz/build" --output-on-failure --timeout 900 -R '^pacote\.'
fim_da_etapa $?

total=$(( SECONDS + ${KESSARIN_TEMPO_DA_PREPARACAO:-0} ))
printf '\n=== Phases (%d cores) ===\n' "$nucleos"
printf '%s\n' "${resumo[@]}"
printf '%-44s %2d min %02d s\n' "All" $(( total / 60 )) $(( total % 60 ))
exit "$falhas"
