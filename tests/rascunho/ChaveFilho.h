#pragma once

#include "core/proposal/ChaveRascunho.h"

// The quotation the child program types into, and the tests read it for: 1,000,000 records,
// so any count of changes fits.
inline ChaveRascunho ChaveDoFilho()
{
    return ChaveRascunho{QStringLiteral("12345678000195"), QStringLiteral("000123"), QStringLiteral("2026"),
                         qint64(9640) * 1000000, 0xcafe0001u};
}
