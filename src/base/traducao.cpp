#include "traducao.h"

const char* traduzir(const char* ingles) { return ingles; }
const char* traduzirNoContexto(const char*, const char* ingles) { return ingles; }
std::vector<std::string> escolherIdioma(const std::string&, const std::vector<std::string>&) { return {}; }
void voltarAoIngles() {}
std::string idiomaEmUso() { return "en"; }
std::vector<IdiomaDisponivel> idiomasDisponiveis(const std::vector<std::string>&) { return {{"en", "English"}}; }
std::vector<std::string> pastasDasTraducoes() { return {"../locale"}; }
int geracaoDoIdioma() { return 0; }
