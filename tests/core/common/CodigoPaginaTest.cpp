/*
 * Checks that text turned into Windows-1252 and back survives, and that a character outside the
 * code costs exactly one '?', so fixed-width fields stay aligned.
 */
#include "core/common/CodigoPagina.h"

#include <gtest/gtest.h>

TEST(CodigoPaginaTest, AcentosEEuroVoltamIguais)
{
    const QString t = QStringLiteral("Descrição çãõé € ª º");
    const QByteArray b = CodigoPagina::Codifica(t);
    EXPECT_EQ(b.size(), t.size());
    EXPECT_EQ(static_cast<unsigned char>(b[6]), 0xE7); // ç
    EXPECT_EQ(CodigoPagina::Decodifica(b), t);
    EXPECT_EQ(CodigoPagina::Decodifica(QByteArray("\x80", 1)), QStringLiteral("€"));
}

TEST(CodigoPaginaTest, CaractereForaDoCodigoViraInterrogacaoSemDeslocar)
{
    char campo[6];
    // "ł" (Polish) and an emoji (a surrogate pair) are not in Windows-1252.
    CodigoPagina::CodificaEm(QStringLiteral("ał😀b"), campo, 6);
    // Five UTF-16 units give four bytes, as the surrogate pair yields one '?', and two blanks fill
    // the field.
    EXPECT_EQ(QByteArray(campo, 6), QByteArray("a??b  "));
    EXPECT_EQ(CodigoPagina::Codifica(QStringLiteral("a😀b")), QByteArray("a?b"));
    CodigoPagina::CodificaEm(QStringLiteral("abcdefgh"), campo, 6);
    EXPECT_EQ(QByteArray(campo, 6), QByteArray("abcdef"));
}
