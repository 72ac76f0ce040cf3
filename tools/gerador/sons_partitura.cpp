// Reader of the text scores under content/sons/. The notation, line by line
// ('#' at the start or after a space starts a comment):
//
//   andamento 132          quarter notes per minute
//   compasso 4/4           time signature (any n/4 or n/8)
//   compassos 16           length of the whole tune in bars; every part fills it exactly
//   tom G major            the key (for the reader; notes are written absolutely)
//   reverb 0.2             wet part of the reverb when the score is rendered to a sample
//
//   faixa NAME canal C programa P [volume V] [som VOICE] [gate G]
//       starts a melodic part on MIDI channel C (1..16) with General MIDI program P
//       (0..127); VOICE is the voice of the sample renderer; G the sounding part of
//       each note (default 0.92). The lines that follow hold its notes:
//         c4 f#4 bb3      a note: letter, optional # or b, octave (c4 = middle C)
//         e4/4            ... lasting 4 sixteenths; without /N the last length holds
//         g4!  g4~        accented, soft
//         c4+e4+g4/8      a chord
//         r/2             a rest
//         |               bar line: checked to fall on a bar boundary
//         ( ... )*3       the group played three times
//
//   bateria [volume V]     the percussion part, on channel 10
//     padrao NAME          a pattern; each following line is DRUM GRID, where DRUM is a
//       kick x...x...      General MIDI drum key or a name (kick snare hat ...), and each
//       hat  x.x.X.x.      GRID character one sixteenth: x hit, X accent, o soft, . rest
//                          ('|' may separate beats and is ignored)
//     tocar A A*3 B        the patterns in order (NAME*N repeats)
#include "sons_partitura.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "saida.h"
#include "sons_sintese.h"

namespace {

struct Leitor {
    std::string arquivo;
    int linha = 0;
    [[noreturn]] void falha(const std::string& o) const {
        falhaGerador(arquivo, linha > 0 ? "line " + std::to_string(linha) + ": " + o : o);
    }
    int inteiro(const std::string& s, int menor, int maior, const char* oque) const {
        size_t fim = 0;
        int v = 0;
        try {
            v = std::stoi(s, &fim);
        } catch (...) {
            fim = 0;
        }
        if (fim == 0 || fim != s.size()) falha(std::string("bad ") + oque + " '" + s + "'");
        if (v < menor || v > maior)
            falha(std::string(oque) + " " + s + " is outside " + std::to_string(menor) + ".." + std::to_string(maior));
        return v;
    }
    double real(const std::string& s, double menor, double maior, const char* oque) const {
        size_t fim = 0;
        double v = 0;
        try {
            v = std::stod(s, &fim);
        } catch (...) {
            fim = 0;
        }
        if (fim == 0 || fim != s.size() || v < menor || v > maior) falha(std::string("bad ") + oque + " '" + s + "'");
        return v;
    }
};

const std::map<std::string, int>& nomesBateria() {
    static const std::map<std::string, int> nomes{
        {"kick", 36},  {"kick1", 35}, {"rim", 37},    {"snare", 38},  {"clap", 39},   {"snare2", 40},
        {"tom6", 41},  {"hat", 42},   {"tom5", 43},   {"pedal", 44},  {"tom4", 45},   {"openhat", 46},
        {"tom3", 47},  {"tom2", 48},  {"crash", 49},  {"tom1", 50},   {"ride", 51},   {"tamb", 54},
        {"splash", 55}, {"cowbell", 56}, {"crash2", 57}, {"bell", 53}, {"triangle", 81}, {"shaker", 82}};
    return nomes;
}

}  // namespace

std::string semComentario(const std::string& linha) {
    for (size_t i = 0; i < linha.size(); ++i)
        if (linha[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(linha[i - 1])))) return linha.substr(0, i);
    return linha;
}

