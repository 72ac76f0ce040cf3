#!/bin/bash
# The settings file's volumes heard for real: the game recorded through ALSA's file
# output with music_volume and effects_volume set in a settings file of its own:
# a few seconds of the opening's music (a looped sample) and of the menu tune
# (MIDI), then, where asked, some play on the first screen (it has no music:
# what is heard there is a hit or a pickup). At 50 the music is about half as
# loud as at 100, at 0 it is silent, and each volume moves only its own part.
#   volumes.sh GAME DATA_DIR
set -u
JOGO="$(realpath "$1")"
DADOS="$(realpath "$2")"
source "$(dirname "$0")/comum.sh"

preparar_pasta
cd "$DADOS" || falha "no data folder $DADOS"
segurar() { xdotool keydown "$1"; sleep "$2"; xdotool keyup "$1"; }

# One run: "opening menu play", the RMS of the opening and of the menu and the
# peak of play ("-" when not played).
ouvir() {   # effects music play(yes/no)
    local config="$PASTA/config-$1-$2-$3" i janela="" a0 a1 m0 m1 j0 j1 pico="-"
    mkdir -p "$config/kessarin"
    printf 'effects_volume = %s\nmusic_volume = %s\n' "$1" "$2" >"$config/kessarin/kessarin.cfg"
    nova_captura "volumes-$1-$2-$3"
    HOME="$config" XDG_CONFIG_HOME="$config" XDG_DATA_HOME="$config" "$JOGO" 2>"$config/erros.txt" &
    PROCESSO=$!
    for i in $(seq 1 300); do
        janela="$(xdotool search --class kessarin 2>/dev/null | head -n1)"
        [[ -n "$janela" ]] && (( $(quadros_gravados) > 44100 )) && break
        sleep 0.1
    done
    [[ -n "$janela" ]] || falha "no window with the volumes $1 and $2"
    xdotool windowfocus "$janela" 2>/dev/null
    # The pointer off the menu's items (the middle of the desktop rests on one), so
    # that the keys below start from nothing lit.
    xdotool mousemove 0 0
    a0=$(quadros_gravados); sleep 3; a1=$(quadros_gravados)
    segurar Escape 0.3
    sleep 1
    m0=$(quadros_gravados); sleep 4; m1=$(quadros_gravados)
    if [[ "$3" == yes ]]; then
        # One player, the left hero, by the keyboard; then walk, jump and shoot.
        for k in Down Return Left Return; do segurar "$k" 0.2; sleep 0.5; done
        sleep 2
        j0=$(quadros_gravados)
        for rodada in $(seq 1 8); do
            xdotool keydown Right
            for i in 1 2; do segurar Up 0.2; sleep 0.5; done
            xdotool keyup Right
            for i in 1 2 3 4; do segurar k 0.2; sleep 0.3; done
            segurar F6 0.2
            sleep 0.5
        done
        j1=$(quadros_gravados)
        pico="$(estatistica "$j0" "$j1" "Maximum amplitude")"
    fi
    segurar Escape 0.3
    for i in $(seq 1 200); do kill -0 "$PROCESSO" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$PROCESSO" 2>/dev/null && falha "the game did not end on ESC"
    wait "$PROCESSO"
    PROCESSO=""
    grep -q . "$config/erros.txt" && falha "the game reported: $(cat "$config/erros.txt")"
    echo "$(estatistica "$a0" "$a1" "RMS     amplitude") $(estatistica "$m0" "$m1" "RMS     amplitude") $pico"
}

# The four runs side by side, each in an X server of its own (keys go to the one
# window there) and with a capture of its own; each leaves its figures in a file.
ouvir_a_parte() {   # effects music play(yes/no)
    (
        trap '[[ -n "$PROCESSO" ]] && kill "$PROCESSO" 2>/dev/null; parar_tela_virtual' EXIT
        iniciar_xvfb
        ouvir "$@" >"$PASTA/ouvido-$1-$2-$3"
    ) &
}
ouvir_a_parte 100 100 yes; p1=$!
ouvir_a_parte 50 50 no; p2=$!
ouvir_a_parte 100 0 yes; p3=$!
ouvir_a_parte 0 100 yes; p4=$!
for p in $p1 $p2 $p3 $p4; do wait "$p" || falha "a run failed (above)"; done
read -r abertura100 menu100 jogo100 <"$PASTA/ouvido-100-100-yes"
read -r abertura50 menu50 _ <"$PASTA/ouvido-50-50-no"
read -r abertura0 menu0 jogoSo <"$PASTA/ouvido-100-0-yes"
read -r aberturaSo menuSo jogo0 <"$PASTA/ouvido-0-100-yes"
echo "opening's music: RMS $abertura100 at 100, $abertura50 at 50, $abertura0 at 0, $aberturaSo at 100 with the effects at 0"
echo "menu tune: RMS $menu100 at 100, $menu50 at 50, $menu0 at 0, $menuSo at 100 with the effects at 0"
echo "play: peak $jogo100 with the effects at 100, $jogoSo at 100 with the music at 0, $jogo0 with the effects at 0"

# $1 / $2 within [$3, $4].
razao() { awk -v a="$1" -v b="$2" -v lo="$3" -v hi="$4" 'BEGIN { exit !(b > 0 && a / b >= lo && a / b <= hi) }'; }
silencio() { awk -v a="$1" 'BEGIN { exit !(a < 0.0005) }'; }
ouvido() { awk -v a="$1" 'BEGIN { exit !(a > 0.05) }'; }
awk -v a="$abertura100" -v m="$menu100" 'BEGIN { exit !(a > 0.02 && m > 0.02) }' || falha "at full volume the opening or the menu is silent"
razao "$abertura50" "$abertura100" 0.35 0.65 || falha "the opening's music at volume 50 is not about half as loud"
razao "$menu50" "$menu100" 0.35 0.65 || falha "the menu tune at volume 50 is not about half as loud"
silencio "$abertura0" || falha "the opening's music is heard at music volume 0"
silencio "$menu0" || falha "the menu tune is heard at music volume 0"
razao "$aberturaSo" "$abertura100" 0.8 1.25 || falha "the effects volume changed the opening's music"
razao "$menuSo" "$menu100" 0.8 1.25 || falha "the effects volume changed the menu tune"
ouvido "$jogo100" || falha "no hit or pickup was heard in play"
ouvido "$jogoSo" || falha "the music volume silenced the effects"
silencio "$jogo0" || falha "an effect is heard at effects volume 0"
echo "PASS"
