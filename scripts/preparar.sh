#!/usr/bin/env bash
# Installs from Debian's packages whatever the game (and, with --testes, its test
# suite) needs and is missing, then configures and builds everything: the game,
# its data folder, the tools and the tests. Run from anywhere; a second run only
# rebuilds what changed.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

pacotes=(build-essential cmake pkg-config liballegro4-dev freepats libgtest-dev libbenchmark-dev)
if [[ "${1:-}" == "--testes" ]]; then
    pacotes+=(xvfb xdotool x11-utils imagemagick sox valgrind clang libclang-rt-14-dev desktop-file-utils
              alsa-utils)
fi

faltando=()
for p in "${pacotes[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done
if ((${#faltando[@]})); then
    echo "Installing from Debian's packages: ${faltando[*]}"
    comoRoot=()
    [[ "$(id -u)" == 0 ]] || comoRoot=(sudo)
    "${comoRoot[@]}" apt-get update -q
    "${comoRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${faltando[@]}"
fi

cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
cmake --build "$raiz/build" -j"$(nproc)"
