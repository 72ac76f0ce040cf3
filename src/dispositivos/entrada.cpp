// The devices turned into the command of a frame.
#include "entrada.h"

#include <allegro.h>

#include <cstdio>

#include <unistd.h>

#include "plataforma.h"
#include "preencher.h"
#include "traducao.h"

namespace {

// The bools promote to int, so each shift lands on its own bit; the order must match the masks in
// jogadorDosBits. Left and jump held give 1 + 4 = 5.
uint16_t bitsDoJogador(const ComandoJogador& j) {
    return uint16_t(j.esquerda | j.direita << 1 | j.pulo << 2 | j.golpe << 3 | j.volta << 4);
}

ComandoJogador jogadorDosBits(unsigned b) {
    ComandoJogador j;
    j.esquerda = b & 1;
    j.direita = b & 2;
    j.pulo = b & 4;
    j.golpe = b & 8;
    j.volta = b & 16;
    return j;
}

// The pads given by a test, or none: the library's.
const JOYSTICK_INFO* padsDeTeste = nullptr;
int quantosPadsDeTeste = 0;
bool padsInstalados = false;
const TomadaDePads* tomadaDeTeste = nullptr;
int dispositivosVistos = 0;     // pads' device files at the last look
long ultimaOlhada = 0;
bool olhouAlgumaVez = false;

// A negative number, or one past the pad's own count or the library's fixed array, reads as not
// pressed, so a setting made for a pad with more buttons is harmless here.
bool botao(const JOYSTICK_INFO& pad, int b) {
    return b >= 0 && b < pad.num_buttons && b < MAX_JOYSTICK_BUTTONS && pad.button[b].b;
}

// Adds to d and clears nothing, so a second stick can be merged into the first one's directions. A
// stick with one axis gives left and right alone.
void direcoesDoEixo(const JOYSTICK_STICK_INFO& s, DirecoesDoPad& d) {
    if (s.num_axis < 1) return;
    d.esquerda |= s.axis[0].d1 != 0;
    d.direita |= s.axis[0].d2 != 0;
    if (s.num_axis < 2) return;
    d.cima |= s.axis[1].d1 != 0;
    d.baixo |= s.axis[1].d2 != 0;
}

// The pads as they are now: pads[0..quantos).
const JOYSTICK_INFO* padsAgora(int& quantos) {
    if (padsDeTeste) {
        quantos = quantosPadsDeTeste;
        return padsDeTeste;
    }
    if (!padsInstalados) {
        quantos = 0;
        return nullptr;
    }
    // joy holds the state of the last poll, so it is refreshed before the array is handed out; a
    // later call changes what the returned pointer shows.
    poll_joystick();
    quantos = num_joysticks;
    return joy;
}

// Installs the library's handler again for the pads plugged in now.
void reinstalarPads(int quantos) {
    if (tomadaDeTeste) {
        tomadaDeTeste->reinstalar(quantos);
        return;
    }
    // The library does nothing on a second install while a handler is in place, so the old one
    // goes first. With quantos 0 no install is tried, and padsAgora then reports no pads.
    if (padsInstalados) remove_joystick();
    padsInstalados = quantos > 0 && install_joystick(JOY_TYPE_AUTODETECT) == 0 && num_joysticks > 0;
}

}  // namespace

Controles controlesDoJogo = controlesPadrao();

// Player two's jump and the pause key give (4 << 5) + (1 << 10) = 1152.
uint16_t codificar(const Comando& c) {
    return uint16_t(bitsDoJogador(c.jogador[0]) | bitsDoJogador(c.jogador[1]) << 5 | c.pausa << 10 |
                    c.fimDosPoderes << 11 | c.atalho << 12 | c.sair << 13);
}

// The mask of 31 after the shift drops the shared keys: 1152 >> 5 is 36, and 36 & 31 leaves 4,
// player two's jump. Bits 14 and 15 are ignored.
Comando decodificar(uint16_t bits) {
    Comando c;
    c.jogador[0] = jogadorDosBits(bits & 31u);
    c.jogador[1] = jogadorDosBits(bits >> 5 & 31u);
    c.pausa = bits & (1u << 10);
    c.fimDosPoderes = bits & (1u << 11);
    c.atalho = bits & (1u << 12);
    c.sair = bits & (1u << 13);
    return c;
}

Comando comandoDoTeclado(const volatile char* teclas) { return comandoDoTeclado(teclas, controlesDoJogo); }

// The players' keys come from controles, while the four shared ones are fixed here.
Comando comandoDoTeclado(const volatile char* teclas, const Controles& controles) {
    Comando c;
    for (int n = 0; n < 2; ++n) {
        const TeclasDoJogador& t = controles.teclas[n];
        ComandoJogador& j = c.jogador[n];
        j.esquerda = teclas[t.esquerda];
        j.direita = teclas[t.direita];
        j.pulo = teclas[t.pulo];
        j.golpe = teclas[t.golpe];
        j.volta = teclas[t.volta];
    }
    c.pausa = teclas[KEY_P];
    c.fimDosPoderes = teclas[KEY_R];
    c.atalho = teclas[KEY_F1];
    c.sair = teclas[KEY_ESC];
    return c;
}

