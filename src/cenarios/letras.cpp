/*
 * Turns UTF-8 text into code points, measures and paints it from small letter drawings, packs
 * those drawings into one sheet picture and reads them back, and outlines a painted layer.
 * Painting moves along by the same widths that measuring adds up, so the two agree on where a text
 * ends. A letter's own drawing wins; without one, an accented capital is built from its base
 * letter and a separate mark. Letters must be defined before a text is measured or painted, since
 * an undefined one is left blank.
 */
#include "letras.h"

#include <algorithm>

namespace cenarios {

// A letter keeps only its inked columns.
static std::pair<int, int> colunasComTinta(const Letras::Desenho& g) {
    int primeira = Letras::colunas, ultima = -1;
    for (const std::string& linha : g)
        for (int k = 0; k < Letras::colunas && k < int(linha.size()); ++k)
            if (linha[size_t(k)] == '#') primeira = std::min(primeira, k), ultima = std::max(ultima, k);
    // Without ink the answer is columns 0 to 2, three columns, the same width larguraLetra gives a
    // space.
    if (ultima < 0) return {0, 2};
    return {primeira, ultima};
}

std::u32string letrasDe(const std::string& texto) {
    std::u32string r;
    for (size_t i = 0; i < texto.size();) {
        const unsigned char b = static_cast<unsigned char>(texto[i]);
        // n is how many continuation bytes must follow the lead byte b, or -1 when b cannot start
        // a letter. For É, the bytes C3 89, n is 1 and c starts as 3; the loop then makes (3 << 6)
        // | 9, which is C9 in hexadecimal.
        const int n = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
        char32_t c = n == 0 ? b : n == 1 ? (b & 0x1Fu) : n == 2 ? (b & 0x0Fu) : (b & 0x07u);
        bool inteira = n >= 0 && i + size_t(n) < texto.size();
        for (int k = 1; inteira && k <= n; ++k) {
            const unsigned char d = static_cast<unsigned char>(texto[i + size_t(k)]);
            if ((d & 0xC0) != 0x80) inteira = false;
            else c = (c << 6) | (d & 0x3Fu);
        }
        if (!inteira) {
            r += U'\uFFFD';   // not the Latin-1 letter of that byte
            // Only one byte is skipped, so a good letter right after a broken one is still read.
            ++i;
        } else {
            r += c;
            i += size_t(n) + 1;
        }
    }
    return r;
}

std::string emUtf8(char32_t c) {
    std::string s;
    if (c < 0x80) s += char(c);
    else if (c < 0x800) s += char(0xC0 | (c >> 6)), s += char(0x80 | (c & 0x3F));
    else if (c < 0x10000) s += char(0xE0 | (c >> 12)), s += char(0x80 | ((c >> 6) & 0x3F)), s += char(0x80 | (c & 0x3F));
    else
        s += char(0xF0 | (c >> 18)), s += char(0x80 | ((c >> 12) & 0x3F)), s += char(0x80 | ((c >> 6) & 0x3F)),
            s += char(0x80 | (c & 0x3F));
    return s;
}

Letras::Partes Letras::partesDe(char32_t c) {
    // The capitals of Latin-1 these marks make.
    static const struct {
        char32_t acentuada, letra, marca;
    } compostas[] = {
        {U'À', U'A', GRAVE}, {U'Á', U'A', AGUDO}, {U'Â', U'A', CIRCUNFLEXO}, {U'Ã', U'A', TIL},
        {U'Ç', U'C', CEDILHA}, {U'È', U'E', GRAVE}, {U'É', U'E', AGUDO}, {U'Ê', U'E', CIRCUNFLEXO},
        {U'Ì', U'I', GRAVE}, {U'Í', U'I', AGUDO}, {U'Î', U'I', CIRCUNFLEXO}, {U'Ñ', U'N', TIL},
        {U'Ò', U'O', GRAVE}, {U'Ó', U'O', AGUDO}, {U'Ô', U'O', CIRCUNFLEXO}, {U'Õ', U'O', TIL},
        {U'Ù', U'U', GRAVE}, {U'Ú', U'U', AGUDO}, {U'Û', U'U', CIRCUNFLEXO},
    };
    for (const auto& k : compostas)
        if (k.acentuada == c) return {k.letra, k.marca};
    return {c, 0};
}

bool Letras::tem(char32_t c) const {
    if (c == U' ' || letras.count(c)) return true;
    const Partes p = partesDe(c);
    return p.marca && letras.count(p.letra) && letras.count(p.marca);
}

int Letras::larguraLetra(char32_t c) const {
    // The -1 cancels the 1 that largura adds for the gap, so a combining mark adds nothing to a
    // text's width.
    if (ehMarca(c)) return -1;   // over the letter before, taking no room
    const Partes p = partesDe(c);
    // An accented capital without a drawing of its own is measured by its base letter, the one
    // escrever paints for it.
    if (!letras.count(c) && tem(c)) c = p.letra;
    auto g = letras.find(c);
    if (c == U' ' || g == letras.end()) return 3;
    auto [primeira, ultima] = colunasComTinta(g->second);
    return ultima - primeira + 1;
}

int Letras::largura(const std::string& texto, int ex) const {
    if (texto.empty()) return 0;
    // Starts at -1 because the last letter has no gap after it: letters 5 and 3 columns wide make
    // -1 + 6 + 4 = 9, or 18 pixels at ex 2. A text of marks alone stays at -1 and is raised to 0.
    int total = -1;
    for (char32_t c : letrasDe(texto)) total += larguraLetra(c) + 1;
    return std::max(0, total) * ex;
}

bool Letras::temMarca(const std::string& texto, bool deBaixo) const {
    for (char32_t c : letrasDe(texto)) {
        // A letter with its own drawing counts as unmarked even if accented, because escrever
        // paints that drawing and adds no mark.
        const char32_t marca = ehMarca(c) ? c : letras.count(c) ? 0 : partesDe(c).marca;
        if (marca && letras.count(marca) && (marca == CEDILHA) == deBaixo) return true;
    }
    return false;
}

int Letras::acimaDe(const std::string& texto, int ey) const { return temMarca(texto, false) ? 2 * ey : 0; }
int Letras::abaixoDe(const std::string& texto, int ey) const { return temMarca(texto, true) ? ey : 0; }

void Letras::escrever(Imagem& img, const std::string& texto, int x, int y, Cor topo, Cor base, int ex, int ey) const {
    // The rows of a drawing from row `linha` of the cell on, within the columns
    // [primeira, primeira + w) of the letter it goes on, at lx.
    auto pintar = [&](const Desenho& d, int lx, int primeira, int w, int linha) {
        for (int j = 0; j < int(d.size()); ++j) {
            const int r = linha + j;
            // Rows outside the cell, where the marks lie, keep the end colours. Inside it the
            // division by linhas - 1 = 6 puts row 0 at topo, row 3 halfway and row 6 at base.
            const Cor cor = r < 0 ? topo : r >= linhas ? base : misturar(topo, base, double(r) / (linhas - 1));
            for (int k = 0; k < w; ++k)
                if (d[size_t(j)][size_t(k + primeira)] == '#')
                    img.retangulo(lx + k * ex, y + r * ey, lx + (k + 1) * ex - 1, y + (r + 1) * ey - 1, cor);
        }
    };
    auto pintarMarca = [&](char32_t marca, int lx, int primeira, int w) {
        auto m = letras.find(marca);
        // An accent starts two rows above the cell and the cedilla in the row just under it, the
        // room that acimaDe and abaixoDe report.
        if (m != letras.end()) pintar(m->second, lx, primeira, w, marca == CEDILHA ? linhas : -2);
    };
    int lx = x, anterior = x, primeiraAnterior = 0, wAnterior = 0;
    for (char32_t c : letrasDe(texto)) {
        if (ehMarca(c)) {
            // lx has already moved on, so the mark goes on the remembered place of the letter
            // before. At the start, or after a space or an unknown letter, the remembered width is
            // 0 and nothing is drawn.
            pintarMarca(c, anterior, primeiraAnterior, wAnterior);
            continue;
        }
        const Partes p = letras.count(c) || !tem(c) ? Partes{c, 0} : partesDe(c);
        const int w = larguraLetra(p.letra);
        auto g = letras.find(p.letra);
        anterior = lx, primeiraAnterior = 0, wAnterior = 0;
        if (p.letra != U' ' && g != letras.end()) {
            primeiraAnterior = colunasComTinta(g->second).first, wAnterior = w;
            pintar(g->second, lx, primeiraAnterior, w, 0);
            if (p.marca) pintarMarca(p.marca, lx, primeiraAnterior, w);
        }
        lx += (w + 1) * ex;
    }
}

void contornar(Imagem& camada, Cor c, int espessura) {
    // Neighbours are looked up in this copy; in the layer itself the new outline pixels would
    // count as drawn and the outline would go on growing.
    const Imagem original = camada;
    // Only the drawn part and its rim can change.
    int x0 = camada.largura(), y0 = camada.altura(), x1 = -1, y1 = -1;
    for (int y = 0; y < camada.altura(); ++y)
        for (int x = 0; x < camada.largura(); ++x)
            if (camada.pixel(x, y) != MAGENTA) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    for (int y = std::max(0, y0 - espessura); y <= std::min(camada.altura() - 1, y1 + espessura); ++y)
        for (int x = std::max(0, x0 - espessura); x <= std::min(camada.largura() - 1, x1 + espessura); ++x) {
            if (original.pixel(x, y) != MAGENTA) continue;
            bool perto = false;
            for (int dy = -espessura; dy <= espessura && !perto; ++dy)
                for (int dx = -espessura; dx <= espessura && !perto; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx >= 0 && qy >= 0 && qx < camada.largura() && qy < camada.altura() &&
                        original.pixel(qx, qy) != MAGENTA)
                        perto = true;
                }
            if (perto) camada.ponto(x, y, c);
        }
}

