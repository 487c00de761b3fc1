#include "Destaques.h"

#include "ControlesCadastro.h"
#include "common/EstadoControles.h"

namespace Destaques {

void Destaca(EstadoControles& controles, const QString& nome) { controles.Controle(nome).corFundo = Amarelo; }

void Clareia(EstadoControles& controles, const QString& nome) { controles.Controle(nome).corFundo = Branco; }

bool Destacado(const EstadoControles& controles, const QString& nome)
{
    return controles.Controle(nome).corFundo == Amarelo;
}

void LimpaDestaques(EstadoControles& controles)
{
    for (const ControlesCadastro::Caixa& caixa : ControlesCadastro::Caixas())
        if (Destacado(controles, caixa.nome)) Clareia(controles, caixa.nome);
}

} // namespace Destaques
