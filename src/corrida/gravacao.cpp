// The replay file's reader and coder (the layout is in gravacao.h).
#include "gravacao.h"

#include <cstring>

#include <zlib.h>

#include "frase.h"
#include "traducao.h"

using cenarios::frase;

namespace {

const char MAGIA[] = "KESSARIN REPLAY\n";
constexpr size_t TAMANHO_DA_MAGIA = sizeof MAGIA - 1;
constexpr size_t VERSAO_MAXIMA = 32;
constexpr unsigned char FIM_DOS_QUADROS = 0xFF;
constexpr unsigned char NOVO_COMANDO = 0x80;   // 10xxxxxx
constexpr int REPETICAO_MAXIMA = 128;          // frames one repeat byte stands for
constexpr uint16_t BITS_DO_COMANDO = 0x3FFF;

void anexar(std::string& b, uint64_t valor, int bytes) {
    for (int i = 0; i < bytes; ++i) b += char(valor >> (8 * i) & 0xFF);
}

// Reads the bytes in order; running past the end makes it `curto` for good.
struct Cursor {
    const unsigned char* dados;
    size_t n;
    size_t p = 0;
    bool curto = false;
    bool tem(size_t k) {
        if (n - p < k) curto = true;
        return !curto;
    }
    unsigned byte() { return tem(1) ? dados[p++] : 0; }
    uint64_t numero(int bytes) {
        if (!tem(size_t(bytes))) return 0;
        uint64_t v = 0;
        for (int i = 0; i < bytes; ++i) v |= uint64_t(dados[p++]) << (8 * i);
        return v;
    }
};

}  // namespace

uint64_t somaFnv(uint64_t soma, const unsigned char* dados, size_t n) {
    for (size_t i = 0; i < n; ++i) soma = (soma ^ dados[i]) * 1099511628211ull;
    return soma;
}

