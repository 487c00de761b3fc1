/*
 * Checks how TiraImpressao records the state of a quotation file and how MesmaCotacao later
 * decides whether the file is still the same. Each case takes the record of a four-record file,
 * applies one change and compares the verdict. Together the cases show that size, modification
 * time and the bytes of the first and last records each count, since a change in one of them is
 * enough for a "no".
 */
#include "CotacaoTeste.h"
#include "core/exchange/ImpressaoCotacao.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <functional>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

// Rewrites `bytes` at `deslocamento` and puts the modification time back as it was, as a
// program that keeps the time would.
void ReescreveNaMesmaHora(const QString& caminho, qint64 deslocamento, const QByteArray& bytes)
{
    // The time as the system shows it, so the case tells the records apart and not the time.
    const QDateTime hora = QFileInfo(caminho).lastModified();
    QFile f(caminho);
    // ReadWrite keeps the existing content; WriteOnly alone would truncate the file and change its
    // size too.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(deslocamento));
    ASSERT_EQ(f.write(bytes), bytes.size());
    // The buffered bytes must reach the file before the time is set, or writing them later would
    // move the time again.
    ASSERT_TRUE(f.flush());
    ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
    f.close();
    // Read back from the system: if the time were not restored exactly, the case would pass
    // because of the time and prove nothing about the bytes.
    ASSERT_EQ(QFileInfo(caminho).lastModified(), hora);
}

struct CasoImpressao {
    const char* nome;
    // Applied to the file between taking the record and comparing it.
    std::function<void(const QString&)> muda;
    bool mesma;
};

class ImpressaoCotacaoTest : public ::testing::TestWithParam<CasoImpressao> {};

TEST_P(ImpressaoCotacaoTest, SoOArquivoIntocadoEhOMesmo)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("cotacao.LCT"), Arquivo(LayoutItem::Atual, 4));
    QByteArray ultimo;
    const ImpressaoCotacao antes = TiraImpressao(caminho, LayoutItem::Atual, &ultimo);
    ASSERT_TRUE(antes.valida);
    // Besides the record of the file, the call hands out the last 9640 bytes, which is the fourth
    // record.
    EXPECT_EQ(ultimo, Arquivo(LayoutItem::Atual, 4).right(TamRegistroAtual));
    GetParam().muda(caminho);
    QByteArray agora;
    EXPECT_EQ(MesmaCotacao(caminho, antes, &agora), GetParam().mesma);
    // The last record is checked only when the file is the same; after a "no" the test expects
    // nothing of its content.
    if (GetParam().mesma) EXPECT_EQ(agora, ultimo);
}

// With 9640-byte records, offset 200 falls in the first record and 3 * 9640 + 200 = 29120 in the
// fourth, which is the last. Both rewrites stay inside the file, so the size remains 38560 and the
// bytes alone give the change away.
INSTANTIATE_TEST_SUITE_P(
    Mudancas, ImpressaoCotacaoTest,
    ::testing::Values(
        CasoImpressao{"Intocado", [](const QString&) {}, true},
        CasoImpressao{"CortadoDeUmRegistro",
                      [](const QString& c) { QFile::resize(c, 3 * TamRegistroAtual); }, false},
        CasoImpressao{"CresceuUmRegistro",
                      [](const QString& c) {
                          QFile f(c);
                          if (f.open(QIODevice::Append)) f.write(Registro(LayoutItem::Atual, 5).Dados().toByteArray());
                      },
                      false},
        CasoImpressao{"PrimeiroRegistroReescritoNaMesmaHora",
                      [](const QString& c) { ReescreveNaMesmaHora(c, 200, "outra descricao"); }, false},
        CasoImpressao{"UltimoRegistroReescritoNaMesmaHora",
                      [](const QString& c) { ReescreveNaMesmaHora(c, 3 * TamRegistroAtual + 200, "outra"); }, false},
        CasoImpressao{"MesmosBytesEmOutraHora",
                      [](const QString& c) {
                          QFile f(c);
                          // Opened without writing anything: only the time moves, one hour back,
                          // and that already makes it another file.
                          if (f.open(QIODevice::ReadWrite))
                              f.setFileTime(QFileInfo(c).lastModified().addSecs(-3600), QFileDevice::FileModificationTime);
                      },
                      false},
        CasoImpressao{"Apagado", [](const QString& c) { QFile::remove(c); }, false}),
    [](const ::testing::TestParamInfo<CasoImpressao>& i) { return std::string(i.param.nome); });

// A missing file, an empty one and a folder all give an invalid record instead of one that could
// match later.
TEST(ImpressaoCotacaoTest, ArquivoQueNaoSeLeNaoTemImpressao)
{
    QTemporaryDir pasta;
    EXPECT_FALSE(TiraImpressao(pasta.filePath(QStringLiteral("nenhum.LCT")), LayoutItem::Atual).valida);
    EXPECT_FALSE(TiraImpressao(Grava(pasta, QStringLiteral("vazio.LCT"), QByteArray()), LayoutItem::Atual).valida);
    EXPECT_FALSE(TiraImpressao(pasta.path(), LayoutItem::Atual).valida);
    // Nothing known is never the same file.
    EXPECT_FALSE(MesmaCotacao(Grava(pasta, QStringLiteral("c.LCT"), Arquivo(LayoutItem::Atual, 1)), ImpressaoCotacao{}));
}

} // namespace
