/*
 * Checks LeitorArquivoItens, which reads fixed-length records by their 1-based number from a path
 * or from an open device. Opening fixes the layout and the record count, worked out from the size
 * in bytes; after that Le fills a RegistroItem, while Vista and VistaDosCampos give views of the
 * bytes. The tests hold two outcomes apart: data that ends early is read as blanks and succeeds,
 * whereas a failed opening or a device error returns false or an empty view and leaves a message
 * in Erro.
 */
#include "CotacaoTeste.h"
#include "core/exchange/LeitorArquivoItens.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

struct CasoContagem {
    const char* nome;
    qint64 bytes;
    int tamRegistro;
    qint64 registros;
};

// Makes GoogleTest print the case name in place of the struct's bytes.
void PrintTo(const CasoContagem& c, std::ostream* os) { *os << c.nome; }


class ContagemTest : public ::testing::TestWithParam<CasoContagem> {};

// The count is bytes / length rounded to the nearest whole number, an exact half going to the even
// neighbour, and never less than 1.
TEST_P(ContagemTest, ArredondaParaOMaisProximoEMetadeParaOPar)
{
    const CasoContagem& c = GetParam();
    EXPECT_EQ(LeitorArquivoItens::ContaRegistros(c.bytes, c.tamRegistro), c.registros);
}

// With 9640-byte records, 14460 bytes are 1.5 records and give 2, while 24100 are 2.5 and also
// give 2; one byte more, 24101, gives 3. Half a record, 4820, rounds to 0 and is then raised to 1,
// as is an empty file.
INSTANTIATE_TEST_SUITE_P(
    Casos, ContagemTest,
    ::testing::Values(CasoContagem{"Vazio", 0, 9640, 1},
                      CasoContagem{"UmByte", 1, 9640, 1},
                      CasoContagem{"MenosDeMeioRegistro", 4819, 9640, 1},
                      CasoContagem{"MeioRegistroVaiParaZeroEntaoUm", 4820, 9640, 1},
                      CasoContagem{"UmRegistro", 9640, 9640, 1},
                      CasoContagem{"UmEMeioVaiParaDois", 14460, 9640, 2},
                      CasoContagem{"DoisEMeioVaiParaDois", 24100, 9640, 2},
                      CasoContagem{"DoisEMeioMaisUmByteVaiParaTres", 24101, 9640, 3},
                      CasoContagem{"TresEMeioVaiParaQuatro", 33740, 9640, 4},
                      CasoContagem{"DoisPoucoMenosDeMeio", 24099, 9640, 2},
                      // Ten 9620-byte records read as 9640-byte ones: 9.979 → 10.
                      CasoContagem{"AntigoLidoComoAtual", 96200, 9640, 10},
                      CasoContagem{"AntigoUmEMeio", 14430, 9620, 2},
                      CasoContagem{"Grande", 9640LL * 1000000 + 1, 9640, 1000000}),
    [](const auto& info) { return std::string(info.param.nome); });

class LeitorTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(pasta.isValid()); }
    // Declared before the reader so that it outlives it: the reader lets go of its file before the
    // folder is removed.
    QTemporaryDir pasta;
    LeitorArquivoItens leitor;
    RegistroItem registro;
};

TEST_F(LeitorTest, LeEmQualquerOrdemAtravesDeBlocos)
{
    // More records than one block holds, so the reads cross and revisit blocks.
    const int quantos = 250;
    const QString caminho = Grava(pasta, QStringLiteral("grande.LCT"), Arquivo(LayoutItem::Atual, quantos));
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual)) << leitor.Erro().toStdString();
    ASSERT_EQ(leitor.TotRegistros(), quantos);
    // The order jumps forwards and back. Record 109 covers bytes 1041120 to 1050759 and so spans
    // the first mebibyte, with 108 just before it, and the final 1 returns to the start after
    // distant reads.
    for (const int n : {1, 2, 108, 109, 250, 3, 200, 150, 1}) {
        ASSERT_TRUE(leitor.Le(n, registro)) << n;
        EXPECT_EQ(registro.Texto(CampoItem::SeqRegistro), QString::number(n));
        EXPECT_EQ(registro.Texto(CampoItem::CodItem), QStringLiteral("COD-%1").arg(n));
        EXPECT_EQ(registro.Texto(CampoItem::Marcador), u"#");
    }
    // The same bytes without copying them into a RegistroItem.
    EXPECT_EQ(leitor.Vista(250), Registro(LayoutItem::Atual, 250).Dados());
}

