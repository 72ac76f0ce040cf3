// The ending: the heroes call up the dragon Zorvath, who grants three wishes.
#pragma once
#include <functional>
#include <utility>

struct BITMAP;
struct SAMPLE;

class Zorvath {
public:
    void SetarEncerramento();
    void IniciarMusicaEnc();
    void PararMusicaEncerramento();
    void PiscarOlho(BITMAP* saida);            // the dragon blinks five times
    void ExecutarEncerramento(BITMAP* saida);  // the whole dialogue
    void LiberarEncerramento();                // its pictures and music, once it has run
    // What the run writes on the last page, over its picture and under its line
    // (the result of the game).
    void SetUltimaPagina(std::function<void(BITMAP*)> desenhar) { naUltimaPagina = std::move(desenhar); }
    bool GetFim() const { return Fim; }
    BITMAP* GetBuffer() const { return buffer; }

private:
    void pagina(BITMAP* saida, BITMAP* figura, const char* texto, int x);
    void linha(BITMAP* saida, const char* texto, int x);
    void esperarEnter(bool comPausa);

    SAMPLE* MusicaEncerramento = nullptr;
    BITMAP* Caixa = nullptr;
    BITMAP* buffer = nullptr;
    BITMAP* Zorvath1 = nullptr;
    BITMAP* Zorvath2 = nullptr;
    bool Fim = false;
    std::function<void(BITMAP*)> naUltimaPagina;
};
