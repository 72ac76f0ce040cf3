#!/usr/bin/env python3
"""camadas.py --camadas LAYER... [--biblioteca LIB.a]... [--dot] [SRC]

Holds the game's sources (src/ by default) to their layers. Each folder of src/ is
a layer, named bottom up after --camadas; a file includes and calls only what is
in its own layer or below it. Fails (exit 1), naming each fault, on:
  - a source file that is in no layer's folder (directly in src/, or in a folder
    not named), so that a new file can never fall into a layer silently;
  - an include that runs up a layer;
  - a call (or a use of a global) that runs up a layer, read from the symbols of
    the compiled libraries given with --biblioteca: a function of a higher layer
    reached through a declaration a file writes itself counts as well;
  - a circle between files, of includes and calls together (a file and its
    header count as one).
One upward tie is the game's own: the state of play holds the menu's choice
(regras/partida.cpp reads Menu). --dot prints the graph for Graphviz instead.
"""
import os
import re
import subprocess
import sys

# The one upward tie the game is built with: (from unit, to unit).
PERMITIDAS = {("partida", "Menu")}
EXTENSOES = (".h", ".cpp", ".h.in")


def unidade(nome):
    base = os.path.basename(nome)
    for ext in (".h.in", ".cpp.o", ".cpp", ".h"):
        if base.endswith(ext):
            return base[: -len(ext)]
    return base


def ler_fontes(pasta):
    """Every source file under pasta: {relative path: layer folder or None}."""
    fontes = {}
    for raiz, _, arquivos in os.walk(pasta):
        for nome in sorted(arquivos):
            if nome.endswith(EXTENSOES):
                rel = os.path.relpath(os.path.join(raiz, nome), pasta)
                partes = rel.split(os.sep)
                fontes[rel] = partes[0] if len(partes) == 2 else None
    return fontes


def ler_inclusoes(pasta, fontes):
    arestas = []
    for rel in fontes:
        with open(os.path.join(pasta, rel), encoding="utf-8") as f:
            for n, linha in enumerate(f, 1):
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', linha)
                if m:
                    arestas.append((rel, m.group(1), n))
    return arestas


def ler_chamadas(bibliotecas):
    """(unit, unit, symbol) for each symbol one object uses and another defines."""
    definidos, usados = {}, []
    for lib in bibliotecas:
        saida = subprocess.run(["nm", "-A", lib], capture_output=True, text=True, check=True).stdout
        for linha in saida.splitlines():
            # "LIB.a:MEMBER.o:ADDRESS TYPE SYMBOL", the address blank where undefined
            m = re.match(r"^.*?:([^:/]+\.o):\s*[0-9a-fA-F]*\s+(\S)\s+(\S+)$", linha)
            if not m:
                continue
            objeto, tipo, simbolo = m.groups()
            if tipo in "TDBR":          # strong definitions; weak ones (inline code) are everyone's
                definidos[simbolo] = unidade(objeto)
            elif tipo == "U":
                usados.append((unidade(objeto), simbolo))
    return [(de, definidos[s], s) for de, s in usados if s in definidos and definidos[s] != de]


def circulos(grafo):
    # Tarjan's strongly connected components.
    indice, baixo, pilha, naPilha, comps = {}, {}, [], set(), []
    contador = [0]

    def visitar(v):
        indice[v] = baixo[v] = contador[0]
        contador[0] += 1
        pilha.append(v)
        naPilha.add(v)
        for w in sorted(grafo.get(v, ())):
            if w not in indice:
                visitar(w)
                baixo[v] = min(baixo[v], baixo[w])
            elif w in naPilha:
                baixo[v] = min(baixo[v], indice[w])
        if baixo[v] == indice[v]:
            comp = []
            while True:
                w = pilha.pop()
                naPilha.discard(w)
                comp.append(w)
                if w == v:
                    break
            if len(comp) > 1:
                comps.append(sorted(comp))

    sys.setrecursionlimit(10000)
    for v in sorted(grafo):
        if v not in indice:
            visitar(v)
    return comps


def main(argv):
    camadas, bibliotecas, pasta, dot = [], [], None, False
    lista = None
    for a in argv:
        if a in ("--camadas", "--biblioteca"):
            lista = a
        elif a == "--dot":
            dot = True
        elif lista == "--camadas" and not a.startswith("-") and os.sep not in a:
            camadas.append(a)
        elif lista == "--biblioteca":
            bibliotecas.append(a)
            lista = None
        else:
            pasta = a
    if not camadas:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    pasta = pasta or os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    fontes = ler_fontes(pasta)
    faltas = []

    camadaDa = {}   # unit -> layer index
    for rel, camada in sorted(fontes.items()):
        if camada not in camadas:
            faltas.append(f"{rel}: in no layer's folder (the layers: {', '.join(camadas)})")
            continue
        u = unidade(rel)
        if u in camadaDa and camadaDa[u] != camadas.index(camada):
            faltas.append(f"{rel}: its name is taken in another layer")
        camadaDa[u] = camadas.index(camada)

    grafo = {}

    def ligar(a, b):
        if a != b:
            grafo.setdefault(a, set()).add(b)

    def subida(a, b):
        return a in camadaDa and b in camadaDa and camadaDa[b] > camadaDa[a] and (a, b) not in PERMITIDAS

    for rel, incluido, n in ler_inclusoes(pasta, fontes):
        a, b = unidade(rel), unidade(incluido)
        if b not in camadaDa:
            continue   # the library's and the build's own headers
        ligar(a, b)
        if subida(a, b):
            faltas.append(f"{rel}:{n}: includes {incluido} of a higher layer "
                          f"({camadas[camadaDa[a]]} -> {camadas[camadaDa[b]]})")
    vistas = set()
    for a, b, simbolo in ler_chamadas(bibliotecas):
        ligar(a, b)
        if subida(a, b) and (a, b) not in vistas:
            vistas.add((a, b))
            nome = subprocess.run(["c++filt", simbolo], capture_output=True, text=True).stdout.strip() or simbolo
            faltas.append(f"{a}: uses {nome} of {b}, a higher layer ({camadas[camadaDa[a]]} -> {camadas[camadaDa[b]]})")

    if dot:
        print("digraph camadas {\n  rankdir=BT;")
        for i, c in enumerate(camadas):
            membros = sorted(u for u, k in camadaDa.items() if k == i)
            print(f'  subgraph "cluster_{c}" {{ label="{c}"; ' + " ".join(f'"{u}";' for u in membros) + " }")
        for a in sorted(grafo):
            for b in sorted(grafo[a]):
                print(f'  "{a}" -> "{b}"{" [color=red]" if subida(a, b) else ""};')
        print("}")
        return 0

    for c in circulos(grafo):
        faltas.append("a circle between files: " + " <-> ".join(c))
    arestas = sum(len(v) for v in grafo.values())
    print(f"{len(fontes)} files in {len(camadas)} layers of {os.path.normpath(pasta)}, "
          f"{arestas} ties between them (includes and calls)")
    for f in faltas:
        print("  " + f)
    print("the layers hold" if not faltas else f"{len(faltas)} faults")
    return 1 if faltas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
