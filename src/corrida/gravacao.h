// The replay file: a recorded game is a header saying what it was recorded on and
// the command of every frame of play, run-length coded, then how the game ended
// and a check sum of the whole file.
//
//   "KESSARIN REPLAY\n"        16 bytes of magic
//   format                     1 byte (FORMATO_DA_GRAVACAO)
//   game version               1 byte of length (1..32), then that many printable bytes
//   players, hero              1 byte each: 1 or 2 players; player one's hero, 1 or 2
//   data check sum             8 bytes, little-endian (the collision maps and the placement)
//   assists (formats 2, 3)     1 byte: the speed in per cent, 50 to 100 in steps of 10;
//                              1 byte: 1 with infinite lives, else 0
//   the shortcut (formats 3, 4) 1 byte: 1, F1 took the game from the first stage to the
//                              second (format 3 is only written so); else 0
//   the pack (format 4 only)   1 byte of length (1..40), then that many printable bytes: the
//                              stage pack's name; 8 bytes, little-endian: its key
//   frames                     a new command: 10cccccc cccccccc (its 14 bits), one frame;
//                              a repeat: 0nnnnnnn, the last command for n + 1 more frames
//   end of the frames          0xFF
//   frame count                4 bytes, little-endian: the frames above
//   outcome                    1 byte: 0 quit, 1 lost, 2 won
//   CRC-32                     4 bytes, little-endian, of every byte before it (zlib's crc32_z)
//
// The reader and the coder are plain functions of bytes (no game library, no files): the
// game, its tools, its tests and the fuzzer share them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Format 1 has no assists; a recording with any is written in format 2, one
// without in format 1, so that a game played without assists records the bytes it
// always did; a game in which F1 skipped the first stage is written in format 3;
// a game of a stage pack in format 4, which names the pack. The reader takes all four.
constexpr int FORMATO_DA_GRAVACAO = 1;
constexpr int FORMATO_COM_AJUDAS = 2;
constexpr int FORMATO_COM_ATALHO = 3;
constexpr int FORMATO_COM_PACOTE = 4;
constexpr size_t NOME_DO_PACOTE_MAXIMO = 40;
// A frame that changes every frame costs two bytes: ten hours of play are about
// 3 MB. Anything larger is not a replay of this game.
constexpr size_t TAMANHO_MAXIMO_DA_GRAVACAO = 8u << 20;

struct CabecalhoDaGravacao {
    std::string versao;         // the version of the game that recorded it
    int jogadores = 1;          // 1 or 2
    int heroi = 1;              // player one's hero as the menu gives it: 1 the first, 2 the second
    uint64_t somaDosDados = 0;  // of the data files that affect play
    int velocidade = 100;       // assists: the share of the game's speed, 50..100 in steps of 10
    bool vidasInfinitas = false;
    bool atalho = false;        // F1 skipped the first stage: a game that sets no record
    // The stage pack it was played on: its name (1 to 40 printable bytes) and its
    // key; "" for the official stages.
    std::string pacote{};
    uint64_t chaveDoPacote = 0;
    bool temAjudas() const { return velocidade != 100 || vidasInfinitas; }
    // Whether the game may be kept as a best time and a best run.
    bool valeRecorde() const { return !temAjudas() && !atalho; }
    bool operator==(const CabecalhoDaGravacao& o) const {
        return versao == o.versao && jogadores == o.jogadores && heroi == o.heroi && somaDosDados == o.somaDosDados &&
               velocidade == o.velocidade && vidasInfinitas == o.vidasInfinitas && atalho == o.atalho &&
               pacote == o.pacote && chaveDoPacote == o.chaveDoPacote;
    }
};

// How the recorded game ended.
enum class FimGravado : uint8_t { Abandonada = 0, Perdida = 1, Vencida = 2 };

// Frames of one command in a row.
struct TrechoGravado {
    uint16_t comando;   // codificar's 14 bits
    uint32_t quadros;
    bool operator==(const TrechoGravado& o) const { return comando == o.comando && quadros == o.quadros; }
};

struct Gravacao {
    CabecalhoDaGravacao cabecalho;
    std::vector<TrechoGravado> trechos;   // never two in a row with the same command
    long quadros = 0;
    FimGravado fim = FimGravado::Abandonada;
    bool operator==(const Gravacao& o) const {
        return cabecalho == o.cabecalho && trechos == o.trechos && quadros == o.quadros && fim == o.fim;
    }
};

// Steps through a recording's runs of frames, one frame's command at a time: the
// replay and the ghost both play a recording so.
struct LeitorDeTrechos {
    size_t trecho = 0;
    uint32_t quadroDoTrecho = 0;
    // The next frame's command; false once the recording has no more frames.
    bool proximo(const Gravacao& gravacao, uint16_t& comando);
};

// Reads a whole replay file; "" or one line "<nome>: <fault>". The header's fields
// are checked for their form only: whether they match this game is the caller's
// question.
std::string lerGravacao(const unsigned char* dados, size_t n, const std::string& nome, Gravacao& gravacao);

// Writes a replay as it is played: the header at once, then one frame at a time.
// The bytes pile up in `bytes` for the caller to write out and clear.
class CodificadorDeGravacao {
public:
    explicit CodificadorDeGravacao(const CabecalhoDaGravacao& cabecalho);
    void anotar(uint16_t comando);   // one frame (a repeat is held back up to 128 frames)
    void concluir(FimGravado fim);   // the end of the frames and the trailer
    // The end of a game whose header is known only now (F1 skipped the first
    // stage): the whole file anew, that header, every frame and the trailer, in
    // `bytes` instead of what was there, for the caller to write over the old.
    void concluirCom(const CabecalhoDaGravacao& cabecalho, FimGravado fim);
    // Puts the frames of the last command held back as a repeat into `bytes`, so
    // that the bytes so far stand for every frame noted.
    void descarregar() { fecharRepeticao(); }
    long quadros() const { return totalDeQuadros; }
    std::string bytes;

private:
    void emitir(const std::string& b);
    void fecharRepeticao();
    uint32_t crc = 0;
    uint16_t ultimo = 0;
    bool temUltimo = false;
    int repeticoes = 0;   // frames of the last command not yet written
    long totalDeQuadros = 0;
    std::string quadrosEmitidos;   // every byte after the header, for concluirCom
    bool depoisDoCabecalho = false;
};

// The bytes of a whole replay.
std::string bytesDaGravacao(const Gravacao& gravacao);

// FNV-1a, 64 bits, continued from `soma` (SOMA_INICIAL to begin).
constexpr uint64_t SOMA_INICIAL = 14695981039346656037ull;
uint64_t somaFnv(uint64_t soma, const unsigned char* dados, size_t n);
