#!/usr/bin/env python3
"""palavras.py [SRC]

Holds the game's sources (src/ by default) to one rule: every word a player reads
goes through the catalogue. Fails (exit 1), naming each fault by file and line, on:
  - a call of the library's text routines (textout*, textprintf*) or of
    allegro_message outside the two files that write words for the game
    (src/dados/escrita.cpp and src/dados/letreiros.cpp);
  - a string literal holding a word (two letters or more, once the printf
    placeholders and the escapes are set aside) in what a call shows, outside
    _(), N_() or C_(): the words written on a screen (escreverTexto,
    letreiroDoTexto, anotarTexto), printed (printf, fprintf, puts, fputs,
    std::cout and std::cerr), thrown as an exception (but the standard library's
    logic errors, a bug told to the developers), or handed to the game's own
    message routines (falhaFatal, escreverNaSaida, the editor's avisar) or to
    preencher, which fills in a sentence's blanks.
A literal that is no word for a player (the program's name that begins its lines
on standard error, a file's name) is let through by the short list below, each
with its reason.
"""
import os
import re
import sys

from pseudolingua import DIRETIVA   # what a printf placeholder is, as the catalogue tools read it

# The two files that write words for the game: every other file calls them.
ESCREVEM = {os.path.join("dados", "escrita.cpp"), os.path.join("dados", "letreiros.cpp")}
PROIBIDAS = re.compile(r"^(textout\w*|textprintf\w*|allegro_message)$")
# Calls that show words, and which of their arguments they show (from the first
# shown on; None: only that one).
MOSTRAM = {
    "escreverTexto": (1, None), "letreiroDoTexto": (0, None), "anotarTexto": (0, None),
    "printf": (0, "..."), "fprintf": (1, "..."), "puts": (0, None), "fputs": (0, None),
    "falhaFatal": (0, None), "escreverNaSaida": (0, None), "avisar": (0, None),
    "preencher": (0, None),   # a sentence with its blanks filled in (base/preencher.h)
}
FLUXOS = {"cout", "cerr"}
# The exceptions that tell the developers of a bug in the code (a screen column
# out of range): their words are for whoever fixes it, in English.
ERROS_DO_PROGRAMA = {"logic_error", "invalid_argument", "out_of_range", "domain_error", "length_error"}
# The marks the catalogue tools read (xgettext -k_ -kN_ -kC_:1c,2): a literal inside
# one is in the catalogue. traduzir() called by its own name is not read by them.
MARCAS = {"_", "N_", "C_"}

# Parts of a literal that are no player's words, each with why: set aside before
# the literal is looked at for words.
PERMITIDOS = [
    # Every line on standard error begins with the program's name, the same in
    # every language (scripts look for it), and --version begins with it.
    (re.compile(r"^kessarin(: | |:?$)"), "the program's name that begins a line"),
    # A data file's name is the file's, in every language.
    (re.compile(r"[\w./-]*\.(txt|bmp|krp|cfg|mo|wav|mid)\b"), "a file's name"),
]

ESCAPE = re.compile(r"\\(?:x[0-9a-fA-F]+|[0-7]{1,3}|.)")
PALAVRA = re.compile(r"[^\W\d_]{2,}")


class Simbolo:
    def __init__(self, tipo, texto, linha):
        self.tipo, self.texto, self.linha = tipo, texto, linha

    def __repr__(self):
        return "%s(%r)" % (self.tipo, self.texto)


def simbolos(fonte):
    """The file's tokens, comments and preprocessor lines left out: identifiers,
    string literals (their text between the quotes, escapes as written), and every
    other character on its own."""
    r, i, linha, n = [], 0, 1, len(fonte)
    inicio_de_linha = True
    while i < n:
        c = fonte[i]
        if c == "\n":
            linha += 1
            i += 1
            inicio_de_linha = True
            continue
        if c in " \t\r\f\v":
            i += 1
            continue
        if inicio_de_linha and c == "#":   # a directive, with its continued lines
            while i < n and fonte[i] != "\n":
                if fonte[i] == "\\" and i + 1 < n and fonte[i + 1] == "\n":
                    linha += 1
                    i += 1
                i += 1
            continue
        inicio_de_linha = False
        if fonte.startswith("//", i):
            while i < n and fonte[i] != "\n":
                i += 1
            continue
        if fonte.startswith("/*", i):
            fim = fonte.find("*/", i + 2)
            fim = n if fim < 0 else fim + 2
            linha += fonte.count("\n", i, fim)
            i = fim
            continue
        m = re.match(r'(?:u8|u|U|L)?R"([^(\s]*)\(', fonte[i:])
        if m:   # a raw string
            fim = fonte.find(")" + m.group(1) + '"', i + m.end())
            fim = n if fim < 0 else fim
            r.append(Simbolo("texto", fonte[i + m.end():fim], linha))
            linha += fonte.count("\n", i, fim)
            i = fim + len(m.group(1)) + 2
            continue
        if c == '"' or c == "'":
            j = i + 1
            while j < n and fonte[j] != c and fonte[j] != "\n":
                j += 2 if fonte[j] == "\\" else 1
            if c == '"':
                r.append(Simbolo("texto", fonte[i + 1:j], linha))
            else:
                r.append(Simbolo("letra", fonte[i + 1:j], linha))
            i = j + 1
            continue
        m = re.match(r"[A-Za-z_]\w*|\d[\w.']*", fonte[i:])
        if m:
            r.append(Simbolo("nome" if not c.isdigit() else "numero", m.group(), linha))
            i += m.end()
            continue
        r.append(Simbolo("sinal", c, linha))
        i += 1
    return r


