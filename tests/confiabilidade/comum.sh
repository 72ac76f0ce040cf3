# Shared by the reliability scripts: a private X server for each run, so that a
# test's window never lands on someone else's display and a fault seen is the
# game's own, and the window check made after every run.

# A private X server (tests/tela_virtual.sh); sets DISPLAY and XVFB_PID.
source "$(dirname "${BASH_SOURCE[0]}")/../tela_virtual.sh"
iniciar_xvfb() {
    iniciar_tela_virtual 1024x768x24 || return 1
    XVFB_PID=$TELA_PID
}

parar_xvfb() {
    parar_tela_virtual
    XVFB_PID=
}

# The game's windows on our display (its window class is "kessarin").
janelas_do_jogo() {
    xdotool search --class kessarin 2>/dev/null
}

# Waits up to $1 seconds for the game's window, the one with its title (the
# library may create and drop a first one while it sets the mode); prints its id.
esperar_janela() {
    local limite=$(( $1 * 10 )) i id
    for (( i = 0; i < limite; i++ )); do
        id="$(xdotool search --name '^Kessarin$' 2>/dev/null | head -n1)"
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# A copy of the data folder in $2 that costs nothing until a file is broken: hard
# links where the file system allows them. Break a file only after separar.
copiar_dados() {
    rm -rf "$2"
    cp -al "$1" "$2" 2>/dev/null || { rm -rf "$2"; cp -r "$1" "$2"; }
}

# Gives one file of the copy its own bytes, so changing it leaves the original alone.
separar() {
    if [[ -f "$1" ]]; then
        cp --remove-destination "$1" "$1.separado" && mv -f "$1.separado" "$1"
    fi
}

# How many pixels of window $1 differ from picture $2 (a file).
diferenca_da_janela() {
    local captura n
    captura="$(mktemp --suffix=.png)"
    if ! import -window "$1" "$captura" 2>/dev/null; then
        rm -f "$captura"; echo 480000; return
    fi
    # The window is the largest 4:3 one the desktop takes: brought back to the
    # picture's 800 x 600, a pixel a pixel.
    mogrify -sample '800x600!' "$captura" 2>/dev/null
    n="$(compare -metric AE -fuzz 6% "$captura" "$2" null: 2>&1 | cut -d' ' -f1)"
    rm -f "$captura"
    if [[ "$n" =~ ^[0-9.e+]+$ ]]; then printf '%.0f\n' "$n"; else echo 480000; fi
}

# Waits up to $3 seconds while process $4 lives for window $1 to show picture $2,
# but for less than a fifth of it (captions, the pointer, heroes, the heads-up
# display). Fails when it does not.
esperar_figura_na_janela() {
    local fim=$(( SECONDS + $3 ))
    while (( SECONDS < fim )); do
        kill -0 "$4" 2>/dev/null || return 1
        (( $(diferenca_da_janela "$1" "$2") < 96000 )) && return 0
        sleep 0.5
    done
    return 1
}

# Moves the pointer over the middle of pixel ($2, $3) of the 800 x 600 picture in
# window $1, at whatever size the desktop gave the window (its picture fills it:
# a default window is 4:3).
apontar_no_quadro() {
    local w h
    read -r w h < <(xwininfo -id "$1" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w, h }')
    xdotool mousemove --window "$1" $(( (2 * $2 + 1) * ${w:-800} / 1600 )) $(( (2 * $3 + 1) * ${h:-600} / 1200 ))
}

# The verdict on a run that must refuse what it was given, its exit status in $1
# and its standard error in the file $2: status 1 (not a signal, not a hang),
# exactly one line on standard error beginning with $3 (a * in it stands for any
# text), and no game window left. What is wrong is added to the array problemas.
julgar_recusa() {
    local estado=$1 erro=$2 esperado=$3 numero
    if (( estado == 124 || estado == 137 )); then
        problemas+=("did not stop within 30 s")
    elif (( estado > 128 )); then
        problemas+=("killed by signal $(( estado - 128 ))")
    elif (( estado != 1 )); then
        problemas+=("exit status $estado, expected 1")
    fi
    numero="$(wc -l <"$erro")"
    if [[ "$numero" -ne 1 ]]; then
        problemas+=("$numero lines on standard error, expected 1")
    elif [[ "$(head -n 1 "$erro")" != $esperado* ]]; then
        problemas+=("the line does not begin with: $esperado")
    fi
    [[ -n "$(janelas_do_jogo)" ]] && problemas+=("a game window is still open")
}

# A row's outcome from the array problemas: "ok" with the line the game said, or
# FAIL with each problem and the start of standard error; counts falhas.
relatar_linha() {   # name what-was-done stderr-file
    if (( ${#problemas[@]} == 0 )); then
        echo "ok   $1: $(cat "$3")"
        return
    fi
    falhas=$(( falhas + 1 ))
    echo "FAIL $1 ($2):"
    for p in "${problemas[@]}"; do echo "       $p"; done
    sed 's/^/       stderr: /' "$3" | head -n 5
}
