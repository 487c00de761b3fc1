/*
 * Drives a whole proposal through its operations with a scripted person in place of a screen. The
 * fixture identifies the supplier and fixes today's date; a quotation is then written to a
 * temporary folder and loaded, priced through a spreadsheet and saved. The first test follows that
 * path to the end, and the parameterised one breaks a single field after loading to see the
 * refusal. Loading must come before any field is set, because it fills the proposal.
 */
#include "CotacaoProposta.h"
#include "InteracaoRoteirizada.h"
#include "core/common/Mascaras.h"
#include "core/common/NumeroTexto.h"
#include "core/exchange/PlanilhaPrecos.h"
#include "core/proposal/ColunasProposta.h"
#include "core/proposal/OperacoesProposta.h"
#include "core/proposal/PlanilhaTela.h"
#include "core/proposal/TextosProposta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace TextosProposta;

namespace {

// A proposal worked on by its operations alone, with no screen: loaded, priced by a
// spreadsheet, checked and written, as the command-line companion does it.
class PropostaCotacaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The identification has to be complete before PoeFornecedorIdentificado puts it into the
        // proposal.
        id.NomeFornecedor = QStringLiteral("PAPELARIA BOA VISTA LTDA");
        id.TipoDocumento = QStringLiteral("1");
        id.DocumentoFormatado = QStringLiteral("11.222.333/0001-81");
        // A fixed clock makes the movement date predictable: the first test expects 21/12/2026
        // after loading.
        proposta.hoje = [] { return QDate(2026, 12, 21); };
        proposta.PoeFornecedorIdentificado();
        // Proposals are written to the same folder the quotation is in, so a test can list one
        // folder to see everything produced.
        proposta.pastaDestino = pasta.path();
        proposta.pastaDocumentos = pasta.path();
    }

    // The file is closed before loading so that its buffered bytes are on disk when the loader
    // opens it.
    ResultadoComando Carrega(const std::vector<CotacaoProposta::Item>& itens)
    {
        const QString caminho = pasta.filePath(QStringLiteral("COTACAO.LCT"));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(CotacaoProposta::Monta(itens));
        f.close();
        return ops.carga.CarregaDe(caminho);
    }

    // Prices take the route of a real import, through a spreadsheet file, instead of being set in
    // the grid cells.
    PlanilhaTela::ResultadoImportacao Precifica(QList<LinhaPlanilha> linhas)
    {
        return PlanilhaTela::Importa(proposta, ops.pessoa, ops.lotes, EscrevePlanilha(linhas));
    }

    // Members are built in declaration order and `proposta` and `ops` are made from the ones above
    // them, so this order must be kept.
    QTemporaryDir pasta;
    IdentificacaoFornecedor id;
    InteracaoRoteirizada pessoa;
    PropostaCotacao proposta{id, pasta.path()};
    OperacoesProposta ops{proposta, pessoa};
};

