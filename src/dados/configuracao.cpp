// The settings file is read by our own reader rather than the library's: the
// library's keeps no line numbers, passes over a line it cannot read without a
// word, and would put the player's settings into the same global state as the
// library's own (the synthesizer's patch index lives there). This reader only
// ever sees bytes, which also lets it be fuzzed without the library.
#include "configuracao.h"

#include <algorithm>
#include <cctype>

#include "preencher.h"
#include "traducao.h"

namespace {

enum class Tipo { Escala, SimNao, Volume, Tecla, Botao, Velocidade, Idioma };

// One setting: its section and name, and where it goes. For a key `dono` is the
// player (0, 1), for a button the pad; `campo` is the field within.
struct Ajuste {
    const char* secao;
    const char* nome;
    Tipo tipo;
    int dono;
    int campo;
};

const char* const SECOES[] = {"general", "player1", "player2", "pad1", "pad2"};
const char* const TAREFAS_DA_TECLA[] = {"left", "right", "jump", "attack", "comeback"};
const char* const TAREFAS_DO_BOTAO[] = {"jump", "attack", "pause", "comeback"};

const Ajuste AJUSTES[] = {
    {"general", "scale", Tipo::Escala, -1, 0},
    {"general", "fullscreen", Tipo::SimNao, -1, 0},
    {"general", "music_volume", Tipo::Volume, -1, 0},
    {"general", "effects_volume", Tipo::Volume, -1, 1},
    {"general", "ghost", Tipo::SimNao, -1, 1},
    {"general", "speed", Tipo::Velocidade, -1, 0},
    {"general", "infinite_lives", Tipo::SimNao, -1, 2},
    {"general", "language", Tipo::Idioma, -1, 0},
    {"player1", "left", Tipo::Tecla, 0, 0},   {"player1", "right", Tipo::Tecla, 0, 1},
    {"player1", "jump", Tipo::Tecla, 0, 2},   {"player1", "attack", Tipo::Tecla, 0, 3},
    {"player1", "comeback", Tipo::Tecla, 0, 4},
    {"player2", "left", Tipo::Tecla, 1, 0},   {"player2", "right", Tipo::Tecla, 1, 1},
    {"player2", "jump", Tipo::Tecla, 1, 2},   {"player2", "attack", Tipo::Tecla, 1, 3},
    {"player2", "comeback", Tipo::Tecla, 1, 4},
    {"pad1", "jump", Tipo::Botao, 0, 0},      {"pad1", "attack", Tipo::Botao, 0, 1},
    {"pad1", "pause", Tipo::Botao, 0, 2},     {"pad1", "comeback", Tipo::Botao, 0, 3},
    {"pad2", "jump", Tipo::Botao, 1, 0},      {"pad2", "attack", Tipo::Botao, 1, 1},
    {"pad2", "pause", Tipo::Botao, 1, 2},     {"pad2", "comeback", Tipo::Botao, 1, 3},
};
constexpr int NUMERO_DE_AJUSTES = int(sizeof AJUSTES / sizeof AJUSTES[0]);

// The yes-or-no settings, by their field: fullscreen, ghost, infinite lives.
bool& simNao(Configuracao& c, int campo) {
    bool* const campos[] = {&c.telaCheia, &c.fantasma, &c.vidasInfinitas};
    return *campos[campo];
}
bool simNao(const Configuracao& c, int campo) {
    const bool campos[] = {c.telaCheia, c.fantasma, c.vidasInfinitas};
    return campos[campo];
}

int& tecla(Controles& c, int jogador, int campo) { return teclaDaTarefa(c.teclas[jogador], campo); }

int& botao(Controles& c, int pad, int campo) { return botaoDaTarefa(c.botoes[pad], campo); }

std::string aparar(const std::string& s) {
    size_t a = 0, b = s.size();
    while (a < b && (s[a] == ' ' || s[a] == '\t')) ++a;
    while (b > a && (s[b - 1] == ' ' || s[b - 1] == '\t' || s[b - 1] == '\r')) --b;
    return s.substr(a, b - a);
}

std::string minusculo(std::string s) {
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Text from the file as a message shows it: printable, on one line, short.
std::string citar(const std::string& s) {
    std::string r = "\"";
    for (size_t i = 0; i < s.size() && i < 40; ++i) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        r += c >= 32 && c < 127 ? char(c) : '?';
    }
    if (s.size() > 40) r += "...";
    return r + "\"";
}

bool numero(const std::string& s, int minimo, int maximo, int& valor) {
    if (s.empty() || s.size() > 9) return false;
    long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    if (v < minimo || v > maximo) return false;
    valor = int(v);
    return true;
}

bool simOuNao(const std::string& s, bool& valor) {
    const std::string m = minusculo(s);
    if (m == "yes" || m == "true" || m == "on" || m == "1") return valor = true, true;
    if (m == "no" || m == "false" || m == "off" || m == "0") return valor = false, true;
    return false;
}

// A UTF-8 byte-order mark, as some editors begin a file: not part of the text.
bool temMarcaDeOrdem(const std::string& texto) { return texto.compare(0, 3, "\xEF\xBB\xBF") == 0; }

std::string nomeDoAjuste(const Ajuste& a) { return std::string("[") + a.secao + "] " + a.nome; }

// Where a key or button was set: the line, 0 for the default.
struct Origem {
    int linha = 0;
    int ajuste = -1;
};

// One player's keys, or one pad's buttons: a key (button) may do one job only,
// and a player's key none of the shared ones. A job set by the file that
// collides with a default, or with a job set on an earlier line, goes back to
// its default and is reported; that may free or take another key, so the check
// runs until nothing collides.
template <typename Valor, typename Padrao>
void resolverConflitos(int n, Valor valor, Padrao padrao, Origem* origem, const std::string& nomeArquivo,
                       bool teclas, std::vector<std::string>& avisos) {
    for (bool mudou = true; mudou;) {
        mudou = false;
        int pior = -1;   // the job to put back: the one set on the latest line
        std::string motivo;
        for (int j = 0; j < n; ++j) {
            if (origem[j].linha == 0) continue;
            std::string porque;
            if (teclas && teclaComum(valor(j))) {
                // TRANSLATORS: %s is a key's name as the settings file writes it (SPACE, K); so are P, R, F1 and ESC.
                porque = preencher(_("%s is a key both players share (P, R, F1 and ESC)"), nomeDaTecla(valor(j)).c_str());
            } else {
                for (int k = 0; k < n && porque.empty(); ++k) {
                    if (k == j || valor(k) != valor(j) || (origem[k].linha != 0 && origem[k].linha >= origem[j].linha))
                        continue;
                    // TRANSLATORS: a job of the settings file by its name there (jump, attack), taken by default.
                    const std::string outro = origem[k].ajuste >= 0
                                                  ? nomeDoAjuste(AJUSTES[origem[k].ajuste])
                                                  : preencher(_("%s (by default)"),
                                                              teclas ? TAREFAS_DA_TECLA[k] : TAREFAS_DO_BOTAO[k]);
                    // TRANSLATORS: a key's name (SPACE, K) or a button's number, then the setting that has it.
                    porque = teclas ? preencher(_("%s is already %s"), nomeDaTecla(valor(j)).c_str(), outro.c_str())
                                    : preencher(_("button %d is already %s"), valor(j), outro.c_str());
                }
            }
            if (!porque.empty() && (pior < 0 || origem[j].linha > origem[pior].linha)) {
                pior = j;
                motivo = porque;
            }
        }
        if (pior < 0) break;
        const Ajuste& a = AJUSTES[origem[pior].ajuste];
        valor(pior) = padrao(pior);
        const std::string fica = teclas ? nomeDaTecla(padrao(pior)) : std::to_string(padrao(pior));
        // TRANSLATORS: why a key or button cannot be taken, the setting's name in the file (jump) and its default.
        avisos.push_back(nomeArquivo + ":" + std::to_string(origem[pior].linha) + ": " + nomeDoAjuste(a) + ": " +
                         preencher(_("%s: %s stays %s"), motivo.c_str(), a.nome, fica.c_str()));
        origem[pior] = Origem{};
        mudou = true;
    }
}

}  // namespace

