// The game's own X image of the window: made for the box, filled with one
// enlarged rectangle after another, each put on the window from where it lies.
#include "imagemDaJanela.h"

#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "manifesto.h"

namespace {

// Room for what a busy frame of play changes, about a twelfth of the picture, so
// that the server is waited for once a frame: at least this, an eighth of the
// box when that is more (a large window), and never less than a whole row of the
// picture enlarged.
constexpr size_t CAPACIDADE = 256 * 1024;

struct Envio {
    size_t deslocamento;
    Retangulo alvo;   // in the box
};

Display* display = nullptr;
Window janela = None;
GC contexto = nullptr, preto = nullptr;
FormatoDoX formato;
Geometria caixa;                // the box the image was made for
XImage* imagem = nullptr;       // one rectangle's header, over the room below
XShmSegmentInfo segmento{};
bool compartilhada = false;
unsigned char* dados = nullptr;
size_t capacidade = 0, usado = 0;
std::vector<Envio> pendentes;

// The bytes of a row of w pixels, as the server lays out an image's rows.
long passoDe(int w) { return (long(w) * formato.bytes + 3) / 4 * 4; }

bool recusada = false;
int anotarRecusa(Display*, XErrorEvent*) {
    recusada = true;
    return 0;
}

// A segment shared with the server, when it takes one: a server on another
// machine refuses it, and its refusal is caught here rather than ending the game.
bool compartilhar(size_t bytes) {
    if (!XShmQueryExtension(display)) return false;
    segmento.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (segmento.shmid < 0) return false;
    void* p = shmat(segmento.shmid, nullptr, 0);
    shmctl(segmento.shmid, IPC_RMID, nullptr);   // gone once both sides let go
    if (p == reinterpret_cast<void*>(-1)) return false;
    segmento.shmaddr = static_cast<char*>(p);
    segmento.readOnly = False;
    XSync(display, False);
    recusada = false;
    XErrorHandler antes = XSetErrorHandler(anotarRecusa);
    const bool aceita = XShmAttach(display, &segmento) && (XSync(display, False), !recusada);
    XSetErrorHandler(antes);
    if (!aceita) {
        shmdt(segmento.shmaddr);
        return false;
    }
    dados = reinterpret_cast<unsigned char*>(segmento.shmaddr);
    return true;
}

}  // namespace

FormatoDoX formatoDoX(Display* d) {
    FormatoDoX f;
    const int tela = DefaultScreen(d);
    const Visual* v = DefaultVisual(d, tela);
    if (v->c_class != TrueColor) return f;
    int bits = 0;
    int quantos = 0;
    XPixmapFormatValues* formatos = XListPixmapFormats(d, &quantos);
    for (int i = 0; i < quantos; ++i)
        if (formatos[i].depth == DefaultDepth(d, tela)) bits = formatos[i].bits_per_pixel;
    if (formatos) XFree(formatos);
    auto inicio = [](unsigned long mascara) {
        unsigned n = 0;
        while (mascara && !(mascara & 1)) mascara >>= 1, ++n;
        return mascara == 0xFF ? n : 99u;   // 8 bits, or none the game writes
    };
    if (bits == 32) {
        f.r32 = inicio(v->red_mask);
        f.g32 = inicio(v->green_mask);
        f.b32 = inicio(v->blue_mask);
        if (f.r32 < 32 && f.g32 < 32 && f.b32 < 32) f.bytes = 4;
    } else if (bits == 16 && v->red_mask == 0xF800 && v->green_mask == 0x7E0 && v->blue_mask == 0x1F) {
        f.bytes = 2;
    }
    return f;
}

bool imagemDaJanelaPronta() { return imagem != nullptr; }

void soltarImagemDaJanela() {
    pendentes.clear();
    usado = 0;
    if (imagem) {
        if (compartilhada) {
            XShmDetach(display, &segmento);
            XSync(display, False);
            shmdt(segmento.shmaddr);
        } else {
            std::free(dados);
        }
        imagem->data = nullptr;   // not the header's to free
        XDestroyImage(imagem);
        imagem = nullptr;
    }
    dados = nullptr;
    if (contexto) XFreeGC(display, contexto);
    if (preto) XFreeGC(display, preto);
    contexto = preto = nullptr;
}

