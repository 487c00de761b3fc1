// What MERO remembers between runs, written and read back through a settings file of the
// test's own, and the start folder the file dialogs take from it.
#include "core/common/Interacao.h"
#include "ui/platform/InteracaoQt.h"
#include "ui/platform/Preferencias.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

class PreferenciasTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(pasta.isValid());
        arquivo = pasta.filePath(QStringLiteral("MERO.conf"));
        preferencias = std::make_unique<Preferencias>(arquivo);
    }
    // Another run of the program: the settings read again from the file.
    Preferencias& DeNovo()
    {
        preferencias.reset();
        preferencias = std::make_unique<Preferencias>(arquivo);
        return *preferencias;
    }
    QString Pasta(const QString& nome)
    {
        const QString caminho = pasta.filePath(nome);
        EXPECT_TRUE(QDir().mkpath(caminho));
        return caminho;
    }
    QString Arquivo(const QString& nome)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return caminho;
    }

    QTemporaryDir pasta;
    QString arquivo;
    std::unique_ptr<Preferencias> preferencias;
};

TEST_F(PreferenciasTest, NadaLembradoNaPrimeiraVez)
{
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(preferencias->PastaDialogo(Preferencias::DialogoCotacao, pasta.path()), QString());
    EXPECT_TRUE(preferencias->Recentes().isEmpty());
    EXPECT_FALSE(preferencias->UltimaIdentificacao().has_value());
    EXPECT_TRUE(preferencias->Geometria(QStringLiteral("MDIPrincipal")).isEmpty());
}

// Each kind of dialog keeps its own folder, and gives it back only while its screen asks
// for the folder it asked for then; a folder gone is forgotten.
TEST_F(PreferenciasTest, PastaDeCadaTipoDeDialogo)
{
    const QString programa = Pasta(QStringLiteral("programa/Arquivos"));
    const QString baixados = Pasta(QStringLiteral("Downloads"));
    const QString planilhas = Pasta(QStringLiteral("planilhas"));
    preferencias->DefinePastaDialogo(Preferencias::DialogoCotacao, programa, baixados);
    preferencias->DefinePastaDialogo(QStringLiteral("salvar *.xlsx"), programa, planilhas);

    Preferencias& outra = DeNovo();
    EXPECT_EQ(outra.PastaDialogo(Preferencias::DialogoCotacao, programa), baixados);
    EXPECT_EQ(outra.PastaDialogo(QStringLiteral("salvar *.xlsx"), programa), planilhas);
    EXPECT_EQ(outra.PastaDialogo(QStringLiteral("cadastro"), programa), QString());
    // The screen moved its own folder since (a registration generated elsewhere).
    EXPECT_EQ(outra.PastaDialogo(Preferencias::DialogoCotacao, Pasta(QStringLiteral("outra"))), QString());

    ASSERT_TRUE(QDir(planilhas).removeRecursively());
    EXPECT_EQ(outra.PastaDialogo(QStringLiteral("salvar *.xlsx"), programa), QString());
}

// The newest first, each file once, at most MaximoRecentes; a file taken out is gone at
// the next run too.
TEST_F(PreferenciasTest, RecentesOrdemLimiteERemocao)
{
    QStringList abertos;
    for (int i = 1; i <= Preferencias::MaximoRecentes + 2; ++i) {
        abertos.prepend(Arquivo(QStringLiteral("COTACAO_%1.LCT").arg(i)));
        preferencias->AcrescentaRecente(abertos.first());
    }
    EXPECT_EQ(DeNovo().Recentes(), abertos.mid(0, Preferencias::MaximoRecentes));

    // Opened again, by another spelling of its path: it comes to the top, still once.
    const QString antigo = abertos[5];
    preferencias->AcrescentaRecente(pasta.filePath(QStringLiteral("./sub/../")) + QFileInfo(antigo).fileName());
    QStringList esperados = abertos.mid(0, Preferencias::MaximoRecentes);
    esperados.removeAll(antigo);
    esperados.prepend(antigo);
    EXPECT_EQ(preferencias->Recentes(), esperados);

    preferencias->RemoveRecente(abertos[0]);
    esperados.removeAll(abertos[0]);
    EXPECT_EQ(DeNovo().Recentes(), esperados);
}

TEST_F(PreferenciasTest, UltimaIdentificacao)
{
    IdentificacaoFornecedor id{QStringLiteral("PAPELARIA SÃO JOÃO LTDA"), QStringLiteral("1"),
                               QStringLiteral("11.222.333/0001-81")};
    preferencias->DefineUltimaIdentificacao(id);
    const auto lida = DeNovo().UltimaIdentificacao();
    ASSERT_TRUE(lida.has_value());
    EXPECT_EQ(lida->NomeFornecedor, id.NomeFornecedor);
    EXPECT_EQ(lida->TipoDocumento, id.TipoDocumento);
    EXPECT_EQ(lida->DocumentoFormatado, id.DocumentoFormatado);

    // A half-kept identification is none.
    id.TipoDocumento = QStringLiteral("3");
    preferencias->DefineUltimaIdentificacao(id);
    EXPECT_FALSE(DeNovo().UltimaIdentificacao().has_value());
}