TEST_F(PropostaCotacaoTest, CarregaPrecificaEGravaSemTela)
{
    ASSERT_EQ(Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "1.000,5"}}).desfecho,
              ResultadoComando::Desfecho::Feito);
    EXPECT_EQ(proposta.vista, VistaProposta::GradeItens);
    EXPECT_EQ(proposta.cnpjCliente, QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(proposta.processo, QStringLiteral("000123/2019"));
    EXPECT_EQ(proposta.dataMovimento, QStringLiteral("21/12/2026"));
    ASSERT_EQ(proposta.itens.LinhasItens(), 2);
    const ItemProposta segundo = proposta.Item(2);
    EXPECT_EQ(segundo.codigo, QStringLiteral("A-2"));
    EXPECT_EQ(segundo.registro, 2);
    ASSERT_TRUE(segundo.quantidade);
    // DeDecimos counts ten-thousandths: 1.000,5 is 10005000.
    EXPECT_EQ(*segundo.quantidade, Dinheiro::DeDecimos(10005000));

    // The rows start from what the screen shows, and only prices and a brand are changed, so
    // whatever ties each row to its item stays intact.
    QList<LinhaPlanilha> linhas = PlanilhaTela::LinhasDaTela(proposta);
    ASSERT_EQ(linhas.size(), 2);
    linhas[0].valorUnitario = QStringLiteral("12,5");
    linhas[0].marca = QStringLiteral("Chamex");
    linhas[1].valorUnitario = QStringLiteral("2");
    const auto importacao = Precifica(linhas);
    ASSERT_TRUE(importacao.ok) << importacao.mensagem.toStdString();
    EXPECT_EQ(importacao.itens, 2);
    // Totals exact on the decimal digits: 3 × 12,5 and 1.000,5 × 2.
    EXPECT_EQ(proposta.Item(1).total, Dinheiro::DeDecimos(375000));
    // 1.000,5 × 2 is 2.001, or 20010000 ten-thousandths; with the 37,5 of the first item the
    // proposal comes to 2.038,5.
    EXPECT_EQ(proposta.Item(2).total, Dinheiro::DeDecimos(20010000));
    EXPECT_EQ(proposta.total, QStringLiteral("2.038,5000"));

    proposta.validade = QStringLiteral("31/01/2027");
    // Earlier messages are cleared so that the last one checked below can only come from the save.
    pessoa.Limpa();
    const ResultadoComando gravacao = ops.geracao.Salva();
    ASSERT_EQ(gravacao.desfecho, ResultadoComando::Desfecho::Feito) << pessoa.Textos().join('|').toStdString();
    // The name joins the supplier's CNPJ, the year and the process number, so "000123/2019"
    // appears with its parts swapped.
    const QString arquivo = QDir(pasta.path()).filePath(QStringLiteral("11222333000181" "2019" "000123" ".LCT"));
    EXPECT_TRUE(gravacao.arquivos.contains(arquivo));
    EXPECT_TRUE(QFileInfo::exists(arquivo));
    // The parsed date outlives the save, while the typed text goes back to the empty mask below.
    EXPECT_EQ(proposta.dataValidade, QDate(2027, 1, 31));
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_TRUE(pessoa.mensagens.back().texto.startsWith(Gerado));
    EXPECT_EQ(gravacao.mensagem, pessoa.mensagens.back().texto);
    // Written, the proposal is emptied for the next quotation.
    EXPECT_EQ(proposta.itens.LinhasItens(), 0);
    EXPECT_EQ(proposta.validade, Mascaras::VazioData.toString());
}

// A refusal names what to mend in the proposal, for whoever presents it to put the focus
// there, and writes nothing.
struct CasoRecusa {
    const char* nome;
    const char* validade;
    const char* dataMovimento;
    const char* cnpj;
    QString mensagem;
    CampoProposta campo;
};

class RecusaPropostaTest : public PropostaCotacaoTest, public ::testing::WithParamInterface<CasoRecusa> {};

TEST_P(RecusaPropostaTest, AnotaOCampoENaoGrava)
{
    const CasoRecusa& c = GetParam();
    ASSERT_TRUE(Carrega({{.codigo = "A-1", .quantidade = "3", .valor = "1"}}).Ok());
    // These come after loading, which sets the movement date itself and would overwrite the case's
    // value.
    proposta.validade = QString::fromUtf8(c.validade);
    proposta.dataMovimento = QString::fromUtf8(c.dataMovimento);
    proposta.cnpjFornecedor = QString::fromUtf8(c.cnpj);
    pessoa.Limpa();
    const ResultadoComando r = ops.geracao.GeraArquivo();
    EXPECT_NE(r.desfecho, ResultadoComando::Desfecho::Feito);
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(pessoa.mensagens.back().texto, c.mensagem);
    // The field must have been asked for before it is dereferenced, hence the ASSERT.
    ASSERT_TRUE(proposta.campoPedido);
    EXPECT_EQ(*proposta.campoPedido, c.campo);
    EXPECT_TRUE(QDir(pasta.path()).entryList({QStringLiteral("*.LCT")}).contains(QStringLiteral("COTACAO.LCT")));
    // The only .LCT left is the quotation Carrega wrote, so no proposal was produced.
    EXPECT_EQ(QDir(pasta.path()).entryList({QStringLiteral("*.LCT")}).size(), 1);
}

// Each case spoils one field and leaves the others valid, so the refusal can have only one cause.
// The last CNPJ differs from the supplier's in its final check digit, 82 for 81.
INSTANTIATE_TEST_SUITE_P(
    Casos, RecusaPropostaTest,
    ::testing::Values(
        CasoRecusa{"SemValidade", "__/__/____", "21/12/2026", "11.222.333/0001-81", ValidadeObrigatoria,
                   CampoProposta::Validade},
        CasoRecusa{"SemDataDeMovimento", "31/01/2027", "__/__/____", "11.222.333/0001-81", DataObrigatoria,
                   CampoProposta::DataMovimento},
        CasoRecusa{"CnpjInvalido", "31/01/2027", "21/12/2026", "11.222.333/0001-82", CnpjInvalido,
                   CampoProposta::DocumentoFornecedor}),
    [](const ::testing::TestParamInfo<CasoRecusa>& info) { return std::string(info.param.nome); });

} // namespace
