// The replay file: what is written is read back the same, it stays small, and a
// file that is cut, damaged or made for another game is refused with one line.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <zlib.h>

#include "ambiente.h"
#include "gravacao.h"
#include "reprise.h"
#include "versao.h"

#include <unistd.h>

namespace {

// The header most of these tests share. Its values matter to the damage cases: two players and
// hero 1 are accepted, so replacing either byte by a bad one is the only fault the reader can
// name.
const CabecalhoDaGravacao CABECALHO{KESSARIN_VERSAO, 2, 1, 0x0123456789ABCDEFull};

// Encodes the frames and reads them straight back, for tests that need a recording in memory.
// EXPECT_EQ does not stop the caller, so a refused reading is reported here and the recording is
// still returned.
Gravacao gravacaoDe(const std::vector<uint16_t>& quadros, FimGravado fim = FimGravado::Vencida) {
    CodificadorDeGravacao c(CABECALHO);
    for (uint16_t q : quadros) c.anotar(q);
    c.concluir(fim);
    Gravacao g;
    EXPECT_EQ("", lerGravacao(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size(), "f", g));
    return g;
}

// Returns the reader's message, empty when the file is accepted. The recording is copied out even
// after a refusal, so callers that use it assert on the message first.
std::string ler(const std::string& bytes, Gravacao* saida = nullptr) {
    Gravacao g;
    const std::string erro = lerGravacao(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), "x.krp", g);
    if (saida) *saida = g;
    return erro;
}

// The whole file as the coder writes it: header, frames, then the trailer added by concluir.
// Without concluir there would be no end mark and the reader would call the file truncated.
std::string bytesDe(const std::vector<uint16_t>& quadros, FimGravado fim = FimGravado::Vencida) {
    CodificadorDeGravacao c(CABECALHO);
    for (uint16_t q : quadros) c.anotar(q);
    c.concluir(fim);
    return c.bytes;
}

// The frames of a recording, one command each.
std::vector<uint16_t> quadrosDe(const Gravacao& g) {
    std::vector<uint16_t> r;
    // Each run is spread out again, so a run of 3 frames gives three equal entries and the result
    // can be compared with the list fed to the coder.
    for (const TrechoGravado& t : g.trechos) r.insert(r.end(), t.quadros, t.comando);
    return r;
}

std::vector<uint16_t> repetido(uint16_t comando, size_t n) { return std::vector<uint16_t>(n, comando); }

// The CRC put right after a change, so that the fault behind it is the one seen.
std::string comCrcCorreto(std::string b) {
    // The sum covers everything but the last four bytes, which hold it with the lowest byte first:
    // 0x11223344 is stored as 44 33 22 11. The text must have at least four bytes, or the length
    // wraps round.
    const uint32_t crc = uint32_t(crc32_z(0, reinterpret_cast<const unsigned char*>(b.data()), b.size() - 4));
    for (int i = 0; i < 4; ++i) b[b.size() - 4 + size_t(i)] = char(crc >> (8 * i) & 0xFF);
    return b;
}

// Where the frames start after a format-1 header: 16 bytes of magic, the format, one more byte,
// the version's text, players and hero, and the 8-byte data sum. The 1 taken away is the NUL that
// sizeof counts in the literal. With a version of five characters this is 28 + 5 = 33.
constexpr size_t INICIO_DOS_QUADROS = 16 + 1 + 1 + sizeof KESSARIN_VERSAO - 1 + 2 + 8;

struct CasoIda {
    const char* nome;
    std::vector<uint16_t> quadros;
    FimGravado fim;
};

