# Where the game writes words on the pictures of the data folder, for the runs in
# a real window that compare the screen with those pictures. Sourced; the caller
# sets DADOS, the data folder.

# The boxes "x0,y0 x1,y1" (corners included, in the picture's own pixels) where
# the game writes words on a picture of the data folder, one a line. The generator
# paints those pictures bare and the game writes their words in the player's
# language (the unit tests prove that in English with the default keys they make
# the pictures of before, pixel for pixel): the menu's options button, the hero
# choice's hints, which name the keys in force, its items, headings, descriptions
# and BACK, the instruction page's lines; the opening's story in the band at the
# foot of each picture (up to three lines, within its margins); the pause's title
# and hint across the plate's inner frame; a stage label's words on its plate.
palavras() {   # picture
    case "$1" in
        Menuinicial*) printf '%s\n' "560,6 790,36" "290,124 510,146" "318,266 500,291" "318,353 515,378" "318,433 459,458" ;;
        SP*) printf '%s\n' "130,516 770,566" "320,54 502,174" "10,312 790,334" "39,537 93,555" ;;
        Instrucoes*) printf '%s\n' "10,12 790,62" "44,70 768,230" "44,250 770,470" "210,486 770,590" "39,537 93,555" ;;
        Tela*) echo "20,508 779,583" ;;
        pause.bmp) printf '%s\n' "237,250 562,292" "237,320 562,338" ;;
        level.bmp | level2.bmp | FinalLevel.bmp) echo "5,4 $(($(identify -format %w "$DADOS/$1") - 6)),22" ;;
    esac
}

# The image tool's arguments that paint those boxes in a colour ("black", "magenta").
pintar_palavras() {   # picture colour
    local caixa
    printf '%s\n' -fill "$2"
    palavras "$1" | while read -r caixa; do printf '%s\n' -draw "rectangle $caixa"; done
}

