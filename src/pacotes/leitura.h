// Reading a file of a stage pack that came from anywhere: a pack is a folder of
// plain files, and anything else in it (a link out of the pack, a FIFO that
// would block the reader, a device that never ends, a huge file) is refused
// before a byte of it is read, in one line naming the file.
#pragma once
#include <cstddef>
#include <string>

// Opens a folder for reading its files; with seguirLigacao false a link in its
// place is refused. "" and fd, or the fault in one line naming `mostrado`.
std::string abrirPasta(const std::string& caminho, bool seguirLigacao, const std::string& mostrado, int& fd);

enum class Leitura { Lido, Ausente, Recusado };
// The file `nome` of the open folder `pasta`, whole: only a regular file of at
// most `maximo` bytes (opened without following a link and without blocking, and
// looked at again once open). Ausente when there is no such name; Recusado with
// one line in erro, "<mostrado>: <fault>", for anything else that is wrong. oQue
// names the kind of file, in the player's language, in the message of one too
// large (_("a pack's card")).
Leitura lerDaPasta(int pasta, const std::string& nome, size_t maximo, const char* oQue, const std::string& mostrado,
                   std::string& conteudo, std::string& erro);
// The same for a file named by its path, through its links (a file the player
// names, as a pack shared as one file).
Leitura lerArquivo(const std::string& caminho, size_t maximo, const char* oQue, const std::string& mostrado,
                   std::string& conteudo, std::string& erro);

// A path in a message: the folder and the name joined, shown as nomeNaMensagem does.
std::string nomeNaPasta(const std::string& pasta, const std::string& nome);
