#!/usr/bin/env bash
# instalar.sh BUILD_DIR
# Installs the game into a temporary prefix and, staged, under DESTDIR; checks the
# layout (the catalogues of the languages the game ships among it) and the desktop
# entry; then starts each installed launcher from another folder, as an ordinary
# user where the test runs as root, in its own virtual display, and quits with ESC
# (once for the opening, once for the menu).
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
chmod 755 "$tmp"
xvfb=""
limpar() {
    [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$tmp"
}
trap limpar EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }

mkdir "$tmp/casa"   # the launcher's HOME: nothing of the machine's user, nothing shared
prefixo="$tmp/prefixo"
cmake --install "$build" --prefix "$prefixo" > /dev/null
DESTDIR="$tmp/palco" cmake --install "$build" --prefix /usr > /dev/null

for raiz in "$prefixo" "$tmp/palco/usr"; do
    for arquivo in games/kessarin lib/games/kessarin/kessarin share/games/kessarin/Mapa11.txt \
                   share/games/kessarin/InitInimigo.txt share/games/kessarin/Tela1.bmp \
                   share/applications/org.kessarin.kessarin.desktop share/man/man6/kessarin.6 \
                   share/man/pt_BR/man6/kessarin.6 \
                   share/icons/hicolor/scalable/apps/kessarin.svg share/doc/kessarin/examples/kessarin.cfg \
                   share/metainfo/org.kessarin.kessarin.metainfo.xml; do
        [[ -e "$raiz/$arquivo" ]] || falha "$raiz/$arquivo was not installed"
    done
    [[ ! -e "$raiz/share/games/kessarin/.gerado" ]] || falha "the build stamp was installed"
    # The catalogue of each language the game ships, and never the pseudo-language's.
    for idioma in $(sed 's/#.*//' "$(dirname "${BASH_SOURCE[0]}")/../../po/LINGUAS"); do
        [[ -s "$raiz/share/locale/$idioma/LC_MESSAGES/kessarin.mo" ]] || falha "$raiz has no catalogue of $idioma"
    done
    [[ ! -e "$raiz/share/locale/qps" ]] || falha "the pseudo-language was installed"
done
desktop-file-validate "$prefixo/share/applications/org.kessarin.kessarin.desktop" || falha "the desktop entry does not validate"
for tamanho in 16 24 32 48 64 128 256; do
    identify -format '%w %h' "$prefixo/share/icons/hicolor/${tamanho}x${tamanho}/apps/kessarin.png" |
        grep -qx "$tamanho $tamanho" || falha "the ${tamanho}px icon has the wrong size"
done

# A display of our own.
source "$(dirname "${BASH_SOURCE[0]}")/../tela_virtual.sh"
iniciar_tela_virtual 1024x768x24 || falha "Xvfb did not start"
xvfb=$TELA_PID

comoUsuario=()
if [[ "$(id -u)" == 0 ]] && id nobody > /dev/null 2>&1; then comoUsuario=(setpriv --reuid=nobody --regid=nogroup --clear-groups); fi

segurar() { xdotool keydown "$1"; sleep 0.4; xdotool keyup "$1"; }

for lancador in "$prefixo/games/kessarin" "$tmp/palco/usr/games/kessarin"; do
    (cd / && exec "${comoUsuario[@]}" env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$tmp/casa" "$lancador") > "$tmp/saida.txt" 2>&1 &
    jogo=$!
    janela=""
    for _ in $(seq 300); do
        janela="$(xdotool search --name '^Kessarin$' 2>/dev/null | head -n 1 || true)"
        [[ -n "$janela" ]] && break
        kill -0 "$jogo" 2>/dev/null || break
        sleep 0.1
    done
    [[ -n "$janela" ]] || { cat "$tmp/saida.txt" >&2; falha "$lancador opened no window titled Kessarin"; }
    sleep 0.5
    segurar Escape        # skips the opening
    sleep 0.5
    segurar Escape        # leaves the menu: the game ends
    estado=0
    for _ in $(seq 300); do kill -0 "$jogo" 2>/dev/null || break; sleep 0.1; done
    if kill -0 "$jogo" 2>/dev/null; then kill "$jogo"; falha "$lancador did not end on ESC"; fi
    wait "$jogo" || estado=$?
    [[ "$estado" == 0 ]] || { cat "$tmp/saida.txt" >&2; falha "$lancador ended with status $estado"; }
done

# The launcher passes the game's exit status through: a broken install says so.
rm "$prefixo/share/games/kessarin/Tela3.bmp"
estado=0
(cd / && "$prefixo/games/kessarin") > "$tmp/saida.txt" 2>&1 || estado=$?
[[ "$estado" == 1 ]] || falha "a missing data file gave status $estado"
grep -q "Tela3.bmp" "$tmp/saida.txt" || falha "the missing file was not named"
echo "installed layout, desktop entry, icons and launchers are sound"