TEST(Gravacao, OQueSeGravaSeLeIgual) {
    // Two lists in which no frame equals the one before it, so no run is longer than one frame.
    // This is the opposite extreme from the held commands below.
    std::vector<uint16_t> alternando, todos;
    for (int i = 0; i < 1000; ++i) alternando.push_back(uint16_t(i % 2 ? 0x3FFF : 0x0001));
    // Steps of seven sample the whole 14-bit range, from 0 to 16380, without making the list long.
    for (uint16_t c = 0; c < 0x4000; c += 7) todos.push_back(c);
    // A run just over 128 frames, a single frame, then a run of 300, so that long repeats and
    // fresh commands follow one another in one file.
    std::vector<uint16_t> misto = repetido(2, 129);
    misto.push_back(0x0400);   // P held
    misto.insert(misto.end(), 300, 6);
    // 128 and 129 frames stand on both sides of the length where a held command may need one more
    // byte. The empty recording checks that a header and a trailer alone make a good file.
    const CasoIda casos[] = {
        {"no frame at all", {}, FimGravado::Abandonada},
        {"one frame", {0}, FimGravado::Perdida},
        {"one command for 128 frames", repetido(5, 128), FimGravado::Vencida},
        {"one command for 129 frames", repetido(5, 129), FimGravado::Vencida},
        {"a new command every frame", alternando, FimGravado::Vencida},
        {"every 14-bit command", todos, FimGravado::Abandonada},
        {"runs and single frames", misto, FimGravado::Perdida},
    };
    for (const CasoIda& c : casos) {
        SCOPED_TRACE(c.nome);
        Gravacao g;
        ASSERT_EQ("", ler(bytesDe(c.quadros, c.fim), &g));
        EXPECT_EQ(CABECALHO, g.cabecalho);
        EXPECT_EQ(c.fim, g.fim);
        EXPECT_EQ(long(c.quadros.size()), g.quadros);
        EXPECT_EQ(c.quadros, quadrosDe(g));
        // Neighbouring runs must differ: two equal ones would be a single run split in two, and
        // the same play could then have more than one form in memory.
        for (size_t i = 1; i < g.trechos.size(); ++i) EXPECT_NE(g.trechos[i - 1].comando, g.trechos[i].comando);
        // Coding the recording again must give the same bytes, not just the same frames, so
        // nothing of the file is lost or reordered by reading it.
        EXPECT_EQ(bytesDe(c.quadros, c.fim), bytesDaGravacao(g));
    }
}

TEST(Gravacao, UmQuadroIgualAoAnteriorCustaNoMaximoUmByte) {
    // The size with no frames is the header and trailer alone. Taking it away leaves just what the
    // frames cost.
    const size_t base = bytesDe({}).size();
    // An hour of one command held: a byte per 128 frames.
    const size_t hora = 160000;
    // For 160000 frames the limit is 2 + 1250 + 1 = 1253 bytes: two for the command itself, one
    // per 128 frames held, and one for a part left over.
    EXPECT_LE(bytesDe(repetido(3, hora)).size() - base, 2 + hora / 128 + 1);
    // An hour in which the command changes every frame: two bytes a frame.
    std::vector<uint16_t> mudando(hora);
    // The mask keeps the counter within a command's 14 bits. At 16384 it goes from 0x3FFF back to
    // 0, which is still a change, so no two frames in a row are equal.
    for (size_t i = 0; i < hora; ++i) mudando[i] = uint16_t(i & 0x3FFF);
    EXPECT_LE(bytesDe(mudando).size() - base, 2 * hora);
    EXPECT_LT(bytesDe(mudando).size(), size_t(1) << 20);
    // Only the 14 bits of a command are kept.
    EXPECT_EQ(bytesDe({0x3FFF}), bytesDe({0xFFFF}));
}

// Makes a change to be applied later: it captures the place and the byte by value because it
// outlives this call, and works on its own copy of the file, so the good one stays whole for the
// next case. The place must lie inside the text.
std::function<std::string(std::string)> trocar(size_t onde, char por) {
    return [onde, por](std::string b) {
        b[onde] = por;
        return b;
    };
}

// One way of spoiling a good file and the exact message it must give, so a case fails also when
// the file is refused for the wrong reason.
struct CasoRuim {
    const char* nome;
    std::function<std::string(std::string)> estragar;
    const char* erro;   // what follows "x.krp: "
};

