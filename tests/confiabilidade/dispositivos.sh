#!/usr/bin/env bash
# Missing devices, with sound data intact:
#   - no display (DISPLAY unset, or naming a display nobody serves): one line, exit 1;
#   - no sound device: the game opens its window, says so on one line and plays on
#     silently to the menu and out with ESC (exit 0);
#   - a sound device but no MIDI patch set: one line saying the music is off, the
#     samples still reach the device, and the game runs to the menu and out;
#   - the library's settings file broken (not text, a FIFO): one line naming it, exit 1;
#     sound settings out of range: one line, safe ones are used, the game runs;
#   - a sound device that never answers or fails every write: one line, the game
#     runs silently, and no diagnostics of the sound system reach the terminal;
#   - started in a folder without its data: one line saying so, exit 1;
#   - SIGTERM, SIGHUP (exit 0) and SIGINT (exit 130) end the game cleanly, silently;
#   - the player's files: a recording's target, a settings file, a ghost of another
#     version, a best run never kept or standard output the game cannot use is one
#     line and exit 1 before any window, and what stood there is still there
#     afterwards; every end of a recorded game the game sees
#     (a signal, the window destroyed by another program, the display gone) leaves
#     the game played so far as a replay that ends as quit, and no temporary file;
#   - a mistake in the options ('-' for a replay among them): the option meant
#     named, then the way to the help, exit 2;
#   - an 8-bit desktop: one line, exit 1;
#   - the archive library, loaded only to share a pack, that cannot be loaded: one
#     line naming it, exit 1, nothing written or installed; the game links it not.
# The sound device is the sound library's null device, or a file of raw samples,
# chosen through a private HOME (the library's and the player's settings are read
# from there, so the player's own configuration never gets in the way).
# Usage: dispositivos.sh KESSARIN DATA_FOLDER WINDOW_TOOL (kessarin-janela-x)
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
janela_x="$(realpath "$3")"
aqui="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$aqui/comum.sh"

trabalho="$(mktemp -d)"
jogoPid=
trap '[[ -n "$jogoPid" ]] && kill -9 "$jogoPid" 2>/dev/null; parar_xvfb; rm -rf "$trabalho"' EXIT