TEST_F(LeitorTest, RegistroTruncadoEhCompletadoComBrancos)
{
    // Two records and 60% of a third: the count rounds to 3, and the third keeps what the
    // file has (its key and codes) and reads blanks after that.
    QByteArray b = Arquivo(LayoutItem::Atual, 3);
    // 2 * 9640 + 5784 = 25064 bytes, which is 2.6 records and so counts as 3.
    b.truncate(2 * TamRegistroAtual + 5784);
    const QString caminho = Grava(pasta, QStringLiteral("truncado.LCT"), b);
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_EQ(leitor.TotRegistros(), 3);
    ASSERT_TRUE(leitor.Le(3, registro));
    EXPECT_EQ(registro.Texto(CampoItem::CodItem), u"COD-3");
    // The field keeps its full width of 8000 even though the file ends inside the record; the
    // missing part is blanks.
    EXPECT_EQ(registro.Bytes(CampoItem::Descricao).size(), 8000);
    EXPECT_TRUE(registro.Texto(CampoItem::Quantidade).isEmpty());
    EXPECT_TRUE(registro.Texto(CampoItem::Marcador).isEmpty());
    // Asked for beyond the count, a record is all blanks.
    ASSERT_TRUE(leitor.Le(9, registro));
    EXPECT_EQ(registro.Dados(), QByteArray(TamRegistroAtual, ' '));
    // Going back to a whole record after the padded ones shows that the blanks do not linger in
    // the reader or in the item.
    ASSERT_TRUE(leitor.Le(2, registro));
    EXPECT_EQ(registro.Texto(CampoItem::Marcador), u"#");
}

TEST_F(LeitorTest, LeituraDeOutroLayoutTrocaORegistro)
{
    const QString caminho = Grava(pasta, QStringLiteral("antigo.LCT"), Arquivo(LayoutItem::Antigo, 2));
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Antigo));
    // Built with the other layout on purpose: Le must give the item the layout of the open file,
    // or the fields would be looked up at the wrong positions.
    RegistroItem r(LayoutItem::Atual);
    ASSERT_TRUE(leitor.Le(2, r));
    EXPECT_EQ(r.Layout(), LayoutItem::Antigo);
    EXPECT_EQ(r.Texto(CampoItem::SeqRegistro), u"2");
    EXPECT_EQ(r.Texto(CampoItem::Marcador), u"#");
}

TEST_F(LeitorTest, FalhasDeAberturaSaoErrosENaoCriamArquivo)
{
    const QString faltando = pasta.filePath(QStringLiteral("nao-existe.LCT"));
    EXPECT_FALSE(leitor.Abre(faltando, LayoutItem::Atual));
    EXPECT_FALSE(leitor.Erro().isEmpty());
    EXPECT_FALSE(QFile::exists(faltando));
    // Reading after a failed opening is refused rather than answered with blanks.
    EXPECT_FALSE(leitor.Le(1, registro));

    EXPECT_FALSE(leitor.Abre(pasta.path(), LayoutItem::Atual));
    // A folder gets a message of its own, which says "pasta".
    EXPECT_TRUE(leitor.Erro().contains(u"pasta"));
    EXPECT_FALSE(leitor.Aberto());

    EXPECT_FALSE(leitor.Abre(QString(), LayoutItem::Atual));

    // A device never ends; a pipe would block the opening until someone writes to it.
    if (QFile::exists(QStringLiteral("/dev/zero"))) {
        EXPECT_FALSE(leitor.Abre(QStringLiteral("/dev/zero"), LayoutItem::Atual));
        EXPECT_FALSE(leitor.Erro().isEmpty());
    }
}

