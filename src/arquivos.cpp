/*
 * Names the data files the game needs and checks their contents, so that a bad file is reported by
 * name and reason. verificarArquivos walks the table; verificarArquivo reads one file whole into
 * memory and passes the bytes to the checker for its type. Each checker returns "" or the first
 * fault it meets, and keeps nothing between calls. The map and placement readers are loaders too:
 * they write the values into the caller's table while checking them. ControleSistema::carregarMapa
 * uses the same map reader, which is why the walk leaves the maps out.
 */
#include "cabecalhos.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>

using T = TipoArquivo;

// Files are checked in this order, so with several bad files the earliest entry is the one named.
// The type picks the checker: ImagemTelaCheia is Imagem plus the demand for exactly 800 x 600.
// Mapa26.txt stands here once although NOMES_MAPAS uses it for two screens.
const ArquivoDeDados ARQUIVOS_DE_DADOS[] = {
    // play: heroes
    {"Right1.bmp", T::Imagem}, {"Right3.bmp", T::Imagem}, {"UP1.bmp", T::Imagem}, {"UP2.bmp", T::Imagem},
    {"UP3.bmp", T::Imagem}, {"Down1.bmp", T::Imagem}, {"Down2.bmp", T::Imagem}, {"tavoFrel1.bmp", T::Imagem},
    {"tavoFrel2.bmp", T::Imagem}, {"tavoFrel3.bmp", T::Imagem}, {"VoltrixAtirando4.bmp", T::Imagem},
    {"VoltrixEmPe.bmp", T::Imagem}, {"VoltrixAndando1.bmp", T::Imagem}, {"VoltrixAndando22.bmp", T::Imagem},
    {"VoltrixAndando3.bmp", T::Imagem}, {"VoltrixPulando1.bmp", T::Imagem}, {"VoltrixPulando2.bmp", T::Imagem},
    {"VoltrixAbaixado1.bmp", T::Imagem}, {"VoltrixAbaixado2.bmp", T::Imagem},
    {"VoltrixAtirando1.bmp", T::Imagem}, {"VoltrixAtirando2.bmp", T::Imagem},
    {"VoltrixAtirando3.bmp", T::Imagem},
    // play: the world
    {"Pellozombie1.bmp", T::Imagem}, {"pedra.bmp", T::Imagem}, {"pedregulho.bmp", T::Imagem},
    {"efeito1.bmp", T::Imagem}, {"GameOver.bmp", T::Imagem}, {"zuux0.bmp", T::Imagem}, {"zuux2.bmp", T::Imagem},
    {"zuux3.bmp", T::Imagem},
    {"Esfera1.bmp", T::Imagem}, {"Esfera2.bmp", T::Imagem}, {"Esfera3.bmp", T::Imagem}, {"Esfera4.bmp", T::Imagem},
    {"Esfera5.bmp", T::Imagem}, {"Esfera6.bmp", T::Imagem}, {"Esfera7.bmp", T::Imagem},
    // play: heads-up display and pause
    {"Tavo-Vida.bmp", T::Imagem}, {"Voltrix-Vida.bmp", T::Imagem}, {"1.bmp", T::Imagem}, {"2.bmp", T::Imagem},
    {"3.bmp", T::Imagem}, {"4.bmp", T::Imagem}, {"5.bmp", T::Imagem}, {"6.bmp", T::Imagem},
    {"level.bmp", T::Imagem}, {"level2.bmp", T::Imagem}, {"FinalLevel.bmp", T::Imagem},
    {"Pressf6.bmp", T::Imagem}, {"Pressf7.bmp", T::Imagem}, {"pause.bmp", T::ImagemTelaCheia},
    // play: the screens
    {"Mapa11.bmp", T::ImagemTelaCheia}, {"Mapa12.bmp", T::ImagemTelaCheia}, {"Mapa13.bmp", T::ImagemTelaCheia},
    {"Mapa14.bmp", T::ImagemTelaCheia}, {"Mapa15.bmp", T::ImagemTelaCheia}, {"Mapa16.bmp", T::ImagemTelaCheia},
    {"Mapa17.bmp", T::ImagemTelaCheia}, {"Mapa21.bmp", T::ImagemTelaCheia}, {"Mapa22.bmp", T::ImagemTelaCheia},
    {"Mapa23.bmp", T::ImagemTelaCheia}, {"Mapa24.bmp", T::ImagemTelaCheia}, {"Mapa25.bmp", T::ImagemTelaCheia},
    {"Mapa26.bmp", T::ImagemTelaCheia}, {"mapa2final.bmp", T::ImagemTelaCheia},
    {"Mapa11.txt", T::Mapa}, {"Mapa12.txt", T::Mapa}, {"Mapa13.txt", T::Mapa}, {"Mapa14.txt", T::Mapa},
    {"Mapa15.txt", T::Mapa}, {"Mapa16.txt", T::Mapa}, {"Mapa17.txt", T::Mapa}, {"Mapa21.txt", T::Mapa},
    {"Mapa22.txt", T::Mapa}, {"Mapa23.txt", T::Mapa}, {"Mapa24.txt", T::Mapa}, {"Mapa25.txt", T::Mapa},
    {"Mapa26.txt", T::Mapa}, {"InitInimigo.txt", T::Posicionamento},
    // sounds
    {"Korvanta_3_Max_1116.wav", T::Amostra}, {"pegandoKessarin.wav", T::Amostra}, {"GameOver.wav", T::Amostra},
    {"aa.wav", T::Amostra}, {"Ossmuren.wav", T::Amostra},
    {"Dornapel.mid", T::Musica}, {"Vlq_Clear.mid", T::Musica}, {"Pellonia_-_Bonus.mid", T::Musica},
    // the menu
    {"Menuinicial.bmp", T::ImagemTelaCheia}, {"Menuinicial2.bmp", T::ImagemTelaCheia},
    {"Menuinicial3.bmp", T::ImagemTelaCheia}, {"Menuinicial4.bmp", T::ImagemTelaCheia},
    {"SP1.bmp", T::ImagemTelaCheia}, {"SP2.bmp", T::ImagemTelaCheia}, {"SP3.bmp", T::ImagemTelaCheia},
    {"SP4.bmp", T::ImagemTelaCheia}, {"SP5.bmp", T::ImagemTelaCheia}, {"SP6.bmp", T::ImagemTelaCheia},
    {"SP7.bmp", T::ImagemTelaCheia}, {"Instrucoes.bmp", T::ImagemTelaCheia},
    {"Instrucoes2.bmp", T::ImagemTelaCheia},
    // the opening and the ending
    {"Tela1.bmp", T::ImagemTelaCheia}, {"Tela2.bmp", T::ImagemTelaCheia}, {"Tela3.bmp", T::ImagemTelaCheia},
    {"Tela4.bmp", T::ImagemTelaCheia}, {"Tela5.bmp", T::ImagemTelaCheia}, {"Tela6.bmp", T::ImagemTelaCheia},
    {"Tela7.bmp", T::ImagemTelaCheia}, {"Tela8.bmp", T::ImagemTelaCheia}, {"Tela9.bmp", T::ImagemTelaCheia},
    {"Tela10.bmp", T::ImagemTelaCheia}, {"Caixadetexto.bmp", T::ImagemTelaCheia},
    {"Zorvath.bmp", T::ImagemTelaCheia}, {"Zorvath2.bmp", T::ImagemTelaCheia},
};
const size_t NUMERO_DE_ARQUIVOS = sizeof ARQUIVOS_DE_DADOS / sizeof ARQUIVOS_DE_DADOS[0];

