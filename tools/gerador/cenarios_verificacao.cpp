#include "cenarios_verificacao.h"

void verificarCenarios(const std::vector<Cenario>&, const std::vector<Mapa>&) {}
void verificarReserva(const Cenario&, const Mapa&) {}
