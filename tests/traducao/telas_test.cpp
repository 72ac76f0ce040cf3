// Every screen of the game drawn in every language it ships and in the
// pseudo-language of the checks, whose every word is bracketed ("[Plááyér Óné~~]")
// and a third longer than the English: what each picture writes, as the routines
// that write words note it, must have come from the catalogue (no English word
// left outside the brackets), stay inside its box and the screen, and never lie
// over another text. In English the same pictures must fit as they are.
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>

#include "Abertura.h"
#include "Encerramento.h"
#include "EscolhaDoPacote.h"
#include "TelaDeOpcoes.h"
#include "TelaDePacotes.h"
#include "TelaDoEditor.h"
#include "anotacao.h"
#include "apresentacao.h"
#include "dicasDoMenu.h"
#include "entrada.h"
#include "fantasma.h"
#include "gravacao.h"
#include "manifesto.h"
#include "opcoes.h"
#include "pacotes.h"
#include "palavrasDoMenu.h"
#include "parciais.h"
#include "resumo.h"
#include "traducao.h"

namespace {

namespace fs = std::filesystem;

// One picture as the player sees it: the words on it, as noted while it was drawn.
struct Quadro {
    std::string nome;
    std::vector<TextoAnotado> notas;
};

class PalavrasDasTelas;

// A screen in one of the states that show different words: how it is brought
// there and drawn; words its pictures must note in English (a piece of a text
// each: the drawing of the words it shows most does not note them any more when
// one is missing); and, for a screen that runs a sequence of its own, how many
// pictures with words it shows (0: any number, at least one).
struct TelaDoJogo {
    std::string nome;
    std::function<std::vector<Quadro>(PalavrasDasTelas&)> desenhar;
    std::vector<std::string> emIngles = {};
    size_t quadrosComPalavras = 0;
};
void PrintTo(const TelaDoJogo& t, std::ostream* os) { *os << t.nome; }

std::string caixa(const CaixaDoTexto& c) {
    std::ostringstream s;
    s << "(" << c.x0 << "," << c.y0 << ")-(" << c.x1 << "," << c.y1 << ")";
    return s.str();
}

bool vazia(const CaixaDoTexto& c) { return c.x1 <= c.x0 || c.y1 <= c.y0; }

bool letra(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80; }

// A file's name stays as it is in every language ("tela11.txt", "/p/noite/tela3.txt").
bool nomeDeArquivo(const std::string& palavra) {
    static const char* const EXTENSOES[] = {".txt", ".cfg", ".krp", ".bmp", ".wav", ".mid", ".mo", ".kpk", ".tar"};
    if (palavra.find('/') != std::string::npos) return true;
    for (const char* e : EXTENSOES) {
        const std::string ext = e;
        const size_t p = palavra.find(ext);
        if (p != std::string::npos && p > 0) return true;
    }
    return false;
}

// The English words left in a text of the pseudo-language, which brackets every
// message and accents every vowel and c in it: a run of three letters or more
// outside the brackets, or inside them with a vowel or c as English writes it
// (English filled into a translated sentence: a key's name not looked up). A
// bracket opened and not closed holds the rest of the text (a translation cut
// short with "..."); a bracket closed that was not opened held what came before
// it (the second line of a translation wrapped). Numbers, times, a key's letter
// and punctuation are not words; nor a file's name or a path.
std::vector<std::string> palavrasEmIngles(const std::string& texto) {
    std::vector<bool> dentro(texto.size());
    int nivel = 0;
    size_t desde = 0;   // where the text outside every bracket began
    for (size_t i = 0; i < texto.size(); ++i) {
        const char c = texto[i];
        if (c == ']' && nivel == 0) std::fill(dentro.begin() + long(desde), dentro.begin() + long(i), true);
        if (c == '[') ++nivel;
        if (c == ']' && nivel > 0) --nivel;
        dentro[i] = nivel > 0 || c == '[' || c == ']';
        if (c == '[' || c == ']') desde = i + 1;
    }
    std::vector<std::string> r;
    for (size_t i = 0; i < texto.size();) {
        const size_t fim = std::min(texto.find(' ', i), texto.size());
        if (!nomeDeArquivo(texto.substr(i, fim - i))) {
            for (size_t j = i; j < fim;) {
                size_t k = j;
                int letras = 0;
                bool simples = false;
                while (k < fim && letra(static_cast<unsigned char>(texto[k]))) {
                    if ((texto[k] & 0xC0) != 0x80) ++letras;   // a letter's first byte in UTF-8
                    simples = simples || std::strchr("aeioucAEIOUC", texto[k]) != nullptr;
                    ++k;
                }
                if (letras >= 3 && (!dentro[j] || simples)) r.push_back(texto.substr(j, k - j));
                j = k == j ? j + 1 : k;
            }
        }
        i = fim + 1;
    }
    return r;
}

// What is wrong with the words of one picture, a line each: in the pseudo-language
// (`doCatalogo`) an English word left; in every language a text out of its box or
// of the 800 x 600 screen, two different texts over each other, no words at all.
std::vector<std::string> faltasDoQuadro(const Quadro& q, bool doCatalogo) {
    std::vector<std::string> r;
    if (q.notas.empty()) r.push_back("no words noted: its drawing no longer notes what it writes");
    const CaixaDoTexto tela{0, 0, LARGURA_TELA, ALTURA_TELA};
    for (size_t i = 0; i < q.notas.size(); ++i) {
        const TextoAnotado& n = q.notas[i];
        const std::string qual = "'" + n.texto + "' at " + caixa(n.onde);
        if (doCatalogo)
            for (const std::string& p : palavrasEmIngles(n.texto))
                r.push_back(qual + ": '" + p + "' did not come from the catalogue");
        if (!n.limite.contem(n.onde)) r.push_back(qual + " leaves its box " + caixa(n.limite));
        if (!tela.contem(n.onde)) r.push_back(qual + " leaves the screen " + caixa(tela));
        for (size_t j = i + 1; j < q.notas.size(); ++j) {
            const TextoAnotado& m = q.notas[j];
            if (m.texto == n.texto || vazia(n.onde) || vazia(m.onde) || !n.onde.toca(m.onde)) continue;
            r.push_back(qual + " lies over '" + m.texto + "' at " + caixa(m.onde));
        }
    }
    return r;
}

// The languages a picture is checked in: English, each catalogue the build
// ships (every folder of ../locale from the data folder, the first place the
// game looks, but the pseudo-language's), and the pseudo-language.
struct IdiomaDaVerificacao {
    std::string codigo;   // "en": English, no catalogue
    bool pseudo = false;
};
const char* const PSEUDO = "qps";
const char* const PASTA_DAS_TRADUCOES = "../locale";

bool temCatalogo(const std::string& codigo) {
    struct stat st {};
    return stat((std::string(PASTA_DAS_TRADUCOES) + "/" + codigo + "/LC_MESSAGES/kessarin.mo").c_str(), &st) == 0;
}

std::vector<IdiomaDaVerificacao> idiomasDaVerificacao() {
    std::vector<IdiomaDaVerificacao> r{{"en"}};
    std::vector<std::string> enviados;
    if (DIR* d = opendir(PASTA_DAS_TRADUCOES)) {
        while (const dirent* e = readdir(d)) {
            const std::string c = e->d_name;
            if (c != "." && c != ".." && c != PSEUDO && temCatalogo(c)) enviados.push_back(c);
        }
        closedir(d);
    }
    std::sort(enviados.begin(), enviados.end());
    for (const auto& c : enviados) r.push_back({c});
    if (temCatalogo(PSEUDO)) r.push_back({PSEUDO, true});
    return r;
}

// The words noted in one call, in the order written.
std::vector<TextoAnotado> notasDe(const std::function<void()>& desenhar) {
    comecarAnotacao();
    try {
        desenhar();
    } catch (...) {
        terminarAnotacao();
        throw;
    }
    return terminarAnotacao();
}

bool mesmaNota(const TextoAnotado& a, const TextoAnotado& b) {
    return a.texto == b.texto && a.onde.x0 == b.onde.x0 && a.onde.y0 == b.onde.y0 && a.onde.x1 == b.onde.x1 &&
           a.onde.y1 == b.onde.y1;
}

// Notes of the same text in the same place once.
void juntar(std::vector<TextoAnotado>& a, const std::vector<TextoAnotado>& mais) {
    for (const TextoAnotado& n : mais) {
        bool ja = false;
        for (const TextoAnotado& m : a) ja = ja || mesmaNota(m, n);
        if (!ja) a.push_back(n);
    }
}

// Whether some picture noted a text with these words in it.
bool notou(const std::vector<Quadro>& quadros, const std::string& palavras) {
    for (const Quadro& q : quadros)
        for (const TextoAnotado& n : q.notas)
            if (n.texto.find(palavras) != std::string::npos) return true;
    return false;
}

class PalavrasDasTelas : public JogoTeste, public ::testing::WithParamInterface<TelaDoJogo> {
public:
    void TearDown() override {
        voltarAoIngles();
        comecarAnotacao();
        terminarAnotacao();
        usarPadsDeTeste(nullptr, 0);
        opcoesDoJogo = Opcoes{};
        JogoTeste::TearDown();
    }

