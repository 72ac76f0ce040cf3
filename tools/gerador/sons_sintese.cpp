/*
 * Computes the game's sounds from sines and noise. A score goes through renderizarLaco, which
 * renders its notes one by one, as drums or as a melodic voice, and adds them into a buffer that
 * is one period of the loop, so tails wrap onto the start. Effects take another path: lerEfeitos
 * reads the list and checks it against the manifest, and sintetizarEfeito builds each effect from
 * its layers. Both renderers pass one seeded Ruido by reference or draw from it directly, so the
 * order in which notes and layers are made is part of the result.
 */
#include "sons_sintese.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "manifesto.h"
#include "saida.h"

namespace {

constexpr double PI2 = 6.283185307179586;

bool eEfeitoDoJogo(const std::string& nome) {
    for (const char* e : EFEITOS_SONOROS)
        if (nome == e) return true;
    return false;
}

// Deterministic noise: the same sources give the same bytes on every build.
struct Ruido {
    uint32_t estado;
    // The multiplication spreads small seeds such as 7 and 11 far apart. Unsigned arithmetic wraps
    // modulo 2^32, which this kind of generator counts on.
    explicit Ruido(uint32_t semente) : estado(semente * 2654435761u + 1u) {}
    float operator()() {
        estado = estado * 1664525u + 1013904223u;
        // Drops the low 8 bits, which repeat soonest in such a generator. The remaining 24 bits
        // fit a float exactly and give values from -1 up to just below 1.
        return float(int32_t(estado >> 8) - (1 << 23)) / float(1 << 23);
    }
};

// A sine table read with linear interpolation, phases counted in table steps: the
// renderer reads some hundred million sines, and the table is exact to well under
// one step of 16-bit sound.
constexpr int PASSOS_SENO = 4096;

const double* tabelaSeno() {
    static const std::vector<double> tabela = [] {
        // One entry more than the steps, because lerSeno also reads the entry after its index:
        // phase 4095.5 needs t[4095] and t[4096].
        std::vector<double> t(PASSOS_SENO + 1);
        for (int i = 0; i <= PASSOS_SENO; ++i) t[size_t(i)] = std::sin(PI2 * i / PASSOS_SENO);
        return t;
    }();
    return tabela.data();
}

// The phase must lie in 0 <= passo < PASSOS_SENO, as nothing is wrapped or checked here; somar
// keeps its phases in that range.
inline double lerSeno(const double* t, double passo) {
    const int i = int(passo);
    return t[i] + (t[i + 1] - t[i]) * (passo - i);
}

// Equal temperament around key 69 at 440 Hz, 12 keys to the octave: key 81 gives 880 Hz and key 60
// about 261.6 Hz.
double frequencia(int tecla) { return 440.0 * std::pow(2.0, (tecla - 69) / 12.0); }

// Amplitude of a note: linear attack, hold while the key is down, linear release.
double envoltoria(double t, double ataque, double duracao, double soltura) {
    if (t < 0) return 0;
    double a = t < ataque ? t / ataque : 1.0;
    // The release multiplies the attack level, so a note let go before its attack ends doesn't
    // jump. With duracao 0.5 and soltura 0.2, the factor at t = 0.6 is 1 - 0.1 / 0.2 = 0.5.
    if (t > duracao) a *= std::max(0.0, 1.0 - (t - duracao) / soltura);
    return a;
}

// queda 0 holds a partial steady; otherwise its level follows exp(-queda * t), so 0.3 leaves about
// 0.74 after one second.
struct Parcial {
    double razao, amplitude, queda;  // frequency ratio, level, decay per second
};

// Sum of sine partials, each with its own exponential decay, under the envelope.
void somar(std::vector<float>& v, int taxa, double f, double ataque, double duracao, double soltura,
           const std::vector<Parcial>& parciais, double vibrato, Ruido& r) {
    // Partials at or above this limit are left out, a little below half the sample rate, since
    // they would fold back as false lower tones.
    const double nyquist = taxa * 0.45;
    const double* tabela = tabelaSeno();
    const double passosPorHz = double(PASSOS_SENO) / taxa;
    std::vector<double> fase(parciais.size()), nivel(parciais.size()), queda(parciais.size());
    for (size_t k = 0; k < parciais.size(); ++k) {
        // Random starting phases keep the partials from all peaking together. The factor 0.999
        // keeps the phase inside the table. Each partial takes one number from r, so adding a
        // partial to a voice changes the noise of everything rendered after it.
        fase[k] = (r() + 1.0) * 0.5 * PASSOS_SENO * 0.999;
        nivel[k] = parciais[k].amplitude;
        queda[k] = std::exp(-parciais[k].queda / taxa);  // decay per sample
    }
    double vfase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        double t = double(i) / taxa;
        double env = envoltoria(t, ataque, duracao, soltura);
        // The envelope is also 0 on the first sample, so the test on t keeps the loop from ending
        // before the attack has begun.
        if (env <= 0 && t > ataque) break;
        // vibrato fades in after a moment, like a player's
        double vib = 1.0 + vibrato * std::min(1.0, std::max(0.0, (t - 0.25) * 3.0)) * std::sin(vfase);
        // The vibrato turns 5.3 times a second. Its depth is 0 until 0.25 s and full from about
        // 0.58 s, so short notes stay straight.
        vfase += PI2 * 5.3 / taxa;
        double s = 0;
        for (size_t k = 0; k < parciais.size(); ++k) {
            double fk = f * parciais[k].razao * vib;
            if (fk >= nyquist) continue;
            s += nivel[k] * lerSeno(tabela, fase[k]);
            nivel[k] *= queda[k];
            fase[k] += fk * passosPorHz;
            // One subtraction is enough: fk is below 0.45 of the sample rate, so a step is less
            // than 0.45 of the table.
            if (fase[k] >= PASSOS_SENO) fase[k] -= PASSOS_SENO;
        }
        v[i] += float(s * env);
    }
}

