/*
 * Turns a control's enum value into its name through a table expanded from the same macro list, so
 * both share one order.
 */
#include "core/proposal/ControlesProposta.h"

#include <iterator>

namespace ControlesProposta {

namespace {

const QString* Nomes()
{
#define MERO_CONTROLE(nome) QStringLiteral(#nome),
    static const QString nomes[] = {MERO_CONTROLES_PROPOSTA(MERO_CONTROLE)};
#undef MERO_CONTROLE
    static_assert(std::size(nomes) == size_t(Quantos));
    return nomes;
}

} // namespace

QString Nome(ControleProposta controle)
{
    return Nomes()[int(controle)];
}

} // namespace ControlesProposta