    // A screen that runs a loop of its own, its rests driving it: at each rest the
    // words written since the rest before, if any, are a picture on the screen
    // (over `base`, the words of what the screen laid under every picture); then
    // `mover` holds the keys for what comes next (the rest's length and count).
    std::vector<Quadro> quadrosDoLaco(const std::function<void()>& executar,
                                      const std::function<void(int ms, int n)>& mover,
                                      const std::vector<TextoAnotado>& base = {},
                                      const std::function<std::string()>& nome = {}) {
        std::vector<Quadro> r;
        int n = 0;
        gravacao.aoDescansar = [&](int ms) {
            // A picture drawn anew begins with what the one before began with.
            std::vector<TextoAnotado> desenho;
            auto guardar = [&] {
                if (desenho.empty()) return;
                std::vector<TextoAnotado> todas = base;
                juntar(todas, desenho);
                r.push_back({nome ? nome() : "picture " + std::to_string(r.size() + 1), todas});
                desenho.clear();
            };
            for (const TextoAnotado& nota : terminarAnotacao()) {
                if (!desenho.empty() && mesmaNota(nota, desenho.front())) guardar();
                desenho.push_back(nota);
            }
            guardar();
            comecarAnotacao();
            if (++n > 2000) throw std::runtime_error("the screen's loop did not end");
            mover(ms, n);
        };
        comecarAnotacao();
        try {
            executar();
        } catch (...) {
            gravacao.aoDescansar = nullptr;
            terminarAnotacao();
            throw;
        }
        gravacao.aoDescansar = nullptr;
        terminarAnotacao();
        return r;
    }

