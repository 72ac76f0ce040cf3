#!/usr/bin/env bash
# Sets Kessarin up on a Debian 12 machine as run-game.sh does, then runs the whole
# test suite: the unit and behaviour tests, the runs in a real window, and the
# suites under the sanitizers. Exits non-zero on any failure. Each phase's name and
# minutes are printed as it ends.
set -euo pipefail
# The tests that compare the game's English lines and pictures run in English
# whatever the caller's language; those of the other languages set their own.
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=C.UTF-8
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
printf '=== Set-up (packages, the build) ===\n'
"$raiz/scripts/preparar.sh" --testes
printf '=== Set-up (packages, the build): %d min %02d s, ok ===\n' $(( SECONDS / 60 )) $(( SECONDS % 60 ))
export KESSARIN_TEMPO_DA_PREPARACAO=$SECONDS
"$raiz/scripts/testar.sh"
