/*
 * Runs the proposal screen's generate, save, load, print and export commands and compares the
 * outcome, files and message they return with the disk and with the messages recorded in pessoa.
 * The shared starting point is a quotation with one priced item. Each case then adds its own
 * condition, such as a validity date, a missing folder or a cancelled save.
 */
#include "TelaPropostaTeste.h"

#include <QDir>
#include <QFileInfo>

using namespace TextosProposta;
using D = ResultadoComando::Desfecho;

namespace {

// What the commands return is what the command-line companion turns into its exit status:
// the outcome must follow what was written, never the words of the message.
class ResultadoComandoTest : public TelaPropostaTeste {
protected:
    // Leaves the validity date unset, which the refusal test relies on. Messages are cleared last,
    // so those read later come from the test's own steps.
    void CarregaPreenchida()
    {
        Carrega({{.codigo = "A-1", .unidade = "UN", .quantidade = "3"}});
        Preenche(1, "12,5", "Chamex");
        tela->LostFocusGrid_DadosArq();
        pessoa.Limpa();
    }
};

TEST_F(ResultadoComandoTest, GerarFeitoDizOsArquivosEAMensagem)
{
    CarregaPreenchida();
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");

    const ResultadoComando r = tela->ClicaCmd_GerarArq();

    EXPECT_EQ(r.desfecho, D::Feito);
    // The adjacent literals join into one name, 112223330001812019000123.LCT. The list comparison
    // below is ordered: the HTML page comes before the proposal.
    const QString proposta = QDir(programa.filePath("Arquivos")).filePath("11222333000181" "2019" "000123" ".LCT");
    EXPECT_EQ(r.arquivos, (QStringList{programa.filePath("PROPOSTA.HTML"), proposta}));
    EXPECT_TRUE(QFileInfo::exists(proposta));
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(r.mensagem, pessoa.mensagens.last().texto);
}

TEST_F(ResultadoComandoTest, SemValidadeRecusadoSemArquivo)
{
    CarregaPreenchida();

    const ResultadoComando r = tela->Salvar();

    EXPECT_EQ(r.desfecho, D::Recusado);
    EXPECT_EQ(r.mensagem, ValidadeObrigatoria);
    EXPECT_TRUE(r.arquivos.isEmpty());
    EXPECT_FALSE(QDir(programa.filePath("Arquivos")).exists("11222333000181" "2019" "000123" ".LCT"));
}

TEST_F(ResultadoComandoTest, GravacaoQueFalhaNaoEFeito)
{
    CarregaPreenchida();
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    // The date is filled in, so the missing folder is what stops the command: that is Falhou,
    // while a missing date is Recusado.
    tela->DefinePastaDestino(programa.filePath("nao-existe"));

    const ResultadoComando r = tela->ClicaCmd_GerarArq();

    EXPECT_EQ(r.desfecho, D::Falhou);
    EXPECT_FALSE(r.Ok());
    ASSERT_FALSE(pessoa.mensagens.isEmpty());
    EXPECT_EQ(pessoa.mensagens.last().icone, Icone::Erro);
    EXPECT_EQ(r.mensagem, pessoa.mensagens.last().texto);
}

TEST_F(ResultadoComandoTest, CargaDizSeLeuItens)
{
    EXPECT_EQ(tela->CarregaArquivoDe(programa.filePath("nao-existe.LCT")).desfecho, D::Recusado);
    const QString cotacao = GravaCotacao(CotacaoProposta::Monta({{.codigo = "A-1", .quantidade = "3"}}));
    EXPECT_EQ(tela->CarregaArquivoDe(cotacao).desfecho, D::Feito);
}

TEST_F(ResultadoComandoTest, ImprimirDizAsPaginas)
{
    // Must run before the load, since Nada is the outcome of printing with no quotation.
    EXPECT_EQ(tela->Imprimir().desfecho, D::Nada);
    CarregaPreenchida();
    const ResultadoComando r = tela->Imprimir();
    EXPECT_EQ(r.desfecho, D::Feito);
    EXPECT_EQ(r.arquivos, QStringList{programa.filePath("PROPOSTA.HTML")});
}

TEST_F(ResultadoComandoTest, PlanilhaCanceladaOuGravada)
{
    CarregaPreenchida();
    // One answer per export, in order: the empty path stands for a cancelled dialog, the second is
    // the file to write.
    pessoa.arquivosSalvar = {QString(), programa.filePath("precos.xlsx")};
    EXPECT_EQ(tela->ExportarPlanilha().desfecho, D::Nada);
    const ResultadoComando r = tela->ExportarPlanilha();
    EXPECT_EQ(r.desfecho, D::Feito);
    EXPECT_EQ(r.arquivos, QStringList{programa.filePath("precos.xlsx")});
    EXPECT_EQ(r.mensagem, PlanilhaGravada.arg(QDir::toNativeSeparators(programa.filePath("precos.xlsx"))));
}

} // namespace
