// The settings reader over any bytes: it never reads outside the input, every
// message is one line naming the file, an ignored file gives the defaults and one
// message, and whatever it accepts is sound: values in range, a language code
// the game can look up, no key of a player doing two jobs or a shared one, no
// button of a pad two jobs; written back, the settings read again to the same
// settings without a word.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "configuracao.h"

namespace {

const char* const NOME = "kessarin.cfg";

void umaLinha(const std::string& aviso) {
    if (aviso.rfind(std::string(NOME) + ":", 0) != 0 || aviso.find('\n') != std::string::npos) std::abort();
    for (char c : aviso)
        if (static_cast<unsigned char>(c) < 32) std::abort();
}

template <size_t N>
void distintos(const int (&v)[N], bool teclas) {
    for (size_t i = 0; i < N; ++i) {
        if (teclas ? teclaComum(v[i]) || nomeDaTecla(v[i]).empty() : v[i] < 0 || v[i] >= BOTOES_DO_PAD) std::abort();
        for (size_t j = i + 1; j < N; ++j)
            if (v[i] == v[j]) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    const LeituraDaConfiguracao l = lerConfiguracao(texto, NOME);
    for (const std::string& a : l.avisos) umaLinha(a);
    const Configuracao& c = l.configuracao;
    if (l.ignorada && (l.avisos.size() != 1 || !(c == Configuracao{}))) std::abort();
    if (c.escala < 0 || c.escala > ESCALA_MAXIMA_CONFIGURACAO) std::abort();
    if (c.volumeMusica < 0 || c.volumeMusica > 100 || c.volumeEfeitos < 0 || c.volumeEfeitos > 100) std::abort();
    if (!idiomaValido(c.idioma)) std::abort();
    for (int n = 0; n < 2; ++n) {
        const TeclasDoJogador& t = c.controles.teclas[n];
        distintos({t.esquerda, t.direita, t.pulo, t.golpe, t.volta}, true);
        const BotoesDoPad& b = c.controles.botoes[n];
        distintos({b.pulo, b.golpe, b.pausa, b.volta}, false);
    }
    const LeituraDaConfiguracao de_novo = lerConfiguracao(textoDaConfiguracao(c), NOME);
    if (!de_novo.avisos.empty() || !(de_novo.configuracao == c)) std::abort();
    return 0;
}
