/*
 * Checks that GravadorArquivoItens replaces a file as a whole or leaves it as it was. A write goes
 * through Comeca, one Acrescenta per record and then Conclui, which alone makes the new content
 * visible. The tests end that sequence by success, refusal, cancellation or destruction, and then
 * look at both the target's bytes and the folder's listing, where a leftover temporary file would
 * show.
 */
#include "CotacaoTeste.h"
#include "core/exchange/GravadorArquivoItens.h"
#include "core/exchange/LeitorArquivoItens.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

class GravadorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }

    // A file that cannot be opened gives a text no test expects, so the comparison fails visibly
    // instead of passing for an empty file.
    QByteArray Conteudo(const QString& caminho)
    {
        QFile f(caminho);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<não abriu>");
    }
    // Only the file itself, no temporary file left beside it.
    QStringList ArquivosNaPasta() { return QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden); }

    // Declared before the writer so that it is destroyed after it: the writer still has its folder
    // when it goes away.
    QTemporaryDir pasta;
    GravadorArquivoItens gravador;
};

// One writer serves both layouts in turn, so Comeca must start afresh after Conclui: the second
// count is 3, not 6, and the second file replaces the first.
TEST_F(GravadorTest, GravaOsRegistrosEmOrdemESubstituiOAnterior)
{
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), QByteArray("conteúdo anterior"));
    for (const LayoutItem layout : {LayoutItem::Atual, LayoutItem::Antigo}) {
        ASSERT_TRUE(gravador.Comeca(caminho, layout)) << gravador.Erro().toStdString();
        for (int n = 1; n <= 3; ++n) ASSERT_TRUE(gravador.Acrescenta(Registro(layout, n)));
        ASSERT_TRUE(gravador.Conclui()) << gravador.Erro().toStdString();
        EXPECT_EQ(gravador.RegistrosGravados(), 3);
        EXPECT_EQ(Conteudo(caminho), Arquivo(layout, 3));
        EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("proposta.LCT")});
    }
}

TEST_F(GravadorTest, FalhaNoMeioDeixaOArquivoAnteriorInteiro)
{
    const QByteArray anterior = Arquivo(LayoutItem::Atual, 2);
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), anterior);
    ASSERT_TRUE(gravador.Comeca(caminho, LayoutItem::Atual));
    ASSERT_TRUE(gravador.Acrescenta(Registro(LayoutItem::Atual, 1)));
    // A record of the other length is refused, and the whole write with it.
    EXPECT_FALSE(gravador.Acrescenta(Registro(LayoutItem::Antigo, 2)));
    // The message names the length of the refused record, 9620, in a file of 9640-byte ones.
    EXPECT_TRUE(gravador.Erro().contains(u"9620"));
    // The refusal sticks: even a record of the right length is turned down afterwards, and Conclui
    // cannot publish the part already accepted.
    EXPECT_FALSE(gravador.Acrescenta(Registro(LayoutItem::Atual, 3)));
    EXPECT_FALSE(gravador.Conclui());
    EXPECT_EQ(Conteudo(caminho), anterior);
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("proposta.LCT")});
}

TEST_F(GravadorTest, SemConcluirNadaMuda)
{
    const QByteArray anterior = Arquivo(LayoutItem::Atual, 1);
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), anterior);
    {
        // Leaves its scope with a record accepted and no Conclui, so its destructor has to discard
        // the write.
        GravadorArquivoItens abandonado;
        ASSERT_TRUE(abandonado.Comeca(caminho, LayoutItem::Atual));
        ASSERT_TRUE(abandonado.Acrescenta(Registro(LayoutItem::Atual, 9)));
    }
    ASSERT_TRUE(gravador.Comeca(caminho, LayoutItem::Atual));
    ASSERT_TRUE(gravador.Acrescenta(Registro(LayoutItem::Atual, 9)));
    // The explicit way to give up; a later Conclui has nothing to publish and reports failure.
    gravador.Cancela();
    EXPECT_FALSE(gravador.Conclui());
    EXPECT_EQ(Conteudo(caminho), anterior);
    EXPECT_EQ(ArquivosNaPasta(), QStringList{QStringLiteral("proposta.LCT")});
}

struct CasoDestino {
    const char* nome;
    // Receives the test's own temporary folder, since the path, and whatever must stand in its
    // way, can only be made once the folder exists.
    QString (*destino)(const QTemporaryDir&);
};

// GoogleTest finds this by argument-dependent lookup and shows the case name instead of the raw
// bytes of the struct.
void PrintTo(const CasoDestino& c, std::ostream* os) { *os << c.nome; }


class DestinoInvalidoTest : public ::testing::TestWithParam<CasoDestino> {};

TEST_P(DestinoInvalidoTest, FalhaComMensagemENadaGrava)
{
    QTemporaryDir pasta;
    const QString caminho = GetParam().destino(pasta);
    GravadorArquivoItens gravador;
    const bool comecou = gravador.Comeca(caminho, LayoutItem::Atual);
    // The failure may surface at any of the three steps; the short circuit stops at the first, and
    // the test does not fix which one it is.
    const bool gravou = comecou && gravador.Acrescenta(Registro(LayoutItem::Atual, 1)) && gravador.Conclui();
    EXPECT_FALSE(gravou);
    EXPECT_FALSE(gravador.Erro().isEmpty());
    // Asks for a regular file and not for mere existence, because in DestinoEhPasta a folder of
    // that name is there from the start.
    EXPECT_FALSE(QFileInfo(caminho).isFile());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, DestinoInvalidoTest,
    ::testing::Values(
        CasoDestino{"PastaInexistente", [](const QTemporaryDir& p) { return p.filePath(QStringLiteral("nao/existe/p.LCT")); }},
        CasoDestino{"DestinoEhPasta", [](const QTemporaryDir& p) {
                        QDir(p.path()).mkdir(QStringLiteral("p.LCT"));
                        return p.filePath(QStringLiteral("p.LCT"));
                    }},
        CasoDestino{"PastaEhArquivo", [](const QTemporaryDir& p) {
                        // A plain file takes the place of the parent folder, so nothing can be
                        // created below it.
                        Grava(p, QStringLiteral("arquivo"), "x");
                        return p.filePath(QStringLiteral("arquivo/p.LCT"));
                    }},
        CasoDestino{"NomeVazio", [](const QTemporaryDir&) { return QString(); }}),
    [](const auto& info) { return std::string(info.param.nome); });

// The third argument of Comeca asks for a read-only target to be replaced.
TEST_F(GravadorTest, SubstituiArquivoSomenteLeituraQuandoPedido)
{
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), QByteArray("anterior"));
    ASSERT_TRUE(QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::ReadUser));
    ASSERT_TRUE(gravador.Comeca(caminho, LayoutItem::Atual, true)) << gravador.Erro().toStdString();
    ASSERT_TRUE(gravador.Acrescenta(Registro(LayoutItem::Atual, 1)));
    ASSERT_TRUE(gravador.Conclui()) << gravador.Erro().toStdString();
    EXPECT_EQ(Conteudo(caminho), Arquivo(LayoutItem::Atual, 1));
}

} // namespace