// Harmonic k has level 1 / k^inclinacao and decays faster the higher it is. For the harp (10, 1.4,
// 1.4, 0.9), harmonic 2 has level about 0.38 and decay 1.4 + 0.9 = 2.3 per second.
std::vector<Parcial> harmonicos(int n, double inclinacao, double queda0, double quedaPorHarmonico) {
    std::vector<Parcial> p;
    for (int k = 1; k <= n; ++k)
        p.push_back({double(k), 1.0 / std::pow(double(k), inclinacao), queda0 + quedaPorHarmonico * (k - 1)});
    return p;
}

// A filtered noise burst for the drum voices.
void ruidoFiltrado(std::vector<float>& v, int taxa, double queda, double passaAlta, double ganho, Ruido& r) {
    // passaAlta is the corner in Hz. The filter passes changes between samples and lets a steady
    // level die away, so a higher corner leaves a thinner hiss.
    double a = std::exp(-PI2 * passaAlta / taxa), anterior = 0, saida = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        double x = r();
        saida = a * (saida + x - anterior);  // one-pole high-pass
        anterior = x;
        // Adds to what v already holds, so voices can be stacked in one buffer. With queda 0 the
        // noise doesn't fade by itself, and the flute shapes it with an envelope of its own.
        v[i] += float(ganho * saida * std::exp(-queda * double(i) / taxa));
    }
}

// A sine whose pitch falls from f0 towards f1 at quedaTom per second while its level falls at
// quedaAmp. The phase is summed sample by sample because the pitch changes; sin(2 pi f t) with a
// moving f would give the wrong pitch.
void tambor(std::vector<float>& v, int taxa, double f0, double f1, double quedaTom, double quedaAmp, double ganho) {
    double fase = 0;
    for (size_t i = 0; i < v.size(); ++i) {
        double t = double(i) / taxa;
        double f = f1 + (f0 - f1) * std::exp(-quedaTom * t);
        fase += PI2 * f / taxa;
        v[i] += float(ganho * std::sin(fase) * std::exp(-quedaAmp * t));
    }
}