falhas=0
linhas=0
resultado() {   # name, then the problems found (none: ok)
    local nome="$1"; shift
    linhas=$(( linhas + 1 ))
    if (( $# == 0 )); then
        echo "ok   $nome: $(tr '\n' '|' <"$trabalho/erro")"
    else
        falhas=$(( falhas + 1 ))
        echo "FAIL $nome:"
        for p in "$@"; do echo "       $p"; done
        sed 's/^/       stderr: /' "$trabalho/erro" | head -n 20
    fi
}

# Exactly one line on stderr and it begins with $1.
uma_linha() {
    local n
    n="$(wc -l <"$trabalho/erro")"
    if [[ "$n" -ne 1 ]]; then
        echo "$n lines on standard error, expected 1"
    elif [[ "$(head -c ${#1} "$trabalho/erro")" != "$1" ]]; then
        echo "the line does not begin with: $1"
    fi
}

copiar_dados "$dados" "$trabalho/dados"
casa="$trabalho/casa"
mkdir -p "$casa"

# --- no display -------------------------------------------------------------
sem_tela() {   # name, how DISPLAY is set (an env argument), expected line start, a word it must name
    ( cd "$trabalho/dados" && exec env HOME="$casa" "$2" timeout -k 5 20 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null
    local estado=$? p=()
    (( estado == 1 )) || p+=("exit status $estado, expected 1")
    local l; l="$(uma_linha "$3")"; [[ -n "$l" ]] && p+=("$l")
    grep -qF -- "$4" "$trabalho/erro" || p+=("the line does not name $4")
    resultado "$1" "${p[@]}"
}
sem_tela "DISPLAY unset" --unset=DISPLAY "kessarin: no display: " "DISPLAY"
# A display number with no server and no socket behind it.
morto=
for n in $(seq 271 399); do
    [[ -e "/tmp/.X11-unix/X$n" || -e "/tmp/.X$n-lock" ]] || { morto=$n; break; }
done
sem_tela "DISPLAY of a dead display (:$morto)" "DISPLAY=:$morto" "kessarin: " ":$morto"

# --- runs in a window ---------------------------------------------------------
iniciar_xvfb || exit 1

segurar() {   # a key held long enough for the game's 45 ms frames to see it
    xdotool keydown "$1"; sleep 0.3; xdotool keyup "$1"; sleep 0.4
}

# Starts the game with HOME=$casa in the data copy; waits for its window; then ESC
# skips the opening and a second, separate ESC leaves the menu. Sets $estado and
# $janela (empty when no window came).
rodar_ate_o_menu() {
    ( cd "$trabalho/dados" && exec env HOME="$casa" timeout -k 5 180 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
    janela="$(esperar_janela 60)"
    if [[ -n "$janela" ]]; then
        apontar_no_quadro "$janela" 400 300
        # The opening has started, and its sound with it; then the menu is up.
        esperar_figura_na_janela "$janela" "$dados/Tela1.bmp" 60 "$jogoPid" || echo "(the opening was not seen)"
        segurar Escape
        esperar_figura_na_janela "$janela" "$dados/Menuinicial.bmp" 60 "$jogoPid" || echo "(the menu was not seen)"
        segurar Escape
    fi
    wait "$jogoPid"
    estado=$?
    jogoPid=
}

# No sound device: the private HOME has no sound settings and the machine no card.
# Whether or not the tunes have a patch set, the device is the one thing to say.
rm -f "$casa/.asoundrc"
rodar_ate_o_menu
p=()
[[ -n "$janela" ]] || p+=("no window opened")
(( estado == 0 )) || p+=("exit status $estado, expected 0 after ESC, ESC")
l="$(uma_linha "kessarin: no sound device found: playing silently")"; [[ -n "$l" ]] && p+=("$l")
[[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
resultado "no sound device" "${p[@]}"

# A sound device that records what it is given, and no patch set for the tunes:
# the game's patch index is taken out of the data copy.
amostras="$trabalho/som.raw"
cat >"$casa/.asoundrc" <<EOF
pcm.!default {
    type file
    slave.pcm null
    file "$amostras"
    format raw
}
EOF
rm -f "$trabalho/dados/instrumentos.cfg" "$amostras"
rodar_ate_o_menu
p=()
[[ -n "$janela" ]] || p+=("no window opened")
(( estado == 0 )) || p+=("exit status $estado, expected 0 after ESC, ESC")
l="$(uma_linha "kessarin: music off: ")"; [[ -n "$l" ]] && p+=("$l")
# The opening's sound plays at full volume while the first picture is up.
if [[ "$(tr -d '\000' <"$amostras" 2>/dev/null | head -c 1 | wc -c)" -ne 1 ]]; then
    p+=("no sound reached the device (samples did not play)")
fi
[[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
resultado "no MIDI patch set ($(stat -c %s "$amostras" 2>/dev/null || echo 0) bytes of sound played)" "${p[@]}"

# --- the library's settings, sound devices that misbehave -----------------------
# A run that must fail at once: exit 1 and one line beginning with $2.
falha_na_partida() {   # name, expected line start, [folder to start in]
    ( cd "${3:-$trabalho/dados}" && exec env HOME="$casa" timeout -k 5 20 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null
    local estado=$? p=()
    (( estado == 1 )) || p+=("exit status $estado, expected 1")
    local l; l="$(uma_linha "$2")"; [[ -n "$l" ]] && p+=("$l")
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    resultado "$1" "${p[@]}"
}
# A run to the menu and out that says exactly one thing, $2.
uma_coisa_ate_o_menu() {   # name, expected line start
    rodar_ate_o_menu
    local p=()
    [[ -n "$janela" ]] || p+=("no window opened")
    (( estado == 0 )) || p+=("exit status $estado, expected 0 after ESC, ESC")
    local l; l="$(uma_linha "$2")"; [[ -n "$l" ]] && p+=("$l")
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    resultado "$1" "${p[@]}"
}
cp "$dados/instrumentos.cfg" "$trabalho/dados/"   # back in the copy: the tunes play
echo 'pcm.!default { type null }' >"$casa/.asoundrc"
head -c 3000 /dev/urandom >"$casa/.allegrorc"
falha_na_partida "settings file of random bytes" "kessarin: $casa/.allegrorc: the library's settings file is not text"
rm -f "$casa/.allegrorc"; mkfifo "$casa/.allegrorc"
falha_na_partida "settings file that is a FIFO" "kessarin: $casa/.allegrorc: the library's settings file is not a regular file"
rm -f "$casa/.allegrorc"
printf '[sound]\nsound_freq = 1\nalsa_numfrags = 0\ndigi_voices = many\n' >"$casa/.allegrorc"
uma_coisa_ate_o_menu "sound settings out of range" "kessarin: $casa/.allegrorc: sound settings out of range, safe ones used instead: sound_freq = 1"
rm -f "$casa/.allegrorc"
mkfifo "$trabalho/saida_fifo"
printf 'pcm.!default { type file slave.pcm null file "%s" format raw }\n' "$trabalho/saida_fifo" >"$casa/.asoundrc"
uma_coisa_ate_o_menu "sound device writing into a FIFO" "kessarin: the sound device did not answer within 3 s: playing silently"
printf 'pcm.!default { type file slave.pcm null file "%s" format raw }\n' "$trabalho/nao/ha/pasta.raw" >"$casa/.asoundrc"
uma_coisa_ate_o_menu "sound device that cannot write" "kessarin: the sound device fails to play"
echo 'pcm.!default { type null }' >"$casa/.asoundrc"
mkdir -p "$trabalho/vazia"
falha_na_partida "started outside its data folder" "kessarin: $trabalho/vazia: holds none of the game's data files" "$trabalho/vazia"

# --- signals: the end as the close button ends it ---------------------------------
# $2 the signal (or destruir: another program destroys the window; desligar: the
# display drops the game's connection), $3 the keys first (Escape to the menu,
# jogar into play), $4 the status, $5 the one line said (none when not given).
# With GRAVAR the game records into that file, which must then replay as a quit
# game of the play so far, with no temporary file left beside it; CONFERE is a
# test of what the game left, run afterwards.
clicar_na_janela() {
    apontar_no_quadro "$janela" "$1" "$2"; sleep 0.3
    xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.3
}
sinal() {
    local opcoes=()
    [[ -n "${GRAVAR:-}" ]] && opcoes=(--no-sound --record "$GRAVAR")
    ( cd "$trabalho/dados" && exec env -u XDG_CONFIG_HOME HOME="$casa" timeout -k 5 60 "$jogo" "${opcoes[@]}" ) \
        >/dev/null 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
    janela="$(esperar_janela 60)"
    local p=() k
    if [[ -n "$janela" ]]; then
        apontar_no_quadro "$janela" 400 300
        esperar_figura_na_janela "$janela" "$dados/Tela1.bmp" 60 "$jogoPid" || echo "(the opening was not seen)"
        for k in $3; do
            if [[ "$k" == jogar ]]; then   # one player, the right hero
                clicar_na_janela 400 280
                esperar_figura_na_janela "$janela" "$dados/SP1.bmp" 60 "$jogoPid" || echo "(the hero choice was not seen)"
                clicar_na_janela 600 150
                sleep 2
                continue
            fi
            segurar "$k"
            [[ "$k" == Escape ]] && { esperar_figura_na_janela "$janela" "$dados/Menuinicial.bmp" 60 "$jogoPid" || echo "(the menu was not seen)"; }
        done
        sleep 1
        case "$2" in
            destruir) "$janela_x" destruir "$janela" ;;
            desligar) xdotool windowkill "$janela" ;;
            *) kill -"$2" "$jogoPid" ;;
        esac
    else
        p+=("no window opened")
    fi
    wait "$jogoPid"
    estado=$?
    jogoPid=
    (( estado == $4 )) || p+=("exit status $estado, expected $4")
    if [[ -z "${5:-}" ]]; then
        [[ -s "$trabalho/erro" ]] && p+=("something was printed")
    else
        [[ "$(cat "$trabalho/erro")" == "$5" ]] || p+=("standard error is not the one line: $5")
    fi
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    local nome="$1"
    if [[ -n "${GRAVAR:-}" ]]; then
        [[ -z "$(ls -A "$(dirname "$GRAVAR")" | grep kessarin-)" ]] || p+=("a temporary file is left beside the recording")
        local dito
        dito="$( cd "$trabalho/dados" && env HOME="$casa" timeout -k 5 30 "$jogo" --no-sound --replay "$GRAVAR" --fast 2>&1 )"
        [[ "$dito" =~ ^quit:\ ([0-9]+)\ frames ]] && (( BASH_REMATCH[1] >= 40 )) ||
            p+=("the recording does not replay as a quit game of the play so far: $dito")
        nome+=" ($dito)"
        rm -f "$GRAVAR"
    fi
    if [[ -n "${CONFERE:-}" ]]; then eval "$CONFERE" || p+=("afterwards, not so: $CONFERE"); fi
    resultado "$nome" "${p[@]}"
}
sinal "SIGINT in the opening" INT "" 130
sinal "SIGTERM in the menu" TERM "Escape" 0
sinal "SIGHUP in play" HUP "Escape jogar" 0
sinal "SIGTERM in play" TERM "Escape jogar" 0
sinal "SIGTERM in the pause" TERM "Escape jogar p" 0

# --- the player's files -----------------------------------------------------------
# A run refused at once: exit 1, one line beginning with $2, no window, and $3 (a
# test of what stood there) still true. The game's options follow; ANTES is run in
# the folder the game starts in (PARTIDA, the data copy by default), SAIDA takes
# its standard output.
pf="$trabalho/do_jogador"
mkdir -p "$pf"
cfg="$casa/.config/kessarin/kessarin.cfg"
do_jogador() { [[ "$(cat "$1" 2>/dev/null)" == "the player's" ]]; }
recusa() {   # name, expected line start, check, options...
    local nome="$1" espera="$2" confere="$3"; shift 3
    ( cd "${PARTIDA:-$trabalho/dados}" && eval "${ANTES:-:}" &&
      exec env -u XDG_CONFIG_HOME -u XDG_DATA_HOME HOME="$casa" timeout -k 5 20 "$jogo" --no-sound "$@" ) \
        >"${SAIDA:-/dev/null}" 2>"$trabalho/erro" </dev/null
    local estado=$? p=()
    (( estado == 1 )) || p+=("exit status $estado, expected 1")
    local l; l="$(uma_linha "$espera")"; [[ -n "$l" ]] && p+=("$l")
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    eval "$confere" || p+=("what stood there is not as it was: $confere")
    resultado "$nome" "${p[@]}"
}
mkdir "$pf/pasta.krp"; echo "the player's" >"$pf/pasta.krp/dentro"
recusa "--record into a folder" "kessarin: $pf/pasta.krp: is a folder, not a file" \
    'do_jogador "$pf/pasta.krp/dentro"' --record "$pf/pasta.krp"
mkfifo "$pf/fifo.krp"
recusa "--record into a FIFO" "kessarin: $pf/fifo.krp: is not a regular file" '[[ -p "$pf/fifo.krp" ]]' \
    --record "$pf/fifo.krp"
ln -s /dev/null "$pf/nulo.krp"
recusa "--record through a link to a device" "kessarin: $pf/nulo.krp: is not a regular file" \
    '[[ -L "$pf/nulo.krp" && -c /dev/null ]]' --record "$pf/nulo.krp"
recusa "--record with a newline in its name" "kessarin: \"$pf/a?b/c.krp\": cannot be written" true \
    --record "$pf/a"$'\n'"b/c.krp"
mkdir "$pf/sumida"
PARTIDA="$pf/sumida" ANTES='rmdir "$pf/sumida"' recusa "--record relative, from a deleted folder" \
    "kessarin: x.krp: the folder the game was started in is gone" \
    '[[ ! -e "$trabalho/dados/x.krp" ]]' --data "$trabalho/dados" --record x.krp
mkdir "$pf/sumida"
PARTIDA="$pf/sumida" ANTES='rmdir "$pf/sumida"' recusa "--replay relative, from a deleted folder" \
    "kessarin: demo.krp: the folder the game was started in is gone" true --data "$trabalho/dados" --replay demo.krp
# A ghost of another version is refused as a replay of it is, before the window
# opens; a best run none was kept of is said so.
python3 - "$dados/demo.krp" "$pf/antiga.krp" <<'PY'
import sys, zlib
b = open(sys.argv[1], 'rb').read()[:-4]         # the demo less its check sum
n = b[17]                                        # the version's length, after the magic and the format
b = b[:17] + bytes([5]) + b'0.0.1' + b[18 + n:]
open(sys.argv[2], 'wb').write(b + zlib.crc32(b).to_bytes(4, 'little'))
PY
recusa "--ghost of another version" "kessarin: $pf/antiga.krp: was recorded by Kessarin 0.0.1, this is Kessarin " \
    true --ghost "$pf/antiga.krp"
recusa "--replay best with no best run kept" "kessarin: no best run of 1p-tavo is kept yet: nothing to replay" true \
    --replay best:1p-tavo
# A fault of the data found after the recording's temporary file was made.
copiar_dados "$dados" "$trabalho/dados_mapa"
separar "$trabalho/dados_mapa/Mapa25.txt"
printf 'x' | dd of="$trabalho/dados_mapa/Mapa25.txt" bs=1 seek=4820 conv=notrunc status=none
PARTIDA="$trabalho/dados_mapa" recusa "--record, a map fault found after it began" "kessarin: Mapa25.txt: cell (10, 3)" \
    '[[ -z "$(ls -A "$pf" | grep falha)" ]]' --record "$pf/falha.krp"
mkdir -p "$(dirname "$cfg")"
printf '# mine\nscale = 2\nfullscreen\n' >"$cfg"; cp "$cfg" "$pf/cfg.antes"
recusa "--save-settings over a file not read whole" "kessarin: $cfg:3: not a setting: no '=': it was not read whole" \
    'cmp -s "$cfg" "$pf/cfg.antes"' --save-settings --scale 2
rm -f "$cfg"; mkfifo "$cfg"
recusa "--save-settings over a FIFO" "kessarin: $cfg: is not a regular file: it was not read whole" '[[ -p "$cfg" ]]' \
    --save-settings
rm -f "$cfg"
SAIDA=/dev/full recusa "--help into a full device" "kessarin: standard output cannot be written (No space left" true --help
SAIDA=/dev/full recusa "--version into a full device" "kessarin: standard output cannot be written (No space left" true \
    --version

# A mistake in the options: the option meant is named, the way to the help follows,
# nothing on standard output, status 2, no window.
opcao_ruim() {   # name, expected first line, options...
    local nome="$1" espera="$2"; shift 2
    ( cd "$trabalho/dados" && exec env HOME="$casa" timeout -k 5 20 "$jogo" --no-sound "$@" ) \
        >"$trabalho/saida" 2>"$trabalho/erro" </dev/null
    local estado=$? p=()
    (( estado == 2 )) || p+=("exit status $estado, expected 2")
    [[ "$(head -n 1 "$trabalho/erro")" == "$espera" ]] || p+=("the first line is not: $espera")
    [[ "$(sed -n '2,$p' "$trabalho/erro")" == "Try 'kessarin --help' for more information." ]] ||
        p+=("the way to the help is not the one line after it")
    [[ -s "$trabalho/saida" ]] && p+=("something was printed on standard output")
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    resultado "$nome" "${p[@]}"
}
opcao_ruim "--help given a value" "kessarin: option '--help' doesn't allow an argument" --help=x
opcao_ruim "--version given a value" "kessarin: option '--version' doesn't allow an argument" --version=1
opcao_ruim "--record into standard output" \
    "kessarin: --record: '-' is not standard output here: a replay is written to a file (./- names one called -)" --record -
opcao_ruim "--ghost from standard input" \
    "kessarin: --ghost: '-' is not standard input here: a replay is read from a file (./- names one called -)" --ghost -
opcao_ruim "an option named by too short a part" \
    "kessarin: option '--s' is ambiguous; possibilities: '--scale' '--save-settings' '--speed'" --s 2

# A fast replay whose reader has gone: the whole game is played, then exit 1. At
# scale 1 (no enlargement to present): under the sanitizers the 3600 frames take a
# while even so.
( cd "$trabalho/dados" && exec env HOME="$casa" timeout -k 5 180 "$jogo" --no-sound --scale 1 --replay demo.krp --fast ) \
    2>"$trabalho/erro" </dev/null | true
estado=${PIPESTATUS[0]}
p=()
(( estado == 1 )) || p+=("exit status $estado, expected 1")
l="$(uma_linha "kessarin: standard output cannot be written (Broken pipe)")"; [[ -n "$l" ]] && p+=("$l")
resultado "a fast replay into a pipe nobody reads" "${p[@]}"

# The archive library is loaded only to share a pack: one that cannot be loaded
# (a file that is no library found first) is said in one line, and nothing is
# written or installed.
mkdir "$pf/sem_arquivador"; echo "the player's" >"$pf/sem_arquivador/libarchive.so.13"
echo "the player's" >"$pf/partilhado.tar.gz"
sem_pacotes='[[ ! -e "$casa/.local/share/kessarin/packs" ]]'
ANTES='export LD_LIBRARY_PATH="$pf/sem_arquivador"' recusa "--export-pack without its archive library" \
    "kessarin: cannot share packs: libarchive.so.13: " '[[ ! -e "$pf/exportado.tar.gz" ]]' \
    --export-pack "$dados/cenarios" "$pf/exportado.tar.gz"
ANTES='export LD_LIBRARY_PATH="$pf/sem_arquivador"' recusa "--import-pack without its archive library" \
    "kessarin: cannot share packs: libarchive.so.13: " "do_jogador \"\$pf/partilhado.tar.gz\" && $sem_pacotes" \
    --import-pack "$pf/partilhado.tar.gz"
: >"$trabalho/erro"; p=()
ldd "$jogo" | grep -q libarchive && p+=("the game links libarchive, and every run maps it and its libraries")
resultado "the archive library left out of play" "${p[@]}"

# A recorded game ended from outside in play: each leaves the game played so far.
rm -f "$pf/fim.krp"
GRAVAR="$pf/fim.krp" sinal "a recorded game ended by SIGTERM" TERM "Escape jogar" 0
GRAVAR="$pf/fim.krp" sinal "a recorded game whose window another program destroyed" destruir "Escape jogar" 1 \
    "kessarin: the game's window was destroyed by another program: ending"
GRAVAR="$pf/fim.krp" sinal "a recorded game whose display went away" desligar "Escape jogar" 1 \
    "kessarin: the display has closed: ending"
# A change made on the options screen (the music a step down) is in the settings
# file however the game then ends.
rm -f "$cfg"
CONFERE='grep -qx "music_volume = 90" "$cfg"' sinal "SIGTERM after a change on the options screen" TERM "Escape o Left" 0
rm -f "$cfg"

# An 8-bit desktop, on a server of its own.
parar_xvfb
if iniciar_tela_virtual 1024x768x8; then
    recusa "an 8-bit desktop" "kessarin: the desktop shows 8-bit colour, and the game needs 15-bit colour or more" true
    parar_tela_virtual
else
    resultado "an 8-bit desktop" "no 8-bit X server could be started"
fi

echo "$linhas device rows, $falhas failed"
(( falhas == 0 ))
