/*
 * Loads pictures, samples and tunes, and calls falhaFatal when one cannot be used. A picture may
 * be read ahead: anteciparImagem reads its bytes on another thread, and carregarImagem collects
 * them if the name matches, or else reads the file itself. Decoding stays on the caller's thread.
 * Both kinds of sound go through one template that reads, checks and decodes from memory.
 */
#include "carregamento.h"

#include <allegro.h>

#include <csignal>
#include <future>
#include <string>

#include <pthread.h>

#include "arquivos.h"
#include "formatos.h"
#include "imagens.h"
#include "manifesto.h"
#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

bool lerSons = true;

namespace {
struct Antecipada {
    std::string nome;
    std::future<std::string> bytes;   // empty when the file could not be read
};
Antecipada antecipada;
}  // namespace

void anteciparImagem(const char* nome) {
    antecipada.nome = nome;
    // The lambda holds its own copy of the name, since a later call may change antecipada.nome
    // while this read runs. Replacing a future from std::async waits for its read to end, so a
    // second call before the first is collected blocks here.
    antecipada.bytes = std::async(std::launch::async, [n = antecipada.nome] {
        sigset_t todos;
        sigfillset(&todos);
        pthread_sigmask(SIG_BLOCK, &todos, nullptr);   // signals are the main thread's
        std::string dados;
        if (!lerArquivoDeDados(n.c_str(), TipoArquivo::Imagem, dados).empty()) dados.clear();
        return dados;
    });
}

BITMAP* carregarImagem(const char* nome, bool telaCheia) {
    registrarCarga(nome);
    BITMAP* b = nullptr;
    // get() leaves the future invalid, so the bytes serve one load; a read ahead for another name
    // stays waiting.
    if (antecipada.bytes.valid() && antecipada.nome == nome) {
        const std::string dados = antecipada.bytes.get();
        if (!dados.empty()) b = imagemDosBytes(reinterpret_cast<const unsigned char*>(dados.data()), dados.size());
    }
    // Read here when it was not read ahead, or could not be: the fault is named as
    // for any other picture.
    if (!b) b = lerImagem(nome);
    if (!b) falhaFatal(std::string(nome) + ": " + _("cannot be loaded as a BMP picture"));
    if (telaCheia && (b->w < CAIXA_TELA.largura || b->h < CAIXA_TELA.altura))
        falhaFatal(std::string(nome) + ": " +
                   preencher(_("is %d x %d, a full-screen picture must be 800 x 600"), b->w, b->h));
    return b;
}

// The bytes of a sound file, checked as the start-up check does, handed to the
// library's loader.
template <typename T>
static T* carregarSom(const char* nome, TipoArquivo tipo, const char* comoOQue, T* (*carregar)(PACKFILE*)) {
    registrarCarga(nome);
    // With lerSons off the caller gets null, and a missing or broken sound is no fault.
    if (!lerSons) return nullptr;
    std::string dados;
    std::string erro = lerArquivoDeDados(nome, tipo, dados);
    // Points into dados, which must stay unchanged until the loader is done.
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
    if (!som) falhaFatal(std::string(nome) + ": " + comoOQue);
    return som;
}

SAMPLE* carregarAmostra(const char* nome) {
    return carregarSom(nome, TipoArquivo::Amostra, _("cannot be loaded as a WAV sample"), load_wav_pf);
}

MIDI* carregarMusica(const char* nome) {
    return carregarSom(nome, TipoArquivo::Musica, _("cannot be loaded as a MIDI tune"), load_midi_pf);
}
