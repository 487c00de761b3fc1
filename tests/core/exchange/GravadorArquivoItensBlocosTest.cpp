#include "CotacaoTeste.h"
#include "core/exchange/GravadorArquivoItens.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

// The records go to the file a block of about a mebibyte at a time: a file of several
// blocks, with a last one only partly filled, holds every record once and in order, and
// until Conclui() the old file is all there is.
TEST(GravadorBlocosTest, VariosBlocosGravamTodoRegistroEmOrdem)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), QByteArray("anterior"));
    for (const LayoutItem layout : {LayoutItem::Atual, LayoutItem::Antigo}) {
        const int quantos = 250; // two whole blocks and part of a third
        GravadorArquivoItens gravador;
        ASSERT_TRUE(gravador.Comeca(caminho, layout)) << gravador.Erro().toStdString();
        QByteArray esperado;
        for (int n = 1; n <= quantos; ++n) {
            const RegistroItem r = Registro(layout, n);
            ASSERT_TRUE(gravador.Acrescenta(r)) << n;
            esperado += r.Dados();
        }
        QFile antes(caminho);
        ASSERT_TRUE(antes.open(QIODevice::ReadOnly));
        EXPECT_EQ(antes.readAll(), layout == LayoutItem::Atual ? QByteArray("anterior") : Arquivo(LayoutItem::Atual, 250));
        antes.close();
        ASSERT_TRUE(gravador.Conclui()) << gravador.Erro().toStdString();
        EXPECT_EQ(gravador.RegistrosGravados(), quantos);
        QFile depois(caminho);
        ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
        EXPECT_EQ(depois.readAll(), esperado);
        EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("proposta.LCT")});
    }
}

// Dropped before Conclui() after whole blocks went out: nothing of them shows.
TEST(GravadorBlocosTest, CanceladoDepoisDeBlocosEscritosDeixaOAnterior)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("proposta.LCT"), QByteArray("anterior"));
    {
        GravadorArquivoItens gravador;
        ASSERT_TRUE(gravador.Comeca(caminho, LayoutItem::Atual));
        for (int n = 1; n <= 250; ++n) ASSERT_TRUE(gravador.Acrescenta(Registro(LayoutItem::Atual, n)));
    }
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("anterior"));
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("proposta.LCT")});
}

} // namespace
