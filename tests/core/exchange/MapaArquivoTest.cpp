#include "CotacaoTeste.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/MapaArquivo.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>

using namespace CotacaoTeste;

namespace {

#if defined(Q_OS_UNIX)

// A byte read so that the compiler cannot drop or move the access.
char Le(const char* p)
{
    return *static_cast<const volatile char*>(p);
}

TEST(MapaArquivoTest, PaginaPerdidaDepoisDeMapearLeBrancosSemDerrubar)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    const QString caminho = Grava(pasta, QStringLiteral("mapa.LCT"), bytes);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    MapaArquivo mapa;
    ASSERT_TRUE(mapa.Mapeia(f, f.size()));
    EXPECT_EQ(Le(mapa.Dados() + 20000), bytes[20000]);
    EXPECT_FALSE(mapa.Perdeu());

    // Another program cuts the file: every page past the cut is gone.
    ASSERT_TRUE(QFile::resize(caminho, 0));
    for (const qint64 i : {qint64(5000), qint64(20000), bytes.size() - 1}) EXPECT_EQ(Le(mapa.Dados() + i), ' ') << i;
    EXPECT_TRUE(mapa.Perdeu());
    mapa.Desfaz();
    EXPECT_FALSE(mapa.Mapeado());
}

TEST(MapaArquivoTest, VistaJaEntregueQuandoOArquivoEncurtaPedeNovaPassagem)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("encurta.LCT"), Arquivo(LayoutItem::Atual, 3));
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(leitor.Mapeado());
    const QByteArrayView vista = leitor.Vista(2);
    ASSERT_EQ(vista.size(), TamRegistroAtual);
    ASSERT_TRUE(QFile::resize(caminho, 100));

    // The view was handed out before the cut: it reads blanks where the file lost its
    // pages, and the reader says the pass must start again.
    EXPECT_EQ(Le(vista.data() + 200), ' ');
    EXPECT_TRUE(leitor.RecomecaPassagem());
    EXPECT_FALSE(leitor.RecomecaPassagem());
    EXPECT_FALSE(leitor.Mapeado());

    // From now on the file itself is read: what it still has, then blanks.
    RegistroItem r;
    ASSERT_TRUE(leitor.Le(1, r));
    EXPECT_EQ(r.Texto(CampoItem::Chave), QString::fromUtf16(PrefixoChave));
    EXPECT_TRUE(r.Texto(CampoItem::Descricao).isEmpty());
    ASSERT_TRUE(leitor.Le(2, r));
    EXPECT_EQ(r.Dados(), QByteArray(TamRegistroAtual, ' '));
}

TEST(MapaArquivoTest, VistasDoMapaSaoOsBytesDoArquivo)
{
    QTemporaryDir pasta;
    QByteArray bytes = Arquivo(LayoutItem::Atual, 4);
    bytes.truncate(3 * TamRegistroAtual + 6000); // the last record cut short
    const QString caminho = Grava(pasta, QStringLiteral("vistas.LCT"), bytes);
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(leitor.Mapeado());
    ASSERT_EQ(leitor.TotRegistros(), 4);
    for (qint64 n = 1; n <= 3; ++n) EXPECT_EQ(leitor.Vista(n), bytes.mid((n - 1) * TamRegistroAtual, TamRegistroAtual));
    EXPECT_EQ(leitor.Vista(4), bytes.mid(3 * TamRegistroAtual) + QByteArray(TamRegistroAtual - 6000, ' '));
    EXPECT_EQ(leitor.Vista(7), QByteArray(TamRegistroAtual, ' '));
    EXPECT_FALSE(leitor.RecomecaPassagem());
}

// The guard answers only for its own pages: any other bus error still ends the process.
TEST(MapaArquivoDeathTest, OutroErroDeBarramentoAindaEncerra)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("guarda.LCT"), Arquivo(LayoutItem::Atual, 1));
    EXPECT_DEATH(
        {
            QFile f(caminho);
            MapaArquivo mapa;
            if (f.open(QIODevice::ReadOnly) && mapa.Mapeia(f, f.size())) std::raise(SIGBUS);
        },
        "");
}

#endif

TEST(MapaArquivoTest, ArquivoVazioNaoEhMapeado)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("vazio.LCT"), QByteArray());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    MapaArquivo mapa;
    EXPECT_FALSE(mapa.Mapeia(f, 0));
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    EXPECT_FALSE(leitor.Mapeado());
    EXPECT_EQ(leitor.Vista(1), QByteArray(TamRegistroAtual, ' '));
}

} // namespace
