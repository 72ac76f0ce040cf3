#!/usr/bin/env bash
# A hostile stage pack is named, never crashes, hangs or writes where it should
# not. For each row of the table below: a pack made from the official
# descriptions with one thing broken (or a shared pack's archive made so), the
# real game started on it (--pack DIR, --pack NAME or --import-pack FILE) on a
# private X server with a private home, and then
#   - exit status 1, not a signal and not a hang;
#   - exactly one line on standard error, "kessarin: ..." naming the file (and the
#     line, for a fault in a description);
#   - no game window left on the display;
#   - nothing written anywhere but the cache: the home, the packs' folder, the
#     pack and the data folder are as they were.
# Usage: pacotes_ruins.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"
command -v python3 >/dev/null || { echo "python3 is needed to make the archives" >&2; exit 1; }

trabalho="$(mktemp -d)"
saidas="$(mktemp -d)"   # what the game says, apart from what it must leave alone
trap 'parar_xvfb; rm -rf "$trabalho" "$saidas"' EXIT
iniciar_xvfb || exit 1
casa="$trabalho/casa"
pacotes="$casa/.local/share/kessarin/packs"
export HOME="$casa" XDG_CONFIG_HOME="$casa/.config"
unset XDG_DATA_HOME XDG_CACHE_HOME

# The pack of a row: the official descriptions and a card, in $trabalho/pacote.
novo_pacote() {
    rm -rf "$trabalho/pacote"
    cp -r "$dados/cenarios" "$trabalho/pacote"
    printf 'name: Hostile\nauthor: Nobody\ndescription: One thing in it is wrong.\n' >"$trabalho/pacote/pack.txt"
}
P="$trabalho/pacote"

# The ways of breaking a pack (an argument of the row in $1). Each prints the
# options the game is started with.
lixo()          { printf 'tema campo\nvoar 100 200\n' >"$P/tela12.txt"; echo --pack "$P"; }
enorme()        { printf 'tema campo\nchao 0 800 99999999999999999999\n' >"$P/tela13.txt"; echo --pack "$P"; }
negativo()      { printf 'tema campo\nchao 0 800 540\nzumbi 1 -100\n' >"$P/tela21.txt"; echo --pack "$P"; }
cem_mil()       { yes '#' | head -n 100000 >>"$P/tela22.txt"; echo --pack "$P"; }
binario()       { printf 'tema campo\n\x00\x01\xfe\xff\n' >"$P/tela23.txt"; echo --pack "$P"; }
sem_tela()      { rm "$P/tela14.txt"; echo --pack "$P"; }
ligacao()       { rm "$P/tela15.txt"; ln -s /etc/passwd "$P/tela15.txt"; echo --pack "$P"; }
gigante()       { truncate -s 1G "$P/tela16.txt"; echo --pack "$P"; }
ficha_fifo()    { rm "$P/pack.txt"; mkfifo "$P/pack.txt"; echo --pack "$P"; }
reserva_fifo()  { rm "$P/tela17.txt"; mkfifo "$P/tela17.txt"; echo --pack "$P"; }
tela_pasta()    { rm "$P/tela24.txt"; mkdir "$P/tela24.txt"; echo --pack "$P"; }
sem_ficha()     { rm "$P/pack.txt"; echo --pack "$P"; }
ficha_ruim()    { printf 'name: Hostile\ncolour: red\n' >"$P/pack.txt"; echo --pack "$P"; }
regra()         { echo 'buraco 740 780' >>"$P/tela25.txt"; echo --pack "$P"; }
alto_demais()   { sed -i 's/^chao 300 372 494 muro/chao 300 372 130 muro/' "$P/tela11.txt"; echo --pack "$P"; }
nome_pontos()   { echo --pack ..; }
nome_barra()    { echo --pack ../../etc; }
nao_instalado() { echo --pack nenhum; }
pasta_ligada()  { mkdir -p "$pacotes"; ln -s "$P" "$pacotes/ligado"; echo --pack ligado; }
# The stage editor is given a pack the same ways, and refuses the same ones.
editar()        { local o; o="$($1)" || return 1; echo --edit "${o#--pack }"; }
# A shared pack's archive, made by python3's tarfile as a row asks ($1).
arquivo()       { python3 "$aqui/arquivo_de_pacote.py" "$P" "$trabalho/pacote.tar.gz" "$1" || return 1
                  echo --import-pack "$trabalho/pacote.tar.gz"; }
ja_instalado()  { mkdir -p "$pacotes/hostil"; arquivo normal; }
# The demo replay of the data folder, played on the official stages.
reprise_oficial() { echo --pack "$P" --replay demo.krp; }
nao_arquivo()   { echo 'not an archive' >"$trabalho/pacote.tar.gz"; echo --import-pack "$trabalho/pacote.tar.gz"; }

