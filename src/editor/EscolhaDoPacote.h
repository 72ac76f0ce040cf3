// The editor's first screen when no pack is named: the installed packs to edit
// one, and a new pack, a copy of the official stages, under a name typed here.
#pragma once
#include <string>
#include <vector>

#include "entrada.h"
#include "pacotes.h"

struct BITMAP;

class EscolhaDoPacote {
public:
    void SetarEscolha();
    void LiberarEscolha();
    // Runs until a pack is chosen or made (true, and the pack) or the screen is
    // left with ESC (false).
    bool ExecutarEscolha(BITMAP*& saida, Pacote& escolhido);
    void PassoEscolha();

    int GetLinhaAtual() const { return atual; }
    const std::string& GetNomeNovo() const { return nomeNovo; }
    const std::string& GetMensagem() const { return mensagem; }
    BITMAP* GetBuffer() const { return buffer; }

    static constexpr int MAXIMO_DE_LINHAS = 14;   // packs shown; the new pack's row follows them

private:
    void desenhar();
    void escolher();
    int linhaNoPonto(int x, int y) const;
    int linhas() const { return int(pacotes.size()) + 1; }

    std::vector<Pacote> pacotes;
    int atual = 0;
    std::string nomeNovo;
    std::string mensagem;
    bool fim = false, escolheu = false;
    Pacote resultado;
    BITMAP* buffer = nullptr;
    bool mudou = true;
    char teclasAntes[128] = {};
    BordasDoMouse mouse;
};