std::string lerGravacao(const unsigned char* dados, size_t n, const std::string& nome, Gravacao& g) {
    const char* const aqui = nome.c_str();
    if (n == 0) return frase(_("%s: is empty"), aqui);
    if (n > TAMANHO_MAXIMO_DA_GRAVACAO)
        return frase(_("%s: is %lld bytes, a replay is at most %zu"), aqui, static_cast<long long>(n),
                     TAMANHO_MAXIMO_DA_GRAVACAO);
    const size_t comparar = n < TAMANHO_DA_MAGIA ? n : TAMANHO_DA_MAGIA;
    if (std::memcmp(dados, MAGIA, comparar) != 0) return frase(_("%s: is not a Kessarin replay"), aqui);
    Cursor c{dados, n};
    c.p = comparar;
    if (n <= TAMANHO_DA_MAGIA) return frase(_("%s: is truncated"), aqui);
    const unsigned formato = c.byte();
    if (formato < FORMATO_DA_GRAVACAO || formato > FORMATO_COM_PACOTE)
        return frase(_("%s: is a replay of format %u, this game reads formats %d to %d"), aqui, formato,
                     FORMATO_DA_GRAVACAO, FORMATO_COM_PACOTE);

    Gravacao lida;
    const size_t tamanhoDaVersao = c.byte();
    if (c.tem(tamanhoDaVersao)) {
        lida.cabecalho.versao.assign(reinterpret_cast<const char*>(dados + c.p), tamanhoDaVersao);
        c.p += tamanhoDaVersao;
    }
    lida.cabecalho.jogadores = int(c.byte());
    lida.cabecalho.heroi = int(c.byte());
    lida.cabecalho.somaDosDados = c.numero(8);
    unsigned velocidade = 100, vidasInfinitas = 0, atalho = 0;
    if (formato >= FORMATO_COM_AJUDAS) {
        velocidade = c.byte();
        vidasInfinitas = c.byte();
    }
    if (formato >= FORMATO_COM_ATALHO) atalho = c.byte();
    size_t tamanhoDoPacote = 0;
    if (formato == FORMATO_COM_PACOTE) {
        tamanhoDoPacote = c.byte();
        if (c.tem(tamanhoDoPacote)) {
            lida.cabecalho.pacote.assign(reinterpret_cast<const char*>(dados + c.p), tamanhoDoPacote);
            c.p += tamanhoDoPacote;
        }
        lida.cabecalho.chaveDoPacote = c.numero(8);
    }

    // The frames, up to the end mark.
    for (;;) {
        const size_t onde = c.p;
        const unsigned b = c.byte();
        if (c.curto) return frase(_("%s: is truncated"), aqui);
        if (b == FIM_DOS_QUADROS) break;
        if (b < NOVO_COMANDO) {
            if (lida.trechos.empty())
                return frase(_("%s: is damaged (byte %zu repeats a command before the first)"), aqui, onde);
            lida.trechos.back().quadros += b + 1;
            lida.quadros += long(b) + 1;
        } else if ((b & 0xC0) == NOVO_COMANDO) {
            const uint16_t comando = uint16_t((b & 0x3F) << 8 | c.byte());
            if (c.curto) return frase(_("%s: is truncated"), aqui);
            if (!lida.trechos.empty() && lida.trechos.back().comando == comando)
                ++lida.trechos.back().quadros;
            else
                lida.trechos.push_back({comando, 1});
            ++lida.quadros;
        } else {
            return frase(_("%s: is damaged (byte %zu is not a frame code)"), aqui, onde);
        }
    }
    const long contados = long(c.numero(4));
    const unsigned fim = c.byte();
    const size_t inicioDoCrc = c.p;
    const uint32_t crc = uint32_t(c.numero(4));
    if (c.curto) return frase(_("%s: is truncated"), aqui);
    if (c.p != n) return frase(_("%s: is damaged (%zu bytes after its end)"), aqui, n - c.p);
    if (crc32_z(0, dados, inicioDoCrc) != crc) return frase(_("%s: is damaged (its check sum does not match)"), aqui);
    if (contados != lida.quadros)
        return frase(_("%s: is damaged (it says %ld frames and holds %ld)"), aqui, contados, lida.quadros);
    if (fim > uint8_t(FimGravado::Vencida)) return frase(_("%s: is damaged (outcome %u)"), aqui, fim);
    lida.fim = FimGravado(fim);

    // The header's form.
    const std::string& v = lida.cabecalho.versao;
    bool imprimivel = !v.empty() && v.size() <= VERSAO_MAXIMA;
    for (char ch : v) imprimivel = imprimivel && ch > ' ' && ch < 127;
    if (!imprimivel) return frase(_("%s: is damaged (the game version in its header is not readable)"), aqui);
    if (lida.cabecalho.jogadores != 1 && lida.cabecalho.jogadores != 2)
        return frase(_("%s: is damaged (%d players)"), aqui, lida.cabecalho.jogadores);
    if (lida.cabecalho.heroi != 1 && lida.cabecalho.heroi != 2)
        return frase(_("%s: is damaged (hero %d)"), aqui, lida.cabecalho.heroi);
    if (velocidade < 50 || velocidade > 100 || velocidade % 10 != 0)
        return frase(_("%s: is damaged (speed %u %%)"), aqui, velocidade);
    if (vidasInfinitas > 1) return frase(_("%s: is damaged (infinite lives %u)"), aqui, vidasInfinitas);
    // Format 3 is written only for a game that took F1.
    if (formato == FORMATO_COM_ATALHO ? atalho != 1 : atalho > 1)
        return frase(_("%s: is damaged (the shortcut %u)"), aqui, atalho);
    if (formato == FORMATO_COM_PACOTE) {
        bool legivel = tamanhoDoPacote > 0 && tamanhoDoPacote <= NOME_DO_PACOTE_MAXIMO;
        for (char ch : lida.cabecalho.pacote) legivel = legivel && ch >= ' ' && ch < 127;
        if (!legivel) return frase(_("%s: is damaged (the stage pack's name in its header is not readable)"), aqui);
    }
    lida.cabecalho.velocidade = int(velocidade);
    lida.cabecalho.vidasInfinitas = vidasInfinitas == 1;
    lida.cabecalho.atalho = atalho == 1;
    g = lida;
    return "";
}

