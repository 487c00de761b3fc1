#include "common/Mascaras.h"
#include "platform/CampoMascarado.h"

#include <gtest/gtest.h>

#include <QTest>

namespace {

TEST(CampoMascaradoTest, MascaraQtDeCadaMascara)
{
    EXPECT_EQ(CampoMascarado::MascaraQt(Mascaras::MascaraCnpj), QStringLiteral("00.000.000/0000-00;_"));
    EXPECT_EQ(CampoMascarado::MascaraQt(Mascaras::MascaraTelefone), QStringLiteral("(00) 0000-0000;_"));
    // Qt's own mask letters among the literals stay literals.
    EXPECT_EQ(CampoMascarado::MascaraQt(u"#A-9;"), QStringLiteral("0\\A-\\9\\;;_"));
}

TEST(CampoMascaradoTest, ComecaVazioComOsMarcadores)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    EXPECT_EQ(campo.TextoExibido(), Mascaras::VazioCnpj);
    EXPECT_EQ(campo.Digitos(), QString());
    EXPECT_TRUE(campo.Vazio());
}

TEST(CampoMascaradoTest, DigitosTecladosEntramNosLugaresEPulamOsLiterais)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    QStringList editados;
    QObject::connect(&campo, &CampoMascarado::textoExibidoEditado, [&](const QString& t) { editados.append(t); });
    campo.setCursorPosition(0);

    QTest::keyClicks(&campo, QStringLiteral("12345678"));

    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.345.678/____-__"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("12345678"));
    EXPECT_FALSE(campo.Vazio());
    ASSERT_EQ(editados.size(), 8);
    EXPECT_EQ(editados.last(), QStringLiteral("12.345.678/____-__"));

    QTest::keyClicks(&campo, QStringLiteral("000181"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("12.345.678/0001-81"));
}

TEST(CampoMascaradoTest, LetrasNaoEntram)
{
    CampoMascarado campo(Mascaras::MascaraCpf);
    campo.setCursorPosition(0);
    QTest::keyClicks(&campo, QStringLiteral("5a2-9 9"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("5299"));
}

TEST(CampoMascaradoTest, TextoDefinidoLimpaOuPreencheSemAvisarComoEdicao)
{
    CampoMascarado campo(Mascaras::MascaraCpf);
    int editados = 0;
    QObject::connect(&campo, &CampoMascarado::textoExibidoEditado, [&] { ++editados; });

    campo.DefineTextoExibido(QStringLiteral("529.982.247-25"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("529.982.247-25"));
    EXPECT_EQ(campo.Digitos(), QStringLiteral("52998224725"));

    campo.DefineTextoExibido(Mascaras::VazioCpf.toString());
    EXPECT_EQ(campo.TextoExibido(), Mascaras::VazioCpf);
    EXPECT_TRUE(campo.Vazio());

    CampoMascarado cnpj(Mascaras::MascaraCnpj);
    cnpj.DefineTextoExibido(QStringLiteral("12.345.674/____-__"));
    EXPECT_EQ(cnpj.TextoExibido(), QStringLiteral("12.345.674/____-__"));
    EXPECT_EQ(editados, 0);
}

TEST(CampoMascaradoTest, DepoisDeLimpoODigitoVaiParaOPrimeiroLugar)
{
    CampoMascarado campo(Mascaras::MascaraCnpj);
    campo.resize(200, 24);
    campo.DefineTextoExibido(QStringLiteral("11.222.333/0001-81"));
    campo.DefineTextoExibido(Mascaras::VazioCnpj.toString());
    QTest::keyClicks(&campo, QStringLiteral("11"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("11.___.___/____-__"));

    // A click far into the blanks still types at the first unfilled place.
    QTest::mouseClick(&campo, Qt::LeftButton, {}, QPoint(campo.width() - 10, campo.height() / 2));
    QTest::keyClicks(&campo, QStringLiteral("2"));
    EXPECT_EQ(campo.TextoExibido(), QStringLiteral("11.2__.___/____-__"));
}

TEST(CampoMascaradoTest, CorDeFundo)
{
    CampoMascarado campo(Mascaras::MascaraData);
    campo.DefineCorFundo(QColor(255, 255, 128));
    EXPECT_EQ(campo.CorFundo(), QColor(255, 255, 128));
    campo.DefineCorFundo(Qt::white);
    EXPECT_EQ(campo.CorFundo(), QColor(Qt::white));
}

} // namespace
