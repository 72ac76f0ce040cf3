// Kessarin: a two-player platformer. The whole game lives in the library; this is
// only its entry point.
#include "cabecalhos.h"
#include "jogo.h"

int main(int argc, char** argv) { return executarKessarin(argc, argv); }
END_OF_MAIN()
