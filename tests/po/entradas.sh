#!/usr/bin/env bash
# entradas.sh BUILD_DIR [LANGUAGE...]
# The desktop entry and the AppStream metainfo as the build made them: both
# validate (the metainfo pedantically), and each shipped language (po/LINGUAS) has
# its name, summary and search words (a list ending in ';') in the desktop entry
# and its summary and description in the metainfo, which declares it wholly
# translated; the pseudo-language is in neither.
set -euo pipefail
build="$1"
shift
falha() { echo "FAIL: $*" >&2; exit 1; }
for programa in desktop-file-validate appstreamcli; do
    command -v "$programa" > /dev/null ||
        falha "$programa is missing: scripts/preparar.sh --testes installs the packaging tools"
done
entrada="$(ls "$build"/pacote/*.desktop)"
metainfo="$(ls "$build"/pacote/*.metainfo.xml)"
desktop-file-validate "$entrada" || falha "$entrada does not validate"
appstreamcli validate --pedantic --no-net "$metainfo" > "$build/pacote/appstream.txt" 2>&1 ||
    { cat "$build/pacote/appstream.txt" >&2; falha "$metainfo does not validate"; }
for idioma in "$@"; do
    for chave in GenericName Comment Keywords; do
        grep -q "^$chave\[$idioma\]=." "$entrada" || falha "the desktop entry has no $chave[$idioma]"
    done
    # A list's last word ends in a semicolon too (desktop-file-validate lets it pass).
    grep -q "^Keywords\[$idioma\]=.*;$" "$entrada" || falha "the desktop entry's Keywords[$idioma] does not end in ';'"
    grep -q "<lang percentage=\"100\">$idioma</lang>" "$metainfo" ||
        falha "the metainfo does not declare $idioma wholly translated"
    grep -q "<summary xml:lang=\"$idioma\">." "$metainfo" || falha "the metainfo has no summary in $idioma"
    grep -q "<p xml:lang=\"$idioma\">." "$metainfo" || falha "the metainfo has no description in $idioma"
done
! grep -q -E '\[qps\]|"qps"|>qps<' "$entrada" "$metainfo" || falha "the pseudo-language is in the desktop entry or the metainfo"
echo "desktop entry and metainfo valid, in English${*:+ and }$*"
