// The editor's words fitted to the room it has: cut to a number of letters (not
// bytes: an accented letter is two bytes of UTF-8) and put in capitals, accented
// letters too, as the panel writes them.
#pragma once
#include <string>

// The text when it has at most `letras` letters; else its first letras - 3 and "...".
std::string cortarTexto(const std::string& texto, int letras);
// The first `letras` letters of the text, and the rest.
std::string comecoDoTexto(const std::string& texto, int letras);
std::string restoDoTexto(const std::string& texto, int letras);
std::string maiusculas(const std::string& texto);
// The first letter in capitals.
std::string comMaiuscula(const std::string& texto);
