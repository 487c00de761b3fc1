/*
 * Walks through the life of a lot on the proposal screen: opened from the list, priced, then
 * confirmed, discarded or kept open according to the answer given on the way back. Confirming
 * moves the typed values into the copy of the file's rows and the lot's total into the list;
 * reopening the lot reads them from there. Every test starts from the three records loaded in the
 * set-up, and each queues its answer before pressing the back button.
 */
#include "TelaPropostaTeste.h"

using namespace TextosProposta;

namespace {

class LotesTest : public TelaPropostaTeste {
protected:
    void SetUp() override
    {
        TelaPropostaTeste::SetUp();
        // Lot 1 lies apart in the file: records 1 and 3.
        Carrega({{.codigo = "L1-a", .quantidade = "2", .lote = 1},
                 {.codigo = "L2-a", .quantidade = "5", .lote = 2},
                 {.codigo = "L1-b", .quantidade = "3", .lote = 1}});
        // Messages shown while loading are dropped, so the counts in the tests start from zero.
        pessoa.Limpa();
    }

    // Raises the grid's events in the order a user causes them: the cell becomes current, the row
    // change is reported, then the double click opens the lot. The argument is a row of the list,
    // which here equals the lot number.
    void AbreLote(int linha)
    {
        tela->Grid_Atualizacao().DefineCelulaAtual(linha, 0);
        tela->RowColChangeGrid_Atualizacao();
        tela->DblClickGrid_Atualizacao();
    }
};

// Also pins the indexing: the lot's grid counts its own rows, while the copy counts the file's
// records, so row 2 of lot 1 is Copia(3).
TEST_F(LotesTest, AbrirPrecificarConfirmarEReabrir)
{
    AbreLote(1);
    EXPECT_EQ(tela->LoteSelecionado(), 1);
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8));
    EXPECT_TRUE(tela->Visivel(ControleProposta::Label29));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(Texto(ControleProposta::Label29), "0001");
    EXPECT_EQ(Texto(ControleProposta::Txt_Nome), CotacaoProposta::NomeCliente);
    ASSERT_EQ(tela->Grid_DadosArq().LinhasItens(), 2);
    EXPECT_EQ(Item(1, ColItens::Codigo), "L1-a");
    EXPECT_EQ(Item(2, ColItens::Codigo), "L1-b");
    EXPECT_EQ(Item(2, ColItens::Seq), "3");
    EXPECT_EQ(Item(2, ColItens::Lote), QString("1").leftJustified(40));
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "0,0000");

    Preenche(1, "10", "Acme");
    Preenche(2, "1,5", "");
    tela->LostFocusGrid_DadosArq();
    // 2 x 10 + 3 x 1,5 = 24,5.
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "24,5000");

    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    ASSERT_EQ(pessoa.mensagens.size(), 1);
    EXPECT_EQ(pessoa.mensagens[0].texto, ConfirmaValorLote + "24,5000");
    EXPECT_EQ(pessoa.mensagens[0].titulo, AtencaoExclamacao);
    EXPECT_EQ(pessoa.mensagens[0].botoes, Botoes::SimNaoCancelar);
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame6));
    // Back on the list the item grid is empty, so the confirmed values can only come from the copy
    // when the lot is opened again.
    EXPECT_EQ(tela->Grid_DadosArq().LinhasItens(), 0);
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "");
    EXPECT_EQ(Lote(1, ColLotes::Valor), "24,5000");
    EXPECT_EQ(Copia(1, ColCopia::Valor), "10,0000");
    EXPECT_EQ(Copia(1, ColCopia::Marca), "Acme");
    EXPECT_EQ(Copia(3, ColCopia::Total), "4,5000");
    EXPECT_EQ(Copia(2, ColCopia::Valor), "0,000"); // another lot, untouched

    AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Valor), "10,0000");
    EXPECT_EQ(Item(1, ColItens::Marca), "Acme");
    EXPECT_EQ(Item(2, ColItens::Total), "4,5000");
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "24,5000");
}

// "Cancelar" stays in the lot with the typed 3,0000 intact; "Não" goes back to the list and drops
// it, leaving the lot's value at 0,000.
TEST_F(LotesTest, NaoDescartaECancelarMantemOLoteAberto)
{
    AbreLote(2);
    Preenche(1, "3", "X");
    tela->LostFocusGrid_DadosArq();

    pessoa.respostas = {Resposta::Cancelar};
    tela->ClicaCmd_Voltar();
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame6));
    EXPECT_EQ(Item(1, ColItens::Valor), "3,0000");

    pessoa.respostas = {Resposta::Nao};
    tela->ClicaCmd_Voltar();
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(Lote(2, ColLotes::Valor), "0,000");
    AbreLote(2);
    EXPECT_EQ(Item(1, ColItens::Valor), ""); // the file's own value again
}

TEST_F(LotesTest, DoisLotesGuardamCadaUmSeuValorEMeioRealPergunta)
{
    // 2 x 0,25 + 3 x 0 = 0,5: a total below 1 still counts as a value, so going back must ask. Cut
    // to a whole number it would be 0 and the lot would close unasked.
    AbreLote(1);
    Preenche(1, "0,25", "");
    Preenche(2, "0", "");
    tela->LostFocusGrid_DadosArq();
    EXPECT_EQ(Texto(ControleProposta::Label_Total), "0,5000");
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    // Checked here, before the second lot adds a question of its own.
    EXPECT_EQ(pessoa.mensagens.size(), 1);

    AbreLote(2);
    Preenche(1, "7", "");
    tela->LostFocusGrid_DadosArq();
    pessoa.respostas = {Resposta::Sim};
    tela->ClicaCmd_Voltar();
    EXPECT_EQ(Lote(1, ColLotes::Valor), "0,5000");
    // 5 x 7 = 35; the first lot's 0,5000 must survive the second confirmation.
    EXPECT_EQ(Lote(2, ColLotes::Valor), "35,0000");
    EXPECT_TRUE(tela->ExisteValorLote());

    AbreLote(1);
    EXPECT_EQ(Item(1, ColItens::Valor), "0,2500");
}

// With nothing priced there is nothing to confirm, so going back shows no message. While the
// description viewer is open the back button is hidden, and closing the viewer by keyboard must
// restore it.
TEST_F(LotesTest, LoteZeradoVoltaSemPerguntarEViewerEscondeVoltar)
{
    AbreLote(1);
    tela->Grid_DadosArq().DefineCelulaAtual(1, ColItens::Descricao);
    tela->DblClickGrid_DadosArq();
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame8));
    tela->TeclaFormulario(27);
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frame8));

    tela->ClicaCmd_Voltar();
    EXPECT_TRUE(pessoa.mensagens.isEmpty());
    EXPECT_TRUE(tela->Visivel(ControleProposta::Frm_lote));
    EXPECT_EQ(tela->LoteSelecionado(), 1); // kept after returning
}

TEST_F(LotesTest, ListaSemLotesNaoAbreNada)
{
    // This load replaces the set-up's lots with one item outside any lot, so the double click
    // finds no lot row and the selection stays at 0.
    Carrega({{.codigo = "A"}});
    tela->DblClickGrid_Atualizacao();
    EXPECT_EQ(tela->LoteSelecionado(), 0);
    EXPECT_FALSE(tela->Visivel(ControleProposta::Frame8));
}

} // namespace
