/*
 * Marks entry boxes by background colour alone: a box counts as highlighted exactly when its
 * corFundo equals the yellow, so no separate record of marked boxes is kept. Field failures pass
 * through NasCaixas to become box failures, and DestacaFalhas then paints those boxes and builds
 * the text.
 */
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

std::vector<Falha> NasCaixas(const FalhasCadastro& falhas, const std::function<ControleCadastro(CampoCadastro)>& caixa)
{
    std::vector<Falha> nasCaixas;
    for (const FalhaCadastro& f : falhas) {
        Falha falha{f.mensagem, {}};
        for (CampoCadastro c : f.campos) falha.caixas.push_back(caixa(c));
        nasCaixas.push_back(std::move(falha));
    }
    return nasCaixas;
}

Recusa DestacaFalhas(EstadoCadastro& controles, const std::vector<Falha>& falhas, const QString& cabecalho)
{
    FalhasCadastro mensagens;
    for (const Falha& f : falhas) {
        mensagens.push_back({f.mensagem, {}});
        for (ControleCadastro caixa : f.caixas) Destaca(controles, caixa);
    }
    // Both falhas and the caixas of its first entry must be non-empty for front() and back(). With
    // boxes {A, B} in the first failure and {C} in the second, all three turn yellow and B is
    // returned.
    return {TextoFalhas(mensagens, cabecalho), falhas.front().caixas.back()};
}

} // namespace Destaques
