// A translated sentence with its blanks filled in: the words around a key's name
// or a number come whole from the catalogue, in the order the language wants
// ("%1$s" and "%2$s" let a translation swap them).
#pragma once
#include <string>

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string preencher(const char* modelo, ...);
