// PNG files for the desktop icon: RGBA, magenta becomes transparent.
#pragma once
#include <string>

#include "imagem.h"

bool salvarPng(const Imagem& img, const std::string& caminho);
