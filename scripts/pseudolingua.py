#!/usr/bin/env python3
"""pseudolingua.py TEMPLATE.pot OUTPUT.po

Writes the pseudo-language catalogue (code qps) from the game's template: every
message "translated" into its own English with the vowels and the c accented
(a -> á, e -> é, i -> í, o -> ó, u -> ú, c -> ç, capitals alike: letters every font
of the game has), each line inside "[...]" and padded to a third longer. A screen
drawn in it shows at a glance a word that skipped the catalogue (no brackets), a
box too tight for a longer language (the padding spills) and a line cut short (a
missing "]"). printf placeholders (%s, %d, %1$s, %-10s, %.2f, %%) and line breaks
stay as they are and where they are, so that msgfmt --check and the game's own
reader take the catalogue as they take a real one.
"""
import re
import sys

ACENTOS = str.maketrans("aeioucAEIOUC", "áéíóúçÁÉÍÓÚÇ")
# A printf directive, as the game writes them and as gettext's c-format reads them.
DIRETIVA = re.compile(r"%(?:\d+\$)?[-+ #0']*(?:\*|\d+)?(?:\.(?:\*|\d+))?(?:hh|h|ll|l|L|j|z|t)?[diouxXeEfFgGaAcspn%]")
ENCHIMENTO = "~"


def acentuar(texto):
    """The letters accented, every printf directive left as it is."""
    partes, inicio = [], 0
    for d in DIRETIVA.finditer(texto):
        partes.append(texto[inicio:d.start()].translate(ACENTOS))
        partes.append(d.group())
        inicio = d.end()
    partes.append(texto[inicio:].translate(ACENTOS))
    return "".join(partes)


def linha_pseudo(linha):
    """One line: bracketed, accented and at least a third longer than the English
    (brackets counted); a line with nothing but spaces stays as it is."""
    if not linha.strip():
        return linha
    alvo = -(-len(linha) * 4 // 3)   # a third longer, rounded up
    texto = "[" + acentuar(linha)
    return texto + ENCHIMENTO * max(0, alvo - len(texto) - 1) + "]"


def pseudo(ingles):
    return "\n".join(linha_pseudo(linha) for linha in ingles.split("\n"))


# --- The template read and the catalogue written (the po format's strings) ---

ESCAPES = {"n": "\n", "t": "\t", '"': '"', "\\": "\\", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v"}


def desfazer_escapes(s):
    return re.sub(r'\\(.)', lambda m: ESCAPES.get(m.group(1), "\\" + m.group(1)), s)


def escapar(s):
    return s.replace("\\", "\\\\").replace('"', '\\"').replace("\t", "\\t").replace("\r", "\\r")


def citar(chave, valor):
    """A po keyword and its string, broken after each line feed as msgmerge does."""
    pedacos = [escapar(p) for p in re.split(r"(?<=\n)", valor) if p != ""]
    if len(pedacos) <= 1:
        return '%s "%s"\n' % (chave, pedacos[0].replace("\n", "\\n") if pedacos else "")
    return '%s ""\n' % chave + "".join('"%s"\n' % p.replace("\n", "\\n") for p in pedacos)


def ler_entradas(texto):
    """The template's entries: (comment lines, {keyword: string}, order of keywords)."""
    entradas, comentarios, campos, ordem, atual = [], [], {}, [], None
    for linha in texto.splitlines() + [""]:
        linha = linha.rstrip("\r")
        if not linha.strip():
            if campos:
                entradas.append((comentarios, campos, ordem))
            comentarios, campos, ordem, atual = [], {}, [], None
        elif linha.startswith("#"):
            if campos:   # a comment after the strings begins the next entry
                entradas.append((comentarios, campos, ordem))
                comentarios, campos, ordem, atual = [], {}, [], None
            comentarios.append(linha)
        elif linha.startswith('"'):
            campos[atual] += desfazer_escapes(linha.strip()[1:-1])
        else:
            atual, _, resto = linha.partition(" ")
            campos[atual] = desfazer_escapes(resto.strip()[1:-1])
            ordem.append(atual)
    return entradas


def cabecalho(original):
    """The template's header with what a catalogue must say: its language and UTF-8."""
    linhas = [l for l in original.split("\n") if l]
    data = next((l.partition(": ")[2] for l in linhas if l.startswith("POT-Creation-Date:")), "")
    trocas = {"PO-Revision-Date": data, "Last-Translator": "scripts/pseudolingua.py",
              "Language-Team": "none", "Language": "qps", "Content-Type": "text/plain; charset=UTF-8"}
    novas = []
    for l in linhas:
        campo = l.partition(":")[0]
        if campo == "Plural-Forms":
            continue
        novas.append(campo + ": " + trocas[campo] if campo in trocas else l)
    novas.append("Plural-Forms: nplurals=2; plural=(n != 1);")
    return "".join(l + "\n" for l in novas)


def catalogo(modelo):
    saida = []
    for comentarios, campos, ordem in ler_entradas(modelo):
        # The template's header is fuzzy: the catalogue's must not be.
        comentarios = [c for c in comentarios if not (c.startswith("#,") and campos.get("msgid") == "")]
        saida.extend(c + "\n" for c in comentarios)
        for chave in ordem:
            if not chave.startswith("msgstr"):
                saida.append(citar(chave, campos[chave]))
        if campos.get("msgid") == "":
            saida.append(citar("msgstr", cabecalho(campos.get("msgstr", ""))))
        elif "msgid_plural" in campos:
            saida.append(citar("msgstr[0]", pseudo(campos["msgid"])))
            saida.append(citar("msgstr[1]", pseudo(campos["msgid_plural"])))
        else:
            saida.append(citar("msgstr", pseudo(campos["msgid"])))
        saida.append("\n")
    return "".join(saida)


def main(argv):
    if len(argv) != 3:
        sys.stderr.write(__doc__)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        texto = catalogo(f.read())
    with open(argv[2], "w", encoding="utf-8") as f:
        f.write(texto)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
