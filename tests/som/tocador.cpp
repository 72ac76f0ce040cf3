// Plays one tune or sample of the data folder through the game's own sound set-up
// for a given time: the capture tests record what comes out. A sample is started
// with the arguments the game gives it (volume, pan, frequency, loop), so that the
// library's mixer scales it as it does in play.
//   kessarin-tocador TUNE.mid MILLISECONDS
//   kessarin-tocador SAMPLE.wav MILLISECONDS VOLUME PAN FREQUENCY LOOP
#include <allegro.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "sintetizador.h"

int main(int argc, char** argv) {
    const bool amostra = argc == 7;
    if (argc != 3 && !amostra) {
        std::fprintf(stderr, "usage: kessarin-tocador TUNE.mid MILLISECONDS\n"
                             "       kessarin-tocador SAMPLE.wav MILLISECONDS VOLUME PAN FREQUENCY LOOP\n");
        return 2;
    }
    if (allegro_init() != 0 || install_timer() != 0) {
        std::fprintf(stderr, "kessarin-tocador: cannot start the library: %s\n", allegro_error);
        return 1;
    }
    const std::string semMusica = configurarSintetizador();
    if (!semMusica.empty()) std::fprintf(stderr, "kessarin-tocador: music off: %s\n", semMusica.c_str());
    if (install_sound(DIGI_AUTODETECT, MIDI_AUTODETECT, nullptr) != 0) {
        std::fprintf(stderr, "kessarin-tocador: no sound: %s\n", allegro_error);
        return 1;
    }
    if (amostra) {
        SAMPLE* s = load_sample(argv[1]);
        if (!s) {
            std::fprintf(stderr, "kessarin-tocador: %s cannot be loaded\n", argv[1]);
            return 1;
        }
        std::fprintf(stderr, "kessarin-tocador: %s through %s\n", argv[1], digi_driver->name);
        if (play_sample(s, std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6])) < 0) {
            std::fprintf(stderr, "kessarin-tocador: %s cannot be played\n", argv[1]);
            return 1;
        }
    } else {
        std::fprintf(stderr, "kessarin-tocador: %s through %s\n", argv[1], midi_driver->name);
        MIDI* musica = load_midi(argv[1]);
        if (!musica || play_midi(musica, 0) != 0) {
            std::fprintf(stderr, "kessarin-tocador: %s cannot be played\n", argv[1]);
            return 1;
        }
    }
    rest(std::atoi(argv[2]));
    return 0;
}
END_OF_MAIN()
