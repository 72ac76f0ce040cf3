// The level of a stretch of captured sound (16-bit stereo at 44100 Hz, raw), as the
// level rule of the sound tests reads it:
//   peak       the largest sample of either channel, in dB of full scale;
//   loudness   gated loudness after ITU-R BS.1770: both channels through the K
//              filter (a high shelf of +4 dB above ~1.7 kHz, a high-pass at ~38 Hz),
//              mean squares over 400 ms blocks every 100 ms summed over the two
//              channels, blocks under -70 dB left out, then those more than 10 dB
//              under the mean of the rest; -0.691 + 10 log10 of the kept blocks' mean.
// The silence before and after a sound is gated away, so a short effect and a long
// tune are measured over what sounds of each.
//   kessarin-nivel CAPTURE.raw [FIRST_FRAME LAST_FRAME]
// prints "PEAK LOUDNESS" in dB; LOUDNESS is -inf for silence.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

namespace {

constexpr double TAXA = 44100;
constexpr double PI = 3.141592653589793;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K filter at this rate, from their analogue corners.
Biquad prateleira() {
    const double f0 = 1681.974450955533, ganho = 3.999843853973347, q = 0.7071752369554196;
    const double k = std::tan(PI * f0 / TAXA), vh = std::pow(10.0, ganho / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

Biquad passaAlta() {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    const double k = std::tan(PI * f0 / TAXA), a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

double emDb(double potencia) {
    return potencia > 0 ? -0.691 + 10.0 * std::log10(potencia) : -std::numeric_limits<double>::infinity();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: kessarin-nivel CAPTURE.raw [FIRST_FRAME LAST_FRAME]\n");
        return 2;
    }
    std::ifstream entrada(argv[1], std::ios::binary);
    if (!entrada) {
        std::fprintf(stderr, "kessarin-nivel: %s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    size_t primeiro = 0, ultimo = bytes.size() / 4;
    if (argc == 4) {
        primeiro = std::min<size_t>(std::strtoul(argv[2], nullptr, 10), ultimo);
        ultimo = std::min<size_t>(std::strtoul(argv[3], nullptr, 10), ultimo);
    }

    Biquad filtros[2][2] = {{prateleira(), passaAlta()}, {prateleira(), passaAlta()}};
    int pico = 0;
    // squares of the filtered samples, summed per 100 ms step
    const size_t passo = size_t(TAXA / 10);
    std::vector<double> passos;
    double soma = 0;
    for (size_t q = primeiro; q < ultimo; ++q) {
        for (int c = 0; c < 2; ++c) {
            const size_t i = 4 * q + 2 * size_t(c);
            const int v = int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1]) << 8));
            pico = std::max(pico, std::abs(v));
            const double k = filtros[c][1](filtros[c][0](v / 32768.0));
            soma += k * k;
        }
        if ((q - primeiro + 1) % passo == 0) {
            passos.push_back(soma);
            soma = 0;
        }
    }
    if (soma > 0) passos.push_back(soma);  // the last part step, so that a sound at the very end counts

    // 400 ms blocks, each four steps; a stretch shorter than a block is one block.
    std::vector<double> blocos;
    for (size_t i = 0; i + 4 <= passos.size() || (i == 0 && !passos.empty()); ++i) {
        double s = 0;
        for (size_t j = i; j < i + 4 && j < passos.size(); ++j) s += passos[j];
        blocos.push_back(s / (4.0 * double(passo)));
    }
    auto media = [&](double limiar) {
        double total = 0;
        int n = 0;
        for (double b : blocos)
            if (emDb(b) > limiar) {
                total += b;
                ++n;
            }
        return n ? total / n : 0.0;
    };
    const double semSilencio = media(-70.0);
    const double sonoridade = emDb(media(emDb(semSilencio) - 10.0));
    std::printf("%.2f %.2f\n", pico ? 20.0 * std::log10(pico / 32768.0) : -std::numeric_limits<double>::infinity(),
                sonoridade);
    return 0;
}
