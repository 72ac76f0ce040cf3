#!/usr/bin/env bash
# Sets Kessarin up on a Debian 12 machine (installing what is missing, building the
# game and generating its data) and starts it in its window.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$raiz/scripts/preparar.sh"
cd "$raiz/build/data"
exec ../kessarin
