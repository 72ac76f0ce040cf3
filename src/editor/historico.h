// Undo and redo for one screen: a stack of its descriptions. Each change the
// player makes leaves the text it began from; undoing goes back through them and
// redoing forward again, until a new change drops what was undone.
#pragma once
#include <string>
#include <vector>

class Historico {
public:
    // The text the screen starts from, with nothing to undo.
    void comecar(const std::string& texto);
    // The text after a change: what was undone is dropped. The same text again
    // is no change.
    void registrar(const std::string& texto);
    bool podeDesfazer() const { return atual > 0; }
    bool podeRefazer() const { return atual + 1 < textos.size(); }
    // The text to show after the step (the same one when there is no step).
    const std::string& desfazer();
    const std::string& refazer();
    const std::string& agora() const { return textos[atual]; }

    // How many texts are kept: the oldest go first.
    static constexpr size_t LIMITE = 500;

private:
    std::vector<std::string> textos{std::string()};
    size_t atual = 0;
};
