#include "CotacaoTeste.h"
#include "core/exchange/LeitorArquivoItens.h"
#include "core/exchange/MapaArquivo.h"

#include <QFile>
#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#if defined(Q_OS_UNIX)
#include <pthread.h>
#endif

using namespace CotacaoTeste;

namespace {

#if defined(Q_OS_UNIX)

// Whether SIGBUS is blocked in this thread now.
bool SinalBloqueado()
{
    sigset_t atual;
    sigemptyset(&atual);
    pthread_sigmask(SIG_BLOCK, nullptr, &atual);
    return sigismember(&atual, SIGBUS) == 1;
}

// Maps the file, copies from it, cuts it shorter and copies again: the second copy meets
// the lost pages. Answers what Copia said each time.
struct Corte {
    bool antes = false;
    bool depois = true;
    bool perdeu = false;
    QByteArray copiado;
};

Corte CopiaAntesEDepoisDoCorte(const QString& caminho, qint64 deslocamento, qint64 bytes)
{
    Corte c;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return c;
    MapaArquivo mapa;
    if (!mapa.Mapeia(f, f.size())) return c;
    c.copiado = QByteArray(bytes, '\0');
    const MapaArquivo::Trecho trecho{deslocamento, bytes, c.copiado.data()};
    c.antes = mapa.Copia(&trecho, 1);
    if (!QFile::resize(caminho, 0)) return c;
    c.depois = mapa.Copia(&trecho, 1);
    c.perdeu = mapa.Perdeu();
    return c;
}

TEST(MapaArquivoTest, CopiaDePaginaPerdidaFalhaSemDerrubarEOSinalVoltaADesbloquear)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    // Twice in a row: had the first loss left the signal blocked, the second would end the
    // process instead of being caught.
    for (int vez = 1; vez <= 2; ++vez) {
        const QString caminho = Grava(pasta, QStringLiteral("mapa%1.LCT").arg(vez), bytes);
        const Corte c = CopiaAntesEDepoisDoCorte(caminho, 15000, 9000);
        EXPECT_TRUE(c.antes) << vez;
        EXPECT_EQ(c.copiado.size(), 9000) << vez;
        EXPECT_FALSE(c.depois) << vez;
        EXPECT_TRUE(c.perdeu) << vez;
        EXPECT_FALSE(SinalBloqueado()) << vez;
    }
}

// Each thread's copy goes back to its own jump point: two readers losing their files at
// the same time each see their own loss.
TEST(MapaArquivoTest, PerdasEmDuasThreadsSaoVistasCadaUmaPelaSua)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    const QString a = Grava(pasta, QStringLiteral("a.LCT"), bytes);
    const QString b = Grava(pasta, QStringLiteral("b.LCT"), bytes);
    Corte ca, cb;
    bool bloqueadoA = true, bloqueadoB = true;
    std::thread ta([&] {
        ca = CopiaAntesEDepoisDoCorte(a, 0, bytes.size());
        bloqueadoA = SinalBloqueado();
    });
    std::thread tb([&] {
        cb = CopiaAntesEDepoisDoCorte(b, 9640, 100);
        bloqueadoB = SinalBloqueado();
    });
    ta.join();
    tb.join();
    EXPECT_TRUE(ca.antes);
    EXPECT_EQ(ca.copiado, bytes);
    EXPECT_FALSE(ca.depois);
    EXPECT_TRUE(ca.perdeu);
    EXPECT_FALSE(bloqueadoA);
    EXPECT_TRUE(cb.antes);
    EXPECT_FALSE(cb.depois);
    EXPECT_TRUE(cb.perdeu);
    EXPECT_FALSE(bloqueadoB);
}

TEST(MapaArquivoTest, TrechoForaDoMapaEhRecusado)
{
    QTemporaryDir pasta;
    const QString caminho = Grava(pasta, QStringLiteral("fora.LCT"), Arquivo(LayoutItem::Atual, 1));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    MapaArquivo mapa;
    ASSERT_TRUE(mapa.Mapeia(f, f.size()));
    char destino[16];
    for (const MapaArquivo::Trecho t : {MapaArquivo::Trecho{f.size() - 8, 16, destino},
                                        MapaArquivo::Trecho{-1, 4, destino}, MapaArquivo::Trecho{0, -4, destino}})
        EXPECT_FALSE(mapa.Copia(&t, 1)) << t.deslocamento << " " << t.bytes;
    const MapaArquivo::Trecho ultimo{f.size() - 8, 8, destino};
    EXPECT_TRUE(mapa.Copia(&ultimo, 1));
    EXPECT_FALSE(mapa.Perdeu());
}

