// Records a game won by the pilot (tools/piloto) as a replay file: the demo that ships in the
// data folder, and the replays the window tests play through the real game.
//   kessarin-demonstracao DATA_FOLDER FILE PLAYERS HERO
// PLAYERS is 1 or 2, HERO player one's hero (1 or 2). Plays without a display (a
// memory bitmap stands for the screen) and without waiting; prints the frames.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include "arquivoNovo.h"
#include "arranque.h"
#include "partida.h"
#include "mundo.h"
#include "piloto.h"
#include "plataforma.h"
#include "reprise.h"
#include "versao.h"

namespace {

constexpr long LIMITE_DE_QUADROS = 20000;

int falhar(const std::string& oQue) {
    std::fprintf(stderr, "kessarin-demonstracao: %s\n", oQue.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) return falhar("usage: kessarin-demonstracao DATA_FOLDER FILE PLAYERS HERO");
    const int jogadores = std::atoi(argv[3]), heroi = std::atoi(argv[4]);
    if ((jogadores != 1 && jogadores != 2) || (heroi != 1 && heroi != 2)) return falhar("PLAYERS and HERO are 1 or 2");
    std::string destino = argv[2];
    if (destino[0] != '/') {
        char* aqui = getcwd(nullptr, 0);
        destino = std::string(aqui ? aqui : ".") + "/" + destino;
        std::free(aqui);
    }
    if (chdir(argv[1]) != 0) return falhar(std::string(argv[1]) + ": cannot be entered");
    if (install_allegro(SYSTEM_NONE, &errno, std::atexit) != 0) return falhar("the library does not start");
    set_color_depth(16);
    set_color_conversion(COLORCONV_TOTAL);
    esperasDesligadas = true;

    std::string erro = carregarMundo();
    uint64_t soma = 0;
    if (erro.empty()) erro = somarDadosDoJogo(soma);
    if (!erro.empty()) return falhar(erro);

    BITMAP* telaFalsa = create_bitmap(LARGURA_TELA, ALTURA_TELA);
    tela.definirEscolha(jogadores == 2 ? MODO_DOIS_JOGADORES : MODO_UM_JOGADOR, heroi);
    reiniciarPartida();
    inicializarInimigos();
    prepararHerois();
    Setup(telaFalsa);
    ResultadoDaPartida r;
    {
        Piloto piloto(telaFalsa);
        r = piloto.jogar(LIMITE_DE_QUADROS);
    }
    destroy_bitmap(telaFalsa);
    if (!r.terminou || !GameOver || NumeroEsferasCapturadas != 7) return falhar("the pilot did not win:\n" + r.diario);

    erro = escreverArquivoNovo(destino,
                               gravacaoDoRoteiro(r.roteiro, {KESSARIN_VERSAO, jogadores, heroi, soma}, FimGravado::Vencida));
    if (!erro.empty()) return falhar(destino + ": " + erro);
    std::printf("%ld frames\n", r.quadros);
    return 0;
}
