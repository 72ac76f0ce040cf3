/*
 * Measures the printf-style result first, then writes it into a buffer of that size.
 */
#include "preencher.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

std::string preencher(const char* modelo, ...) {
    std::va_list a;
    va_start(a, modelo);
    std::va_list b;
    // Measuring uses up a; the second pass needs b.
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, modelo, a);
    va_end(a);
    std::string r;
    if (n > 0) {
        std::vector<char> t(size_t(n) + 1);
        std::vsnprintf(t.data(), t.size(), modelo, b);
        r.assign(t.data(), size_t(n));
    }
    va_end(b);
    return r;
}
