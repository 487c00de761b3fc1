#pragma once

#include <QtGlobal>
#include <optional>

// Money as a count of ten-thousandths, like the exchange files' four-decimal values.
// Sums that leave the 64-bit range are flagged instead of wrapping.
class Dinheiro final {
public:
    constexpr Dinheiro() = default;
    static constexpr Dinheiro DeDecimos(qint64 decimosMilesimos) { Dinheiro d; d.m_valor = decimosMilesimos; return d; }
    // Rounded to four decimals, half away from zero; nullopt when it does not fit.
    static std::optional<Dinheiro> DeDouble(double valor);

    qint64 DecimosMilesimos() const { return m_valor; }
    bool EhZero() const { return m_valor == 0; }
    double ParaDouble() const { return double(m_valor) / 10000.0; }

    // False (and the value left as it was) when the sum does not fit.
    bool Soma(Dinheiro outro);

    friend bool operator==(Dinheiro a, Dinheiro b) { return a.m_valor == b.m_valor; }

private:
    qint64 m_valor = 0;
};