// Binary mode keeps carriage returns and the true size, both of which the map check depends on. An
// empty file is a success with an empty string; the checkers report the emptiness. If the file
// cannot be opened, conteudo keeps its old value; after a read error it holds the part that was
// read.
bool lerArquivoInteiro(const char* nome, std::string& conteudo) {
    std::FILE* f = std::fopen(nome, "rb");
    if (!f) return false;
    conteudo.clear();
    char bloco[65536];
    size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, f)) > 0) conteudo.append(bloco, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    return ok;
}

// The four readers build numbers from single bytes, so the result depends on neither the machine's
// byte order nor alignment. BMP and WAV store the low byte first, MIDI the high byte first. None
// of them checks a length: the caller must know that the bytes exist. Widening each byte before
// the shift keeps a top byte of 0x80 or more out of a signed int's sign bit.
static uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}
static uint32_t le16(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8; }
static uint32_t be32(const unsigned char* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}
static uint32_t be16(const unsigned char* p) { return uint32_t(p[0]) << 8 | uint32_t(p[1]); }

// Checks the header and that the pixel data fits in the file; the pixels themselves are not
// examined. The 54-byte test has to come before the header fields are read, since they reach up to
// offset 33.
std::string verificarBmp(const unsigned char* d, size_t n, const std::string& nome, bool telaCheia) {
    if (n == 0) return nome + ": is empty";
    if (n < 2 || d[0] != 'B' || d[1] != 'M') return nome + ": is not a BMP picture";
    if (n < 54) return nome + ": is truncated (a BMP header is 54 bytes)";
    const uint32_t inicio = le32(d + 10), cabecalho = le32(d + 14);
    if (cabecalho < 40 || cabecalho > 124) return nome + ": has an unsupported BMP header";
    // A BMP with a negative height stores its rows from the top down, so both signs are valid and
    // only the magnitude counts as the size.
    const int32_t largura = int32_t(le32(d + 18)), alturaBruta = int32_t(le32(d + 22));
    const uint32_t planos = le16(d + 26), bits = le16(d + 28), compressao = le32(d + 30);
    // INT32_MIN is refused before std::abs is reached, because its magnitude does not fit in an
    // int. The limit of 16384 also bounds the size computed below.
    if (largura <= 0 || alturaBruta == 0 || alturaBruta == INT32_MIN || largura > 16384 ||
        std::abs(alturaBruta) > 16384)
        return nome + ": has an impossible size";
    if (planos != 1 || (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32))
        return nome + ": has an unsupported pixel format";
    // Compression 3 is still uncompressed: it means that colour masks describe the pixel layout.
    if (compressao != 0 && compressao != 3) return nome + ": is compressed (only uncompressed BMP is read)";
    const uint64_t altura = uint64_t(std::abs(alturaBruta));
    // Rows are padded to a multiple of 4 bytes. At 24 bits, a width of 3 gives (72 + 31) / 32 = 3
    // words, so 12 bytes: 9 of pixels and 3 of padding.
    const uint64_t linha = (uint64_t(largura) * bits + 31) / 32 * 4;
    // The sum is done in 64 bits, so a huge start offset cannot wrap round and pass. Bytes after
    // the last row are accepted.
    if (inicio < 54 || uint64_t(inicio) + linha * altura > n) return nome + ": is truncated";
    if (telaCheia && (largura != LARGURA_TELA || altura != uint64_t(ALTURA_TELA)))
        return nome + ": is " + std::to_string(largura) + " x " + std::to_string(altura) +
               ", a full-screen picture must be 800 x 600";
    return "";
}

