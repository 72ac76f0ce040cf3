#!/usr/bin/env bash
# pacote.sh SOURCE_DIR BUILD_DIR VERSION
# Builds the Debian packages with dpkg-buildpackage from a copy of the tree (it
# builds in place), with Debian's default flags, and checks them: lintian without
# errors or warnings; the versions of the packages, the changelog, the metainfo and
# the man page are the project's; the desktop entry and the metainfo validate; and
# the two packages together hold exactly what `cmake --install` of BUILD_DIR
# installs, the game in kessarin and the data, byte for byte the same, in
# kessarin-data. The package's own unit tests are not run here (nocheck): the suite
# runs them already.
set -euo pipefail
fonte="$1"
build="$2"
versao="$3"
falha() { echo "FAIL: $*" >&2; exit 1; }
for programa in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate; do
    command -v "$programa" > /dev/null ||
        falha "$programa is missing: scripts/preparar.sh --testes installs the packaging tools"
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The tree as git sees it (tracked and new files, not what it ignores), else all but the build folders.
mkdir "$tmp/kessarin"
if git -C "$fonte" rev-parse --show-toplevel > /dev/null 2>&1; then
    (cd "$fonte" && git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' f; do [[ -e "$f" ]] && printf '%s\0' "$f"; done |
        tar --null -T - -cf -) | tar -xf - -C "$tmp/kessarin"
else
    tar -C "$fonte" --exclude='./build*' --exclude=./.git -cf - . | tar -xf - -C "$tmp/kessarin"
fi

nucleos="$(nproc)"; ((nucleos > 4)) && nucleos=4
(cd "$tmp/kessarin" &&
    DEB_BUILD_OPTIONS="nocheck parallel=$nucleos" DEB_BUILD_PROFILES=nocheck \
    dpkg-buildpackage -us -uc -b > "$tmp/construcao.txt" 2>&1) ||
    { tail -n 40 "$tmp/construcao.txt" >&2; falha "dpkg-buildpackage failed"; }

arquitetura="$(dpkg --print-architecture)"
jogo="$tmp/kessarin_${versao}_${arquitetura}.deb"
dados="$tmp/kessarin-data_${versao}_all.deb"
[[ -f "$jogo" && -f "$dados" ]] || { ls "$tmp" >&2; falha "the packages are not kessarin_${versao}_${arquitetura}.deb and kessarin-data_${versao}_all.deb"; }

# lintian: overrides in debian/ explain the tags that are meant.
lintian --fail-on error,warning \
    "$tmp/kessarin_${versao}_${arquitetura}.changes" > "$tmp/lintian.txt" 2>&1 ||
    { cat "$tmp/lintian.txt" >&2; falha "lintian reports errors or warnings"; }

# One version everywhere.
[[ "$(cd "$fonte" && dpkg-parsechangelog -S Version)" == "$versao" ]] || falha "debian/changelog is not at $versao"
for deb in "$jogo" "$dados"; do
    [[ "$(dpkg-deb -f "$deb" Version)" == "$versao" ]] || falha "$(basename "$deb") is not version $versao"
done
[[ "$(dpkg-deb -f "$jogo" Architecture)" == "$arquitetura" ]] || falha "kessarin is not built for $arquitetura"
[[ "$(dpkg-deb -f "$dados" Architecture)" == all ]] || falha "kessarin-data is not architecture all"
dpkg-deb -f "$jogo" Depends | grep -q "kessarin-data (= $versao)" || falha "kessarin does not depend on its own data"

mkdir "$tmp/jogo" "$tmp/dados" "$tmp/promessa"
dpkg-deb -x "$jogo" "$tmp/jogo"
dpkg-deb -x "$dados" "$tmp/dados"
metainfo="$(ls "$tmp"/jogo/usr/share/metainfo/*.metainfo.xml)"
appstreamcli validate --no-net "$metainfo" > "$tmp/appstream.txt" 2>&1 || { cat "$tmp/appstream.txt" >&2; falha "the metainfo does not validate"; }
grep -q "<release version=\"$versao\"" "$metainfo" || falha "the metainfo has no release $versao"
desktop-file-validate "$tmp/jogo/usr/share/applications/kessarin.desktop" || falha "the desktop entry does not validate"
grep -qx "StartupWMClass=kessarin" "$tmp/jogo/usr/share/applications/kessarin.desktop" || falha "the desktop entry has no StartupWMClass=kessarin"
zcat "$tmp/jogo/usr/share/man/man6/kessarin.6.gz" | grep -q "^\.TH .*\"Kessarin $versao\"" || falha "the man page is not of version $versao"

# What the install layout promises, against what the packages hold.
DESTDIR="$tmp/promessa" cmake --install "$build" --prefix /usr > /dev/null
listar() { (cd "$1" && find . -type f ! -path './usr/share/doc/*' ! -path './usr/share/lintian/*' | sed 's/\.6\.gz$/.6/' | sort); }
diff <(listar "$tmp/promessa") <(sort -u <(listar "$tmp/jogo") <(listar "$tmp/dados")) > "$tmp/diferenca.txt" ||
    { cat "$tmp/diferenca.txt" >&2; falha "the packages do not hold what the install layout promises (< promised, > packaged)"; }
[[ -z "$(listar "$tmp/jogo" | grep '^\./usr/share/games/')" ]] || falha "kessarin holds data files"
[[ -z "$(listar "$tmp/dados" | grep -v '^\./usr/share/games/kessarin/')" ]] || falha "kessarin-data holds files outside the data folder"
diff -r "$tmp/promessa/usr/share/games/kessarin" "$tmp/dados/usr/share/games/kessarin" > /dev/null ||
    falha "the packaged data differs from this build's: the generator is not deterministic under Debian's flags"
for d in kessarin kessarin-data; do
    pasta="$tmp/jogo/usr/share/doc/$d"; [[ "$d" == kessarin-data ]] && pasta="$tmp/dados/usr/share/doc/$d"
    grep -q "^License: GPL-3+" "$pasta/copyright" || falha "$d has no GPL-3+ copyright file"
done
echo "packages kessarin and kessarin-data $versao: lintian clean, metainfo and desktop entry valid, layout and data as installed"
