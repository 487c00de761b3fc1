#include "TelaPropostaTeste.h"

#include "exchange/PlanilhaPrecos.h"

#include <QDir>

using namespace TextosProposta;

namespace {

class PlanilhaTelaTest : public TelaPropostaTeste {
protected:
    QList<LinhaPlanilha> Exporta()
    {
        const QString caminho = programa.filePath("precos.csv");
        pessoa.arquivosSalvar = {caminho};
        tela->ExportarPlanilha();
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const auto lida = LePlanilha(f.readAll());
        EXPECT_TRUE(lida.Ok());
        return lida.linhas;
    }

    void Importa(const QList<LinhaPlanilha>& linhas)
    {
        const QString caminho = programa.filePath("precos-preenchida.csv");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(EscrevePlanilha(linhas));
        f.close();
        pessoa.Limpa();
        pessoa.arquivosAbrir = {caminho};
        tela->ImportarPlanilha();
    }

    QByteArray ValorGravado(int registro, int tamanho)
    {
        QFile f(QDir(programa.filePath("Arquivos")).filePath("11222333000181" "2019" "000123" ".LCT"));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll().mid((registro - 1) * tamanho + 8189, 100).trimmed();
    }
};

TEST_F(PlanilhaTelaTest, SemLotesExportaPreencheImportaEGera)
{
    Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "2"}, {.codigo = "A-3", .quantidade = "1"}});
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].registro, "1");
    EXPECT_EQ(linhas[0].codigo, "A-1");
    EXPECT_EQ(linhas[0].valorUnitario, "0,0000");
    linhas[0].valorUnitario = "12,5";
    linhas[0].marca = "Chamex";
    linhas[1].valorUnitario = "1.234";
    linhas.removeAt(2); // an item left out stays as it was

    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(2)});
    EXPECT_EQ(Item(1, ColItens::Valor), "12,5000");
    EXPECT_EQ(Item(1, ColItens::Total), "37,5000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Chamex");
    EXPECT_EQ(Item(2, ColItens::Total), "2.468,0000");
    EXPECT_EQ(Texto("Label_Total"), "2.505,5000");

    tela->DefineTextoCampo("Msk_VldProp", "31/01/2027");
    tela->ClicaCmd_GerarArq();
    EXPECT_EQ(ValorGravado(1, 9640), "12,5000");
    EXPECT_EQ(ValorGravado(2, 9640), "1.234,0000");
    EXPECT_EQ(ValorGravado(3, 9640), "0,0000");
}

TEST_F(PlanilhaTelaTest, ComLotesConfirmaCadaLote)
{
    Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
             {.codigo = "L2-a", .quantidade = "5", .lote = 2},
             {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
    auto linhas = Exporta();
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[1].lote, "2");
    linhas[0].valorUnitario = "10";
    linhas[1].valorUnitario = "2";
    linhas[2].valorUnitario = "1";
    Importa(linhas);
    EXPECT_EQ(pessoa.Textos(), QStringList{PlanilhaImportada.arg(3)}); // no question asked
    EXPECT_TRUE(tela->Visivel("Frm_lote"));
    EXPECT_EQ(Lote(1, ColLotes::Valor), "23,0000");
    EXPECT_EQ(Lote(2, ColLotes::Valor), "10,0000");

    tela->DefineTextoCampo("Msk_VldProp", "31/01/2027");
    tela->Salvar();
    EXPECT_EQ(ValorGravado(1, 9640), "10,000");
    EXPECT_EQ(ValorGravado(2, 9640), "2,000");
}

TEST_F(PlanilhaTelaTest, PlanilhaComFalhaNaoMudaNada)
{
    Carrega({{.codigo = "A-1", .quantidade = "3"}, {.codigo = "A-2", .quantidade = "2"}});
    auto linhas = Exporta();
    linhas[0].valorUnitario = "5";
    linhas[1].codigo = "OUTRO";
    Importa(linhas);
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].icone, Icone::Erro);
    EXPECT_TRUE(pessoa.mensagens[0].texto.contains("Linha 3")) << pessoa.mensagens[0].texto.toStdString();
    EXPECT_EQ(Item(1, ColItens::Valor), "0,0000");


}

} // namespace