TEST(MapaArquivoTest, ArquivoCortadoDuranteALeituraLeBrancosDaliEmDiante)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    const QString caminho = Grava(pasta, QStringLiteral("encurta.LCT"), bytes);
    const PosicaoCampo chave = PosicaoDe(LayoutItem::Atual, CampoItem::Chave);
    const PosicaoCampo marcador = PosicaoDe(LayoutItem::Atual, CampoItem::Marcador);
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(leitor.Mapeado());
    QByteArrayView v = leitor.VistaDosCampos(1, {chave, marcador});
    ASSERT_EQ(v.sliced(chave.inicio, chave.largura), bytes.mid(chave.inicio, chave.largura));
    ASSERT_EQ(v[marcador.inicio], '#');
    // Cut while the pass is under way, inside the stretch whose length was already looked
    // at: the next record meets the lost pages in the map.
    ASSERT_TRUE(QFile::resize(caminho, 100));
    v = leitor.VistaDosCampos(2, {chave, marcador});
    ASSERT_EQ(v.size(), TamRegistroAtual);
    EXPECT_EQ(v.sliced(chave.inicio, chave.largura), QByteArray(chave.largura, ' '));
    EXPECT_EQ(v[marcador.inicio], ' ');
    EXPECT_FALSE(leitor.Mapeado());

    // From now on the file itself is read: what it still has, then blanks.
    RegistroItem r;
    ASSERT_TRUE(leitor.Le(1, r));
    EXPECT_EQ(r.Texto(CampoItem::Chave), QString::fromUtf16(PrefixoChave));
    EXPECT_TRUE(r.Texto(CampoItem::Descricao).isEmpty());
    ASSERT_TRUE(leitor.Le(3, r));
    EXPECT_EQ(r.Dados(), QByteArray(TamRegistroAtual, ' '));
}

// What was handed out before a cut stays what the file held: the view is the reader's
// copy, not the mapped page.
TEST(MapaArquivoTest, VistaJaEntregueNaoMudaQuandoOArquivoEncurta)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    const QString caminho = Grava(pasta, QStringLiteral("entregue.LCT"), bytes);
    const PosicaoCampo descricao = PosicaoDe(LayoutItem::Atual, CampoItem::Descricao);
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(leitor.Mapeado());
    const QByteArrayView vista = leitor.VistaDosCampos(2, {descricao});
    ASSERT_TRUE(QFile::resize(caminho, 0));
    EXPECT_EQ(vista.sliced(descricao.inicio, descricao.largura),
              bytes.mid(TamRegistroAtual + descricao.inicio, descricao.largura));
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
    EXPECT_TRUE(leitor.Mapeado());
}

// A pass over whole records copies them out of the map a block at a time: a file cut
// shorter during the pass reads as blanks from the next block on, and the reader leaves
// the map for the file itself.
TEST(MapaArquivoTest, PassagemDeRegistrosInteirosCortadaLeBrancosDoBlocoSeguinteEmDiante)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 300);
    const QString caminho = Grava(pasta, QStringLiteral("blocos.LCT"), bytes);
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(leitor.Mapeado());
    ASSERT_EQ(leitor.Vista(1), bytes.left(TamRegistroAtual));
    ASSERT_EQ(leitor.Vista(2), bytes.mid(TamRegistroAtual, TamRegistroAtual));
    ASSERT_TRUE(QFile::resize(caminho, 100));
    const QByteArrayView depois = leitor.Vista(250);
    ASSERT_EQ(depois.size(), TamRegistroAtual);
    EXPECT_EQ(depois, QByteArray(TamRegistroAtual, ' '));
    EXPECT_FALSE(leitor.Mapeado());
    // Going back reads the file as it now is: what it still has, then blanks.
    EXPECT_EQ(leitor.Vista(1), bytes.left(100) + QByteArray(TamRegistroAtual - 100, ' '));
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

// On every system, mapped or read in blocks: a file cut shorter between two records ends in
// blanks where its bytes are gone, never in a crash or in bytes it no longer has.
TEST(MapaArquivoTest, ArquivoCortadoEntreDoisRegistrosDaBrancosEmQualquerSistema)
{
    QTemporaryDir pasta;
    const QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    const QString caminho = Grava(pasta, QStringLiteral("corte.LCT"), bytes);
    LeitorArquivoItens leitor;
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    RegistroItem r;
    ASSERT_TRUE(leitor.Le(2, r));
    EXPECT_EQ(r.Dados(), bytes.mid(TamRegistroAtual, TamRegistroAtual));
    ASSERT_TRUE(QFile::resize(caminho, TamRegistroAtual + 100));
    ASSERT_TRUE(leitor.Le(1, r));
    EXPECT_EQ(r.Dados(), bytes.left(TamRegistroAtual));
    ASSERT_TRUE(leitor.Le(2, r));
    EXPECT_EQ(r.Dados(), bytes.mid(TamRegistroAtual, 100) + QByteArray(TamRegistroAtual - 100, ' '));
    ASSERT_TRUE(leitor.Le(3, r));
    EXPECT_EQ(r.Dados(), QByteArray(TamRegistroAtual, ' '));
}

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