bool idiomaValido(const std::string& codigo) {
    if (codigo == "auto") return true;
    auto letras = [&codigo](size_t de, size_t ate, char primeira) {
        for (size_t i = de; i < ate; ++i)
            if (codigo[i] < primeira || codigo[i] > primeira + 25) return false;
        return true;
    };
    const size_t traco = codigo.find('_');
    const size_t lingua = traco == std::string::npos ? codigo.size() : traco;
    if (lingua < 2 || lingua > 3 || !letras(0, lingua, 'a')) return false;
    return traco == std::string::npos || (codigo.size() == traco + 3 && letras(traco + 1, codigo.size(), 'A'));
}

LeituraDaConfiguracao lerConfiguracao(const std::string& texto, const std::string& nome) {
    LeituraDaConfiguracao r;
    auto ignorar = [&r](const std::string& porque) {
        r = LeituraDaConfiguracao{};
        r.ignorada = true;
        r.motivo = porque;
        r.avisos.push_back(preencher(_("%s: the settings file is ignored"), porque.c_str()));
        return r;
    };
    if (texto.size() > TAMANHO_MAXIMO_CONFIGURACAO)
        return ignorar(nome + ": " + preencher(_("is %s bytes, a settings file is at most %s"),
                                               std::to_string(texto.size()).c_str(),
                                               std::to_string(TAMANHO_MAXIMO_CONFIGURACAO).c_str()));

    Configuracao& c = r.configuracao;
    Controles padrao = controlesPadrao();
    int linhaDoAjuste[NUMERO_DE_AJUSTES] = {};
    Origem teclas[2][5], botoes[2][4];
    std::string secao = "general";
    bool secaoConhecida = true;
    size_t inicio = temMarcaDeOrdem(texto) ? 3 : 0;
    for (int numeroDaLinha = 1; inicio < texto.size(); ++numeroDaLinha) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        const std::string bruta = texto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        const std::string onde = nome + ":" + std::to_string(numeroDaLinha);
        if (bruta.find('\0') != std::string::npos) return ignorar(onde + ": " + _("a NUL byte: this is not text"));
        const std::string linha = aparar(bruta);
        if (linha.empty() || linha[0] == '#' || linha[0] == ';') continue;
        if (linha[0] == '[') {
            if (linha.back() != ']') return ignorar(onde + ": " + _("a section name without its ']'"));
            secao = minusculo(aparar(linha.substr(1, linha.size() - 2)));
            secaoConhecida = false;
            for (const char* s : SECOES) secaoConhecida |= secao == s;
            if (!secaoConhecida)
                // TRANSLATORS: the section names stay as the settings file writes them.
                r.avisos.push_back(onde + ": " +
                                   preencher(_("%s is not a section (general, player1, player2, pad1, pad2): its "
                                               "settings are skipped"),
                                             citar(secao).c_str()));
            continue;
        }
        const size_t igual = linha.find('=');
        if (igual == std::string::npos) return ignorar(onde + ": " + _("not a setting: no '='"));
        const std::string chave = minusculo(aparar(linha.substr(0, igual)));
        const std::string valor = aparar(linha.substr(igual + 1));
        if (chave.empty()) return ignorar(onde + ": " + _("a setting without a name before '='"));
        if (!secaoConhecida) continue;

        int qual = -1;
        for (int i = 0; i < NUMERO_DE_AJUSTES; ++i)
            if (secao == AJUSTES[i].secao && chave == AJUSTES[i].nome) qual = i;
        if (qual < 0) {
            r.avisos.push_back(onde + ": [" + secao + "] " + citar(chave) + ": " + _("not a setting: skipped"));
            continue;
        }
        const Ajuste& a = AJUSTES[qual];
        const std::string prefixo = onde + ": " + nomeDoAjuste(a) + ": ";
        if (linhaDoAjuste[qual]) {
            r.avisos.push_back(prefixo + preencher(_("already set on line %d: this one is skipped"), linhaDoAjuste[qual]));
            continue;
        }
        linhaDoAjuste[qual] = numeroDaLinha;
        switch (a.tipo) {
        case Tipo::Escala:
            if (!numero(valor, 0, ESCALA_MAXIMA_CONFIGURACAO, c.escala))
                r.avisos.push_back(prefixo + preencher(_("%s is not a whole number from 0 to %d: the scale stays 0 (the "
                                                         "largest that fits)"),
                                                       citar(valor).c_str(), ESCALA_MAXIMA_CONFIGURACAO));
            break;
        case Tipo::SimNao:
            if (!simOuNao(valor, simNao(c, a.campo)))
                // TRANSLATORS: yes and no are the values the settings file takes, and stay; the second %s is the
                // setting's name there (fullscreen, ghost).
                r.avisos.push_back(prefixo +
                                   preencher(_("%s is not yes or no: %s stays no"), citar(valor).c_str(), a.nome));
            break;
        case Tipo::Velocidade:
            if (!numero(valor, 50, 100, c.velocidade) || c.velocidade % 10 != 0) {
                c.velocidade = 100;
                r.avisos.push_back(prefixo + preencher(_("%s is not 50, 60, 70, 80, 90 or 100: the speed stays 100"),
                                                       citar(valor).c_str()));
            }
            break;
        case Tipo::Idioma:
            if (idiomaValido(valor))
                c.idioma = valor;
            else
                // TRANSLATORS: auto, en and pt_BR are values of the settings file, and stay.
                r.avisos.push_back(prefixo + preencher(_("%s is not auto or a language code such as en or pt_BR: the "
                                                         "language stays auto"),
                                                       citar(valor).c_str()));
            break;
        case Tipo::Volume:
            if (!numero(valor, 0, 100, a.campo == 0 ? c.volumeMusica : c.volumeEfeitos))
                r.avisos.push_back(prefixo + preencher(_("%s is not a whole number from 0 to 100: the volume stays 100"),
                                                       citar(valor).c_str()));
            break;
        case Tipo::Tecla: {
            const int t = teclaDoNome(valor);
            if (t < 0) {
                // TRANSLATORS: the value given, the setting's name in the file (jump) and its default key (UP).
                r.avisos.push_back(prefixo + preencher(_("%s is not a key name: %s stays %s"), citar(valor).c_str(), a.nome,
                                                       nomeDaTecla(tecla(padrao, a.dono, a.campo)).c_str()));
            } else {
                tecla(c.controles, a.dono, a.campo) = t;
                teclas[a.dono][a.campo] = {numeroDaLinha, qual};
            }
            break;
        }
        case Tipo::Botao: {
            int b = 0;
            if (!numero(valor, 0, BOTOES_DO_PAD - 1, b)) {
                r.avisos.push_back(prefixo + preencher(_("%s is not a button number from 0 to %d: %s stays %d"),
                                                       citar(valor).c_str(), BOTOES_DO_PAD - 1, a.nome,
                                                       botao(padrao, a.dono, a.campo)));
            } else {
                botao(c.controles, a.dono, a.campo) = b;
                botoes[a.dono][a.campo] = {numeroDaLinha, qual};
            }
            break;
        }
        }
    }

    for (int n = 0; n < 2; ++n) {
        resolverConflitos(
            5, [&](int j) -> int& { return tecla(c.controles, n, j); }, [&](int j) { return tecla(padrao, n, j); },
            teclas[n], nome, true, r.avisos);
        resolverConflitos(
            4, [&](int j) -> int& { return botao(c.controles, n, j); }, [&](int j) { return botao(padrao, n, j); },
            botoes[n], nome, false, r.avisos);
    }
    return r;
}