DirecoesDoPad direcoesDoPad(const JOYSTICK_INFO& pad) {
    DirecoesDoPad d;
    const int sticks = pad.num_sticks < MAX_JOYSTICK_STICKS ? pad.num_sticks : MAX_JOYSTICK_STICKS;
    if (sticks < 1) return d;
    direcoesDoEixo(pad.stick[0], d);
    // A pad with four sticks has sticks 0 and 3 read, and 1 and 2 left out. If the last one has a
    // single axis, it is left out too.
    if (sticks > 1 && pad.stick[sticks - 1].num_axis >= 2) direcoesDoEixo(pad.stick[sticks - 1], d);
    return d;
}

// Pads past the second drive nobody, in a one-player game as well. With two players, a lone pad 0
// gives 1, while two pads give 0 and 1.
int jogadorDoPad(int pad, int quantosPads, bool doisJogadores) {
    if (pad < 0 || pad > 1 || pad >= quantosPads) return -1;
    if (!doisJogadores) return 0;
    if (quantosPads == 1) return 1;
    return pad;
}

Comando comandoDosDispositivos(const volatile char* teclas, const JOYSTICK_INFO* pads, int quantosPads,
                               bool doisJogadores, const Controles& controles) {
    Comando c = comandoDoTeclado(teclas, controles);
    for (int n = 0; pads && n < quantosPads && n < 2; ++n) {
        const int quem = jogadorDoPad(n, quantosPads, doisJogadores);
        if (quem < 0) continue;
        const JOYSTICK_INFO& pad = pads[n];
        // Buttons go by the pad's number and the command by the player's: a lone pad in a
        // two-player game uses botoes[0] but fills jogador[1].
        const BotoesDoPad& b = controles.botoes[n];
        const DirecoesDoPad d = direcoesDoPad(pad);
        ComandoJogador& j = c.jogador[quem];
        j.esquerda |= d.esquerda;
        j.direita |= d.direita;
        j.pulo |= botao(pad, b.pulo);
        j.golpe |= botao(pad, b.golpe);
        j.volta |= botao(pad, b.volta);
        c.pausa |= botao(pad, b.pausa);
    }
    return c;
}

// The pointer is kept, not the array's contents, so the array must outlive its use; a test can
// change it between reads.
void usarPadsDeTeste(const JOYSTICK_INFO* pads, int quantos) {
    padsDeTeste = pads;
    quantosPadsDeTeste = pads ? quantos : 0;
}

void instalarPads(bool detalhado) {
    padsInstalados = install_joystick(JOY_TYPE_AUTODETECT) == 0 && num_joysticks > 0;
    // Taken as the baseline, so that the first look of vigiarPads does not install the handler
    // again for pads already counted here.
    dispositivosVistos = padsNosDispositivos();
    ultimaOlhada = relogioMs();
    olhouAlgumaVez = true;
    if (!detalhado) return;
    if (!padsInstalados)
        std::fprintf(stderr, "kessarin: %s\n", _("gamepads: none found"));
    else
        std::fprintf(stderr, "kessarin: %s\n",
                     preencher(_("gamepads: %d found (%s)"), num_joysticks,
                               num_joysticks == 1 ? _("player one's, or player two's in a two-player game")
                                                  : _("the first is player one's, the second player two's"))
                         .c_str());
}

Comando lerDispositivos(bool doisJogadores) {
    // Comes before padsAgora, since a reinstall can change both the pad count and the library's
    // array.
    vigiarPads();
    int quantos = 0;
    const JOYSTICK_INFO* pads = padsAgora(quantos);
    return comandoDosDispositivos(key, pads, quantos, doisJogadores, controlesDoJogo);
}

TeclasGuardadas lerTeclasGuardadas() {
    TeclasGuardadas t;
    // Takes a scancode: readkey returns it in the high byte above the character, hence the shift
    // by 8 below. Other keys are taken from the buffer and dropped.
    auto contar = [&t](int codigo) {
        t.enter = t.enter || codigo == KEY_ENTER;
        t.esc = t.esc || codigo == KEY_ESC;
    };
    if (ensaio) {
        for (const int codigo : ensaio->teclasGuardadas) contar(codigo);
        ensaio->teclasGuardadas.clear();
        return t;
    }
    // Without a keyboard the library's readkey returns at once and takes nothing.
    if (!keyboard_driver) return t;
    while (keypressed()) contar(readkey() >> 8);
    return t;
}

