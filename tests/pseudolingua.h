// The pseudo-language the build makes for the tests (qps, from the catalogue's
// template): every English line of the catalogue in brackets, its vowels and its
// c accented. A message read in it shows a word that skipped the catalogue as a
// word outside the brackets, or one with a plain vowel inside them (a name a
// sentence was filled in with, left in English).
#pragma once
#include <string>
#include <vector>

// Puts the pseudo-language in play (the data folder's ../locale); false when the
// build made none. voltarAoIngles() ends it.
bool emPseudolingua();
// The words (two letters or more) that did not come from the catalogue, each
// followed by a space; "" when every word did. `nomes` are what the message fills
// in from outside it (a file's name, a word of the file), let through.
std::string palavrasForaDoCatalogo(const std::string& texto, const std::vector<std::string>& nomes = {});
