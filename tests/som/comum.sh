# Shared by the sound scripts: a private X server, the game's audio routed to a file
# through ALSA's file output for this run only, and the analysis of what was heard.
# Nothing is written outside the run's own temporary folder.

PASTA=""
XVFB_PID=""
PROCESSO=""

limpar() {
    if [[ -n "$PROCESSO" ]]; then kill "$PROCESSO" 2>/dev/null; wait "$PROCESSO" 2>/dev/null; fi
    if [[ -n "$XVFB_PID" ]]; then kill "$XVFB_PID" 2>/dev/null; wait "$XVFB_PID" 2>/dev/null; fi
    [[ -n "$PASTA" ]] && rm -rf "$PASTA"
}
trap limpar EXIT

falha() {
    echo "FAIL: $*" >&2
    exit 1
}

# A private X server (tests/tela_virtual.sh); sets DISPLAY and XVFB_PID.
source "$(dirname "${BASH_SOURCE[0]}")/../tela_virtual.sh"
iniciar_xvfb() {
    iniciar_tela_virtual 1024x768x24 || falha "no X server of our own"
    XVFB_PID=$TELA_PID
}

# What is captured is what the game's mixer wrote, in the mixer's own time: when a
# busy machine holds the mixer back, the effects started meanwhile are mixed from the
# same moment on, one over the other, louder than a player would ever hear them. So
# the game runs ahead of the other tests where the machine allows it (as root).
PRIMEIRO=()
nice -n -5 true 2>/dev/null && PRIMEIRO=(nice -n -5)

# Makes the run's folder, and a library configuration that feeds the audio device in
# real time (a fragment of 10 ms on each 10 ms tick of the mixer).
preparar_pasta() {
    PASTA="$(mktemp -d)"
    mkdir -p "$PASTA/allegro"
    printf '[sound]\nsound_freq = 44100\nalsa_fragsize = 441\n' >"$PASTA/allegro/allegro.cfg"
    export ALLEGRO="$PASTA/allegro"
}

# Routes ALSA's default device, for the processes started from here on, to the file
# $PASTA/$1.raw (16-bit stereo at 44100 Hz); sets CAPTURA.
nova_captura() {
    CAPTURA="$PASTA/$1.raw"
    cat >"$PASTA/$1.conf" <<FIM
pcm.!default {
    type plug
    slave { pcm "gravar"; format S16_LE; rate 44100; channels 2 }
}
pcm.gravar {
    type file
    slave.pcm "nada"
    file "$CAPTURA"
    format "raw"
}
pcm.nada { type null }
FIM
    export ALSA_CONFIG_PATH="$PASTA/$1.conf"
}

# Frames (4 bytes each) captured so far.
quadros_gravados() {
    local bytes
    bytes=$(stat -c %s "$CAPTURA" 2>/dev/null || echo 0)
    echo $(( bytes / 4 ))
}

# One statistic ("RMS     amplitude", "Maximum amplitude"...) of frames $1 to $2.
estatistica() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$CAPTURA" -n trim "${1}s" "$(( $2 - $1 ))s" stat 2>&1 |
        awk -v nome="$3" 'index($0, nome) == 1 { print $NF }'
}

# Frames from the first to the last sound louder than -46 dB in the whole capture.
quadros_audiveis() {
    local segundos
    segundos="$(sox -t raw -r 44100 -e signed -b 16 -c 2 "$CAPTURA" -n silence 1 1s 0.5% reverse silence 1 1s 0.5% reverse \
        stat 2>&1 | awk '/^Length/ { print $NF }')"
    awk -v s="${segundos:-0}" 'BEGIN { printf "%d\n", s * 44100 }'
}

# Fails unless the statistic $3 of frames $1..$2 is above $4; $5 names what should be heard.
exigir_som() {
    local valor
    (( $2 > $1 )) || falha "$5: nothing was captured"
    valor="$(estatistica "$1" "$2" "$3")"
    [[ -n "$valor" ]] || falha "$5: sox could not read the capture"
    awk -v v="$valor" -v m="$4" 'BEGIN { exit !(v > m) }' ||
        falha "$5: silence ($3 $valor, needs more than $4)"
    echo "heard $5: $3 $valor"
}

# The level rule: every sound peaks at or under -1 dB of full scale, and their
# loudness lies within 3 dB of one another. $1 is a table of "NAME PEAK LOUDNESS"
# lines as kessarin-nivel measures them (in dB); it is printed, and each fault named.
PICO_MAXIMO=-1.0
DIFERENCA_MAXIMA=3.0
exigir_niveis() {
    awk '{ printf "%-26s peak %7s dB   loudness %7s dB\n", $1, $2, $3 }' "$1"
    awk -v pm="$PICO_MAXIMO" -v dm="$DIFERENCA_MAXIMA" '
        $3 == "-inf" || $3 == "" { print "FAIL: " $1 ": silence"; erro = 1; next }
        $2 + 0 > pm { print "FAIL: " $1 ": peaks at " $2 " dB, over " pm " dB"; erro = 1 }
        n == 0 || $3 + 0 > alto { alto = $3 + 0; quemAlto = $1 }
        n == 0 || $3 + 0 < baixo { baixo = $3 + 0; quemBaixo = $1 }
        { ++n }
        END {
            if (n > 1 && alto - baixo > dm) {
                printf "FAIL: %s (%.2f dB) is %.2f dB louder than %s (%.2f dB), more than %.1f dB\n",
                    quemAlto, alto, alto - baixo, quemBaixo, baixo, dm
                erro = 1
            }
            exit erro
        }' "$1" >&2
}
