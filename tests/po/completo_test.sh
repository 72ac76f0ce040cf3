#!/usr/bin/env bash
# completo_test.sh CHECK
# The check that a language's catalogue is whole (scripts/catalogo-completo.sh),
# over a template of three messages and catalogues of it: a whole one passes; one
# with a message untranslated, fuzzy, or that the game no longer has, or whose
# placeholders differ from the English (flagged c-format in the catalogue, or only
# in the template: msgmerge then marks it fuzzy), fails and names the message.
set -euo pipefail
verificar="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
falha() { echo "FAIL: $*" >&2; exit 1; }

cabecalho='msgid ""
msgstr ""
"Language: pt_BR\n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=UTF-8\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=2; plural=(n > 1);\n"
'
printf '%s\n%s\n' "$cabecalho" '#, c-format
msgid "%d points"
msgstr ""

msgctxt "a setting"
msgid "ON"
msgstr ""

msgid "Back"
msgstr ""' > "$tmp/k.pot"

inteiro='#, c-format
msgid "%d points"
msgstr "%d pontos"

msgctxt "a setting"
msgid "ON"
msgstr "LIGADO"

msgid "Back"
msgstr "Voltar"'

# case name | what the whole catalogue becomes (sed) | expected status | what the report names
casos=(
    'whole|b|0|complete'
    'untranslated|s/"Voltar"/""/|1|untranslated:.*"Back"'
    'fuzzy|s/^msgctxt "a setting"/#, fuzzy\n&/|1|fuzzy:.*"ON"'
    'obsolete|s/^msgid "Back"/msgid "Quit"\nmsgstr "Sair"\n\n&/|1|obsolete:.*"Quit"'
    'placeholders|s/"%d pontos"/"%s pontos"/|1|msgfmt --check'
    'placeholders unflagged|/^#, c-format$/d; s/"%d pontos"/"%s pontos"/|1|fuzzy:.*"%d points"'
)
for caso in "${casos[@]}"; do
    IFS='|' read -r nome troca esperado relato <<< "$caso"
    printf '%s\n%s\n' "$cabecalho" "$inteiro" | sed "$troca" > "$tmp/$nome.po"
    estado=0
    "$verificar" "$tmp/$nome.po" "$tmp/k.pot" > "$tmp/relato.txt" 2>&1 || estado=$?
    [[ "$estado" == "$esperado" ]] || { cat "$tmp/relato.txt" >&2; falha "$nome: status $estado, not $esperado"; }
    tr '\n' ' ' < "$tmp/relato.txt" | grep -q -E -- "$relato" ||
        { cat "$tmp/relato.txt" >&2; falha "$nome: the report does not say $relato"; }
done
echo "the completeness check passes a whole catalogue and names each kind of gap"