// Walks the chunks that follow the 12-byte RIFF header and accepts the file at the first non-empty
// data chunk that comes after a valid format. Other chunks are stepped over, and whatever follows
// the sound data is not looked at.
std::string verificarWav(const unsigned char* d, size_t n, const std::string& nome) {
    if (n == 0) return nome + ": is empty";
    if (n < 12 || std::string(reinterpret_cast<const char*>(d), 4) != "RIFF" ||
        std::string(reinterpret_cast<const char*>(d + 8), 4) != "WAVE")
        return nome + ": is not a WAV sound";
    bool temFormato = false;
    size_t p = 12;
    while (p + 8 <= n) {
        const std::string id(reinterpret_cast<const char*>(d + p), 4);
        const uint64_t tamanho = le32(d + p + 4);
        // Once this holds, the chunk's whole body lies in the buffer. With the minimum of 16 bytes
        // asked of a format chunk, its fields can then be read without further tests.
        if (p + 8 + tamanho > n) return nome + ": is truncated";
        if (id == "fmt ") {
            if (tamanho < 16) return nome + ": has a broken format chunk";
            const uint32_t codigo = le16(d + p + 8), canais = le16(d + p + 10), bits = le16(d + p + 22);
            if (codigo != 1 || (canais != 1 && canais != 2) || (bits != 8 && bits != 16))
                return nome + ": is not 8- or 16-bit PCM mono or stereo";
            temFormato = true;
        } else if (id == "data") {
            if (!temFormato) return nome + ": has its sound data before its format";
            if (tamanho == 0) return nome + ": holds no sound";
            return "";
        }
        // Chunks start on even offsets: a body of 5 bytes moves p by 8 + 5 + 1 = 14. If the file
        // ends without that last pad byte, p lands one past the end and the loop simply stops.
        p += 8 + size_t(tamanho) + (tamanho & 1);
    }
    return nome + ": is truncated (no sound data)";
}