TEST(Gravacao, ArquivosRuinsSaoRecusadosNumaLinha) {
    // Six frames in three runs: 1 three times, 2 twice, 0x3FFF once. The case that claims 9 frames
    // relies on this count of 6.
    const std::string bom = bytesDe({1, 1, 1, 2, 2, 0x3FFF});
    const size_t q = INICIO_DOS_QUADROS;
    // Cuts, stray bytes and bad frame codes are named even though the check sum no longer matches.
    // Changes to the header or trailer fields go through comCrcCorreto, or the check sum would be
    // the fault reported. Places near the end count backwards: the last 4 bytes are the CRC, the
    // outcome is 5 from the end, the frame count starts 9 from the end and the end mark is 10 from
    // it.
    const CasoRuim casos[] = {
        {"empty", [](std::string) { return std::string(); }, "is empty"},
        {"text", [](std::string) { return std::string("These are not the bytes you are looking for.\n"); },
         "is not a Kessarin replay"},
        {"another magic", trocar(3, 'Z'), "is not a Kessarin replay"},
        {"magic only", [](std::string b) { return b.substr(0, 16); }, "is truncated"},
        {"format 5", trocar(16, 5), "is a replay of format 5, this game reads formats 1 to 4"},
        {"cut in the frames", [q](std::string b) { return b.substr(0, q + 3); }, "is truncated"},
        {"no end mark", [](std::string b) { return b.substr(0, b.size() - 10); }, "is truncated"},
        {"cut in the trailer", [](std::string b) { return b.substr(0, b.size() - 1); }, "is truncated"},
        {"a byte more", [](std::string b) { return b + 'x'; }, "is damaged (1 bytes after its end)"},
        {"a changed frame", trocar(q + 1, 7), "is damaged (its check sum does not match)"},
        {"a repeat before any command",
         [q](std::string b) { return b.substr(0, q) + std::string(1, '\0') + b.substr(q); },
         "is damaged (byte 33 repeats a command before the first)"},
        {"not a frame code", [q](std::string b) { return b.insert(q + 2, 1, char(0xC5)); },
         "is damaged (byte 35 is not a frame code)"},
        {"more frames said", [](std::string b) { return comCrcCorreto(trocar(b.size() - 9, 9)(b)); },
         "is damaged (it says 9 frames and holds 6)"},
        {"outcome 3", [](std::string b) { return comCrcCorreto(trocar(b.size() - 5, 3)(b)); }, "is damaged (outcome 3)"},
        {"three players", [q](std::string b) { return comCrcCorreto(trocar(q - 10, 3)(b)); }, "is damaged (3 players)"},
        {"hero 0", [q](std::string b) { return comCrcCorreto(trocar(q - 9, 0)(b)); }, "is damaged (hero 0)"},
        {"an unreadable version", [](std::string b) { return comCrcCorreto(trocar(18, '\n')(b)); },
         "is damaged (the game version in its header is not readable)"},
        {"a byte too large", [](std::string b) { return b + std::string(TAMANHO_MAXIMO_DA_GRAVACAO + 1 - b.size(), '\0'); },
         "is 8388609 bytes, a replay is at most 8388608"},
    };
    // Messages such as "byte 33" and "byte 35" are written out in the cases, so a version text of
    // another length moves the frames and those numbers must be changed with it.
    ASSERT_EQ(size_t(33), q) << "the cases count bytes from the start of the frames";
    for (const CasoRuim& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(std::string("x.krp: ") + c.erro, ler(c.estragar(bom)));
    }
    // Every cut of a good file is refused, as empty, truncated or not a replay.
    for (size_t n = 0; n < bom.size(); ++n) {
        const std::string erro = ler(bom.substr(0, n));
        EXPECT_TRUE(erro == "x.krp: is empty" || erro == "x.krp: is truncated") << n << ": " << erro;
    }
}