// One drum hit by General MIDI drum key.
std::vector<float> bateria(int tecla, int taxa, Ruido& r) {
    // Drum hits have a fixed length of 1.5 s and ignore the length written in the score; their
    // decays end them.
    std::vector<float> v(size_t(taxa * 1.5), 0.0f);
    switch (tecla) {
    case 35: case 36:
        tambor(v, taxa, 130, 46, 28, 7, 1.0);
        ruidoFiltrado(v, taxa, 300, 2000, 0.15, r);
        break;
    case 38: case 40: case 37: case 39:
        ruidoFiltrado(v, taxa, tecla == 37 ? 60 : 16, 900, 0.55, r);
        tambor(v, taxa, 210, 175, 20, 22, 0.45);
        break;
    case 42: case 44: case 54: case 82: case 70:
        ruidoFiltrado(v, taxa, 55, 7000, 0.35, r);
        break;
    case 46:
        ruidoFiltrado(v, taxa, 9, 6500, 0.35, r);
        break;
    case 49: case 55: case 57: case 52:
        ruidoFiltrado(v, taxa, 2.6, 4500, 0.45, r);
        break;
    case 51: case 53: case 59:
        ruidoFiltrado(v, taxa, 6, 8000, 0.2, r);
        for (double m : {1.0, 1.48, 2.11}) tambor(v, taxa, 3100 * m, 3100 * m, 1, 5, 0.05);
        break;
    case 81: case 80:
        tambor(v, taxa, 4200, 4200, 1, tecla == 80 ? 30 : 3, 0.2);
        break;
    default: {  // toms: pitch rising with the key
        // Key 41 gives 70 Hz and each key adds 14 Hz, so key 45 settles at 126 Hz after starting
        // at 189 Hz. Any key without a case above lands here too.
        double f = 70 + (tecla - 41) * 14.0;
        tambor(v, taxa, f * 1.5, f, 14, 6.5, 0.9);
        ruidoFiltrado(v, taxa, 90, 1500, 0.1, r);
    }
    }
    return v;
}

// One note of a melodic voice, with the tail it rings on with after the key is let go.
std::vector<float> nota(const std::string& som, int tecla, double duracao, int taxa, Ruido& r,
                        const std::string& arquivo) {
    double f = frequencia(tecla);
    // The buffer holds the note plus its tail in seconds. The tail must cover the release given to
    // somar, or the sound is cut off with a click.
    auto vetor = [&](double cauda) { return std::vector<float>(size_t((duracao + cauda) * taxa) + 1, 0.0f); };
    std::vector<float> v;
    if (som == "flauta") {
        v = vetor(0.2);
        somar(v, taxa, f, 0.07, duracao, 0.15, {{1, 1, 0}, {2, 0.22, 0.3}, {3, 0.1, 0.5}, {4, 0.04, 0.8}}, 0.005, r);
        std::vector<float> sopro(v.size(), 0.0f);
        ruidoFiltrado(sopro, taxa, 0, 2500, 0.03, r);
        for (size_t i = 0; i < v.size(); ++i) v[i] += sopro[i] * float(envoltoria(double(i) / taxa, 0.05, duracao, 0.1));
    } else if (som == "cordas") {
        v = vetor(0.7);
        // Three copies slightly apart in pitch beat against each other like several players. Their
        // levels add up, which the factor 0.45 below makes up for.
        for (double d : {0.997, 1.0, 1.0035}) somar(v, taxa, f * d, 0.28, duracao, 0.6, harmonicos(9, 1.25, 0, 0.08), 0.0, r);
        for (float& x : v) x *= 0.45f;
    } else if (som == "harpa") {
        v = vetor(1.6);
        // A plucked string isn't stopped when the key is let go: the release starts 1.5 s later,
        // and 1.5 + 0.1 fills the 1.6 s tail. Until then the partials' own decays shape the sound.
        // The bell and the timpani work the same way.
        somar(v, taxa, f, 0.004, duracao + 1.5, 0.1, harmonicos(10, 1.4, 1.4, 0.9), 0.0, r);
    } else if (som == "sino") {
        v = vetor(2.2);
        somar(v, taxa, f, 0.002, duracao + 2.1, 0.1, {{1, 1, 1.3}, {2.76, 0.45, 2.6}, {5.40, 0.22, 4.5}, {8.93, 0.1, 7}}, 0.0, r);
    } else if (som == "baixo") {
        v = vetor(0.1);
        somar(v, taxa, f, 0.012, duracao, 0.08, {{1, 1, 0.9}, {2, 0.4, 2.2}, {3, 0.14, 3.5}, {4, 0.05, 5}}, 0.0, r);
    } else if (som == "trompa") {
        v = vetor(0.2);
        somar(v, taxa, f, 0.05, duracao, 0.16, {{1, 1, 0}, {2, 0.7, 0.1}, {3, 0.45, 0.2}, {4, 0.28, 0.3}, {5, 0.16, 0.4}, {6, 0.09, 0.5}, {7, 0.05, 0.6}}, 0.004, r);
        for (float& x : v) x *= 0.6f;
    } else if (som == "coro") {
        v = vetor(0.5);
        std::vector<Parcial> p;
        for (int k = 1; k <= 12; ++k) {
            double fk = f * k;
            // Two resonances stay at 730 and 1100 Hz whatever the key, which makes the sound a
            // vowel. For 440 Hz, harmonic 1 gets about 0.44, while harmonic 2 at 880 Hz gets about
            // 1.22 / 1.41 = 0.86 and is the louder one.
            double formantes = std::exp(-std::pow((fk - 730) / 260, 2)) + 0.6 * std::exp(-std::pow((fk - 1100) / 300, 2)) + 0.15;
            p.push_back({double(k), formantes / std::sqrt(double(k)), 0});
        }
        somar(v, taxa, f, 0.22, duracao, 0.45, p, 0.006, r);
        for (float& x : v) x *= 0.5f;
    } else if (som == "timpano") {
        v = vetor(1.4);
        somar(v, taxa, f, 0.003, duracao + 1.3, 0.1, {{1, 1, 2.2}, {1.5, 0.5, 3}, {1.98, 0.3, 4}, {2.44, 0.15, 5}}, 0.0, r);
        std::vector<float> golpe(v.size(), 0.0f);
        ruidoFiltrado(golpe, taxa, 40, 300, 0.3, r);
        for (size_t i = 0; i < v.size(); ++i) v[i] += golpe[i];
    } else {
        falhaGerador(arquivo, "unknown voice '" + som + "'");
    }
    return v;
}