EntradaDoMenu lerEntradaDoMenu() {
    vigiarPads();
    EntradaDoMenu e;
    e.cima = key[KEY_UP];
    e.baixo = key[KEY_DOWN];
    e.esquerda = key[KEY_LEFT];
    e.direita = key[KEY_RIGHT];
    e.escolher = key[KEY_ENTER] || key[KEY_SPACE] || key[KEY_ENTER_PAD];
    e.voltar = key[KEY_ESC];
    e.opcoes = key[KEY_O];
    e.pacotes = key[KEY_S];
    e.editor = key[KEY_E];
    int quantos = 0;
    const JOYSTICK_INFO* pads = padsAgora(quantos);
    for (int n = 0; pads && n < quantos && n < 2; ++n) {
        const DirecoesDoPad d = direcoesDoPad(pads[n]);
        e.cima |= d.cima;
        e.baixo |= d.baixo;
        e.esquerda |= d.esquerda;
        e.direita |= d.direita;
        e.escolherNoPad |= botao(pads[n], controlesDoJogo.botoes[n].pulo);
        e.voltarNoPad |= botao(pads[n], controlesDoJogo.botoes[n].pausa);
    }
    // Folded in after the loop, so the pad-only flags stay apart from the keyboard's. Start sets
    // both voltar and opcoes, and the screen picks the one it uses.
    e.escolher |= e.escolherNoPad;
    e.voltar |= e.voltarNoPad;
    e.opcoes |= e.voltarNoPad;
    return e;
}

void BordasDoMenu::atualizar(const EntradaDoMenu& agora) {
    // A field added to EntradaDoMenu must be listed here too, or it will show as held in segura
    // but not as pressed in nova.
    bool EntradaDoMenu::*const campos[] = {&EntradaDoMenu::cima,    &EntradaDoMenu::baixo,  &EntradaDoMenu::esquerda,
                                           &EntradaDoMenu::direita, &EntradaDoMenu::escolher, &EntradaDoMenu::voltar,
                                           &EntradaDoMenu::opcoes,  &EntradaDoMenu::pacotes, &EntradaDoMenu::editor,
                                           &EntradaDoMenu::escolherNoPad, &EntradaDoMenu::voltarNoPad};
    // Must run before segura is overwritten, as it compares with the last pass: a key down for two
    // passes gives true, then false.
    for (bool EntradaDoMenu::*c : campos) nova.*c = agora.*c && !(segura.*c);
    segura = agora;
}

void BordasDoMouse::ler() {
    // Copied once because the library can change these variables at any moment; the values
    // compared are then the same ones stored for the next pass.
    const int agoraX = mouse_x, agoraY = mouse_y, agoraB = mouse_b;
    moveu = agoraX != x || agoraY != y;
    desceu = (agoraB & 1) && !(botoes & 1);
    subiu = !(agoraB & 1) && (botoes & 1);
    direito = (agoraB & 2) && !(botoes & 2);
    x = agoraX, y = agoraY, botoes = agoraB;
}

// A button held now gives no desceu in the next pass, but letting it go still gives subiu.
void BordasDoMouse::ignorarOQueEstaSeguro() {
    x = mouse_x, y = mouse_y, botoes = mouse_b;
    moveu = desceu = subiu = direito = false;
}

// Counting stops at the first gap: with js0 and js2 present but no js1, the result is 1. A device
// file that cannot be read counts as missing.
int padsNosDispositivos() {
    if (tomadaDeTeste) return tomadaDeTeste->contar();
    int n = 0;
    for (; n < MAX_JOYSTICKS; ++n) {
        char nome[2][32];
        std::snprintf(nome[0], sizeof nome[0], "/dev/input/js%d", n);
        std::snprintf(nome[1], sizeof nome[1], "/dev/js%d", n);
        if (access(nome[0], R_OK) != 0 && access(nome[1], R_OK) != 0) break;
    }
    return n;
}

void vigiarPads() {
    // Before the handler is first installed (tools, tests without a fake table)
    // nothing is watched.
    if (!olhouAlgumaVez && !tomadaDeTeste) return;
    const long agora = relogioMs();
    // After a look at 1000 ms the next comes at 1250. A clock that has gone backwards leads to a
    // look at once instead of a long wait.
    if (olhouAlgumaVez && agora - ultimaOlhada < INTERVALO_DOS_PADS && agora >= ultimaOlhada) return;
    ultimaOlhada = agora;
    olhouAlgumaVez = true;
    const int vistos = padsNosDispositivos();
    if (vistos == dispositivosVistos) return;
    // Stored before the reinstall, so a handler that fails to start is not tried again every
    // interval, but when the count next changes.
    dispositivosVistos = vistos;
    reinstalarPads(vistos);
}

// Clearing olhouAlgumaVez makes the next vigiarPads look at the fake table without waiting for the
// interval; with null, watching stops until instalarPads runs.
void usarTomadaDeTeste(const TomadaDePads* tomada) {
    tomadaDeTeste = tomada;
    olhouAlgumaVez = false;
    dispositivosVistos = tomada ? tomada->contar() : 0;
}

int padsEmUso() {
    int quantos = 0;
    padsAgora(quantos);
    return quantos;
}

// Polls the library on each call unless test pads are set, and gives a pointer into the shared
// array, not a copy.
const JOYSTICK_INFO* padEmUso(int n) {
    int quantos = 0;
    const JOYSTICK_INFO* pads = padsAgora(quantos);
    return pads && n >= 0 && n < quantos ? &pads[n] : nullptr;
}