# name | how | argument | what the line must begin with after "kessarin: " (@ is the
# pack's folder, % the archive; a * in a row stands for any text, an apostrophe too)
LINHAS='
junk in a description      |lixo         |            |@/tela12.txt:2: unknown command voar
a huge number              |enorme       |            |@/tela13.txt:2: top 99999999999999999999 is outside 100..599
a negative number          |negativo     |            |@/tela21.txt:3: x -100 is outside 0..799
100,000 lines              |cem_mil      |            |@/tela22.txt:1001: more than 1000 lines
binary bytes               |binario      |            |@/tela23.txt:2: a byte 0x00 that is not text
a missing screen           |sem_tela     |            |@/tela14.txt: is missing
a link out of the pack     |ligacao      |            |@/tela15.txt: is a link: a pack holds plain files only
a 1 GB file                |gigante      |            |@/tela16.txt: is 1073741824 bytes, a screen description is at most 401004
pack.txt a FIFO            |ficha_fifo   |            |@/pack.txt: is not a regular file
the spare screen a FIFO    |reserva_fifo |            |@/tela17.txt: is not a regular file
a folder for a screen      |tela_pasta   |            |@/tela24.txt: is a folder, not a regular file
no pack.txt                |sem_ficha    |            |@/pack.txt: is missing
pack.txt with a wrong key  |ficha_ruim   |            |@/pack.txt:2: "colour" is not a key of a pack*
a rule broken              |regra        |            |@/tela25.txt: a pit right of x 640, where heroes leave the screen
a ledge no jump reaches    |alto_demais  |            |@/tela11.txt: the tall hero cannot reach the exit*
a name with ..             |nome_pontos  |            |..: is not a pack*s name
a folder out of home       |nome_barra   |            |*/../../etc: is missing
a pack not installed       |nao_instalado|            |nenhum: no stage pack of that name is installed
an installed pack a link   |pasta_ligada |            |*/packs/ligado: is a link, not the pack*s own folder
--edit: pack.txt a FIFO    |editar       |ficha_fifo  |@/pack.txt: is not a regular file
--edit: a name with ..     |editar       |nome_pontos |..: is not a pack*s name
--edit: a pack a link      |editar       |pasta_ligada|*/packs/ligado: is a link, not the pack*s own folder
archive: .. in a name      |arquivo      |pontos      |%: holds "hostil/../../fora.txt", a name with *..*: refused
archive: an absolute name  |arquivo      |absoluto    |%: holds "/tmp/fora.txt", an absolute name: refused
archive: a symbolic link   |arquivo      |ligacao     |%: holds "hostil/tela11.txt", a link: refused
archive: a hard link       |arquivo      |dura        |%: holds "hostil/tela12.txt", a link: refused
archive: a device          |arquivo      |dispositivo |%: holds "hostil/tela13.txt", a device: refused
archive: a FIFO            |arquivo      |fifo        |%: holds "hostil/tela14.txt", a FIFO: refused
archive: an oversized entry|arquivo      |grande      |%: holds "hostil/tela15.txt" of 500000 bytes, more than the 401004 it may have: refused
archive: too many entries  |arquivo      |muitas      |%: holds more than 15 entries, more than a stage pack has
archive: another file      |arquivo      |estranho    |%: holds "hostil/run.sh", which is no file of a stage pack: refused
archive: two packs         |arquivo      |dois        |%: holds "outro/pack.txt", outside the pack*s folder hostil: refused
archive: a screen missing  |arquivo      |sem_tela    |%: holds no hostil/tela26.txt
not an archive             |nao_arquivo  |            |%: is not a stage pack (a .tar.gz file)
a replay of other stages   |reprise_oficial|          |demo.krp: was played on the official stages, not on the stage pack pacote
the same name installed    |ja_instalado |            |hostil: a stage pack of that name is already installed (*): remove that folder, or rename
'

apara() { local s="$1"; s="${s#"${s%%[![:space:]]*}"}"; echo "${s%"${s##*[![:space:]]}"}"; }
# Every path under the home, the work folder and the data folder with its kind,
# size and time, but the cache's: what a run may not change.
estado() {
    find "$trabalho" "$dados" -path "$casa/.cache" -prune -o -printf '%p %y %s %T@\n' 2>/dev/null | sort
}

linhas=0
falhas=0
while IFS='|' read -r nome como argumento espera; do
    nome="$(apara "$nome")"
    [[ -z "$nome" ]] && continue
    como="$(apara "$como")"; argumento="$(apara "$argumento")"; espera="$(apara "$espera")"
    linhas=$(( linhas + 1 ))
    rm -rf "$pacotes" "$casa/.cache" "$trabalho/pacote.tar.gz"
    mkdir -p "$casa/.cache"   # the cache may be made, and only it
    novo_pacote
    problemas=()
    if ! opcoes="$("$como" "$argumento")"; then
        echo "FAIL $nome: the row's pack could not be made"
        falhas=$(( falhas + 1 ))
        continue
    fi
    antes="$(estado)"
    # A game that does not notice the fault sits in its opening: the timeout ends it.
    # shellcheck disable=SC2086
    ( cd "$dados" && exec timeout -k 5 30 "$jogo" --no-sound $opcoes ) >"$saidas/saida" 2>"$saidas/erro" </dev/null
    estado_do_jogo=$?
    esperado="kessarin: ${espera//@/$P}"
    julgar_recusa "$estado_do_jogo" "$saidas/erro" "${esperado//%/$trabalho/pacote.tar.gz}"
    depois="$(estado)"
    if [[ "$antes" != "$depois" ]]; then
        problemas+=("written outside the cache: $(diff <(echo "$antes") <(echo "$depois") | grep '^[<>]' | head -n 3 | tr '\n' ' ')")
    fi
    relatar_linha "$nome" "$como $argumento" "$saidas/erro"
done <<<"$LINHAS"

echo "$linhas rows of hostile packs, $falhas failed"
(( falhas == 0 && linhas > 0 ))
