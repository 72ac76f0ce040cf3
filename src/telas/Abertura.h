// The opening: ten story pictures over a looping sound, stepped with Enter and
// skipped with ESC.
#pragma once

struct BITMAP;
struct SAMPLE;

extern SAMPLE* MusicaAbertura;

class Abertura {
public:
    void SetarAbertura();
    void IniciarMusicaAbertura();
    void PararMusicaAbertura();
    // Shows picture IndiceTela (1..10) on `saida`, waits for Enter or ESC and, after
    // Enter, leaves the picture up TempoMs milliseconds.
    void MostrarTela(BITMAP* saida, int IndiceTela, int TempoMs);
    void ExecutarAbertura(BITMAP* saida);
    // The first picture and its captions on `saida` as soon as the window is open,
    // before the rest of start-up; the opening then goes on from it.
    void MostrarPrimeiraTela(BITMAP* saida);
    // Frees the opening's pictures and sound once it has been shown: play has no
    // use for them.
    void LiberarAbertura();
    bool GetAberturaEnabled() const { return AberturaEnabled; }
    BITMAP* GetBuffer() const { return buffer3; }

    // Loads the pictures not loaded yet: SetarAbertura loads only the first, and
    // the opening loads the rest behind it once it is shown.
    void carregarDemaisTelas();

private:
    void carregarPrimeiraTela();         // buffer3 and the first picture
    void desenharTela(int IndiceTela);   // the picture and its captions on buffer3
    BITMAP* Telas[10] = {};
    bool AberturaEnabled = false;   // false once ESC has been seen
    BITMAP* buffer3 = nullptr;
};