// Checks the 14-byte header and then that the declared number of track chunks is present in full.
// The events inside the tracks are not parsed, and bytes after the last declared track are
// ignored.
std::string verificarMidi(const unsigned char* d, size_t n, const std::string& nome) {
    if (n == 0) return nome + ": is empty";
    if (n < 14 || std::string(reinterpret_cast<const char*>(d), 4) != "MThd" || be32(d + 4) != 6)
        return nome + ": is not a standard MIDI file";
    const uint32_t formato = be16(d + 8), faixas = be16(d + 10);
    if (formato > 1) return nome + ": is a type 2 MIDI file (only types 0 and 1 are played)";
    if (faixas == 0 || faixas > 32) return nome + ": has " + std::to_string(faixas) + " tracks (1 to 32 are played)";
    size_t p = 14;
    for (uint32_t t = 0; t < faixas; ++t) {
        // Unlike the WAV walk, no foreign chunk is skipped: the tracks must follow one another
        // directly. There is no pad byte after an odd length either.
        if (p + 8 > n || std::string(reinterpret_cast<const char*>(d + p), 4) != "MTrk")
            return nome + ": is truncated (track " + std::to_string(t + 1) + " is missing)";
        const uint64_t tamanho = be32(d + p + 4);
        if (p + 8 + tamanho > n) return nome + ": is truncated (track " + std::to_string(t + 1) + ")";
        p += 8 + size_t(tamanho);
    }
    return "";
}

// With a null destino the map is only checked, as verificarArquivo does; otherwise destino
// receives one byte per cell, row after row. Cells are stored as they are accepted, so after a
// fault in a cell the ones before it have already been overwritten.
std::string lerCelulasDoMapa(const unsigned char* d, size_t n, const std::string& nome, unsigned char* destino) {
    // A map saved with CR LF line ends is also the wrong size; the line ends are the
    // fault to name, since that is what the author has to change.
    if (const void* cr = n > 0 ? std::memchr(d, '\r', n) : nullptr)
        return nome + ": has a carriage return at byte " +
               std::to_string(static_cast<const unsigned char*>(cr) - d) +
               " (rows must end with a single line feed, not CR LF)";
    // An exact size is what lets the loop read d[i + 1] without a bounds test. carregarMapa asks
    // for one byte more than a map holds, so that a file that is too long fails here as well.
    if (n != size_t(TAMANHO_MAPA))
        return nome + ": is " + std::to_string(n) + " bytes, a collision map is " + std::to_string(TAMANHO_MAPA) +
               " (800 x 600 cells of a digit and a separator)";
    for (size_t i = 0; i < size_t(TAMANHO_MAPA); i += 2) {
        const size_t celula = i / 2;
        // Byte 1598 belongs to cell 799, the last of row 0, so a line feed or a space may follow
        // it. Byte 1600 starts cell 800, which is column 0 of row 1.
        const bool fimDeLinha = celula % LARGURA_TELA == LARGURA_TELA - 1;
        const bool digito = d[i] >= '0' && d[i] <= '9';
        const bool separador = d[i + 1] == ' ' || (fimDeLinha && d[i + 1] == '\n');
        if (digito && separador) {
            // The number itself is stored, not its character: '3' becomes 3, the value check_pixel
            // also gives for a wall.
            if (destino) destino[celula] = static_cast<unsigned char>(d[i] - '0');
            continue;
        }
        const std::string onde = "cell (" + std::to_string(celula % LARGURA_TELA) + ", " +
                                 std::to_string(celula / LARGURA_TELA) + ")";
        if (!digito) return nome + ": " + onde + " is not a digit";
        return nome + ": " + onde + " is not followed by a space" + (fimDeLinha ? " or a line feed" : "");
    }
    return "";
}

// A word of the file as it can be shown on one line of a terminal: control bytes
// become '?', and a long word is cut.
static std::string legivel(const std::string& palavra) {
    std::string r;
    // The cast is needed because std::isprint is undefined for a negative char, which a byte above
    // 127 can be.
    for (const char c : palavra.substr(0, 24)) r += std::isprint(static_cast<unsigned char>(c)) ? c : '?';
    return palavra.size() > 24 ? r + "..." : r;
}

