#include "core/registration/Destaques.h"

#include "core/registration/ControlesCadastro.h"
#include "core/registration/TextosCadastro.h"
#include "core/common/EstadoControles.h"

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

Recusa DestacaFalhas(EstadoControles& controles, const std::vector<Falha>& falhas, const QString& cabecalho)
{
    namespace T = TextosCadastro;
    QString mensagens;
    for (const Falha& f : falhas) {
        mensagens += f.mensagem + T::QuebraLinha;
        for (const QString& caixa : f.caixas) Destaca(controles, caixa);
    }
    return {(cabecalho.isEmpty() ? T::CamposNaoInformados : cabecalho) + T::QuebraLinha + T::QuebraLinha + mensagens, falhas.front().caixas.back()};
}

} // namespace Destaques
