#!/usr/bin/env python3
"""Looks for the game's own pictures in a screenshot of the window.

  figuras.py figura  TELA FIGURA.bmp X0 Y0 X1 Y1   first top-left corner within
        X0..X1, Y0..Y1 where the picture is drawn as the game draws it (magenta
        transparent): prints "x y", or exits 1 when it is nowhere there
  figuras.py cores   TELA X0 Y0 X1 Y1 COR...       pixels of each colour ("r,g,b")
        in the box, corners included, then the number of the others

Colours match within a tolerance that absorbs the window's 16-bit colour.
"""
import subprocess
import sys

TOLERANCIA = 14


def ler(arquivo):
    """Width, height and the bytes r, g, b row by row of any picture imagemagick reads."""
    ppm = subprocess.run(["convert", arquivo, "-depth", "8", "ppm:-"], check=True,
                         stdout=subprocess.PIPE).stdout
    campos, pos = [], 0
    while len(campos) < 4:   # P6, width, height, maximum, with comments skipped
        while ppm[pos:pos + 1].isspace():
            pos += 1
        if ppm[pos:pos + 1] == b"#":
            pos = ppm.index(b"\n", pos)
            continue
        fim = pos
        while not ppm[fim:fim + 1].isspace():
            fim += 1
        campos.append(ppm[pos:fim])
        pos = fim
    pos += 1
    largura, altura = int(campos[1]), int(campos[2])
    return largura, altura, ppm[pos:pos + largura * altura * 3]


def perto(dados, i, cor):
    return (abs(dados[i] - cor[0]) <= TOLERANCIA and abs(dados[i + 1] - cor[1]) <= TOLERANCIA
            and abs(dados[i + 2] - cor[2]) <= TOLERANCIA)


def figura(tela, arquivo, x0, y0, x1, y1):
    lt, at, t = ler(tela)
    lf, af, f = ler(arquivo)
    # The opaque pixels as offsets into the screenshot's bytes, with their colours.
    opacos = [((y * lt + x) * 3, tuple(f[(y * lf + x) * 3:(y * lf + x) * 3 + 3]))
              for y in range(af) for x in range(lf) if not perto(f, (y * lf + x) * 3, (255, 0, 255))]
    if not opacos:
        return None
    ancora, acor = opacos[len(opacos) // 2]   # one pixel tried first rules most places out at once
    for y in range(max(0, y0), min(y1, at - af) + 1):
        for x in range(max(0, x0), min(x1, lt - lf) + 1):
            base = (y * lt + x) * 3
            if not perto(t, base + ancora, acor):
                continue
            if all(perto(t, base + d, cor) for d, cor in opacos):
                return x, y
    return None


def cores(tela, x0, y0, x1, y1, procuradas):
    lt, _, t = ler(tela)
    contagem = [0] * (len(procuradas) + 1)
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            for i, cor in enumerate(procuradas):
                if perto(t, (y * lt + x) * 3, cor):
                    contagem[i] += 1
                    break
            else:
                contagem[-1] += 1
    return contagem


def main(args):
    if len(args) == 7 and args[0] == "figura":
        achado = figura(args[1], args[2], *map(int, args[3:7]))
        if achado is None:
            return 1
        print(*achado)
        return 0
    if len(args) >= 7 and args[0] == "cores":
        procuradas = [tuple(int(c) for c in cor.split(",")) for cor in args[6:]]
        print(*cores(args[1], *map(int, args[2:6]), procuradas))
        return 0
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
