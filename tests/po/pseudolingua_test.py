#!/usr/bin/env python3
"""pseudolingua_test.py [TEMPLATE.pot]

The pseudo-language (scripts/pseudolingua.py): a table of messages and what they
become, a template of every kind of entry turned into a catalogue msgfmt --check
takes, and, given the game's own template, every message of the game turned into
one whose placeholders and lines are the English's, each line bracketed and a
third longer.
"""
import os
import re
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import pseudolingua  # noqa: E402

MODELO_DO_JOGO = None


class Mensagens(unittest.TestCase):
    CASOS = [
        # English, pseudo-language
        ("ON", "[ÓN]"),
        ("Back", "[Báçk]"),
        ("PAUSE", "[PÁÚSÉ]"),
        ("Music", "[Músíç]"),
        ("Score: %d", "[Sçóré: %d~]"),
        # placeholders untouched: the letters of a conversion, a width, a
        # precision, a position, a percent sign
        ("%s of %s", "[%s óf %s~]"),
        ("%1$s after %2$d", "[%1$s áftér %2$d~~~]"),
        ("%-10s|%.2f|%5.1f%%", "[%-10s|%.2f|%5.1f%%~~~~]"),
        ("%c %lu %ld %zu", "[%c %lu %ld %zu~~~]"),
        # each line its own, line breaks where they were, blank lines kept
        ("Line one\nLine two", "[Líné óné~]\n[Líné twó~]"),
        ("Header\n\nBody\n", "[Héádér]\n\n[Bódy]\n"),
        ("kessarin: %s\n", "[késsárín: %s~~]\n"),
        # letters outside the map, and what a font lacks, left alone
        ("xyz 123", "[xyz 123~]"),
    ]

    def test_cada_mensagem(self):
        for ingles, esperado in self.CASOS:
            with self.subTest(ingles=ingles):
                self.assertEqual(pseudolingua.pseudo(ingles), esperado)

    def test_so_as_letras_das_fontes(self):
        texto = pseudolingua.pseudo("The quick brown fox jumps over the lazy dog: ACE IOU")
        self.assertEqual(set(c for c in texto if ord(c) > 127), set("áéíóúçÁÉÍÓÚÇ"))


MODELO_DE_TODAS_AS_FORMAS = r'''# A template.
#, fuzzy
msgid ""
msgstr ""
"Project-Id-Version: kessarin 1.0.0\n"
"POT-Creation-Date: 2027-01-01 10:00+0000\n"
"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\n"
"Last-Translator: FULL NAME <EMAIL@ADDRESS>\n"
"Language-Team: LANGUAGE <LL@li.org>\n"
"Language: \n"
"MIME-Version: 1.0\n"
"Content-Type: text/plain; charset=CHARSET\n"
"Content-Transfer-Encoding: 8bit\n"
"Plural-Forms: nplurals=INTEGER; plural=EXPRESSION;\n"

#. TRANSLATORS: a button
#: src/telas/Menu.cpp:10
msgctxt "a setting"
msgid "ON"
msgstr ""

#: src/a.cpp:2
#, c-format
msgid "%1$s beat %2$s in %3$d:%4$02d"
msgstr ""

#: src/a.cpp:3
#, c-format
msgid "%d zombie"
msgid_plural "%d zombies"
msgstr[0] ""
msgstr[1] ""

#: src/a.cpp:4
#, c-format
msgid ""
"Say \"%s\" with a back\\slash,\n"
"\ta tab and 100%% of it\n"
msgstr ""
#: src/a.cpp:5
msgid "Right after"
msgstr ""
'''


class Catalogo(unittest.TestCase):
    def test_todas_as_formas(self):
        with tempfile.TemporaryDirectory() as tmp:
            modelo, po = os.path.join(tmp, "k.pot"), os.path.join(tmp, "qps.po")
            with open(modelo, "w", encoding="utf-8") as f:
                f.write(MODELO_DE_TODAS_AS_FORMAS)
            self.assertEqual(pseudolingua.main(["pseudolingua.py", modelo, po]), 0)
            r = subprocess.run(["msgfmt", "--check", "-o", os.path.join(tmp, "qps.mo"), po],
                               capture_output=True, text=True)
            self.assertEqual(r.returncode, 0, r.stderr)
            self.assertEqual(r.stderr, "", "the header still holds a template's blanks")
            # msgunfmt reads back what the game would: context, plural, escapes.
            r = subprocess.run(["msgunfmt", "--no-wrap", os.path.join(tmp, "qps.mo")],
                               capture_output=True, text=True, check=True)
            for trecho in ['msgctxt "a setting"\nmsgid "ON"\nmsgstr "[ÓN]"',
                           'msgstr "[%1$s béát %2$s ín %3$d:%4$02d~~~~~~~~]"',
                           'msgstr[0] "[%d zómbíé~]"\nmsgstr[1] "[%d zómbíés~~]"',
                           'msgstr ""\n"[Sáy \\"%s\\" wíth á báçk\\\\slásh,~~~~~~~]\\n"\n'
                           '"[\\tá táb ánd 100%% óf ít~~~~~~]\\n"',
                           'msgid "Right after"\nmsgstr "[Ríght áftér~~]"',
                           '"Language: qps\\n"', '"Content-Type: text/plain; charset=UTF-8\\n"']:
                self.assertIn(trecho, r.stdout)


class MensagensDoJogo(unittest.TestCase):
    def test_todas(self):
        if not MODELO_DO_JOGO:
            self.skipTest("no template of the game given")
        with open(MODELO_DO_JOGO, encoding="utf-8") as f:
            entradas = pseudolingua.ler_entradas(f.read())
        self.assertGreater(len(entradas), 1)
        for _, campos, _ in entradas[1:]:
            ingles = campos["msgid"]
            traducao = pseudolingua.pseudo(ingles)
            with self.subTest(ingles=ingles):
                self.assertEqual(pseudolingua.DIRETIVA.findall(traducao), pseudolingua.DIRETIVA.findall(ingles))
                linhas, originais = traducao.split("\n"), ingles.split("\n")
                self.assertEqual(len(linhas), len(originais))
                for linha, original in zip(linhas, originais):
                    if original.strip():
                        self.assertRegex(linha, r"^\[.*\]$")
                        self.assertGreaterEqual(len(linha), len(original) * 4 / 3)
                        self.assertEqual(re.sub(r"~*\]$", "", linha[1:]).translate(
                            str.maketrans("áéíóúçÁÉÍÓÚÇ", "aeioucAEIOUC")), original)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        MODELO_DO_JOGO = sys.argv.pop(1)
    unittest.main()
