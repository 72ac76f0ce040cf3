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
#   - SIGTERM, SIGHUP (exit 0) and SIGINT (exit 130) end the game cleanly, silently.
# The sound device is the sound library's null device, or a file of raw samples,
# chosen through a private HOME (the library's and the player's settings are read
# from there, so the player's own configuration never gets in the way).
# Usage: dispositivos.sh KESSARIN DATA_FOLDER
set -uo pipefail

jogo="$(realpath "$1")"
dados="$(realpath "$2")"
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
        xdotool mousemove --window "$janela" 400 300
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
# $2 the signal, $3 the keys first (Escape to the menu, jogar into play), $4 the status.
clicar_na_janela() {
    xdotool mousemove --window "$janela" "$1" "$2"; sleep 0.3
    xdotool mousedown 1; sleep 0.2; xdotool mouseup 1; sleep 0.3
}
sinal() {
    ( cd "$trabalho/dados" && exec env HOME="$casa" timeout -k 5 60 "$jogo" ) >/dev/null 2>"$trabalho/erro" </dev/null &
    jogoPid=$!
    janela="$(esperar_janela 60)"
    local p=() k
    if [[ -n "$janela" ]]; then
        xdotool mousemove --window "$janela" 400 300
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
        kill -"$2" "$jogoPid"
    else
        p+=("no window opened")
    fi
    wait "$jogoPid"
    estado=$?
    jogoPid=
    (( estado == $4 )) || p+=("exit status $estado, expected $4")
    [[ -s "$trabalho/erro" ]] && p+=("something was printed")
    [[ -z "$(janelas_do_jogo)" ]] || p+=("a game window is still open")
    resultado "$1" "${p[@]}"
}
sinal "SIGINT in the opening" INT "" 130
sinal "SIGTERM in the menu" TERM "Escape" 0
sinal "SIGHUP in play" HUP "Escape jogar" 0
sinal "SIGTERM in play" TERM "Escape jogar" 0
sinal "SIGTERM in the pause" TERM "Escape jogar p" 0

echo "$linhas device rows, $falhas failed"
(( falhas == 0 ))
