/*
 * Loads pictures, samples and tunes by name; a file that cannot be used ends the program through
 * falhaFatal. Each load is registered first, even one that then fails or is skipped. Samples and
 * tunes share one template, which reads the bytes, checks them, then has the library decode them
 * from memory.
 */
#include "carregamento.h"

#include <allegro.h>

#include <string>

#include "arquivos.h"
#include "formatos.h"
#include "imagens.h"
#include "manifesto.h"
#include "plataforma.h"

// While false, the sound loaders return null before reading anything.
bool lerSons = true;

BITMAP* carregarImagem(const char* nome, bool telaCheia) {
    registrarCarga(nome);
    BITMAP* b = lerImagem(nome);
    if (!b) falhaFatal(std::string(nome) + ": cannot be loaded as a BMP picture");
    // Larger pictures pass: 1024 x 768 is accepted, 800 x 599 is fatal.
    if (telaCheia && (b->w < CAIXA_TELA.largura || b->h < CAIXA_TELA.altura))
        falhaFatal(std::string(nome) + ": is " + std::to_string(b->w) + " x " + std::to_string(b->h) +
                   ", a full-screen picture must be 800 x 600");
    return b;
}

// The bytes of a sound file, checked as the start-up check does, handed to the
// library's loader.
template <typename T>
static T* carregarSom(const char* nome, TipoArquivo tipo, const char* comoOQue, T* (*carregar)(PACKFILE*)) {
    registrarCarga(nome);
    if (!lerSons) return nullptr;
    std::string dados;
    std::string erro = lerArquivoDeDados(nome, tipo, dados);
    const auto* bytes = reinterpret_cast<const unsigned char*>(dados.data());
    if (erro.empty())
        erro = tipo == TipoArquivo::Amostra ? verificarWav(bytes, dados.size(), nome)
                                            : verificarMidi(bytes, dados.size(), nome);
    if (!erro.empty()) falhaFatal(erro);
    T* som = nullptr;
    if (PACKFILE* f = abrirBytes(bytes, dados.size())) {
        som = carregar(f);
        pack_fclose(f);
    }
    // A null packfile leaves som null too, so both failures end here.
    if (!som) falhaFatal(std::string(nome) + ": cannot be loaded as " + comoOQue);
    return som;
}

SAMPLE* carregarAmostra(const char* nome) {
    return carregarSom(nome, TipoArquivo::Amostra, "a WAV sample", load_wav_pf);
}

MIDI* carregarMusica(const char* nome) { return carregarSom(nome, TipoArquivo::Musica, "a MIDI tune", load_midi_pf); }
