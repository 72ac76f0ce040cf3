#!/usr/bin/env bash
# The game's code under AddressSanitizer and UndefinedBehaviorSanitizer: a build
# folder of its own configured with KESSARIN_SANITIZE (no recovery: the first report
# ends the program with a failure), a full build (generator, data, game, tests),
# then every unit and behaviour test (the long soak and the pilot's wins among them)
# and the tests labelled "sanitizers": the bad-data and device tables, the
# generator's and the level checker's refusals, one run in a window through play,
# the close button and the display's loss, and the level rule over every sound.
# Every source file of the game, the generator, the tools and the test instruments
# runs here; the other runs in a window and of sound, which wait on the game's pace
# through the same code, are left to the plain pass.
# Any report fails the run.
#
# Usage: tests/confiabilidade/sanitizadores.sh BUILD_DIR
#   KESSARIN_SOAK_QUADROS  frames of the soak (default here 100000)
#   KESSARIN_SOAK_SEMENTE  seed of the soak (default: a new one, printed)
set -euo pipefail

if [[ $# -ne 1 ]]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 2
fi
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
pasta="$1"
nucleos="$(nproc)"

# -O1 with line tables only: what the sanitizers' reports need, half the
# compilation of -O2 with full debugging information, and no slower to run.
cmake -S "$raiz" -B "$pasta" -DKESSARIN_SANITIZE=ON -DKESSARIN_TESTS=ON -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_CXX_FLAGS="-O1 -g1"
cmake --build "$pasta" -j"$nucleos"

# halt_on_error and the exit codes make every report a failed test. Leak checking
# is off here: the library unloads its driver modules at exit, so what they
# allocated is reported from an unknown module that no suppression can name, and
# the check at exit keeps the game from ending promptly after ESC. The fuzzers
# (tests/fuzz/fuzz.sh) run with leak checking on.
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:exitcode=99:detect_leaks=0:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1:print_summary=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:exitcode=98"
export KESSARIN_SOAK_QUADROS="${KESSARIN_SOAK_QUADROS:-100000}"

# Two beyond the cores: the window and sound runs mostly wait on the game's pace.
ctest --test-dir "$pasta" --output-on-failure -j"$(( nucleos + 2 ))" --timeout 1800 -L '^(unit|sanitizers)$'