// Assists make a format-2 header: read back as written, and its two fields
// checked; without assists the bytes are format 1, as they always were.
TEST(Gravacao, AsAjudasVaoNumCabecalhoDeFormato2) {
    CabecalhoDaGravacao comAjudas = CABECALHO;
    comAjudas.velocidade = 70;
    comAjudas.vidasInfinitas = true;
    CodificadorDeGravacao c(comAjudas);
    for (uint16_t q : {uint16_t(1), uint16_t(1), uint16_t(2)}) c.anotar(q);
    c.concluir(FimGravado::Vencida);
    const std::string bom = c.bytes;
    // The format number is the byte right after the 16 bytes of magic.
    EXPECT_EQ(char(FORMATO_COM_AJUDAS), bom[16]);
    EXPECT_EQ(char(FORMATO_DA_GRAVACAO), bytesDe({1})[16]);
    Gravacao g;
    ASSERT_EQ("", ler(bom, &g));
    EXPECT_EQ(comAjudas, g.cabecalho);
    EXPECT_EQ(bom, bytesDaGravacao(g));
    // The assists add two bytes between the format-1 header and the frames: the speed at q - 2 and
    // the infinite lives at q - 1.
    const size_t q = INICIO_DOS_QUADROS + 2;
    // The speeds fall below, above and between the steps of ten from 50 to 100 that the command
    // line accepts. The cut at q - 1 leaves the speed but not the lives.
    const CasoRuim casos[] = {
        {"speed 40", [q](std::string b) { return comCrcCorreto(trocar(q - 2, 40)(b)); }, "is damaged (speed 40 %)"},
        {"speed 110", [q](std::string b) { return comCrcCorreto(trocar(q - 2, 110)(b)); }, "is damaged (speed 110 %)"},
        {"speed 55", [q](std::string b) { return comCrcCorreto(trocar(q - 2, 55)(b)); }, "is damaged (speed 55 %)"},
        {"infinite lives 2", [q](std::string b) { return comCrcCorreto(trocar(q - 1, 2)(b)); },
         "is damaged (infinite lives 2)"},
        {"cut in the assists", [q](std::string b) { return b.substr(0, q - 1); }, "is truncated"},
    };
    for (const CasoRuim& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(std::string("x.krp: ") + k.erro, ler(k.estragar(bom)));
    }
}

// A game in which F1 skipped the first stage is known only at its end: its file is
// then written again whole with a format-3 header that says so, and reads back as
// a recording made with that header from the start would.
TEST(Gravacao, OAtalhoDoF1VaiNumCabecalhoDeFormato3) {
    CabecalhoDaGravacao comAtalho = CABECALHO;
    comAtalho.atalho = true;
    const std::vector<uint16_t> quadros = {1, 1, uint16_t(1 << 13), 2, 2, 2};
    // One coder learns of the shortcut only at the end, the other has it in its header from the
    // first frame. Both get the same frames and must finish with the same file.
    CodificadorDeGravacao aoFim(CABECALHO), desdeOInicio(comAtalho);
    for (uint16_t q : quadros) {
        aoFim.anotar(q);
        desdeOInicio.anotar(q);
        aoFim.bytes.clear();   // written out as play goes
    }
    // The bytes were emptied after each frame, so the coder has to rebuild the file from what it
    // keeps apart from them; a version that added only a trailer would fail the comparison below.
    aoFim.concluirCom(comAtalho, FimGravado::Vencida);
    desdeOInicio.concluir(FimGravado::Vencida);
    EXPECT_EQ(desdeOInicio.bytes, aoFim.bytes);
    EXPECT_EQ(char(FORMATO_COM_ATALHO), aoFim.bytes[16]);
    Gravacao g;
    ASSERT_EQ("", ler(aoFim.bytes, &g));
    EXPECT_TRUE(g.cabecalho.atalho);
    EXPECT_FALSE(g.cabecalho.valeRecorde());
    EXPECT_EQ(quadros, quadrosDe(g));
    // Three bytes now stand between the format-1 header and the frames, the last of them the
    // shortcut, which may be 0 or 1 only.
    const size_t q = INICIO_DOS_QUADROS + 3;
    EXPECT_EQ("x.krp: is damaged (the shortcut 2)", ler(comCrcCorreto(trocar(q - 1, 2)(aoFim.bytes))));
    EXPECT_EQ("x.krp: is truncated", ler(aoFim.bytes.substr(0, q - 1)));
}