int teclaDaNota(const std::string& s) {
    static const int base[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (s.size() < 2 || s[0] < 'a' || s[0] > 'g') return -1;
    int k = base[s[0] - 'a'];
    size_t i = 1;
    if (s[i] == '#') { ++k; ++i; }
    else if (s[i] == 'b' && i + 1 < s.size()) { --k; ++i; }
    if (i + 1 != s.size() || !std::isdigit(static_cast<unsigned char>(s[i]))) return -1;
    return k + 12 * (s[i] - '0' + 1);
}

namespace {

struct Grupo {
    size_t primeiraNota;
    int inicio;
};

struct EstadoFaixa {
    int posicao = 0;
    int duracao = 4;
    std::vector<Grupo> grupos;
};

void lerNotas(const Leitor& l, const Partitura& p, FaixaPartitura& f, EstadoFaixa& e, std::istringstream& campos) {
    std::string t;
    while (campos >> t) {
        if (t == "|") {
            if (e.posicao % p.semicolcheiasPorCompasso != 0)
                l.falha("bar line at sixteenth " + std::to_string(e.posicao % p.semicolcheiasPorCompasso) + " of a bar");
            continue;
        }
        if (t == "(") {
            e.grupos.push_back({f.notas.size(), e.posicao});
            continue;
        }
        if (t[0] == ')') {
            if (e.grupos.empty()) l.falha("')' without '('");
            int vezes = 1;
            if (t.size() > 1) {
                if (t.size() < 3 || t[1] != '*') l.falha("bad group end '" + t + "'");
                vezes = l.inteiro(t.substr(2), 1, 64, "repeat count");
            }
            Grupo g = e.grupos.back();
            e.grupos.pop_back();
            const int comprimento = e.posicao - g.inicio;
            const size_t fim = f.notas.size();
            for (int v = 1; v < vezes; ++v)
                for (size_t i = g.primeiraNota; i < fim; ++i) {
                    NotaPartitura n = f.notas[i];
                    n.inicio += comprimento * v;
                    f.notas.push_back(n);
                }
            e.posicao = g.inicio + comprimento * vezes;
            continue;
        }
        int forca = 96;
        if (t.back() == '!') { forca = 118; t.pop_back(); }
        else if (t.back() == '~') { forca = 72; t.pop_back(); }
        size_t barra = t.find('/');
        if (barra != std::string::npos) {
            e.duracao = l.inteiro(t.substr(barra + 1), 1, 256, "length");
            t = t.substr(0, barra);
        }
        if (t != "r") {
            std::istringstream acorde(t);
            std::string nome;
            while (std::getline(acorde, nome, '+')) {
                int k = teclaDaNota(nome);
                if (k < 0 || k > 127) l.falha("bad note '" + nome + "'");
                f.notas.push_back({e.posicao, e.duracao, k, forca});
            }
        }
        e.posicao += e.duracao;
    }
}

using Padrao = std::vector<NotaPartitura>;

}  // namespace

Partitura lerPartitura(const std::string& caminho) {
    std::ifstream entrada(caminho);
    Leitor l{caminho};
    if (!entrada) l.falha("cannot be read");
    Partitura p;
    p.arquivo = caminho;
    std::vector<EstadoFaixa> estados;
    std::map<std::string, std::pair<Padrao, int>> padroes;   // notes, length
    std::string padraoAtual;
    bool naBateria = false;
    std::string texto;
    while (std::getline(entrada, texto)) {
        ++l.linha;
        texto = semComentario(texto);
        std::istringstream campos(texto);
        std::string chave;
        if (!(campos >> chave)) continue;
        if (chave == "andamento" || chave == "compasso" || chave == "compassos" || chave == "tom" || chave == "reverb") {
            std::string valor;
            campos >> valor;
            if (chave == "andamento") p.andamento = l.real(valor, 30, 300, "tempo");
            else if (chave == "compassos") p.compassos = l.inteiro(valor, 1, 512, "bar count");
            else if (chave == "reverb") p.reverberacao = l.real(valor, 0, 1, "reverb");
            else if (chave == "tom") {
                std::string resto;
                std::getline(campos, resto);
                p.tom = valor + resto;
            } else {
                size_t barra = valor.find('/');
                if (barra == std::string::npos) l.falha("time signature must be n/4 or n/8");
                int n = l.inteiro(valor.substr(0, barra), 1, 16, "beats per bar");
                int d = l.inteiro(valor.substr(barra + 1), 4, 8, "beat unit");
                if (d != 4 && d != 8) l.falha("beat unit must be 4 or 8");
                p.semicolcheiasPorCompasso = n * 16 / d;
            }
            continue;
        }
        if (chave == "faixa" || chave == "bateria") {
            FaixaPartitura f;
            naBateria = chave == "bateria";
            padraoAtual.clear();
            if (naBateria) {
                f.nome = "drums";
                f.canal = 9;
                f.som = "bateria";
            } else if (!(campos >> f.nome)) l.falha("a part needs a name");
            bool temCanal = naBateria, temPrograma = naBateria;
            std::string opcao, valor;
            while (campos >> opcao) {
                if (!(campos >> valor)) l.falha("option '" + opcao + "' has no value");
                if (opcao == "canal" && !naBateria) { f.canal = l.inteiro(valor, 1, 16, "channel") - 1; temCanal = true; }
                else if (opcao == "programa" && !naBateria) { f.programa = l.inteiro(valor, 0, 127, "program"); temPrograma = true; }
                else if (opcao == "volume") f.volume = l.inteiro(valor, 0, 127, "volume");
                else if (opcao == "som") {
                    if (!vozConhecida(valor)) l.falha("unknown voice '" + valor + "'");
                    f.som = valor;
                }
                else if (opcao == "gate") f.gate = l.real(valor, 0.05, 1.0, "gate");
                else l.falha("unknown option '" + opcao + "'");
            }
            if (!temCanal || !temPrograma) l.falha("part '" + f.nome + "' needs canal and programa");
            if (!naBateria && f.canal == 9) l.falha("channel 10 is the drum part's; use 'bateria'");
            for (const FaixaPartitura& outra : p.faixas)
                if (outra.canal == f.canal) l.falha("two parts on channel " + std::to_string(f.canal + 1));
            if (f.som.empty()) f.som = "cordas";
            p.faixas.push_back(f);
            estados.push_back({});
            continue;
        }
        if (p.faixas.empty()) l.falha("unknown setting '" + chave + "'");
        FaixaPartitura& f = p.faixas.back();
        EstadoFaixa& e = estados.back();
        if (!naBateria) {
            std::istringstream tudo(texto);
            lerNotas(l, p, f, e, tudo);
            continue;
        }
        if (chave == "padrao") {
            if (!(campos >> padraoAtual)) l.falha("a pattern needs a name");
            if (padroes.count(padraoAtual)) l.falha("pattern '" + padraoAtual + "' defined twice");
            padroes[padraoAtual] = {{}, 0};
            continue;
        }
        if (chave == "tocar") {
            padraoAtual.clear();
            std::string nome;
            while (campos >> nome) {
                int vezes = 1;
                size_t estrela = nome.find('*');
                if (estrela != std::string::npos) {
                    vezes = l.inteiro(nome.substr(estrela + 1), 1, 256, "repeat count");
                    nome = nome.substr(0, estrela);
                }
                auto it = padroes.find(nome);
                if (it == padroes.end()) l.falha("unknown pattern '" + nome + "'");
                for (int v = 0; v < vezes; ++v) {
                    for (NotaPartitura n : it->second.first) {
                        n.inicio += e.posicao;
                        f.notas.push_back(n);
                    }
                    e.posicao += it->second.second;
                }
            }
            continue;
        }
        if (padraoAtual.empty()) l.falha("drum line outside a pattern");
        int k = 0;
        auto nome = nomesBateria().find(chave);
        k = nome != nomesBateria().end() ? nome->second : l.inteiro(chave, 27, 87, "drum key");
        std::string grade, pedaco;
        while (campos >> pedaco) grade += pedaco;
        auto& [notas, comprimento] = padroes[padraoAtual];
        int pos = 0;
        for (char c : grade) {
            if (c == '|') continue;
            if (c == 'x' || c == 'X' || c == 'o') notas.push_back({pos, 1, k, c == 'X' ? 122 : c == 'o' ? 70 : 100});
            else if (c != '.' && c != '-') l.falha(std::string("bad grid character '") + c + "'");
            ++pos;
        }
        if (comprimento != 0 && comprimento != pos) l.falha("grid lines of pattern '" + padraoAtual + "' differ in length");
        comprimento = pos;
    }
    l.linha = 0;
    if (p.compassos == 0) l.falha("no 'compassos' line");
    if (p.faixas.empty()) l.falha("no parts");
    for (size_t i = 0; i < p.faixas.size(); ++i) {
        if (!estados[i].grupos.empty()) l.falha("part '" + p.faixas[i].nome + "': '(' without ')'");
        if (estados[i].posicao != p.duracao())
            l.falha("part '" + p.faixas[i].nome + "' lasts " + std::to_string(estados[i].posicao) + " sixteenths, the tune " +
                    std::to_string(p.duracao()));
        std::stable_sort(p.faixas[i].notas.begin(), p.faixas[i].notas.end(),
                         [](const NotaPartitura& a, const NotaPartitura& b) { return a.inicio < b.inicio; });
    }
    return p;
}

ArquivoMidi paraMidi(const Partitura& p) {
    ArquivoMidi m;
    const int porSemicolcheia = m.ticksPorSeminima() / 4;
    m.andamento(p.andamento);
    for (const FaixaPartitura& f : p.faixas) {
        int faixa = m.novaFaixa(f.nome, f.canal, f.programa);
        m.volume(faixa, f.volume);
        for (const NotaPartitura& n : f.notas) {
            // Drums are struck: a short note; the others sound for their gate.
            double soa = f.canal == 9 ? 0.5 : n.duracao * f.gate;
            uint32_t ticks = uint32_t(std::max(1L, std::lround(soa * porSemicolcheia)));
            m.nota(faixa, uint32_t(n.inicio * porSemicolcheia), ticks, n.tecla, n.forca);
        }
    }
    m.definirFim(uint32_t(p.duracao() * porSemicolcheia));
    return m;
}