// Adds a sound into one period of a loop, wrapping what runs past the end.
void somarCircular(std::vector<float>& laco, const std::vector<float>& som, size_t inicio, float ganho) {
    const size_t n = laco.size();
    // In a loop of 1000 samples, a 300-sample sound starting at 900 puts its last 200 samples on
    // 0..199. A sound longer than the loop wraps more than once. The loop must not be empty when
    // there is a sound to add.
    for (size_t i = 0; i < som.size(); ++i) laco[(inicio + i) % n] += som[i] * ganho;
}

// A small room (four damped combs and two all-passes). Run over two periods of the
// loop and keep the second, so that the tail of the end rings on into the start.
std::vector<float> reverbCircular(const std::vector<float>& seco, int taxa, double molhado) {
    // The delays are counted in samples at 44100 Hz and scaled to the rate in use, so the room
    // keeps its size: 1116 becomes 558 at 22050 Hz. A line must keep at least one sample, since
    // positions are taken modulo its length.
    const double escala = taxa / 44100.0;
    const int combs[4] = {1116, 1188, 1277, 1356}, passaTudo[2] = {556, 441};
    std::vector<std::vector<float>> linhaC, linhaA;
    std::vector<double> filtro(4, 0.0);
    for (int d : combs) linhaC.emplace_back(size_t(d * escala), 0.0f);
    for (int d : passaTudo) linhaA.emplace_back(size_t(d * escala), 0.0f);
    std::vector<size_t> posC(4, 0), posA(2, 0);
    const size_t n = seco.size();
    std::vector<float> saida(n);
    for (size_t i = 0; i < 2 * n; ++i) {
        float x = seco[i % n] * 0.25f, y = 0;
        for (size_t c = 0; c < 4; ++c) {
            float atraso = linhaC[c][posC[c]];
            filtro[c] = atraso * 0.7 + filtro[c] * 0.3;  // damping: highs die first
            // The feedback of 0.8 must stay below 1, or the echoes would grow instead of dying
            // out.
            linhaC[c][posC[c]] = float(x + filtro[c] * 0.8);
            posC[c] = (posC[c] + 1) % linhaC[c].size();
            y += atraso;
        }
        for (size_t a = 0; a < 2; ++a) {
            float atraso = linhaA[a][posA[a]];
            linhaA[a][posA[a]] = y + atraso * 0.5f;
            y = atraso - y * 0.5f;
            posA[a] = (posA[a] + 1) % linhaA[a].size();
        }
        // The first pass only fills the delay lines; the second is stored, mixed with the dry
        // sound in shares that add up to 1.
        if (i >= n) saida[i - n] = float(seco[i - n] * (1.0 - molhado) + y * molhado);
    }
    return saida;
}

