/*
 * Settles which pack is to be edited, then runs the editor on it. The first function answers with
 * a fault in one line or "" for success; the second works on its own copy of the pack, so a choice
 * made on the way does not reach the caller.
 */
#include "editor.h"

#include <cstdio>

#include <unistd.h>

#include "EscolhaDoPacote.h"
#include "TelaDoEditor.h"
#include "preencher.h"
#include "traducao.h"

std::string prepararPacoteEditado(const std::string& pedido, Pacote& pacote) {
    // A folder is edited where it is; an installed pack by its name.
    if (pedido.find('/') != std::string::npos || !faltaNoNome(pedido).empty()) return acharPacote(pedido, pacote);
    if (acharPacote(pedido, pacote).empty()) return "";
    std::string erro;
    const std::string pasta = pastaDosPacotes(erro);
    // Something already stands under that name, so no new pack is made over it: the second search
    // gives the caller its fault.
    if (!pasta.empty() && access((pasta + "/" + pedido).c_str(), F_OK) == 0) return acharPacote(pedido, pacote);
    return criarPacote(pedido, pacote);
}

void executarEditor(BITMAP*& saida, const Pacote& pacote, QuadroDoJogo quadro, bool detalhado) {
    Pacote p = pacote;
    if (p.pasta.empty()) {
        EscolhaDoPacote escolha;
        escolha.SetarEscolha();
        const bool escolhido = escolha.ExecutarEscolha(saida, p);
        escolha.LiberarEscolha();
        if (!escolhido) return;
    }
    TelaDoEditor editor;
    editor.quadro = quadro;
    editor.SetarEditor(p.pasta, p.nome.empty() ? p.pasta : p.nome);
    editor.ExecutarEditor(saida);
    // The times are kept in the editor, so they are read before LiberarEditor.
    if (detalhado)
        std::fprintf(stderr, "kessarin: %s\n",
                     preencher(_("editor: a change was on the screen within %.0f ms (the last in %.0f ms), the "
                                 "checker's verdict within %.0f ms"),
                               editor.GetPiorDemora(), editor.GetUltimaDemora(), editor.GetPiorVeredito())
                         .c_str());
    editor.LiberarEditor();
}
