#!/usr/bin/env bash
# preparar.sh [--testes]
# Installs from Debian's packages whatever the game needs and is missing, then
# configures and builds the game, its data folder and its icons. With --testes it
# also installs what the test suite needs (test libraries, virtual display, the
# packaging tools, the load of tests/carga.sh) and builds the tests, the
# benchmark and the level checker too.
# Run from anywhere; a second run only rebuilds what changed.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

testes=OFF
pacotes=(build-essential cmake pkg-config liballegro4-dev zlib1g-dev libarchive-dev gettext freepats)
if [[ "${1:-}" == "--testes" ]]; then
    testes=ON
    pacotes+=(python3 libgtest-dev libbenchmark-dev xvfb xdotool libxtst-dev x11-utils imagemagick sox valgrind clang
              libclang-rt-14-dev desktop-file-utils alsa-utils libebur128-dev
              debhelper lintian appstream mandoc stress-ng)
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

# The benchmark goes with the tests: it is built only when asked for.
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESSARIN_TESTS="$testes" \
    -DKESSARIN_BENCHMARK="$testes" > /dev/null
cmake --build "$raiz/build" -j"$(nproc)"
