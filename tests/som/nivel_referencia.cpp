// The loudness of a captured sound (16-bit stereo at 44100 Hz, raw) by libebur128,
// the reference the sound tests hold kessarin-nivel's measure to.
//   kessarin-nivel-referencia CAPTURE.raw
// prints the gated loudness in LUFS; -inf for silence.
#include <ebur128.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: kessarin-nivel-referencia CAPTURE.raw\n");
        return 2;
    }
    std::ifstream entrada(argv[1], std::ios::binary);
    if (!entrada) {
        std::fprintf(stderr, "kessarin-nivel-referencia: %s: cannot be read\n", argv[1]);
        return 1;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    std::vector<int16_t> amostras(bytes.size() / 2);
    for (size_t i = 0; i < amostras.size(); ++i)
        amostras[i] = int16_t(uint16_t(uint8_t(bytes[2 * i])) | uint16_t(uint8_t(bytes[2 * i + 1]) << 8));
    ebur128_state* estado = ebur128_init(2, 44100, EBUR128_MODE_I);
    double sonoridade = -std::numeric_limits<double>::infinity();
    if (!estado || ebur128_add_frames_short(estado, amostras.data(), amostras.size() / 2) != EBUR128_SUCCESS ||
        ebur128_loudness_global(estado, &sonoridade) != EBUR128_SUCCESS) {
        std::fprintf(stderr, "kessarin-nivel-referencia: %s: libebur128 failed\n", argv[1]);
        return 1;
    }
    ebur128_destroy(&estado);
    if (std::isinf(sonoridade)) sonoridade = -std::numeric_limits<double>::infinity();
    std::printf("%.2f\n", sonoridade);
    return 0;
}
