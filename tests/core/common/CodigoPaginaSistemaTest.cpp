#include "TabelaWindows1252.h"
#include "core/common/CodigoPagina.h"
#include "core/common/CodigoPaginaSistema.h"

#include <gtest/gtest.h>

namespace {

// Every byte, both ways, through the system's converter and through the module the readers
// and writers use: the same table on Linux and on Windows, so a file reads and writes the
// same on both.
class CodigoPaginaSistemaByteTest : public testing::TestWithParam<int> {};

TEST_P(CodigoPaginaSistemaByteTest, IgualATabelaDaBuildLinuxNosDoisSentidos)
{
    const int byte = GetParam();
    const char16_t esperado = TabelaWindows1252::Caractere(byte);
    const QByteArray bytes(1, char(byte));
    const QString caractere(1, QChar(esperado));

    const auto sistema = CodigoPaginaSistema::DecodificaBytes(CodigoPagina::NumeroWindows);
    ASSERT_TRUE(sistema.has_value());
    EXPECT_EQ(int((*sistema)[size_t(byte)]), int(esperado));
    EXPECT_EQ(CodigoPaginaSistema::Codifica(CodigoPagina::NumeroWindows, caractere), bytes);

    EXPECT_EQ(CodigoPagina::Decodifica(bytes), caractere);
    EXPECT_EQ(CodigoPagina::Codifica(caractere), bytes);
    EXPECT_EQ(CodigoPagina::PrimeiroForaDoCodigo(caractere), -1);
}

INSTANTIATE_TEST_SUITE_P(TodosOsBytes, CodigoPaginaSistemaByteTest, testing::Range(0, 256),
                         [](const testing::TestParamInfo<int>& info) {
                             return "x" + QByteArray::number(info.param, 16).rightJustified(2, '0').toUpper().toStdString();
                         });

TEST(CodigoPaginaSistemaTest, CaractereForaDoCodigoNaoViraParecido)
{
    // "ł" has a best-fit "l" in Windows' tables and "Ā" an "A": taking them would write a
    // letter the person did not type.
    for (const QString& texto : {QStringLiteral("ł"), QStringLiteral("Ā"), QStringLiteral("€ł")})
        EXPECT_FALSE(CodigoPaginaSistema::Codifica(CodigoPagina::NumeroWindows, texto).has_value())
            << texto.toStdString();
    EXPECT_EQ(CodigoPaginaSistema::Codifica(CodigoPagina::NumeroWindows, QString()), QByteArray());
}

TEST(CodigoPaginaSistemaTest, CodigoQueOSistemaNaoTemParaOProgramaComMensagemClara)
{
    EXPECT_TRUE(CodigoPagina::Indisponivel().isEmpty());
    EXPECT_TRUE(CodigoPagina::Indisponivel(1252).isEmpty());

    // No system has a code page of this number: no table at all, never Latin-1 in its place.
    constexpr unsigned inexistente = 59999;
    EXPECT_FALSE(CodigoPaginaSistema::DecodificaBytes(inexistente).has_value());
    EXPECT_FALSE(CodigoPaginaSistema::Codifica(inexistente, QStringLiteral("a")).has_value());
    EXPECT_FALSE(CodigoPaginaSistema::Codifica(inexistente, QString()).has_value());
    const QString mensagem = CodigoPagina::Indisponivel(inexistente);
    EXPECT_TRUE(mensagem.contains(QStringLiteral("Windows-59999"))) << mensagem.toStdString();
    EXPECT_TRUE(mensagem.contains(QStringLiteral("não está disponível"))) << mensagem.toStdString();
}

TEST(CodigoPaginaSistemaTest, CodigoDeVariosBytesPorCaractereERecusado)
{
    // UTF-8 exists everywhere, but a byte above 0x7F is no character of it on its own: the
    // fixed widths of the records would not hold.
    EXPECT_FALSE(CodigoPagina::Indisponivel(65001).isEmpty());
}

} // namespace
