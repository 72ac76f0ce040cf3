#!/usr/bin/env bash
# catalogo-completo.sh PO POT
# Whether a language's catalogue is whole against the template of the game's
# words (po/kessarin.pot of a build): msgfmt --check takes it, and once merged
# with the template (msgmerge, no guessing of near matches) no message is left
# untranslated, none is fuzzy and none is obsolete (a message the game no longer
# has). Names each message at fault, with the file it came from; exit 1 on any.
set -euo pipefail
po="$1"
modelo="$2"
[[ -f "$po" ]] || { echo "FAIL: $po does not exist" >&2; exit 1; }
[[ -f "$modelo" ]] || { echo "FAIL: no template $modelo: build the game first" >&2; exit 1; }
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

msgfmt --check -o /dev/null "$po" 2> "$tmp/msgfmt.txt" ||
    { cat "$tmp/msgfmt.txt" >&2; echo "FAIL: msgfmt --check finds faults in $po" >&2; exit 1; }
msgmerge --quiet --no-fuzzy-matching --no-wrap "$po" "$modelo" -o "$tmp/junto.po"

# The messages of a po file on one line each (--no-wrap), the header left out.
mensagens() { grep -E '^(#~ )?msgid "' | grep -v -E '^(#~ )?msgid ""$' || true; }
falhas=0
for tipo in untranslated fuzzy obsolete; do
    case "$tipo" in
        untranslated) opcoes=(--untranslated --no-obsolete) ;;
        fuzzy) opcoes=(--only-fuzzy --no-obsolete) ;;
        obsolete) opcoes=(--only-obsolete) ;;
    esac
    msgattrib --no-wrap "${opcoes[@]}" "$tmp/junto.po" | mensagens > "$tmp/$tipo.txt"
    if [[ -s "$tmp/$tipo.txt" ]]; then
        echo "$po: $(wc -l < "$tmp/$tipo.txt") $tipo:" >&2
        sed 's/^/    /' "$tmp/$tipo.txt" >&2
        falhas=1
    fi
done
((falhas == 0)) || { echo "FAIL: $po is not complete against $modelo" >&2; exit 1; }
echo "$po: complete, every message of $modelo translated"
