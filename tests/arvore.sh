# The source tree as a person gets it, for the tests that start from a fresh copy
# (sourced): its files as they are, without the version control's folder and
# without what the top .gitignore names (the build folders, a package build's
# leftovers). It needs no git and no checkout: a release tarball copies the same.
#
#   copiar_arvore SOURCE_DIR TARGET_DIR   copies the tree into TARGET_DIR (made)

copiar_arvore() {
    local fonte=$1 destino=$2 linha fora=(--exclude=./.git)
    # The .gitignore's lines as tar's patterns: "/x" is x at the top only ("./x"
    # to tar), "x/" a folder, anything else a name anywhere.
    if [[ -f "$fonte/.gitignore" ]]; then
        while IFS= read -r linha || [[ -n "$linha" ]]; do
            linha=${linha%$'\r'}
            [[ -z "$linha" || "$linha" == \#* ]] && continue
            [[ "$linha" == !* ]] && { echo "copiar_arvore: $fonte/.gitignore: '$linha': a pattern that takes back is not read here" >&2; return 1; }
            linha=${linha%/}
            [[ "$linha" == /* ]] && linha=".$linha"
            fora+=("--exclude=$linha")
        done <"$fonte/.gitignore"
    fi
    mkdir -p "$destino"
    tar -C "$fonte" "${fora[@]}" -cf - . | tar -C "$destino" -xf -
}