// Takes out the constant offset by subtracting the mean. An empty buffer has no samples to change
// and stays empty.
void tirarMedia(std::vector<float>& v) {
    double soma = 0;
    for (float x : v) soma += x;
    const float media = float(soma / double(v.size()));
    for (float& x : v) x -= media;
}

}  // namespace

// 'bateria' is accepted here although nota has no branch for it: renderizarLaco picks the drums by
// channel 9, not by the voice's name.
bool vozConhecida(const std::string& som) {
    for (const char* v : {"flauta", "cordas", "harpa", "sino", "baixo", "trompa", "coro", "timpano", "bateria"})
        if (som == v) return true;
    return false;
}

Amostra renderizarLaco(const Partitura& p, int taxa) {
    Amostra a;
    a.taxa = taxa;
    // At 44100 Hz and 120 quarter notes per minute a sixteenth lasts 5512.5 samples. It stays a
    // fraction, and each start is rounded from its exact position, so rounding errors don't add up
    // along the tune.
    const double amostrasPorSemicolcheia = taxa * 15.0 / p.andamento;
    const size_t total = size_t(std::lround(p.duracao() * amostrasPorSemicolcheia));
    a.valores.assign(total, 0.0f);
    // A fixed seed, fresh for each score, keeps one tune from changing another. Inside a tune the
    // notes share it in order of part and note.
    Ruido r(7);
    for (const FaixaPartitura& f : p.faixas) {
        for (const NotaPartitura& n : f.notas) {
            std::vector<float> som = f.canal == 9 ? bateria(n.tecla, taxa, r)
                                                  : nota(f.som, n.tecla, p.segundos(n.duracao) * f.gate, taxa, r, p.arquivo);
            // Volume and velocity each count as a share of 127: volume 100 with velocity 96 gives
            // 0.787 * 0.756, about 0.6.
            float ganho = float(f.volume / 127.0 * n.forca / 127.0);
            somarCircular(a.valores, som, size_t(std::lround(n.inicio * amostrasPorSemicolcheia)), ganho);
        }
    }
    // The reverb needs the finished loop with its wrapped tails, so it can't be applied note by
    // note.
    if (p.reverberacao > 0) a.valores = reverbCircular(a.valores, taxa, p.reverberacao);
    tirarMedia(a.valores);
    a.normalizar(0.85f);
    tirarMedia(a.valores);
    return a;
}

namespace {

double valorCamada(const std::string& arquivo, int linha, const std::string& chave, const std::string& valor) {
    int k = teclaDaNota(valor);
    // Note names count only for keys beginning with "freq": freq=a4 becomes 440, while dur=a4 goes
    // on to the number check and fails there.
    if (k >= 0 && chave.rfind("freq", 0) == 0) return frequencia(k);
    size_t fim = 0;
    double v = 0;
    try {
        v = std::stod(valor, &fim);
    } catch (...) {
        fim = 0;
    }
    // The whole text must be a number: "0.5s" stops after 3 of its 4 characters and is refused.
    // Text that std::stod throws on arrives here with fim 0, so it is reported with its line like
    // the rest.
    if (fim == 0 || fim != valor.size() || v < 0)
        falhaGerador(arquivo, "line " + std::to_string(linha) + ": bad value '" + valor + "' for " + chave);
    return v;
}

}  // namespace

