// The game builds a stage pack itself: each description read and checked by the
// rules the generator keeps, its background painted and its collision map and
// the placement file written, by the screens' library (src/cenarios), into
// $XDG_CACHE_HOME/kessarin/<hash>/ (by default ~/.cache/kessarin), keyed by a
// hash of the descriptions and the game's version. The entry is made under a
// hidden name and renamed, so that it is there whole or not at all; a second
// time the pack is ready at once. The loaders then read it as the data folder,
// by the same names and formats (arquivos.h's usarTelasDe).
#pragma once
#include <cstdint>
#include <string>

#include "pacotes.h"

// The pack's key: 16 hex digits of a 64-bit FNV-1a hash of its descriptions
// (each file's name, size and bytes; the spare screen when it has one). Its best
// times, runs and ghosts are kept by it.
std::string chaveDoPacote(const DescricoesDoPacote& descricoes);
// The name of its entry in the cache: the key of the descriptions with the
// game's version, whose painter made the pictures.
std::string entradaDoCache(const DescricoesDoPacote& descricoes);

// $XDG_CACHE_HOME/kessarin, by default ~/.cache/kessarin; "" and a line in erro
// when there is no home.
std::string pastaDoCache(std::string& erro);

// The files a built pack holds: each screen's picture and map by the manifest's
// names (the spare screen's only when the pack has one), and the placement file.
bool estaConstruido(const std::string& pasta, bool comReserva);

// Reads every description, checks the twelve screens together and the spare
// one, paints and writes them into the cache, unless they are there already.
// "" and the entry's folder (jaEstava when it was there), or one line: a fault
// in a description is "<file>:<line>: <fault>".
std::string construirPacote(const DescricoesDoPacote& descricoes, std::string& pasta, bool& jaEstava);
// The same, into the folder `destino` itself (made whole or not at all); the
// tests and the benchmark build where they like.
std::string construirPacoteEm(const DescricoesDoPacote& descricoes, const std::string& destino);

// The pack being played, or null for the official stages.
struct PacoteEmJogo {
    std::string nome;     // its folder's name
    std::string titulo;   // its card's name
    std::string chave;    // chaveDoPacote
    std::string pasta;    // its entry in the cache, where the loaders read its screens
    std::string origem;   // its own folder
};
const PacoteEmJogo* pacoteEmJogo();

// Finds a pack (NAME or DIR, as acharPacote), reads, builds and plays it: from
// here the loaders read its screens. "" or one line naming what is wrong; the
// official stages stay in play after a fault.
std::string jogarPacote(const std::string& nomeOuPasta);
std::string jogarPacote(const Pacote& pacote);
// The official stages again.
void jogarOficial();