Imagem folhaDasLetras(const Letras& letras) {
    const std::u32string folhaToda = letrasDe(LETRAS_DA_FOLHA);
    const int n = int(folhaToda.size());
    // Cells start every 6 pixels and the last has no gap after it: 3 letters take 3 * 6 - 1 = 17
    // pixels.
    Imagem folha(n * (Letras::colunas + 1) - 1, Letras::linhas);
    for (int i = 0; i < n; ++i) {
        auto g = letras.todas().find(folhaToda[size_t(i)]);
        if (g == letras.todas().end()) continue;
        for (int j = 0; j < Letras::linhas && j < int(g->second.size()); ++j)
            for (int k = 0; k < Letras::colunas && k < int(g->second[size_t(j)].size()); ++k)
                if (g->second[size_t(j)][size_t(k)] == '#') folha.ponto(i * (Letras::colunas + 1) + k, j, {255, 255, 255});
    }
    return folha;
}

Letras letrasDaFolha(const Imagem& folha) {
    Letras letras;
    const std::u32string folhaToda = letrasDe(LETRAS_DA_FOLHA);
    // A sheet made before the accented letters were added holds fewer cells.
    const int n = std::min(int(folhaToda.size()), (folha.largura() + 1) / (Letras::colunas + 1));
    for (int i = 0; i < n; ++i) {
        const char32_t c = folhaToda[size_t(i)];
        Letras::Desenho d(size_t(Letras::linhasDe(c)), std::string(Letras::colunas, '.'));
        bool tinta = false;
        for (int j = 0; j < int(d.size()); ++j)
            for (int k = 0; k < Letras::colunas; ++k)
                if (folha.pixel(i * (Letras::colunas + 1) + k, j) != MAGENTA) {
                    d[size_t(j)][size_t(k)] = '#';
                    tinta = true;
                }
        // A blank cell must not become a drawing: escrever would take it as the accented capital's
        // own and paint nothing instead of the base letter and mark.
        if (tinta) letras.definir(c, d);
    }
    return letras;
}

}  // namespace cenarios
