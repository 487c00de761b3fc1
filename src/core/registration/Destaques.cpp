#include "core/registration/Destaques.h"

#include "core/registration/ControlesCadastro.h"
#include "core/registration/TextosCadastro.h"

namespace Destaques {

void Destaca(EstadoCadastro& controles, ControleCadastro caixa) { controles.Controle(caixa).corFundo = Amarelo; }

void Clareia(EstadoCadastro& controles, ControleCadastro caixa) { controles.Controle(caixa).corFundo = Branco; }

bool Destacado(const EstadoCadastro& controles, ControleCadastro caixa)
{
    return controles.Controle(caixa).corFundo == Amarelo;
}

void LimpaDestaques(EstadoCadastro& controles)
{
    for (const ControlesCadastro::Caixa& caixa : ControlesCadastro::Caixas())
        if (Destacado(controles, caixa.nome)) Clareia(controles, caixa.nome);
}

Recusa DestacaFalhas(EstadoCadastro& controles, const std::vector<Falha>& falhas, const QString& cabecalho)
{
    namespace T = TextosCadastro;
    QString mensagens;
    for (const Falha& f : falhas) {
        mensagens += f.mensagem + T::QuebraLinha;
        for (ControleCadastro caixa : f.caixas) Destaca(controles, caixa);
    }
    return {(cabecalho.isEmpty() ? T::CamposNaoInformados : cabecalho) + T::QuebraLinha + T::QuebraLinha + mensagens, falhas.front().caixas.back()};
}

} // namespace Destaques