CodificadorDeGravacao::CodificadorDeGravacao(const CabecalhoDaGravacao& cab) {
    std::string b(MAGIA, TAMANHO_DA_MAGIA);
    const int formato = !cab.pacote.empty() ? FORMATO_COM_PACOTE
                        : cab.atalho        ? FORMATO_COM_ATALHO
                        : cab.temAjudas()   ? FORMATO_COM_AJUDAS
                                            : FORMATO_DA_GRAVACAO;
    b += char(formato);
    const std::string versao = cab.versao.substr(0, VERSAO_MAXIMA);
    b += char(versao.size());
    b += versao;
    b += char(cab.jogadores);
    b += char(cab.heroi);
    anexar(b, cab.somaDosDados, 8);
    if (formato >= FORMATO_COM_AJUDAS) {
        b += char(cab.velocidade);
        b += char(cab.vidasInfinitas ? 1 : 0);
    }
    if (formato >= FORMATO_COM_ATALHO) b += char(cab.atalho ? 1 : 0);
    if (formato == FORMATO_COM_PACOTE) {
        const std::string nome = cab.pacote.substr(0, NOME_DO_PACOTE_MAXIMO);
        b += char(nome.size());
        b += nome;
        anexar(b, cab.chaveDoPacote, 8);
    }
    emitir(b);
    depoisDoCabecalho = true;
}

void CodificadorDeGravacao::emitir(const std::string& b) {
    crc = uint32_t(crc32_z(crc, reinterpret_cast<const unsigned char*>(b.data()), b.size()));
    bytes += b;
    if (depoisDoCabecalho) quadrosEmitidos += b;
}

void CodificadorDeGravacao::fecharRepeticao() {
    while (repeticoes > 0) {
        const int k = repeticoes < REPETICAO_MAXIMA ? repeticoes : REPETICAO_MAXIMA;
        emitir(std::string(1, char(k - 1)));
        repeticoes -= k;
    }
}

void CodificadorDeGravacao::anotar(uint16_t comando) {
    comando &= BITS_DO_COMANDO;
    ++totalDeQuadros;
    if (temUltimo && comando == ultimo) {
        // A full repeat byte is written at once; the caller may ask for the rest sooner.
        if (++repeticoes == REPETICAO_MAXIMA) fecharRepeticao();
        return;
    }
    fecharRepeticao();
    emitir({char(NOVO_COMANDO | comando >> 8), char(comando & 0xFF)});
    ultimo = comando;
    temUltimo = true;
}

void CodificadorDeGravacao::concluir(FimGravado fim) {
    fecharRepeticao();
    std::string b(1, char(FIM_DOS_QUADROS));
    anexar(b, uint64_t(totalDeQuadros), 4);
    b += char(fim);
    emitir(b);
    std::string final;
    anexar(final, crc, 4);
    bytes += final;
}

void CodificadorDeGravacao::concluirCom(const CabecalhoDaGravacao& cabecalho, FimGravado fim) {
    fecharRepeticao();
    CodificadorDeGravacao novo(cabecalho);
    novo.emitir(quadrosEmitidos);
    novo.totalDeQuadros = totalDeQuadros;
    novo.concluir(fim);
    bytes = novo.bytes;
    quadrosEmitidos.clear();
}

std::string bytesDaGravacao(const Gravacao& g) {
    CodificadorDeGravacao c(g.cabecalho);
    for (const TrechoGravado& t : g.trechos)
        for (uint32_t i = 0; i < t.quadros; ++i) c.anotar(t.comando);
    c.concluir(g.fim);
    return c.bytes;
}

bool LeitorDeTrechos::proximo(const Gravacao& g, uint16_t& comando) {
    while (trecho < g.trechos.size() && quadroDoTrecho == g.trechos[trecho].quadros) {
        ++trecho;
        quadroDoTrecho = 0;
    }
    if (trecho == g.trechos.size()) return false;
    ++quadroDoTrecho;
    comando = g.trechos[trecho].comando;
    return true;
}