// A game of a stage pack names it in a format-4 header, the shortcut's byte
// with it, read back as written; a name that cannot be read is a damaged file.
TEST(Gravacao, OPacoteVaiNumCabecalhoDeFormato4) {
    CabecalhoDaGravacao doPacote = CABECALHO;
    doPacote.pacote = "noite";
    doPacote.chaveDoPacote = 0xFEDCBA9876543210ull;
    // A pack needs format 4 whether or not the shortcut was used, so the format alone does not
    // tell; the shortcut's byte does.
    for (const bool atalho : {false, true}) {
        doPacote.atalho = atalho;
        CodificadorDeGravacao c(doPacote);
        for (uint16_t q : {uint16_t(1), uint16_t(2)}) c.anotar(q);
        c.concluir(FimGravado::Perdida);
        EXPECT_EQ(char(FORMATO_COM_PACOTE), c.bytes[16]);
        Gravacao g;
        ASSERT_EQ("", ler(c.bytes, &g));
        EXPECT_EQ(doPacote, g.cabecalho);
        EXPECT_EQ(c.bytes, bytesDaGravacao(g));
    }
    // The header still has the shortcut set from the last pass of the loop.
    const std::string bom = bytesDaGravacao(Gravacao{doPacote, {{1, 3}}, 3, FimGravado::Vencida});
    const size_t nome = INICIO_DOS_QUADROS + 3;   // the pack's name's length, after the shortcut
    // With "noite" the name's length is at nome, its letters from nome + 1 to nome + 5 and the key
    // from nome + 6. Writing at nome + 2 therefore hits the second letter, the empty name drops
    // all five letters with its length set to 0, and the last cut leaves 4 of the key's 8 bytes.
    const CasoRuim casos[] = {
        {"the shortcut 2", [nome](std::string b) { return comCrcCorreto(trocar(nome - 1, 2)(b)); },
         "is damaged (the shortcut 2)"},
        {"a control byte in the name", [nome](std::string b) { return comCrcCorreto(trocar(nome + 2, '\n')(b)); },
         "is damaged (the stage pack's name in its header is not readable)"},
        {"a name of no letters",
         [nome](std::string b) { return comCrcCorreto(b.substr(0, nome) + '\0' + b.substr(nome + 6)); },
         "is damaged (the stage pack's name in its header is not readable)"},
        {"cut in the key", [nome](std::string b) { return b.substr(0, nome + 6 + 4); }, "is truncated"},
    };
    for (const CasoRuim& k : casos) {
        SCOPED_TRACE(k.nome);
        EXPECT_EQ(std::string("x.krp: ") + k.erro, ler(k.estragar(bom)));
    }
}

// A replay of another stage pack than the one in play is refused, saying which.
TEST(Gravacao, UmaGravacaoDeOutroPacoteERecusada) {
    CabecalhoDaGravacao noite = CABECALHO, oficial = CABECALHO;
    noite.pacote = "noite";
    noite.chaveDoPacote = 7;
    // An empty name with key 0 stands for the official stages. The name is compared before the
    // key: "dia" with key 9 is told of the other pack, while "noite" with key 8 is told of another
    // version of the same one.
    const struct {
        const CabecalhoDaGravacao& gravada;
        const char* pacote;
        uint64_t chave;
        const char* erro;
    } casos[] = {
        {oficial, "", 0, ""},
        {noite, "noite", 7, ""},
        {noite, "", 0, "x.krp: was played on the stage pack noite: watch it with --pack noite"},
        {oficial, "noite", 7, "x.krp: was played on the official stages, not on the stage pack noite"},
        {noite, "noite", 8, "x.krp: was played on another version of the stage pack noite"},
        {noite, "dia", 9, "x.krp: was played on the stage pack noite, not on dia"},
    };
    for (const auto& c : casos) EXPECT_EQ(c.erro, conferirPacote(c.gravada, c.pacote, c.chave, "x.krp")) << c.erro;
}

