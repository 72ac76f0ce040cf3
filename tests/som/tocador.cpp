// Plays one tune of the data folder through the game's own synthesizer set-up for a
// given time: the tune-capture test records what comes out.
//   kessarin-tocador TUNE.mid MILLISECONDS
#include <allegro.h>

#include <cstdio>
#include <string>
#include <cstdlib>

#include "sintetizador.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: kessarin-tocador TUNE.mid MILLISECONDS\n");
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
    std::fprintf(stderr, "kessarin-tocador: %s through %s\n", argv[1], midi_driver->name);
    MIDI* musica = load_midi(argv[1]);
    if (!musica || play_midi(musica, 0) != 0) {
        std::fprintf(stderr, "kessarin-tocador: %s cannot be played\n", argv[1]);
        return 1;
    }
    rest(std::atoi(argv[2]));
    return 0;
}
END_OF_MAIN()
