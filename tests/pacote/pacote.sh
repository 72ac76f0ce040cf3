#!/usr/bin/env bash
# pacote.sh SOURCE_DIR BUILD_DIR VERSION
# Builds the Debian packages, the source one and the binary ones, with
# dpkg-buildpackage from a copy of the tree (it builds in place), with Debian's
# default flags and the package's own tests on, and checks them: lintian of all
# three without errors or warnings; the versions of the packages, the changelog,
# the metainfo and the man pages are the project's; the desktop entry and the
# metainfo validate (pedantically), and speak every language the game ships,
# whose catalogues kessarin-data holds (never the pseudo-language's); no address
# the project does not have; each man page (English, Brazilian Portuguese) lints
# clean, names the installed folders and every long option of --help,
# whose text keeps to 79 columns, lists -h and -V and ends with where to report a
# problem, and --version says the copyright and the licence; the icons at every
# size and scalable; the build depends on no benchmark library; and the two
# packages together hold exactly what `cmake --install` of BUILD_DIR installs, the
# game in kessarin and the data, byte for byte the same, and the catalogues in
# kessarin-data.
set -euo pipefail
fonte="$1"
build="$2"
versao="$3"
falha() { echo "FAIL: $*" >&2; exit 1; }
for programa in dpkg-buildpackage dh lintian appstreamcli desktop-file-validate mandoc man; do
    command -v "$programa" > /dev/null ||
        falha "$programa is missing: scripts/preparar.sh --testes installs the packaging tools"
done
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# The tree as a person gets it (tests/arvore.sh: no build folder, no git needed).
source "$fonte/tests/arvore.sh"
copiar_arvore "$fonte" "$tmp/kessarin" || falha "the tree could not be copied"

# As a distribution's builder builds it: the source package and the binary ones,
# the package's own tests run on the way (debian/rules: the unit and behaviour
# tests and the level checker).
nucleos="$(nproc)"; ((nucleos > 4)) && nucleos=4
(cd "$tmp/kessarin" &&
    DEB_BUILD_OPTIONS="parallel=$nucleos" dpkg-buildpackage -us -uc > "$tmp/construcao.txt" 2>&1) ||
    { tail -n 40 "$tmp/construcao.txt" >&2; falha "dpkg-buildpackage failed"; }

arquitetura="$(dpkg --print-architecture)"
jogo="$tmp/kessarin_${versao}_${arquitetura}.deb"
dados="$tmp/kessarin-data_${versao}_all.deb"
[[ -f "$jogo" && -f "$dados" ]] || { ls "$tmp" >&2; falha "the packages are not kessarin_${versao}_${arquitetura}.deb and kessarin-data_${versao}_all.deb"; }

# lintian, of the source package and the two built from it: overrides in debian/
# explain the tags that are meant.
[[ -f "$tmp/kessarin_${versao}.dsc" ]] || falha "no source package kessarin_${versao}.dsc"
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
dpkg-deb -f "$jogo" Depends | grep -q -E '(^|, )libarchive13(,|$| )' ||
    falha "kessarin does not depend on libarchive13, which it loads to share a stage pack"

mkdir "$tmp/jogo" "$tmp/dados" "$tmp/promessa"
dpkg-deb -x "$jogo" "$tmp/jogo"
dpkg-deb -x "$dados" "$tmp/dados"
metainfo="$(ls "$tmp"/jogo/usr/share/metainfo/*.metainfo.xml)"
appstreamcli validate --pedantic --no-net "$metainfo" > "$tmp/appstream.txt" 2>&1 || { cat "$tmp/appstream.txt" >&2; falha "the metainfo does not validate"; }
grep -q "<release version=\"$versao\"" "$metainfo" || falha "the metainfo has no release $versao"
for controle in keyboard pointing gamepad; do
    grep -q "<control>$controle</control>" "$metainfo" || falha "the metainfo does not list $controle among its controls"
done
grep -q "<content_rating type=\"oars-1.1\">" "$metainfo" || falha "the metainfo has no content rating"
# The desktop entry is named after the metainfo's component id.
id="$(sed -n 's|^ *<id>\(.*\)</id>$|\1|p' "$metainfo")"
entrada="$tmp/jogo/usr/share/applications/$id.desktop"
[[ -f "$entrada" ]] || falha "no desktop entry $id.desktop for the component $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || falha "the metainfo does not launch $id.desktop"
desktop-file-validate "$entrada" || falha "the desktop entry does not validate"
grep -qx "StartupWMClass=kessarin" "$entrada" || falha "the desktop entry has no StartupWMClass=kessarin"
icone="$(sed -n 's/^Icon=//p' "$entrada")"
for tamanho in 16 24 32 48 64 128 256; do
    png="$tmp/jogo/usr/share/icons/hicolor/${tamanho}x${tamanho}/apps/$icone.png"
    [[ "$(head -c 24 "$png" 2>/dev/null | od -An -tx1 -j16 | tr -d ' \n')" == "$(printf '%08x%08x' "$tamanho" "$tamanho")" ]] ||
        falha "no ${tamanho}x${tamanho} icon $icone.png in hicolor"