TEST_F(PreferenciasTest, GeometriaDeCadaJanela)
{
    preferencias->DefineGeometria(QStringLiteral("MDIPrincipal"), QByteArray("principal"));
    preferencias->DefineGeometria(QStringLiteral("frm_cad_for_dados"), QByteArray("cadastro"));
    Preferencias& outra = DeNovo();
    EXPECT_EQ(outra.Geometria(QStringLiteral("MDIPrincipal")), QByteArray("principal"));
    EXPECT_EQ(outra.Geometria(QStringLiteral("frm_cad_for_dados")), QByteArray("cadastro"));
    EXPECT_TRUE(outra.Geometria(QStringLiteral("frm_Recebimento_Proposta")).isEmpty());
}

// Where a dialog starts: what it remembers for its kind, else Downloads for quotations,
// else the request's own folder.
struct CasoPastaInicial {
    const char* nome;
    PedidoArquivo pedido;
    bool abrir;
    const char* tipo;
    bool lembrada;     // a folder remembered for this kind
    const char* pasta; // "lembrada", "baixados" or "pedida"
};

void PrintTo(const CasoPastaInicial& c, std::ostream* os) { *os << c.nome; }

class PastaInicialTest : public PreferenciasTest, public testing::WithParamInterface<CasoPastaInicial> {};

const QList<QPair<QString, QString>> kLct = {{QStringLiteral("Arqs. Textos(*.LCT)"), QStringLiteral("*.LCT")},
                                             {QStringLiteral("Todos Arqs. (*.*)"), QStringLiteral("*.*")}};

TEST_P(PastaInicialTest, DaMemoriaDosDownloadsOuDoPedido)
{
    const CasoPastaInicial& c = GetParam();
    PedidoArquivo pedido = c.pedido;
    pedido.pastaInicial = Pasta(QStringLiteral("programa"));
    const QString baixados = Pasta(QStringLiteral("Downloads"));
    const QString lembrada = Pasta(QStringLiteral("lembrada"));
    EXPECT_EQ(InteracaoQt::TipoDialogo(pedido, c.abrir), QString::fromUtf8(c.tipo));
    if (c.lembrada) preferencias->DefinePastaDialogo(QString::fromUtf8(c.tipo), pedido.pastaInicial, lembrada);
    const QString esperada = QByteArray(c.pasta) == "lembrada" ? lembrada
                             : QByteArray(c.pasta) == "baixados" ? baixados
                                                                 : pedido.pastaInicial;
    EXPECT_EQ(InteracaoQt::PastaInicial(pedido, c.abrir, preferencias.get(), baixados), esperada);
    // Without settings, or without a downloads folder, the request's folder as always.
    EXPECT_EQ(InteracaoQt::PastaInicial(pedido, c.abrir, nullptr, baixados), pedido.pastaInicial);
    if (!c.lembrada)
        EXPECT_EQ(InteracaoQt::PastaInicial(pedido, c.abrir, preferencias.get(), pasta.filePath("nao-existe")),
                  pedido.pastaInicial);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PastaInicialTest,
    testing::Values(
        CasoPastaInicial{"CotacaoPrimeiraVez", {.filtros = kLct}, true, "cotacao", false, "baixados"},
        CasoPastaInicial{"CotacaoLembrada", {.filtros = kLct}, true, "cotacao", true, "lembrada"},
        // Registration files are .LCT too, but are no quotations.
        CasoPastaInicial{"CadastroPrimeiraVez", {.filtros = kLct, .tipo = "cadastro"}, true, "cadastro", false, "pedida"},
        CasoPastaInicial{"CadastroLembrado", {.filtros = kLct, .tipo = "cadastro"}, true, "cadastro", true, "lembrada"},
        CasoPastaInicial{"PlanilhaExportada",
                         {.filtros = {{QStringLiteral("Pasta de trabalho (*.xlsx)"), QStringLiteral("*.xlsx")}}},
                         false, "salvar *.xlsx", true, "lembrada"},
        CasoPastaInicial{"PdfPrimeiraVez", {.filtros = {{QStringLiteral("PDF (*.pdf)"), QStringLiteral("*.pdf")}}},
                         false, "salvar *.pdf", false, "pedida"}),
    [](const auto& info) { return std::string(info.param.nome); });

} // namespace
