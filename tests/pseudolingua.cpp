/*
 * Selects the pseudo-language, then scans a message byte by byte, tracking bracket depth, to
 * collect words lacking the catalogue's marks.
 */
#include "pseudolingua.h"

#include <cctype>
#include <cstring>

#include "traducao.h"

bool emPseudolingua() { return escolherIdioma("qps", {"../locale"}).empty() && idiomaEmUso() == "qps"; }

std::string palavrasForaDoCatalogo(const std::string& texto, const std::vector<std::string>& nomes) {
    std::string t = texto;
    for (const std::string& n : nomes)
        for (size_t p; !n.empty() && (p = t.find(n)) != std::string::npos;) t.replace(p, n.size(), " ");
    std::string palavras, palavra;
    int fundo = 0;
    bool simples = false;   // a vowel or c as English writes it
    // One step past the end reads as a space, so a word that ends the text is still judged.
    for (size_t i = 0; i <= t.size(); ++i) {
        const unsigned char c = i < t.size() ? static_cast<unsigned char>(t[i]) : ' ';
        if (std::isalpha(c) || c >= 0x80) {
            palavra += char(c);
            simples = simples || (c < 0x80 && std::strchr("aeioucAEIOUC", c));
            continue;
        }
        // Runs before the bracket changes the depth: in "[file]" the word is judged at depth 1 and
        // reported for its plain vowels.
        if (palavra.size() >= 2 && (fundo == 0 || simples)) palavras += palavra + " ";
        palavra.clear();
        simples = false;
        if (c == '[') ++fundo;
        if (c == ']' && fundo > 0) --fundo;
    }
    return palavras;
}
