// A quotation that changed on disk after it was loaded: the writers see it in the layout
// detection they run again, and write nothing from it.
#include "TelaPropostaTeste.h"

#include "core/exchange/ConferenciaCotacao.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

using namespace TextosProposta;

namespace {

struct CasoAlteracao {
    const char* nome;
    bool lotes;
    LayoutItem layout;
    void (*altera)(const QString& caminho);
    const char* motivo; // the start of what the message says changed
};

void PrintTo(const CasoAlteracao& c, std::ostream* os) { *os << c.nome; }

void Trunca(const QString& caminho, qint64 menos)
{
    QFile f(caminho);
    f.resize(f.size() - menos);
}

class CotacaoAlteradaTest : public TelaPropostaTeste, public ::testing::WithParamInterface<CasoAlteracao> {
protected:
    QString Proposta() { return programa.filePath("Arquivos/11222333000181" "2019" "000123" ".LCT"); }
};

TEST_P(CotacaoAlteradaTest, NadaEGravadoEAPessoaSabeQueDeveAbrirDeNovo)
{
    const CasoAlteracao& caso = GetParam();
    const int lote = caso.lotes ? 1 : 0;
    Carrega({{.codigo = "A", .quantidade = "2", .lote = lote},
             {.codigo = "B", .quantidade = "1", .lote = lote},
             {.codigo = "C", .quantidade = "5", .lote = lote}},
            caso.layout);
    if (caso.lotes) {
        tela->AbreLote(1);
        pessoa.respostas = {Resposta::Sim};
    }
    Preenche(1, "3", "M");
    Preenche(2, "4", "N");
    Preenche(3, "5", "O");
    if (caso.lotes) tela->ConfirmaLote();
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // A proposal written earlier for the same process stays as it was.
    QDir().mkpath(QFileInfo(Proposta()).path());
    QFile anterior(Proposta());
    ASSERT_TRUE(anterior.open(QIODevice::WriteOnly));
    anterior.write("anterior");
    anterior.close();

    caso.altera(tela->CaminhoArquivo());
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();

    // The one message says why; nothing before it speaks of something else.
    ASSERT_EQ(pessoa.mensagens.size(), 1) << pessoa.Textos().join('|').toStdString();
    const auto& m = pessoa.mensagens.last();
    EXPECT_EQ(m.icone, Icone::Erro);
    EXPECT_EQ(m.titulo, Atencao);
    EXPECT_TRUE(m.texto.startsWith(CotacaoAlterada.section(u'\n', 0, 0))) << m.texto.toStdString();
    EXPECT_TRUE(m.texto.contains(QDir::toNativeSeparators(tela->CaminhoArquivo())));
    EXPECT_TRUE(m.texto.contains(QString::fromUtf8(caso.motivo))) << m.texto.toStdString();
    for (const QString& t : pessoa.Textos()) EXPECT_FALSE(t.startsWith(Gerado));
    QFile depois(Proposta());
    ASSERT_TRUE(depois.open(QIODevice::ReadOnly));
    EXPECT_EQ(depois.readAll(), "anterior");
    EXPECT_EQ(QDir(QFileInfo(Proposta()).path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QFileInfo(Proposta()).fileName()});
    // The work typed stays on the screen.
    EXPECT_EQ((caso.lotes ? tela->Gasparzinho() : tela->Grid_DadosArq()).LinhasItens(), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CotacaoAlteradaTest,
    ::testing::Values(
        // The marker of the last record is gone: no record length fits the file any more.
        CasoAlteracao{"PerdeuOUltimoByte", false, LayoutItem::Atual, [](const QString& c) { Trunca(c, 1); },
                      "os registros já não terminam todos no marcador \"#\", nem lidos com 9640 nem com 9620"},
        CasoAlteracao{"PerdeuOUltimoByteComLotes", true, LayoutItem::Atual, [](const QString& c) { Trunca(c, 1); },
                      "os registros já não terminam todos no marcador \"#\", nem lidos com 9640 nem com 9620"},
        CasoAlteracao{"PerdeuOUltimoByteNoLayoutAntigo", false, LayoutItem::Antigo, [](const QString& c) { Trunca(c, 1); },
                      "os registros já não terminam todos no marcador \"#\""},
        // Replaced by the quotation in the current layout: its records are of another length.
        CasoAlteracao{"TrocadoPorOutroLayout", false, LayoutItem::Antigo,
                      [](const QString& c) {
                          QFile f(c);
                          f.open(QIODevice::WriteOnly | QIODevice::Truncate);
                          f.write(CotacaoProposta::Monta({{.codigo = "A"}, {.codigo = "B"}, {.codigo = "C"}}));
                      },
                      "registros agora são lidos com 9640 caracteres, e não com os 9620"},
        CasoAlteracao{"PerdeuUmRegistro", false, LayoutItem::Atual, [](const QString& c) { Trunca(c, 9640); },
                      "agora tem 2 registro(s), e a grade tem 3 item(ns)"},
        CasoAlteracao{"PerdeuUmRegistroNoLayoutAntigo", false, LayoutItem::Antigo,
                      [](const QString& c) { Trunca(c, 9620); }, "agora tem 2 registro(s), e a grade tem 3 item(ns)"},
        CasoAlteracao{"PerdeuRegistrosComLotes", true, LayoutItem::Atual, [](const QString& c) { Trunca(c, 2 * 9640); },
                      "agora tem 1 registro(s), e a grade tem 3 item(ns)"},
        CasoAlteracao{"Sumiu", false, LayoutItem::Atual, [](const QString& c) { QFile::remove(c); },
                      "o arquivo não existe mais"},
        CasoAlteracao{"SumiuComLotes", true, LayoutItem::Antigo, [](const QString& c) { QFile::remove(c); },
                      "o arquivo não existe mais"},
        CasoAlteracao{"Esvaziado", false, LayoutItem::Antigo, [](const QString& c) { QFile(c).resize(0); },
                      "o arquivo está vazio"},
        CasoAlteracao{"VirouPasta", false, LayoutItem::Atual,
                      [](const QString& c) {
                          QFile::remove(c);
                          QDir().mkpath(c);
                      },
                      "é uma pasta"}),
    [](const auto& info) { return std::string(info.param.nome); });

// A lot opened after its quotation lost a byte on disk shows none of the file's rows: no
// record length fits the file any more. The working copy keeps what was loaded.
TEST_F(CotacaoAlteradaTest, LoteDeCotacaoCortadaNaoMostraLinhas)
{
    Carrega({{.codigo = "A", .lote = 1}, {.codigo = "B", .lote = 1}, {.codigo = "C", .lote = 2}});
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 2);
    Trunca(tela->CaminhoArquivo(), 1);
    pessoa.Limpa();
    tela->AbreLote(1);
    EXPECT_EQ(pessoa.Textos(), QStringList{VersaoIncompativel});
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
    EXPECT_EQ(tela->Gasparzinho().LinhasItens(), 3);
}

// A quotation that only grew, or is the same, is still the one loaded: the proposal is written.
TEST_F(CotacaoAlteradaTest, CotacaoIgualOuMaiorGeraAProposta)
{
    Carrega({{.codigo = "A", .quantidade = "2"}, {.codigo = "B", .quantidade = "1"}});
    Preenche(1, "3", "M");
    Preenche(2, "4", "N");
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    QFile f(tela->CaminhoArquivo());
    ASSERT_TRUE(f.open(QIODevice::Append));
    f.write(CotacaoProposta::Monta({{.codigo = "Z", .quantidade = "9"}}));
    f.close();
    pessoa.Limpa();
    tela->ClicaCmd_GerarArq();
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_TRUE(pessoa.mensagens.last().texto.startsWith(Gerado)) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(QFileInfo(Proposta()).size(), 2 * 9640);
}

// Larger than the quotation format is made for: refused before reading a byte of it.
TEST_F(TelaPropostaTeste, CotacaoMaiorQueOLimiteERecusadaAntesDeLer)
{
    Carrega({{.codigo = "A", .quantidade = "2"}});
    const QString grande = programa.filePath("GRANDE.LCT");
    {
        QFile f(grande);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Sparse: no disk is taken, and reading it would take far longer than the test.
        ASSERT_TRUE(f.resize(TamanhoMaximoCotacao + 1));
    }
    pessoa.Limpa();
    pessoa.arquivosAbrir = {grande};
    tela->ClicaCmd_LocalizarArq();
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(pessoa.mensagens[0].texto,
              CotacaoGrandeDemais.arg("1,0", "1.073.741.825", QDir::toNativeSeparators(grande)));
    // The quotation loaded before is still there.
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 1);
    EXPECT_NE(tela->CaminhoArquivo(), grande);

