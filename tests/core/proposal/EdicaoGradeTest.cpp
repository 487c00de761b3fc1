/*
 * Drives the item grid of the proposal screen key by key and checks the text a person would see in
 * its cells, labels and panels. Each grid test starts from the same three rows: typing leaves raw
 * text in a cell, and leaving the row or the grid formats it and refreshes the totals. The last
 * test stands apart and checks the window size arithmetic without opening a screen.
 */
#include "TelaPropostaTeste.h"

using namespace TextosProposta;

namespace {

class EdicaoGradeTest : public TelaPropostaTeste {
protected:
    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        // Only the first row starts with a price, and the later totals build on it; the
        // 8000-character description is there for the viewer test.
        Carrega({{.codigo = "A", .quantidade = "3", .valor = "1234"},
                 {.codigo = "B", .quantidade = "2"},
                 {.codigo = "C", .descricao = QString(8000, u'x'), .quantidade = "1,5"}});
        pessoa.Limpa();
    }
};

TEST_F(EdicaoGradeTest, CelulaNovaSubstituiEDepoisAcrescenta)
{
    VaiPara(1, ColItens::Valor);
    EXPECT_EQ(Item(1, ColItens::Valor), "1.234,0000");
    // The first key in a cell just entered replaces the whole price; the next ones append, and a
    // letter is dropped.
    Digita("5");
    EXPECT_EQ(Item(1, ColItens::Valor), "5");
    Digita("5");
    EXPECT_EQ(Item(1, ColItens::Valor), "55");
    Digita("a");
    EXPECT_EQ(Item(1, ColItens::Valor), "55");
    EXPECT_EQ(tela->Linha_Grid1(), 1);
}

TEST_F(EdicaoGradeTest, DescerFormataALinhaDigitadaEAtualizaOsTotais)
{
    VaiPara(2, ColItens::Valor);
    Digita("12,5");
    EXPECT_EQ(Item(2, ColItens::Valor), "12,5");
    VaiPara(3, ColItens::Valor);
    EXPECT_EQ(Item(2, ColItens::Valor), "12,5000");
    EXPECT_EQ(Item(2, ColItens::Total), "25,0000");
    // The untouched first row gives 3 x 1234 = 3702, and this one adds 2 x 12,5 = 25.
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "3.727,0000");

    // Moving up formats the row below.
    Digita("2");
    VaiPara(2, ColItens::Valor);
    EXPECT_EQ(Item(3, ColItens::Valor), "2,0000");
    EXPECT_EQ(Item(3, ColItens::Total), "3,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "3.730,0000");
}

TEST_F(EdicaoGradeTest, LimiteDoValorEDaMarca)
{
    VaiPara(2, ColItens::Valor);
    Digita("123456789");
    // Nine digits fit before the comma, so the tenth is refused with one message; a comma still
    // opens room for decimals.
    Digita("0");
    EXPECT_EQ(Item(2, ColItens::Valor), "123456789");
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, TamanhoExcedido);
    EXPECT_EQ(pessoa.mensagens[0].titulo, Atencao);
    EXPECT_EQ(tela->Foco(), ControleProposta::Grid_DadosArq);
    Digita(",123456");
    EXPECT_EQ(Item(2, ColItens::Valor), "123456789,123456");

    pessoa.Limpa();
    VaiPara(2, ColItens::Marca);
    Digita(QString(27, u'M'));
    Digita("X");
    EXPECT_EQ(Item(2, ColItens::Marca), QString(27, u'M'));
    EXPECT_EQ(pessoa.Textos(), QStringList{TamanhoExcedido});
}

TEST_F(EdicaoGradeTest, BackspaceDeleteEOutrasColunas)
{
    VaiPara(1, ColItens::Valor);
    // Backspace edits the formatted price even as the first key, taking off just its last zero,
    // where a digit would have replaced it all.
    tela->TeclaGrid_DadosArq(8);
    EXPECT_EQ(Item(1, ColItens::Valor), "1.234,000");
    tela->TeclaBaixoGrid_DadosArq(46);
    EXPECT_EQ(Item(1, ColItens::Valor), "");

    VaiPara(1, ColItens::Descricao);
    Digita("zz");
    EXPECT_EQ(Item(1, ColItens::Descricao), "Caneta esferográfica azul");
    tela->TeclaBaixoGrid_DadosArq(46);
    EXPECT_EQ(Item(1, ColItens::Descricao), "Caneta esferográfica azul");
}

