// Placeholder samples and tunes: short tones. To be replaced by the composed ones.
#include "gerador.h"

#include <cmath>

static Amostra tom(double freq, double segundos) {
    Amostra a;
    a.valores.resize(size_t(segundos * a.taxa));
    for (size_t i = 0; i < a.valores.size(); ++i)
        a.valores[i] = float(0.5 * std::sin(2 * M_PI * freq * double(i) / a.taxa));
    return a;
}

static ArquivoMidi escala(int base) {
    ArquivoMidi m;
    m.andamento(120);
    int f = m.novaFaixa("melody", 0, 0);
    for (int i = 0; i < 8; ++i) m.nota(f, uint32_t(i * 240), 220, base + i * 2);
    return m;
}

void gerarSons(const Pastas& p) {
    gravarAmostra(tom(220, 0.15), p, "Korvanta_3_Max_1116.wav");
    gravarAmostra(tom(880, 0.2), p, "pegandoKessarin.wav");
    gravarAmostra(tom(110, 1.0), p, "GameOver.wav");
    gravarAmostra(tom(330, 2.0), p, "aa.wav");
    gravarAmostra(tom(262, 2.0), p, "Ossmuren.wav");
    gravarMidi(escala(60), p, "Pellonia_-_Bonus.mid");
    gravarMidi(escala(55), p, "Dornapel.mid");
    gravarMidi(escala(67), p, "Vlq_Clear.mid");
}
