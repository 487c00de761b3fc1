/*
 * Checks that the layout of a quotation file is told by its record length: the current length is
 * the answer if every counted record ends in the marker, then the older one, and otherwise the
 * file is incompatible. Helpers take a well-formed file and spoil one aspect of it, and a table
 * runs each result through detection by path and by device. The remaining tests cover what
 * detection leaves behind, namely the last record read and the reader's layout, and the separate
 * outcome of a file that cannot be read.
 */
#include "CotacaoTeste.h"
#include "core/common/Aviso.h"
#include "core/exchange/DeteccaoLayout.h"
#include "core/exchange/LeitorArquivoItens.h"

#include <QBuffer>
#include <QFile>
#include <gtest/gtest.h>

using namespace CotacaoTeste;

namespace {

// Overwrites the whole 39-byte key at the start of a record, counted from 1, and fills a shorter
// key with blanks so nothing of the old one remains. The offset uses the current record length, so
// the file must be in that layout, and a key of up to 39 bytes leaves the file's size unchanged.
QByteArray ComChave(QByteArray arquivo, int registro, QByteArrayView chave)
{
    QByteArray campo(39, ' ');
    campo.replace(0, chave.size(), chave.toByteArray());
    arquivo.replace(qsizetype(registro - 1) * TamRegistroAtual, 39, campo);
    return arquivo;
}

// Every record of the file, in its own layout, keyed by a body with an alphanumeric CNPJ.
QByteArray ComCnpjAlfanumerico(LayoutItem layout, int quantos)
{
    QByteArray arquivo = Arquivo(layout, quantos);
    const qsizetype tamanho = layout == LayoutItem::Atual ? TamRegistroAtual : TamRegistroAntigo;
    // Fourteen bytes replace fourteen, so the markers stay where they were and only the key
    // changes.
    for (qsizetype n = 0; n < quantos; ++n) arquivo.replace(n * tamanho, 14, "12ABC34501DE35");
    return arquivo;
}

qsizetype Tamanho(LayoutItem layout) { return layout == LayoutItem::Atual ? TamRegistroAtual : TamRegistroAntigo; }

// Replaces the last byte of a record, counted from 1: record 2 ends at twice the record length
// minus one. The layout picks that length, so passing the one the file was not built with puts
// `no` in the middle of a record, which one case below does on purpose.
QByteArray SemMarcador(QByteArray arquivo, int registro, char no = ' ', LayoutItem layout = LayoutItem::Atual)
{
    arquivo[qsizetype(registro) * Tamanho(layout) - 1] = no;
    return arquivo;
}

enum class Resposta { Atual, Antigo, Incompativel };

// `bytes` is a function, which the captureless lambdas of the table convert to, so each file is
// built when its test runs and not while the cases are being registered.
struct CasoDeteccao {
    const char* nome;
    QByteArray (*bytes)();
    Resposta resposta;
};

void PrintTo(const CasoDeteccao& c, std::ostream* os) { *os << c.nome; }

// Leaves out `falhou`, because a read failure is not a fourth layout; tests that care about it
// check it on its own.
Resposta RespostaDe(const DeteccaoLayout& d)
{
    return d.incompativel ? Resposta::Incompativel : d.antigo ? Resposta::Antigo : Resposta::Atual;
}

class DeteccaoTest : public ::testing::TestWithParam<CasoDeteccao> {};

// The same answer by path (the map of the file) and by a device read in blocks, and nothing
// said to the person: an incompatible file is the caller's to refuse in its own words.
TEST_P(DeteccaoTest, OLayoutEhOTamanhoEmQueTodoRegistroTerminaNoMarcador)
{
    QTemporaryDir pasta;
    const QByteArray bytes = GetParam().bytes();
    const QString caminho = Grava(pasta, QStringLiteral("cotacao.LCT"), bytes);
    const DeteccaoLayout peloCaminho = DetectaLayoutAntigo(caminho);
    EXPECT_EQ(RespostaDe(peloCaminho), GetParam().resposta);
    EXPECT_FALSE(peloCaminho.falhou);
    EXPECT_FALSE(peloCaminho.aviso.has_value());
    QBuffer buffer;
    // The data has to be set before the buffer is opened, since QBuffer ignores setData while
    // open.
    buffer.setData(bytes);
    ASSERT_TRUE(buffer.open(QIODevice::ReadOnly));
    const DeteccaoLayout peloDispositivo = DetectaLayoutAntigo(buffer);
    EXPECT_EQ(RespostaDe(peloDispositivo), GetParam().resposta);
    EXPECT_FALSE(peloDispositivo.aviso.has_value());
}

// The number of records is the size divided by the record length and rounded, with an exact half
// going to the even number; half a current record is 4820 bytes. Three records less one byte still
// count as three, and the third then has no marker at its end. Three records and 4821 bytes count
// as four, so the tail is examined and fails even when it is filled with markers. The names become
// test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Casos, DeteccaoTest,
    ::testing::Values(
        CasoDeteccao{"Atual", [] { return Arquivo(LayoutItem::Atual, 5); }, Resposta::Atual},
        CasoDeteccao{"AtualUmRegistro", [] { return Arquivo(LayoutItem::Atual, 1); }, Resposta::Atual},
        CasoDeteccao{"Antigo", [] { return Arquivo(LayoutItem::Antigo, 5); }, Resposta::Antigo},
        CasoDeteccao{"AntigoUmRegistro", [] { return Arquivo(LayoutItem::Antigo, 1); }, Resposta::Antigo},
        // A record without its marker fits neither length: read as older records it would
        // shift every field.
        CasoDeteccao{"UmRegistroComMarcadorEmBranco", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 1), 1); }, Resposta::Incompativel},
        CasoDeteccao{"MarcadorNul", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 2), 2, '\0'); }, Resposta::Incompativel},
        CasoDeteccao{"MarcadorFaltandoNoMeio", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 4), 2); }, Resposta::Incompativel},
        CasoDeteccao{"AntigoComMarcadorFaltandoNoMeio",
                     [] { return SemMarcador(Arquivo(LayoutItem::Antigo, 4), 3, ' ', LayoutItem::Antigo); }, Resposta::Incompativel},
        CasoDeteccao{"UmByteAMenos", [] { return Arquivo(LayoutItem::Atual, 3).chopped(1); }, Resposta::Incompativel},
        CasoDeteccao{"AntigoUmByteAMenos", [] { return Arquivo(LayoutItem::Antigo, 3).chopped(1); }, Resposta::Incompativel},
        CasoDeteccao{"RegistroEmBrancoNoFim", [] { return Arquivo(LayoutItem::Atual, 3) + QByteArray(TamRegistroAtual, ' '); }, Resposta::Incompativel},
        CasoDeteccao{"AntigoComRegistroEmBrancoNoFim",
                     [] { return Arquivo(LayoutItem::Antigo, 3) + QByteArray(TamRegistroAntigo, ' '); }, Resposta::Incompativel},
        // The key plays no part: whatever it starts with, the markers tell the layout.
        CasoDeteccao{"ChaveAbaixoDeCemMil", [] { return ComChave(Arquivo(LayoutItem::Atual, 3), 3, "99999"); }, Resposta::Atual},
        CasoDeteccao{"ChaveCemMil", [] { return ComChave(Arquivo(LayoutItem::Atual, 3), 3, "100000"); }, Resposta::Atual},
        CasoDeteccao{"ChaveComZerosAEsquerda", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "0000012345"); }, Resposta::Atual},
        CasoDeteccao{"ChaveEmBranco", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 2, ""); }, Resposta::Atual},
        CasoDeteccao{"ChaveDeLetras", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "ABCDEFGHIJ"); }, Resposta::Atual},
        CasoDeteccao{"ChaveDezElevadoAQuinze", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "1000000000000000"); }, Resposta::Atual},
        CasoDeteccao{"ChaveComBrancosNoMeio", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "123 456"); }, Resposta::Atual},
        CasoDeteccao{"ChaveDePropostaCpf", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "123456780001950001232019012345678909   "); }, Resposta::Atual},
        CasoDeteccao{"ChaveComCnpjAlfanumerico", [] { return ComCnpjAlfanumerico(LayoutItem::Atual, 3); }, Resposta::Atual},
        CasoDeteccao{"ChaveComCnpjSoDeLetras", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "ABCDEFGHIJKL800001232019"); }, Resposta::Atual},
        CasoDeteccao{"AntigoComCnpjAlfanumerico", [] { return ComCnpjAlfanumerico(LayoutItem::Antigo, 3); }, Resposta::Antigo},
        CasoDeteccao{"ChaveComCnpjEmMinusculas", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "12abc34501de350001232019"); }, Resposta::Atual},
        CasoDeteccao{"ChaveComLetraNosDigitosVerificadores", [] { return ComChave(Arquivo(LayoutItem::Atual, 2), 1, "12ABC34501DE3X0001232019"); }, Resposta::Atual},
        CasoDeteccao{"AntigoComChaveAbaixoDeCemMil",
                     [] {
                         QByteArray b = Arquivo(LayoutItem::Antigo, 3);
                         // Every record gets the low key, not just one, and at the older record
                         // length, which ComChave does not handle.
                         for (qsizetype n = 0; n < 3; ++n) b.replace(n * TamRegistroAntigo, 14, "00000000012345");
                         return b;
                     },
                     Resposta::Antigo},
        // Where both lengths fit, the current one is the answer.
        CasoDeteccao{"MarcadorNosDoisTamanhos", [] { return SemMarcador(Arquivo(LayoutItem::Atual, 1), 1, '#', LayoutItem::Antigo); }, Resposta::Atual},
        CasoDeteccao{"Vazio", [] { return QByteArray(); }, Resposta::Incompativel},
        // Bytes past the last whole record that the count drops are not looked at: a tail
        // of less than half a record, or exactly half after an even count.
        CasoDeteccao{"CaudaMenorQueMeioRegistro", [] { return Arquivo(LayoutItem::Atual, 3) + QByteArray(4819, 'x'); }, Resposta::Atual},
        CasoDeteccao{"AntigoComCauda", [] { return Arquivo(LayoutItem::Antigo, 3) + QByteArray(100, '\0'); }, Resposta::Antigo},
        CasoDeteccao{"DoisEMeio", [] { return Arquivo(LayoutItem::Atual, 3).left(2 * TamRegistroAtual + 4820); }, Resposta::Atual},
        // One and a half records count as two, and the second is cut short before its marker.
        CasoDeteccao{"UmEMeio", [] { return Arquivo(LayoutItem::Atual, 2).left(TamRegistroAtual + 4820); }, Resposta::Incompativel},
        CasoDeteccao{"CaudaDeMaisDeMeioRegistro", [] { return Arquivo(LayoutItem::Atual, 3) + QByteArray(4821, '#'); }, Resposta::Incompativel},
        CasoDeteccao{"SoNul", [] { return QByteArray(2 * TamRegistroAtual, '\0'); }, Resposta::Incompativel},
        CasoDeteccao{"Acima7F", [] { return QByteArray(2 * TamRegistroAtual, '\xFF'); }, Resposta::Incompativel}),
    [](const auto& info) { return std::string(info.param.nome); });