done
grep -q "<svg " "$tmp/jogo/usr/share/icons/hicolor/scalable/apps/$icone.svg" 2>/dev/null || falha "no scalable icon $icone.svg in hicolor"
[[ -f "$tmp/jogo/usr/share/doc/kessarin/examples/kessarin.cfg" ]] || falha "no example settings file in the documentation's examples"

# Only the addresses the project has: none of its own (the licences' and formats'
# addresses are not the project's). The control fields are checked as built.
for f in Homepage Vcs-Git Vcs-Browser; do
    [[ -z "$(dpkg-deb -f "$jogo" "$f")" ]] || falha "kessarin has a $f field: the project has no such address"
done
grep -rIl -E 'kessarin\.(org|com|net)|@[a-z0-9.-]+\.(org|com|net)\b' "$fonte/debian" "$fonte/packaging" "$fonte/README.md" \
    "$metainfo" > "$tmp/enderecos.txt" && { cat "$tmp/enderecos.txt" >&2; falha "an address the project does not have"; }
grep -q -E '<url|<screenshot' "$metainfo" && falha "the metainfo points at web pages the project does not have"
grep -q -E '^(Source|Upstream-Contact):' "$fonte/debian/copyright" && falha "debian/copyright names a source or contact the project does not have"
grep -q "^License: Allegro-gift-ware" "$tmp/jogo/usr/share/doc/kessarin/copyright" || falha "the copyright file does not give the library font's licence"

# The command line as GNU programs have it, and the man page that matches it.
"$build/kessarin" --help > "$tmp/ajuda.txt" || falha "--help failed"
awk 'length($0) > 79 { print "line " NR " is " length($0) " columns: " $0; e = 1 } END { exit e }' "$tmp/ajuda.txt" >&2 ||
    falha "--help is wider than 79 columns"
grep -q -E '^ +-h, --help ' "$tmp/ajuda.txt" && grep -q -E '^ +-V, --version ' "$tmp/ajuda.txt" || falha "--help does not list -h and -V"
tail -n 2 "$tmp/ajuda.txt" | grep -q '"Reporting a problem"' || falha "--help does not end with where to report a problem"
grep -q '^## Reporting a problem$' "$fonte/README.md" || falha "README.md has no section Reporting a problem"
[[ -f "$tmp/jogo/usr/share/doc/kessarin/README.md.gz" ]] || falha "the README --help points at is not /usr/share/doc/kessarin/README.md.gz"
"$build/kessarin" --version > "$tmp/versao.txt" || falha "--version failed"
[[ "$(head -n 1 "$tmp/versao.txt")" == "kessarin $versao" ]] && grep -q '^Copyright (C) [0-9]' "$tmp/versao.txt" &&
    grep -q '^License GPLv3+' "$tmp/versao.txt" && grep -q 'NO WARRANTY' "$tmp/versao.txt" ||
    { cat "$tmp/versao.txt" >&2; falha "--version does not give the version, the copyright and the licence"; }
cmp -s <("$build/kessarin" -h) "$tmp/ajuda.txt" && cmp -s <("$build/kessarin" -V) "$tmp/versao.txt" ||
    falha "-h and -V do not do what --help and --version do"