// The effect list: 'efeito FILE.wav [pico P] [saturacao D]' starts an effect; each following
// 'camada key=value ...' line adds a layer (keys: onda freq freq_fim inicio dur
// ganho ataque sustento corte agudo vibrato vib_freq; a freq may be a note name).
std::vector<Efeito> lerEfeitos(const std::string& caminho) {
    std::ifstream entrada(caminho);
    if (!entrada) falhaGerador(caminho, "cannot be read");
    std::vector<Efeito> efeitos;
    std::string texto;
    int linha = 0;
    // Captures linha by reference, so a message carries the line being read at the time of the
    // call.
    auto falha = [&](const std::string& o) { falhaGerador(caminho, "line " + std::to_string(linha) + ": " + o); };
    while (std::getline(entrada, texto)) {
        ++linha;
        texto = semComentario(texto);
        std::istringstream campos(texto);
        std::string chave;
        if (!(campos >> chave)) continue;
        if (chave == "efeito") {
            Efeito e;
            if (!(campos >> e.nome)) falha("an effect needs a file name");
            // The samples made here are the manifest's, which the game loads.
            if (!eEfeitoDoJogo(e.nome))
                falha("effect " + e.nome + " is not one of the game's samples (src/base/manifesto_arquivos.h)");
            // Together with the manifest check above and the one after the loop, this makes the
            // list match the game's samples, each made once.
            for (const Efeito& antes : efeitos)
                if (antes.nome == e.nome) falha("effect " + e.nome + " is made twice");
            std::string opcao, valor;
            while (campos >> opcao >> valor) {
                if (opcao == "pico") {
                    e.pico = valorCamada(caminho, linha, opcao, valor);
                    if (e.pico <= 0 || e.pico > 1) falha("pico " + valor + " is outside 0..1");
                }
                else if (opcao == "saturacao") e.saturacao = valorCamada(caminho, linha, opcao, valor);
                else falha("unknown option '" + opcao + "'");
            }
            efeitos.push_back(e);
            continue;
        }
        if (chave != "camada") falha("unknown line '" + chave + "'");
        if (efeitos.empty()) falha("layer before any effect");
        Camada c;
        std::string par;
        while (campos >> par) {
            size_t igual = par.find('=');
            if (igual == std::string::npos) falha("expected key=value, got '" + par + "'");
            // Splits at the first '=', so any further one stays in the value.
            std::string k = par.substr(0, igual), v = par.substr(igual + 1);
            if (k == "onda") {
                if (v != "seno" && v != "triangulo" && v != "quadrada" && v != "serra" && v != "ruido" && v != "sino")
                    falha("unknown wave '" + v + "'");
                c.onda = v;
                continue;
            }
            double x = valorCamada(caminho, linha, k, v);
            if (k == "freq") c.freq = x;
            else if (k == "freq_fim") c.freqFim = x;
            else if (k == "inicio") c.inicio = x;
            else if (k == "dur") c.dur = x;
            else if (k == "ganho") c.ganho = x;
            else if (k == "ataque") c.ataque = std::max(x, 0.0005);
            else if (k == "sustento") c.sustento = std::min(x, 1.0);
            else if (k == "corte") c.corte = x;
            else if (k == "agudo") c.agudo = x;
            else if (k == "vibrato") c.vibrato = x;
            else if (k == "vib_freq") c.vibFreq = x;
            else falha("unknown key '" + k + "'");
        }
        // Negative values were refused by valorCamada, so this catches dur=0, which would give a
        // layer without samples. A layer that leaves dur out keeps the default of 0.2 s.
        if (c.dur <= 0) falha("a layer needs dur > 0");
        efeitos.back().camadas.push_back(c);
    }
    // The reverse check: names unknown to the game were refused while reading, and here a sample
    // the game expects but the list lacks is an error.
    for (const char* nome : EFEITOS_SONOROS) {
        bool feito = false;
        for (const Efeito& e : efeitos) feito = feito || e.nome == nome;
        if (!feito) falhaGerador(caminho, std::string("sample ") + nome + " of the game is made by no effect");
    }
    return efeitos;
}