// Windows does not let an open file be removed: there it cannot vanish under the reader.
#if defined(Q_OS_UNIX)
TEST_F(LeitorTest, ArquivoQueSomeDepoisDeAbertoNaoDerruba)
{
    const QString caminho = Grava(pasta, QStringLiteral("some.LCT"), Arquivo(LayoutItem::Atual, 2));
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(QFile::remove(caminho));
    // Where the system keeps the open file readable the records still come; elsewhere the
    // read fails with a message. Either way, no crash.
    if (leitor.Le(2, registro)) EXPECT_EQ(registro.Texto(CampoItem::SeqRegistro), u"2");
    else EXPECT_FALSE(leitor.Erro().isEmpty());
}
#endif

// The count stays at the 3 found on opening although the file now holds 100 bytes. Record 3 lies
// wholly past the end and reads as blanks; record 1 keeps what lies in those 100 bytes, its key
// among it, and blanks after that.
TEST_F(LeitorTest, ArquivoEncurtadoDepoisDeAbertoLeBrancos)
{
    const QString caminho = Grava(pasta, QStringLiteral("encurta.LCT"), Arquivo(LayoutItem::Atual, 3));
    ASSERT_TRUE(leitor.Abre(caminho, LayoutItem::Atual));
    ASSERT_TRUE(QFile::resize(caminho, 100));
    ASSERT_TRUE(leitor.Le(3, registro));
    EXPECT_EQ(registro.Dados(), QByteArray(TamRegistroAtual, ' '));
    ASSERT_TRUE(leitor.Le(1, registro));
    EXPECT_EQ(registro.Texto(CampoItem::Chave), QString::fromUtf16(PrefixoChave));
    EXPECT_TRUE(registro.Texto(CampoItem::Descricao).isEmpty());
}

TEST_F(LeitorTest, FalhaDeLeituraEhErro)
{
    // The device reports 300 records but fails past the first 200, that is, from byte 1928000.
    // Record 250 starts at 249 * 9640 = 2400360, inside the bad stretch.
    DispositivoFalho d(Arquivo(LayoutItem::Atual, 300), 200LL * TamRegistroAtual);
    ASSERT_TRUE(leitor.Abre(&d, LayoutItem::Atual));
    EXPECT_EQ(leitor.TotRegistros(), 300);
    ASSERT_TRUE(leitor.Le(1, registro));
    EXPECT_FALSE(leitor.Le(250, registro));
    // The message carries the number of the record that could not be read.
    EXPECT_TRUE(leitor.Erro().contains(u"250"));
    // Vista has no success flag, so an empty view is how it reports the failure; past the end of
    // good data it would be a full record of blanks.
    EXPECT_TRUE(leitor.Vista(250).isEmpty());
    // The records before the bad stretch are still readable.
    ASSERT_TRUE(leitor.Le(5, registro));
    EXPECT_EQ(registro.Texto(CampoItem::SeqRegistro), u"5");
}

// A pass that looks at a few fields gets exactly those bytes of each record, read through
// the map (a file opened by path) or in blocks (a device), with blanks past the data.
TEST_F(LeitorTest, CamposPedidosSaoOsBytesDoRegistro)
{
    QByteArray bytes = Arquivo(LayoutItem::Atual, 3);
    bytes.truncate(2 * TamRegistroAtual + 6000); // the third record ends before its marker
    const QString caminho = Grava(pasta, QStringLiteral("campos.LCT"), bytes);
    const PosicaoCampo chave = PosicaoDe(LayoutItem::Atual, CampoItem::Chave);
    const PosicaoCampo marcador = PosicaoDe(LayoutItem::Atual, CampoItem::Marcador);
    // Lives outside the loop because the reader only borrows it: it must stay open for as long as
    // the reader of the second pass uses it.
    QFile dispositivo(caminho);
    ASSERT_TRUE(dispositivo.open(QIODevice::ReadOnly));
    for (const bool porCaminho : {true, false}) {
        LeitorArquivoItens l;
        ASSERT_TRUE(porCaminho ? l.Abre(caminho, LayoutItem::Atual) : l.Abre(&dispositivo, LayoutItem::Atual));
        ASSERT_EQ(l.TotRegistros(), 3);
        for (qint64 n = 1; n <= 3; ++n) {
            // The file's slice followed by a whole record of blanks, cut to 9640 bytes. For the
            // third record that is 6000 bytes of data and 3640 blanks.
            const QByteArray esperado = (bytes.mid((n - 1) * TamRegistroAtual, TamRegistroAtual)
                                         + QByteArray(TamRegistroAtual, ' '))
                                            .first(TamRegistroAtual);
            const QByteArrayView v = l.VistaDosCampos(n, {chave, marcador});
            // The view is as long as a whole record, so fields are found at their usual positions.
            // Only the requested fields are compared; nothing here promises what the other bytes
            // hold.
            ASSERT_EQ(v.size(), TamRegistroAtual) << porCaminho << " " << n;
            EXPECT_EQ(v.sliced(chave.inicio, chave.largura), esperado.mid(chave.inicio, chave.largura))
                << porCaminho << " " << n;
            EXPECT_EQ(v[marcador.inicio], esperado[marcador.inicio]) << porCaminho << " " << n;
        }
        // Record 2 was just read for two fields only; asking for all of it must still bring every
        // byte.
        EXPECT_EQ(l.Vista(2), bytes.mid(TamRegistroAtual, TamRegistroAtual)) << porCaminho;
    }
}