bool prepararImagemDaJanela(Display* d, Window w, const FormatoDoX& f, const Geometria& g) {
    if (imagem && d == display && w == janela && f.bytes == formato.bytes && g.largura == caixa.largura &&
        g.altura == caixa.altura) {
        concluirEnvio();
        caixa = g;   // the same box, maybe elsewhere in the window
        return true;
    }
    soltarImagemDaJanela();
    if (!d || w == None || !f.bytes || g.largura < 1 || g.altura < 1) return false;
    display = d;
    janela = w;
    formato = f;
    caixa = g;
    const long linha = passoDe(g.largura);
    capacidade = std::max({CAPACIDADE, size_t(linha) * size_t(g.altura) / 8, size_t(linha) * size_t(g.altura / ALTURA_TELA + 3)});
    const int tela = DefaultScreen(d);
    Visual* v = DefaultVisual(d, tela);
    const unsigned profundidade = unsigned(DefaultDepth(d, tela));
    compartilhada = compartilhar(capacidade);
    if (compartilhada) {
        imagem = XShmCreateImage(d, v, profundidade, ZPixmap, segmento.shmaddr, &segmento, unsigned(g.largura), 1);
    } else {
        dados = static_cast<unsigned char*>(std::malloc(capacidade));
        if (dados)
            imagem = XCreateImage(d, v, profundidade, ZPixmap, 0, reinterpret_cast<char*>(dados), unsigned(g.largura), 1,
                                  32, int(linha));
    }
    if (!imagem || imagem->bits_per_pixel != f.bytes * 8) {
        soltarImagemDaJanela();
        return false;
    }
    XGCValues valores{};
    valores.graphics_exposures = False;
    contexto = XCreateGC(d, w, GCGraphicsExposures, &valores);
    valores.foreground = BlackPixel(d, tela);
    preto = XCreateGC(d, w, GCGraphicsExposures | GCForeground, &valores);
    return true;
}

void enviarParte(BITMAP* quadro, const Retangulo& parte) {
    if (!imagem || parte.vazio()) return;
    const Retangulo alvo = alvoDaParte(caixa.largura, caixa.altura, parte);
    if (alvo.vazio()) return;
    const long passo = passoDe(alvo.largura());
    const size_t bytes = size_t(passo) * size_t(alvo.altura());
    if (bytes > capacidade && parte.altura() > 1) {   // in halves, each taking its turn in the image
        const int meio = (parte.y0 + parte.y1) / 2;
        enviarParte(quadro, {parte.x0, parte.y0, parte.x1, meio});
        enviarParte(quadro, {parte.x0, meio + 1, parte.x1, parte.y1});
        return;
    }
    if (usado + bytes > capacidade) concluirEnvio();
    if (bytes > capacidade) return;
    Destino destino;
    destino.largura = caixa.largura;
    destino.altura = caixa.altura;
    destino.em32 = formato.bytes == 4;
    destino.r32 = formato.r32;
    destino.g32 = formato.g32;
    destino.b32 = formato.b32;
    destino.dados = dados + usado;
    destino.passo = passo;
    destino.x0 = alvo.x0;
    destino.y0 = alvo.y0;
    ampliarParte(destino, quadro, parte);
    pendentes.push_back({usado, alvo});
    usado += (bytes + 63) / 64 * 64;
}

void concluirEnvio() {
    if (!imagem) return;
    for (const Envio& e : pendentes) {
        imagem->width = e.alvo.largura();
        imagem->height = e.alvo.altura();
        imagem->bytes_per_line = int(passoDe(e.alvo.largura()));
        imagem->data = reinterpret_cast<char*>(dados + e.deslocamento);
        const int x = caixa.x + e.alvo.x0, y = caixa.y + e.alvo.y0;
        const unsigned w = unsigned(e.alvo.largura()), h = unsigned(e.alvo.altura());
        if (compartilhada)
            XShmPutImage(display, janela, contexto, imagem, 0, 0, x, y, w, h, False);
        else
            XPutImage(display, janela, contexto, imagem, 0, 0, x, y, w, h);
    }
    // The room is written again next: the server must have read it all.
    if (!pendentes.empty()) XSync(display, False);
    pendentes.clear();
    usado = 0;
}

void pintarDePreto(const Retangulo& r) {
    if (preto && !r.vazio()) XFillRectangle(display, janela, preto, r.x0, r.y0, unsigned(r.largura()), unsigned(r.altura()));
}

void pintarMolduras(const Retangulo& area) {
    const Geometria& g = caixa;
    const Retangulo molduras[4] = {
        {0, 0, g.larguraJanela - 1, g.y - 1},                                // above
        {0, g.y + g.altura, g.larguraJanela - 1, g.alturaJanela - 1},        // below
        {0, g.y, g.x - 1, g.y + g.altura - 1},                              // left
        {g.x + g.largura, g.y, g.larguraJanela - 1, g.y + g.altura - 1},     // right
    };
    for (const Retangulo& m : molduras) {
        const Retangulo r{std::max(m.x0, area.x0), std::max(m.y0, area.y0), std::min(m.x1, area.x1),
                          std::min(m.y1, area.y1)};
        pintarDePreto(r);
    }
}