Amostra sintetizarEfeito(const Efeito& e, int taxa) {
    Amostra a;
    a.taxa = taxa;
    // Seeded anew for each effect, so editing one effect leaves the others' noise as it was.
    // Layers of the same effect draw on in turn and so get different noise.
    Ruido r(11);
    for (const Camada& c : e.camadas) {
        const size_t n = size_t(c.dur * taxa);
        Amostra camada;
        camada.taxa = taxa;
        camada.valores.assign(n, 0.0f);
        double fase = 0, vfase = 0, baixa = 0, alta = 0, anterior = 0;
        // With corte 0 the factor is 1 and the low-pass hands the wave through unchanged.
        const double aBaixa = c.corte > 0 ? 1.0 - std::exp(-PI2 * c.corte / taxa) : 1.0;
        const double aAlta = c.agudo > 0 ? std::exp(-PI2 * c.agudo / taxa) : 0.0;
        std::vector<double> fasesSino(4, 0.0);
        for (size_t i = 0; i < n; ++i) {
            const double t = double(i) / taxa, u = t / c.dur;
            // The glide is even in pitch rather than in Hz: from 880 to 220 it passes 440 halfway.
            double f = c.freqFim > 0 ? c.freq * std::pow(c.freqFim / c.freq, u) : c.freq;
            // The depth is in semitones: at 1 the pitch swings between f / 1.059 and f * 1.059.
            f *= std::pow(2.0, c.vibrato * std::sin(vfase) / 12.0);
            vfase += PI2 * c.vibFreq / taxa;
            double s = 0;
            if (c.onda == "ruido") {
                s = r();
            } else if (c.onda == "sino") {
                const double razoes[4] = {1, 2.76, 5.4, 8.93}, niveis[4] = {1, 0.45, 0.22, 0.1};
                for (size_t k = 0; k < 4; ++k) {
                    // The higher bell partials die sooner, measured on the layer's length: partial
                    // k = 3 ends at e^-9 of its level, while k = 0 has only the common envelope.
                    if (f * razoes[k] < taxa * 0.45) s += niveis[k] * std::exp(-3.0 * double(k) * u) * std::sin(fasesSino[k]);
                    // Each partial keeps its own phase because the ratios aren't whole numbers;
                    // multiples of the shared fase would jump when it is wrapped. The phase moves
                    // on even while the partial is too high to be heard.
                    fasesSino[k] += PI2 * f * razoes[k] / taxa;
                }
            } else if (c.onda == "seno") {
                s = std::sin(fase);
            } else {
                // band-limited square, saw and triangle from their harmonics below Nyquist
                for (int k = 1; f * k < taxa * 0.45 && k < 40; ++k) {
                    if (c.onda == "serra") s += std::sin(fase * k) / k;
                    else if (k % 2 == 1 && c.onda == "quadrada") s += std::sin(fase * k) / k;
                    else if (k % 2 == 1) s += ((k / 2) % 2 ? -1.0 : 1.0) * std::sin(fase * k) / (double(k) * k);
                }
                // The triangle's harmonics add up to a peak of about 1.23, which 0.81 brings back
                // to about 1.
                s *= c.onda == "triangulo" ? 0.81 : 0.6;
            }
            fase += PI2 * f / taxa;
            // Keeps the phase small enough to stay precise. Removing whole turns doesn't disturb
            // the harmonics above, since they use whole multiples of it.
            if (fase > PI2 * 1e4) fase = std::fmod(fase, PI2);
            baixa += aBaixa * (s - baixa);
            s = baixa;
            if (c.agudo > 0) {
                // The high-pass works on the output of the low-pass, so a layer with both keeps
                // the band between agudo and corte.
                alta = aAlta * (alta + s - anterior);
                anterior = s;
                s = alta;
            }
            // attack, hold, then a decay to -60 dB at the end, and 3 ms of fade so it ends at 0
            double env = t < c.ataque ? t / c.ataque : 1.0;
            // With sustento 0.5, three quarters of the way through the factor is exp(-3.45), about
            // 0.03. The 1e-9 keeps the divisor above zero when sustento is 1.
            if (u > c.sustento) env *= std::exp(-6.9 * (u - c.sustento) / (1.0 - c.sustento + 1e-9));
            env *= std::min(1.0, (c.dur - t) / 0.003);
            camada.valores[i] = float(s * env * c.ganho);
        }
        a.misturar(camada, c.inicio);
    }
    if (e.saturacao > 0) {
        // Brought to full scale first, so the same drive bends every mix alike, however loud its
        // layers add up.
        a.normalizar(1.0f);
        const double d = e.saturacao, escala = std::tanh(d);
        // Dividing by tanh(d) keeps full scale at full scale while quieter parts rise: with drive
        // 2, a sample of 0.5 becomes 0.76 / 0.96, about 0.79.
        for (float& x : a.valores) x = float(std::tanh(d * x) / escala);
    }
    // Comes after the soft clip, which can shift the mean of a lopsided wave, and before the final
    // level, so that the peak is measured without the offset.
    tirarMedia(a.valores);
    a.normalizar(float(e.pico));
    // the first and last samples at rest, so starting and ending never click
    if (!a.valores.empty()) a.valores.front() = a.valores.back() = 0.0f;
    return a;
}
