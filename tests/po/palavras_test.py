#!/usr/bin/env python3
"""The check that no word escapes the catalogue (scripts/palavras.py), over a
table of small sources: each line of C++ and the faults it must give, by line."""
import os
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import palavras  # noqa: E402

ESCRITA = os.path.join("dados", "escrita.cpp")
TELA = os.path.join("telas", "Menu.cpp")


class Palavras(unittest.TestCase):
    CASOS = [
        # (file under src/, source, the lines at fault and a word of each message)
        # The library's text routines: only where the game's words are written.
        (TELA, 'textout_ex(b, font, _("Play"), 1, 2, c, -1);', [(1, "textout_ex")]),
        (TELA, 'textprintf_centre_ex(b, font, 1, 2, c, -1, "%d", n);', [(1, "textprintf_centre_ex")]),
        (TELA, 'allegro_message("%s", t);', [(1, "allegro_message")]),
        (ESCRITA, 'textout_ex(b, font, texto.c_str(), x, y, c, f);', []),
        (TELA, '// textout_ex(b, font, "Play", 1, 2, c, -1);\n/* textout_ex( */', []),
        # Words shown on a screen: marked, or at fault wherever they are in the argument.
        (TELA, 'escreverTexto(b, _("Play"), 1, 2, c, -1, Alinhamento::centro);', []),
        (TELA, 'escreverTexto(b, "Play", 1, 2, c, -1, Alinhamento::centro);', [(1, "Play")]),
        (TELA, 'escreverTexto(b,\n  ligado ? C_("a setting", "ON") : "OFF",\n  1, 2, c, -1, a);', [(2, "OFF")]),
        (TELA, 'escreverTexto(b, std::string(_("Lives: ")) + std::to_string(n) + " left", x, y, c, -1, a);',
         [(1, "left")]),
        (TELA, 'escreverTexto(b, texto, 1, 2, c, -1, a, caixaDe("ignored"));', []),
        (TELA, 'anotarTexto("Hi there", onde, limite);', [(1, "Hi there")]),
        (TELA, 'letreiroDoTexto(N_("GAME OVER") + std::string("!"), 1, c, d);', []),
        (TELA, 'escreverTexto(b, traduzir("Play"), 1, 2, c, -1, a);', [(1, "Play")]),
        # Words printed: the program's name and the placeholders are no words.
        (TELA, 'std::fprintf(stderr, "kessarin: %s\\n", falha.c_str());', []),
        (TELA, 'fprintf(stderr, "kessarin: %s: %ld frames\\n", a, n);', [(1, "frames")]),
        (TELA, 'fprintf(stderr, _("kessarin: %s: no ghost\\n"), a);', []),
        (TELA, 'std::printf("%s: %ld%% %lu\\n", a, n, m);', []),
        (TELA, 'std::puts("Goodbye");\nfputs("see you\\n", stderr);', [(1, "Goodbye"), (2, "see you")]),
        (TELA, 'std::cerr << "kessarin: " << _("no sound") << "\\n";', []),
        (TELA, 'std::cout << "Score " << n\n          << " points";', [(1, "Score"), (2, "points")]),
        # Exceptions and the game's own message routines.
        (TELA, 'throw Falha(arquivo, linha, "no ground here");', [(1, "no ground")]),
        (TELA, 'throw std::runtime_error(_("no ground here"));', []),
        (TELA, 'throw std::runtime_error("no ground here");', [(1, "no ground")]),
        (TELA, 'throw std::invalid_argument("pintarTela: no screen column " + std::to_string(j));', []),
        (TELA, 'falhaFatal(nome + ": cannot be read");', [(1, "cannot be read")]),
        (TELA, 'falhaFatal(std::string("Mapa11.txt") + ": " + _("cannot be read"));', []),
        (TELA, 'std::string t = preencher("%d lives", n);\nstd::string s = preencher("%.1f", x);', [(1, "lives")]),
        (TELA, 'tela.avisar("Choose a tool", false);\nescreverNaSaida("done\\n");', [(1, "Choose"), (2, "done")]),
        # Words that are not shown are the code's own business.
        (TELA, 'const char* chave = "language";\nif (nome == "auto") abrir("Mapa11.txt");', []),
        (TELA, '#define TITULO "Kessarin"\nchar c = \'x\';', []),
    ]

    def test_cada_caso(self):
        for arquivo, fonte, esperado in self.CASOS:
            with self.subTest(fonte=fonte):
                faltas = palavras.verificar(fonte, arquivo)
                self.assertEqual([linha for linha, _ in faltas], [linha for linha, _ in esperado], faltas)
                for (_, mensagem), (_, trecho) in zip(faltas, esperado):
                    self.assertIn(trecho, mensagem)


if __name__ == "__main__":
    unittest.main()