    // Exactly the limit is still a quotation the screen reads (the size alone is no refusal).
    EXPECT_TRUE(CargaProposta::RecusaTamanho(grande, TamanhoMaximoCotacao).isEmpty());
    EXPECT_TRUE(CargaProposta::RecusaTamanho(grande, qint64(4) << 30).contains(u"4,0 GiB (4.294.967.296 bytes)"));
}

} // namespace

// A lot opens from what the loading found while the file keeps its length, its time and its
// first and last records: a record changed in the middle (its marker gone, the time put
// back) is not looked for over the whole file, but a lot whose own record lost the marker
// still shows none of its rows.
TEST_F(CotacaoAlteradaTest, LoteAbreDoQueACargaSabiaEConfereOsProprioRegistros)
{
    Carrega({{.codigo = "A", .lote = 1}, {.codigo = "B", .lote = 1}, {.codigo = "C", .lote = 2}, {.codigo = "D", .lote = 2}});
    ASSERT_EQ(tela->Grid_Atualizacao().LinhasItens(), 2);
    const QString caminho = tela->CaminhoArquivo();
    const QDateTime hora = QFileInfo(caminho).lastModified();
    {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.seek(3 * 9640 - 1));
        ASSERT_EQ(f.write(" ", 1), 1);
        ASSERT_TRUE(f.flush());
        ASSERT_TRUE(f.setFileTime(hora, QFileDevice::FileModificationTime));
    }
    pessoa.Limpa();
    tela->AbreLote(1);
    EXPECT_FALSE(pessoa.Textos().contains(VersaoIncompativel)) << pessoa.Textos().join('|').toStdString();
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(tela->Grid_DadosArq().Texto(2, ColItens::Codigo), u"B");
    // Back to the list, keeping nothing.
    pessoa.respostas = {Resposta::Nao};
    tela->ClicaCmd_Voltar();
    ASSERT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    pessoa.Limpa();
    tela->AbreLote(2);
    EXPECT_TRUE(pessoa.Textos().contains(VersaoIncompativel)) << pessoa.Textos().join('|').toStdString();
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
}
