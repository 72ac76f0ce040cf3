// The game's modes and heroes by the names the player types and the files carry:
// "1p-tavo", "1p-voltrix", "2p-tavo", "2p-voltrix" (the mode, player one's hero).
#pragma once
#include <string>

// The name of a mode (1 or 2 players) and player one's hero (1 or 2).
inline std::string nomeDaMelhorPartida(int jogadores, int heroi) {
    return std::to_string(jogadores) + "p-" + (heroi == 2 ? "voltrix" : "tavo");
}

// The mode and hero of a name; false when it names none.
inline bool melhorPartidaDoNome(const std::string& nome, int& jogadores, int& heroi) {
    for (int j = 1; j <= 2; ++j)
        for (int h = 1; h <= 2; ++h)
            if (nome == nomeDaMelhorPartida(j, h)) return jogadores = j, heroi = h, true;
    return false;
}