TEST(Gravacao, UmaGravacaoDeOutroJogoOuDeOutrosDadosERecusada) {
    Gravacao g = gravacaoDe({1, 2, 3});
    EXPECT_EQ("", conferirGravacao(g, CABECALHO.somaDosDados, "x.krp"));
    EXPECT_EQ("x.krp: was recorded with other data files (collision maps or zombie placement)",
              conferirGravacao(g, CABECALHO.somaDosDados ^ 1, "x.krp"));
    // The version is changed only in memory, with the data sum left matching, so the version is
    // the one thing to refuse.
    g.cabecalho.versao = "0.9";
    EXPECT_EQ(std::string("x.krp: was recorded by Kessarin 0.9, this is Kessarin ") + KESSARIN_VERSAO,
              conferirGravacao(g, CABECALHO.somaDosDados, "x.krp"));
}

// The data check sum is of the files that decide play: one digit changed in the
// placement or in any collision map changes it; a picture does not count.
TEST(Gravacao, ASomaDosDadosMudaComOsMapasEOPosicionamento) {
    iniciarBibliotecaDeTeste();
    namespace fs = std::filesystem;
    // The data files are taken from the folder the test is started in, and the changes are made to
    // a copy so that the real ones are never touched.
    const fs::path dados = fs::current_path();
    // The process number keeps two runs at the same time out of each other's folder.
    const fs::path copia = fs::temp_directory_path() / ("kessarin-soma-" + std::to_string(getpid()));
    fs::create_directories(copia);
    std::vector<std::string> nomes = {"InitInimigo.txt", "Mapa11.txt", "Mapa26.txt", "Mapa11.bmp"};
    for (int e = 0; e < 2; ++e)
        for (int f = 0; f < 7; ++f) nomes.push_back(NOMES_MAPAS[e][f]);
    // Overwriting lets a name stand twice in the list, or a folder be left from an earlier run,
    // without the copy failing.
    for (const std::string& n : nomes) fs::copy_file(dados / n, copia / n, fs::copy_options::overwrite_existing);
    // The sum takes no folder and opens its files by bare name, so the whole process has to move
    // into the copy, and back again before the copy is removed.
    ASSERT_EQ(0, chdir(copia.c_str()));
    uint64_t original = 0;
    ASSERT_EQ("", somarDadosDoJogo(original));
    for (const char* nome : {"InitInimigo.txt", "Mapa11.txt", "Mapa26.txt", "Mapa11.bmp"}) {
        SCOPED_TRACE(nome);
        std::string conteudo;
        ASSERT_TRUE(lerArquivoInteiro(nome, conteudo));
        const std::string antes = conteudo;
        // The search starts at byte 100, which in the picture is past the 54 bytes of a BMP
        // header, so only pixel data is changed there.
        const size_t digito = conteudo.find_first_of("0123456789", 100);
        // A 1 becomes 2 and any other digit becomes 1, so the byte always changes and is still a
        // digit, keeping the file's layout and length.
        conteudo[digito] = conteudo[digito] == '1' ? '2' : '1';
        std::FILE* f = std::fopen(nome, "wb");
        std::fwrite(conteudo.data(), 1, conteudo.size(), f);
        std::fclose(f);
        uint64_t mudada = 0;
        EXPECT_EQ("", somarDadosDoJogo(mudada));
        // Both sides are booleans: the sum must stay equal for the picture and differ for each of
        // the other three.
        EXPECT_EQ(std::string(nome) == "Mapa11.bmp", mudada == original);
        // The old contents go back before the next pass, so each sum differs from the original by
        // one file only.
        f = std::fopen(nome, "wb");
        std::fwrite(antes.data(), 1, antes.size(), f);
        std::fclose(f);
    }
    // A missing map must give an error naming it, not a sum made from the files that remain.
    fs::remove(copia / "Mapa13.txt");
    uint64_t semMapa = 0;
    EXPECT_EQ("Mapa13.txt: cannot be read", somarDadosDoJogo(semMapa));
    ASSERT_EQ(0, chdir(dados.c_str()));
    fs::remove_all(copia);
}

}  // namespace
