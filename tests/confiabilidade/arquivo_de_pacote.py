#!/usr/bin/env python3
"""A shared stage pack's archive, sound or made hostile in one way, for the table
of hostile packs: arquivo_de_pacote.py PACK_FOLDER ARCHIVE HOW. The pack is put in
the archive as the folder "hostil/", with what HOW adds, changes or leaves out."""
import io
import sys
import tarfile

pasta, destino, como = sys.argv[1], sys.argv[2], sys.argv[3]
TELAS = [f"tela{e}{n}.txt" for e in (1, 2) for n in range(1, 7)] + ["tela17.txt"]


def membro(nome, dados=b"", tipo=tarfile.REGTYPE, ligacao=""):
    info = tarfile.TarInfo(nome)
    info.type = tipo
    info.size = len(dados) if tipo == tarfile.REGTYPE else 0
    info.linkname = ligacao
    info.mode = 0o755 if tipo == tarfile.DIRTYPE else 0o644
    return info, io.BytesIO(dados) if tipo == tarfile.REGTYPE else None


def arquivo(nome):
    with open(f"{pasta}/{nome}", "rb") as f:
        return f.read()


entradas = [membro("hostil/", tipo=tarfile.DIRTYPE), membro("hostil/pack.txt", arquivo("pack.txt"))]
trocas = {
    "ligacao": ("tela11.txt", membro("hostil/tela11.txt", tipo=tarfile.SYMTYPE, ligacao="/etc/passwd")),
    "dura": ("tela12.txt", membro("hostil/tela12.txt", tipo=tarfile.LNKTYPE, ligacao="hostil/tela11.txt")),
    "dispositivo": ("tela13.txt", membro("hostil/tela13.txt", tipo=tarfile.CHRTYPE)),
    "fifo": ("tela14.txt", membro("hostil/tela14.txt", tipo=tarfile.FIFOTYPE)),
    "grande": ("tela15.txt", membro("hostil/tela15.txt", b"#" * 500000)),
}
for tela in TELAS:
    if como in trocas and trocas[como][0] == tela:
        entradas.append(trocas[como][1])
    elif not (como == "sem_tela" and tela == "tela26.txt"):
        entradas.append(membro(f"hostil/{tela}", arquivo(tela)))
extras = {
    "pontos": [membro("hostil/../../fora.txt", b"out\n")],
    "absoluto": [membro("/tmp/fora.txt", b"out\n")],
    "muitas": [membro("hostil/tela11.txt", arquivo("tela11.txt"))],
    "estranho": [membro("hostil/run.sh", b"#!/bin/sh\n")],
    "dois": [membro("outro/pack.txt", b"name: other\n")],
}
# The hostile entries come first, before the screens that would make it a pack.
if como in extras:
    entradas = entradas[:2] + extras[como] + entradas[2:] if como != "muitas" else entradas + extras[como]
with tarfile.open(destino, "w:gz", format=tarfile.PAX_FORMAT) as t:
    for info, dados in entradas:
        t.addfile(info, dados)
