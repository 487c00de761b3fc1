/*
 * Checks that the main window's title is a fixed prefix followed by a version of three numbers.
 */
#include "core/app/TextosPrincipal.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

namespace {

TEST(TextosPrincipalTest, TituloTrazAVersaoDaConstrucao)
{
    const QString titulo = TextosPrincipal::TituloJanela();
    const QString prefixo = QStringLiteral("MERO - Sistema de Cotação de Preço - Vs: ");
    ASSERT_TRUE(titulo.startsWith(prefixo)) << titulo.toStdString();
    const QString versao = titulo.mid(prefixo.size());
    // Three plain decimal numbers, no leading zeros, taken from the build's version.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*)(\\.(0|[1-9][0-9]*)){2}$")).match(versao).hasMatch())
        << versao.toStdString();
    // Only the first number is compared with the build's: a title ending in 2.0.5 would pass
    // against 2.1.0.
    EXPECT_EQ(versao.split(u'.').first().toInt(), QString::fromLatin1(MERO_VERSAO).split(u'.').first().toInt());
}

} // namespace
