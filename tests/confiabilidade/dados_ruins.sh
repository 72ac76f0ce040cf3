#!/usr/bin/env bash
# A broken install is named, never crashes. For each row of the table below: a copy
# of the data folder with one file broken, the real game started in it on a private
# X server with a private HOME (so that only the data can be at fault: the player's
# own settings and the library's are not read), and then
#   - exit status 1, not a signal and not a hang;
#   - exactly one line on standard error, "kessarin: <file>: ..." naming the fault;
#   - no game window left on the display.
# Usage: dados_ruins.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

trabalho="$(mktemp -d)"
trap 'parar_xvfb; rm -rf "$trabalho"' EXIT
iniciar_xvfb || exit 1
mkdir "$trabalho/casa"
export HOME="$trabalho/casa" XDG_CONFIG_HOME="$trabalho/casa/.config"

# The ways of breaking a file ($1 the file, $2 an argument of the row).
apagar()        { rm -f "$1"; }
pasta()         { rm -f "$1"; mkdir "$1"; }
esvaziar()      { : >"$1"; }
metade()        { truncate -s $(( $(stat -c %s "$1") / 2 )) "$1"; }
cabecalho()     { truncate -s "$2" "$1"; }                      # keep only the first $2 bytes
texto()         { printf 'These are not the bytes you are looking for.\n' >"$1"; }
trocar_por()    { cp "$(dirname "$1")/$2" "$1"; }               # another valid file in its place
menos_um()      { truncate -s -1 "$1"; }
mais_um()       { printf '\n' >>"$1"; }
crlf()          { sed -i 's/$/\r/' "$1"; }
letra()         { printf 'x' | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
so_linhas()     { head -n "$2" "$1" >"$1.novo" && mv "$1.novo" "$1"; }
campo()         { sed -i "$2" "$1"; }                           # a sed script on the text
fifo()          { rm -f "$1"; mkfifo "$1"; }
ligar_a()       { rm -f "$1"; ln -s "$2" "$1"; }                # a symbolic link to $2
crescer()       { truncate -s "$2" "$1"; }                      # sparse: costs no disk
hex()           { printf "$(sed 's/[0-9a-fA-F]\{2\}/\\x&/g' <<<"$1")"; }
bytes_em()      { hex "${2#*:}" | dd of="$1" bs=1 seek="${2%%:*}" conv=notrunc status=none; }   # OFFSET:HEX
trocar_hex()    { hex "$2" >"$1"; }                             # the whole file, in hex
# A sample with an odd LIST chunk and the pad byte RIFF asks for, before the rest.
lista_impar()   { { printf 'RIFF\0\0\0\0WAVELIST\3\0\0\0abc\0'; tail -c +13 "$1"; } >"$1.novo" && mv "$1.novo" "$1"; }

# name | file | how | argument | what the line must begin with after "kessarin: <file>: "
# (cell (10, 3) of a map starts at byte 2 x (800 x 3 + 10) = 4820)
LINHAS='
missing background      |Mapa13.bmp             |apagar    |        |is missing or unreadable
missing sprite          |VoltrixPulando2.bmp    |apagar    |        |is missing or unreadable
missing menu picture    |SP4.bmp                |apagar    |        |is missing or unreadable
missing opening picture |Tela7.bmp              |apagar    |        |is missing or unreadable
missing ending picture  |Zorvath2.bmp           |apagar    |        |is missing or unreadable
missing sample          |Ossmuren.wav           |apagar    |        |is missing or unreadable
missing hit sample      |Korvanta_3_Max_1116.wav|apagar    |        |is missing or unreadable
missing tune            |Pellonia_-_Bonus.mid   |apagar    |        |is missing or unreadable
missing collision map   |Mapa24.txt             |apagar    |        |is missing or unreadable
missing placement file  |InitInimigo.txt        |apagar    |        |is missing or unreadable
folder as a picture     |pause.bmp              |pasta     |        |is a folder, not a regular file
folder as a map         |Mapa17.txt             |pasta     |        |is a folder, not a regular file
FIFO as a map           |Mapa11.txt             |fifo      |        |is not a regular file
FIFO as a tune          |Dornapel.mid           |fifo      |        |is not a regular file
endless picture         |Right1.bmp             |ligar_a   |/dev/zero|is not a regular file
endless placement file  |InitInimigo.txt        |ligar_a   |/dev/urandom|is not a regular file
huge map                |Mapa13.txt             |crescer   |2G      |is 2147483648 bytes, a collision map is 960000
huge picture            |Tela2.bmp              |crescer   |100M    |is larger than 64 MiB
huge sample             |Ossmuren.wav           |crescer   |65M     |is larger than 64 MiB
huge tune               |Vlq_Clear.mid          |crescer   |2M      |is larger than 1 MiB
huge placement file     |InitInimigo.txt        |crescer   |1M      |is larger than 64 KiB
empty picture           |Right1.bmp             |esvaziar  |        |is empty
empty background        |Mapa21.bmp             |esvaziar  |        |is empty
empty sample            |GameOver.wav           |esvaziar  |        |is empty
empty tune              |Dornapel.mid           |esvaziar  |        |is empty
empty collision map     |Mapa11.txt             |esvaziar  |        |is 0 bytes, a collision map is 960000
empty placement file    |InitInimigo.txt        |esvaziar  |        |is empty
truncated picture       |Pellozombie1.bmp       |metade    |        |is truncated
truncated background    |Mapa16.bmp             |metade    |        |is truncated
truncated menu letters  |Letras.bmp             |metade    |        |is truncated
picture header only     |Tela1.bmp              |cabecalho |54      |is truncated
picture cut in header   |zuux0.bmp              |cabecalho |30      |is truncated
truncated sample        |aa.wav                 |metade    |        |is truncated
truncated tune          |Vlq_Clear.mid          |metade    |        |is truncated
tune header only        |Dornapel.mid           |cabecalho |14      |is truncated (track 1 is missing)
truncated collision map |Mapa12.txt             |metade    |        |is 480000 bytes, a collision map is 960000
not a BMP               |Esfera3.bmp            |texto     |        |is not a BMP picture
a WAV named as a BMP    |Instrucoes.bmp         |trocar_por|aa.wav  |is not a BMP picture
not a WAV               |pegandoKessarin.wav    |texto     |        |is not a WAV sound
a BMP named as a WAV    |GameOver.wav           |trocar_por|1.bmp   |is not a WAV sound
not a MIDI              |Vlq_Clear.mid          |texto     |        |is not a standard MIDI file
a WAV named as a MIDI   |Dornapel.mid           |trocar_por|aa.wav  |is not a standard MIDI file
menu tune division 0    |Pellonia_-_Bonus.mid   |bytes_em  |12:0000|has a time division of 0
fanfare division 0      |Vlq_Clear.mid          |bytes_em  |12:0000|has a time division of 0
stage tune division 0   |Dornapel.mid           |bytes_em  |12:0000|has a time division of 0
meta event past track   |Dornapel.mid           |trocar_hex|4d546864000000060000000100604d54726b0000001200903c6460803c0000ff037f414200ff2f00|track 1 has a meta event longer than its track
sysex past its track    |Vlq_Clear.mid          |trocar_hex|4d546864000000060000000100604d54726b0000001200903c6460803c0000f0400102f700ff2f00|track 1 has a system-exclusive event longer than its track
data byte FF in an event|Pellonia_-_Bonus.mid   |trocar_hex|4d546864000000060000000100604d54726b0000000c00903cff60803c0000ff2f00|track 1 has a broken event at byte 1
data byte with no status|Pellonia_-_Bonus.mid   |trocar_hex|4d546864000000060000000100604d54726b0000000b003c6460803c0000ff2f00|track 1 has a data byte where an event is expected
tune of no notes        |Pellonia_-_Bonus.mid   |trocar_hex|4d546864000000060000000100604d54726b0000000400ff2f00|plays no note
tune of no length       |Dornapel.mid           |trocar_hex|4d546864000000060000000100604d54726b0000000c00903c6400803c0000ff2f00|lasts no time
zero-length track       |Vlq_Clear.mid          |trocar_hex|4d546864000000060000000100604d54726b00000000|track 1 is empty
track without its end   |Dornapel.mid           |trocar_hex|4d546864000000060000000100604d54726b0000000800903c6460803c00|track 1 ends without its end-of-track event
broken delta time       |Dornapel.mid           |trocar_hex|4d546864000000060000000100604d54726b0000001000903c64ffffffff7f803c0000ff2f00|track 1 has a broken delta time
zero tempo              |Vlq_Clear.mid          |trocar_hex|4d546864000000060000000100604d54726b0000001300ff510300000000903c6460803c0000ff2f00|track 1 has a broken tempo
picture header of 108   |Esfera2.bmp            |bytes_em  |14:6c|has a BMP header of 108 bytes
bit fields at 24 bits   |Esfera4.bmp            |bytes_em  |30:03|is compressed
top-down 8-bit picture  |Esfera5.bmp            |trocar_hex|424d42000000000000003e0000002800000002000000ffffffff010008000000000004000000130b0000130b000002000000000000000000ff0000ff000000010000|stores its rows top down
8-bit bit-field picture |Esfera6.bmp            |trocar_hex|424d420000000000000042000000280000000100000001000000010008000300000004000000130b0000130b0000000000000000000000f80000e00700001f00000000000000|is compressed
odd bit-field masks     |Esfera7.bmp            |trocar_hex|424d460000000000000042000000280000000100000001000000010010000300000004000000130b0000130b000000000000000000000f000000f0000000000f000000000000|has bit-field masks the game does not read
palette past the pixels |Esfera1.bmp            |trocar_hex|424d3a0000000000000036000000280000000100000001000000010008000000000004000000130b0000130b0000000000000000000000000000|has a palette that does not fit
padded odd LIST chunk   |GameOver.wav           |lista_impar||has a pad byte after an odd chunk
background not 800x600  |Mapa14.bmp             |trocar_por|1.bmp   |is * x *, a full-screen picture must be 800 x 600
menu picture not 800x600|Menuinicial.bmp        |trocar_por|1.bmp   |is * x *, a full-screen picture must be 800 x 600
map one byte short      |Mapa15.txt             |menos_um  |        |is 959999 bytes, a collision map is 960000
map one byte long       |Mapa22.txt             |mais_um   |        |is 960001 bytes, a collision map is 960000
map with CR LF          |Mapa23.txt             |crlf      |        |has a carriage return
map with a letter       |Mapa25.txt             |letra     |4820    |cell (10, 3) is not a digit
placement of 59 records |InitInimigo.txt        |so_linhas |59      |has 59 complete records, 60 are needed
placement not a number  |InitInimigo.txt        |campo     |3s/^[^ ]*/abc/|record 3: x "abc" is not a number
placement negative x    |InitInimigo.txt        |campo     |3s/^[^ ]*/-5/ |record 3: x -5 is off the screen
placement negative y    |InitInimigo.txt        |campo     |4s/^\([^ ]*\) [^ ]*/\1 -1/|record 4: y -1 is off the screen
placement x off screen  |InitInimigo.txt        |campo     |5s/^[^ ]*/800/|record 5: x 800 is off the screen
placement y off screen  |InitInimigo.txt        |campo     |6s/^\([^ ]*\) [^ ]*/\1 600/|record 6: y 600 is off the screen
empty replay            |demo.krp               |esvaziar  |        |is empty
truncated replay        |demo.krp               |metade    |        |is truncated
replay cut in its header|demo.krp               |cabecalho |24      |is truncated
junk as a replay        |demo.krp               |texto     |        |is not a Kessarin replay
a picture as a replay   |demo.krp               |trocar_por|1.bmp   |is not a Kessarin replay
huge replay             |demo.krp               |crescer   |64M     |is 67108864 bytes, a replay is at most 8388608
placement long number   |InitInimigo.txt        |campo     |3s/^[^ ]*/1234567890/|record 3: x 1234567890 is off the screen
replay with a changed byte|demo.krp             |letra     |40      |is damaged
FIFO as a replay        |demo.krp               |fifo      |        |is not a regular file
replay of format 5      |demo.krp               |bytes_em  |16:05   |is a replay of format 5, this game reads formats 1 to 4
format 2 over format 1  |demo.krp               |bytes_em  |16:02   |is damaged
format 3 over format 1  |demo.krp               |bytes_em  |16:03   |is damaged
format 4 over format 1  |demo.krp               |bytes_em  |16:04   |is damaged
ghost: empty            |demo.krp               |esvaziar  |        |is empty
ghost: truncated        |demo.krp               |metade    |        |is truncated
ghost: format 5         |demo.krp               |bytes_em  |16:05   |is a replay of format 5, this game reads formats 1 to 4
ghost: a folder         |demo.krp               |pasta     |        |is not a regular file
endless replay          |demo.krp               |ligar_a   |/dev/zero|is not a regular file
'

apara() { local s="$1"; s="${s#"${s%%[![:space:]]*}"}"; echo "${s%"${s##*[![:space:]]}"}"; }

linhas=0
falhas=0
while IFS='|' read -r nome arquivo como argumento espera; do
    nome="$(apara "$nome")"
    [[ -z "$nome" ]] && continue
    arquivo="$(apara "$arquivo")"; como="$(apara "$como")"
    argumento="$(apara "$argumento")"; espera="$(apara "$espera")"
    linhas=$(( linhas + 1 ))

    copia="$trabalho/dados"
    copiar_dados "$dados" "$copia"
    [[ -e "$copia/$arquivo" ]] || { echo "FAIL $nome: $arquivo is not in the data folder"; falhas=$(( falhas + 1 )); continue; }
    separar "$copia/$arquivo"
    "$como" "$copia/$arquivo" "$argumento"

    # A replay is read when the command line names it.
    opcoes=()
    [[ "$arquivo" == *.krp ]] && opcoes=(--replay "$arquivo")
    # A ghost's file too, named by --ghost (rows named "ghost: ...").
    [[ "$nome" == ghost:* ]] && opcoes=(--ghost "$arquivo")
    # A game that does not notice the fault sits in its opening: the timeout ends it.
    ( cd "$copia" && exec timeout -k 5 30 "$jogo" "${opcoes[@]}" ) >"$trabalho/saida" 2>"$trabalho/erro" </dev/null
    estado=$?

    problemas=()
    julgar_recusa "$estado" "$trabalho/erro" "kessarin: $arquivo: $espera"
    relatar_linha "$nome" "$arquivo, $como $argumento" "$trabalho/erro"
done <<<"$LINHAS"

echo "$linhas rows of bad data, $falhas failed"
(( falhas == 0 && linhas > 0 ))