# The man pages, the English one and each translation: of this version, lint
# clean, describing every option of --help and giving the environment, the exit
# statuses and the installed files; the sections by their English names in the
# English page.
for manual in man6 pt_BR/man6; do
    pagina="$tmp/$(tr / _ <<< "$manual").6"
    zcat "$tmp/jogo/usr/share/man/$manual/kessarin.6.gz" > "$pagina" 2>/dev/null ||
        falha "no man page usr/share/man/$manual/kessarin.6.gz"
    qual="the man page in $manual"
    grep -q "^\.TH .*\"Kessarin $versao\"" "$pagina" || falha "$qual is not of version $versao"
    mandoc -T lint "$pagina" > "$tmp/mandoc.txt" 2>&1 || { cat "$tmp/mandoc.txt" >&2; falha "mandoc -T lint finds faults in $qual"; }
    LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$pagina" 2>&1 > /dev/null | tee "$tmp/man.txt" >&2
    [[ ! -s "$tmp/man.txt" ]] || falha "man --warnings complains about $qual"
    texto="$(sed 's/\\-/-/g' "$pagina")"   # the page's source: no line breaks inside a name
    for opcao in $(grep -o -E -- '--[a-z][a-z-]*' "$tmp/ajuda.txt" | sort -u); do
        grep -q -- "$opcao" <<< "$texto" || falha "$qual does not describe $opcao, which --help lists"
    done
    if [[ "$manual" == man6 ]]; then
        for secao in SYNOPSIS OPTIONS SETTINGS ENVIRONMENT FILES "EXIT STATUS"; do
            grep -q "^\.SH \"\?$secao\"\?$" "$pagina" || falha "$qual has no $secao section"
        done
    fi
    for variavel in DISPLAY HOME XDG_CONFIG_HOME XDG_DATA_HOME; do
        grep -q "^\.B $variavel$" "$pagina" || falha "$qual's environment does not name $variavel"
    done
    for status in 0 1 2 130; do
        grep -q "^\.B $status$" "$pagina" || falha "$qual's exit statuses do not give $status"
    done
    for caminho in /usr/games/kessarin /usr/lib/games/kessarin/kessarin /usr/share/games/kessarin/ \
                   /usr/share/doc/kessarin/examples/kessarin.cfg; do
        grep -q "^\.I $caminho$" "$pagina" || falha "$qual's files do not give $caminho"
        [[ -e "$tmp/jogo$caminho" || -e "$tmp/dados$caminho" ]] || falha "$qual names $caminho, which the packages do not hold"
    done
done

# The catalogues of every language the game ships (po/LINGUAS), in the data
# package, which the desktop entry and the metainfo speak too; the pseudo-language
# nowhere.
for idioma in $(sed 's/#.*//' "$fonte/po/LINGUAS"); do
    catalogo="$tmp/dados/usr/share/locale/$idioma/LC_MESSAGES/kessarin.mo"
    msgunfmt "$catalogo" > /dev/null 2>&1 || falha "kessarin-data has no catalogue of $idioma (usr/share/locale/$idioma/LC_MESSAGES/kessarin.mo)"
    grep -q "^Comment\[$idioma\]=." "$entrada" || falha "the desktop entry has no comment in $idioma"
    grep -q ">$idioma</lang>" "$metainfo" || falha "the metainfo does not declare $idioma"
done
[[ -z "$(find "$tmp/jogo" "$tmp/dados" -path '*/qps/*')" ]] || falha "the pseudo-language is in a package"
# The benchmark is built only when asked for: no Google Benchmark in the package build.
grep -q -i benchmark "$fonte/debian/control" && falha "debian/control depends on a benchmark library"
grep -q "kessarin-bench" "$tmp/construcao.txt" && falha "the package build built the benchmark"

# What the install layout promises, against what the packages hold.
DESTDIR="$tmp/promessa" cmake --install "$build" --prefix /usr > /dev/null
listar() { (cd "$1" && find . -type f ! -path './usr/share/doc/*' ! -path './usr/share/lintian/*' | sed 's/\.6\.gz$/.6/' | sort); }
diff <(listar "$tmp/promessa") <(sort -u <(listar "$tmp/jogo") <(listar "$tmp/dados")) > "$tmp/diferenca.txt" ||
    { cat "$tmp/diferenca.txt" >&2; falha "the packages do not hold what the install layout promises (< promised, > packaged)"; }
[[ -z "$(listar "$tmp/jogo" | grep -E '^\./usr/share/(games|locale)/')" ]] || falha "kessarin holds data files or catalogues"
[[ -z "$(listar "$tmp/dados" | grep -v -E '^\./usr/share/(games/kessarin/|locale/[^/]+/LC_MESSAGES/kessarin\.mo$)')" ]] ||
    falha "kessarin-data holds files outside the data folder and the catalogues"
diff -r "$tmp/promessa/usr/share/games/kessarin" "$tmp/dados/usr/share/games/kessarin" > /dev/null ||
    falha "the packaged data differs from this build's: the generator is not deterministic under Debian's flags"
for d in kessarin kessarin-data; do
    pasta="$tmp/jogo/usr/share/doc/$d"; [[ "$d" == kessarin-data ]] && pasta="$tmp/dados/usr/share/doc/$d"
    grep -q "^License: GPL-3+" "$pasta/copyright" || falha "$d has no GPL-3+ copyright file"
done
echo "packages kessarin and kessarin-data $versao: lintian clean, metainfo and desktop entry valid, layout and data as installed"
