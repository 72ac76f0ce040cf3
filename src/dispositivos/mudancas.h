// What changed from one picture to the next: the window is sent only the parts of
// the picture that differ from the one it shows, so a still screen costs nothing
// and a frame of play little more than what moved in it.
#pragma once
#include "escala.h"     // Retangulo
#include "manifesto.h"  // the picture's size

struct BITMAP;

// Rows of the picture compared, and sent to the window, together.
constexpr int LINHAS_POR_FAIXA = 8;
constexpr int FAIXAS = (ALTURA_TELA + LINHAS_POR_FAIXA - 1) / LINHAS_POR_FAIXA;

// Compares novo with anterior (both 16-bit, 800 x 600) band by band and copies
// into anterior what differs. For each band that differs, the columns from the
// first to the last that do, over the band's rows, go into mudadas (FAIXAS of
// room), top down; returns how many.
int copiarMudancas(BITMAP* anterior, BITMAP* novo, Retangulo* mudadas);
