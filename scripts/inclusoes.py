#!/usr/bin/env python3
"""inclusoes.py [--dot] [PASTA]

The include graph of the game's sources (src/ by default): every `#include "..."`
between its files, the modules they belong to, the includes that run from a lower
module up to a higher one, and the circles between files (a file and its header
count as one: fases.cpp including mundo.h and mundo.cpp including fases.h is a
circle). --dot prints the graph for Graphviz instead.

The modules, lowest first; a file not listed is in the lowest one:
  base          the platform, the data files and their readers, the window, the
                devices, the command line and the settings
  classes       Character, Heroi, Inimigos, Controle: the classes of play
  regras        the state of play and the routines of a frame
  apresentacao  the menu, the opening and the ending (and the common header,
                which includes them)
  casca         the run: start-up, the loop, the replays, the entry point
Exits 1 when there is a circle.
"""
import os
import re
import sys

MODULOS = ["base", "classes", "regras", "apresentacao", "casca"]
MODULO = {
    "Character": "classes", "Heroi": "classes", "Inimigos": "classes", "Controle": "classes",
    "partida": "regras", "desfecho": "regras", "fases": "regras", "jogadores": "regras", "mundo": "regras",
    "contatos": "regras", "hud": "regras",
    "Menu": "apresentacao", "Abertura": "apresentacao", "Encerramento": "apresentacao",
    "cabecalhos": "apresentacao",
    "jogo": "casca", "arranque": "casca", "reprise": "casca", "main": "casca",
}


def unidade(nome):
    return os.path.splitext(os.path.basename(nome))[0]


def nivel(u):
    return MODULOS.index(MODULO.get(u, "base"))


def ler(pasta):
    arestas = []
    for nome in sorted(os.listdir(pasta)):
        if not nome.endswith((".h", ".cpp", ".h.in")):
            continue
        with open(os.path.join(pasta, nome), encoding="utf-8") as f:
            for linha in f:
                m = re.match(r'\s*#\s*include\s+"([^"]+)"', linha)
                if m:
                    arestas.append((nome.replace(".h.in", ".h"), m.group(1)))
    return arestas


def circulos(arestas):
    grafo = {}
    for de, para in arestas:
        a, b = unidade(de), unidade(para)
        if a != b:
            grafo.setdefault(a, set()).add(b)
            grafo.setdefault(b, set())
    # Tarjan's strongly connected components.
    indice, baixo, pilha, naPilha, comps = {}, {}, [], set(), []
    contador = [0]

    def visitar(v):
        indice[v] = baixo[v] = contador[0]
        contador[0] += 1
        pilha.append(v)
        naPilha.add(v)
        for w in sorted(grafo[v]):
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


def main():
    args = [a for a in sys.argv[1:] if a != "--dot"]
    pasta = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    arestas = ler(pasta)
    if "--dot" in sys.argv:
        print("digraph inclusoes {\n  rankdir=BT;")
        for m in MODULOS:
            membros = sorted({unidade(x) for e in arestas for x in e if MODULO.get(unidade(x), "base") == m})
            print(f'  subgraph "cluster_{m}" {{ label="{m}"; ' + " ".join(f'"{u}";' for u in membros) + " }")
        for de, para in arestas:
            cor = ' [color=red]' if nivel(unidade(para)) > nivel(unidade(de)) else ""
            print(f'  "{unidade(de)}" -> "{unidade(para)}"{cor};')
        print("}")
        return 0
    subidas = [(de, para) for de, para in arestas if nivel(unidade(para)) > nivel(unidade(de))]
    comps = circulos(arestas)
    print(f"{len(arestas)} includes between the files of {os.path.normpath(pasta)}")
    print(f"{len(subidas)} from a lower module up to a higher one:")
    for de, para in subidas:
        print(f"  {de} ({MODULO.get(unidade(de), 'base')}) -> {para} ({MODULO.get(unidade(para), 'base')})")
    print(f"{len(comps)} circles between files" + (":" if comps else ""))
    for c in comps:
        print("  " + " <-> ".join(c))
    return 1 if comps else 0


if __name__ == "__main__":
    sys.exit(main())