// One record object is passed to all three calls on purpose. It starts in the current layout and
// must come back in the older one, then switch again, which shows that detection replaces the
// layout along with the contents.
TEST(DeteccaoLayoutTest, UltimoLidoEhOUltimoRegistroNoLayoutEncontrado)
{
    QTemporaryDir pasta;
    RegistroItem ultimo(LayoutItem::Atual);
    const QString antigo = Grava(pasta, QStringLiteral("antigo.LCT"), Arquivo(LayoutItem::Antigo, 20));
    const DeteccaoLayout a = DetectaLayoutAntigo(antigo, &ultimo);
    EXPECT_TRUE(a.antigo);
    EXPECT_FALSE(a.aviso.has_value());
    EXPECT_EQ(ultimo.Layout(), LayoutItem::Antigo);
    // Comparing all the bytes catches a record read at the wrong offset, which a check of a single
    // field could miss.
    EXPECT_EQ(ultimo.Dados(), Registro(LayoutItem::Antigo, 20).Dados());

    const QString atual = Grava(pasta, QStringLiteral("atual.LCT"), Arquivo(LayoutItem::Atual, 7));
    EXPECT_FALSE(DetectaLayoutAntigo(atual, &ultimo).antigo);
    EXPECT_EQ(ultimo.Layout(), LayoutItem::Atual);
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"7");
    EXPECT_EQ(ultimo.Texto(CampoItem::NomeCliente), u"Prefeitura Municipal de São João");

    // A file that fits no length lends no record.
    const QString cortado = Grava(pasta, QStringLiteral("cortado.LCT"), Arquivo(LayoutItem::Antigo, 3).chopped(1));
    const DeteccaoLayout c = DetectaLayoutAntigo(cortado, &ultimo);
    EXPECT_TRUE(c.incompativel);
    // Still the 7 from the previous call. The cut file holds records 1 to 3, so any other number
    // would mean that a record of a refused file had been handed over.
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"7");
    EXPECT_FALSE(c.aviso.has_value());
}

