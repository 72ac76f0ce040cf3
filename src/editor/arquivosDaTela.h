// A pack's screen descriptions on disk, as the editor reads and saves them: one
// text file a screen in the pack's folder, named as the official ones are.
#pragma once
#include <string>

// Reads the description of screen column `coluna` (0 to 11) from the folder into
// texto. Returns "" or the fault in one line naming the file.
std::string lerTextoDaTela(const std::string& pasta, int coluna, std::string& texto);
// Writes it under a temporary name and renames it over the old one, so that the
// last saved version stays whole until the new one is. Returns "" or the fault.
std::string salvarTextoDaTela(const std::string& pasta, int coluna, const std::string& texto);
// The file's path, for messages.
std::string caminhoDaTela(const std::string& pasta, int coluna);