// Whatever the bytes, every record can be read and every field turned into text.
struct CasoBytes {
    const char* nome;
    // A plain function pointer, so the lambdas that build the bytes cannot capture anything.
    QByteArray (*bytes)();
};

void PrintTo(const CasoBytes& c, std::ostream* os) { *os << c.nome; }


class BytesQuaisquerTest : public ::testing::TestWithParam<CasoBytes> {};

TEST_P(BytesQuaisquerTest, TodoRegistroETodoCampoSaoLidos)
{
    QTemporaryDir pasta;
    const QByteArray b = GetParam().bytes();
    const QString caminho = Grava(pasta, QStringLiteral("entrada.LCT"), b);
    // Each input is read in both layouts, so at least one of them may not match how the bytes were
    // made; reading must succeed anyway.
    for (const LayoutItem layout : {LayoutItem::Atual, LayoutItem::Antigo}) {
        LeitorArquivoItens leitor;
        ASSERT_TRUE(leitor.Abre(caminho, layout));
        EXPECT_EQ(leitor.TotRegistros(), LeitorArquivoItens::ContaRegistros(b.size(), TamRegistro(layout)));
        RegistroItem r(layout);
        QByteArray lido;
        for (qint64 n = 1; n <= leitor.TotRegistros(); ++n) {
            ASSERT_TRUE(leitor.Le(n, r));
            for (int c = 0; c < QuantidadeCamposItem; ++c) {
                const QString t = r.Texto(CampoItem(c));
                // Text may be shorter than its field, as with blank ones, but never longer than
                // one character per byte.
                EXPECT_LE(t.size(), r.Bytes(CampoItem(c)).size());
            }
            lido += r.Dados();
        }
        // The data the file has comes back as it is; what is missing is blanks.
        const qsizetype comum = qMin(lido.size(), b.size());
        EXPECT_EQ(lido.left(comum), b.left(comum));
        // When rounding went down there is no tail, and both sides are 0.
        EXPECT_EQ(lido.mid(comum).count(' '), lido.size() - comum);
    }
}

QByteArray Aleatorio(qsizetype n)
{
    QByteArray b(n, Qt::Uninitialized);
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    QRandomGenerator g(20190123);
    for (char& c : b) c = char(g.bounded(256));
    return b;
}

INSTANTIATE_TEST_SUITE_P(
    Entradas, BytesQuaisquerTest,
    ::testing::Values(CasoBytes{"Vazio", [] { return QByteArray(); }},
                      CasoBytes{"UmByte", [] { return QByteArray("#"); }},
                      CasoBytes{"SoNul", [] { return QByteArray(3 * TamRegistroAtual, '\0'); }},
                      CasoBytes{"AcimaDe7F", [] { return QByteArray(2 * TamRegistroAtual + 17, '\xE9'); }},
                      CasoBytes{"Aleatorio", [] { return Aleatorio(5 * TamRegistroAtual + 4321); }},
                      CasoBytes{"RegistrosNaoInteiros", [] { return Arquivo(LayoutItem::Atual, 3).left(2 * TamRegistroAtual + 4820); }}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