// The reader is left in the layout found, so the loader reads on through the same map.
TEST(DeteccaoLayoutTest, DeixaOLeitorNoLayoutEncontrado)
{
    QTemporaryDir pasta;
    LeitorArquivoItens leitor;
    // Opened in the wrong layout on purpose, so the checks below can pass only if detection itself
    // switches the reader.
    ASSERT_TRUE(leitor.Abre(Grava(pasta, QStringLiteral("antigo.LCT"), Arquivo(LayoutItem::Antigo, 4)), LayoutItem::Atual));
    EXPECT_TRUE(DetectaLayout(leitor).antigo);
    EXPECT_EQ(leitor.Layout(), LayoutItem::Antigo);
    // The total has to be worked out again with the older length, or a loader would stop at the
    // wrong record. Records are read by number from 1, so 4 is the last.
    EXPECT_EQ(leitor.TotRegistros(), 4);
    RegistroItem r;
    ASSERT_TRUE(leitor.Le(4, r));
    EXPECT_EQ(r.Texto(CampoItem::SeqRegistro), u"4");
}

class FalhaDeteccaoTest : public ::testing::Test {
protected:
    // The failure carries the common error box for the caller to show.
    static void EsperaAviso(const DeteccaoLayout& d)
    {
        // The ASSERT leaves only this helper, before the empty optional would be dereferenced; the
        // calling test carries on with its next line.
        ASSERT_TRUE(d.aviso.has_value());
        EXPECT_EQ(d.aviso->texto, QString::fromUtf16(TextoDadosInconsistentes));
        EXPECT_EQ(d.aviso->titulo, QString::fromUtf16(TituloAtencao));
        EXPECT_EQ(d.aviso->icone, Icone::Erro);
    }
    // googletest builds a new fixture for each test, so each one starts with an empty folder,
    // which is removed with it.
    QTemporaryDir pasta;
};