TEST_F(EdicaoGradeTest, SairDaGradeRecalculaTudo)
{
    VaiPara(1, ColItens::Valor);
    Digita("2");
    VaiPara(2, ColItens::Valor);
    Digita(","); // a comma alone: no number
    // Leaving the grid totals every row, not just the last one edited: row 3, never visited, gets
    // a zero total, and the comma counts as zero, so 3 x 2 = 6 is the whole sum.
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(Item(1, ColItens::Valor), "2,0000");
    EXPECT_EQ(Item(1, ColItens::Total), "6,0000");
    EXPECT_EQ(Item(2, ColItens::Valor), "0,0000");
    EXPECT_EQ(Item(2, ColItens::Total), "0,0000");
    EXPECT_EQ(Item(3, ColItens::Total), "0,0000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "6,0000");
}

TEST_F(EdicaoGradeTest, VisualizadorDaDescricao)
{
    VaiPara(3, ColItens::Descricao);
    tela->DblClickGrid_DadosArq();
    EXPECT_TRUE(tela->Visivel(ControleProposta::FrameDescricao));
    EXPECT_EQ(Texto(ControleProposta::Label6), TituloDescricao + "C");
    EXPECT_EQ(Texto(ControleProposta::TextDescricao).size(), 8000);
    EXPECT_EQ(tela->Foco(), ControleProposta::Cmd_FecharDescricao);
    tela->ClicaCmd_FecharDescricao();
    EXPECT_FALSE(tela->Visivel(ControleProposta::FrameDescricao));
    EXPECT_EQ(tela->Foco(), ControleProposta::Grid_DadosArq);

    // Esc closes both the viewer and the personal-data panel.
    tela->DblClickGrid_DadosArq();
    // Opened while the viewer is still showing, so one Esc has two panels to close.
    tela->ClicaCmd_CadDados();
    EXPECT_EQ(tela->Foco(), ControleProposta::Txt_IncEstadual);
    tela->TeclaFormulario(27);
    EXPECT_FALSE(tela->Visivel(ControleProposta::FrameDescricao));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame_Dados));
}

TEST_F(EdicaoGradeTest, CancelarVoltaAoCabecalho)
{
    tela->DefineTextoCampo(ControleProposta::Msk_VldProp, "31/01/2027");
    tela->Cancelar();
    EXPECT_EQ(tela->Grid_DadosArq().Linhas(), 1);
    EXPECT_EQ(Texto(ControleProposta::Msk_VldProp), "__/__/____");
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjCliente), "__.___.___/____-__");
    EXPECT_EQ(Texto(ControleProposta::Txt_PrsLct), "");
    EXPECT_EQ(Texto(ControleProposta::Label_Total_Gasparzinho), "0.0000");
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), CnpjFornecedor); // supplier fields stay
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    // Summing a grid with no item rows must give zero, not keep an earlier total.
    tela->SomaTotal();
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "0,0000");
}

TEST_F(EdicaoGradeTest, FornecedorPorCpf)
{
    // Opening with a CPF marks that option, and the CNPJ field is left at its blank mask and
    // disabled.
    Abre(CpfFornecedor, "2");
    EXPECT_TRUE(tela->Controles().Marcado(ControleProposta::Opt_Cpf));
    EXPECT_EQ(Texto(ControleProposta::Msk_CpfFrn), CpfFornecedor);
    EXPECT_EQ(Texto(ControleProposta::Msk_CnpjFrn), "__.___.___/____-__");
    EXPECT_FALSE(tela->Controles().Habilitado(ControleProposta::Msk_CnpjFrn));
    EXPECT_FALSE(tela->Controles().Habilitado(ControleProposta::Frame3));
    EXPECT_EQ(Texto(ControleProposta::Label_RazaoSocial), "PAPELARIA BOA VISTA LTDA");
}

TEST(DimensoesTest, RegraDeRedimensionamento)
{
    // A space smaller than the base layout does not shrink it: the width stays at 18885 and the
    // frame at 5175.
    const auto pequeno = TelaProposta::CalculaDimensoes(15000, 7000);
    EXPECT_EQ(pequeno.larguraTela, 18885);
    EXPECT_EQ(pequeno.alturaGrade, 5175 - 300);
    const auto grande = TelaProposta::CalculaDimensoes(28800, 15000);
    EXPECT_EQ(grande.larguraTela, 28400);
    EXPECT_EQ(grande.larguraFrame6, 28100);
    EXPECT_EQ(grande.larguraGrade, 27850);
    EXPECT_EQ(grande.alturaTela, 13700);
    // The frame grows by the window height beyond 7890: 13700 - 7890 = 5810, so 5175 + 5810 =
    // 10985, and the grid gets 10685.
    EXPECT_EQ(grande.alturaFrame6, 5175 + 13700 - 7890);
    EXPECT_EQ(grande.alturaGrade, grande.alturaFrame6 - 300);
}

} // namespace