std::string textoDaConfiguracao(const Configuracao& c, const std::string& autor) {
    Controles controles = c.controles;
    std::string s = "# Kessarin settings, written by " + autor + " (kessarin(6) tells them all).\n[general]\n";
    s += "scale = " + std::to_string(c.escala) + "\n";
    s += std::string("fullscreen = ") + (c.telaCheia ? "yes" : "no") + "\n";
    s += "music_volume = " + std::to_string(c.volumeMusica) + "\n";
    s += "effects_volume = " + std::to_string(c.volumeEfeitos) + "\n";
    // The race and the assists only when set: a file of today's settings stays as it was.
    if (c.fantasma) s += "ghost = yes\n";
    if (c.velocidade != 100) s += "speed = " + std::to_string(c.velocidade) + "\n";
    if (c.vidasInfinitas) s += "infinite_lives = yes\n";
    if (c.idioma != "auto") s += "language = " + c.idioma + "\n";
    for (int n = 0; n < 2; ++n) {
        s += "\n[player" + std::to_string(n + 1) + "]\n";
        for (int j = 0; j < 5; ++j)
            s += std::string(TAREFAS_DA_TECLA[j]) + " = " + nomeDaTecla(tecla(controles, n, j)) + "\n";
    }
    for (int n = 0; n < 2; ++n) {
        s += "\n[pad" + std::to_string(n + 1) + "]\n";
        for (int j = 0; j < 4; ++j)
            s += std::string(TAREFAS_DO_BOTAO[j]) + " = " + std::to_string(botao(controles, n, j)) + "\n";
    }
    return s;
}

