/*
 * Scales doubles to a count of ten-thousandths and adds such counts, refusing instead of wrapping.
 */
#include "core/common/Dinheiro.h"

#include <QtNumeric>
#include <cmath>
#include <limits>

std::optional<Dinheiro> Dinheiro::DeDouble(double valor)
{
    // NaN would slip past both range tests below, since every comparison with it is false.
    if (!std::isfinite(valor)) return std::nullopt;
    const long double escalado = std::roundl(static_cast<long double>(valor) * 10000.0L);
    if (escalado > static_cast<long double>(std::numeric_limits<qint64>::max()) ||
        escalado < static_cast<long double>(std::numeric_limits<qint64>::min()))
        return std::nullopt;
    return DeDecimos(static_cast<qint64>(escalado));
}

bool Dinheiro::Soma(Dinheiro outro)
{
    qint64 r;
    if (qAddOverflow(m_valor, outro.m_valor, &r)) return false;
    m_valor = r;
    return true;
}