// Reads 60 records of three whole numbers, x, y and estado, separated by any white space; line
// breaks carry no meaning. Records go into tabela as they pass, so a fault leaves the earlier ones
// written.
std::string lerPosicionamento(const std::string& texto, const std::string& nome, TabelaInimigos& tabela) {
    if (texto.empty()) return nome + ": is empty";
    size_t p = 0;
    // Takes the next word and moves p past it. An empty word, returned as false, means that the
    // text has ended.
    auto proximo = [&](std::string& palavra) {
        while (p < texto.size() && std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        const size_t inicio = p;
        while (p < texto.size() && !std::isspace(static_cast<unsigned char>(texto[p]))) ++p;
        palavra = texto.substr(inicio, p - inicio);
        return !palavra.empty();
    };
    static const char* const campos[3] = {"x", "y", "estado"};
    for (int registro = 0; registro < 60; ++registro) {
        // Records come in groups of five, one group for each of the 12 columns: record index 7 is
        // zumbi 2 of coluna 1.
        const int coluna = registro / 5, zumbi = registro % 5;
        long valores[3];
        for (int c = 0; c < 3; ++c) {
            std::string palavra;
            // The index equals the number of records already finished, so one that breaks off
            // halfway is not counted.
            if (!proximo(palavra))
                return nome + ": has " + std::to_string(registro) + " complete records, 60 are needed";
            char* fim = nullptr;
            // The limit of nine characters tested below keeps the value within an int, so the
            // later conversions lose nothing.
            const long v = std::strtol(palavra.c_str(), &fim, 10);
            // The whole word must be the number: a NUL byte would end it early.
            if (fim != palavra.c_str() + palavra.size() || palavra.size() > 9)
                return nome + ": record " + std::to_string(registro + 1) + ": " + campos[c] + " \"" +
                       legivel(palavra) + "\" is not a number";
            valores[c] = v;
        }
        // Positions must fall on the 800 x 600 screen; estado may be any number that parsed,
        // negative ones included.
        if (valores[0] < 0 || valores[0] >= LARGURA_TELA)
            return nome + ": record " + std::to_string(registro + 1) + ": x " + std::to_string(valores[0]) +
                   " is off the screen (0 to 799)";
        if (valores[1] < 0 || valores[1] >= ALTURA_TELA)
            return nome + ": record " + std::to_string(registro + 1) + ": y " + std::to_string(valores[1]) +
                   " is off the screen (0 to 599)";
        tabela.x[zumbi][coluna] = int(valores[0]);
        tabela.y[zumbi][coluna] = int(valores[1]);
        tabela.estado[zumbi][coluna] = int(valores[2]);
    }
    std::string resto;
    if (proximo(resto)) return nome + ": has more than 60 records";
    return "";
}

// Reads from the stream's current position to its end and leaves the stream open: closing it stays
// with the caller.
std::string lerPosicionamento(std::FILE* arquivo, const std::string& nome, TabelaInimigos& tabela) {
    if (!arquivo) return nome + ": cannot be opened (missing or unreadable)";
    std::string texto;
    char bloco[4096];
    size_t n;
    while ((n = std::fread(bloco, 1, sizeof bloco, arquivo)) > 0) texto.append(bloco, n);
    return lerPosicionamento(texto, nome, tabela);
}

// Reading the whole file first lets every checker work on a plain buffer with a known length. Maps
// are handled here too, for a caller that asks for a single file.
std::string verificarArquivo(const ArquivoDeDados& a) {
    std::string conteudo;
    if (!lerArquivoInteiro(a.nome, conteudo)) return std::string(a.nome) + ": is missing or unreadable";
    const auto* d = reinterpret_cast<const unsigned char*>(conteudo.data());
    switch (a.tipo) {
    case T::Imagem: return verificarBmp(d, conteudo.size(), a.nome, false);
    case T::ImagemTelaCheia: return verificarBmp(d, conteudo.size(), a.nome, true);
    case T::Amostra: return verificarWav(d, conteudo.size(), a.nome);
    case T::Musica: return verificarMidi(d, conteudo.size(), a.nome);
    case T::Mapa: return lerCelulasDoMapa(d, conteudo.size(), a.nome, nullptr);
    case T::Posicionamento: {
        // The table exists only because the reader needs somewhere to write; it is dropped once
        // the text has been checked.
        TabelaInimigos t;
        return lerPosicionamento(conteudo, a.nome, t);
    }
    }
    return "";
}

// Stops at the first fault, so a second bad file shows up only after the first has been put right.
std::string verificarArquivos() {
    for (size_t i = 0; i < NUMERO_DE_ARQUIVOS; ++i) {
        if (ARQUIVOS_DE_DADOS[i].tipo == T::Mapa) continue;   // loaded and checked by the collision maps
        std::string erro = verificarArquivo(ARQUIVOS_DE_DADOS[i]);
        if (!erro.empty()) return erro;
    }
    return "";
}
