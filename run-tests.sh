#!/usr/bin/env bash
# Sets Kessarin up on a Debian 12 machine as run-game.sh does, then runs the whole
# test suite: the unit and behaviour tests, the runs in a real window, and the
# suites under the sanitizers. Exits non-zero on any failure.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$raiz/scripts/preparar.sh" --testes
"$raiz/scripts/testar.sh"