def fechamento(s, i):
    """The index of the bracket that closes the one at s[i]."""
    pares = {"(": ")", "[": "]", "{": "}"}
    pilha = []
    for j in range(i, len(s)):
        t = s[j].texto if s[j].tipo == "sinal" else None
        if t in pares:
            pilha.append(pares[t])
        elif pilha and t == pilha[-1]:
            pilha.pop()
            if not pilha:
                return j
    return len(s) - 1


def argumentos(s, abre, fecha):
    """The arguments between two brackets, as index ranges split at the top commas."""
    r, inicio, j = [], abre + 1, abre + 1
    while j < fecha:
        if s[j].tipo == "sinal" and s[j].texto in "([{":
            j = fechamento(s, j) + 1
            continue
        if s[j].tipo == "sinal" and s[j].texto == ",":
            r.append((inicio, j))
            inicio = j + 1
        j += 1
    r.append((inicio, fecha))
    return r


def tem_palavra(texto):
    """Whether a literal holds a word, once what PERMITIDOS allows, the printf
    placeholders and the escapes are set aside."""
    for permitido, _ in PERMITIDOS:
        texto = permitido.sub(" ", texto)
    resto = ESCAPE.sub(" ", DIRETIVA.sub(" ", texto))
    return PALAVRA.search(resto) is not None


def literais_soltos(s, inicio, fim):
    """The string literals in s[inicio:fim] that no catalogue mark holds."""
    j = inicio
    while j < fim:
        t = s[j]
        if t.tipo == "nome" and t.texto in MARCAS and j + 1 < fim and s[j + 1].texto == "(":
            j = fechamento(s, j + 1) + 1
            continue
        if t.tipo == "texto":
            yield t
        j += 1


def fim_da_instrucao(s, i):
    j = i
    while j < len(s) and not (s[j].tipo == "sinal" and s[j].texto == ";"):
        if s[j].tipo == "sinal" and s[j].texto in "([{":
            j = fechamento(s, j)
        j += 1
    return j


def erro_do_programa(s, i):
    """Whether the throw at s[i] is of the standard library's logic errors: a
    caller's bug told to the game's developers, never something a player did."""
    nomes = [t.texto for t in s[i + 1:i + 5]]
    return nomes[:3] == ["std", ":", ":"] and len(nomes) > 3 and nomes[3] in ERROS_DO_PROGRAMA


def verificar(fonte, nome):
    """The faults of one file (its text, and its path under src/): (line, message)."""
    s = simbolos(fonte)
    faltas = []

    def soltos(inicio, fim, onde):
        for t in literais_soltos(s, inicio, fim):
            if tem_palavra(t.texto):
                faltas.append((t.linha, '%s shows "%s", which is not in the catalogue: mark it with _()'
                               % (onde, t.texto)))

    for i, t in enumerate(s):
        if t.tipo != "nome":
            continue
        chamada = i + 1 < len(s) and s[i + 1].texto == "("
        if PROIBIDAS.match(t.texto) and chamada and nome not in ESCREVEM:
            faltas.append((t.linha, "%s writes words past escreverTexto (src/dados/escrita.h)" % t.texto))
        elif t.texto in MOSTRAM and chamada:
            fecha = fechamento(s, i + 1)
            args = argumentos(s, i + 1, fecha)
            primeiro, ate = MOSTRAM[t.texto]
            for k, (a, b) in enumerate(args):
                if k == primeiro or (ate and k > primeiro):
                    soltos(a, b, t.texto)
        elif t.texto in FLUXOS and i + 1 < len(s) and s[i + 1].texto == "<":
            soltos(i, fim_da_instrucao(s, i), "std::" + t.texto)
        elif t.texto == "throw" and not erro_do_programa(s, i):
            soltos(i, fim_da_instrucao(s, i), "an exception")
    return sorted(faltas)


def main(argv):
    pasta = argv[1] if len(argv) > 1 else os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
    faltas = 0
    for raiz, pastas, arquivos in os.walk(pasta):
        pastas.sort()
        for arquivo in sorted(arquivos):
            if not arquivo.endswith((".cpp", ".h")):
                continue
            caminho = os.path.join(raiz, arquivo)
            with open(caminho, encoding="utf-8") as f:
                texto = f.read()
            for linha, falta in verificar(texto, os.path.relpath(caminho, pasta)):
                print("%s:%d: %s" % (os.path.relpath(caminho), linha, falta))
                faltas += 1
    if faltas:
        print("%d words outside the catalogue (scripts/palavras.py says what it looks for)" % faltas)
    return 1 if faltas else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
