// PNG files for the desktop icon: RGBA, magenta becomes transparent.
#pragma once
#include <string>

#include "rgb.h"

bool salvarPng(const Imagem& img, const std::string& caminho);
