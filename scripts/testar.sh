#!/usr/bin/env bash
# The test suite on an already prepared build (see run-tests.sh).
#   scripts/testar.sh            everything: sanitizers, fuzzing, benchmark, every lane
#   scripts/testar.sh --rapido   the quick lane while working: rebuilds, then the unit
#                                and behaviour tests (ctest -L unit), about a minute
set -uo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nucleos="$(nproc)"
falhas=0

if [[ "${1:-}" == "--rapido" ]]; then
    cmake --build "$raiz/build" -j"$nucleos" || exit 1
    exec ctest --test-dir "$raiz/build" --output-on-failure -j"$nucleos" -L unit
fi

etapa() { printf '\n=== %s ===\n' "$1"; }

etapa "Sanitizers (AddressSanitizer and UndefinedBehaviorSanitizer)"
if [[ -x "$raiz/tests/confiabilidade/sanitizadores.sh" ]]; then
    "$raiz/tests/confiabilidade/sanitizadores.sh" "$raiz/build-sanitizadores" || falhas=1
fi

etapa "Fuzzing"
if [[ -x "$raiz/tests/fuzz/fuzz.sh" ]]; then
    "$raiz/tests/fuzz/fuzz.sh" 30 || falhas=1
fi

etapa "Benchmark (a short run, figures not judged)"
# Built here if the build was configured without it (it is built only when asked for).
if cmake -S "$raiz" -B "$raiz/build" -DKESSARIN_BENCHMARK=ON > /dev/null &&
    cmake --build "$raiz/build" -j"$nucleos" --target kessarin-bench; then
    (cd "$raiz/build/data" && ../kessarin-bench --benchmark_min_time=0.01 > /dev/null) || falhas=1
else
    falhas=1
fi

etapa "The test suite"
ctest --test-dir "$raiz/build" --output-on-failure -j"$nucleos" --timeout 900 || falhas=1

exit "$falhas"