    // One frame of play with these keys held, its words.
    std::vector<TextoAnotado> quadroDePlay(std::initializer_list<int> teclas = {}) {
        return notasDe([&] { quadro(teclas); });
    }
    void partida(int modo = MODO_UM_JOGADOR, int escolha = 1) { comecarPartida(modo, escolha); }
    BITMAP* tela() const { return telaFalsa; }
    // The language switched, its pictures composed anew: the game put back as at
    // the start of a test.
    void recomecar() {
        JogoTeste::TearDown();
        JogoTeste::SetUp();
    }
};

// One pad plugged in, as the game sees it, for as long as the test (TearDown
// pulls it out): the hints name its buttons.
void ligarUmPad() {
    static JOYSTICK_INFO pad{};
    pad.num_sticks = 1;
    pad.stick[0].num_axis = 2;
    pad.num_buttons = 11;
    usarPadsDeTeste(&pad, 1);
}

// ---- The title menu and the hero choice, pass by pass with the pointer -------

struct Apontar {
    int x, y, botao;
};
constexpr Apontar UM{400, 280, 0}, DOIS{400, 365, 0}, LER{400, 445, 0}, ESQ{200, 150, 0}, DIR{600, 150, 0},
    VOLTA{60, 530, 0}, NADA{10, 10, 0}, OPCOES{740, 20, 0};
constexpr Apontar clicar(Apontar a) { return {a.x, a.y, 1}; }

// The menu's pictures as it composes them with their words, each with the words
// it noted; and of them the one a surface shows (the fewest pixels apart, over a
// grid: what the menu writes over it each pass is small beside the rest).
struct FiguraDoMenu {
    std::string nome;
    BITMAP* figura;
    std::vector<TextoAnotado> notas;
};
std::vector<FiguraDoMenu> figurasDoMenu() {
    const cenarios::Letras letras = carregarLetrasDoMenu();
    std::vector<FiguraDoMenu> r;
    for (const auto* grupo : {&FIGURAS_DO_MENU[0], &FIGURAS_DA_ESCOLHA[0], &FIGURAS_DAS_INSTRUCOES[0]}) {
        const size_t n = grupo == &FIGURAS_DO_MENU[0] ? 4 : grupo == &FIGURAS_DA_ESCOLHA[0] ? 7 : 2;
        for (size_t i = 0; i < n; ++i) {
            FiguraDoMenu f{grupo[i], nullptr, {}};
            f.notas = notasDe([&] { f.figura = carregarFiguraDoMenu(grupo[i], letras); });
            r.push_back(f);
        }
    }
    return r;
}
const FiguraDoMenu* figuraMostrada(const std::vector<FiguraDoMenu>& figuras, BITMAP* superficie) {
    const FiguraDoMenu* melhor = nullptr;
    long menos = -1;
    for (const FiguraDoMenu& f : figuras) {
        if (!f.figura) continue;
        long diferentes = 0;
        for (int y = 1; y < ALTURA_TELA; y += 4)
            for (int x = 1; x < LARGURA_TELA; x += 4) diferentes += getpixel(f.figura, x, y) != getpixel(superficie, x, y);
        if (menos < 0 || diferentes < menos) melhor = &f, menos = diferentes;
    }
    return melhor;
}

// The menu walked from its main picture along these passes: the words of the
// picture it stands on at the end, those it was composed with and those written
// over it since the menu's state last changed.
enum class ComOMenu { nada, pacotes, pad };
std::function<std::vector<Quadro>(PalavrasDasTelas&)> menuEm(std::vector<Apontar> caminho,
                                                              ComOMenu com = ComOMenu::nada) {
    return [caminho, com](PalavrasDasTelas&) {
        if (com == ComOMenu::pad) ligarUmPad();
        const bool comPacotes = com == ComOMenu::pacotes;
        Menu menu;
        menu.SetaTudo();
        if (comPacotes)
            menu.SetPacotes({{"noite", "/p/noite", {"[Nóíté]", "[Áná]", "[Sób á lúá.]"}}},
                            [](const Pacote*) { return std::string(); });
        std::vector<TextoAnotado> naTela;
        for (const Apontar& a : caminho) {
            mouse_x = a.x;
            mouse_y = a.y;
            mouse_b = a.botao;
            const int antes = menu.GetTelaAtual();
            std::vector<TextoAnotado> notas = notasDe([&] { menu.PassoMenu(); });
            if (menu.GetTelaAtual() != antes) naTela.clear();
            juntar(naTela, notas);
        }
        mouse_x = mouse_y = mouse_b = 0;
        const std::vector<FiguraDoMenu> figuras = figurasDoMenu();
        const FiguraDoMenu* mostrada = figuraMostrada(figuras, menu.GetBuffer());
        std::vector<TextoAnotado> notas = mostrada ? mostrada->notas : std::vector<TextoAnotado>{};
        juntar(notas, naTela);
        const std::string nome = "the menu on " + (mostrada ? mostrada->nome : std::string("no picture of its own"));
        for (const FiguraDoMenu& f : figuras)
            if (f.figura) destroy_bitmap(f.figura);
        menu.LiberarMenu();
        return std::vector<Quadro>{{nome, notas}};
    };
}

// The words the menu writes into one of its pictures as it loads it (the main
// menu's items, the hero choice's, the instruction page's): the picture is shown
// whole, so its words are checked as it is composed.
std::function<std::vector<Quadro>(PalavrasDasTelas&)> figuraDoMenu(const char* nome) {
    return [nome](PalavrasDasTelas&) {
        const cenarios::Letras letras = carregarLetrasDoMenu();
        BITMAP* figura = nullptr;
        std::vector<TextoAnotado> notas = notasDe([&] { figura = carregarFiguraDoMenu(nome, letras); });
        if (figura) destroy_bitmap(figura);
        return std::vector<Quadro>{{nome, notas}};
    };
}

// ---- The screens with a loop of their own, driven from its rests -------------

// At the screen's nth rest, exactly the keys of the script's nth step held; once
// it is over, ESC pressed and let go until the screen ends.
std::function<void(int, int)> peloRoteiro(const std::vector<std::vector<int>>& roteiro) {
    return [roteiro](int, int n) {
        const size_t i = size_t(n - 1);
        const bool esc = key[KEY_ESC] != 0;
        for (int k = 0; k < KEY_MAX; ++k) key[k] = 0;
        if (i < roteiro.size())
            for (int k : roteiro[i]) key[k] = 1;
        else
            key[KEY_ESC] = !esc;
    };
}

// The options screen moved down through every row, a key's row waiting for its
// key and refusing P (the pause key, which both players share), a pad's row
// waiting for its button (or asking for the pad), the default keys chosen again,
// and left with ESC: one picture a row lit and a message said.
std::vector<Quadro> opcoes(PalavrasDasTelas& t, bool comPad) {
    if (comPad) ligarUmPad();
    TelaDeOpcoes opcoes;
    opcoes.opcoes = &opcoesDoJogo;
    opcoes.abrir = [](const Opcoes&) {};
    const std::vector<TextoAnotado> fundo = notasDe([&] { opcoes.SetarOpcoes(); });
    // Down to each row in turn (a press, then let go); without a pad, on the first
    // key's row Enter to wait for a key, P refused, ESC to give up waiting, and on
    // the first pad's row Enter (its pad is asked for); with one, on that row Enter
    // to wait for a button and ESC to give up; Enter on the default keys; ESC at
    // the end. Nothing changes (the keys are the defaults already), so the
    // settings file is not written.
    using T = TelaDeOpcoes;
    auto primeira = [](T::Tipo tipo) {
        for (int n = 0; n < T::numeroDeLinhas(); ++n)
            if (T::linha(n).tipo == tipo) return n;
        return -1;
    };
    const int primeiraTecla = primeira(T::TECLA), primeiroBotao = primeira(T::BOTAO), padrao = primeira(T::PADRAO);
    std::vector<std::vector<int>> roteiro;
    for (int n = 1; n < T::numeroDeLinhas(); ++n) {
        roteiro.insert(roteiro.end(), {{KEY_DOWN}, {}});
        if (n == primeiraTecla && !comPad) roteiro.insert(roteiro.end(), {{KEY_ENTER}, {}, {KEY_P}, {}, {KEY_ESC}, {}});
        if (n == primeiroBotao) roteiro.insert(roteiro.end(), {{KEY_ENTER}, {}});
        if (n == primeiroBotao && comPad) roteiro.insert(roteiro.end(), {{KEY_ESC}, {}});
        if (n == padrao) roteiro.insert(roteiro.end(), {{KEY_ENTER}, {}});
    }
    roteiro.push_back({KEY_ESC});
    auto quadros = t.quadrosDoLaco(
        [&] {
            BITMAP* saida = t.tela();
            opcoes.ExecutarOpcoes(saida);
        },
        peloRoteiro(roteiro),
        fundo,
        [&] {
            return "row " + std::to_string(opcoes.GetLinhaAtual()) +
                   (opcoes.GetCapturando() >= 0 ? " waiting for a key" : "") + " " + opcoes.GetMensagem();
        });
    opcoes.LiberarOpcoes();
    return quadros;
}

// Packs whose names, authors and descriptions are a player's words: written in
// brackets here, as the pseudo-language writes, so that only the game's own
// English shows. Enough of them for the list to scroll.
std::vector<Pacote> pacotesDeTeste() {
    std::vector<Pacote> r;
    for (int i = 0; i < TelaDePacotes::LINHAS_VISIVEIS + 1; ++i)
        r.push_back({"p" + std::to_string(i), "/p/p" + std::to_string(i),
                     {"[Nóíté " + std::to_string(i) + "]", i % 2 ? "" : "[Áná]",
                      "[Sób á lúá, ó çámpó é ás çásás dé pédrá dé úm páís sém fím.]"}});
    return r;
}

// The packs' screen: the official stages lit, each pack lit down to the last
// (the list scrolled), one built and refused with its fault, ESC.
std::vector<Quadro> pacotes(PalavrasDasTelas& t, bool comPad) {
    if (comPad) ligarUmPad();
    TelaDePacotes tela;
    tela.pacotes = pacotesDeTeste();
    // The builder's fault comes from its own layer, translated there: here one in
    // the pseudo-language stands for it.
    tela.jogar = [](const Pacote* p) {
        return p ? std::string("/p/p1/tela11.txt:3: [tóp -5 ís óútsídé 100..599]") : std::string();
    };
    tela.SetarPacotes();
    std::vector<std::vector<int>> roteiro;
    for (size_t n = 0; n < tela.pacotes.size(); ++n) roteiro.insert(roteiro.end(), {{KEY_DOWN}, {}});
    roteiro.insert(roteiro.end(), {{KEY_ENTER}, {}, {}, {}, {KEY_ESC}});
    auto quadros = t.quadrosDoLaco([&] { tela.ExecutarPacotes(t.tela()); },
                                   peloRoteiro(roteiro),
                                   {},
                                   [&] {
                                       return "row " + std::to_string(tela.GetLinhaAtual()) + " " + tela.GetMensagem();
                                   });
    tela.LiberarPacotes();
    return quadros;
}

// Enter at every wait for a key: the opening's pages, the ending's dialogue.
void enterNasEsperas(int ms, int) { key[KEY_ENTER] = ms == INTERVALO_DE_ESPERA; }

std::vector<Quadro> abertura(PalavrasDasTelas& t) {
    Abertura a;
    a.SetarAbertura();
    a.carregarDemaisTelas();
    auto quadros = t.quadrosDoLaco([&] { a.ExecutarAbertura(t.tela()); }, enterNasEsperas);
    a.LiberarAbertura();
    return quadros;
}

// A game's result as the game-over picture and the ending's last page write it:
// its time, the best one, and the splits against a ghost's.
void resultadoComParciais(bool recordeNovo) {
    resumoDaPartida = ResumoDaPartida{};
    resumoDaPartida.pronto = true;
    resumoDaPartida.quadros = 5 * 60 * 60 + 123;
    resumoDaPartida.recorde.recorde = 4 * 60 * 60 + 77;
    resumoDaPartida.recorde.novo = recordeNovo;
    resumoDaPartida.comParciais = true;
    resumoDaPartida.contraFantasma = true;
    for (size_t i = 0; i < resumoDaPartida.parciais.size(); ++i) {
        resumoDaPartida.parciais[i] = long(900 + 37 * i);
        resumoDaPartida.contra[i] = long(880 + 53 * (i % 3) * (i % 2 ? -1 : 1));
    }
}

// The ending run as a won game runs it, its last page with the result.
std::vector<Quadro> encerramento(PalavrasDasTelas& t, bool recordeNovo) {
    resultadoComParciais(recordeNovo);
    // Why no best time is kept comes from the records' layer, translated there.
    if (!recordeNovo) resumoDaPartida.semRecorde = {"[Thé tímé ís nót képt: ássísts wéré ón]"};
    return t.quadrosDoLaco([&] { concluirPartida(t.tela(), Desfecho::Vencida); }, enterNasEsperas);
}

// ---- Play ---------------------------------------------------------------------

std::vector<Quadro> umQuadro(const std::string& nome, std::vector<TextoAnotado> notas) {
    return {{nome, std::move(notas)}};
}

std::vector<Quadro> jogoUmJogador(PalavrasDasTelas& t) {
    t.partida();
    t.quadroDePlay();
    return umQuadro("a frame of play", t.quadroDePlay());
}

// Two players, player two dead and waiting to come back, the assists on, the
// timer running.
std::vector<Quadro> jogoDoisJogadoresComAjudas(PalavrasDasTelas& t) {
    opcoesDoJogo.cronometro = true;
    opcoesDoJogo.vidasInfinitas = true;
    velocidadeDasAjudas = 50;
    t.partida(MODO_DOIS_JOGADORES, 1);
    comecarParciais(Parciais{}, false);
    player2.SetMorto(true);
    player2.SetVidas(3);
    t.quadroDePlay();
    return umQuadro("two players, player two down, assists on", t.quadroDePlay());
}

// The timer and a split against the best run's, just after the screen changed.
std::vector<Quadro> jogoComParcial(PalavrasDasTelas& t) {
    opcoesDoJogo.cronometro = true;
    t.partida();
    Parciais contra{};
    contra.fill(600);
    comecarParciais(contra, false);
    t.quadroDePlay();
    Controle.SetFaseEstagio(1);
    return umQuadro("the timer with a split", t.quadroDePlay());
}

// Player one out of lives in a two-player game: its game over in the corner.
std::vector<Quadro> jogoSemVidas(PalavrasDasTelas& t) {
    t.partida(MODO_DOIS_JOGADORES, 1);
    player1.SetMorto(true);
    player1.SetVidas(0);
    t.quadroDePlay();
    return umQuadro("player one out of lives", t.quadroDePlay());
}

// P pressed in play: the pause picture over the frame, with a pad's pause button
// and the assists written on it; P again ends it.
std::vector<Quadro> pausa(PalavrasDasTelas& t) {
    ligarUmPad();
    velocidadeDasAjudas = 50;
    t.partida();
    t.quadroDePlay();
    const std::vector<TextoAnotado> antes = t.quadroDePlay();
    bool retomada = false;
    auto quadros = t.quadrosDoLaco([&] { t.quadroDePlay({KEY_P}); },
                                   [&](int, int n) {
                                       key[KEY_P] = n >= 2;   // let go, then pressed again
                                       retomada = n >= 2;
                                   },
                                   antes, [&] { return retomada ? "play again" : "the pause"; });
    quadros.erase(std::remove_if(quadros.begin(), quadros.end(), [](const Quadro& q) { return q.nome == "play again"; }),
                  quadros.end());
    return quadros;
}

// A ghost raced on another screen than the player's: its mark at the edge on its
// side with the gap, ahead ("GHOST >") and behind ("< GHOST").
std::vector<Quadro> fantasma(PalavrasDasTelas& t) {
    std::vector<Quadro> r;
    for (const int faseDoFantasma : {1, 0}) {
        t.partida();
        Controle.SetFaseEstagio(1 - faseDoFantasma);
        EstadoDaPartida inicio = capturarPartida();
        inicio.controle.faseEstagio = faseDoFantasma;
        Gravacao corrida;
        corrida.cabecalho.jogadores = 1;
        corrida.trechos.push_back({codificar(Comando{}), 1u << 20});
        corrida.quadros = 1L << 20;
        fantasmaDaPartida.comecarDe(corrida, inicio);
        t.quadroDePlay();
        r.push_back({faseDoFantasma ? "the ghost ahead" : "the ghost behind", t.quadroDePlay()});
        fantasmaDaPartida.desligar();
    }
    return r;
}

// The game-over picture with the result on it.
std::vector<Quadro> fimDeJogo(PalavrasDasTelas& t) {
    resultadoComParciais(false);
    resumoDaPartida.semRecorde = {};
    t.partida();
    t.quadroDePlay();
    return t.quadrosDoLaco([&] { concluirPartida(t.tela(), Desfecho::Perdida); }, [](int, int) {});
}

// ---- The stage editor ----------------------------------------------------------

// A copy of the official screens as a pack, in a folder of its own.
struct PastaDoEditor {
    fs::path pasta = fs::temp_directory_path() / ("kessarin-palavras-" + std::to_string(getpid()));
    PastaDoEditor() {
        fs::remove_all(pasta);
        fs::create_directories(pasta);
        for (const auto& e : fs::directory_iterator("cenarios")) fs::copy_file(e.path(), pasta / e.path().filename());
    }
    ~PastaDoEditor() { fs::remove_all(pasta); }
};

// The editor's choice of a pack, in a folder of packs of its own with one pack
// made there (named with no word, "x-1", for a player's name is not the
// catalogue's): its rows, Enter on the new pack's with no name typed, ESC.
std::vector<Quadro> escolhaDoPacote(PalavrasDasTelas& t) {
    const fs::path dados = fs::temp_directory_path() / ("kessarin-palavras-dados-" + std::to_string(getpid()));
    fs::create_directories(dados);
    const char* antes = std::getenv("XDG_DATA_HOME");
    const std::string guardado = antes ? antes : "";
    setenv("XDG_DATA_HOME", dados.c_str(), 1);
    Pacote feito;
    EXPECT_EQ("", criarPacote("x-1", feito));
    EscolhaDoPacote escolha;
    escolha.SetarEscolha();
    Pacote escolhido;
    auto quadros = t.quadrosDoLaco(
        [&] {
            BITMAP* saida = t.tela();
            escolha.ExecutarEscolha(saida, escolhido);
        },
        peloRoteiro({{}, {KEY_DOWN}, {}, {KEY_ENTER}, {}}), {}, [&] { return "the choice " + escolha.GetMensagem(); });
    escolha.LiberarEscolha();
    if (antes) setenv("XDG_DATA_HOME", guardado.c_str(), 1);
    else unsetenv("XDG_DATA_HOME");
    fs::remove_all(dados);
    return quadros;
}

// The editor's first screen as the pack has it: the official one, one the reader
// refuses (a line it does not know, in brackets: the editor lists the file's
// lines as the player wrote them), or one no hero can cross (a wall too high).
enum class PrimeiraTela { oficial, queNaoLe, semPassagem };

// The editor after these keys, each pressed for a pass and let go for one: the
// words of the last pass that drew.
std::vector<Quadro> editor(std::vector<int> teclas, PrimeiraTela primeira) {
    PastaDoEditor p;
    if (primeira == PrimeiraTela::queNaoLe) std::ofstream(p.pasta / "tela11.txt") << "[vóár]\n";
    if (primeira == PrimeiraTela::semPassagem)
        std::ofstream(p.pasta / "tela11.txt") << "tema campo\nchao 0 800 540\nchao 300 372 120 muro\n";
    mouse_x = 200, mouse_y = 400;
    TelaDoEditor e;
    // The pack's name is a player's word.
    e.SetarEditor(p.pasta.string(), "[mínhá]");
    std::vector<TextoAnotado> ultimas;
    auto passo = [&] {
        auto notas = notasDe([&] { e.PassoEditor(); });
        if (!notas.empty()) ultimas = notas;
    };
    passo();
    for (int k : teclas) {
        key[k] = 1;
        passo();
        key[k] = 0;
        passo();
    }
    e.LiberarEditor();
    mouse_x = mouse_y = 0;
    return umQuadro("the editor", ultimas);
}

// Each picture of the menu, named after its file ("FiguraSP3").
std::vector<TelaDoJogo> comAsFigurasDoMenu(std::vector<TelaDoJogo> telas) {
    auto acrescentar = [&](const char* nome, std::vector<std::string> emIngles) {
        std::string caso = std::string("Figura") + nome;
        caso.resize(caso.find('.'));
        telas.push_back({caso, figuraDoMenu(nome), std::move(emIngles)});
    };
    for (const char* nome : FIGURAS_DO_MENU) acrescentar(nome, {"1 PLAYER", "2 PLAYERS", "INSTRUCTIONS"});
    for (const char* nome : FIGURAS_DA_ESCOLHA) acrescentar(nome, {"CHOOSE", "A TALL WARRIOR"});
    for (const char* nome : FIGURAS_DAS_INSTRUCOES) acrescentar(nome, {"INSTRUCTIONS", "Attack", "PLAYER TWO"});
    return telas;
}

const std::vector<TelaDoJogo> TELAS = comAsFigurasDoMenu({
    {"MenuPrincipal", menuEm({UM, NADA}), {"E: EDITOR", "O OR START: OPTIONS", "1 PLAYER", "THE SEVEN SPHERES"}},
    {"MenuUmJogadorAceso", menuEm({UM})},
    {"MenuDoisJogadoresAceso", menuEm({DOIS})},
    {"MenuInstrucoesAceso", menuEm({LER})},
    {"MenuOpcoesAcesas", menuEm({UM, NADA, OPCOES}), {"OPTIONS"}},
    {"MenuComPacotes", menuEm({UM, NADA}, ComOMenu::pacotes), {"STAGE PACKS"}},
    {"MenuComUmPad", menuEm({UM, NADA}, ComOMenu::pad), {"START"}},
    {"EscolhaDoHeroi", menuEm({UM, clicar(UM), NADA}), {"PICK A HERO"}},
    {"EscolhaDoHeroiComUmPad", menuEm({UM, clicar(UM), NADA}, ComOMenu::pad), {"PICK A HERO"}},
    {"EscolhaHeroiEsquerdoAceso", menuEm({UM, clicar(UM), ESQ, ESQ}), {"Player One"}},
    {"EscolhaHeroiDireitoAceso", menuEm({UM, clicar(UM), DIR, DIR}), {"Player One"}},
    {"EscolhaVoltarAceso", menuEm({UM, clicar(UM), VOLTA})},
    {"EscolhaDoSegundoJogador", menuEm({DOIS, clicar(DOIS), ESQ, clicar(ESQ), ESQ, DIR, DIR}), {"Player Two"}},
    {"EscolhaTomadoEVoltar", menuEm({DOIS, clicar(DOIS), ESQ, clicar(ESQ), ESQ, VOLTA, VOLTA}), {"Player One", "BACK"}},
    {"EscolhaDireitoTomadoEVoltar", menuEm({DOIS, clicar(DOIS), DIR, clicar(DIR), DIR, VOLTA, VOLTA}),
     {"Player One", "BACK"}},
    {"Instrucoes", menuEm({LER, clicar(LER), {400, 300, 0}}), {"LEFT", "Attack"}},
    {"InstrucoesVoltarAceso", menuEm({LER, clicar(LER), {400, 300, 0}, VOLTA}), {"LEFT"}},
    {"InstrucoesComUmPad", menuEm({LER, clicar(LER), {400, 300, 0}}, ComOMenu::pad), {"PAD"}},
    {"Opcoes", [](PalavrasDasTelas& t) { return opcoes(t, false); },
     {"OPTIONS", "Music volume", "Back to the menu", "(ESC: keep", "Plug in pad one", "back to its default"}},
    {"OpcoesComUmPad", [](PalavrasDasTelas& t) { return opcoes(t, true); },
     {"OPTIONS", "START", "Press a button on pad one"}},
    {"Pacotes", [](PalavrasDasTelas& t) { return pacotes(t, false); },
     {"STAGE PACKS", "Official stages", "Building", "Cannot be played"}},
    {"PacotesComUmPad", [](PalavrasDasTelas& t) { return pacotes(t, true); }, {"STAGE PACKS", "PAD"}},
    {"Abertura", abertura, {"(Press Enter to Continue)", "(Press ESC to Skip the opening)"}, 10},
    {"EncerramentoComRecordeNovo", [](PalavrasDasTelas& t) { return encerramento(t, true); },
     {"Zorvath", "YOUR TIME", "NEW BEST TIME", "SPLITS"}, 10},
    {"EncerramentoSemRecorde", [](PalavrasDasTelas& t) { return encerramento(t, false); }, {"NO BEST TIME"}, 10},
    {"JogoUmJogador", jogoUmJogador, {"STAGE 1", "Kessarins"}},
    {"JogoDoisJogadoresComAjudas", jogoDoisJogadoresComAjudas, {"PLAYER 2", "PRESS F7", "SPEED 50%"}},
    {"JogoComParcial", jogoComParcial, {"00:00"}},
    {"JogoSemVidas", jogoSemVidas, {"Player1: GAME OVER"}},
    {"Fantasma", fantasma, {"GHOST >", "< GHOST"}, 2},
    {"Pausa", pausa, {"PAUSED", "Press P to resume", "Assists"}, 1},
    {"FimDeJogo", fimDeJogo, {"GAME OVER", "The Kessarins are lost", "YOUR TIME"}, 1},
    {"EscolhaDoPacoteDoEditor", escolhaDoPacote, {"YOUR OWN STAGES", "x-1", "New pack", "Type a name"}},
    {"Editor", [](PalavrasDasTelas&) { return editor({}, PrimeiraTela::oficial); }, {"SELECT", "CHECK"}},
    {"EditorComFerramenta", [](PalavrasDasTelas&) { return editor({KEY_3}, PrimeiraTela::oficial); }, {"PLATFORM"}},
    {"EditorComTelaQueNaoLe", [](PalavrasDasTelas&) { return editor({}, PrimeiraTela::queNaoLe); },
     {"THIS SCREEN DOES NOT READ", "tela11.txt:1:"}},
    {"EditorComAsFaltasDoVerificador", [](PalavrasDasTelas&) { return editor({KEY_V}, PrimeiraTela::semPassagem); },
     {"cannot reach the exit"}},
});

TEST_P(PalavrasDasTelas, VemDoCatalogoECabem) {
    const TelaDoJogo& tela = GetParam();
    bool comPseudo = false;
    for (const IdiomaDaVerificacao& idioma : idiomasDaVerificacao()) {
        SCOPED_TRACE("language " + idioma.codigo);
        recomecar();
        if (idioma.codigo != "en") {
            EXPECT_EQ(std::vector<std::string>{}, escolherIdioma(idioma.codigo, pastasDasTraducoes()));
            ASSERT_EQ(idioma.codigo, idiomaEmUso());
        }
        comPseudo = comPseudo || idioma.pseudo;
        const std::vector<Quadro> quadros = tela.desenhar(*this);
        if (tela.quadrosComPalavras) {
            EXPECT_EQ(tela.quadrosComPalavras, quadros.size())
                << tela.nome << " in " << idioma.codigo << ": pictures with words shown";
        }
        EXPECT_FALSE(quadros.empty()) << tela.nome << " in " << idioma.codigo << ": no picture with words";
        if (idioma.codigo == "en")
            for (const std::string& palavra : tela.emIngles)
                if (!notou(quadros, palavra))
                    ADD_FAILURE() << tela.nome << " in en: no text with '" << palavra
                                  << "' noted: its drawing no longer notes it";
        for (const Quadro& q : quadros)
            for (const std::string& f : faltasDoQuadro(q, idioma.pseudo))
                ADD_FAILURE() << tela.nome << ", " << q.nome << ", in " << idioma.codigo << ": " << f;
        voltarAoIngles();
    }
    if (!comPseudo)
        GTEST_SKIP() << "no pseudo-language catalogue in " << PASTA_DAS_TRADUCOES
                     << " (built with the catalogues): checked in English only";
}

INSTANTIATE_TEST_SUITE_P(Telas, PalavrasDasTelas, ::testing::ValuesIn(TELAS), NomeDoCaso());

// The check itself, on pictures made by hand: each fault it must name, and the
// texts it must let be.
struct CasoDoQuadro {
    const char* nome;
    bool doCatalogo;
    std::vector<TextoAnotado> notas;
    std::vector<std::string> faltas;
};
void PrintTo(const CasoDoQuadro& c, std::ostream* os) { *os << c.nome; }

const CaixaDoTexto BOTAO{100, 100, 300, 120};
const CasoDoQuadro CASOS_DO_QUADRO[] = {
    {"NadaEscrito", false, {}, {"no words noted: its drawing no longer notes what it writes"}},
    {"PalavrasDoCatalogoNumerosETeclas",
     true,
     {{"[Plááyér Óné] 3 [Késsáríns] F6", {110, 104, 290, 112}, BOTAO},
      {"1:02.35 +0.50 A", {110, 112, 230, 120}, BOTAO},
      {"/p/noite/tela11.txt:3: [ténhá]", {0, 0, 240, 8}, {0, 0, 800, 600}}},
     {}},
    {"UmaPalavraEmIngles",
     true,
     {{"[Préss] Enter [tó] go", {110, 104, 290, 112}, BOTAO}},
     {"'[Préss] Enter [tó] go' at (110,104)-(290,112): 'Enter' did not come from the catalogue"}},
    // A translation cut with "..." or wrapped over two lines is still the catalogue's.
    {"TraducaoCortadaOuQuebrada",
     true,
     {{"[Úmá lóngá ...", {110, 104, 290, 112}, BOTAO}, {"trádúçáó qúébrádá] ok", {110, 112, 290, 120}, BOTAO}},
     {}},
    // English filled into a translated sentence, as a key's name not looked up.
    {"UmNomeEmInglesNaFrase",
     true,
     {{"[Préss LEFT tó gó, F6 ór ~/.lócál/shárés]", {110, 104, 290, 112}, BOTAO}},
     {"'[Préss LEFT tó gó, F6 ór ~/.lócál/shárés]' at (110,104)-(290,112): 'LEFT' did not come from the catalogue"}},
    {"ForaDaCaixaEDaTela",
     false,
     {{"OPTIONS", {96, 104, 160, 112}, BOTAO}, {"GHOST >", {760, 596, 816, 604}, {0, 0, 900, 700}}},
     {"'OPTIONS' at (96,104)-(160,112) leaves its box (100,100)-(300,120)",
      "'GHOST >' at (760,596)-(816,604) leaves the screen (0,0)-(800,600)"}},
    // Two texts over each other; the same text again in the same place (a shadow,
    // a caption drawn every pass) is not.
    {"TextosUmSobreOOutro",
     false,
     {{"Music volume", {110, 104, 206, 112}, BOTAO},
      {"Music volume", {111, 105, 207, 113}, BOTAO},
      {"100%", {200, 104, 232, 112}, BOTAO},
      {"Back", {206, 112, 238, 120}, BOTAO}},
     {"'Music volume' at (110,104)-(206,112) lies over '100%' at (200,104)-(232,112)",
      "'Music volume' at (111,105)-(207,113) lies over '100%' at (200,104)-(232,112)",
      "'Music volume' at (111,105)-(207,113) lies over 'Back' at (206,112)-(238,120)"}},
};

class VerificacaoDoQuadro : public ::testing::TestWithParam<CasoDoQuadro> {};

TEST_P(VerificacaoDoQuadro, NomeiaCadaFalta) {
    const CasoDoQuadro& c = GetParam();
    EXPECT_EQ(c.faltas, faltasDoQuadro({c.nome, c.notas}, c.doCatalogo));
}

INSTANTIATE_TEST_SUITE_P(Casos, VerificacaoDoQuadro, ::testing::ValuesIn(CASOS_DO_QUADRO), NomeDoCaso());

}  // namespace