namespace {

// A setting's value as the file writes it.
std::string valorDoAjuste(const Configuracao& c, int i) {
    const Ajuste& a = AJUSTES[i];
    Controles controles = c.controles;
    switch (a.tipo) {
    case Tipo::Escala: return std::to_string(c.escala);
    case Tipo::SimNao: return simNao(c, a.campo) ? "yes" : "no";
    case Tipo::Velocidade: return std::to_string(c.velocidade);
    case Tipo::Idioma: return c.idioma;
    case Tipo::Volume: return std::to_string(a.campo == 0 ? c.volumeMusica : c.volumeEfeitos);
    case Tipo::Tecla: return nomeDaTecla(tecla(controles, a.dono, a.campo));
    case Tipo::Botao: return std::to_string(botao(controles, a.dono, a.campo));
    }
    return "";
}

}  // namespace

bool atualizarTextoDaConfiguracao(const std::string& texto, const Configuracao& c, std::string& novo) {
    const Configuracao antes = lerConfiguracao(texto, "").configuracao;
    const bool marca = temMarcaDeOrdem(texto);
    std::vector<std::string> linhas;
    for (size_t inicio = marca ? 3 : 0; inicio < texto.size();) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos) fim = texto.size();
        linhas.push_back(texto.substr(inicio, fim - inicio));
        inicio = fim + 1;
    }
    const std::string fimDeLinha = !linhas.empty() && !linhas[0].empty() && linhas[0].back() == '\r' ? "\r" : "";

    // Where each setting is set (its first line) and where each section ends.
    int linhaDoAjuste[NUMERO_DE_AJUSTES];
    std::fill(linhaDoAjuste, linhaDoAjuste + NUMERO_DE_AJUSTES, -1);
    int fimDaSecao[5] = {-1, -1, -1, -1, -1};   // the last line that belongs to it
    int primeiraSecao = -1;                     // the first section name: the top is [general]
    int secao = 0;
    for (int n = 0; n < int(linhas.size()); ++n) {
        const std::string linha = aparar(linhas[size_t(n)]);
        if (linha.empty() || linha[0] == '#' || linha[0] == ';') continue;
        if (linha[0] == '[') {
            if (primeiraSecao < 0) primeiraSecao = n;
            const std::string nome = minusculo(aparar(linha.substr(1, linha.size() - 2)));
            secao = -1;
            for (int s = 0; s < 5; ++s)
                if (nome == SECOES[s]) secao = s;
            if (secao >= 0) fimDaSecao[secao] = n;
            continue;
        }
        if (secao < 0) continue;
        fimDaSecao[secao] = n;
        const size_t igual = linha.find('=');
        if (igual == std::string::npos) continue;
        const std::string chave = minusculo(aparar(linha.substr(0, igual)));
        for (int i = 0; i < NUMERO_DE_AJUSTES; ++i)
            if (SECOES[secao] == std::string(AJUSTES[i].secao) && chave == AJUSTES[i].nome && linhaDoAjuste[i] < 0)
                linhaDoAjuste[i] = n;
    }

    std::vector<std::string> novas[5];   // lines to add, by section
    for (int i = 0; i < NUMERO_DE_AJUSTES; ++i) {
        const std::string valor = valorDoAjuste(c, i);
        if (valor == valorDoAjuste(antes, i)) continue;
        const int n = linhaDoAjuste[i];
        if (n < 0) {
            int s = 0;
            while (AJUSTES[i].secao != std::string(SECOES[s])) ++s;
            novas[s].push_back(std::string(AJUSTES[i].nome) + " = " + valor + fimDeLinha);
            continue;
        }
        // The value after '=' and its spaces; the line's own end stays.
        std::string& linha = linhas[size_t(n)];
        size_t depois = linha.find('=') + 1;
        while (depois < linha.size() && (linha[depois] == ' ' || linha[depois] == '\t')) ++depois;
        const bool cr = !linha.empty() && linha.back() == '\r';
        linha = linha.substr(0, depois) + valor + (cr ? "\r" : "");
    }

    // The additions, from the bottom up so that the line numbers above hold.
    std::vector<std::pair<int, int>> onde;   // (insert before this line, section)
    std::string secoesNovas;
    for (int s = 0; s < 5; ++s) {
        if (novas[s].empty()) continue;
        if (fimDaSecao[s] >= 0)
            onde.push_back({fimDaSecao[s] + 1, s});
        else if (s == 0)
            onde.push_back({primeiraSecao >= 0 ? primeiraSecao : int(linhas.size()), s});
        else {
            secoesNovas += fimDeLinha + "\n[" + SECOES[s] + "]" + fimDeLinha + "\n";
            for (const std::string& l : novas[s]) secoesNovas += l + "\n";
        }
    }
    std::sort(onde.begin(), onde.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [antesDe, s] : onde) linhas.insert(linhas.begin() + antesDe, novas[s].begin(), novas[s].end());

    novo = marca ? "\xEF\xBB\xBF" : "";
    for (const std::string& l : linhas) novo += l + "\n";   // a last line without its end gets one
    novo += secoesNovas;
    return lerConfiguracao(novo, "").configuracao == c;
}