// A missing file is a failure and not an incompatible layout, so the two flags must not be set
// together. The record filled beforehand shows that the caller's data survives, and the last check
// on the path shows that opening did not create the file.
TEST_F(FalhaDeteccaoTest, ArquivoInexistenteMostraAvisoEFicaNoAtualSemCriarArquivo)
{
    const QString caminho = pasta.filePath(QStringLiteral("sumiu.LCT"));
    RegistroItem ultimo;
    ultimo.Define(CampoItem::CodItem, u"anterior");
    const DeteccaoLayout d = DetectaLayoutAntigo(caminho, &ultimo);
    EXPECT_TRUE(d.falhou);
    EXPECT_FALSE(d.antigo);
    EXPECT_FALSE(d.incompativel);
    EsperaAviso(d);
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_EQ(ultimo.Texto(CampoItem::CodItem), u"anterior");
}

// A folder exists as a path but cannot be read as a file, so it must end in the same failure as a
// missing one.
TEST_F(FalhaDeteccaoTest, PastaMostraAviso)
{
    const DeteccaoLayout d = DetectaLayoutAntigo(pasta.path());
    EXPECT_TRUE(d.falhou);
    EsperaAviso(d);
}

// The answer held is the layout being tried when the disk gave up, and the last record is
// the one read whole before the failure, in that layout.
TEST_F(FalhaDeteccaoTest, FalhaDeLeituraDevolveARespostaQueTinha)
{
    // Reads fail ten bytes into record 150, so records 1 to 149 are whole and 149 is the last that
    // can be handed back. The offset falls inside a record so that a partly read one would be
    // noticed.
    DispositivoFalho atual(Arquivo(LayoutItem::Atual, 200), 149LL * TamRegistroAtual + 10);
    RegistroItem ultimo;
    const DeteccaoLayout d = DetectaLayoutAntigo(atual, &ultimo);
    EXPECT_TRUE(d.falhou);
    EXPECT_FALSE(d.antigo);
    EXPECT_FALSE(d.incompativel);
    EsperaAviso(d);
    EXPECT_EQ(ultimo.Layout(), LayoutItem::Atual);
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"149");

    // The current length is tried first and has to be dropped before the failure, or `antigo`
    // would be false here. The number expected is 149 again, as in the first half, so it is the
    // layout check that proves the record was replaced.
    DispositivoFalho antigo(Arquivo(LayoutItem::Antigo, 200), 149LL * TamRegistroAntigo + 10);
    const DeteccaoLayout a = DetectaLayoutAntigo(antigo, &ultimo);
    EXPECT_TRUE(a.falhou);
    EXPECT_TRUE(a.antigo);
    EsperaAviso(a);
    EXPECT_EQ(ultimo.Layout(), LayoutItem::Antigo);
    EXPECT_EQ(ultimo.Texto(CampoItem::SeqRegistro), u"149");
}

} // namespace
