// The allocator as the game sets it: what a screen, a loader or a reader thread
// frees in large blocks goes back to the system instead of staying with the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include <malloc.h>

#include "plataforma.h"

namespace {

// A block the size of a full-screen picture in the game's 16-bit colour.
constexpr size_t PICTURE = 800 * 600 * 2;

// A block asked for and written, kept where the compiler must believe it is read
// (a block that only goes from malloc to free may be left out altogether).
void* volatile visto = nullptr;
void* alocar(size_t n) {
    void* p = std::malloc(n);
    if (p) std::memset(p, 1, n);
    visto = p;
    return visto;
}

#if defined(__SANITIZE_ADDRESS__)
#define SEM_ALOCADOR_DO_SISTEMA 1   // the sanitizer's allocator ignores these settings
#endif

// Left alone, the allocator raises its threshold when a mapped block is freed, and
// the next block of that size comes from its heap, where freeing it gives nothing
// back: the second block is the one that must still be mapped, and freed, gone.
TEST(Memoria, UmaFiguraLiberadaVoltaAoSistemaMesmoDepoisDeOutra) {
#ifdef SEM_ALOCADOR_DO_SISTEMA
    GTEST_SKIP() << "the sanitizer's allocator";
#endif
    prepararMemoria();
    std::free(alocar(PICTURE));
    const size_t antes = mallinfo2().hblkhd;
    void* segunda = alocar(PICTURE);
    ASSERT_NE(segunda, nullptr);
    EXPECT_GE(mallinfo2().hblkhd, antes + PICTURE) << "the second picture came from the heap";
    std::free(segunda);
    EXPECT_EQ(mallinfo2().hblkhd, antes);
}

// The maps are read on a thread of their own, whose arena is not the main heap:
// a file read whole and freed there is given back too.
TEST(Memoria, OQueOutraLinhaLiberaTambemVolta) {
#ifdef SEM_ALOCADOR_DO_SISTEMA
    GTEST_SKIP() << "the sanitizer's allocator";
#endif
    prepararMemoria();
    const size_t antes = mallinfo2().hblkhd;
    size_t durante = 0;
    std::thread([&] {
        for (int i = 0; i < 3; ++i) {
            void* arquivo = alocar(PICTURE);
            if (i == 2) durante = mallinfo2().hblkhd;
            std::free(arquivo);
        }
    }).join();
    EXPECT_GE(durante, antes + PICTURE);
    EXPECT_EQ(mallinfo2().hblkhd, antes);
}

}  // namespace
