// A whole sentence from the catalogue with its blanks filled in: the painter's
// library, the packs, the checker and the records say their faults this way, so
// that a translation may put the file's name or a number where its language wants
// it (printf's directives; "%1$s" and "%2$d" let a translation change the order).
#pragma once
#include <string>
#include <type_traits>

#include "preencher.h"

namespace cenarios {

namespace lacunas {

inline const char* valor(const std::string& s) { return s.c_str(); }
inline const char* valor(const char* s) { return s; }
template <typename T, typename = std::enable_if_t<std::is_arithmetic_v<T>>>
T valor(T v) {
    return v;
}

}  // namespace lacunas

// preencher for blanks given as they come (a std::string among them). The
// model's directives must match the blanks' types as printf's do (%s for words,
// %d for an int, %ld for a long, %zu for a size).
template <typename... Partes>
std::string frase(const char* modelo, const Partes&... partes) {
    static_assert(sizeof...(Partes) > 0, "a sentence without blanks is _() alone");
    return preencher(modelo, lacunas::valor(partes)...);
}

}  // namespace cenarios
