// The allocator as the game sets it: what a screen, a loader or a reader thread
// frees in large blocks does not stay with the game. Freed, a picture goes back to
// the system, or to a free stretch of the heap that the next picture takes again;
// either way what the allocator holds unused is what it held before. (Which of
// the two a picture gets depends on what the process freed earlier, so these tests
// ask only for what the game relies on: nothing grows.)
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <thread>

#include <malloc.h>

#include "Menu.h"
#include "ambiente.h"
#include "plataforma.h"

namespace {

// A block the size of a full-screen picture in the game's 16-bit colour.
constexpr size_t PICTURE = 800 * 600 * 2;
// What the allocator may keep unused beyond what it kept before, well under a
// picture: the small blocks of a screen's loading (names, headers) that end up
// between others, or a thread's new arena, made with some 130 KB to spare.
constexpr size_t FOLGA = PICTURE / 4;

// A block asked for and written, kept where the compiler must believe it is read
// (a block that only goes from malloc to free may be left out altogether).
void* volatile visto = nullptr;
void* alocar(size_t n) {
    void* p = std::malloc(n);
    if (p) std::memset(p, 1, n);
    visto = p;
    return visto;
}

// Bytes the allocator has from the system and does not use, in every arena.
size_t livres() { return mallinfo2().fordblks; }

#if defined(__SANITIZE_ADDRESS__)
#define SEM_ALOCADOR_DO_SISTEMA 1   // the sanitizer's allocator ignores these settings
#endif

// Left alone, the allocator raises its thresholds when a mapped block is freed:
// the next pictures come from the top of its heap, and freed there they stay, a
// picture or more of it. The menu's pictures (and the files they are read from),
// loaded and freed twice, as the game does before play: the second round is the
// one that would stay.
TEST(Memoria, AsFigurasDoMenuLiberadasNaoFicamComOJogo) {
#ifdef SEM_ALOCADOR_DO_SISTEMA
    GTEST_SKIP() << "the sanitizer's allocator";
#endif
    iniciarBibliotecaDeTeste();
    prepararMemoria();
    std::free(alocar(PICTURE));
    const size_t antes = livres();
    for (int vez = 0; vez < 2; ++vez) {
        Menu menu;
        menu.SetaTudo();
        ASSERT_NE(nullptr, menu.GetBuffer());
        menu.LiberarMenu();
    }
    std::free(alocar(PICTURE));
    EXPECT_LE(livres(), antes + FOLGA) << "the menu's pictures, freed, stayed with the allocator";
}

// The opening's first picture is read on a thread of its own, whose arena is not
// the main heap: a file read whole and freed there does not stay in it either.
TEST(Memoria, OQueOutraLinhaLiberaTambemVolta) {
#ifdef SEM_ALOCADOR_DO_SISTEMA
    GTEST_SKIP() << "the sanitizer's allocator";
#endif
    prepararMemoria();
    const size_t antes = livres();
    std::thread([] {
        for (int i = 0; i < 3; ++i) std::free(alocar(PICTURE));
    }).join();
    EXPECT_LE(livres(), antes + FOLGA) << "the thread's arena kept what it freed";
}

}  // namespace
