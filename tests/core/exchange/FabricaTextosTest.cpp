#include "core/common/CodigoPagina.h"
#include "core/exchange/FabricaTextos.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

QByteArray BytesAoAcaso(QRandomGenerator& g, qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    for (char& c : b) c = char(g.bounded(256));
    return b;
}

// Many texts, of every size up to and well past the longest one shared, with bytes of the
// whole code page (the shortest repeat; the short ones also fall on places other texts
// already hold among the shared ones): each is the text
// the code page gives, ends with a '\0' where a QString's text ends, and stays so after the
// factory is gone.
TEST(FabricaTextosTest, TextosIguaisAoCodigoDePagina)
{
    QRandomGenerator g(20260103);
    std::vector<QByteArray> bytes;
    std::vector<QString> textos;
    {
        FabricaTextos fabrica;
        for (int i = 0; i < 3000; ++i) {
            bytes.push_back(BytesAoAcaso(g, i % 97 == 0 ? 1000 + i : qsizetype(g.bounded(60))));
            textos.push_back(fabrica.Texto(bytes.back()));
        }
    }
    for (size_t i = 0; i < textos.size(); ++i) {
        ASSERT_EQ(textos[i], CodigoPagina::Decodifica(bytes[i])) << i;
        ASSERT_EQ(textos[i].utf16()[textos[i].size()], u'\0') << i;
    }
}

// A text changed after it was made gets memory of its own: the texts made beside it, and the
// texts that share it (the same bytes made again), never change, whether the factory is still
// making texts or not.
TEST(FabricaTextosTest, AlterarUmTextoNaoMudaOsVizinhos)
{
    FabricaTextos fabrica;
    QString a = fabrica.Texto("alfa");
    QString b = fabrica.Texto("beta");
    const QString c = fabrica.Texto("gama");
    a += QStringLiteral("-mais-um-bom-pedaco-de-texto");
    b[0] = u'B';
    b.append(u'!');
    EXPECT_EQ(a, u"alfa-mais-um-bom-pedaco-de-texto");
    EXPECT_EQ(b, u"Beta!");
    EXPECT_EQ(c, u"gama");

    QString dez = fabrica.Texto("10");
    const QString outroDez = fabrica.Texto("10");
    dez[0] = u'2';
    EXPECT_EQ(dez, u"20");
    EXPECT_EQ(outroDez, u"10");
    EXPECT_EQ(fabrica.Texto("10"), u"10");

    // A text that outlives its factory is still whole, and grows like any other.
    QString sobrevivente;
    {
        FabricaTextos outra;
        sobrevivente = outra.Texto("um");
        const QString vizinho = outra.Texto("dois");
        EXPECT_EQ(vizinho, u"dois");
    }
    sobrevivente.append(QStringLiteral(" e mais"));
    EXPECT_EQ(sobrevivente, u"um e mais");
    sobrevivente.squeeze();
    EXPECT_EQ(sobrevivente, u"um e mais");
}

TEST(FabricaTextosTest, NumerosComoQStringNumber)
{
    FabricaTextos fabrica;
    for (const qint64 v : {qint64(0), qint64(7), qint64(-1), qint64(10000), qint64(123456789),
                           std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()})
        EXPECT_EQ(fabrica.Numero(v), QString::number(v)) << v;
    EXPECT_TRUE(fabrica.Texto(QByteArrayView()).isEmpty());
}

} // namespace
